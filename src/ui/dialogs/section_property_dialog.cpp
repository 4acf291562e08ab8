/*
 * Shows the properties of steel sections picked from a tree or typed as sizes. Each tree node
 * carries a section number; selecting one stores it in gen_ichi and offers it to the Dansei_
 * methods in turn until one claims it by returning true. That method fills Memo1 and, for sections
 * of free size, opens the entry grid with its titles. 計算 offers gen_ichi to the computing methods
 * in the same way, and they read the typed row. The copy button works from the text of Memo1, so
 * the listing on show is what gets copied.
 */
#include "ui/dialogs/section_property_dialog.h"

#include "kernel/parse.h"
#include "kernel/strings.h"
#include "members/steel_catalogue/section_listings.h"
#include "members/steel_catalogue/typed_sections.h"
#include "platform/clipboard.h"
#include "platform/font_faces.h"
#include "platform/message_box.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/screen_placement.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QShowEvent>
#include <QTreeWidget>

#include <algorithm>

namespace ui {

namespace sc = members::steel_catalogue;

namespace {

// The form's width: with its frame it fits a screen 800 pixels wide.
constexpr int kFormWidth = 790;

// The item data role under which a node keeps its section number; SectionNumber reads it back.
constexpr int SectionRole = Qt::UserRole + 1;

// The nodes of the tree: depth, caption, the node's own section number (0
// for roots, families and groups), and the range of sizes that stand below
// it as its children.
struct TreeNodeRow {
    int depth;
    const char16_t* caption;
    int number;
    // The defaults make an empty range: counting from 0 up to -1 adds no children.
    int firstSize = 0, lastSize = -1;
    // Changes the colour of the caption alone; the sizes below the node can still be selected.
    bool greyed = false;
};

// Order matters: a row hangs under the last row above it that is one level shallower, so a parent
// must come before its children. The row 細幅 with 1 and 22 gets 22 children, numbered 1 to 22. A
// row with number 0 cannot be selected itself, and the numbers must be those the catalogue's
// listing functions answer to.
constexpr TreeNodeRow TreeRows[] = {
    {0, u"断面性能", 0},
    {1, u"H形鋼", 0},
    {2, u"細幅", 0, 1, 22, true},
    {2, u"中幅", 0, 23, 41},
    {2, u"広幅", 0, 42, 62},
    {2, u"H任意サイズ", sc::BuiltUpHNumber},
    {1, u"鋼管", 0},
    {2, u"角パイプ（正方形）", 0, 100, 134},
    {2, u"角パイプ（長方形）", 0, 135, 163},
    {2, u"BCR", 0, 164, 205},
    {2, u"BCP", 0, 206, 338},
    {2, u"丸パイプ", 0, 350, 496},
    {2, u"□任意サイズ", sc::BoxTubeNumber},
    {2, u"〇任意サイズ", sc::PipeNumber},
    {1, u"リップ溝形鋼", 0, 500, 543},
    {1, u"山形鋼(等辺）", 0, 550, 591},
    {1, u"山形鋼(不等辺）", 0, 670, 682},
    {1, u"溝形鋼", 0, 600, 615},
    {1, u"I型鋼", 0, 650, 669},
    {1, u"CT形鋼", 0, 720, 771},
    {1, u"■任意サイズ", sc::SolidRectangleNumber},
    {1, u"●任意サイズ", sc::SolidCircleNumber},
    {0, u"単位変換", 0},
    {0, u"材料", 0},
};

// The grid's editor: plain text, no input method.
class PlainDigitsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The input method is switched off on the editor as well, because the attribute set on the
    // grid does not pass down to its child widgets.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setAlignment(Qt::AlignCenter);
        return editor;
    }
};

} // namespace

SectionSizeGrid::SectionSizeGrid(QWidget* parent) : QTableWidget(1, 5, parent)
{
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new PlainDigitsDelegate(this));
    // Editing starts on selection, click or key press, so a size can be typed without opening the
    // cell first.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Header and cell items are created up front because SetCells writes to existing items and
    // does not make new ones.
    for (int c = 0; c < 5; ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem);
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        setItem(0, c, cell);
    }
}

// Takes the column first, then the row. Row 0 is the header and row 1 the table's single data row,
// so ARow - 1 is the table's own row index. A position without an item reads as empty text.
QString SectionSizeGrid::Cells(int ACol, int ARow) const
{
    const QTableWidgetItem* it = ARow == 0 ? horizontalHeaderItem(ACol) : item(ARow - 1, ACol);
    return it ? it->text() : QString();
}

void SectionSizeGrid::SetCells(int ACol, int ARow, const QString& text)
{
    // Same addressing as Cells; a position without an item is ignored.
    QTableWidgetItem* it = ARow == 0 ? horizontalHeaderItem(ACol) : item(ARow - 1, ACol);
    if (it)
        it->setText(text);
}

TDansei1::TDansei1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("断面性能"));
    QFont font = platform::FontForFace(u"Segoe UI");
    font.setPixelSize(12);
    setFont(font);
    // The text pane gives up the pixels the frame needs on a small screen.
    setFixedSize(kFormWidth, 544);
    // Typed dimensions go in as plain digits.
    setAttribute(Qt::WA_InputMethodEnabled, false);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setGeometry(4, 16, 241, 465);
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    BuildTree();
    // Connected after BuildTree, so that filling the tree does not run the selection handler.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &TDansei1::CurrentNodeChanged);

    Memo1 = new QPlainTextEdit(this);
    // The pane starts at 255 and is 790 - 258 = 532 wide, which leaves 3 pixels at the right edge
    // of the form.
    Memo1->setGeometry(255, 16, kFormWidth - 258, 361);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->document()->setDocumentMargin(4);
    QFont memoFont = platform::FontForFace(u"ＭＳ ゴシック");
    memoFont.setPixelSize(15);
    memoFont.setStyleStrategy(QFont::PreferAntialias);
    Memo1->setFont(memoFont);

    GroupBox1 = new QGroupBox(QStringLiteral("任意サイズ入力"), this);
    GroupBox1->setGeometry(255, 383, 457, 93);
    CtrlGrid1 = new SectionSizeGrid(GroupBox1);
    CtrlGrid1->setGeometry(16, 24, 326, 51);
    CtrlGrid1->horizontalHeader()->setFixedHeight(25);
    CtrlGrid1->verticalHeader()->setDefaultSectionSize(25);
    // The form's titles: single spaces in the header row and in column 0.
    for (int c = 0; c < 5; ++c)
        CtrlGrid1->SetCells(c, 0, QStringLiteral(" "));
    // ReadTypedRow trims a cell before testing it, so this space counts as an empty dimension.
    CtrlGrid1->SetCells(0, 1, QStringLiteral(" "));
    Button3 = new QPushButton(QStringLiteral("計算"), GroupBox1);
    Button3->setGeometry(367, 24, 75, 25);
    Button4 = new QPushButton(QStringLiteral("クリア"), GroupBox1);
    Button4->setGeometry(367, 55, 75, 25);
    connect(Button3, &QPushButton::clicked, this, &TDansei1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TDansei1::Button4Click);

    RadioGroup1 = new QGroupBox(QStringLiteral("クリップコピー種別"), this);
    RadioGroup1->setGeometry(224, 487, 249, 39);
    const char16_t* items[] = {u"断面性能", u"重量", u"全て"};
    // The index of a button is the copy kind Button2Click works with: 0 properties, 1 weight, 2
    // everything. Sharing the group box as parent makes the three exclude one another.
    for (int i = 0; i < 3; ++i) {
        RadioItems[i] = new QRadioButton(QString::fromUtf16(items[i]), RadioGroup1);
        RadioItems[i]->setGeometry(8 + i * 80, 15, 78, 20);
    }
    RadioItems[0]->setChecked(true);
    Button2 = new QPushButton(QStringLiteral("クリップコピー"), this);
    Button2->setGeometry(487, 501, 90, 25);
    Button1 = new QPushButton(QStringLiteral("閉じる"), this);
    Button1->setGeometry(614, 501, 98, 25);
    connect(Button2, &QPushButton::clicked, this, &TDansei1::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Push buttons in a QDialog are auto-default, so Enter pressed while typing a size could press
    // one of them, even 閉じる.
    for (QPushButton* b : {Button1, Button2, Button3, Button4})
        b->setAutoDefault(false);
}

void TDansei1::PlaceBy(const QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    // Keeps the rectangle and not the window, so Place can run again on showing without needing
    // the main window. With a null window placeBy_ stays as it was.
    placeBy_ = mainWindow->frameGeometry();
    Place();
}

void TDansei1::Place()
{
    // No main window rectangle was given, so the dialog stays where it is put by default.
    if (placeBy_.isEmpty())
        return;
    const QRect& m = placeBy_;
    // On a screen too small for it there, it is lifted so that its buttons
    // stay on the screen.
    PlaceOnScreen(*this, QPoint(m.left() + (m.width() - frameGeometry().width()) / 2, m.top() + 80),
                  parentWidget());
}

void TDansei1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The width that centres it is that of its frame, known once shown.
    Place();
}

void TDansei1::BuildTree()
{
    // The last node made at each depth. A row of depth d hangs under parents[d - 1], which is why
    // the table may go one level deeper at a time and no deeper than 2.
    QTreeWidgetItem* parents[3] = {};
    for (const TreeNodeRow& row : TreeRows) {
        QTreeWidgetItem* node = row.depth == 0 ? new QTreeWidgetItem(TreeView1)
                                               : new QTreeWidgetItem(parents[row.depth - 1]);
        node->setText(0, QString::fromUtf16(row.caption));
        node->setData(0, SectionRole, row.number);
        // Enabled but not selectable: the node can be expanded, yet cannot be chosen as a section.
        if (row.number == 0)
            node->setFlags(Qt::ItemIsEnabled);
        if (row.greyed)
            node->setForeground(0, TreeView1->palette().brush(QPalette::Disabled, QPalette::Text));
        parents[row.depth] = node;
        for (int no = row.firstSize; no <= row.lastSize; ++no) {
            auto* size = new QTreeWidgetItem(node);
            size->setText(0, sc::SectionCaption(no));
            size->setData(0, SectionRole, no);
        }
    }
    TreeView1->collapseAll();
}

int TDansei1::SectionNumber(const QTreeWidgetItem* node)
{
    // A null node gives 0, the same answer as a node that stands for no section.
    return node ? node->data(0, SectionRole).toInt() : 0;
}

void TDansei1::CurrentNodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // The tree reports a null current item when it has none; the listing then stays.
    if (!current)
        return;
    if (SectionNumber(current) == 0) {
        // Roots, families and groups are not selected: the selection and
        // the listing stay.
        const QSignalBlocker block(TreeView1);
        TreeView1->setCurrentItem(previous);
        // Before the first section is chosen there is no previous node to return to, so the
        // selection is emptied instead.
        if (!previous)
            TreeView1->clearSelection();
        return;
    }
    TreeView1Change(current);
}

void TDansei1::TreeView1Change(QTreeWidgetItem* node)
{
    // Titles and typed sizes of the former section are wiped and the entry is closed first; the
    // method that claims the number opens it again if its sizes are typed.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            CtrlGrid1->SetCells(c, r, QString());
    GroupBox1->setEnabled(false);
    // Stored before the chain runs, since the last two methods test gen_ichi and take no number.
    gen_ichi = SectionNumber(node);
    const int no = gen_ichi;
    // The || chain stops at the first method that returns true. Solid rectangle and circle have no
    // separate listing method, so their computing methods also serve the selection and then run on
    // the row just emptied, with dimensions of 0.
    Dansei_Hgata(no) || Dansei_Seihou(no) || Dansei_Tyouhou(no) || Dansei_BCRBCP(no) || Dansei_Maru(no)
        || Dansei_RipMizogata(no) || Dansei_Touhen(no) || Dansei_Hutouhen(no) || Dansei_Mizogata(no)
        || Dansei_Igata(no) || Dansei_CTgata(no) || Dansei_KukeiKeisan() || Dansei_EnkeiKeisan();
}

QStringList TDansei1::MemoLines() const
{
    const QString text = Memo1->toPlainText();
    // Splitting an empty string would give one empty line; an empty pane must count as no lines.
    if (text.isEmpty())
        return {};
    return text.split(u'\n');
}

void TDansei1::ShowLines(const QStringList& lines) { Memo1->setPlainText(lines.join(u'\n')); }

// Touches the titles and leaves the typed row alone, since the rectangle and circle methods call
// it on 計算 too, just before they read that row.
void TDansei1::SetUpTypedEntry(const members::SizeCaptions& headers)
{
    GroupBox1->setEnabled(true);
    for (int c = 0; c < 5; ++c)
        CtrlGrid1->SetCells(c, 0, headers[size_t(c)]);
}

// Reads the first `columns` cells; the dimensions beyond them stay 0. With 4 columns, the cells
// "200", "", "8", "" give 200, 0, 8, 0. At the first text that is no number the user is told and
// `out` is left unwritten.
bool TDansei1::ReadTypedRow(int columns, sc::TypedSizes& out)
{
    sc::TypedSizes typed{};
    for (int c = 0; c < columns; ++c) {
        const QString text = CtrlGrid1->Cells(c, 1);
        // An empty cell is a dimension of 0, which the entry's rules judge.
        if (Trim(text).isEmpty())
            continue;
        if (!TryStrToFloat(text, typed[size_t(c)])) {
            RefuseTyped(c, NotARealNumberMessage(text));
            return false;
        }
    }
    out = typed;
    return true;
}

void TDansei1::RefuseTyped(int column, const QString& message)
{
    // The listing of an earlier size goes before the message shows: it is
    // not the size typed, and must not be copied for it.
    Memo1->clear();
    platform::MessageDlg(message, platform::MsgKind::Error, platform::MbOK);
    CtrlGrid1->setFocus(Qt::OtherFocusReason);
    // A column below 0 names no box, so the first cell is taken. Row 0 here is the table's own
    // index, the same cell that Cells addresses as row 1.
    CtrlGrid1->setCurrentCell(0, std::max(column, 0));
}

void TDansei1::ShowTyped(const sc::TypedListing& listing)
{
    // A listing goes straight to the pane; a refusal goes through RefuseTyped, which clears the
    // pane and puts the cursor in the box at fault.
    if (listing.listed)
        ShowLines(listing.lines);
    else if (listing.refusal)
        RefuseTyped(listing.refusal.box, listing.refusal.message);
    else
        Memo1->clear(); // properties beyond what a number holds: nothing to list
}

// The pattern of the listing methods below: the catalogue function says whether the number is one
// of its own, and false passes it to the next method in the chain. For the built-up H the entry
// grid is opened as well, while the computation waits for 計算.
bool TDansei1::Dansei_Hgata(int no)
{
    QStringList lines;
    if (!sc::RolledHListing(no, lines))
        return false;
    if (no == sc::BuiltUpHNumber)
        SetUpTypedEntry(sc::BuiltUpHCaptions());
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_Seihou(int no)
{
    QStringList lines;
    if (!sc::SquareTubeListing(no, lines))
        return false;
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_Tyouhou(int no)
{
    QStringList lines;
    if (!sc::RectTubeListing(no, lines))
        return false;
    if (no == sc::BoxTubeNumber) {
        SetUpTypedEntry(sc::BoxTubeCaptions());
        // The box tube takes four dimensions, so the fifth cell is kept blank.
        CtrlGrid1->SetCells(4, 1, QString());
    }
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_BCRBCP(int no)
{
    QStringList lines;
    if (!sc::ColumnTubeListing(no, lines))
        return false;
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_Maru(int no)
{
    QStringList lines;
    if (!sc::PipeListing(no, lines))
        return false;
    if (no == sc::PipeNumber) {
        SetUpTypedEntry(sc::PipeCaptions());
        // A pipe takes two dimensions; the three cells after them are kept blank.
        for (int c = 2; c < 5; ++c)
            CtrlGrid1->SetCells(c, 1, QString());
    }
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_RipMizogata(int no)
{
    QStringList lines;
    if (!sc::LippedChannelListing(no, lines))
        return false;
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_Touhen(int no)
{
    QStringList lines;
    if (!sc::EqualAngleListing(no, lines))
        return false;
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_Hutouhen(int no)
{
    QStringList lines;
    if (!sc::UnequalAngleListing(no, lines))
        return false;
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_Mizogata(int no)
{
    QStringList lines;
    if (!sc::ChannelListing(no, lines))
        return false;
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_Igata(int no)
{
    QStringList lines;
    if (!sc::ISectionListing(no, lines))
        return false;
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_CTgata(int no)
{
    QStringList lines;
    if (!sc::TeeListing(no, lines))
        return false;
    ShowLines(lines);
    return true;
}

bool TDansei1::Dansei_BHKeisan()
{
    if (gen_ichi != sc::BuiltUpHNumber)
        return false;
    sc::TypedSizes typed;
    // Returns true although nothing was computed: the number was this method's, the user has been
    // told, and the chain must not go on.
    if (!ReadTypedRow(5, typed))
        return true;
    const sc::TypedListing h = sc::BuiltUpHComputation(typed);
    // When the computation reports an empty radius, its cell is blanked before the result shows.
    if (h.emptyRadius)
        CtrlGrid1->SetCells(4, 1, QString());
    ShowTyped(h);
    return true;
}

bool TDansei1::Dansei_KakuKeisan()
{
    if (gen_ichi != sc::BoxTubeNumber)
        return false;
    sc::TypedSizes typed;
    // Four dimensions are read; a refused cell has already cleared the pane, so nothing more is
    // shown.
    if (ReadTypedRow(4, typed))
        ShowTyped(sc::BoxTubeComputation(typed));
    return true;
}

bool TDansei1::Dansei_MaruKeisan()
{
    if (gen_ichi != sc::PipeNumber)
        return false;
    sc::TypedSizes typed;
    // Two dimensions are read, matching the cells Dansei_Maru leaves in use.
    if (ReadTypedRow(2, typed))
        ShowTyped(sc::PipeComputation(typed));
    return true;
}

bool TDansei1::Dansei_KukeiKeisan()
{
    if (gen_ichi != sc::SolidRectangleNumber)
        return false;
    // Needed for the route from the tree, where the entry has just been closed and its titles
    // wiped; on 計算 it sets the same titles again.
    SetUpTypedEntry(sc::SolidRectangleCaptions());
    sc::TypedSizes typed;
    if (ReadTypedRow(2, typed))
        ShowTyped(sc::SolidRectangleComputation(typed));
    return true;
}

bool TDansei1::Dansei_EnkeiKeisan()
{
    if (gen_ichi != sc::SolidCircleNumber)
        return false;
    SetUpTypedEntry(sc::SolidCircleCaptions());
    sc::TypedSizes typed;
    // One dimension is read; what stands in the other four cells is not looked at.
    if (ReadTypedRow(1, typed))
        ShowTyped(sc::SolidCircleComputation(typed));
    return true;
}

void TDansei1::Button3Click()
{
    // Each method compares gen_ichi with its own number, so for a section with fixed sizes none of
    // them acts and the listing stays.
    Dansei_BHKeisan() || Dansei_KakuKeisan() || Dansei_MaruKeisan() || Dansei_EnkeiKeisan()
        || Dansei_KukeiKeisan();
}

void TDansei1::Button4Click()
{
    // Empties the typed row alone; the titles and the listing on show stay.
    for (int c = 0; c < 5; ++c)
        CtrlGrid1->SetCells(c, 1, QString());
}

void TDansei1::Button2Click()
{
    int kind = 0;
    for (int i = 0; i < 3; ++i)
        if (RadioItems[i]->isChecked())
            kind = i;
    const QStringList lines = MemoLines();
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // The choice goes by line position, so it relies on the order of lines in the listings.
        // Kind 0 takes the non-empty lines except those at index 2 and 3, kind 1 those at 0 and 3,
        // kind 2 all of them, blank ones included. Of six lines with index 4 blank, kind 0 copies
        // 0, 1 and 5, kind 1 copies 0 and 3.
        const bool take = kind == 2 || (!line.isEmpty() && (kind == 0 ? i != 2 && i != 3 : i == 0 || i == 3));
        if (take)
            text += line + QStringLiteral("\r\n");
    }
    // Each line taken ends in CR LF, the last one too. With an empty pane the text handed over is
    // empty.
    platform::Clipboard::System().SetText(text);
}

} // namespace ui
