/*
 * Edits text styles ten at a time through a grid, colour boxes and font labels, against a working
 * copy in work_ that this page hands to the settings record in Apply. Fill takes the styles from
 * the canvas, TabControl2Change turns ten of them into widgets, and MoziHyo_Hozon turns the
 * widgets back; a block change stores the old ten first and then shows the new ones, with
 * shownBlock_ naming the ten for both. The scale and copy buttons write to the working copy
 * directly. Font buttons and font labels are served by eventFilter, and work_.ptag carries the
 * last font button used to the popup menu's actions. Check has to succeed before Apply, which
 * ignores a refusal.
 */
#include "ui/dialogs/basic_settings/text_style_page.h"

#include "canvas/tcadbox.h"
#include "model/basic_settings_file.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/text/jtext_utils.h"
#include "model/program_records.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/font_name_dialog.h"
#include "ui/mainwindow/main_window_fields.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <span>

namespace ui {

namespace {

constexpr int kRows = 10;
constexpr int kCountCol = 6;
constexpr int kStyleRowHeight = 20;
// The ranges of the size fields: width, height and italic unsigned, spacing signed.
constexpr int64_t kMaxSize = std::numeric_limits<uint16_t>::max();
constexpr int64_t kMinPitch = std::numeric_limits<int16_t>::min();
constexpr int64_t kMaxPitch = std::numeric_limits<int16_t>::max();
constexpr int64_t kFits = std::numeric_limits<int64_t>::min(); // no value out of range

QString Num64(int64_t n) { return QString::number(n); }

// A weight as the table shows it, 1-10.
QString WeightText(uint16_t futosa)
{
    // Integer division drops the rest: 250 shows as "2", and the next store of the block writes it
    // back as 200. A weight outside these cases, 950 for instance, shows as "1" and is stored as
    // 100.
    if (futosa >= 200 && futosa <= 900)
        return Num64(futosa / 100);
    if (futosa == 1000)
        return QStringLiteral("10");
    return QStringLiteral("1");
}

// A weight text back: "2" .. "10" are hundreds, anything else the normal 100.
uint16_t WeightFromText(const QString& text)
{
    for (int n = 2; n <= 10; ++n)
        if (text == Num64(n))
            return static_cast<uint16_t>(n * 100);
    return 100;
}

// What a style's font name field keeps of a label.
QString StoredFontName(const QString& text)
{
    return model::CutToCp932Bytes(text, StyleFontNameBytes);
}

// A chosen face as the labels show it: what code page 932 holds of it.
QString AsCp932Holds(const QString& face) { return platform::FromCp932(platform::ToCp932(face)); }

// A number cell of a row: its column, what a text that is no number
// stores, and the field's range.
struct CellField {
    int col;
    int32_t fallback;
    int64_t lo, hi;
};
// The order of the entries matters: ReadShownCells fills its values by position here, and
// MoziHyo_Hozon reads v[0] to v[3] as width, height, spacing and italic. Weight (column 4) is
// absent because WeightFromText accepts whatever text it gets, and the count (column 6) because it
// is never read back. A width that is no number becomes 20, while 70000 is a number beyond 65535
// and is refused.
constexpr CellField kSizeCells[] = {
    {1, 20, 0, kMaxSize},         // Haba
    {2, 20, 0, kMaxSize},         // takasa
    {3, 5, kMinPitch, kMaxPitch}, // Pitch
    {5, 0, 0, kMaxSize},          // itaric
};

static_assert(std::size(kSizeCells) == 4, "ShownCells holds one value per number cell");

QToolButton* Button(QWidget* parent, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    return b;
}

// QLabel has no clicked signal, so a label made here reacts to the mouse only once the page's
// event filter is installed on it, as BuildLayout does for every font label.
QLabel* FontLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // 18 pixels here plus the vertical spacing of 2 in `side` make the 20 of a table row, so the
    // labels keep step with the grid beside them.
    l->setFixedHeight(kStyleRowHeight - 2);
    l->setMinimumWidth(124);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A radio group of `items`, `perRow` to a line, the first chosen.
QButtonGroup* RadioItems(QWidget* parent, QWidget* box, const QStringList& items, int perRow)
{
    // The button ids are the positions in `items`, and the handlers compute with checkedId()
    // directly: reordering the captions changes what a choice does. `items` must not be empty,
    // since button 0 is checked at the end. With 3 to a line, item 4 lands in row 1, column 1.
    auto* group = new QButtonGroup(parent);
    auto* rows = new QGridLayout(box);
    rows->setContentsMargins(8, 0, 0, 0);
    rows->setVerticalSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], box);
        group->addButton(r, i);
        rows->addWidget(r, i / perRow, i % perRow);
    }
    group->button(0)->setChecked(true);
    return group;
}

} // namespace

// `work` is kept by reference and has to outlive the page. The constructor only builds widgets;
// the table has no styles in it until Fill or Load runs.
TextStylePage::TextStylePage(BasicSettingsWork& work, QWidget* parent)
    : QWidget(parent), work_(work)
{
    // The chooser runs modally, and its `handan` decides between a face and none. Being a
    // replaceable function, this is the one place where the page opens the dialog; ChooseFontAt is
    // its caller.
    ChooseFont = [this](QPoint place) -> std::optional<QString> {
        Tfontmei chooser(this);
        chooser.move(place);
        chooser.exec();
        if (!chooser.handan)
            return std::nullopt;
        return chooser.Fontnamae;
    };
    BuildLayout();
}

void TextStylePage::BuildLayout()
{
    auto* GroupBox1 = new QGroupBox(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(GroupBox1);

    TabControl2 = new QTabBar(GroupBox1);
    for (const char* caption : {"NO.1 ～10", "NO.11～20", "NO.21～30", "NO.31～40", "NO.41～50",
                                "NO.51～60"})
        TabControl2->addTab(QString::fromUtf8(caption));
    TabControl2->setExpanding(false);
    TabControl2->setUsesScrollButtons(false);
    // Connected after the tabs exist, so the currentChanged that QTabBar emits for its first tab
    // does not reach OnBlockChanged while the grid is still unbuilt.
    connect(TabControl2, &QTabBar::currentChanged, this, &TextStylePage::OnBlockChanged);

    CtrlGrid1 = new TCtrlGrid(GroupBox1);
    CtrlGrid1->SetColCount(7);
    CtrlGrid1->SetRowCount(kRows + 1);
    CtrlGrid1->SetColTitles({QStringLiteral(" "), QStringLiteral("幅"), QStringLiteral("高"),
                             QStringLiteral("空き"), QStringLiteral("太さ"),
                             QStringLiteral("ｲﾀﾘｯｸ"), QStringLiteral("数")});
    // Scroll bars are off, so the fixed size must hold everything: 52 + 6 * 44 = 316 wide and 11
    // rows of 20 = 220 high, each plus the frame on both sides. A changed column width is picked
    // up by this sum.
    int gridWidth = 2 * CtrlGrid1->frameWidth();
    for (int c = 0; c < 7; ++c) {
        const int w = c == 0 ? 52 : 44;
        CtrlGrid1->SetColWidth(c, w);
        gridWidth += w;
        if (c > 0)
            CtrlGrid1->SetColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    CtrlGrid1->SetRowHeights(kStyleRowHeight);
    CtrlGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CtrlGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CtrlGrid1->setFixedSize(gridWidth, (kRows + 1) * kStyleRowHeight + 2 * CtrlGrid1->frameWidth());
    connect(CtrlGrid1, &TCtrlGrid::Click, this, &TextStylePage::CtrlGrid1Click);

    ComboBox24 = new QComboBox(GroupBox1);
    for (int n = 1; n <= 10; ++n)
        ComboBox24->addItem(Num64(n));
    ComboBox25 = new QComboBox(GroupBox1);
    ComboBox25->addItems({QStringLiteral("0"), QStringLiteral("1")});

    auto* Label12 = new QLabel(QStringLiteral("* 幅、高さ、空き単位 （ x 0.1mm )"), GroupBox1);

    // Beside the table, row by row: the three colours and the two font names.
    auto* side = new QGridLayout;
    side->setVerticalSpacing(2);
    side->setHorizontalSpacing(4);
    SpeedButton15 = Button(GroupBox1, QStringLiteral("画面色"));
    SpeedButton31 = Button(GroupBox1, QStringLiteral("印刷色"));
    SpeedButton35 = Button(GroupBox1, QStringLiteral("ﾊﾞｯｸ"));
    SpeedButton14 = Button(GroupBox1, QStringLiteral("画面用ﾌｫﾝﾄ"));
    SpeedButton40 = Button(GroupBox1, QStringLiteral("印刷用ﾌｫﾝﾄ"));
    for (QToolButton* b :
         {SpeedButton15, SpeedButton31, SpeedButton35, SpeedButton14, SpeedButton40})
        b->setFixedHeight(kStyleRowHeight);
    side->addWidget(SpeedButton15, 0, 0);
    side->addWidget(SpeedButton31, 0, 1);
    side->addWidget(SpeedButton35, 0, 2);
    side->addWidget(SpeedButton14, 0, 3);
    side->addWidget(SpeedButton40, 0, 4);
    // Widget arrays count rows from 0, while row 0 of the grid and of this layout is the heading.
    // Hence the r + 1 here and the r - 1 in the methods that walk grid rows.
    for (int r = 0; r < kRows; ++r) {
        ScreenColour[r] = new ColourBox(GroupBox1);
        PrintColour[r] = new ColourBox(GroupBox1);
        BackColour[r] = new ColourBox(GroupBox1);
        ScreenFont[r] = FontLabel(GroupBox1);
        PrintFont[r] = FontLabel(GroupBox1);
        side->addWidget(ScreenColour[r], r + 1, 0, Qt::AlignHCenter);
        side->addWidget(PrintColour[r], r + 1, 1, Qt::AlignHCenter);
        side->addWidget(BackColour[r], r + 1, 2, Qt::AlignHCenter);
        side->addWidget(ScreenFont[r], r + 1, 3);
        side->addWidget(PrintFont[r], r + 1, 4);
        ScreenFont[r]->installEventFilter(this);
        PrintFont[r]->installEventFilter(this);
    }

    // The individual fonts below the style fonts, in the same columns.
    constexpr int kOwnRow = kRows + 2;
    SpeedButton28 = Button(GroupBox1, QStringLiteral("画面用任意ﾌｫﾝﾄ"));
    SpeedButton41 = Button(GroupBox1, QStringLiteral("印刷用任意ﾌｫﾝﾄ"));
    // Rows of `side`: 0 holds the buttons, 1 to 10 the styles, 11 is this gap of 6 pixels, 12 the
    // individual font buttons and 13 to 17 their labels.
    side->setRowMinimumHeight(kOwnRow - 1, 6);
    side->addWidget(new QLabel(QStringLiteral("任意フォント"), GroupBox1), kOwnRow, 0, 1, 3,
                    Qt::AlignRight);
    side->addWidget(SpeedButton28, kOwnRow, 3);
    side->addWidget(SpeedButton41, kOwnRow, 4);
    static const char* const kCircled[] = {"①", "②", "③", "④", "⑤"};
    for (int i = 0; i < 5; ++i) {
        ScreenOwnFont[i] = FontLabel(GroupBox1);
        PrintOwnFont[i] = FontLabel(GroupBox1);
        const int row = kOwnRow + 1 + i;
        side->addWidget(new QLabel(QString::fromUtf8(kCircled[i]), GroupBox1), row, 2,
                        Qt::AlignRight);
        side->addWidget(ScreenOwnFont[i], row, 3);
        side->addWidget(PrintOwnFont[i], row, 4);
        ScreenOwnFont[i]->installEventFilter(this);
        PrintOwnFont[i]->installEventFilter(this);
    }

    // These four have no clicked connection. They need the right mouse button and the screen
    // position as well, so eventFilter passes their releases to FontButtonMouseUp.
    for (QToolButton* b : {SpeedButton14, SpeedButton40, SpeedButton28, SpeedButton41})
        b->installEventFilter(this);
    connect(SpeedButton15, &QToolButton::clicked, this, &TextStylePage::SpeedButton15Click);
    connect(SpeedButton31, &QToolButton::clicked, this, &TextStylePage::SpeedButton31Click);
    connect(SpeedButton35, &QToolButton::clicked, this, &TextStylePage::SpeedButton35Click);

    SpeedButton1 = Button(GroupBox1, QStringLiteral("全文字サイズを右記倍率に変更する"));
    auto* scaleBox = new QWidget(GroupBox1);
    RadioGroup8 = RadioItems(this, scaleBox,
                             {QStringLiteral("0.7"), QStringLiteral("0.5"), QStringLiteral("1.41"),
                              QStringLiteral("2.0")},
                             4);
    SpeedButton2 = Button(GroupBox1, QStringLiteral("No1~10のフォント名を右記NOにコピーする"));
    SpeedButton3 = Button(GroupBox1, QStringLiteral("No1~10の表示色を右記NOにコピーする"));
    auto* copyBox = new QWidget(GroupBox1);
    RadioGroup9 = RadioItems(this, copyBox,
                             {QStringLiteral("NO11~20"), QStringLiteral("NO21~30"),
                              QStringLiteral("NO31~40"), QStringLiteral("NO41~50"),
                              QStringLiteral("NO51~60")},
                             3);
    connect(SpeedButton1, &QToolButton::clicked, this, &TextStylePage::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TextStylePage::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TextStylePage::SpeedButton3Click);

    CheckBox2 = new QCheckBox(QStringLiteral("バック色を影風に表現する。"), GroupBox1);
    auto* Label136 = new QLabel(
        QStringLiteral("文字列のバック色を印刷したい場合は、作図画面で文字枠を表示してください。"),
        GroupBox1);
    auto* Label137 =
        new QLabel(QStringLiteral("但し、バック色を黒に設定すれば印刷されません。"), GroupBox1);

    PopupM1 = new QMenu(this);
    N1 = PopupM1->addAction(QStringLiteral("印刷用フォント名をコピー"));
    N2 = PopupM1->addAction(QStringLiteral("画面用フォント名をコピー"));
    PopupM1->addSeparator(); // N9
    static const char* const kScreenOwn[] = {"画面任意フォント①をコピー", "②をコピー", "③をコピー",
                                             "④をコピー", "⑤をコピー"};
    static const char* const kPrintOwn[] = {"印刷任意フォント①をコピー", "②をコピー", "③をコピー",
                                            "④をコピー", "⑤をコピー"};
    for (int i = 0; i < 5; ++i)
        N3[i] = PopupM1->addAction(QString::fromUtf8(kScreenOwn[i]));
    PopupM1->addSeparator(); // N8
    for (int i = 0; i < 5; ++i)
        N15[i] = PopupM1->addAction(QString::fromUtf8(kPrintOwn[i]));
    PopupM1->addSeparator(); // N14
    N10 = PopupM1->addAction(QStringLiteral("画面任意フォントをコピー"));
    N13 = PopupM1->addAction(QStringLiteral("印刷任意フォントをコピー"));
    connect(PopupM1, &QMenu::aboutToShow, this, &TextStylePage::PopupM1Popup);

    // The copy actions only change label texts; the names reach the working copy with the next
    // MoziHyo_Hozon. Each action tests ptag again, so it copies only towards the column whose
    // button opened the menu: with ptag 1, the print names go into the screen labels.
    connect(N1, &QAction::triggered, this, [this] {
        if (work_.ptag == 1)
            for (int r = 0; r < kRows; ++r)
                ScreenFont[r]->setText(PrintFont[r]->text());
    });
    connect(N2, &QAction::triggered, this, [this] {
        if (work_.ptag == 2)
            for (int r = 0; r < kRows; ++r)
                PrintFont[r]->setText(ScreenFont[r]->text());
    });
    for (int i = 0; i < 5; ++i) {
        connect(N3[i], &QAction::triggered, this,
                [this, i] { CopyOwnFontToRows(ScreenOwnFont[i]); });
        connect(N15[i], &QAction::triggered, this,
                [this, i] { CopyOwnFontToRows(PrintOwnFont[i]); });
    }
    // For the individual fonts the direction also follows the button: ptag 4 (print) receives the
    // screen names, ptag 3 (screen) receives the print names.
    connect(N10, &QAction::triggered, this, [this] {
        if (work_.ptag == 4)
            for (int i = 0; i < 5; ++i)
                PrintOwnFont[i]->setText(ScreenOwnFont[i]->text());
    });
    connect(N13, &QAction::triggered, this, [this] {
        if (work_.ptag == 3)
            for (int i = 0; i < 5; ++i)
                ScreenOwnFont[i]->setText(PrintOwnFont[i]->text());
    });

    auto* box = new QGridLayout(GroupBox1);
    box->setContentsMargins(6, 2, 6, 2);
    box->setVerticalSpacing(2);
    box->addWidget(TabControl2, 0, 0, 1, 2);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(CtrlGrid1);
    left->addWidget(Label12);
    box->addLayout(left, 1, 0, Qt::AlignTop);
    // The side columns span rows 1 and 2, so they run down beside both the table and the buttons
    // below it. Row 6 stays empty and takes the spare height, which keeps the rest packed at the
    // top.
    box->addLayout(side, 1, 1, 2, 1, Qt::AlignTop);

    auto* below = new QVBoxLayout;
    below->setSpacing(2);
    below->addWidget(SpeedButton1);
    below->addWidget(scaleBox);
    below->addWidget(SpeedButton2);
    below->addWidget(SpeedButton3);
    below->addWidget(copyBox);
    box->addLayout(below, 2, 0, Qt::AlignTop);
    box->addWidget(CheckBox2, 3, 0, 1, 2);
    box->addWidget(Label136, 4, 0, 1, 2);
    box->addWidget(Label137, 5, 0, 1, 2);
    box->setRowStretch(6, 1);
    box->setColumnStretch(1, 1);
}

// ---- Fill and apply ----

void TextStylePage::Fill()
{
    // Discards whatever the working copy held: both the styles and the individual fonts start
    // again from the canvas.
    work_.MoziRetu = work_.canvas.FMyMoziRetu;
    work_.MkobetuFont = work_.canvas.kobetuFont;
    {
        // Without the blocker, a jump back to the first tab would run OnBlockChanged, which stores
        // the rows still on screen into the styles just copied from the canvas.
        const QSignalBlocker quiet(TabControl2);
        TabControl2->setCurrentIndex(0);
    }
    shownBlock_ = 0;
    // Needs both the fresh working copy and shownBlock_ = 0, so it comes after them.
    TabControl2Change();
    CheckBox2->setChecked(work_.window.sd.kage_on);
    CtrlGrid1Click();
}

void TextStylePage::Load(const Tsyoki_data& record)
{
    // Unlike Fill, this takes nothing from the canvas and leaves the tab where it is.
    // work_.MoziRetu and work_.MkobetuFont must already hold the loaded values, because the refill
    // shows them in place of the current rows.
    CheckBox2->setChecked(record.kage_on);
    TabControl2Change();
}

bool TextStylePage::Check(BasicSettingsRefusal& refusal)
{
    // The values are thrown away: this is the reading half of MoziHyo_Hozon without the writing
    // half. An open cell editor is still closed and its text put into the cell.
    ShownCells values{};
    return ReadShownCells(values, refusal);
}

void TextStylePage::Apply(Tsyoki_data& sd)
{
    BasicSettingsRefusal unused;
    // Has to precede the copies below; otherwise edits made since the last block change would be
    // missing from `sd`.
    MoziHyo_Hozon(unused); // Check succeeded: every cell can be stored
    sd.SMoziRetu = work_.MoziRetu;
    sd.kbFont = work_.MkobetuFont;
    sd.kage_on = CheckBox2->isChecked();
}

void TextStylePage::LoadOlder(const model::OlderBasicSettings& file)
{
    // Colour r goes to row r of whichever block is shown, and only into the box on screen. It
    // enters work_.MoziRetu with the next MoziHyo_Hozon.
    for (size_t r = 0; r < ScreenColour.size(); ++r)
        ScreenColour[r]->SetColour(file.styleColours[r]);
}

// ---- The table ----

void TextStylePage::TabControl2Change()
{
    std::array<int32_t, TextStyleCount> counts{};
    // The counts come from the canvas, not from the working copy, so editing styles here does not
    // alter them.
    work_.canvas.MoziKazu(counts);
    // Must run before the cells are refilled: an editor left open could put its old text over a
    // value of the new block.
    EndCellEdit();
    for (int r = 1; r <= kRows; ++r) {
        // Styles are numbered from 1: block 0 shows 1 to 10 and block 5 shows 51 to 60. Element 0
        // of MoziRetu appears in no block and is left alone by the table.
        const int s = 10 * shownBlock_ + r;
        const Rmoziretu2& m = work_.MoziRetu[static_cast<size_t>(s)];
        CtrlGrid1->SetCells(0, r, QStringLiteral("NO.%1").arg(s));
        CtrlGrid1->SetCells(1, r, Num64(m.Haba));
        CtrlGrid1->SetCells(2, r, Num64(m.takasa));
        CtrlGrid1->SetCells(3, r, Num64(m.Pitch));
        CtrlGrid1->SetCells(4, r, WeightText(m.Futosa));
        CtrlGrid1->SetCells(5, r, Num64(m.itaric));
        CtrlGrid1->SetCells(kCountCol, r, Num64(counts[static_cast<size_t>(s)]));
        ScreenColour[r - 1]->SetColour(m.col);
        PrintColour[r - 1]->SetColour(m.Pcol);
        BackColour[r - 1]->SetColour(m.PBcol);
        ScreenFont[r - 1]->setText(m.fontname);
        PrintFont[r - 1]->setText(m.Pfontname);
    }
    for (int i = 0; i < 5; ++i) {
        // The individual font names are stored from element 1 on, so label 0 belongs to element 1.
        // They do not depend on the block; each refill sets the same five pairs again.
        ScreenOwnFont[i]->setText(work_.MkobetuFont.fontname[static_cast<size_t>(i + 1)]);
        PrintOwnFont[i]->setText(work_.MkobetuFont.Pfontname[static_cast<size_t>(i + 1)]);
    }
}

void TextStylePage::EndCellEdit()
{
    // What an open in-cell box or the grid's own editor holds belongs to
    // its cell. Buttons and the block tabs do not take the focus, so the
    // editor would otherwise write its text later, into a refilled cell.
    CtrlGrid1->ControlHide();
    const QModelIndex current = CtrlGrid1->currentIndex();
    if (QWidget* editor = CtrlGrid1->indexWidget(current)) {
        QAbstractItemDelegate* delegate = CtrlGrid1->itemDelegateForIndex(current);
        // Commit comes before close, since closing first would remove the editor before its text
        // was taken. NoHint keeps the view from opening an editor on a neighbouring cell.
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TextStylePage::ReadShownCells(ShownCells& values, BasicSettingsRefusal& refusal)
{
    // Text still being typed is in the editor, not in Cells(), so it has to be moved there before
    // reading or it would escape the range check.
    EndCellEdit();
    for (int r = 1; r <= kRows; ++r) {
        for (size_t f = 0; f < std::size(kSizeCells); ++f) {
            const CellField& field = kSizeCells[f];
            const QString text = CtrlGrid1->Cells(field.col, r);
            int32_t v = 0;
            // Two different outcomes: text that is no number silently takes the fallback, while a
            // number outside the field stops the whole read. The grid is then left on the first
            // such cell, going row by row, so the user sees which one is meant.
            if (!TryStrToInt(text, v)) {
                v = field.fallback;
            } else if (v < field.lo || v > field.hi) {
                CtrlGrid1->SetCurrent(field.col, r);
                refusal.field = CtrlGrid1;
                refusal.message = NotAnIntegerMessage(text);
                return false;
            }
            values[static_cast<size_t>(r - 1)][f] = v;
        }
    }
    return true;
}

bool TextStylePage::MoziHyo_Hozon(BasicSettingsRefusal& refusal)
{
    ShownCells values{};
    // Nothing has been written at this point, so a refusal leaves every style of the working copy
    // as it was.
    if (!ReadShownCells(values, refusal))
        return false;
    for (int r = 1; r <= kRows; ++r) {
        Rmoziretu2& m = work_.MoziRetu[static_cast<size_t>(10 * shownBlock_ + r)];
        const auto& v = values[static_cast<size_t>(r - 1)];
        // The narrowing casts lose nothing because ReadShownCells has held each value to the range
        // of its field. Widening a range in kSizeCells without changing the field would make them
        // wrap.
        m.Haba = static_cast<uint16_t>(v[0]);
        m.takasa = static_cast<uint16_t>(v[1]);
        m.Pitch = static_cast<int16_t>(v[2]);
        m.itaric = static_cast<uint16_t>(v[3]);
        m.Futosa = WeightFromText(CtrlGrid1->Cells(4, r));
        m.col = ScreenColour[r - 1]->Colour();
        m.Pcol = PrintColour[r - 1]->Colour();
        m.PBcol = BackColour[r - 1]->Colour();
        m.fontname = StoredFontName(ScreenFont[r - 1]->text());
        m.Pfontname = StoredFontName(PrintFont[r - 1]->text());
    }
    for (int i = 0; i < 5; ++i) {
        work_.MkobetuFont.fontname[static_cast<size_t>(i + 1)] =
            StoredFontName(ScreenOwnFont[i]->text());
        work_.MkobetuFont.Pfontname[static_cast<size_t>(i + 1)] =
            StoredFontName(PrintOwnFont[i]->text());
    }
    return true;
}

void TextStylePage::OnBlockChanged(int index)
{
    // The tab bar has already moved when this is called, but shownBlock_ still names the old
    // block. That is what lets the store go to the right styles.
    if (index == shownBlock_)
        return;
    BasicSettingsRefusal refusal;
    // Going from the first tab to the third stores the rows into styles 1 to 10, and the refill
    // below then shows 21 to 30. Setting shownBlock_ before the store would write the old rows
    // over 21 to 30.
    if (!MoziHyo_Hozon(refusal)) {
        // The block stays: the bad cell is shown for correction.
        {
            // The bar is put back silently; its signal would otherwise call this handler again in
            // the middle of the refusal.
            const QSignalBlocker quiet(TabControl2);
            TabControl2->setCurrentIndex(shownBlock_);
        }
        platform::MessageDlg(refusal.message, platform::MsgKind::Error, platform::MbOK);
        CtrlGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    shownBlock_ = index;
    TabControl2Change();
}

void TextStylePage::CtrlGrid1Click()
{
    // Runs from Fill and on every click in the grid, so the count test keeps the two boxes from
    // being added again.
    if (CtrlGrid1->Ctrls().Count() == 0) {
        CtrlGrid1->Ctrls().Add(4, -1, ComboBox24);
        CtrlGrid1->Ctrls().Add(5, -1, ComboBox25);
    }
    // Editing is switched for the grid as a whole according to the current column, so it has to be
    // set again on each click.
    CtrlGrid1->SetEditing(CtrlGrid1->Col() != kCountCol);
}

// ---- Sizes and copies ----

void TextStylePage::SpeedButton1Click()
{
    static constexpr double kFactors[] = {0.7, 0.5, 1.41, 2.0};
    const int choice = RadioGroup8->checkedId();
    // Also covers checkedId() being -1, which QButtonGroup returns when nothing is checked.
    if (choice < 0 || choice >= static_cast<int>(std::size(kFactors)))
        return;
    const double factor = kFactors[choice];
    // Every scaled value is worked out before one is written: a value
    // beyond its field leaves all styles as they were.
    struct Scaled {
        int64_t haba, takasa, pitch;
    };
    std::array<Scaled, TextStyleCount> scaled{};
    // All 60 numbered styles are scaled, not just the shown block; element 0 keeps its size.
    for (int s = 1; s < TextStyleCount; ++s) {
        const Rmoziretu2& m = work_.MoziRetu[static_cast<size_t>(s)];
        Scaled& v = scaled[static_cast<size_t>(s)];
        // Width and height never go below 5, which is 0.5 mm in the unit of Label12: 6 * 0.5 gives
        // 3 and is stored as 5. Spacing has no such floor because it may be zero or negative: -10
        // * 1.41 becomes -14.
        v.haba = std::max<int64_t>(Round(m.Haba * factor), 5);
        v.takasa = std::max<int64_t>(Round(m.takasa * factor), 5);
        v.pitch = Round(m.Pitch * factor);
        // Picks the first value that does not fit, in the order width, height, spacing: 40000 *
        // 2.0 = 80000 exceeds 65535 and is reported. kFits cannot be mistaken for a result, as the
        // largest factor is 2.0 and the fields have 16 bits.
        const int64_t bad = v.haba > kMaxSize     ? v.haba
                            : v.takasa > kMaxSize ? v.takasa
                            : v.pitch < kMinPitch || v.pitch > kMaxPitch ? v.pitch
                                                                         : kFits;
        if (bad != kFits) {
            platform::MessageDlg(NotAnIntegerMessage(Num64(bad)), platform::MsgKind::Error,
                                 platform::MbOK);
            return;
        }
    }
    for (int s = 1; s < TextStyleCount; ++s) {
        Rmoziretu2& m = work_.MoziRetu[static_cast<size_t>(s)];
        const Scaled& v = scaled[static_cast<size_t>(s)];
        m.Haba = static_cast<uint16_t>(v.haba);
        m.takasa = static_cast<uint16_t>(v.takasa);
        m.Pitch = static_cast<int16_t>(v.pitch);
    }
    // The table still shows the old sizes until it is refilled from the scaled styles.
    TabControl2Change();
}

void TextStylePage::SpeedButton2Click()
{
    // The first choice has id 0 and gives style 11, the last has id 4 and gives 51, so first + 9
    // ends at 60, the last element of the array.
    const int first = 10 * RadioGroup9->checkedId() + 11;
    for (int r = 0; r < kRows; ++r) {
        Rmoziretu2& m = work_.MoziRetu[static_cast<size_t>(first + r)];
        // The source is the labels on screen, so names not yet stored are copied too. The result
        // goes straight into the working copy and is seen when that block is next shown.
        m.fontname = StoredFontName(Cp932SafeText(ScreenFont[r]->text()));
        m.Pfontname = StoredFontName(Cp932SafeText(PrintFont[r]->text()));
    }
}

void TextStylePage::SpeedButton3Click()
{
    // Same target numbering as in SpeedButton2Click. The colours come from the boxes on screen, so
    // changes not yet stored are included.
    const int first = 10 * RadioGroup9->checkedId() + 11;
    for (int r = 0; r < kRows; ++r) {
        Rmoziretu2& m = work_.MoziRetu[static_cast<size_t>(first + r)];
        m.col = ScreenColour[r]->Colour();
        m.Pcol = PrintColour[r]->Colour();
        m.PBcol = BackColour[r]->Colour();
    }
}

void TextStylePage::SpeedButton15Click() { ColourBox::ColourAll(this, ScreenColour); }
void TextStylePage::SpeedButton31Click() { ColourBox::ColourAll(this, PrintColour); }
void TextStylePage::SpeedButton35Click() { ColourBox::ColourAll(this, BackColour); }

// ---- Fonts ----

std::optional<QString> TextStylePage::ChooseFontAt(QPoint mouse, int up)
{
    // The chooser opens 100 to the left of the mouse and `up` above it: a click at (500, 400) with
    // up = 200 puts it at (400, 200).
    const std::optional<QString> face = ChooseFont(mouse - QPoint(100, up));
    // The outcome is also left in work_. After a cancel fonthandan is false and fontname1 keeps
    // the name chosen earlier, so fontname1 means something new only while fonthandan is true.
    work_.fonthandan = face.has_value();
    if (face)
        work_.fontname1 = *face;
    return face;
}

void TextStylePage::Label15Click(QLabel* label, QPoint globalPos)
{
    if (const auto face = ChooseFontAt(globalPos, 100))
        label->setText(AsCp932Holds(*face));
}

void TextStylePage::Label69Click(QLabel* label, QPoint globalPos)
{
    if (const auto face = ChooseFontAt(globalPos, 200))
        label->setText(*face);
}

void TextStylePage::FontButtonMouseUp(int tag, Qt::MouseButton button, QPoint globalPos)
{
    // Set before anything else, and for every mouse button: PopupM1Popup and the menu actions take
    // the column from ptag, not from an argument.
    work_.ptag = static_cast<uint8_t>(tag);
    if (button == Qt::RightButton) {
        PopupM1->popup(globalPos);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // A left click gives the chosen face to a whole column at once; a cancel changes no label. The
    // chooser is raised further for tags 3 and 4, as it is for the individual font labels in
    // Label69Click.
    const auto face = ChooseFontAt(globalPos, tag <= 2 ? 100 : 200);
    if (!face)
        return;
    // The column of labels by ptag.
    const std::span<QLabel* const> columns[] = {ScreenFont, PrintFont, ScreenOwnFont,
                                                PrintOwnFont};
    // `columns` is indexed from 0 and tags start at 1: SpeedButton28 arrives as tag 3 and fills
    // columns[2], the screen individual fonts.
    if (tag >= 1 && tag <= 4)
        for (QLabel* l : columns[tag - 1])
            l->setText(*face);
}

void TextStylePage::PopupM1Popup()
{
    const uint8_t tag = work_.ptag;
    // With no font button recorded there is no target column, so the visibility of the items stays
    // as it was.
    if (tag == 0)
        return;
    // What remains visible is what can be copied into the column: tag 1 offers N1 and the ten
    // individual fonts, tag 4 only N10.
    N1->setVisible(tag == 1);
    N2->setVisible(tag == 2);
    for (int i = 0; i < 5; ++i) {
        N3[i]->setVisible(tag == 1 || tag == 2);
        N15[i]->setVisible(tag == 1 || tag == 2);
    }
    N10->setVisible(tag == 4);
    N13->setVisible(tag == 3);
}

void TextStylePage::CopyOwnFontToRows(const QLabel* source)
{
    // The individual fonts can be copied only into the style columns, so for the tags 3 and 4 this
    // does nothing.
    if (work_.ptag != 1 && work_.ptag != 2)
        return;
    for (QLabel* l : work_.ptag == 1 ? ScreenFont : PrintFont)
        l->setText(source->text());
}

bool TextStylePage::eventFilter(QObject* watched, QEvent* event)
{
    // This test also makes the cast below valid, since a MouseButtonRelease is delivered as a
    // QMouseEvent.
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint at = me->globalPosition().toPoint();
    // The order defines the tags: position + 1 becomes ptag, and it must agree with `columns` in
    // FontButtonMouseUp and with the tests in the menu actions.
    const std::array<QToolButton*, 4> fontButtons{SpeedButton14, SpeedButton40, SpeedButton28,
                                                  SpeedButton41};
    for (size_t i = 0; i < fontButtons.size(); ++i)
        if (watched == fontButtons[i]) {
            // Only a release over the button counts, as for a click.
            if (fontButtons[i]->rect().contains(me->position().toPoint()))
                FontButtonMouseUp(static_cast<int>(i) + 1, me->button(), at);
            // The release is passed on, so the tool button can end its pressed state. The labels
            // below need no further handling and swallow it.
            return QWidget::eventFilter(watched, event);
        }
    if (me->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    // Style labels and individual labels differ in how far the chooser is raised and in whether
    // the face is first reduced to what code page 932 holds, hence two handlers.
    for (int r = 0; r < kRows; ++r)
        if (watched == ScreenFont[r] || watched == PrintFont[r]) {
            Label15Click(static_cast<QLabel*>(watched), at);
            return true;
        }
    for (int i = 0; i < 5; ++i)
        if (watched == ScreenOwnFont[i] || watched == PrintOwnFont[i]) {
            Label69Click(static_cast<QLabel*>(watched), at);
            return true;
        }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
