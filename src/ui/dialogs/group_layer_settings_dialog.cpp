/*
 * Edits the names, scales and switching rules of sixteen groups with sixteen layers each, and the
 * group and layer each command writes to. FormCreate copies the records into working tables; the
 * layer grid shows one group of them at a time, so its cells must be stored back before the tab
 * changes or the tables are read. OK checks the scales first and then writes to the canvas and the
 * records. A second path saves the same data to the settings file as start-up values, or loads it
 * from there. Cell editors must be closed before cells are read or refilled.
 */
#include "ui/dialogs/group_layer_settings_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/group_layer_unit_dialog.h"
#include "ui/dialogs/limited_edit.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/mainwindow/main_settings_file.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {

// The position in this list is the key: entry c belongs to entry c of the command table and to row
// c + 1 of the command grid. The texts are also what a layer's switching command stores, so
// changing one affects settings already saved.
const std::array<QString, CommandWritePosCount> CommandLabels = {
    QStringLiteral("01/"),    QStringLiteral("02□"),   QStringLiteral("03○"),
    QStringLiteral("04文字"), QStringLiteral("05寸法"), QStringLiteral("06|→|"),
    QStringLiteral("07点"),   QStringLiteral("08画像"), QStringLiteral("09ﾊｯﾁ"),
    QStringLiteral("10JW図"), QStringLiteral("11面取"), QStringLiteral("12△"),
    QStringLiteral("13整理"), QStringLiteral("14Ry図"), QStringLiteral("15引出"),
    QStringLiteral("16印刷"), QStringLiteral("17伸縮"), QStringLiteral("18中心"),
    QStringLiteral("19線消"), QStringLiteral("20消去"), QStringLiteral("21複写"),
    QStringLiteral("22移動"), QStringLiteral("23ﾌｧｲﾙ"), QStringLiteral("24属性"),
    QStringLiteral("25測定"), QStringLiteral("26計算"), QStringLiteral("27接線"),
    QStringLiteral("28曲線"), QStringLiteral("29部材"), QStringLiteral("30文特"),
    QStringLiteral("31ｺ-ﾅ-"), QStringLiteral("32ﾊﾟﾗﾒ"), QStringLiteral("33ｽﾄｯｸ"),
    QStringLiteral("34建具"), QStringLiteral("35外変"), QStringLiteral("36JW建"),
    QStringLiteral("37電卓"), QStringLiteral("38記変"),
};

// Must stay below CommandLabels, because it copies that array during static initialisation, which
// runs in order of definition within a source file. Two titles differ from the labels, so a row
// title is not a replacement for the stored label.
const std::array<QString, CommandWritePosCount> CommandRowTitles = [] {
    std::array<QString, CommandWritePosCount> t = CommandLabels;
    t[0] = QStringLiteral("01/ ");
    t[31] = QStringLiteral("32ﾊﾟﾗﾒﾄ");
    return t;
}();

namespace {

constexpr int kGroupCount = 16;
constexpr int kRowHeight = 20;
constexpr int kScaleCol = 2, kDataCol = 3;
// Scales closer together than this count as unchanged at OK, and the group is then not rescaled.
constexpr double kSameScale = 1e-5;
constexpr int kCommandListWidth = 84;

QString Num(int n) { return QString::number(n); }

// "0" .. "9", "A" .. "F".
QString Digit(int n) { return QString(QChar(n < 10 ? u'0' + n : u'A' + n - 10)); }

// A pen or line-type number as its cell shows it (0: empty), and back (0
// for a cell that holds no whole number), kept to the field's range.
QString NumberCellText(int v) { return v == 0 ? QString() : Num(v); }
uint8_t CellNumber(const QString& text, int hi)
{
    // With a limit of 10, "12" becomes 10, "-3" becomes 0 and a blank becomes 0. The clamp also
    // makes the narrowing to one byte lossless for the limits used here.
    return static_cast<uint8_t>(std::clamp<int32_t>(StrToIntDef(text, 0), 0, hi));
}

QComboBox* DropDownList(QWidget* parent, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->addItems(items);
    return c;
}

QStringList NumberChoices(int last)
{
    // The blank entry is the way back to no number, since CellNumber reads it as 0. It also makes
    // the position of an entry equal to its number.
    QStringList items{QStringLiteral(" ")};
    for (int n = 1; n <= last; ++n)
        items.push_back(Num(n));
    return items;
}

// The cells of a grid in the window colour: the current cell is marked by
// its focus frame and its control, not by a highlight.
void PlainCells(TCtrlGrid* grid)
{
    QPalette p = grid->palette();
    p.setColor(QPalette::Highlight, p.color(QPalette::Base));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    grid->setPalette(p);
}

// A grid sized to its columns and `visibleRows` rows (the title row too).
void FitLayerGrid(TCtrlGrid* grid, const std::vector<int>& widths, int visibleRows, bool scrollBar)
{
    // The frame counts on both sides. Columns of 56, 124, 70 and 44 give 294 pixels plus the
    // frame, and 17 rows of 20 give a height of 340 plus the frame.
    int w = 2 * grid->frameWidth();
    for (size_t c = 0; c < widths.size(); ++c) {
        grid->SetColWidth(static_cast<int>(c), widths[c]);
        w += widths[c];
    }
    grid->SetRowHeights(kRowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (scrollBar)
        w += grid->verticalScrollBar()->sizeHint().width();
    grid->setFixedSize(w, visibleRows * kRowHeight + 2 * grid->frameWidth());
}

} // namespace

// A code is the number of a group or layer plus one, which leaves 0 free for "none". So 1 shows as
// "0", 10 as "9", 11 as "A" and 16 as "F".
QString CodeCellText(int code)
{
    if (code == 0)
        return QString();
    if (code >= 11 && code <= 16)
        return Digit(code - 1);
    return Num(code - 1);
}

// The inverse of CodeCellText: "0" gives 1, "9" gives 10, "A" gives 11 and an empty cell gives 0.
// Decimal numbers above 9 are taken too and limited to 15, so "12" gives 13, which then shows as
// "C". Other text, a lower-case letter included, counts as none.
uint8_t CodeOfCellText(const QString& text)
{
    const QString t = Trim(text);
    if (t.size() == 1 && t[0] >= u'A' && t[0] <= u'F')
        return static_cast<uint8_t>(11 + (t[0].unicode() - u'A'));
    if (t.isEmpty())
        return 0;
    int32_t v = -1;
    if (!TryStrToInt(t, v))
        v = -1;
    // Codes name groups and layers 0-15.
    return v < 0 ? 0 : static_cast<uint8_t>(std::min(v, 15) + 1);
}

// The text is rounded: 33.3 shows as "33" and 0.5 as "0.50". It must therefore not be read back as
// the scale of a cell the user left alone; scaleKept_ and openedScale_ exist for that.
QString ScaleCellText(double scale)
{
    return scale < 0.9999 ? Format("%1.2f", scale) : Format("%1.0f", scale);
}

// ---- The tab strip ----

GroupTabs::GroupTabs(QWidget* parent) : QWidget(parent)
{
    // The strip is a single stop for the Tab key. Its buttons refuse the focus, so the arrow keys
    // arrive in keyPressEvent here.
    setFocusPolicy(Qt::TabFocus);
    // Two rows of eight, so the strip is no wider than the layer grid.
    auto* rows = new QGridLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int g = 0; g < kGroupCount; ++g) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("[%1]").arg(Digit(g)));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setChecked(g == 0);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons_[static_cast<size_t>(g)] = b;
        rows->addWidget(b, g / 8, g % 8);
        connect(b, &QToolButton::clicked, this, [this, g] {
            setCurrentIndex(g);
        });
    }
}

void GroupTabs::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    // Runs even when the index is the current one: a click on the checked button has just
    // unchecked it, and this loop checks it again before the early return.
    for (int g = 0; g < count(); ++g)
        buttons_[static_cast<size_t>(g)]->setChecked(g == index);
    if (index == current_)
        return;
    // Set before the signal goes out, because TabControl1Change compares its argument with
    // currentIndex() and would otherwise call back into this method.
    current_ = index;
    emit currentChanged(index);
}

void GroupTabs::keyPressEvent(QKeyEvent* event)
{
    // The arrows step through the tabs, as on a tab strip.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // The ends do not wrap: Left on tab 0 stays on 0 and Right on tab 15 stays on 15, without
        // a signal.
        setCurrentIndex(std::clamp(current_ + (event->key() == Qt::Key_Left ? -1 : 1), 0,
                                   count() - 1));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString GroupTabs::tabText(int index) const
{
    return index >= 0 && index < count() ? buttons_[static_cast<size_t>(index)]->text() : QString();
}

// ---- TFsetei2 ----

TFsetei2::TFsetei2(QWidget* owner, GroupLayerSettingsTargets targets)
    : QDialog(owner), t_(std::move(targets))
{
    setWindowTitle(QStringLiteral("ｸﾞﾙ-ﾌﾟﾚｲﾔ設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The call that runs the copy dialog is kept in a member, so it can be exchanged without
    // touching SpeedButton1Click.
    ShowUnitDialog = [](TFsetei3& d) { d.exec(); };
    // The controls have to exist before FormCreate fills them, and the size is fixed last, when
    // the layout is complete.
    BuildControls();
    FormCreate();
    setFixedSize(sizeHint());
}

TFsetei2::~TFsetei2() = default;

void TFsetei2::BuildControls()
{
    BuildGrids();

    Edit1 = LimitedEdit(kGroupNameChars, this);
    ComboCalc1 = new TComboCalc(this);
    ComboCalc1->FMainasu = false;
    ComboCalc1->Fseisu = true;
    ComboCalc1->Fzerokyohi = true;
    ComboCalc1->FWenter = false;
    // An emptied cell is no scale, to be named at OK, not 1/1.
    ComboCalc1->SetEmptyLeftToOwner(true);
    ComboCalc1->setMaxVisibleItems(20);
    // The entries are the number below the line in 1/n, as the column title shows. 100 means
    // 1/100, and 0.5 means 1/0.5, twice real size.
    ComboCalc1->addItems({"1", "5", "10", "20", "25", "30", "50", "100", "200", "250", "300",
                          "1000", "0.5", "0.3", "0.2", "0.1"});
    Edit2 = LimitedEdit(kLayerNameChars, this);
    ComboBox1 = DropDownList(this, NumberChoices(10));
    ComboBox2 = DropDownList(this, NumberChoices(9));
    ComboBox5 = DropDownList(this, {});
    ComboBox5->view()->setMinimumWidth(kCommandListWidth);
    QStringList codes{QStringLiteral("　")};
    for (int n = 0; n < kGroupCount; ++n)
        codes.push_back(Digit(n));
    ComboBox3 = DropDownList(this, codes);
    // Child widgets would become visible along with the dialog, lying loose over it. They stay
    // hidden until a grid shows them as the editor of a cell.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, ComboCalc1, Edit2, ComboBox1,
                                                      ComboBox2, ComboBox5, ComboBox3})
        w->hide();
    for (TCtrlGrid* g : {CtrlGrid1, CtrlGrid2})
        connect(g, &TCtrlGrid::OnControlShow, this, [](QWidget* ctrl, const QString& text) {
            if (auto* e = qobject_cast<QLineEdit*>(ctrl))
                AllowShownText(e, text);
        });
    // A scale cell shows its scale rounded: whatever the user types or
    // chooses in it is the scale wanted, even the very text it showed.
    connect(ComboCalc1->lineEdit(), &QLineEdit::textEdited, this, [this] { scaleEdited_ = true; });
    // Like textEdited, activated is sent for an action of the user and not when code sets the box,
    // so filling the box from the cell does not count as an edit.
    connect(ComboCalc1, &QComboBox::activated, this, [this] { scaleEdited_ = true; });
    connect(CtrlGrid1, &TCtrlGrid::OnControlShow, this, [this](QWidget* ctrl, const QString&) {
        if (ctrl == ComboCalc1)
            scaleEdited_ = false;
    });
    // When the scale editor leaves a cell, the edit is recorded for that row: row 3 marks group 2
    // as no longer kept. Row 0 holds the titles and has no group, hence the range check.
    connect(CtrlGrid1, &TCtrlGrid::OnControlHide, this,
            [this](int, int row, QWidget* ctrl, QString&) {
                if (ctrl != ComboCalc1)
                    return;
                if (scaleEdited_ && row >= 1 && row <= kGroupCount)
                    scaleKept_[static_cast<size_t>(row - 1)] = false;
                scaleEdited_ = false;
            });

    BuildButtons();
    LayOut();

    PopupMenu1 = new QMenu(this);
    // The numbering runs against the menu order: N2 clears the group names, and N1 the layer names
    // of the shown tab.
    N2 = PopupMenu1->addAction(QStringLiteral("グループ名称削除"));
    N1 = PopupMenu1->addAction(QStringLiteral("レイヤ名称削除"));
    QMenu* scales = PopupMenu1->addMenu(QStringLiteral("全スケールの変更"));
    for (int scale : {100, 200, 250, 300, 400, 500, 20, 30, 50}) {
        QAction* a = scales->addAction(Num(scale));
        a->setData(scale);
        connect(a, &QAction::triggered, this, [this, scale] { N1001Click(scale); });
    }
    connect(N1, &QAction::triggered, this, &TFsetei2::N1Click);
    connect(N2, &QAction::triggered, this, &TFsetei2::N2Click);
    for (TCtrlGrid* g : {CtrlGrid1, CtrlGrid2}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // The requested position of a scrolling widget is relative to its viewport, so it is the
        // viewport that converts it to screen coordinates.
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& at) { PopupMenu1->popup(g->viewport()->mapToGlobal(at)); });
    }
}

void TFsetei2::BuildGrids()
{
    CtrlGrid1 = new TCtrlGrid(this);
    CtrlGrid1->SetColCount(4);
    // Row 0 carries the column titles in these grids, so data row r stands for index r - 1. The
    // same shift by one recurs wherever cells are read or filled.
    CtrlGrid1->SetRowCount(kGroupCount + 1);
    CtrlGrid1->SetColTitles({QStringLiteral("ｸﾞﾙ-ﾌﾟ"), QStringLiteral("    ｸﾞﾙ-ﾌﾟ名称"),
                             QStringLiteral("S= 1/???"), QStringLiteral("ﾃﾞ-ﾀ-")});
    CtrlGrid1->SetColAlignment(kScaleCol, Qt::AlignRight | Qt::AlignVCenter);
    CtrlGrid1->SetColAlignment(kDataCol, Qt::AlignCenter);
    FitLayerGrid(CtrlGrid1, {56, 124, 70, 44}, kGroupCount + 1, false);

    CtrlGrid2 = new TCtrlGrid(this);
    CtrlGrid2->SetColCount(5);
    CtrlGrid2->SetRowCount(kGroupCount + 1);
    CtrlGrid2->SetColTitles({QStringLiteral("ﾚｲﾔ"), QStringLiteral("　　ﾚｲﾔ名称"),
                             QStringLiteral("線色"), QStringLiteral("線種"),
                             QStringLiteral("切替ｺﾏﾝﾄﾞ")});
    for (int c : {2, 3})
        CtrlGrid2->SetColAlignment(c, Qt::AlignCenter);
    CtrlGrid2->setToolTip(QStringLiteral("線色・線種を指定するとﾚｲﾔ変更時に指定No変更します"));
    FitLayerGrid(CtrlGrid2, {50, 100, 44, 44, 90}, kGroupCount + 1, false);

    CtrlGrid3 = new TCtrlGrid(this);
    CtrlGrid3->SetColCount(3);
    CtrlGrid3->SetRowCount(CommandWritePosCount + 1);
    CtrlGrid3->SetColTitles(
        {QStringLiteral("ｺﾏﾝﾄﾞ→"), QStringLiteral("ｸﾞﾙﾌﾟ"), QStringLiteral("ﾚｲﾔ")});
    for (int c : {1, 2})
        CtrlGrid3->SetColAlignment(c, Qt::AlignCenter);
    CtrlGrid3->setToolTip(QStringLiteral("ﾚｲﾔNOを指定するとｺﾏﾝﾄﾞを変更すると移行します"));
    // As tall as the two other grids, showing sixteen commands at a time; the remaining ones are
    // reached with the scroll bar.
    FitLayerGrid(CtrlGrid3, {74, 48, 48}, kGroupCount + 1, true);

    // The empty first string stands for the title row, so that a position in these lists equals
    // the grid row. The loops below start at 1 and leave the column titles alone.
    QStringList groupTitles{QString()}, layerTitles{QString()}, commandTitles{QString()};
    for (int n = 0; n < kGroupCount; ++n) {
        groupTitles.push_back(QStringLiteral("[ %1 ]").arg(Digit(n)));
        layerTitles.push_back(QStringLiteral("( %1 )").arg(Digit(n)));
    }
    for (const QString& t : CommandRowTitles)
        commandTitles.push_back(t);
    for (int r = 1; r <= kGroupCount; ++r) {
        CtrlGrid1->SetCells(0, r, groupTitles[r]);
        CtrlGrid2->SetCells(0, r, layerTitles[r]);
    }
    for (int r = 1; r <= CommandWritePosCount; ++r)
        CtrlGrid3->SetCells(0, r, commandTitles[r]);
    for (TCtrlGrid* g : {CtrlGrid1, CtrlGrid2, CtrlGrid3})
        PlainCells(g);

    connect(CtrlGrid1, &TCtrlGrid::Click, this, &TFsetei2::CtrlGrid1Click);
    connect(CtrlGrid2, &TCtrlGrid::Click, this, &TFsetei2::CtrlGrid2Click);
    connect(CtrlGrid3, &TCtrlGrid::Click, this, &TFsetei2::CtrlGrid3Click);

    TabControl1 = new GroupTabs(this);
    connect(TabControl1, &GroupTabs::currentChanged, this, &TFsetei2::TabControl1Change);
}

void TFsetei2::BuildButtons()
{
    static const char16_t* const captions[8] = {
        u"各ｸﾞﾙ-ﾌﾟにﾚｲﾔﾃﾞ-ﾀ-ｺﾋﾟ-", u"表示ﾚｲﾔﾃﾞ-ﾀ-ｸﾘｱ", u"全ﾚｲﾔﾃﾞ-ﾀ-ｸﾘｱ",
        u"ｺﾏﾝﾄﾞﾃﾞ-ﾀ-ｸﾘｱ", u"上記を新規起動時の設定として登録する", u"ｸﾞﾙ-ﾌﾟ名ｸﾘｱ",
        u"新規登録設定を開く", u"初期設定のｸﾞﾙ-ﾌﾟ・ﾚｲﾔ名と入れ替える"};
    // Captions and handlers are paired by position, and LayOut and the start-up handlers address
    // the buttons by the same numbers, for example 4 for registering. A new button placed in the
    // middle would shift those numbers.
    void (TFsetei2::*const handlers[8])() = {
        &TFsetei2::SpeedButton1Click, &TFsetei2::SpeedButton2Click, &TFsetei2::SpeedButton3Click,
        &TFsetei2::SpeedButton4Click, &TFsetei2::SpeedButton5Click, &TFsetei2::SpeedButton6Click,
        &TFsetei2::SpeedButton7Click, &TFsetei2::SpeedButton8Click};
    for (size_t i = 0; i < SpeedButtons.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        // A click leaves the focus in the open cell editor, so the handlers have to close the
        // editors themselves before they touch the cells.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handlers[i]);
        SpeedButtons[i] = b;
    }
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button6 = new QPushButton(QStringLiteral("閉じる"), this);
    // Without this, Enter pressed in a cell editor could set off one of the dialog's buttons.
    for (QPushButton* b : {Button1, Button2, Button6})
        b->setAutoDefault(false);
    // Enabled when the dialog turns to the start-up settings, where it replaces OK and cancel.
    Button6->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &TFsetei2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFsetei2::Button2Click);
    connect(Button6, &QPushButton::clicked, this, &TFsetei2::Button6Click);
}

void TFsetei2::LayOut()
{
    // The grids and their buttons, which scroll on a screen too small for
    // them; the closing buttons stay below, always in view.
    auto* body = new QWidget(this);
    auto* top = new QGridLayout(body);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(TabControl1, 0, 1);
    top->addWidget(CtrlGrid1, 1, 0, Qt::AlignTop);
    top->addWidget(CtrlGrid2, 1, 1, Qt::AlignTop);
    top->addWidget(CtrlGrid3, 1, 2, Qt::AlignTop);
    // Puts the given buttons under the grid in the same column; the stretch keeps a shorter stack
    // at the top.
    auto column = [&](int col, std::initializer_list<int> buttons) {
        auto* v = new QVBoxLayout;
        for (int i : buttons)
            v->addWidget(SpeedButtons[static_cast<size_t>(i)]);
        v->addStretch(1);
        top->addLayout(v, 2, col);
    };
    column(0, {5});
    column(1, {0, 1, 2});
    column(2, {3});
    auto* registry = new QHBoxLayout;
    for (int i : {4, 6, 7})
        registry->addWidget(SpeedButtons[static_cast<size_t>(i)]);
    registry->addStretch(1);
    top->addLayout(registry, 3, 0, 1, 3);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button6})
        closing->addWidget(b);
    auto* whole = new QVBoxLayout(this);
    const QMargins m = whole->contentsMargins();
    // The space the dialog needs outside the scrolling body: the margins, one gap and the height
    // of the closing buttons. Anything more placed outside the body has to be added here.
    const QSize around(m.left() + m.right(),
                       m.top() + m.bottom() + whole->spacing() + Button1->sizeHint().height());
    whole->addWidget(ScrollingIfLarger(body, around, parentWidget()), 1);
    whole->addLayout(closing);
}

// Called on a click in a grid. The count checks make the first call register the editors and turn
// later calls into no-ops, so an editor is not added twice.
void TFsetei2::AttachControls()
{
    if (CtrlGrid1->Ctrls().Count() == 0) {
        CtrlGrid1->Ctrls().Add(1, -1, Edit1);
        CtrlGrid1->Ctrls().Add(kScaleCol, -1, ComboCalc1);
        // Seen before the grid's own filter, which puts the cell's text back
        // on Esc: an edit given up is no edit.
        ComboCalc1->installEventFilter(this);
        // The line edit inside the combo box receives the keys itself and needs the filter too. Qt
        // asks the filter installed last first, so both calls have to come after the editor was
        // added to the grid.
        ComboCalc1->lineEdit()->installEventFilter(this);
    }
    if (CtrlGrid2->Ctrls().Count() == 0) {
        CtrlGrid2->Ctrls().Add(1, -1, Edit2);
        CtrlGrid2->Ctrls().Add(2, -1, ComboBox1);
        CtrlGrid2->Ctrls().Add(3, -1, ComboBox2);
        CtrlGrid2->Ctrls().Add(4, -1, ComboBox5);
    }
    if (CtrlGrid3->Ctrls().Count() == 0)
        CtrlGrid3->Ctrls().Add(-1, -1, ComboBox3);
}

void TFsetei2::FormCreate()
{
    TcadBox& cad = t_.canvas;
    const model::LayerGroupNames& names = model::ProgramWideRecords().Names;

    shownGroup_ = cad.FWriteGrupe_No & 15;
    {
        // The tab signal would store and refill the layer grid before the working tables below
        // have been loaded.
        const QSignalBlocker quiet(TabControl1);
        TabControl1->setCurrentIndex(shownGroup_);
    }
    for (int g = 0; g < kGroupCount; ++g) {
        const QString scale = ScaleCellText(cad.FGrupe_Scale[static_cast<size_t>(g)]);
        CtrlGrid1->SetCells(kScaleCol, g + 1, scale);
        // The rounded text is remembered beside the kept mark. While both still hold,
        // ReadScaleCell returns the exact scale of the canvas instead of the text.
        openedScale_[static_cast<size_t>(g)] = scale;
        scaleKept_[static_cast<size_t>(g)] = true;
        CtrlGrid1->SetCells(1, g + 1, Trim(names.groupName(g)));
        // Element 16 lies just past the sixteen layers, 0 to 15, and decides whether the group as
        // a whole gets the mark.
        CtrlGrid1->SetCells(kDataCol, g + 1,
                            t_.leyson[static_cast<size_t>(g)][16] != 0 ? QStringLiteral("*有")
                                                                       : QString());
    }
    // The layers of the groups lie in one flat table: index = group * 16 + layer. Index 37 is thus
    // layer 5 of group 2.
    for (int i = 0; i < 256; ++i) {
        const RLayerSetting& s = Layya_settei.layers[static_cast<size_t>(i)];
        Hlayya_name[static_cast<size_t>(i)] = Trim(names.layerName(i / 16, i % 16));
        Hlayya_col[static_cast<size_t>(i)] = s.col;
        Hlayya_typ[static_cast<size_t>(i)] = s.typ;
        Hlayya_com[static_cast<size_t>(i)] = Trim(s.label);
    }
    Hcom_Layido = Layya_settei.commands;
    FillCommandGrid();
    FillLayerGrid(shownGroup_);
    // Emptied first, so that a second call does not double the entries.
    ComboBox5->clear();
    ComboBox5->addItem(QStringLiteral(" "));
    for (const QString& label : CommandLabels)
        ComboBox5->addItem(label);
}

void TFsetei2::HideEditors()
{
    for (TCtrlGrid* g : {CtrlGrid1, CtrlGrid2, CtrlGrid3})
        g->ControlHide();
}

void TFsetei2::LeaveCells()
{
    // The focus moves away before the editors are hidden. Otherwise Qt would pass the focus of the
    // hidden editor on to the next widget in the tab order.
    TabControl1->setFocus(Qt::OtherFocusReason);
    HideEditors();
}

// The group must be the one the grid is showing, as its sixteen table entries are overwritten with
// whatever the cells hold. The limits 10 and 9 match the choices in the two drop-down lists.
void TFsetei2::StoreLayerGrid(int group)
{
    for (int l = 0; l < 16; ++l) {
        const size_t i = static_cast<size_t>(group * 16 + l);
        const int row = l + 1;
        Hlayya_name[i] = CtrlGrid2->Cells(1, row);
        Hlayya_col[i] = CellNumber(CtrlGrid2->Cells(2, row), 10);
        Hlayya_typ[i] = CellNumber(CtrlGrid2->Cells(3, row), 9);
        const QString com = CtrlGrid2->Cells(4, row);
        // The limit is in CP932 bytes, not characters: a full-width character takes two of them.
        Hlayya_com[i] = com.isEmpty() ? QString() : model::CutToCp932Bytes(com, LayerSwitchCommandBytes);
    }
}

// Does not store what the grid held before. Callers that want to keep the typed cells call
// StoreLayerGrid first.
void TFsetei2::FillLayerGrid(int group)
{
    for (int l = 0; l < 16; ++l) {
        const size_t i = static_cast<size_t>(group * 16 + l);
        const int row = l + 1;
        CtrlGrid2->SetCells(1, row, Hlayya_name[i]);
        CtrlGrid2->SetCells(2, row, NumberCellText(Hlayya_col[i]));
        CtrlGrid2->SetCells(3, row, NumberCellText(Hlayya_typ[i]));
        CtrlGrid2->SetCells(4, row, Hlayya_com[i]);
    }
}

// Brings the command cells into the working table, as codes from 0 to 16. Needed before the table
// is used, since typing in the grid does not change the table.
void TFsetei2::ReadCommandGrid()
{
    for (int c = 0; c < CommandWritePosCount; ++c) {
        RCommandWritePos& wp = Hcom_Layido[static_cast<size_t>(c)];
        wp.group = CodeOfCellText(CtrlGrid3->Cells(1, c + 1));
        wp.layer = CodeOfCellText(CtrlGrid3->Cells(2, c + 1));
    }
}

void TFsetei2::FillCommandGrid()
{
    for (int c = 0; c < CommandWritePosCount; ++c) {
        const RCommandWritePos& wp = Hcom_Layido[static_cast<size_t>(c)];
        CtrlGrid3->SetCells(1, c + 1, CodeCellText(wp.group));
        CtrlGrid3->SetCells(2, c + 1, CodeCellText(wp.layer));
    }
}

void TFsetei2::SetScaleCell(int group, const QString& text)
{
    CtrlGrid1->SetCells(kScaleCol, group + 1, text);
    // A text set by the program is meant literally, even if it equals the one shown before. A
    // group at 99.8 shows "100"; after choosing 100 for the whole column it must become exactly
    // 100.
    scaleKept_[static_cast<size_t>(group)] = false;
}

void TFsetei2::TabControl1Change(int index)
{
    if (index < 0 || index >= kGroupCount)
        return;
    // A direct call with another index first moves the strip, whose signal re-enters here with
    // both equal. The work below is then done once.
    if (TabControl1->currentIndex() != index) {
        TabControl1->setCurrentIndex(index); // comes back here
        return;
    }
    HideEditors();
    // Stored under the old group before shownGroup_ changes. In the other order, the cells of the
    // tab being left would overwrite the entries of the new group.
    StoreLayerGrid(shownGroup_);
    shownGroup_ = index;
    FillLayerGrid(shownGroup_);
}

void TFsetei2::CtrlGrid1Click()
{
    AttachControls();
    // The data column only shows the mark and is not open to typing.
    CtrlGrid1->SetEditing(CtrlGrid1->Col() != kDataCol);
}

void TFsetei2::CtrlGrid2Click() { AttachControls(); }

void TFsetei2::CtrlGrid3Click() { AttachControls(); }

bool TFsetei2::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ComboCalc1 || watched == ComboCalc1->lineEdit()) &&
        event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        scaleEdited_ = false;
    // The key is only noted, not consumed, so Esc still reaches the grid and restores the cell.
    return QDialog::eventFilter(watched, event);
}

// Returns the scale wanted for a group. An untouched cell gives the exact canvas value, so a group
// at 33.3 that shows "33" stays at 33.3. Other text must be a number above zero; if not, a message
// names the group, the cell is made current and false is returned with scale unchanged.
bool TFsetei2::ReadScaleCell(int group, double& scale)
{
    const size_t g = static_cast<size_t>(group);
    const QString text = CtrlGrid1->Cells(kScaleCol, group + 1);
    if (scaleKept_[g] && text == openedScale_[g]) {
        scale = t_.canvas.FGrupe_Scale[g];
        return true;
    }
    double v = 0;
    QString problem;
    if (!TryStrToFloat(text, v))
        problem = NotARealNumberMessage(text);
    else if (!(v > 0))
        problem = QStringLiteral("'%1' は 0 より大きい数値ではありません。").arg(text);
    if (problem.isEmpty()) {
        scale = v;
        return true;
    }
    platform::MessageDlg(QStringLiteral("ｸﾞﾙ-ﾌﾟ%1 のｽｹｰﾙ: ").arg(CtrlGrid1->Cells(0, group + 1)) +
                             problem,
                         platform::MsgKind::Error, platform::MbOK);
    CtrlGrid1->setFocus(Qt::OtherFocusReason);
    CtrlGrid1->SetCurrent(kScaleCol, group + 1);
    return false;
}

// Reads and checks first, changes afterwards. A false result means the dialog stays open and
// neither canvas nor records have been touched by the steps below.
bool TFsetei2::Button1Click()
{
    if (!TakeTypedTexts(*this))
        return false;
    // The editors are closed before the cells are read, and the shown tab is stored because the
    // tables hold just the groups left earlier.
    HideEditors();
    StoreLayerGrid(shownGroup_);
    ReadCommandGrid();
    // Gathered for the sixteen groups before the first one is applied, so a bad scale in group 9
    // does not leave groups 0 to 8 already rescaled.
    std::array<double, kGroupCount> scales{};
    for (int g = 0; g < kGroupCount; ++g)
        if (!ReadScaleCell(g, scales[static_cast<size_t>(g)]))
            return false;

    TcadBox& cad = t_.canvas;
    for (int g = 0; g < kGroupCount; ++g) {
        double& current = cad.FGrupe_Scale[static_cast<size_t>(g)];
        const double wanted = scales[static_cast<size_t>(g)];
        if (std::fabs(wanted - current) < kSameScale)
            continue;
        // Saved first, because current refers to the canvas value itself and the next line
        // overwrites it. Going from 1/100 to 1/50 passes 100 / 50 = 2 as the factor.
        const double old = current;
        current = wanted;
        // A group without a scale has no real size to keep.
        if (old != 0)
            cad.Scale_henkouAll(static_cast<uint8_t>(g), old / wanted);
        cad.Moziokosahen();
    }
    // The caller's own repaint takes precedence. Without one the canvas is redrawn here, and its
    // host, which may be absent, is told to refresh.
    if (t_.fullRepaint) {
        t_.fullRepaint();
    } else {
        cad.Paint_original(false);
        if (cad.host)
            cad.host->invalidateAll();
    }

    model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    // A name left as it was stays whole, also one longer than the field a
    // name typed here is cut to.
    for (int g = 0; g < kGroupCount; ++g)
        if (CtrlGrid1->Cells(1, g + 1) != names.groupName(g))
            names.setGroupName(g, CtrlGrid1->Cells(1, g + 1));
    for (int i = 0; i < 256; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (Hlayya_name[k] != names.layerName(i / 16, i % 16))
            names.setLayerName(i / 16, i % 16, Hlayya_name[k]);
        RLayerSetting& s = Layya_settei.layers[k];
        s.col = Hlayya_col[k];
        s.typ = Hlayya_typ[k];
        s.label = model::CutToCp932Bytes(Hlayya_com[k], LayerSwitchCommandBytes);
    }
    Layya_settei.commands = Hcom_Layido;

    if (TComboCalc* box = t_.scaleBox) {
        // The box gets the exact scale of the group being written to, while its text is the
        // rounded form.
        box->Anser = cad.FGrupe_Scale[cad.FWriteGrupe_No & 15];
        box->setEditText(ScaleCellText(box->Anser));
    }
    done(QDialog::Accepted);
    return true;
}

void TFsetei2::Button2Click() { done(QDialog::Rejected); }

// Also ends as rejected: registering and loading work on the settings file and the dialog's own
// tables, so there is nothing to apply to the canvas.
void TFsetei2::Button6Click() { done(QDialog::Rejected); }

void TFsetei2::SpeedButton1Click()
{
    TFsetei3 d(this);
    d.move(QCursor::pos() - QPoint(70, 20));
    d.setWindowTitle(QStringLiteral("ﾚｲﾔ名一括複写"));
    for (QToolButton* b : {d.ToolButton34, d.ToolButton35, d.ToolButton36})
        b->hide();
    d.TargetButtons[0]->setEnabled(false);
    // The copy works on the tables, so what was typed in the shown tab has to be stored before the
    // dialog runs. It stays stored if the copy is cancelled.
    LeaveCells();
    StoreLayerGrid(shownGroup_);
    ShowUnitDialog(d);
    if (!d.Hantei)
        return;
    // Masked to 0 to 15, which keeps the table indices below within 256. Choosing the same group
    // twice copies it onto itself and changes nothing.
    const int from = d.Motoindex & 15, to = d.Atoindex & 15;
    for (int l = 0; l < 16; ++l) {
        const size_t s = static_cast<size_t>(from * 16 + l), t = static_cast<size_t>(to * 16 + l);
        Hlayya_name[t] = Hlayya_name[s];
        Hlayya_col[t] = Hlayya_col[s];
        Hlayya_typ[t] = Hlayya_typ[s];
        Hlayya_com[t] = Hlayya_com[s];
    }
    // The target may be the tab on screen; its cells would otherwise show the old data and write
    // it back at the next store.
    FillLayerGrid(shownGroup_);
}

// Clears table and cells together. Clearing the table alone would not last, since the next
// StoreLayerGrid would bring the old cells back.
void TFsetei2::SpeedButton2Click()
{
    LeaveCells();
    for (int l = 0; l < 16; ++l) {
        const size_t i = static_cast<size_t>(shownGroup_ * 16 + l);
        Hlayya_name[i].clear();
        Hlayya_col[i] = 0;
        Hlayya_typ[i] = 0;
        Hlayya_com[i].clear();
    }
    FillLayerGrid(shownGroup_);
}

// Reaches the layers of the groups not on screen too, which is why it works on the tables and then
// refills the one visible grid. Group names, scales and command targets stay.
void TFsetei2::SpeedButton3Click()
{
    LeaveCells();
    for (size_t i = 0; i < 256; ++i) {
        Hlayya_name[i].clear();
        Hlayya_col[i] = 0;
        Hlayya_typ[i] = 0;
        Hlayya_com[i].clear();
    }
    FillLayerGrid(shownGroup_);
}

void TFsetei2::SpeedButton4Click()
{
    LeaveCells();
    Hcom_Layido.fill(RCommandWritePos{});
    FillCommandGrid();
}

void TFsetei2::SpeedButton6Click()
{
    LeaveCells();
    N2Click();
}

// Group names have no working table: the grid cells are the data until OK or registering reads
// them.
void TFsetei2::N2Click()
{
    CtrlGrid1->ControlHide();
    for (int g = 0; g < kGroupCount; ++g)
        CtrlGrid1->SetCells(1, g + 1, QString());
}

// Empties the cells of the shown tab. The table follows at the next StoreLayerGrid, for example on
// a change of tab or at OK.
void TFsetei2::N1Click()
{
    CtrlGrid2->ControlHide();
    for (int l = 0; l < 16; ++l)
        CtrlGrid2->SetCells(1, l + 1, QString());
}

void TFsetei2::N1001Click(int scale)
{
    CtrlGrid1->ControlHide();
    for (int g = 0; g < kGroupCount; ++g)
        SetScaleCell(g, Num(scale));
}

// ---- Start-up settings in the main settings file ----

void TFsetei2::SpeedButton5Click()
{
    if (!t_.writable)
        return;
    LeaveCells();
    // From here on the dialog serves the start-up settings: OK and cancel are switched off, and
    // Button6 closes it without applying anything to the drawing.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Button6->setEnabled(true);
    // WriteRegistered takes the layers and commands from the tables, so both grids are read into
    // them first.
    StoreLayerGrid(shownGroup_);
    ReadCommandGrid();
    if (!WriteRegistered())
        platform::MessageDlg(QStringLiteral("設定ファイルに書き込めませんでした。\n%1")
                                 .arg(platform::ProgramSettingsFile()),
                             platform::MsgKind::Error, platform::MbOK);
}

// Writes the state of the dialog under the keys LoadRegistered reads; the two must be changed
// together. Scales are numbered from 1, as scale1 to scale16, whereas the group and layer names
// are numbered from 0.
bool TFsetei2::WriteRegistered()
{
    platform::IniFile ini(platform::ProgramSettingsFile());
    for (int g = 0; g < kGroupCount; ++g) {
        const size_t k = static_cast<size_t>(g);
        const QString text = CtrlGrid1->Cells(kScaleCol, g + 1);
        double scale = 100;
        // As at OK, an untouched cell saves the exact scale and not its rounded text. Text that is
        // no number is saved as 100 without a message.
        if (scaleKept_[k] && text == openedScale_[k])
            scale = t_.canvas.FGrupe_Scale[k];
        else if (!TryStrToFloat(text, scale))
            scale = 100;
        ini.writeString("G_scale", "scale" + Num(g + 1), FloatToStr(scale));
    }
    for (int g = 0; g < kGroupCount; ++g)
        ini.writeString("G_Name", "GNo" + Num(g), CtrlGrid1->Cells(1, g + 1));
    for (int i = 0; i < 256; ++i)
        ini.writeString("L_Name", "LNo" + Num(i), Hlayya_name[static_cast<size_t>(i)]);
    for (int g = 0; g < kGroupCount; ++g)
        for (int l = 0; l < 16; ++l) {
            const size_t i = static_cast<size_t>(g * 16 + l);
            // Colour, line type and command label share one value, such as "3,2,05寸法". An unset
            // number is written as 0.
            ini.writeString("L_ColTypName", LayerSettingKey(g, l),
                            Num(Hlayya_col[i]) + u',' + Num(Hlayya_typ[i]) + u',' + Hlayya_com[i]);
        }
    for (int c = 0; c < CommandWritePosCount; ++c) {
        const RCommandWritePos& wp = Hcom_Layido[static_cast<size_t>(c)];
        // The codes are written, not the cell texts: "1,11" stands for group 0 and layer A.
        ini.writeString("Com_LGNo", CommandPositionKey(c), Num(wp.group) + u',' + Num(wp.layer));
    }
    return ini.updateFile();
}

// Opens the registered settings for editing. OK and cancel go off, so the loaded values cannot be
// applied to the drawing, while the registering button stays available to save them again.
void TFsetei2::SpeedButton7Click()
{
    if (!t_.writable)
        return;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    SpeedButtons[7]->setEnabled(false);
    Button6->setEnabled(true);
    LoadRegistered();
}

// Loads the same data as SpeedButton7Click but for the opposite use: OK stays on so the values can
// be applied to the drawing, and the buttons for editing the registered settings go off.
void TFsetei2::SpeedButton8Click()
{
    if (!t_.writable)
        return;
    SpeedButtons[4]->setEnabled(false);
    SpeedButtons[6]->setEnabled(false);
    Button6->setEnabled(false);
    LoadRegistered();
}

// Replaces the contents of the dialog with the registered settings; canvas and records change only
// if OK follows. The editors are closed first, so that none of them still lies over a cell being
// refilled.
void TFsetei2::LoadRegistered()
{
    LeaveCells();
    const platform::IniFile ini(platform::ProgramSettingsFile());
    for (int g = 0; g < kGroupCount; ++g) {
        const double scale = StrToFloatDef(ini.readString("G_scale", "scale" + Num(g + 1)), 100.0);
        // The full number is put in the cell, not the rounded form, because the text is now the
        // value that OK reads: 33.3 stays "33.3". A missing or unreadable entry gives 100.
        SetScaleCell(g, FloatToStr(scale));
        CtrlGrid1->SetCells(1, g + 1, ini.readString("G_Name", "GNo" + Num(g), QString()));
    }
    for (int i = 0; i < 256; ++i) {
        const size_t k = static_cast<size_t>(i);
        Hlayya_name[k] = ini.readString("L_Name", "LNo" + Num(i), QStringLiteral(" "));
        const QStringList f = ini.readString("L_ColTypName", LayerSettingKey(i / 16, i % 16),
                                             QStringLiteral("0,0,"))
                                  .split(u',');
        // A part missing after the split comes back as an empty string and reads as 0. The value
        // "3,2,05寸法" gives colour 3, line type 2 and the label.
        Hlayya_col[k] = CellNumber(Trim(f.value(0)), 10);
        Hlayya_typ[k] = CellNumber(Trim(f.value(1)), 9);
        Hlayya_com[k] = model::CutToCp932Bytes(Trim(f.value(2)), LayerSwitchCommandBytes);
    }
    for (int c = 0; c < CommandWritePosCount; ++c) {
        const QStringList f =
            ini.readString("Com_LGNo", CommandPositionKey(c), QStringLiteral("0,0")).split(u',');
        RCommandWritePos& wp = Hcom_Layido[static_cast<size_t>(c)];
        // The limit is 16 and not 15, since the codes are one higher than the group and layer
        // numbers and 0 means none.
        wp.group = CellNumber(Trim(f.value(0)), 16);
        wp.layer = CellNumber(Trim(f.value(1)), 16);
    }
    // The tables are complete now, so the shown tab and the command grid are refilled from them.
    // Until then their cells still hold the earlier data, which is deliberately not stored.
    FillLayerGrid(shownGroup_);
    FillCommandGrid();
}

} // namespace ui
