/*
 * Lets the user pick a line symbol from the definition files of one folder, on top of the shared
 * definition browser. The constructor fixes the folder from the stored choice. Each show by the
 * program then runs Activate, which fills the list and lays out the grid, and ItemChosen keeps the
 * symbol number current. A double click and a right release both go through DecideClick, while
 * Decide writes the result to RFirstData18 and accepts the dialog.
 */
#include "ui/dialogs/line_symbol_browser.h"

#include "figures/library/library_figure_loader.h"
#include "model/main_settings_records.h"
#include "platform/program_folder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStatusBar>

#include <algorithm>

namespace ui {

namespace {

BrowserLook LineSymbolLook()
{
    BrowserLook look;
    look.caption = QStringLiteral("線記号変形を開く");
    look.folderTree = false;
    look.maxColumns = 6;
    look.maxRows = 7;
    look.gridLineWidth = 1;
    look.paperFit = 1;
    look.definitionCells = true;
    look.decideCaption = QStringLiteral("OK");
    return look;
}

} // namespace

TFsenkigo::TFsenkigo(QWidget* owner, const TcadBox& mainCanvas)
    : DefinitionBrowser(owner, mainCanvas, LineSymbolLook())
{
    AddToToolRow(ComboBox3);
    SetDivisions(4, 4);
    // Read once, at construction: a later change of SenkiFileName does not move this dialog's
    // folder.
    const QString chosen = RFirstData18.SenkiFileName;
    folder_ = chosen.isEmpty() ? platform::ProgramFolder()
                               : QFileInfo(chosen).absoluteDir().absolutePath();
    // Drops "." and ".." parts and doubled separators, so "C:/a/../b" becomes "C:/b".
    folder_ = QDir::cleanPath(folder_);
    // The rows only lay the grid out again; the columns and the list count
    // the file again.
    disconnect(ComboBox1, nullptr, this, nullptr);
    // Must follow the base constructor, as the disconnect above removes the connections it made
    // from this box to the dialog.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ListChange(); });
}

QString TFsenkigo::ListFolder() const
{
    return BrowserFolderUsable(folder_) ? folder_ : QString();
}

bool TFsenkigo::OpenEntry(TjwZukeiData& z, const QString& path, uint8_t number) const
{
    return z.Senkigouzukeiopen(path, number);
}

void TFsenkigo::List_set()
{
    // Cleared before the folder is looked at, so an unusable folder leaves an empty list, not the
    // previous one.
    ClearList();
    const QString folder = ListFolder();
    if (folder.isEmpty()) {
        All_TateKazu = 0;
        return;
    }
    // The suffix is compared without regard to case, so "A.TXT" is listed too.
    QStringList names;
    for (const QFileInfo& e : QDir(folder).entryInfoList(
             QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort))
        if (e.fileName().endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            names.append(e.fileName());
    FillList(names, RFirstData18.senki_index);
}

void TFsenkigo::Activate()
{
    // The list has to be filled before ListChange works on it.
    StatusBar1->showMessage(QDir::toNativeSeparators(folder_));
    List_set();
    ListChange();
}

void TFsenkigo::ItemChosen(int item)
{
    DefinitionBrowser::ItemChosen(item);
    // The clamp keeps the number within a byte: 300 becomes 255, where a bare cast would wrap to
    // 44.
    Sentaku_no = static_cast<uint8_t>(std::clamp(chosenEntry_, 0, 255));
}

void TFsenkigo::SelectionCleared() { Sentaku_no = 0; }

void TFsenkigo::Decide()
{
    KakuteiHan = true;
    RFirstData18.SenkiFileName = SelectFileName;
    RFirstData18.senki_ban = Sentaku_no;
    // A combo box without a current entry reports -1, which is stored as 0.
    RFirstData18.senki_index = static_cast<uint8_t>(std::clamp(ComboBox3->currentIndex(), 0, 255));
    accept();
}

void TFsenkigo::DoubleClicked()
{
    // The double click is the confirmation; the release after it closes
    // nothing more.
    Dbl_osaeta = false;
    DecideClick();
}

void TFsenkigo::RightReleased() { DecideClick(); }

void TFsenkigo::showEvent(QShowEvent* event)
{
    DefinitionBrowser::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. They
    // keep the list and the choice as they are.
    if (!event->spontaneous())
        Activate();
}

} // namespace ui
