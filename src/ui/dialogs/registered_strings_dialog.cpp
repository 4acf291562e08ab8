/*
 * Runs the dialog in which the user picks, edits and reorders registered strings and hands one
 * text back to the caller. The strings live twice: in groups_, which fills the tabs and the list,
 * and in myini_, the store over list1.dat. An edit changes groups_ first, then goes through
 * StoreCurrentGroup, which copies the group to myini_ and marks it changed; FillList then redraws
 * the list. The file itself is written in OKClick, which also sets the result fields. Mouse
 * handling in eventFilter decides whether a click on the list inserts, moves or confirms an entry.
 */
#include "ui/dialogs/registered_strings_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/text/serial_text.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_base_point_list.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/dialogs/text_lines_file.h"
#include "ui/panels/panel_popups.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace ui {

// The tab that was open at the last successful OK, kept between dialogs for as long as the program
// runs. The constructor checks it against the number of groups, as the file may hold fewer by
// then.
int TourokuTabNo = 0;

namespace {

const QString kLibraryFilter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ　　[.txt] (*.txt)");

// A hint before "|" shows as the tool tip, the whole text after it in the
// status bar.
void RegisteredStringsHint(QWidget* w, const QString& hint)
{
    // With "|ナンバリング機能" the bar is at 0, so left(0) gives an empty tool tip and the status bar
    // shows "ナンバリング機能". Without a bar both get the whole hint.
    const int bar = hint.indexOf(QLatin1Char('|'));
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

QToolButton* RegisteredStringsButton(QWidget* parent, const QString& caption, bool toggle = false)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setCheckable(toggle);
    return b;
}

// The box is editable, so the items are only suggestions: SuffixClick takes the current text,
// which may be a value that is not in the list.
QComboBox* SuffixBox(QWidget* parent, const QStringList& items, const QString& text)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItems(items);
    c->setEditText(text);
    c->setMinimumContentsLength(4);
    return c;
}

} // namespace

// The order matters: RebuildTabs fills the tab bar and the list that BuildWindow creates, and the
// groups can be loaded only once myini_ exists.
TFtexttou1::TFtexttou1(QWidget* owner, TcadBox& canvas, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral(
        "登録文字列選択　　ｴﾃﾞｨｯﾄ内でｸﾘｯｸすればｶｰｿﾙ(ｸﾘｯｸ)位置に新たに文字列を挿入できます。"));
    BuildWindow();
    myini_ = std::make_unique<platform::IniFile>(LibraryFileName());
    groups_ = kernel::LoadRegisteredStrings(*myini_);
    const int count = static_cast<int>(groups_.size());
    // A remembered number that no longer fits falls back to the first tab: 3 with three groups (0
    // to 2) opens tab 0.
    RebuildTabs(TourokuTabNo > 0 && TourokuTabNo < count ? TourokuTabNo : 0);
}

TFtexttou1::~TFtexttou1() = default;

// The name is appended without a separator, so ProgramFolder() has to end with one.
QString TFtexttou1::LibraryFileName() { return platform::ProgramFolder() + QStringLiteral("list1.dat"); }

void TFtexttou1::BuildWindow()
{
    OpenButton = RegisteredStringsButton(this, QStringLiteral("開く"));
    RegisteredStringsHint(OpenButton, QStringLiteral("ファイを開く"));
    SaveButton = RegisteredStringsButton(this, QStringLiteral("保存"));
    RegisteredStringsHint(SaveButton, QStringLiteral("データをファイルに書出"));
    UpButton = RegisteredStringsButton(this, QStringLiteral("増"));
    DownButton = RegisteredStringsButton(this, QStringLiteral("減"));
    RegisteredStringsHint(UpButton, QStringLiteral("|ナンバリング機能"));
    RegisteredStringsHint(DownButton, QStringLiteral("|ナンバリング機能"));
    FrontButton = RegisteredStringsButton(this, QStringLiteral("前"), true);
    RegisteredStringsHint(FrontButton, QStringLiteral("|ナンバリング機能"));
    BackButton = RegisteredStringsButton(this, QStringLiteral("後"), true);
    RegisteredStringsHint(BackButton, QStringLiteral("|先頭ナンバリング機能"));
    InsertButton = RegisteredStringsButton(this, QStringLiteral("挿入"), true);
    RegisteredStringsHint(InsertButton, QStringLiteral("|先頭ナンバリング機能"));
    // One of the two numbering kinds is always chosen.
    FrontButton->setAutoExclusive(true);
    // Auto-exclusion works among checkable siblings that have it set. InsertButton has the same
    // parent but does not set it, so it toggles independently of these two.
    BackButton->setAutoExclusive(true);
    FrontButton->setChecked(true);

    Edit1 = new QLineEdit(this);
    Edit1->setMinimumWidth(260);
    PopupMenu3 = TextEditMenu::Attach(Edit1);
    Edit1->installEventFilter(this);
    ClearButton = RegisteredStringsButton(this, QStringLiteral("Ｃ"));
    DotsButton = RegisteredStringsButton(this, QStringLiteral(".."));

    ComboBCalc1 = SuffixBox(this,
                            {QStringLiteral("50,50"), QStringLiteral("70,70"), QStringLiteral("100,100"),
                             QStringLiteral("150,150"), QStringLiteral("200,200")},
                            QStringLiteral("50,50"));
    // The suggestions are 0 and 2 to 7; a 1 can still be typed.
    QStringList spaces{QStringLiteral("0")};
    for (int i = 2; i <= 7; ++i)
        spaces << QString::number(i);
    ComboCalc1 = SuffixBox(this, spaces, QStringLiteral("0"));
    QStringList weights;
    for (int i = 0; i <= 9; ++i)
        weights << QString::number(i);
    ComboBox1 = SuffixBox(this, weights, QStringLiteral("0"));
    ComboBox2 = SuffixBox(this, {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("0"));
    QStringList fonts;
    for (int i = 0; i <= 5; ++i)
        fonts << QString::number(i);
    ComboBox3 = SuffixBox(this, fonts, QStringLiteral("0"));
    SuffixButton = new QPushButton(QStringLiteral("任意文字記号追加"), this);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in Edit1 would
    // then press one. The same is switched off for Button1 and Button2.
    SuffixButton->setAutoDefault(false);

    ReplaceButton = RegisteredStringsButton(this, QStringLiteral("上書き"), true);
    PrependButton = RegisteredStringsButton(this, QStringLiteral("前追加"), true);
    AppendButton = RegisteredStringsButton(this, QStringLiteral("後追加"), true);
    ReplaceButton->setChecked(true);
    // At most one of the three is down; all may be up.
    for (QToolButton* b : {ReplaceButton, PrependButton, AppendButton})
        connect(b, &QToolButton::toggled, this, [this, b](bool on) {
            // Ends the chain: pressing PrependButton while ReplaceButton is down calls
            // setChecked(false) on the latter, whose own toggled(false) arrives here and must do
            // nothing. It also lets the user release the pressed button and leave all three up.
            if (!on)
                return;
            for (QToolButton* other : {ReplaceButton, PrependButton, AppendButton})
                if (other != b)
                    other->setChecked(false);
        });

    CombopiBox1 = new TCombopiBox(this);
    // Nine blank rows give the indexes 0 to 8 that are converted to and from the canvas's base
    // point. The limit of 9 in KitenRightClick must match this count.
    for (int i = 0; i < 9; ++i)
        CombopiBox1->addItem(QStringLiteral(" "));
    CombopiBox1->setFixedWidth(44);
    CombopiBox1->setVisible(false);
    // Set after the rows are added, so that filling the box cannot run KitenChange and overwrite
    // the base point in the canvas.
    CombopiBox1->OnChange = [this](QObject*) { KitenChange(); };
    CombopiBox1->FQubuClick = [this](QObject*) { KitenRightClick(QCursor::pos()); };

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    TabControl1 = new QTabBar(this);
    TabControl1->setExpanding(false);
    TabControl1->setUsesScrollButtons(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view receives its mouse events on the viewport, so the filter has to sit there and
    // not on the list itself.
    ListBox1->viewport()->installEventFilter(this);
    PopupMenu11 = new QMenu(ListBox1);
    N_Add = PopupMenu11->addAction(QStringLiteral("出力文字列を追加"));
    N_Change = PopupMenu11->addAction(QStringLiteral("選択文字列を出力文字列に変更"));
    N_Delete = PopupMenu11->addAction(QStringLiteral("選択文字列を削除"));
    N_NewTab = PopupMenu11->addAction(QStringLiteral("新規タブを作成"));
    N_NewTab->setVisible(false);

    auto* top = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{OpenButton, SaveButton, UpButton, DownButton,
                                                     FrontButton, BackButton, InsertButton})
        top->addWidget(w);
    top->addWidget(Edit1, 1);
    top->addWidget(ClearButton);
    top->addWidget(DotsButton);

    auto* style = new QHBoxLayout;
    auto label = [this](const char16_t* s) { return new QLabel(QString::fromUtf16(s), this); };
    SuffixLabels = {label(u"W,H"), label(u"空き"), label(u"太さ"), label(u"斜め"), label(u"ﾌｫﾝﾄNo")};
    // Paired by index with SuffixLabels, so both must keep the same order and length.
    const std::array<QWidget*, 5> suffixBoxes = {ComboBCalc1, ComboCalc1, ComboBox1, ComboBox2,
                                                 ComboBox3};
    for (size_t i = 0; i < suffixBoxes.size(); ++i) {
        style->addWidget(SuffixLabels[i]);
        style->addWidget(suffixBoxes[i]);
    }
    style->addWidget(SuffixButton);
    style->addStretch(1);
    style->addWidget(label(u"終了後"));
    style->addWidget(ReplaceButton);
    style->addWidget(PrependButton);
    style->addWidget(AppendButton);
    style->addWidget(CombopiBox1);
    style->addWidget(Button1);
    style->addWidget(Button2);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(style);
    v->addWidget(TabControl1);
    v->addWidget(ListBox1, 1);
    resize(760, 420);

    connect(OpenButton, &QToolButton::clicked, this, [this] { OpenClick(); });
    connect(SaveButton, &QToolButton::clicked, this, [this] { SaveClick(); });
    connect(UpButton, &QToolButton::clicked, this, [this] { StepClick(true); });
    connect(DownButton, &QToolButton::clicked, this, [this] { StepClick(false); });
    connect(ClearButton, &QToolButton::clicked, this, [this] { ClearClick(); });
    connect(DotsButton, &QToolButton::clicked, this, [this] { DotsClick(); });
    connect(SuffixButton, &QPushButton::clicked, this, [this] { SuffixClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });
    // The enabled states are worked out anew before each showing, because they depend on the text
    // in Edit1 and on the selected row at that moment.
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu11Popup();
        PopupMenu11->popup(ListBox1->viewport()->mapToGlobal(at));
    });
    connect(N_Add, &QAction::triggered, this, [this] { AddClick(); });
    connect(N_Change, &QAction::triggered, this, [this] { ChangeClick(); });
    connect(N_Delete, &QAction::triggered, this, [this] { DeleteClick(); });
}

// A tab's index is also its index in groups_, which holds because RebuildTabs adds one tab per
// group in order. Gives -1 when there is no tab, and callers must check for that before indexing.
int TFtexttou1::CurrentGroup() const
{
    const int i = TabControl1->currentIndex();
    return i >= 0 && i < static_cast<int>(groups_.size()) ? i : -1;
}

void TFtexttou1::RebuildTabs(int select)
{
    // Removing and adding tabs changes the current index, and each change would run
    // TabControl1Change on a half-built bar. With the signals blocked, the list has to be filled
    // by hand at the end.
    const QSignalBlocker block(TabControl1);
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    for (const auto& g : groups_)
        TabControl1->addTab(g.name);
    if (!groups_.empty())
        TabControl1->setCurrentIndex(select >= 0 && select < static_cast<int>(groups_.size()) ? select
                                                                                            : 0);
    FillList();
}

// Clearing the list also drops its current row, so callers that want a row selected afterwards set
// it again.
void TFtexttou1::FillList()
{
    ListBox1->clear();
    const int g = CurrentGroup();
    if (g >= 0)
        ListBox1->addItems(groups_[static_cast<size_t>(g)].entries);
}

void TFtexttou1::TabControl1Change() { FillList(); }

// Needed after every change to groups_, or the edit would show in the list but be missing from
// myini_. The kakikae_han flag is what makes OKClick write the file.
void TFtexttou1::StoreCurrentGroup()
{
    const int g = CurrentGroup();
    if (g < 0)
        return;
    kernel::StoreRegisteredStringGroup(*myini_, groups_[static_cast<size_t>(g)]);
    kakikae_han = true;
}

// With "A" in the box and entry "B": after a click at the start of the box the result is "BA",
// with InsertButton down it is "AB", otherwise "B" replaces the text. The chosen caret takes
// precedence over InsertButton.
void TFtexttou1::ListBox1Click(int row)
{
    const int g = CurrentGroup();
    if (g < 0 || row < 0 || row >= groups_[static_cast<size_t>(g)].entries.size())
        return;
    const QString entry = groups_[static_cast<size_t>(g)].entries[row];
    // The flag serves one insertion only; the next entry needs a new click in the box, or it
    // replaces or appends as usual.
    if (caretChosen_) {
        // The user clicked into the box: the entry goes to that place.
        caretChosen_ = false;
        Edit1->insert(entry);
    } else {
        Edit1->selectAll();
        if (Edit1->text().isEmpty())
            Edit1->setText(entry);
        else if (InsertButton->isChecked())
            Edit1->setText(Edit1->text() + entry);
        else
            Edit1->setText(entry);
    }
    DblHan = false;
}

void TFtexttou1::ListBox1DblClick(int row)
{
    ListBox1Click(row);
    // Must come after ListBox1Click, which clears the flag.
    DblHan = true;
    OKClick();
}

bool TFtexttou1::DropEntry(int from, int onto)
{
    const int g = CurrentGroup();
    if (g < 0)
        return false;
    QStringList& entries = groups_[static_cast<size_t>(g)].entries;
    // A refused move leaves before anything is stored, so it does not mark the file as changed.
    if (!kernel::MoveRegisteredString(entries, from, onto))
        return false;
    StoreCurrentGroup();
    FillList();
    // FillList dropped the selection, so the moved entry is selected again. Dragging row 1 onto 4
    // selects 3, since taking the entry out shifts the rows below it up by one; dragging 4 onto 1
    // selects 1.
    ListBox1->setCurrentRow(from < onto ? onto - 1 : onto);
    return true;
}

void TFtexttou1::PopupMenu11Popup()
{
    const int g = CurrentGroup();
    // A row can be current without being selected; it then counts as no row, -1, with an empty
    // text.
    const int row = ListBox1->currentItem() && ListBox1->currentItem()->isSelected()
                        ? ListBox1->currentRow()
                        : -1;
    const QString selected = row >= 0 ? ListBox1->item(row)->text() : QString();
    const kernel::RegisteredStringMenuState s =
        kernel::RegisteredStringMenu(g >= 0, Edit1->text(), row, selected);
    N_Add->setEnabled(s.add);
    N_Change->setEnabled(s.change);
    N_Delete->setEnabled(s.remove);
}

// The entry goes to the end of the current group. An empty text is refused here too, apart from
// the menu's own state.
void TFtexttou1::AddClick()
{
    const int g = CurrentGroup();
    if (g < 0 || Edit1->text().isEmpty())
        return;
    groups_[static_cast<size_t>(g)].entries.push_back(Edit1->text());
    StoreCurrentGroup();
    FillList();
}

void TFtexttou1::ChangeClick()
{
    const int g = CurrentGroup();
    const int row = ListBox1->currentRow();
    if (g < 0 || row < 0 || row >= groups_[static_cast<size_t>(g)].entries.size())
        return;
    groups_[static_cast<size_t>(g)].entries[row] = Edit1->text();
    StoreCurrentGroup();
    FillList();
    ListBox1->setCurrentRow(row);
}

void TFtexttou1::DeleteClick()
{
    const int g = CurrentGroup();
    const int row = ListBox1->currentRow();
    if (g < 0 || row < 0 || row >= groups_[static_cast<size_t>(g)].entries.size())
        return;
    groups_[static_cast<size_t>(g)].entries.removeAt(row);
    StoreCurrentGroup();
    FillList();
}

// FrontButton and BackButton exclude each other, so testing one is enough to choose the numbering
// function. The result replaces the whole text.
void TFtexttou1::StepClick(bool up)
{
    QString r;
    if (BackButton->isChecked())
        SerialTextNext(Edit1->text(), up, r);
    else
        SerialTextNextInt(Edit1->text(), up, r);
    Edit1->setText(r);
}

void TFtexttou1::ClearClick() { Edit1->clear(); }

void TFtexttou1::DotsClick()
{
    Edit1->setText(Edit1->text() + QStringLiteral(".."));
    Edit1->setFocus(Qt::OtherFocusReason);
    // Puts the caret behind the dots with nothing selected, so that typing continues the text
    // instead of replacing it.
    Edit1->end(false);
}

void TFtexttou1::SuffixClick()
{
    Edit1->setText(kernel::WithTextStyleSuffix(Edit1->text(), ComboBCalc1->currentText(),
                                               ComboCalc1->currentText(), ComboBox1->currentText(),
                                               ComboBox2->currentText(), ComboBox3->currentText()));
}

bool TFtexttou1::OpenClick()
{
    const QString path =
        ChooseTextFile(ChooseFile, this, kLibraryFilter, false, QStringLiteral("無題.txt"));
    // An empty path means no file was chosen, which returns false without a message.
    return !path.isEmpty() && ImportFile(path);
}

bool TFtexttou1::SaveClick()
{
    const QString path =
        ChooseTextFile(ChooseFile, this, kLibraryFilter, true, QStringLiteral("無題.txt"));
    return !path.isEmpty() && ExportFile(path);
}

bool TFtexttou1::ImportFile(const QString& path)
{
    // The file is read into a local list, so a failed read leaves groups_, myini_ and the tabs as
    // they were.
    std::vector<kernel::RegisteredStringGroup> read;
    QString error;
    if (!kernel::ReadRegisteredStringsFile(path, read, &error)) {
        platform::MessageDlg(QStringLiteral("ファイルを読み込めませんでした。\n%1").arg(error),
                             platform::MsgKind::Error, platform::MbOK);
        return false;
    }
    kernel::ReplaceRegisteredStrings(*myini_, read);
    // Loaded back from myini_ so that the tabs show what the store now holds. The old tab number
    // means nothing in the new set, hence tab 0 below.
    groups_ = kernel::LoadRegisteredStrings(*myini_);
    File_open = true;
    // Written back only when the user confirms with "OK".
    kakikae_han = true;
    RebuildTabs(0);
    return true;
}

// Writes groups_ as it stands, including edits not yet confirmed with OK. It does not clear
// kakikae_han, as list1.dat is still unwritten.
bool TFtexttou1::ExportFile(const QString& path)
{
    QString error;
    if (kernel::WriteRegisteredStringsFile(path, groups_, &error))
        return true;
    platform::MessageDlg(QStringLiteral("ファイルに書き込めませんでした。\n%1").arg(error),
                         platform::MsgKind::Error, platform::MbOK);
    return false;
}

// The choice reaches the canvas at once, without waiting for OK.
void TFtexttou1::KitenChange()
{
    canvas_.SunPo.M_kiten = TextBasePointOfListIndex(CombopiBox1->currentIndex());
}

void TFtexttou1::KitenRightClick(QPoint cursor)
{
    int kiten = CombopiBox1->currentIndex();
    DefaultPanelPopups().BasePoint(this, cursor, kiten, false);
    // The popup starts from the current index; a value outside 0 to 8 leaves the box as it is.
    if (kiten >= 0 && kiten < 9)
        CombopiBox1->setCurrentIndex(kiten);
    KitenChange();
}

bool TFtexttou1::OKClick()
{
    // Writing comes first, so that a failure keeps the dialog open with no result set and the user
    // can try again. When the folder is not writable the write is skipped, and OK still returns
    // the text.
    if (kakikae_han && writable_ && !myini_->updateFile()) {
        platform::MessageDlg(
            QStringLiteral("ファイルに書き込めませんでした。\n%1").arg(myini_->fileName()),
            platform::MsgKind::Error, platform::MbOK);
        return false;
    }
    FStrkeka = Edit1->text();
    FHan = true;
    // All three buttons may be up; that counts as Replace.
    FMtype = static_cast<uint8_t>(PrependButton->isChecked()  ? RegisteredStringPlacement::Before
                                  : AppendButton->isChecked() ? RegisteredStringPlacement::After
                                                              : RegisteredStringPlacement::Replace);
    // Without any tab the index is -1, and the remembered number is kept.
    if (TabControl1->currentIndex() >= 0)
        TourokuTabNo = TabControl1->currentIndex();
    done(QDialog::Accepted);
    return true;
}

// Edits to the strings stay out of the file because updateFile is not called here. TourokuTabNo
// keeps its earlier value as well.
void TFtexttou1::CancelClick()
{
    FHan = false;
    done(QDialog::Rejected);
}

void TFtexttou1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Fkiten is read on showing, so a caller has to set it before the dialog opens. The box then
    // starts from the canvas's present base point.
    CombopiBox1->setVisible(Fkiten);
    if (Fkiten)
        CombopiBox1->setCurrentIndex(ListIndexOfTextBasePoint(canvas_.SunPo.M_kiten));
}

bool TFtexttou1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Edit1 && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Only notes the click; the event goes on to Edit1, which places the caret that
        // ListBox1Click later inserts at.
        caretChosen_ = true;
    } else if (watched == ListBox1->viewport()
               && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
                   || e->type() == QEvent::MouseButtonRelease)) {
        const auto* m = static_cast<const QMouseEvent*>(e);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (m->button() == Qt::LeftButton) {
                const QListWidgetItem* item = ListBox1->itemAt(m->position().toPoint());
                // A press on the empty area gives -1, so no move can start from there.
                dragFrom_ = item ? ListBox1->row(item) : -1;
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (m->button() == Qt::LeftButton)
                DblHan = true;
            break;
        case QEvent::MouseButtonRelease: {
            if (m->button() != Qt::LeftButton)
                break;
            const int from = dragFrom_;
            // Cleared on every left release, so an old row cannot become the start of a later
            // move.
            dragFrom_ = -1;
            // A double click arrives as press, release, double click, release. The first release
            // lets the list report the click, which puts the entry in Edit1; the double click sets
            // DblHan, and the second release ends here.
            if (DblHan) {
                // The entry of the first click is in the box: hand it back.
                OKClick();
                return true;
            }
            const QListWidgetItem* item = ListBox1->itemAt(m->position().toPoint());
            const int onto = item ? ListBox1->row(item) : -1;
            // A release on the pressed row or on the empty area is no move and passes on to the
            // list, which reports an ordinary click. After a move the event is consumed, so the
            // drop does not also put an entry into Edit1.
            if (from >= 0 && onto >= 0 && onto != from) {
                DropEntry(from, onto);
                return true;
            }
            break;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
