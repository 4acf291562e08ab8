/*
 * Opens settings files into the dialog's pages and saves the dialog's settings to a file. The page
 * holds no settings itself: it finds the dialog through its window, asks the dialog's chooser for
 * a name, and passes a whole record to or from the dialog. Both open buttons share ChooseAndLoad
 * for choosing and reading, then parse the bytes with the reader for their own layout. The click
 * methods return true only when the load or save was carried through.
 */
#include "ui/dialogs/basic_settings/settings_file_page.h"

#include "model/basic_settings_file.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "ui/dialogs/basic_settings/basic_settings_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// The folder of the settings file opened or saved last in this run: open
// and save start there (at first in the home folder).
QString& LastSettingsFolder()
{
    // One string serves every page of the run. It is empty until a file has been chosen, and
    // ExistingFolderOrHome deals with that case.
    static QString folder;
    return folder;
}

FileChooserRequest SettingsFileRequest(bool save)
{
    FileChooserRequest r;
    r.save = save;
    r.folder = ExistingFolderOrHome(LastSettingsFolder());
    if (save)
        r.presetName = QDir(r.folder).filePath(QStringLiteral(u"無題"));
    r.filters = {QStringLiteral(u"設定ファイル(rop2) (*.rop2)")};
    return r;
}

// For a file whose bytes were read but could not be parsed. A failed read is reported in
// ChooseAndLoad, where there is an error text to add.
void CannotOpen(const QString& fileName)
{
    platform::MessageDlg(QStringLiteral(u"%1 を開けません。").arg(fileName),
                         platform::MsgKind::Error, platform::MbOK);
}

} // namespace

SettingsFilePage::SettingsFilePage(BasicSettingsWork&, QWidget* parent, bool olderLayout)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // Each layout creates just its own buttons. Button8Click reads CheckBox3, so it can run only
    // on a page built without olderLayout.
    if (olderLayout) {
        // Of this page's hidden choice only "印刷線幅" and "ﾍﾟｲﾝﾄ色" are
        // ticked, and nothing shows it: the open takes those parts, and
        // "全設定を保存" writes a file no reader accepts, so it has no button.
        Button3 = new QPushButton(QStringLiteral(u"設定ﾌｧｲﾙを開く"), this);
        layout->addWidget(Button3);
        connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    } else {
        Button8 = new QPushButton(QStringLiteral(u"設定ファイルを開く"), this);
        Button9 = new QPushButton(QStringLiteral(u"保存"), this);
        CheckBox3 = new QCheckBox(QStringLiteral(u"文字サイズは読込まない。"), this);
        layout->addWidget(Button8);
        layout->addWidget(CheckBox3);
        layout->addWidget(Button9);
        connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
        connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    }
    layout->addStretch();
}

// Looked up at each click, since window() depends on where the page sits at that moment. The cast
// gives null when the top-level window is not a TPagesDlg, and the click methods then return
// false.
TPagesDlg* SettingsFilePage::dialog() const { return dynamic_cast<TPagesDlg*>(window()); }

// False means either a cancelled chooser, which is silent, or a failed read, which has already
// been reported; callers need show nothing more.
bool SettingsFilePage::ChooseAndLoad(TPagesDlg& dlg, QString& fileName, QByteArray& bytes)
{
    const FileChooserAnswer a = dlg.chooser(&dlg, SettingsFileRequest(false));
    if (!a.chosen)
        return false;
    fileName = a.fileName;
    // Remembered before the read, so the next chooser starts in this folder even if the file
    // cannot be loaded.
    LastSettingsFolder() = QFileInfo(fileName).absolutePath();
    QString error;
    if (platform::TextFile::Load(fileName, bytes, &error))
        return true;
    platform::MessageDlg(QStringLiteral(u"%1 を開けません。\n%2").arg(fileName, error),
                         platform::MsgKind::Error, platform::MbOK);
    return false;
}

bool SettingsFilePage::Button8Click()
{
    TPagesDlg* dlg = dialog();
    QString fileName;
    QByteArray bytes;
    if (!dlg || !ChooseAndLoad(*dlg, fileName, bytes))
        return false;
    Tsyoki_data sd;
    switch (model::ReadBasicSettingsFile(bytes, sd)) {
    case model::BasicSettingsFileRead::Read:
        // The dialog is touched only after a complete read, so a refused file leaves the pages as
        // they were.
        dlg->LoadRecord(sd, CheckBox3->isChecked());
        return true;
    case model::BasicSettingsFileRead::OtherVersion:
        return false; // not a file of this layout: passed over without a word
    case model::BasicSettingsFileRead::Damaged:
        CannotOpen(fileName);
        return false;
    }
    return false;
}

bool SettingsFilePage::Button3Click()
{
    TPagesDlg* dlg = dialog();
    QString fileName;
    QByteArray bytes;
    if (!dlg || !ChooseAndLoad(*dlg, fileName, bytes))
        return false;
    model::OlderBasicSettings file;
    if (!model::ReadOlderBasicSettingsFile(bytes, true, file)) {
        CannotOpen(fileName);
        return false;
    }
    dlg->LoadOlder(file);
    return true;
}

bool SettingsFilePage::Button9Click()
{
    TPagesDlg* dlg = dialog();
    if (!dlg)
        return false;
    const FileChooserAnswer a = dlg->chooser(dlg, SettingsFileRequest(true));
    if (!a.chosen)
        return false;
    QString fileName = a.fileName;
    LastSettingsFolder() = QFileInfo(fileName).absolutePath();
    // Only a name without a suffix is extended: "office" becomes "office.rop2", while "office.txt"
    // stays as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".rop2");
    // This must succeed before the record is filled; if it returns false, no file is written,
    // though the folder is already remembered.
    if (!dlg->Settei_Hanei())
        return false;
    Tsyoki_data sd;
    dlg->FillRecord(sd);
    QString error;
    if (platform::TextFile::SaveBytes(fileName, model::WriteBasicSettingsFile(sd), &error))
        return true;
    platform::ShowSaveFailure(fileName, error);
    return false;
}

} // namespace ui
