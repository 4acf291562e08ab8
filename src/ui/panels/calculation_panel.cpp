/*
 * Builds a tool strip with three tabs, two of which show calculator buttons made from a constant
 * table, while the third drives a calculation over texts selected on the canvas. One table row
 * decides a calculator's button, tab, dialog position and opener, so its order must match the
 * Calculator enum. Pressing a tab runs TabClick, which lays out the buttons and then sets the
 * canvas mode. On the third tab a chosen range enables "確定"; its click, or a confirmation on the
 * canvas, writes the result and presses the tab again. Prepare fills the style list, and Started
 * reopens the remembered tab.
 */
#include "ui/panels/calculation_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/area/tabulation_commands.h"
#include "commands/area/tabulation_object.h"
#include "model/command_settings.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/text_style_items.h"
#include "ui/panels/panel_popups.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {

// The tab group is constructed with this cell and Started also reads and restores it directly, so
// both must use the same number.
constexpr int kCalculationTabCell = 28; // MenuKioku entry 28
// The text styles the results may take.
constexpr int kResultStyleCount = 50;
constexpr int kResultStyleLines = 15;
constexpr int kResultStyleListWidth = 200;
// The least turn of the wheel over the tool bar that steps the tabs.
constexpr int kTabWheelThreshold = 3;
// Left to right; Space goes round, the wheel stops at either end.
constexpr std::array<int, 3> kTabOrder{TFrame33::Kentiku, TFrame33::Kozo, TFrame33::Hensin};

// One calculator: its button's caption and status-bar hint, the tab that
// shows it, where its dialog opens (right of the command buttons by `dx`,
// or centred on the window for -1) and the pop-up that opens the dialog.
struct CalculatorRow {
    // Must equal the row's index in the table; EveryCalculatorInItsRow checks this when compiling.
    Calculator which;
    QStringView caption;
    QStringView hint; // status bar only
    TFrame33::Tab tab;
    // Any negative value centres the dialog, not just -1.
    int dx;
    // A plain function pointer, which a lambda without captures converts to, so the table can stay
    // constexpr. A lambda may ignore arguments its pop-up doesn't take, as the last row does.
    void (*open)(PanelPopups& popups, QWidget* owner, bool writable, int panelAreaWidth);
};

// The calculators, one row each in the order of Calculator: a row makes
// its button on its tab, wires it to its pop-up and places its dialog.
constexpr auto kCalculators = std::to_array<CalculatorRow>({
    {Calculator::DaylightWidth, u"採光必要巾", u"採光必要幅の計算", TFrame33::Kentiku, 10,
     [](PanelPopups& p, QWidget* o, bool wr, int w) { p.DaylightWidth(o, wr, w); }},
    {Calculator::FloorAreaRatio, u"容積率", u"容積率・建ペイ率のチェック", TFrame33::Kentiku, 10,
     [](PanelPopups& p, QWidget* o, bool wr, int w) { p.FloorAreaRatio(o, wr, w); }},
    {Calculator::RetainingWall, u"擁壁", u"Ｌ型・Ｔ型の擁壁の計算", TFrame33::Kozo, 10,
     [](PanelPopups& p, QWidget* o, bool wr, int w) { p.RetainingWall(o, wr, w); }},
    {Calculator::SecondaryBeam, u"鉄骨小梁", u"鉄骨小梁の計算", TFrame33::Kozo, 50,
     [](PanelPopups& p, QWidget* o, bool wr, int w) { p.SecondaryBeam(o, wr, w); }},
    {Calculator::Stud, u"鉄骨間柱", u"鉄骨間柱の計算", TFrame33::Kozo, 50,
     [](PanelPopups& p, QWidget* o, bool wr, int w) { p.Stud(o, wr, w); }},
    {Calculator::Cmq, u"C M0 Q", u"ＣＭｏＱの計算", TFrame33::Kozo, 80,
     [](PanelPopups& p, QWidget* o, bool wr, int w) { p.CmqTable(o, wr, w); }},
    {Calculator::RcBeam, u"RC梁", u"", TFrame33::Kozo, 50,
     [](PanelPopups& p, QWidget* o, bool wr, int w) { p.RcBeam(o, wr, w); }},
    {Calculator::SectionProperties, u"断面性能", u"", TFrame33::Kozo, -1,
     [](PanelPopups& p, QWidget* o, bool, int) { p.SectionProperties(o); }},
});

// The rows are found by their calculator's number: one row for each, in order.
constexpr bool EveryCalculatorInItsRow()
{
    // Swapping the rows for SecondaryBeam (3) and Stud (4) would put number 4 at index 3, and the
    // build would stop here instead of a button opening the wrong dialog.
    for (size_t i = 0; i < kCalculators.size(); ++i)
        if (static_cast<size_t>(kCalculators[i].which) != i || !kCalculators[i].open)
            return false;
    // Catches an enumerator added without a row: Count would be 9 while the table still had 8.
    return kCalculators.size() == static_cast<size_t>(Calculator::Count);
}
static_assert(EveryCalculatorInItsRow(), "one row per Calculator, in its order, with its pop-up");

// Indexes without a range check, so `which` must be a real calculator and not Count.
const CalculatorRow& RowOf(Calculator which)
{
    return kCalculators[static_cast<size_t>(which)];
}

constexpr QStringView kEccentricityHint =
    u"偏心率の計算出力(軸力値と水平剛性値[XY方向別にK=値で配置する事]を配置し範囲選択し計算を行う。"
    u"文字の左下基点座標が計算座標位置)";

} // namespace

QPoint CalculatorPlace(Calculator which, const QWidget* mainWindow, int panelAreaWidth,
                       int dialogWidth)
{
    // Without a main window the rectangle is empty with its corner at 0, 0, so the position is
    // counted from the screen's origin.
    const QRect frame = mainWindow ? mainWindow->frameGeometry() : QRect();
    const int dx = RowOf(which).dx;
    // With a frame at left 100 and 1200 wide, a centred dialog 400 wide opens at 100 + 800 / 2 =
    // 500. With a panel area of 300, the retaining wall (dx 10) opens at 100 + 300 + 10 = 410,
    // whatever the dialog's width.
    const int left = dx < 0 ? frame.left() + (frame.width() - dialogWidth) / 2
                            : frame.left() + panelAreaWidth + dx;
    return {left, frame.top() + 80};
}

// The controls are made once here and later only moved or parked. The tab group takes its settings
// from Context() because the `context` parameter has already been moved from.
TFrame33::TFrame33(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), tabs_(Context().kioku, kCalculationTabCell)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::VLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setFixedSize(4, StripHeight);

    SpeedButton1 = MakeBarToolButton(ScrollBox2, u"建築法", u"建築法チェック用電卓ツール");
    SpeedButton2 = MakeBarToolButton(ScrollBox2, u"構造", u"建築構造用電卓ツール");
    SpeedButton11 = MakeBarToolButton(ScrollBox2, u"偏心率", u"建築構造用電卓ツール");

    for (size_t i = 0; i < kCalculators.size(); ++i)
        calculators_[i] = MakeBarToolButton(ScrollBox1, kCalculators[i].caption, kCalculators[i].hint);
    // These members point to the same buttons as calculators_, so the loop above must have filled
    // the array first.
    SpeedButton3 = CalculatorButton(Calculator::DaylightWidth);
    SpeedButton4 = CalculatorButton(Calculator::FloorAreaRatio);
    SpeedButton5 = CalculatorButton(Calculator::RetainingWall);
    SpeedButton6 = CalculatorButton(Calculator::SecondaryBeam);
    SpeedButton7 = CalculatorButton(Calculator::Stud);
    SpeedButton8 = CalculatorButton(Calculator::Cmq);
    SpeedButton13 = CalculatorButton(Calculator::RcBeam);
    SpeedButton14 = CalculatorButton(Calculator::SectionProperties);

    SpeedButton12 = MakeBarToolButton(ScrollBox1, u"確定", u"");
    SpeedButton10 = MakeBarToolButton(ScrollBox1, u"偏心率", kEccentricityHint);
    SpeedButton9 = MakeBarToolButton(ScrollBox1, u"荷重重心", u"荷重重心位置の計算出力");
    Label1 = MakeStripLabel(ScrollBox1, u"文字NO");
    ComboBox1 = new QComboBox(ScrollBox1);
    ComboBox1->setMaxVisibleItems(kResultStyleLines);
    ComboBox1->setFixedWidth(170);
    // The list drops out wide enough for its lines.
    ComboBox1->view()->setMinimumWidth(kResultStyleListWidth);
    ComboCalc1 = new TComboCalc(ScrollBox1);
    ComboCalc1->setFixedWidth(24);

    // LayOutTab places the row by each widget's width, so sizes must be settled before it runs.
    // Combo boxes are skipped and keep the fixed widths given above.
    for (QWidget* w : ScrollBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QComboBox*>(w))
            w->adjustSize();

    // The result kind: one of the two is always down.
    auto* kinds = new QButtonGroup(this);
    kinds->setExclusive(true);
    for (QToolButton* b : {SpeedButton10, SpeedButton9}) {
        b->setCheckable(true);
        kinds->addButton(b);
    }
    SpeedButton10->setChecked(true);
    // Stays disabled until a range has been chosen on the canvas; see Took106.
    SpeedButton12->setEnabled(false);

    const std::array<std::pair<Tab, QToolButton*>, 3> tabButtons{{
        {Kentiku, SpeedButton1},
        {Kozo, SpeedButton2},
        {Hensin, SpeedButton11},
    }};
    for (const auto& [tab, button] : tabButtons) {
        // The handler takes its own copy of the tab number, since the press comes long after this
        // loop has ended.
        tabs_.Add(tab, button, [this, t = tab] { TabClick(t); });
        button->adjustSize();
    }
    tabs_.SetDown(Kentiku);

    // Each calculator button opens its dialog.
    for (size_t i = 0; i < kCalculators.size(); ++i)
        SetCalculator(calculators_[i], [this, open = kCalculators[i].open](QWidget* owner, int w) {
            // Whether settings can be written is asked at each click, so a change after the panel
            // was built is respected.
            open(Popups(), owner, Context().host.SettingsWritable(), w);
        });

    QObject::connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    // List rows count from 0 and text styles from 1, so row 0 stores style 1 and row 49 stores
    // style 50. An index of -1, meaning no selection, leaves the canvas's style alone.
    QObject::connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (TcadBox* box = Context().canvas; box && index >= 0)
            box->FMozi_No = static_cast<uint8_t>(index + 1);
    });
    QObject::connect(ComboCalc1, &TComboCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space) {
            if (const int next = NextTab(-1, true); next >= 0)
                tabs_.Press(next);
            // Space is used up here even when there is no other enabled tab to go to.
            key = 0;
        } else if (MovesToCanvas(key)) {
            FocusCanvas();
        }
    });
    // The strips are watched for the mouse entering and the style list for keys; ComboCalc1
    // reports its keys through its own signal.
    for (QWidget* w : {ScrollBox1, ScrollBox2, static_cast<QWidget*>(ComboBox1)})
        w->installEventFilter(this);
    // Needs all buttons made and sized. TabClick would also change the canvas mode, which building
    // the panel shouldn't do.
    LayOutTab(Kentiku);
}

TFrame33::~TFrame33()
{
    // A list that closes while the panel goes would call back into a panel
    // that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

TFrame33::Tab TFrame33::CalculatorTab(Calculator which)
{
    return RowOf(which).tab;
}

void TFrame33::SetCalculator(QToolButton* button, CalculatorOpener open)
{
    // An empty opener leaves the button disabled and unconnected.
    button->setEnabled(static_cast<bool>(open));
    if (!open)
        return;
    // The panel area's width is read at the click, so the dialog is placed by the current layout.
    QObject::connect(button, &QToolButton::clicked, this,
                     [this, open = std::move(open)] { open(this, Context().host.PanelAreaWidth()); });
}

void TFrame33::Prepare()
{
    if (TcadBox* box = Context().canvas)
        box->FButonType = dtNo;
    // Called without a canvas too, because it then empties the list by itself.
    MoziNo_Set();
}

void TFrame33::Started()
{
    const uint8_t kept = (*Context().kioku)[kCalculationTabCell];
    // The range test must come first: the button found by this number is used without a null
    // check. A cell holding 7, for example, presses no tab and the layout from the constructor
    // remains.
    if (kept <= Hensin) {
        QToolButton* remembered = tabs_.Button(kept);
        if (remembered->isEnabled()) {
            tabs_.Press(kept);
        } else if (tabs_.Button(Kentiku)->isEnabled()) {
            // A tab that cannot be chosen opens the first one; the cell keeps
            // the tab the user chose last.
            tabs_.Press(Kentiku);
            (*Context().kioku)[kCalculationTabCell] = kept;
        }
    }
    ComboCalc1->setFocus();
    InstallHook();
}

void TFrame33::MoziNo_Set()
{
    // Filling an empty combo box selects row 0 and signals it. Unblocked, that signal would set
    // FMozi_No to 1 before the canvas's own style is read below.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    const TcadBox* box = Context().canvas;
    if (!box)
        return;
    ComboBox1->addItems(TextStyleItems(box->FMyMoziRetu, kResultStyleCount,
                                       QStringLiteral("%-4dW=%1.1f  H=%1.1f  間隔=%1.1f mm")));
    // Style 1 selects row 0. Style 0, or one past the end of the list, selects nothing, and the
    // canvas keeps its number.
    const int item = box->FMozi_No - 1;
    ComboBox1->setCurrentIndex(item >= 0 && item < ComboBox1->count() ? item : -1);
}

void TFrame33::LayOutTab(Tab tab)
{
    // The buttons stand in table order, so for Kozo the row runs from the retaining wall to the
    // section properties.
    std::vector<QWidget*> row;
    for (size_t i = 0; i < kCalculators.size(); ++i)
        if (kCalculators[i].tab == tab)
            row.push_back(calculators_[i]);
    if (tab == Hensin)
        row.insert(row.end(), {SpeedButton12, SpeedButton10, SpeedButton9, Label1, ComboBox1});

    // Everything that can appear in the right strip. Whatever isn't in this tab's row is parked,
    // so a new control must be added here as well or it would stay visible on other tabs.
    std::vector<QWidget*> all(calculators_.begin(), calculators_.end());
    all.insert(all.end(), {SpeedButton12, SpeedButton10, SpeedButton9, Label1, ComboBox1});
    for (QWidget* w : all)
        if (std::find(row.begin(), row.end(), w) == row.end())
            Park(w);
    int x = 2;
    for (QWidget* w : row) {
        const int top = w == Label1 ? RowTop8 : w == ComboBox1 ? RowTop4 : RowTop2;
        w->move(x, top);
        // Two pixels between neighbours: buttons 60 and 50 wide stand at 2 and 64, and x ends at
        // 116.
        x += w->width() + 2;
    }
    // The focus holder stays out of view, after the row.
    ComboCalc1->move(x, ParkedTop);

    int left = 0;
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton11}) {
        b->move(left, RowTop2);
        left += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, left, StripHeight);
    Bevel1->move(left + 1, 0);
    // Tabs 50, 40 and 50 wide give left = 51 + 41 + 51 = 143, the divider at 144 and the right
    // strip at 143 + 1 + 4 + 1 = 149.
    const int right = left + 1 + Bevel1->width() + 1;
    ScrollBox1->setGeometry(right, 0, std::max(x, 1), StripHeight);
    setMinimumWidth(right + x);
    resize(right + x, StripHeight);
}

void TFrame33::TabClick(Tab tab)
{
    // Comes before the canvas test, so the tabs also change when there is no canvas.
    LayOutTab(tab);
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // Called before FButonType is written, so the mode chosen below is the one that remains.
    box->All_Esc(false);
    if (tab != Hensin) {
        box->FButonType = dtNo;
        return;
    }
    box->SunPo.HeikoEncyoku = 0;
    box->FButonType = dtHani;
    SetTextsOnlyFilter(box->SunPo.SyoukyoTyp);
    // Each new range selection starts without a range, so "確定" has to wait for the next notice.
    SpeedButton12->setEnabled(false);
}

int TFrame33::NextTab(int delta, bool round) const { return tabs_.NextEnabled(kTabOrder, delta, round); }

// Runs for the button's click and also for the canvas's AreaConfirmed notice.
void TFrame33::SpeedButton12Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.HeikoEncyoku = 0;
    // The two kinds form an exclusive group, so if the eccentricity button is up, the load
    // centroid is meant.
    const uint8_t kind = SpeedButton10->isChecked() ? uint8_t{KaberyouHensin} : uint8_t{KaberyouKajyu};
    Kaberyou_Hozon(*box, kind);
    RecountWriteLayer();
    SpeedButton12->setEnabled(false);
    // Back to the range selection of texts for the next computation.
    tabs_.Press(Hensin);
}

void TFrame33::Took106()
{
    // Ranges can be chosen on the canvas for other purposes; only on the 偏心率 tab do they enable
    // the button.
    if (tabs_.Current() == Hensin)
        SpeedButton12->setEnabled(true);
}

bool TFrame33::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame33>, 3> hooks{{
        {canvas_notice::StepDone, &TFrame33::Took100},
        {canvas_notice::RangeChosen, &TFrame33::Took106},
        {canvas_notice::AreaConfirmed, &TFrame33::SpeedButton12Click},
    }};
    return RunHookTable(*this, hooks, n);
}

bool TFrame33::WheelOverBar(int delta)
{
    // The wheel doesn't go round: at either end NextTab gives -1 and the result is false.
    const int next = NextTab(delta, false);
    return next >= 0 && tabs_.Press(next);
}

void TFrame33::wheelEvent(QWheelEvent* e)
{
    // A small turn over the tool bar steps nothing and is left to others.
    if (std::abs(e->angleDelta().y()) < kTabWheelThreshold &&
        OverToolBar(Context().host.toolBarArea, e->globalPosition().toPoint())) {
        // An ignored wheel event is passed by Qt to the parent widget. The test needs both
        // conditions, so a turn of 2 away from the tool bar still goes to the base class.
        e->ignore();
        return;
    }
    CommandPanel::wheelEvent(e);
}

bool TFrame33::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    if (e->type() == QEvent::Enter && (watched == ScrollBox1 || watched == ScrollBox2)) {
        // Puts the focus on the holder as the mouse enters, so that Space steps the tabs; the
        // event itself isn't consumed.
        ComboCalc1->setFocus();
        return false;
    }
    if (watched == ComboBox1 && e->type() == QEvent::KeyPress &&
        MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        FocusCanvas();
        // Returning true keeps the combo box from acting on a key that has just moved the focus to
        // the canvas.
        return true;
    }
    return false;
}

} // namespace ui
