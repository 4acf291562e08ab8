/*
 * Runs the strip of the member kinds (steel, RC, timber, rigid frame, hook, connection, splice,
 * stair plan) and starts the canvas command that places the chosen member. Pressing a kind goes
 * through KindClick, which cancels the running command, lays out that kind's controls and records
 * the kind; a "作成" button then opens the kind's dialog. The panel and the canvas share SunPo,
 * above all the angle H_kakudo, while offsets and base point live in BuzaiSettei. Angle picks and
 * size measurements are started here, finish on the canvas and come back through onNotify to
 * Took101 and Took100. Handlers call All_Esc before they set a new FButonType.
 */
#include "ui/panels/member_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace ui {

namespace {

constexpr int kMemberKindCell = 19; // MenuKioku entry 19
constexpr uint8_t kCellMeasureDrawType = 16; // continuous drawing: measure a width and a height

// The kinds, left to right: the order of Space and the wheel.
struct KindDef {
    TFrame28::Kind kind;
    const char16_t* caption;
    const char16_t* hint;
    // A layout number, used as a bit position in kRowLayouts. Kinds may share one: hook and stair
    // plan both use 6.
    int layout; // Botan_Haiti
};
// The constructor hands these rows' buttons to the named SpeedButton members by position, so
// moving a row means changing those assignments too.
constexpr KindDef kKinds[] = {
    {TFrame28::Steel, u"鉄", u"|鉄骨断面", 0},
    {TFrame28::RC, u"RC", u"|ＲＣ断面", 2},
    {TFrame28::Timber, u"木", u"|木断面", 3},
    {TFrame28::Rahmen, u"ﾗ-ﾒﾝ", u"|RCﾗ-ﾒﾝ図作成", 1},
    {TFrame28::Hook, u"ﾌｯｸ", u"|鉄筋ﾌｯｸ作成", 6},
    {TFrame28::Connection, u"仕口", u"|鉄骨仕口作成", 4},
    {TFrame28::Splice, u"継手", u"|鉄骨継手作成", 5},
    {TFrame28::StairPlan, u"階平", u"|階段平面", 6},
};

// A kind without a row gets the steel row, so the caller always has a valid layout.
const KindDef& DefOf(TFrame28::Kind kind)
{
    for (const KindDef& d : kKinds)
        if (d.kind == kind)
            return d;
    return kKinds[0];
}

// The option row's controls in their order along the strip, and the
// layouts (bit n: layout n) in which each shows.
constexpr int L(std::initializer_list<int> layouts)
{
    // One bit for each layout named: {0, 2, 3, 6} gives 1 + 4 + 8 + 64 = 77.
    int m = 0;
    for (int l : layouts)
        m |= 1 << l;
    return m;
}
constexpr int kSectionLayouts = L({0, 2, 3, 6});
// Runs parallel to the row array in Botan_Haiti, entry by entry. That array takes its length from
// here, so an entry added here without its widget there leaves a null pointer that the layout loop
// would follow.
constexpr int kRowLayouts[] = {
    kSectionLayouts, // "作成"
    kSectionLayouts, // "平行取得"
    kSectionLayouts, // "鉛直取得"
    kSectionLayouts, // "角度毎"
    kSectionLayouts, // "角度"
    kSectionLayouts, // the angle box
    kSectionLayouts, // "度"
    kSectionLayouts, // "基点"
    kSectionLayouts, // the base-point box
    kSectionLayouts, // Bevel3
    L({0, 2, 6}),    // "XYずれ"
    kSectionLayouts, // the offset box
    L({0, 6}),       // "反転", in the steel layout too
    kSectionLayouts, // Bevel4
    kSectionLayouts, // "ｽﾄｯｸ"
    L({0, 2, 3}),    // "割"
    L({2}),          // "枠測定"
    L({3}),          // "測定"
    L({1, 4}),       // "作成" of the rigid frame and the connection
    L({5}),          // "作成" of the splice
    L({1, 4, 5}),    // "角度取得"
    L({1, 4, 5}),    // the second angle box
    L({1, 4, 5}),    // its "度"
    L({1, 4, 5}),    // "ｽﾊﾟﾝ・成測定"
    L({1, 4, 5}),    // "書込ﾚｲﾔ"
    L({1, 4, 5}),    // "設定ﾚｲﾔ"
    L({1, 4, 5}),    // Bevel5
};

// A separator as high as the whole strip, which is why Botan_Haiti puts it at RowTop0 and not at
// the height RowTopOf gives.
QFrame* Bevel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setFixedSize(4, TFrame28::StripHeight);
    return f;
}

// Makes both angle boxes, so they offer the same list and take the same input. They also write the
// same value, SunPo.H_kakudo (see BindBoxes).
TComboCalc* AngleBox(QWidget* parent)
{
    auto* b = new TComboCalc(parent);
    SetItems(b, {u"0", u"30", u"45", u"60", u"90", u"180", u"270", u"-15", u"-30", u"-45", u"-60",
                 u"-90"});
    b->setEditText(QStringLiteral("0"));
    PanelHint(b, u"|部材角度（度）  //0.3(三寸勾配)  30度20分10秒は、30@@20@10と入力");
    b->FMainasu = true;
    b->Fseisu = false;
    b->FWenter = false;
    b->Fzerokyohi = false;
    b->setMaxVisibleItems(16);
    b->setFixedWidth(56);
    return b;
}

QToolButton* KindButton(QWidget* parent, const KindDef& d)
{
    QToolButton* b = MakeToolButton(parent, d.caption, u"");
    PanelHint(b, d.hint);
    return b;
}

QToolButton* PanelRowButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, u"");
    PanelHint(b, hint);
    return b;
}

} // namespace

// Used after a quarter turn has been added, when the sum may have run past a full turn: 300 + 90
// is 390 before it is normalized.
double TFrame28::Kakudo_Seiki(double a) { return AngleNormalize(a); }

// moku_iko decides how the panel opens: 1 goes straight to the timber dialog, 2 straight to the
// steel dialog, any other value brings back the kind kept in MenuKioku. A null clipboard means the
// system's, chosen when ToStock runs.
TFrame28::TFrame28(PanelContext context, uint8_t moku_iko, platform::Clipboard* clipboard,
                   QWidget* parent)
    : CommandPanel(std::move(context), parent), moku_iko_(moku_iko), clipboard_(clipboard),
      kinds_(nullptr, -1)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);

    std::array<QToolButton*, std::size(kKinds)> kindButtons{};
    for (size_t i = 0; i < std::size(kKinds); ++i)
        kindButtons[i] = KindButton(ScrollBox2, kKinds[i]);
    // Taken by position from kKinds; the two orders must agree.
    SpeedButton1 = kindButtons[0];
    SpeedButton7 = kindButtons[1];
    SpeedButton9 = kindButtons[2];
    SpeedButton11 = kindButtons[3];
    SpeedButton18 = kindButtons[4];
    SpeedButton19 = kindButtons[5];
    SpeedButton20 = kindButtons[6];
    SpeedButton2 = kindButtons[7];

    SpeedButton3 = PanelRowButton(ScrollBox1, u"作成", u"|図形形状選択");
    SpeedButton5 = PanelRowButton(ScrollBox1, u"平行取得", u"|指示線角度取得");
    SpeedButton4 = PanelRowButton(ScrollBox1, u"鉛直取得", u"|指示線垂直角度取得");
    SpeedButton6 = MakeAnyMouseButton(ScrollBox1, u"角度毎");
    PanelHint(SpeedButton6, u"|文字角度毎　[左ｸﾘｯｸ：反時計回り回転　/　右ｸﾘｯｸ：時計回りに回転]");
    Label1 = new QLabel(QStringLiteral("角度"), ScrollBox1);
    ComboCalc1 = AngleBox(ScrollBox1);
    SpeedButton10 = PanelRowButton(ScrollBox1, u"度", u"");
    Label2 = new QLabel(QStringLiteral("基点"), ScrollBox1);
    CombopiBox1 = new TCombopiBox(ScrollBox1);
    // Nine entries for the base points 0 to 8. Their texts are blank because the index alone is
    // stored and read.
    for (int i = 0; i < 9; ++i)
        CombopiBox1->addItem(QStringLiteral(" "));
    CombopiBox1->setMaxVisibleItems(10);
    CombopiBox1->setFixedWidth(44);
    PanelHint(CombopiBox1, u"|部材基準点");
    Bevel3 = Bevel(ScrollBox1);
    SpeedButton22 = PanelRowButton(ScrollBox1, u"XYずれ", u"|ずれ数値クリア");
    ComboBCalc1 = new TComboBCalc(ScrollBox1);
    SetItems(ComboBCalc1, {u"0,0", u"50,50", u"70,70", u"75,75", u"-50,-50", u"-70,-70", u"-75,-75"});
    ComboBCalc1->setEditText(QStringLiteral("0,0"));
    ComboBCalc1->FWenter = true;
    ComboBCalc1->Fzerokyohi = false;
    ComboBCalc1->setMaxVisibleItems(16);
    ComboBCalc1->setFixedWidth(88);
    PanelHint(ComboBCalc1, u"|外周の基準点からのずれ（mm）");
    SpeedButton24 = PanelRowButton(ScrollBox1, u"反転", u"");
    SpeedButton24->setCheckable(true);
    Bevel4 = Bevel(ScrollBox1);
    SpeedButton25 = PanelRowButton(ScrollBox1, u"ｽﾄｯｸ", u"");
    SpeedButton26 = PanelRowButton(ScrollBox1, u"割", u"|分割数設定");
    SpeedButton8 = PanelRowButton(ScrollBox1, u"枠測定", u"|枠寸法測定");
    SpeedButton23 = PanelRowButton(ScrollBox1, u"測定", u"");
    SpeedButton12 = PanelRowButton(ScrollBox1, u"作成", u"|図形作成");
    SpeedButton21 = PanelRowButton(ScrollBox1, u"作成", u"|図形作成");
    SpeedButton14 = PanelRowButton(ScrollBox1, u"角度取得", u"|指示線角度取得");
    ComboCalc2 = AngleBox(ScrollBox1);
    SpeedButton15 = PanelRowButton(ScrollBox1, u"度", u"");
    SpeedButton13 = PanelRowButton(ScrollBox1, u"ｽﾊﾟﾝ・成測定", u"|内法ｽﾊﾞﾝ、成の読み取り");
    SpeedButton16 = PanelRowButton(ScrollBox1, u"書込ﾚｲﾔ", u"");
    SpeedButton17 = PanelRowButton(ScrollBox1, u"設定ﾚｲﾔ", u"");
    for (QToolButton* b : {SpeedButton16, SpeedButton17})
        b->setCheckable(true);
    auto* layerGroup = new QButtonGroup(this);
    layerGroup->addButton(SpeedButton16);
    layerGroup->addButton(SpeedButton17);
    layerGroup->setExclusive(true);
    // Matches KakikomiLay = 2, which Prepare puts into the canvas.
    SpeedButton17->setChecked(true);
    Bevel5 = Bevel(ScrollBox1);

    // Botan_Haiti places widgets by their width, so the sizes must be settled before it runs.
    // Combo boxes and bevels keep the fixed widths given above; searching direct children alone
    // leaves the inner widgets of the combo boxes untouched.
    for (QWidget* w : ScrollBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QComboBox*>(w) && w != Bevel3 && w != Bevel4 && w != Bevel5)
            w->adjustSize();
    for (QToolButton* b : kindButtons)
        b->adjustSize();

    // The wheel and Space go through the kinds in the order of their buttons.
    std::vector<int> order;
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        const Kind k = kKinds[i].kind;
        // k is captured by value, since the loop's variable is gone when the button is pressed.
        kinds_.Add(k, kindButtons[i], [this, k] { KindClick(k); });
        order.push_back(k);
    }
    kinds_.SetWheelOrder(order, 3);
    kinds_.SetSpaceOrder(order);
    kinds_.SetDown(Steel);

    QObject::connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [this] { PickAngle(true); });
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] { PickAngle(false); });
    // Left and right press turn in opposite directions, so the handler needs the mouse button,
    // which clicked does not tell.
    SpeedButton6->onPress = [this](Qt::MouseButton b, QPoint) { StepAngle(b); };
    QObject::connect(SpeedButton10, &QToolButton::clicked, this, [this] { QuarterTurn(ComboCalc1); });
    QObject::connect(SpeedButton22, &QToolButton::clicked, this, [this] { ClearOffsets(); });
    // "反転" has two meanings: for steel it is a stored setting, for a hook it changes the type
    // already chosen. Because clicked is not emitted by setChecked, Started can restore the button
    // without running this.
    QObject::connect(SpeedButton24, &QToolButton::clicked, this, [this](bool down) {
        if (kinds_.Current() == Steel)
            BuzaiSettei.BuzaiHanten = down ? 1 : 0;
        if (kinds_.Current() == Hook)
            HookReversed(down);
    });
    QObject::connect(SpeedButton25, &QToolButton::clicked, this, [this] { ToStock(); });
    // Three buttons in different layouts start the same measurement; Took100 decides by the kind
    // what becomes of the result.
    QObject::connect(SpeedButton8, &QToolButton::clicked, this, [this] { MeasureFrame(); });
    QObject::connect(SpeedButton23, &QToolButton::clicked, this, [this] { MeasureFrame(); });
    QObject::connect(SpeedButton26, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            Popups().ContinuousCopy(this, *box, QCursor::pos(), nullptr);
    });
    QObject::connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    QObject::connect(SpeedButton21, &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
    QObject::connect(SpeedButton14, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            box->dtcommand_Stock(dtkakudo);
    });
    QObject::connect(SpeedButton15, &QToolButton::clicked, this, [this] { QuarterTurn(ComboCalc2); });
    QObject::connect(SpeedButton13, &QToolButton::clicked, this, [this] { MeasureFrame(); });
    QObject::connect(SpeedButton16, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            box->SunPo.KakikomiLay = 1;
    });
    QObject::connect(SpeedButton17, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            box->SunPo.KakikomiLay = 2;
    });
    CombopiBox1->OnChange = [this](QObject*) { CombopiBox1Change(); };
    CombopiBox1->FQubuClick = [this](QObject*) { kiten_r_hen(); };
    BindBoxes();

    for (QWidget* w : std::initializer_list<QWidget*>{Label2, CombopiBox1, ScrollBox1, ScrollBox2})
        w->installEventFilter(this);
    // The drop-down list is a window of its own. Watching it lets eventFilter see it hide and give
    // the focus back to the offset box.
    CombopiBox1->view()->window()->installEventFilter(this);
    // Layout 0 belongs to steel, the kind set down above.
    Botan_Haiti(0);
}

TFrame28::~TFrame28()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

QString TFrame28::HistoryKey() const { return QStringLiteral("buzai_com"); }

QList<QComboBox*> TFrame28::HistoryBoxes() const { return {ComboBCalc1, ComboCalc1, ComboCalc2}; }

// Ties the typed values to their stores: both angle boxes to the canvas's one angle, the offset
// box to BuzaiSettei.
void TFrame28::BindBoxes()
{
    // The reactions keep this pointer from the time of binding, and it may be null, so they test
    // it before use.
    TcadBox* box = Context().canvas;
    for (TComboCalc* b : {ComboCalc1, ComboCalc2}) {
        SingleBoxReactions r;
        r.store = [box](double v) {
            if (box)
                box->SunPo.H_kakudo = v;
        };
        r.space = [this, b] { Space(b); };
        // Changes the sign of the canvas's angle, not of the box's text: at 30 a right click gives
        // -30, shown in the box and selected for typing over.
        r.rightClick = [box, b] {
            if (!box)
                return;
            box->SunPo.H_kakudo = -box->SunPo.H_kakudo;
            CommitValue(b, box->SunPo.H_kakudo);
            SelectAndFocus(b);
        };
        BindSingleBox(*this, *b, r, nullptr);
    }
    PairBoxReactions offsets;
    // Needs no canvas, as the offsets are kept in the settings.
    offsets.store = [](double x, double y) {
        BuzaiSettei.BuzaiZureX = x;
        BuzaiSettei.BuzaiZureY = y;
    };
    // The offset box has no angle of its own, so Space there turns the first angle box.
    offsets.space = [this] { Space(ComboCalc1); };
    offsets.arrowsToCanvas = true;
    BindPairBox(*this, *ComboBCalc1, offsets, nullptr);
}

// Brings the canvas to a known start: no command, angle 0, layer choice 2 as the layer buttons
// show it.
void TFrame28::Prepare()
{
    TcadBox* box = Context().canvas;
    if (box) {
        box->All_Esc(false);
        box->FButonType = dtNo;
        box->SunPo.H_kakudo = 0;
        box->SunPo.KakikomiLay = 2;
    }
    // Restoring the kept base point is not a choice by the user; CombopiBox1Change would start a
    // placement.
    const QSignalBlocker quiet(CombopiBox1);
    // A stored number above 8 has no entry and leaves the box without a selection.
    CombopiBox1->setCurrentIndex(BuzaiSettei.BuzaiKiten <= 8 ? BuzaiSettei.BuzaiKiten : -1);
}

// Shows the kept offsets, then presses a kind, which runs KindClick and so does the rest of the
// setting up.
void TFrame28::Started()
{
    InstallHook();
    CommitPair(ComboBCalc1, BuzaiSettei.BuzaiZureX, BuzaiSettei.BuzaiZureY);
    if (moku_iko_ == 1) {
        // Straight to the timber dialog; the kind kept stays.
        kinds_.Press(Timber);
        return;
    }
    if (moku_iko_ == 2) {
        SpeedButton24->setChecked(BuzaiSettei.BuzaiHanten != 0);
        kinds_.Press(Steel);
        return;
    }
    const uint8_t kept = (*Context().kioku)[kMemberKindCell];
    // A number above Splice falls back to steel. The cell is unsigned, so there is no lower bound
    // to test.
    const Kind kind = kept <= Splice ? static_cast<Kind>(kept) : Steel;
    // BuzaiHanten is the steel setting; for other kinds the button is not set from it.
    if (kind == Steel)
        SpeedButton24->setChecked(BuzaiSettei.BuzaiHanten != 0);
    kinds_.Press(kind);
    ComboBCalc1->setFocus();
    // Until a member dialog has been asked for, Space steps through the kinds instead of turning
    // the angle.
    zusentakugo_han_ = false;
}

// Sets the kind buttons side by side, then the option controls of the layout after them, and fits
// the panel to the sum. It reads the widths as they are, so a caption change needs adjustSize
// first.
void TFrame28::Botan_Haiti(int layout)
{
    const std::array<QWidget*, std::size(kRowLayouts)> row{
        SpeedButton3, SpeedButton5, SpeedButton4,  SpeedButton6,  Label1,        ComboCalc1,
        SpeedButton10, Label2,      CombopiBox1,   Bevel3,        SpeedButton22, ComboBCalc1,
        SpeedButton24, Bevel4,      SpeedButton25, SpeedButton26, SpeedButton8,  SpeedButton23,
        SpeedButton12, SpeedButton21, SpeedButton14, ComboCalc2, SpeedButton15, SpeedButton13,
        SpeedButton16, SpeedButton17, Bevel5};
    int x = 0;
    for (QToolButton* b : {SpeedButton1, SpeedButton7, SpeedButton9, SpeedButton11, SpeedButton18,
                           SpeedButton19, SpeedButton20, SpeedButton2}) {
        b->move(x, RowTopOf(b));
        x += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, x, StripHeight);
    int x1 = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        QWidget* w = row[i];
        // For layout 3, a mask of {0, 2, 3} is 13, and 13 & 8 is not zero, so the control stays;
        // {0, 2, 6} is 69, and 69 & 8 is 0, so it is parked and takes no room.
        if (!(kRowLayouts[i] & (1 << layout))) {
            Park(w);
            continue;
        }
        w->move(x1, w == Bevel3 || w == Bevel4 || w == Bevel5 ? RowTop0 : RowTopOf(w));
        // A label keeps two pixels from the box it names, other controls one.
        x1 += w->width() + (qobject_cast<QLabel*>(w) ? 2 : 1);
    }
    // The option box begins 4 pixels after the kinds and stays at least one pixel wide even if
    // nothing is shown. With x = 300 and x1 = 500 the panel becomes 804 wide.
    ScrollBox1->setGeometry(x + 4, 0, std::max(x1, 1), StripHeight);
    setMinimumWidth(x + 4 + x1);
    resize(x + 4 + x1, StripHeight);
}

void TFrame28::AngleControlsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton4, SpeedButton5, SpeedButton6,
                                                      ComboCalc1, SpeedButton10})
        w->setEnabled(on);
}

// The option controls are shared by several kinds, so a case switches on or off the ones it
// depends on, whatever the kind before left. Steel and Timber look at moku_iko_ before recording
// themselves in MenuKioku; the other kinds are recorded in any case.
void TFrame28::KindClick(Kind kind)
{
    TcadBox* box = Context().canvas;
    if (box) {
        box->All_Esc(false);
        box->FButonType = dtNo;
    }
    // No dialog has been opened for the new kind yet, so Space steps the kinds again.
    zusentakugo_han_ = false;
    Botan_Haiti(DefOf(kind).layout);
    // The layouts of these three show the second angle box and park the offset box; the focus goes
    // to the one on display.
    if (kind == Rahmen || kind == Connection || kind == Splice)
        ComboCalc2->setFocus();
    else
        ComboBCalc1->setFocus();
    switch (kind) {
    case Steel:
        AngleControlsEnabled(true);
        if (moku_iko_ == 2) {
            // Opened straight to the steel dialog: the kind kept stays.
            SpeedButton3Click();
            return;
        }
        if (moku_iko_ != 1)
            (*Context().kioku)[kMemberKindCell] = Steel;
        return;
    case RC:
        // The angle in the canvas and the one in the box are cleared together, or the box would
        // show an angle that is not used.
        if (box)
            box->SunPo.H_kakudo = 0;
        ShowValue(ComboCalc1, 0);
        (*Context().kioku)[kMemberKindCell] = RC;
        CombopiBox1->setEnabled(true);
        Label2->setEnabled(true);
        return;
    case StairPlan:
        (*Context().kioku)[kMemberKindCell] = StairPlan;
        CombopiBox1->setEnabled(true);
        AngleControlsEnabled(true);
        return;
    case Timber:
        CombopiBox1->setEnabled(true);
        Label2->setEnabled(true);
        AngleControlsEnabled(true);
        // The section is measured once the dialog has been opened.
        SpeedButton23->setEnabled(false);
        if (moku_iko_ == 1) {
            SpeedButton3Click();
            return;
        }
        (*Context().kioku)[kMemberKindCell] = Timber;
        return;
    case Rahmen:
        (*Context().kioku)[kMemberKindCell] = Rahmen;
        // The button is shared with the connection and splice layouts, but of the three Took100
        // uses a measured span for the rigid frame alone, so the other two disable it.
        SpeedButton13->setEnabled(true);
        return;
    case Connection:
        (*Context().kioku)[kMemberKindCell] = Connection;
        SpeedButton13->setEnabled(false);
        return;
    case Hook:
        (*Context().kioku)[kMemberKindCell] = Hook;
        CombopiBox1->setEnabled(false);
        Label2->setEnabled(false);
        AngleControlsEnabled(true);
        return;
    case Splice:
        (*Context().kioku)[kMemberKindCell] = Splice;
        SpeedButton13->setEnabled(false);
        return;
    default: return;
    }
}

// Moves the hook type between 91, 92 and their reversed partners 93, 94: 91 becomes 93 when
// pressed and 91 again when released. The range tests make a repeated call harmless and leave
// other types alone.
void TFrame28::HookReversed(bool down)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    uint8_t& t = box->SunPo.Buzaityp;
    if (down && (t == 91 || t == 92))
        t = static_cast<uint8_t>(t + 2);
    else if (!down && (t == 93 || t == 94))
        t = static_cast<uint8_t>(t - 2);
}

// Opens the dialog of the kind that is down and, when it is accepted, starts the placement. A
// cancelled dialog returns early with FButonType still dtNo, so nothing is placed.
void TFrame28::SpeedButton3Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    // Set before the dialog is shown, so even after a cancel Space turns the angle instead of
    // stepping the kinds.
    zusentakugo_han_ = true;
    const bool writable = Context().host.SettingsWritable();
    const int kind = kinds_.Current();
    if (kind == Steel && !Popups().SteelMember(this, *box, writable))
        return;
    if (kind == StairPlan && !Popups().StairPlan(this, *box))
        return;
    if (kind == RC && !Popups().RcMember(this, *box, writable))
        return;
    if (kind == Timber) {
        // Enabled before the answer is known: the size can be measured even if the dialog is
        // cancelled, since Took100 sets the timber type itself.
        SpeedButton23->setEnabled(true);
        if (!Popups().TimberSection(this, *box, writable))
            return;
    }
    if (kind == Hook) {
        const PanelHost& host = Context().host;
        const PanelPopups::SignChoice c =
            Popups().SignHook(this, *box, PanelPopups::SignPage::Hook, writable,
                              host.PanelAreaWidth());
        if (!c.OK_Han)
            return;
        box->FButonType = dtBuzaikotei2;
    }
    // The angle of a reinforced-concrete section list is fixed, and its
    // cell can be measured; every other member takes the angle.
    const uint8_t t = box->SunPo.Buzaityp;
    // Type 31, say, locks the angle and shows "枠測定"; type 50 does the opposite. Type 91 meets
    // neither branch and keeps the controls as KindClick left them.
    if (t >= 30 && t <= 32) {
        AngleControlsEnabled(false);
        SpeedButton8->setVisible(true);
    } else if (t != 91) {
        AngleControlsEnabled(true);
        SpeedButton8->setVisible(false);
    }
    box->FButonType = dtBuzaikotei2;
}

// "作成" for the rigid frame and the connection, which share the button. The null handed to
// RigidFrame means that no span was measured; Took100 opens the same dialog with one.
void TFrame28::SpeedButton12Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    box->SunPo.HeikoEncyoku = 0;
    if (kinds_.Current() == Rahmen)
        Popups().RigidFrame(this, *box, Context().host.SettingsWritable(), nullptr);
    else if (kinds_.Current() == Connection)
        Popups().BeamColumnConnection(this, *box, Context().host.SettingsWritable(),
                                      Context().host.PanelAreaWidth());
    // Written after the dialog has returned, so the layer button that is down has the last word.
    box->SunPo.KakikomiLay = SpeedButton16->isChecked() ? 1 : 2;
    zusentakugo_han_ = true;
}

// The splice's counterpart of SpeedButton12Click, with the same order: cancel, dialog, then the
// layer.
void TFrame28::SpeedButton21Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    box->SunPo.HeikoEncyoku = 0;
    Popups().Splice(this, *box, Context().host.SettingsWritable());
    box->SunPo.KakikomiLay = SpeedButton16->isChecked() ? 1 : 2;
    zusentakugo_han_ = true;
}

// Asks the canvas for the angle of a line; the answer arrives later in Took101, which reads
// heiEncyoku_. A line at 30 degrees gives 30 for heikou, otherwise 30 + 90 = 120. The placement is
// set first and the pick stocked on top of it.
void TFrame28::PickAngle(bool heikou)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtBuzaikotei2;
    heiEncyoku_ = heikou;
    box->dtcommand_Stock(dtkakudo);
}

// Turns on from the canvas's angle, not from the box's text, which may be a step for StepAngle; 30
// becomes 120. Box and canvas are both updated.
void TFrame28::QuarterTurn(TComboCalc* b)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const double v = Kakudo_Seiki(box->SunPo.H_kakudo + 90);
    ShowValue(b, v);
    box->SunPo.H_kakudo = v;
}

// Here the box's number is a step, not the angle: with 15 in the box and the member at 30, a left
// press gives 45 and a right press 15. The box is left as it is, so the next press steps by the
// same amount. Text that is no number is reported and the angle stays.
void TFrame28::StepAngle(Qt::MouseButton button)
{
    TcadBox* box = Context().canvas;
    if (!box || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    double step = 0;
    if (!TryStrToFloat(ComboCalc1->currentText(), step)) {
        platform::ShowMessage(NotARealNumberMessage(ComboCalc1->currentText()));
        return;
    }
    box->SunPo.H_kakudo += button == Qt::LeftButton ? step : -step;
}

void TFrame28::ClearOffsets()
{
    ComboBCalc1->setEditText(QStringLiteral("0,0"));
    ComboBCalc1->Atai_Set();
    // Stored directly too, so that clearing does not rest on the box's own reaction.
    BuzaiSettei.BuzaiZureX = 0;
    BuzaiSettei.BuzaiZureY = 0;
}

// A clipboard failure is shown as a message and the panel goes on; exceptions of other types pass
// through.
void TFrame28::ToStock()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    try {
        Clip_buzai_Copy(*box, clipboard_ ? *clipboard_ : platform::Clipboard::System());
    } catch (const platform::ClipboardError& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
    }
}

// Lets the user draw a width and a height on the canvas; the result comes back through Took100.
// The drawing type goes into set1, so a panel with a canvas must have set1 too.
void TFrame28::MeasureFrame()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtDrafRen;
    Context().set1->DrafRenTyp = kCellMeasureDrawType;
}

void TFrame28::Space(TComboCalc* b)
{
    if (!zusentakugo_han_) {
        kinds_.SpaceStep();
        return;
    }
    TcadBox* box = Context().canvas;
    const double a = b->Anser;
    // Goes 0, 90, 180, 270 and back to 0. Any other angle, such as 45 or -90, also goes to 0 and
    // joins the cycle there.
    const double v = a == 0 ? 90 : a == 90 ? 180 : a == 180 ? 270 : 0;
    ShowValue(b, v);
    if (box)
        box->SunPo.H_kakudo = v;
}

// A new base point cancels what runs and starts the placement afresh with it.
void TFrame28::CombopiBox1Change()
{
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtBuzaikotei2;
    }
    // An empty selection, index -1, is stored as 0; the plain cast would make it 255.
    BuzaiSettei.BuzaiKiten = static_cast<uint8_t>(std::max(CombopiBox1->currentIndex(), 0));
}

// Opens the base-point picker at the cursor, which can change the base point and the angle at
// once. Rigid frame, connection and splice are left out, as their layouts have no base point.
void TFrame28::kiten_r_hen()
{
    TcadBox* box = Context().canvas;
    const int kind = kinds_.Current();
    if (!box || kind == Splice || kind == Rahmen || kind == Connection)
        return;
    box->All_Esc(false);
    FocusCanvas();
    int kiten = std::clamp(CombopiBox1->currentIndex(), 0, 8);
    const double angle = Popups().BasePoint(this, QCursor::pos(), kiten, true);
    {
        // Blocked so that the change is handled once, by the call below, after the angle has been
        // settled.
        const QSignalBlocker quiet(CombopiBox1);
        CombopiBox1->setCurrentIndex(std::clamp(kiten, 0, 8));
    }
    // NoAngleChosen marks a pick without an angle; the present one then stays and is simply shown
    // again.
    if (angle != NoAngleChosen)
        box->SunPo.H_kakudo = angle;
    CommitValue(ComboCalc1, box->SunPo.H_kakudo);
    CombopiBox1Change();
    ComboBCalc1->setFocus();
}

void TFrame28::AfterCanvasClick(int kind)
{
    // A right click that read no point: the base points at the cursor.
    if (kind == 1)
        kiten_r_hen();
}

// Receives the angle the canvas has put into SunPo.H_kakudo and shows it in the angle box of the
// present layout, selected for typing over.
void TFrame28::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    RkoteiSun& s = box->SunPo;
    const int kind = kinds_.Current();
    if (kind == Rahmen || kind == Connection || kind == Splice) {
        CommitValue(ComboCalc2, s.H_kakudo);
        SelectAndFocus(ComboCalc2);
        return;
    }
    // RC is tested first, so a perpendicular pick cannot add its 90 degrees to the fixed 0.
    if (kind == RC)
        s.H_kakudo = 0; // a section list stands upright
    else if (!heiEncyoku_)
        s.H_kakudo = Kakudo_Seiki(s.H_kakudo + 90);
    CommitValue(ComboCalc1, s.H_kakudo);
    SelectAndFocus(ComboCalc1);
}

// A measurement's result reaches only the kinds that measure (reinforced
// concrete, timber, rigid frame); for the others it changes nothing. The
// measure is on paper: times the write group's scale it is real.
void TFrame28::Took100()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The mask keeps the index within 0 to 15; group 18, for example, would read entry 2.
    const double s = box->FGrupe_Scale[box->FWriteGrupe_No & 15];
    // With a scale of 100, a measure of 6 by 3 on paper becomes 600 by 300.
    const double w = RFirstData3.HWaku_B * s, h = RFirstData3.HWaku_H * s;
    switch (kinds_.Current()) {
    case RC:
        // The section list's cell was measured: its placement resumes.
        box->All_Esc(false);
        box->FButonType = dtBuzaikotei2;
        return;
    case Rahmen: {
        box->All_Esc(false);
        box->FButonType = dtNo;
        // RigidFrame gets a pointer to this local, which is valid only until the call returns.
        const PanelPopups::SpanDepth measured{w, h};
        Popups().RigidFrame(this, *box, Context().host.SettingsWritable(), &measured);
        return;
    }
    case Timber:
        box->All_Esc(false);
        box->FButonType = dtBuzaikotei2;
        // The size goes into the timber settings and into the canvas's record, so that the two
        // agree.
        MokuSetData.Moku_B = w;
        MokuSetData.Moku_H = h;
        box->SunPo.SB = w;
        box->SunPo.SH = h;
        // The measure is a timber section even before the dialog chose one.
        box->SunPo.Buzaityp = 50;
        return;
    default: return;
    }
}

// An angle pick ends in ValueTaken, a size measurement in StepDone; the table leads them to their
// handlers.
bool TFrame28::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame28>, 2> hooks{{
        {canvas_notice::ValueTaken, &TFrame28::Took101},
        {canvas_notice::StepDone, &TFrame28::Took100},
    }};
    return RunHookTable(*this, hooks, n);
}

// Returns true for the input handled here, which then does not reach the widget; the rest goes on
// as usual.
bool TFrame28::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        if (watched == Label2 && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A click on the label chooses base point 4, the middle of 0 to 8. The handler is
            // called explicitly because a combo box reports no change when 4 was already chosen,
            // and the placement should still restart.
            CombopiBox1->setCurrentIndex(4);
            CombopiBox1Change();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (watched == CombopiBox1) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Consumed here, since a combo box would open its list on Space.
            if (key == Qt::Key_Space) {
                Space(ComboCalc1);
                return true;
            }
            if (MovesToCanvas(key)) {
                FocusCanvas();
                return true;
            }
        }
        break;
    case QEvent::Hide:
        // Runs whenever the list closes, with or without a choice.
        if (watched == CombopiBox1->view()->window())
            ComboBCalc1->setFocus();
        break;
    case QEvent::Enter:
        if (watched == ScrollBox1 || watched == ScrollBox2) {
            // Moving the pointer over the strip readies the offset box for typing, but must not
            // take the focus from a number box in use.
            if (!AnyBoxHasFocus({ComboCalc1, ComboCalc2, ComboBCalc1}) && ComboBCalc1->isEnabled())
                ComboBCalc1->setFocus();
        }
        break;
    default: break;
    }
    return false;
}

} // namespace ui
