/*
 * Lets the user pick one figure out of definition files that hold several numbered entries.
 * DefinitionBrowser keeps a sorted file list in ComboBox3, reads the entry count of the chosen
 * file and loads its entries as cells; TFtataiew1 supplies the folder, the way to open an entry
 * and three types that filter files by a mark in their name. Choosing a type refills the list,
 * choosing a file redraws the page, and choosing a cell records the file and a 1-based entry
 * number. The type and list row last used live in RFirstData5, so they outlast the dialog object.
 */
#include "ui/dialogs/fitting_browser.h"

#include "figures/library/library_figure_loader.h"
#include "kernel/format.h"
#include "kernel/strings.h"
#include "model/main_settings_records.h"
#include "platform/text_file.h"
#include "ui/dialogs/file_browser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <numeric>

namespace ui {

// The title is taken from the first line holding a '#', and the search ends there: "# ABC " gives
// "ABC". An unreadable file or one with no such line gives an empty title.
QString Meisyo_yomi(const QString& path)
{
    QStringList lines;
    if (!platform::TextFile::ReadLines(path, lines))
        return {};
    for (const QString& line : lines) {
        const QString t = Trim(line);
        if (t.contains(u'#'))
            return Trim(t.mid(1));
    }
    return {};
}

QString DefinitionListEntry(const QString& name, const QString& title)
{
    return Format(QStringLiteral("%-14s [%-20s]"), name, title);
}

// ---- What both definition browsers share ----

DefinitionBrowser::DefinitionBrowser(QWidget* owner, const TcadBox& mainCanvas, BrowserLook look)
    : FigureBrowser(owner, mainCanvas, std::move(look))
{
    ComboBox3 = new QComboBox(this);
    ComboBox3->setMinimumContentsLength(36);
    ComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated fires only on a choice by the user, so the setCurrentIndex in FillList does not
    // run ListChange.
    connect(ComboBox3, &QComboBox::activated, this, [this] { ListChange(); });
}

// Empty when the folder is unusable or nothing is selected (index -1); callers take an empty path
// as "no file".
QString DefinitionBrowser::ListFile(int index) const
{
    const QString folder = ListFolder();
    if (folder.isEmpty() || index < 0 || index >= listFiles_.size())
        return {};
    return QDir(folder).absoluteFilePath(listFiles_[index]);
}

// Both are emptied together because a row of ComboBox3 is also the index into listFiles_.
void DefinitionBrowser::ClearList()
{
    ComboBox3->clear();
    listFiles_.clear();
}

void DefinitionBrowser::FillList(const QStringList& names, int position)
{
    ClearList();
    const QString folder = ListFolder();
    QStringList entries;
    for (const QString& n : names)
        entries.append(DefinitionListEntry(n, Meisyo_yomi(QDir(folder).absoluteFilePath(n))));
    // The list keeps its entries sorted; each keeps its file beside it, so
    // that a name longer than its 14 columns still names its file.
    std::vector<int> order(static_cast<size_t>(names.size()));
    std::iota(order.begin(), order.end(), 0);
    // Sorting row numbers instead of the texts keeps entries and names paired: entries {"B", "A"}
    // give the order {1, 0}, and both are then appended in that order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return BrowserCompare(entries[a], entries[b]) < 0; });
    for (int i : order) {
        ComboBox3->addItem(entries[i]);
        listFiles_.append(names[i]);
    }
    if (ComboBox3->count() == 0) {
        All_TateKazu = 0;
        SetPage(0);
        return;
    }
    // The position counts rows of the sorted list; one that no longer exists, say 7 in a list of
    // 5, falls back to the first row.
    ComboBox3->setCurrentIndex(position >= 0 && position < ComboBox3->count() ? position : 0);
    Sousu_yomi(ListFile(ComboBox3->currentIndex()));
}

void DefinitionBrowser::Sousu_yomi(const QString& path)
{
    All_TateKazu = 0;
    if (path.isEmpty())
        return;
    TjwZukeiData z;
    // Entry 1 is opened just to learn how many entries the file has.
    OpenEntry(z, path, 1);
    All_TateKazu = z.TateguSousu;
}

void DefinitionBrowser::ListChange()
{
    const int index = ComboBox3->currentIndex();
    if (index < 0 || index > 255)
        return;
    ResetSelection();
    SelectFileName.clear();
    SetDivisions(ComboBox1->currentIndex() + 1, ComboBox2->currentIndex() + 1);
    Sousu_yomi(ListFile(index));
    Page_set();
}

bool DefinitionBrowser::LoadItem(int item, RZuRec& rec)
{
    // Set before the checks below, so it is updated for a failed entry too.
    All_TateKazuup = static_cast<int>(MyZuRec.size());
    const QString path = ListFile(ComboBox3->currentIndex());
    TjwZukeiData z;
    // Cells count from 0 and entries from 1 in a uint8_t, so cell 254 is the last usable one: it
    // opens entry 255, while 255 would wrap to 0.
    if (path.isEmpty() || item < 0 || item > 254 ||
        !OpenEntry(z, path, static_cast<uint8_t>(item + 1))) {
        rec.FileName = z.TateguMei();
        return false;
    }
    rec.MyDraw->Add(z.LAll_Data);
    rec.MyDraw->JwkStrList = z.JwkStrList2;
    rec.Left_x = z.extent.Left_x;
    rec.Left_y = z.extent.Left_y;
    rec.right_x = z.extent.Right_x;
    rec.right_y = z.extent.Right_y;
    rec.FileName = z.TateguMei();
    return true;
}

void DefinitionBrowser::ItemChosen(int item)
{
    const QString path = ListFile(ComboBox3->currentIndex());
    if (path.isEmpty())
        return;
    SelectFileName = path;
    chosenEntry_ = item + 1;
}

// ---- The fitting browser ----

namespace {

BrowserLook FittingLook()
{
    BrowserLook look;
    look.caption = QStringLiteral("建具選択");
    look.maxColumns = 5;
    look.maxRows = 6;
    look.paperFit = 1;
    look.definitionCells = true;
    look.rightReleaseCloses = false;
    look.decideCaption = QStringLiteral("OK");
    return look;
}

struct FittingType {
    const char16_t* caption;
    const char* mark; // what the file name holds, in capitals
    int columns, rows;
};
// Indexed by Tate_Type, and in the same order as the buttons. The marks must stay in capitals,
// since List_set compares them with the upper-cased file name.
constexpr FittingType kFittingTypes[3] = {
    {u"建具平面", "JW_OPT1", 3, 6},
    {u"建具断面", "JW_OPT2", 3, 6},
    {u"建具立面", "JW_OPT3", 4, 4},
};

} // namespace

TFtataiew1::TFtataiew1(QWidget* owner, const TcadBox& mainCanvas)
    : DefinitionBrowser(owner, mainCanvas, FittingLook())
{
    QToolButton** buttons[3] = {&SpeedButton1, &SpeedButton2, &SpeedButton3};
    AddToToolRow(ComboBox3);
    for (int t = 0; t < 3; ++t) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf16(kFittingTypes[t].caption));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        AddToToolRow(b);
        connect(b, &QToolButton::clicked, this, [this, t] { TypeClick(t); });
        *buttons[t] = b;
    }
    // Only the button and the divisions are set here; the list is filled when the dialog is shown.
    // A stored type above 2 is shown as type 0.
    ShowType(RFirstData5.Tate_Type <= 2 ? RFirstData5.Tate_Type : 0);
}

// The type must be 0 to 2, as it indexes the table unchecked. setChecked does not emit clicked, so
// TypeClick is not run again.
void TFtataiew1::ShowType(int type)
{
    const FittingType& t = kFittingTypes[type];
    (type == 0 ? SpeedButton1 : type == 1 ? SpeedButton2 : SpeedButton3)->setChecked(true);
    SetDivisions(t.columns, t.rows);
}

QString TFtataiew1::ListFolder() const { return BrowserFolderUsable(Folder()) ? Folder() : QString(); }

bool TFtataiew1::OpenEntry(TjwZukeiData& z, const QString& path, uint8_t number) const
{
    return z.Tateguzukeiopen(path, number);
}

void TFtataiew1::List_set()
{
    ClearList();
    const QString folder = ListFolder();
    if (folder.isEmpty()) {
        All_TateKazu = 0;
        return;
    }
    const int type = RFirstData5.Tate_Type <= 2 ? RFirstData5.Tate_Type : 0;
    const QString mark = QString::fromLatin1(kFittingTypes[type].mark);
    QStringList names;
    // Left unsorted, since FillList does the ordering.
    for (const QFileInfo& e : QDir(folder).entryInfoList(
             QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort)) {
        const QString n = e.fileName();
        if (n.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) &&
            n.toUpper().contains(mark))
            names.append(n);
    }
    FillList(names, RFirstData5.TateCombo_List_Ban);
}

void TFtataiew1::TypeClick(int type)
{
    // Stored first, because List_set reads the type from here to choose the mark.
    RFirstData5.Tate_Type = static_cast<uint8_t>(type);
    ShowType(type);
    List_set();
    ListChange();
}

void TFtataiew1::ListChange()
{
    const int index = ComboBox3->currentIndex();
    // The base method merely returns for such an index, which would leave the previous file's
    // figures on the page; an empty list has index -1 and ends up here.
    if (index < 0 || index > 255) {
        ResetSelection();
        SelectFileName.clear();
        All_TateKazu = 0;
        Page_set();
        return;
    }
    DefinitionBrowser::ListChange();
    // The range check above guarantees that the row fits the uint8_t.
    RFirstData5.TateCombo_List_Ban = static_cast<uint8_t>(index);
}

// Goes past ListChange, so merely showing the dialog does not overwrite the remembered list row.
void TFtataiew1::Activate()
{
    ResetSelection();
    SelectFileName.clear();
    StatusBar1->showMessage(QDir::toNativeSeparators(Folder()));
    List_set();
    Page_set();
}

void TFtataiew1::FolderChanged()
{
    SelectFileName.clear();
    List_set();
}

void TFtataiew1::ItemChosen(int item)
{
    if (ListFolder().isEmpty())
        return;
    DefinitionBrowser::ItemChosen(item);
    Sentaku_No = static_cast<uint8_t>(std::clamp(chosenEntry_, 0, 255));
}

// Entries count from 1, which leaves 0 free to mean that nothing is chosen.
void TFtataiew1::SelectionCleared() { Sentaku_No = 0; }

void TFtataiew1::showEvent(QShowEvent* event)
{
    DefinitionBrowser::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window; skipping them keeps the current selection and list.
    if (!event->spontaneous())
        Activate();
}

} // namespace ui
