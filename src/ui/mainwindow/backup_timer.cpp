// The periodic backup of the drawing and its notice in the canvas's corner,
// the drive test of backups and previous copies, and the title that names
// the current drawing file.

#include "canvas/tcadbox.h"
#include "model/native_file/ry_open_save.h"
#include "platform/message_box.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

#include <exception>

namespace ui {

void TFRycad1::Timer1Timer()
{
    TcadBox& cad = *cadBox1;
    // An empty drawing would only write over the last backup worth having.
    if (cad.MyDraw1->Fdata.Count() == 0)
        return;
    // Any change since the last backup or write, whichever command made it,
    // figures or the settings the file holds; taken once, so that a backup
    // that cannot be written is not retried at every tick.
    const DrawingMark now = CurrentDrawingMark();
    if (now == backedUpMark_)
        return;
    backedUpMark_ = now;
    // An unnamed drawing is backed up in the program folder, which only a
    // folder found writable at start-up may receive.
    if (SaveFileName.isEmpty() && !DriveKakikomi)
        return;
    const QString name = model::PeriodicBackupName(SaveFileName, ExePath);
    if (Drive_Removable(name))
        return;
    QString failure;
    try {
        TRyOpenSaveobj obj(name);
        if (obj.Ry_save_bk(RyCanvas{cad, *cad.MyDraw1}, *Leiya1)) {
            cad.CornerNotice(QStringLiteral("定期バックアップ完了"));
            return;
        }
        // A text too long for the file was told by the writer itself.
        failure = obj.errorString();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    if (!failure.isEmpty())
        platform::MessageDlg(
            QStringLiteral("定期バックアップ %1 を書き込めませんでした。\n%2").arg(name, failure),
            platform::MsgKind::Error, platform::MbOK);
}

bool TFRycad1::Drive_Removable(const QString& Path) const
{
    switch (DriveKindOfPath(Path)) {
    case DriveKind::Unknown:
    case DriveKind::NoRoot:
    case DriveKind::Fixed:
        return false;
    case DriveKind::Removable:
    case DriveKind::Remote:
    case DriveKind::CdRom:
    case DriveKind::RamDisk:
        break;
    }
    return true;
}

void TFRycad1::Title_Set()
{
    const QString unnamed = QStringLiteral("Ry");
    const QString text = SaveFileName.isEmpty() ? unnamed : QFileInfo(SaveFileName).fileName();
    SetApplicationTitle(text);
    cadBox1->Filemozi_Yomu(SaveFileName, text);
    StatusPanels[2]->setText(text != unnamed ? text : QString());
}

} // namespace ui
