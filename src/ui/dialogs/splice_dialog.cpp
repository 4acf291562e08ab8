/*
 * Keeps a list of splices as text lines, edits them in two grids, previews the chosen one and
 * hands it to the main canvas for placing. ListBox1 holds the list itself; ComboBox1 repeats its
 * names in the same order, so an index means the same entry in both and Meisyo_Set has to run
 * after the list changes. Values travel from a list line to grid cells, through Grid_Yomi into
 * Tugitedata, and from there to SpliceFigure for the preview or Tugite_Copydata for the output.
 * Settei carries the pens, layers, view and base point that both drawings share. An open cell
 * editor has to be committed before a grid is read, and Grid_Yomi has to succeed before Tugitedata
 * is used.
 */
#include "ui/dialogs/splice_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/copy/held_copy_placing.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "members/figure_buffer.h"
#include "members/splice_drawing.h"
#include "members/steel_size_rules.h"
#include "model/rdata.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/dialogs/steel_size_picker.h"
#include "ui/dialogs/text_lines_file.h"
#include "ui/mainwindow/klist_file.h"
#include "ui/panels/panel_popups.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// The preview draws at 1:5 about the centre of its paper.
constexpr double kSplicePreviewScale = 5;
constexpr uint8_t kPreviewStyle = 3;
constexpr uint8_t kSplicePreviewPaper = 4;
constexpr int kPreviewWidth = 330, kPreviewHeight = 230;
constexpr int kGridRowHeight = 17;
// ComboBox2 lists the numbers 1 to 60, and Settei.bmozi_no keeps the number shown, not the item
// index.
constexpr int kSpliceStyles = 60;
constexpr int kSpliceLayers = 16;

const QString kComma = QStringLiteral("「,」は使用できません。");

QString SpliceKListFile() { return platform::ProgramFolder() + QLatin1String(KListFileName); }

void Warn(const QString& text) { platform::MessageDlg(text, platform::MsgKind::Warning, platform::MbOK); }

// Sixteen layers shown as one hex digit, 0 to F. The item index is the layer itself, so "A" is
// layer 10 and the box is bound with offset 0.
QComboBox* LayerBox(QWidget* parent)
{
    auto* b = new QComboBox(parent);
    for (int i = 0; i < kSpliceLayers; ++i)
        b->addItem(QString::number(i, 16).toUpper());
    b->setMaxVisibleItems(kSpliceLayers);
    return b;
}

QPushButton* DataButton(QWidget* parent, const char16_t* caption, const char16_t* hint)
{
    auto* b = new QPushButton(QString::fromUtf16(caption), parent);
    b->setToolTip(QString::fromUtf16(hint));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter pressed in a
    // name or number box would then click one of them.
    b->setAutoDefault(false);
    return b;
}

QToolButton* IconButton(QWidget* parent, const char16_t* caption, const char16_t* hint)
{
    auto* b = new QToolButton(parent);
    b->setText(QString::fromUtf16(caption));
    b->setToolTip(QString::fromUtf16(hint));
    return b;
}

// An item index plus `offset`, kept when the box shows none.
void StoreIndex(const QComboBox* box, int offset, uint8_t& field)
{
    // ChoiceIndexOr gets the old value as its fallback, so a box without a current item cannot
    // overwrite the setting.
    field = ChoiceIndexOr(*box, offset, field);
}

} // namespace

// ---- The grid ----

SpliceGrid::SpliceGrid(QWidget* parent) : TCtrlGrid(parent)
{
    SetColCount(2);
    SetRowCount(SpliceFields);
    // Row 0 is the heading, so this first title pushes the splice titles down to rows 1 and on,
    // where Values and SetCells expect their cells.
    QStringList rows{QStringLiteral("名　称　")};
    rows += SpliceRowTitles();
    SetRowTitles(rows);
    SetColTitles({QStringLiteral("名　称　"), QStringLiteral("入力欄 ")});
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    SetRowHeights(kGridRowHeight);
    SetColWidth(0, 230);
    SetColWidth(1, 80);
    SetColAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    // The table owns the prototype and clones it for cells it has to create itself, such as one
    // typed into for the first time, so their text is centred too.
    auto* prototype = new QTableWidgetItem;
    prototype->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setItemPrototype(prototype);
}

// From the title column the step goes right within the row; from the input column it goes down one
// row. On the last row it wraps to row 1, because row 0 holds the headings.
void SpliceGrid::EnterStep()
{
    const int r = Row();
    if (Col() < ColCount() - 1)
        SetCurrent(Col() + 1, r);
    else
        SetCurrent(1, r >= RowCount() - 1 ? 1 : r + 1);
}

// Text in an open editor is not in the cell yet, so reading the grid without this would give the
// old value. The base class closeEditor is called directly and with NoHint, so taking the text
// does not also move to the next row.
void SpliceGrid::CommitEdit()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        TCtrlGrid::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// The result counts from 0 while the grid rows count from 1: the text of row r is at r - 1.
// Grid_Yomi undoes this shift when it reports a refused row.
QStringList SpliceGrid::Values() const
{
    QStringList v;
    for (int r = 1; r <= SpliceRows; ++r)
        v << Cells(1, r);
    return v;
}

void SpliceGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        TCtrlGrid::keyPressEvent(event);
        return;
    }
    // Enter in a cell being typed reaches here too; the step follows when
    // the editor closes with the text taken.
    if (state() != EditingState)
        EnterStep();
    // Accepting the key in both cases keeps Enter from travelling on to the dialog, which could
    // take it as a button press.
    event->accept();
}

void SpliceGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    TCtrlGrid::closeEditor(editor, hint);
    // The standard delegate gives SubmitModelCache for Enter only; Escape, Tab and loss of focus
    // come with other hints and must not step. The base call goes first, so the editor is closed
    // before the current cell moves.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        EnterStep();
}

// ---- The dialog ----

TFtugite1::TFtugite1(QWidget* owner, TcadBox& canvas, PanelPopups& popups, bool writable)
    : QDialog(owner), canvas_(canvas), popups_(popups), writable_(writable)
{
    setWindowTitle(QStringLiteral("鉄骨継手リスト"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(BuildDrawingTab(), QStringLiteral("作図"));
    PageControl1->addTab(BuildDataTab(), QStringLiteral("ﾃﾞｰﾀｰ作成"));
    PageControl1->addTab(BuildSettingsTab(), QStringLiteral("出力設定"));
    PageControl1->setDocumentMode(true);
    // Connected only after the pages are in: the first addTab already changes the current page,
    // and Meisyo_Set would then use ListBox1 before BuildDataTab has created it.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(PageControl1);

    // Needs the controls of all three tabs and the preview canvas, so it comes last.
    FormCreate();
}

// tugibox1 is a child widget and is deleted by the QWidget base after the members are gone, so it
// would otherwise outlive the canvas it points to.
TFtugite1::~TFtugite1()
{
    // The canvas goes before the widget that shows it.
    tugibox1->setCanvas(nullptr);
    preview_.reset();
}

QWidget* TFtugite1::BuildDrawingTab()
{
    auto* page = new QWidget(this);
    tugibox1 = new CanvasWidget(page);
    tugibox1->setFixedSize(kPreviewWidth, kPreviewHeight);
    // Built on the main canvas's registry and services but with its own figures, so clearing and
    // redrawing the preview leaves the drawing alone.
    preview_ = std::make_unique<TcadBox>(canvas_.registry, canvas_.services, tugibox1);
    // A preview canvas draws with the main canvas's back end.
    preview_->FDi2D_han = canvas_.FDi2D_han;
    preview_->FDi2Dsai_han = canvas_.FDi2Dsai_han;
    // A4: a metre of member at 1:5 fills most of its width.
    preview_->FPapa_No = kSplicePreviewPaper;
    tugibox1->setCanvas(preview_.get());

    ComboBox1 = new QComboBox(page);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setMinimumWidth(200);
    // activated comes from the user's choice only, so refilling the box in code does not load the
    // grid. It also fires when the same entry is picked again, which brings back its stored values
    // over edited cells.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });

    CtrlGrid2 = new SpliceGrid(page);
    // Replacing the stored entry is offered only from the first click in this grid on.
    connect(CtrlGrid2, &TCtrlGrid::Click, this, [this] { SpeedButton8->setEnabled(true); });

    auto* views = new QGroupBox(QStringLiteral("作図形状タイプ"), page);
    auto* vh = new QHBoxLayout(views);
    auto* viewGroup = new QButtonGroup(this);
    SpeedButton6 = IconButton(views, u"側面", u"");
    SpeedButton7 = IconButton(views, u"ﾌﾗﾝｼﾞ", u"");
    SpeedButton2 = IconButton(views, u"断面", u"");
    SpeedButton1 = IconButton(views, u"文字列", u"");
    // The position in this array is the view number kept in Settei.out_typ, and the tag is that
    // plus 1: "断面" is at index 2, has tag 3 and stores 2. Reordering the buttons would change what
    // stored settings mean.
    viewButtons_ = {SpeedButton6, SpeedButton7, SpeedButton2, SpeedButton1};
    for (size_t i = 0; i < viewButtons_.size(); ++i) {
        QToolButton* b = viewButtons_[i];
        b->setCheckable(true);
        b->setMinimumWidth(52);
        viewGroup->addButton(b);
        vh->addWidget(b);
        const int tag = static_cast<int>(i) + 1;
        // clicked is not emitted by setChecked, so SpeedButton6Click can check its own button
        // without calling itself again.
        connect(b, &QToolButton::clicked, this, [this, tag] { SpeedButton6Click(tag); });
    }
    viewGroup->setExclusive(true);

    RadioGroup1 = MakeChoiceGroup(page, u"作図基準点", {u"下", u"中", u"上"}, RadioItems);
    // Stores the choice without redrawing, since the preview ignores the base point.
    connect(RadioItems, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    CheckBox1 = new QCheckBox(QStringLiteral("母材を作図"), page);
    CheckBox1->setChecked(true);

    Button3 = DataButton(page, u"再作画", u"");
    SpeedButton8 = DataButton(page, u"差替", u"データーリストのデーターを入力蘭のデーターに差し替える");
    SpeedButton8->setEnabled(false);
    Button1 = DataButton(page, u"OK", u"");
    Button2 = DataButton(page, u"ｷｬﾝｾﾙ", u"");
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Cancel drops edits that were not written yet. A replacement made with SpeedButton8 or a list
    // kept with SpeedButton9 is already in the file and stays.
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });

    auto* left = new QVBoxLayout;
    left->addWidget(tugibox1);
    left->addWidget(views);
    auto* options = new QHBoxLayout;
    options->addWidget(RadioGroup1);
    auto* checks = new QVBoxLayout;
    checks->addWidget(CheckBox1);
    checks->addWidget(Button3);
    options->addLayout(checks);
    left->addLayout(options);

    auto* right = new QVBoxLayout;
    auto* choose = new QHBoxLayout;
    choose->addWidget(new QLabel(QStringLiteral("選択"), page));
    choose->addWidget(ComboBox1, 1);
    choose->addWidget(SpeedButton8);
    right->addLayout(choose);
    right->addWidget(CtrlGrid2, 1);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(Button1);
    closing->addWidget(Button2);
    right->addLayout(closing);

    auto* h = new QHBoxLayout(page);
    h->addLayout(left);
    h->addLayout(right, 1);
    return page;
}

QWidget* TFtugite1::BuildDataTab()
{
    auto* page = new QWidget(this);
    CtrlGrid1 = new SpliceGrid(page);
    ComboBox5 = new QComboBox(page);
    ComboBox5->setEditable(true);
    ComboBox5->setInsertPolicy(QComboBox::NoInsert); // an edit box: its list stays empty
    ComboBox5->setMinimumWidth(180);
    ListBox1 = new QListWidget(page);

    Button4 = DataButton(page, u"追加", u"最後尾に追加");
    Button6 = DataButton(page, u"挿入", u"データーリスト選択位置の次に挿入");
    Button7 = DataButton(page, u"読込", u"選択位置のデーターを読み込む");
    Button8 = DataButton(page, u"差替", u"選択位置のデーターと入力データーを差し替える");
    Button5 = DataButton(page, u"削除", u"選択データーを削除");
    Button9 = DataButton(page, u"全ｸﾘｱ", u"全データー削除");
    SpeedButton3 = IconButton(page, u"開く", u"ファイルを開く");
    SpeedButton4 = IconButton(page, u"保存", u"ファイルに保存");
    SpeedButton5 = IconButton(page, u"鋼材", u"鋼材データー読み込み");
    SpeedButton9 = DataButton(page, u"下記ﾘｽﾄを保持する", u"");
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("名称"), page));
    name->addWidget(ComboBox5, 1);
    name->addWidget(SpeedButton5);
    auto* left = new QVBoxLayout;
    left->addLayout(name);
    left->addWidget(CtrlGrid1, 1);

    auto* edits = new QGridLayout;
    // Screen order, which is not the order of the names. Three go to a row: Button8 at index 3
    // lands in row 3 / 3 = 1, column 3 % 3 = 0.
    QPushButton* const order[] = {Button4, Button6, Button7, Button8, Button5, Button9};
    for (int i = 0; i < 6; ++i)
        edits->addWidget(order[i], i / 3, i % 3);
    auto* files = new QHBoxLayout;
    files->addWidget(new QLabel(QStringLiteral("データーリスト"), page));
    files->addStretch(1);
    files->addWidget(SpeedButton3);
    files->addWidget(SpeedButton4);
    auto* right = new QVBoxLayout;
    right->addLayout(edits);
    right->addLayout(files);
    right->addWidget(ListBox1, 1);
    right->addWidget(SpeedButton9);

    auto* h = new QHBoxLayout(page);
    h->addLayout(left, 1);
    h->addLayout(right, 1);
    return page;
}

QWidget* TFtugite1::BuildSettingsTab()
{
    auto* page = new QWidget(this);
    MColorBox1 = MakePenBox(page);
    MColorBox2 = MakePenBox(page);
    LineBox1 = MakeLineTypeBox(page);
    LineBox4 = MakeLineTypeBox(page);
    LineBox2 = MakeLineTypeBox(page);
    LineBox3 = MakeLineTypeBox(page);
    ComboBox2 = new QComboBox(page);
    for (int i = 1; i <= kSpliceStyles; ++i)
        ComboBox2->addItem(QString::number(i));
    ComboBox3 = LayerBox(page);
    ComboBox4 = LayerBox(page);
    ComboCalc1 = new TComboCalc(page);
    ComboCalc1->addItems({QStringLiteral("5"), QStringLiteral("10")});
    ComboCalc1->setFixedWidth(80);
    // An emptied gap is no number, which the gap reads as 10; never 0.
    ComboCalc1->SetEmptyLeftToOwner(true);

    // The boxes only store their value; the preview waits for a redraw.
    auto bind = [this](QComboBox* box, int offset, uint8_t& field) {
        // The reference points into the member Settei. Ini_Yomikomi assigns new values to that
        // object in place, so the reference stays good for the life of the dialog.
        connect(box, &QComboBox::currentIndexChanged, this,
                [box, offset, &field] { StoreIndex(box, offset, field); });
    };
    // Pens, line types and the text style count from 1, hence offset 1: the third item, index 2,
    // is stored as 3. The two layers count from 0. All boxes are filled before they are bound, so
    // the first item becoming current while filling stores nothing.
    bind(MColorBox1, 1, Settei.bozai_col);
    bind(LineBox1, 1, Settei.bozai_typ);
    bind(LineBox4, 1, Settei.bozaiu_typ);
    bind(MColorBox2, 1, Settei.tugite_col);
    bind(LineBox2, 1, Settei.tugite_typ);
    bind(LineBox3, 1, Settei.tugiteu_typ);
    bind(ComboBox2, 1, Settei.bmozi_no);
    bind(ComboBox3, 0, Settei.bzukei_lay);
    bind(ComboBox4, 0, Settei.bmozi_lay);
    // Follows the text and not the index, so typed gaps count as well as the listed ones: "12.5"
    // stores 12.5, while text that is no number stores 10.
    connect(ComboCalc1, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { Settei.bozai_aki = StrToFloatDef(t, 10); });

    auto* pens = new QGroupBox(QStringLiteral("作図ペン・文字設定"), page);
    auto* g = new QGridLayout(pens);
    auto row = [&](int r, int c, const char16_t* caption, QWidget* w) {
        g->addWidget(new QLabel(QString::fromUtf16(caption), pens), r, c);
        g->addWidget(w, r, c + 1);
    };
    row(0, 0, u"母材線色", MColorBox1);
    row(1, 0, u"母材線種", LineBox1);
    row(2, 0, u"裏線種", LineBox4);
    row(0, 2, u"継手材線色", MColorBox2);
    row(1, 2, u"継手材表線種", LineBox2);
    row(2, 2, u"裏線種", LineBox3);
    row(3, 0, u"文字NO", ComboBox2);

    auto* layers = new QGroupBox(QStringLiteral("作図レイヤ"), page);
    auto* lh = new QHBoxLayout(layers);
    lh->addWidget(new QLabel(QStringLiteral("図形"), layers));
    lh->addWidget(ComboBox3);
    lh->addWidget(new QLabel(QStringLiteral("文字"), layers));
    lh->addWidget(ComboBox4);
    lh->addStretch(1);

    auto* gap = new QHBoxLayout;
    gap->addWidget(new QLabel(QStringLiteral("母材間の空き寸法"), page));
    gap->addWidget(ComboCalc1);
    gap->addWidget(new QLabel(QStringLiteral("mm"), page));
    gap->addStretch(1);

    auto* v = new QVBoxLayout(page);
    v->addWidget(pens);
    v->addWidget(layers);
    v->addLayout(gap);
    v->addStretch(1);
    return page;
}

void TFtugite1::PlaceBy(const QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    const QRect m = mainWindow->frameGeometry();
    // On a small screen the whole dialog, its buttons too, stays on it.
    adjustSize();
    // For a main window at left 100, top 50 and 1200 wide the wanted corner is 100 + 1200 / 6 =
    // 300 and 50 + 76 = 126. The size has to be settled by adjustSize before this, as keeping the
    // dialog on the screen depends on it.
    PlaceOnScreen(*this, QPoint(m.left() + m.width() / 6, m.top() + 76), mainWindow);
}

void TFtugite1::FormCreate()
{
    MColorBox1->irocopy(canvas_.Pen_color);
    MColorBox2->irocopy(canvas_.Pen_color);
    // The preview takes its colours before Ini_Yomikomi, because restoring the view there already
    // draws.
    preview_->Pen_color = canvas_.Pen_color;
    preview_->Color = canvas_.Color;
    AwaitHeldFigures(canvas_);
    Ini_Yomikomi();
    ShowChoiceIndex(*RadioItems, Settei.out_kiten);
    // Ini_Yomikomi sets the name box in code, which emits no activated, so the restored entry is
    // loaded into the grid here and the preview drawn from it.
    ComboBox1Change();
}

// ---- The list ----

QStringList TFtugite1::List() const
{
    // Collected from the list box each time, as Settei.list is emptied after loading and is no
    // source for the list.
    QStringList l;
    for (int i = 0; i < ListBox1->count(); ++i)
        l << ListBox1->item(i)->text();
    return l;
}

int TFtugite1::Selected() const
{
    // The current row can remain set while nothing is highlighted, so the selection is tested as
    // well; otherwise a line the user does not see marked could be replaced or deleted.
    const int i = ListBox1->currentRow();
    return i >= 0 && i < ListBox1->count() && ListBox1->item(i)->isSelected() ? i : -1;
}

void TFtugite1::InsertLine(int at, const QString& line)
{
    ListBox1->insertItem(at, line);
}

QString TFtugite1::List_Gyou(bool dataTab) const
{
    QString name = dataTab ? ComboBox5->currentText() : ComboBox1->currentText();
    // Only the data tab fills in a name. The drawing tab passes the chosen name on as it is, so
    // replacing an entry there keeps its name.
    if (dataTab && name.isEmpty())
        name = QStringLiteral("NONAME");
    return SpliceListLine(name, (dataTab ? CtrlGrid1 : CtrlGrid2)->Values());
}

bool TFtugite1::EntryWithoutComma(bool dataTab) const
{
    SpliceGrid* grid = dataTab ? CtrlGrid1 : CtrlGrid2;
    // Commits first, so the check sees the text still being typed. Callers rely on this too: they
    // call List_Gyou right after it and get the same cells that were checked.
    grid->CommitEdit();
    const QString name = dataTab ? ComboBox5->currentText() : ComboBox1->currentText();
    if (!SpliceTextsHaveComma(name, grid->Values()))
        return true;
    Warn(kComma);
    return false;
}

bool TFtugite1::EntryIsASplice()
{
    const Rtugutedata& d = Tugitedata;
    members::SizeCaptions captions;
    std::copy_n(SpliceRowTitles().begin(), captions.size(), captions.begin());
    // Tests Tugitedata, so Grid_Yomi has to have succeeded just before. The five sizes stand in
    // the order of rows 1 to 5, which lets the refused box be turned into a row: box 2, the value
    // tw, is row 3.
    const members::SizeRefusal no =
        members::HSectionRefusal({d.h, d.b, d.tw, d.tf, d.r}, captions, members::HWeb::Required);
    if (!no)
        return true;
    RefuseRow(no.box + 1, no.message);
    return false;
}

void TFtugite1::RefuseRow(int row, const QString& message)
{
    // The message box is modal, so focus is set after it has been closed. The row is always one of
    // CtrlGrid2, the grid that Grid_Yomi reads.
    Warn(message);
    CtrlGrid2->setFocus(Qt::OtherFocusReason);
    CtrlGrid2->SetCurrent(1, row);
}

void TFtugite1::Meisyo_Set()
{
    const QSignalBlocker quiet(ComboBox1);
    const int kept = ComboBox1->currentIndex();
    ComboBox1->clear();
    for (int i = 0; i < ListBox1->count(); ++i)
        ComboBox1->addItem(SpliceListFields(ListBox1->item(i)->text()).front());
    // The choice is kept by position. With nothing chosen, kept is -1 and stays -1; with index 3
    // and only three lines left, 3 < 3 fails and the box shows no choice. The grid is not reloaded
    // in either case.
    ComboBox1->setCurrentIndex(kept < ComboBox1->count() ? kept : -1);
}

void TFtugite1::Button4Click()
{
    // A refused entry returns before the list is touched, so the typed values can be corrected and
    // added again.
    if (!EntryWithoutComma(true))
        return;
    ListBox1->addItem(List_Gyou(true));
}

void TFtugite1::Button6Click()
{
    const int at = Selected();
    if (at < 0) {
        Warn(QStringLiteral("挿入位置を選択してください。"));
        return;
    }
    if (!EntryWithoutComma(true))
        return;
    InsertLine(at, List_Gyou(true));
}

void TFtugite1::Button7Click()
{
    CtrlGrid1->setFocus();
    const int at = Selected();
    if (at < 0) {
        Warn(QStringLiteral("読込データーを選択してください。"));
        return;
    }
    const QStringList f = SpliceListFields(ListBox1->item(at)->text());
    ComboBox5->setEditText(f.front());
    // Field 0 is the name and field r belongs to grid row r. The loop counts on SpliceListFields
    // returning the name and a value for every row.
    for (int r = 1; r <= SpliceRows; ++r)
        CtrlGrid1->SetCells(1, r, f[r]);
}

void TFtugite1::Button8Click()
{
    const int at = Selected();
    if (at < 0) {
        Warn(QStringLiteral("書換データーを選択してください。"));
        return;
    }
    if (!EntryWithoutComma(true))
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here. The comma check
    // comes first, because after this the old line is gone.
    delete ListBox1->takeItem(at);
    InsertLine(at, List_Gyou(true));
    // Marks the new line, since the selection went with the old item; a further replace or delete
    // then acts on the same entry.
    ListBox1->setCurrentRow(at);
}

void TFtugite1::Button5Click()
{
    const int at = Selected();
    if (at >= 0)
        delete ListBox1->takeItem(at);
}

// Empties the controls only. The stored list stays as it is until something calls Ini_Kakikomi,
// such as "OK" or SpeedButton9.
void TFtugite1::Button9Click()
{
    if (platform::MessageDlg(QStringLiteral("全データーリストがクリアされますが宜しいですか？"),
                             platform::MsgKind::Warning, platform::MbNo | platform::MbOK) !=
        platform::MsgResult::OK)
        return;
    ListBox1->clear();
    ComboBox1->clear();
    ComboBox5->clear();
    ComboBox1->setEditText(QString());
    ComboBox5->setEditText(QString());
    for (SpliceGrid* g : {CtrlGrid1, CtrlGrid2})
        for (int r = 1; r <= SpliceRows; ++r)
            g->SetCells(1, r, QStringLiteral("0"));
    // With every row at 0 the height h is 0, so Grid_Yomi clears sakuga_han and the preview comes
    // out empty.
    Button3Click();
}

void TFtugite1::SpeedButton3Click()
{
    FileChooserRequest request;
    request.presetName = QStringLiteral("継手");
    request.filters = {QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ (*.txt)"), QStringLiteral("csvﾌｧｲﾙ (*.csv)")};
    request.defaultSuffix = QStringLiteral("txt");
    const FileChooserAnswer answer = popups_.ChooseFile(this, request);
    if (!answer.chosen)
        return;
    QStringList lines;
    // Read into a separate list first, so a file that cannot be read leaves the present list
    // untouched.
    if (!ReadTextLinesOrTell(answer.fileName, lines))
        return;
    ListBox1->clear();
    ListBox1->addItems(lines);
}

void TFtugite1::SpeedButton4Click()
{
    FileChooserRequest request;
    request.save = true;
    request.presetName = QStringLiteral("継手");
    request.filters = {QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ　 (*.txt)"), QStringLiteral("csvﾌｧｲﾙ (*.csv)")};
    request.defaultSuffix = QStringLiteral("txt");
    const FileChooserAnswer answer = popups_.ChooseFile(this, request);
    if (answer.chosen)
        WriteTextLinesOrTell(answer.fileName, List());
}

void TFtugite1::SpeedButton5Click()
{
    Tsteels1 picker(this);
    picker.adjustSize();
    PlaceAcrossCursor(picker, QCursor::pos(), 0);
    picker.Tab_NO = buzaiTab_NO;
    picker.hyouzi_typ = 0;
    picker.exec();
    // Leaving the picker without a choice changes neither the entry nor the remembered tab.
    if (!picker.SentakuHan)
        return;
    buzaiTab_NO = picker.Tab_NO;
    ComboBox5->setEditText(picker.BuzaMei);
    // Same order as rows 1 to 5, so sizes[0] goes to row 1. The rows below keep their values,
    // which lets one set of plates and bolts be reused with another member size.
    const double sizes[] = {picker.BH, picker.BB, picker.Btw, picker.Btf, picker.Br};
    for (int r = 1; r <= 5; ++r)
        CtrlGrid1->SetCells(1, r, FloatToStr(sizes[r - 1]));
}

void TFtugite1::SpeedButton9Click() { Ini_Kakikomi(); }

// ---- The drawing tab ----

void TFtugite1::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    // Without a choice, or with an index the list no longer has, the grid and preview stay as they
    // are.
    if (i < 0 || i >= ListBox1->count())
        return;
    const QStringList f = SpliceListFields(ListBox1->item(i)->text());
    for (int r = 1; r <= SpliceRows; ++r)
        CtrlGrid2->SetCells(1, r, f[r]);
    Button3Click();
}

void TFtugite1::SpeedButton8Click()
{
    const int at = ComboBox1->currentIndex();
    if (at < 0 || at >= ListBox1->count())
        return;
    if (!EntryWithoutComma(false))
        return;
    delete ListBox1->takeItem(at);
    InsertLine(at, List_Gyou(false));
    // Written at once, unlike edits on the data tab. The name box needs no refill, as neither the
    // name nor the position of the entry has changed.
    Ini_Kakikomi();
}

void TFtugite1::SpeedButton6Click(int tag)
{
    Settei.out_typ = static_cast<uint8_t>(tag - 1);
    // The clamp keeps the index within the four buttons. Checking the button matters when
    // Ini_Yomikomi calls this, where no click has done it.
    if (QAbstractButton* b = viewButtons_[static_cast<size_t>(std::clamp(tag, 1, 4) - 1)])
        b->setChecked(true);
    // Tag 4 is the text list, for which no base point is offered.
    RadioGroup1->setEnabled(tag != 4);
    Button3Click();
}

void TFtugite1::RadioGroup1Click()
{
    Settei.out_kiten = ChoiceIndexOr(*RadioItems, Settei.out_kiten);
}

// The list may have been edited on the data tab, so the names are matched to it again before the
// drawing tab uses their indexes.
void TFtugite1::PageControl1Change() { Meisyo_Set(); }

// Callers must look at the result before sakuga_han: on a refusal that flag keeps the value of the
// last successful read.
bool TFtugite1::Grid_Yomi()
{
    CtrlGrid2->CommitEdit();
    const QStringList cells = CtrlGrid2->Values();
    int refused = 0;
    if (!ReadSpliceCells(cells, Tugitedata, refused)) {
        // refused counts rows from 1 and cells counts from 0, so row 5 is cells[4].
        const QString& text = cells[refused - 1];
        RefuseRow(refused, SpliceRowIsWhole(refused) ? NotAnIntegerMessage(text)
                                                     : NotARealNumberMessage(text));
        return false;
    }
    // A height of 0 is readable but gives nothing to draw.
    sakuga_han = Tugitedata.h != 0;
    return true;
}

SpliceStyles TFtugite1::Styles() const
{
    SpliceStyles s;
    // Copies only what the figure drawing needs. The text style and the layers go to
    // Tugite_Copydata as separate arguments.
    s.bozai_col = Settei.bozai_col;
    s.bozai_typ = Settei.bozai_typ;
    s.bozaiu_typ = Settei.bozaiu_typ;
    s.tugite_col = Settei.tugite_col;
    s.tugite_typ = Settei.tugite_typ;
    s.tugiteu_typ = Settei.tugiteu_typ;
    s.bozai_aki = Settei.bozai_aki;
    return s;
}

bool TFtugite1::Bozai_Han() const { return CheckBox1->isChecked(); }

void TFtugite1::Button3Click()
{
    if (!TakeTypedTexts(*this))
        return;
    // A row that cannot be read draws nothing: the rows read as 0 would
    // show another splice than the one OK refuses.
    const bool read = Grid_Yomi();
    TcadBox& p = *preview_;
    // Cleared even when the rows were refused, so the last good splice does not stay on view
    // beside values that no longer match it.
    p.DataAllclear();
    if (read && sakuga_han) {
        p.FGrupe_Scale[p.FWriteGrupe_No & 15] = kSplicePreviewScale;
        const Rpapa& paper = p.Fpapa[p.FPapa_No % PaperCount];
        // The paper size is multiplied by the scale to get full-size units and then halved: a
        // sheet 300 wide gives X = 300 * 5 * 0.5 = 750. The group scale set above has to be the
        // same 5, or the figure would leave the centre.
        const double X = paper.w * kSplicePreviewScale * 0.5,
                     Y = paper.h * kSplicePreviewScale * 0.5;
        const SpliceStyles styles = Styles();
        SplicePreviewSink sink(p);
        SpliceFigure f(Tugitedata, styles, sink);
        if (Settei.out_typ == SpliceTextList) {
            f.Siyou_Sakuga(kPreviewStyle, X, Y, kSplicePreviewScale, 0);
        } else if (Settei.out_typ <= SpliceEndSection) {
            // The preview always shows the member about its middle.
            f.Tugiteita_Sakuga(Settei.out_typ, 1, X, Y, 0);
            // The member is drawn here whatever CheckBox1 says; its tick counts for the output
            // only.
            f.Bozai_Preview(Settei.out_typ, 1, X, Y, 0);
        }
    }
    p.Paint_original(false);
    p.P_Switch = true;
    if (p.host)
        p.host->invalidateAll();
}

void TFtugite1::Button1Click()
{
    if (!TakeTypedTexts(*this))
        return;
    // A splice of no H, or of rows read as 0 for what they hold, would
    // place nothing or the wrong plates, and the rows typed would go with
    // the dialog.
    if (!Grid_Yomi() || !EntryIsASplice())
        return;
    if (sakuga_han) {
        // Uses the scale of the main canvas's write group, not the preview's 5. The mask keeps the
        // index within 0 to 15, so 18 becomes 18 & 15 = 2.
        FigureBuffer buf(canvas_.FGrupe_Scale[canvas_.FWriteGrupe_No & 15], canvas_.FMyMoziRetu);
        Tugite_Copydata(buf, Tugitedata, Styles(), Settei.out_typ, Settei.out_kiten,
                        Settei.bzukei_lay, Settei.bmozi_lay, Settei.bmozi_no, Bozai_Han());
        buf.PlaceFigureBuffer(canvas_, 2);
    }
    // Reached only after the rows were accepted; each refusal above returns with the dialog still
    // open.
    Ini_Kakikomi();
    accept();
}

// ---- The stored state ----

void TFtugite1::Ini_Yomikomi()
{
    const platform::IniFile ini(SpliceKListFile());
    Settei = ReadSpliceSettings(ini);
    ListBox1->addItems(Settei.list);
    Settei.list.clear(); // the list lives in the list box
    Meisyo_Set();
    {
        const QSignalBlocker quiet(ComboBox1);
        // Meisyo_Set leaves a freshly filled box without a choice, so the stored one is set
        // afterwards. A number outside the list becomes -1.
        const int no = Settei.NO;
        ComboBox1->setCurrentIndex(no >= 0 && no < ComboBox1->count() ? no : -1);
    }
    // Before the view button, whose press draws the preview.
    Settei.out_kiten = std::min<uint8_t>(Settei.out_kiten, 2);
    CheckBox1->setChecked(Settei.Bozai_Han);
    SettingsToBoxes();
    // Turns the stored view back into a tag: 1 to 3 become 2 to 4, and 0 or anything above 3
    // becomes 1, the side view. SpeedButton6Click then stores tag - 1, which also brings an
    // out-of-range value back into range.
    SpeedButton6Click(Settei.out_typ >= 1 && Settei.out_typ <= 3 ? Settei.out_typ + 1 : 1);
}

void TFtugite1::SettingsToBoxes()
{
    // The fields as read, whatever item a box can show for them.
    const SpliceSettings& t = Settei;
    // kept and boxes run in parallel, so an entry added to one needs its partner at the same place
    // in the other. The two layers must stay last, from index 7 on.
    const uint8_t kept[] = {t.bozai_col,   t.bozai_typ, t.bozaiu_typ, t.tugite_col, t.tugite_typ,
                            t.tugiteu_typ, t.bmozi_no,  t.bzukei_lay, t.bmozi_lay};
    QComboBox* const boxes[] = {MColorBox1, LineBox1, LineBox4, MColorBox2, LineBox2,
                                LineBox3, ComboBox2, ComboBox3, ComboBox4};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        QComboBox* b = boxes[i];
        // Without this the handler bound to the box would store its index back into Settei,
        // changing a value for which the box has no matching item.
        const QSignalBlocker quiet(b);
        // Undoes the offsets used when binding: a line type of 3 shows item 2, layer 3 shows item
        // 3. The subtraction is done in int, so a stored 0 gives -1 and not 255.
        ShowChoiceIndex(*b, i >= 7 ? kept[i] : kept[i] - 1);
    }
    // Keeps the gap at the value read; unblocked, the formatted text would be parsed back into
    // bozai_aki.
    const QSignalBlocker quiet(ComboCalc1);
    ComboCalc1->setEditText(FloatToStr(Settei.bozai_aki));
}

void TFtugite1::Ini_Kakikomi()
{
    // Returns without a message when writing is not allowed. Callers carry on, so "OK" still
    // places the splice, but the changes end with the dialog.
    if (!writable_)
        return;
    // Works on a copy, completed from the controls, so that Settei.list stays empty and the list
    // box remains the only holder of the list.
    SpliceSettings s = Settei;
    // -1 when no entry is chosen, which Ini_Yomikomi reads back as no choice.
    s.NO = ComboBox1->currentIndex();
    s.Bozai_Han = Bozai_Han();
    s.list = List();
    platform::IniFile ini(SpliceKListFile());
    WriteSpliceSettings(ini, s);
    SaveSettingsFile(ini);
}

} // namespace ui
