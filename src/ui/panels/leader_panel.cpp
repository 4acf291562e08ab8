/*
 * Builds the leader panel's two strips and keeps three things in step: the kind button that is
 * down, the settings record RFirstData11 and the canvas's command mode. A press on a kind runs
 * EnterKind, which lays out that kind's options through ShowKind, remembers the kind in set2 and
 * puts the canvas into the matching chain mode. The value boxes and lists write RFirstData11 as
 * they change, except the drawing angle, which lives in the canvas's SunPo.H_kakudo. Notices from
 * the canvas come back through onNotify and refresh the angle boxes or the text window.
 */
#include "ui/panels/leader_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/centre_line_picking.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/dialogs/leader_text_window.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Space steps round: leader line, two points, on a circle. The wheel runs
// along the same order, away from the user towards the leader line.
constexpr std::array<int, 3> kLeaderKindOrder{TFrame30::LeaderLine, TFrame30::TwoPoints,
                                              TFrame30::OnCircle};
// Turns with a delta from -2 to 2 are swallowed by WheelOverBar without changing the kind.
constexpr int kLeaderWheelThreshold = 3;
// The chain sub-types of the kinds and the sub-functions of the chain's
// construction mode.
constexpr uint8_t kTwoPointLeader = 8, kLeaderLine = 9, kTextOnCircle = 12;
// EnterKind writes these to SunPo.Ebunkatu_Typ for the two-point and circle kinds, after Prepare
// has set that field to 0.
constexpr uint8_t kTwoPointClicks = 3, kCircleClicks = 1;
// The end mark whose circle radius the panel shows.
constexpr int kCircleMark = 3;
constexpr int kBoxWidth = 56;

// The items go in before adjustSize, so that the size is taken from the filled list.
QComboBox* LeaderList(QWidget* parent, std::initializer_list<const char16_t*> items,
                      QStringView hint)
{
    auto* b = new QComboBox(parent);
    SetItems(b, items);
    PanelHint(b, hint);
    b->adjustSize();
    return b;
}

// A list showing a stored index, none when it offers no such entry.
void ShowListIndex(QComboBox* list, int i)
{
    // Index -1 clears the selection: a stored 7 in a list of five entries shows nothing instead of
    // a wrong entry. The setting itself is not corrected.
    list->setCurrentIndex(i >= 0 && i < list->count() ? i : -1);
}

// One list fills three boxes: both line lengths and the gap from the circle. As a named object at
// namespace scope it keeps its backing array alive for the whole run.
const std::initializer_list<const char16_t*> kLengthItems = {
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10",
    u"20", u"30", u"40", u"50"};

// The controls of the groups, by their index in rowControls_.
enum LeaderRowControl {
    // The order must match rowControls_ entry for entry. ShowKind picks controls by these numbers,
    // so a name inserted here without its widget there shifts every control behind it.
    LSet10, LAngle4Label, LAngle4, LDegLabel, LArrows, LValue,
    LSet3, LAngle1Label, LAngle1, LStepLabel, LL1Label, LL1, LL2Label, LL2, LSideLabel, LSide,
    LMark, LRadiusLabel, LRadius, LBalloonLabel, LBalloon, LAnglePick, LDrawAngle,
    LOut, LIn, LOutV, LInV, LGapLabel, LGap,
    LeaderRowCount
};
// 29 is also the size of rowControls_ in the header. The assertion checks the count only; two
// swapped entries still compile.
static_assert(LeaderRowCount == 29);

} // namespace

// The controls must exist before BindBoxes and BindLists run, since both dereference them. The
// canvas's mode is left alone here; that begins with Prepare and Started.
TFrame30::TFrame30(PanelContext context, uint8_t fromTextPanel, TFhikid1* textWindow,
                   QWidget* parent)
    : CommandPanel(std::move(context), parent), kinds_(nullptr, -1),
      fromTextPanel_(fromTextPanel), textWindow_(textWindow)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);
    BuildKinds();
    BuildOptions();
    BindBoxes();
    BindLists();
    for (QWidget* w : {ScrollBox1, ScrollBox2})
        w->installEventFilter(this);
    // A left click on this label sets the balloon radius to 0, which eventFilter handles.
    Label9->installEventFilter(this);
}

TFrame30::~TFrame30()
{
    // The child widgets are destroyed after this body, by the base class. With their signals
    // blocked, none of the connected lambdas can run on a panel that is already partly gone.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

void TFrame30::BuildKinds()
{
    QWidget* k = ScrollBox2;
    SpeedButton1 = MakeFormButton(k, u"2点間", u"|引出し線2点間（4点指示）");
    SpeedButton2 = MakeFormButton(k, u"引出線", u"|引出し線");
    SpeedButton4 = MakeFormButton(k, u"円上文字", u"|文字列を円上に作図");
    int x = 0;
    const std::pair<int, QToolButton*> kinds[] = {
        {TwoPoints, SpeedButton1}, {LeaderLine, SpeedButton2}, {OnCircle, SpeedButton4}};
    for (const auto& [n, button] : kinds) {
        // The kind is copied into a plain constant because C++17 does not let a lambda capture a
        // structured binding.
        const int kind = n;
        button->move(x, 2);
        x += button->width() + 1;
        kinds_.Add(kind, button, [this, kind] { EnterKind(kind); });
    }
    ScrollBox2->setGeometry(0, 0, x + 2, StripHeight);
}

// Creates the controls of every kind up front, so that a change of kind only has to choose which
// of them to lay out.
void TFrame30::BuildOptions()
{
    QWidget* p = ScrollBox1;
    SpeedButton10 = MakeFormButton(p, u"設定", {});
    Label7 = MakeStripLabel(p, u"引出線角度");
    ComboCalc4 = MakeValueBox(p, {u"0", u"5", u"10", u"15", u"20", u"25", u"30"}, kBoxWidth,
                              u"|始点側引出し線角度毎");
    Label8 = MakeStripLabel(p, u"度");
    ComboBox3 = LeaderList(p, {u"なし", u"←両面", u"←外面", u"←内面"}, u"|始点側作画ﾀｲﾌﾟ");
    ComboBox2 = LeaderList(p, {u"なし", u"寸法値", u"入力文字"}, u"|寸法値指定");

    SpeedButton3 = MakeFormButton(p, u"設定", {});
    Label1 = MakeStripLabel(p, u"引出角度");
    ComboCalc1 = MakeValueBox(
        p, {u"0", u"1", u"2", u"5", u"10", u"15", u"20", u"25", u"30", u"45", u"60"}, kBoxWidth,
        u"|始点側引出し線角度毎");
    Label2 = MakeStripLabel(p, u"度毎");
    Label3 = MakeStripLabel(p, u"線長①");
    ComboCalc6 = MakeValueBox(p, kLengthItems, kBoxWidth,
                              u"図寸法|始点側引出し線の線長 (図寸法)　数値を0にすると自由長になる。");
    Label4 = MakeStripLabel(p, u"線長②");
    ComboCalc2 = MakeValueBox(p, kLengthItems, kBoxWidth, u"実寸法|終点側引出し線の線長 (図寸法)");
    Label5 = MakeStripLabel(p, u"向き");
    ComboBox5 = LeaderList(p, {u"自動", u"右", u"左", u"上", u"下"}, u"|終点側引出し線の向き");
    ComboBox4 = LeaderList(p, {u"なし", u"←両面", u"←片面", u"○円", u" ・点"}, u"|始点側作画ﾀｲﾌﾟ");
    Label6 = MakeStripLabel(p, u"円半径");
    ComboCalc3 = MakeValueBox(
        p, {u"0.1", u"0.5", u"1", u"1.5", u"2", u"2.5", u"3", u"3.5", u"4", u"5"}, kBoxWidth,
        u"実寸法|始点側円半径 (図寸法)");
    Label9 = MakeStripLabel(p, u"ﾊﾞﾙ-ﾝ半径");
    ComboCalc5 = MakeValueBox(
        p, {u"0", u"2", u"2.5", u"3", u"3.5", u"4", u"4.5", u"5", u"5.5", u"6"}, kBoxWidth,
        u"実寸法|終点側円半径  半径＞0で表示　[図寸法]");
    ToolButton7 = MakeFormButton(p, u"角度取得", u"線または２点間から角度を取得できる。");
    ComboCalc8 = MakeValueBox(p,
                              {u"0", u"15", u"30", u"45", u"60", u"90", u"-15", u"-30", u"-45",
                               u"-60", u"-90"},
                              kBoxWidth, u"|四角形の角度指定");
    // The drawing angle may be negative, as its list runs down to -90.
    ComboCalc8->FMainasu = true;
    ComboCalc8->setEditText(QStringLiteral("0"));

    SpeedButton5 = MakeFormButton(p, u"外横", u"|入力文字列を円の外側に作図　[横文字]　");
    SpeedButton6 = MakeFormButton(p, u"内横", u"|入力文字列を円の内側に作図　[横文字]　");
    SpeedButton7 = MakeFormButton(p, u"外縦", u"|入力文字列を円の外側に作図　[縦文字]　");
    SpeedButton8 = MakeFormButton(p, u"内縦", u"|入力文字列を円の内側に作図　[縦文字]　");
    Label10 = MakeStripLabel(p, u"離れ");
    ComboCalc7 = MakeValueBox(p, kLengthItems, kBoxWidth, u"|円からの離れ寸法（図寸法）");
    // The index in this array is the value kept in Enmozi_Type: 0 outside horizontal, 1 inside
    // horizontal, 2 outside vertical, 3 inside vertical. ShowKind and PressCircleWay repeat the
    // same order.
    const std::array<QToolButton*, 4> ways{SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8};
    for (int way = 0; way < 4; ++way) {
        QToolButton* b = ways[static_cast<size_t>(way)];
        b->setCheckable(true);
        connect(b, &QToolButton::clicked, this, [this, way] { PressCircleWay(way); });
    }

    // Same order as LeaderRowControl: entry 0 answers to LSet10, entry 28 to LGap.
    rowControls_ = {SpeedButton10, Label7,      ComboCalc4,  Label8,      ComboBox3,   ComboBox2,
                    SpeedButton3,  Label1,      ComboCalc1,  Label2,      Label3,      ComboCalc6,
                    Label4,        ComboCalc2,  Label5,      ComboBox5,   ComboBox4,   Label6,
                    ComboCalc3,    Label9,      ComboCalc5,  ToolButton7, ComboCalc8,  SpeedButton5,
                    SpeedButton6,  SpeedButton7, SpeedButton8, Label10,   ComboCalc7};
    // The width of 0 is provisional; ShowKind below sets it from what LayRow returns.
    ScrollBox1->setGeometry(ScrollBox2->width() + 6, 0, 0, StripHeight);

    connect(SpeedButton10, &QToolButton::clicked, this, [this] { TwoPointSettingsClick(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { LeaderLineSettingsClick(); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] {
        // The pick runs on top of the current command. Its angle comes back with the ValueTaken
        // notice, which Took101 puts into the box.
        if (TcadBox* box = Context().canvas)
            box->dtcommand_Stock(dtkakudo);
    });
    // Lays the options out for display only. Choosing the kind on the canvas and in set2 is left
    // to EnterKind, which Started reaches through PressKind.
    ShowKind(LeaderLine);
}

void TFrame30::BindBoxes()
{
    auto space = [this] { SpaceStep(); };
    auto bind = [this, space](TComboCalc* b, std::function<void(double)> store, bool focusOnEnter) {
        SingleBoxReactions r;
        r.store = std::move(store);
        r.space = space;
        r.rightClick = [] {}; // no edit menu
        r.focusOnEnter = focusOnEnter;
        BindSingleBox(*this, *b, std::move(r), nullptr);
    };
    // Two boxes share Hikidasi_kakudo: this one for the leader line and ComboCalc4 for the
    // two-point leader. ShowKind refreshes whichever comes into view, so a step of 15 entered in
    // one appears in the other.
    bind(ComboCalc1, [](double v) { RFirstData11.Hikidasi_kakudo = v; }, true);
    bind(ComboCalc4, [](double v) { RFirstData11.Hikidasi_kakudo = v; }, false);
    bind(ComboCalc6, [](double v) { RFirstData11.Hikidasi_L1 = v; }, true);
    bind(ComboCalc2, [](double v) { RFirstData11.Hikidasi_L2 = v; }, true);
    bind(ComboCalc3, [](double v) { RFirstData11.Hikidasi_r = v; }, true);
    bind(ComboCalc5, [](double v) { RFirstData11.Hikidasi_Brunr = v; }, true);
    bind(ComboCalc7, [](double v) { RFirstData11.Enmozi_Aki = v; }, true);

    TcadBox* box = Context().canvas;
    SingleBoxReactions angle;
    // The drawing angle belongs to the canvas and not to RFirstData11. Without a canvas nothing is
    // stored.
    angle.store = [box](double v) {
        if (box)
            box->SunPo.H_kakudo = v;
    };
    angle.space = space;
    angle.rightClick = [this, box] {
        // A right click flips the sign, 30 becoming -30. The canvas's angle is the source when
        // there is a canvas, the box's own value otherwise.
        const double a = box ? -box->SunPo.H_kakudo : -ComboCalc8->Anser;
        CommitValue(ComboCalc8, a);
        if (box)
            box->SunPo.H_kakudo = a;
        SelectAndFocus(ComboCalc8);
    };
    BindSingleBox(*this, *ComboCalc8, std::move(angle), nullptr);
}

void TFrame30::BindLists()
{
    // A negative index is stored as 0; cast straight to a byte, -1 would become 255.
    auto byte = [](int i) { return static_cast<uint8_t>(std::max(0, i)); };
    connect(ComboBox3, &QComboBox::activated, this, [byte](int i) { RFirstData11.Hikidasi_Type2 = byte(i); });
    connect(ComboBox2, &QComboBox::activated, this, [byte](int i) { RFirstData11.Hikidasi_sunType = byte(i); });
    connect(ComboBox5, &QComboBox::activated, this, [byte](int i) { RFirstData11.Hikidasi_Muki = byte(i); });
    connect(ComboBox4, &QComboBox::activated, this, [this, byte](int i) {
        RFirstData11.Hikidasi_Type = byte(i);
        // The circle's radius only with the circle mark.
        ShowKind(LeaderLine);
    });
    for (QComboBox* list : {ComboBox2, ComboBox3, ComboBox4, ComboBox5})
        list->installEventFilter(this);
}

QString TFrame30::HistoryKey() const { return QStringLiteral("hikidasi_com"); }

QList<QComboBox*> TFrame30::HistoryBoxes() const
{
    // The drawing angle box, ComboCalc8, is not among them, so its entries stay out of the panel's
    // history.
    return {ComboCalc1, ComboCalc2, ComboCalc3, ComboCalc4, ComboCalc5, ComboCalc6, ComboCalc7};
}

void TFrame30::Prepare()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The running command is ended first, then the canvas is left without a mode and gets its
    // division values back from set2. The mode proper follows when a kind is entered.
    box->All_Esc(false);
    box->FButonType = dtNo;
    box->SunPo.Bunkatu = Context().set2->Bunkatu;
    box->SunPo.BunPitch = Context().set2->BunPitch;
    box->SunPo.Ebunkatu_Typ = 0;
}

void TFrame30::Started()
{
    InstallHook();
    if (TcadBox* box = Context().canvas)
        ShowValue(ComboCalc8, box->SunPo.H_kakudo);
    const int chosen = Context().set2->HikidasiMenuNo;
    // A call from the text panel, or a stored number above 2, begins with the leader line: a
    // stored 5 opens kind 1, a stored 0 the two-point kind.
    PressKind(fromTextPanel_ != 0 || chosen > OnCircle ? int(LeaderLine) : chosen);
    ComboCalc1->setFocus();
}

// Fills the kind's boxes from RFirstData11, then lays out its controls. It touches neither the
// canvas nor the remembered kind, so the end-mark list can call it again just to bring the circle
// radius in or out.
void TFrame30::ShowKind(int kind)
{
    const RFirstData11Record& f = RFirstData11;
    std::vector<int> controls;
    switch (kind) {
    case TwoPoints:
        ShowValue(ComboCalc4, f.Hikidasi_kakudo);
        ShowListIndex(ComboBox3, f.Hikidasi_Type2);
        ShowListIndex(ComboBox2, f.Hikidasi_sunType);
        controls = {LSet10, LAngle4Label, LAngle4, LDegLabel, LArrows, LValue};
        break;
    case LeaderLine:
        ShowValue(ComboCalc1, f.Hikidasi_kakudo);
        ShowValue(ComboCalc2, f.Hikidasi_L2);
        ShowValue(ComboCalc3, f.Hikidasi_r);
        ShowValue(ComboCalc5, f.Hikidasi_Brunr);
        ShowListIndex(ComboBox4, f.Hikidasi_Type);
        ShowListIndex(ComboBox5, f.Hikidasi_Muki);
        ShowValue(ComboCalc6, f.Hikidasi_L1);
        controls = {LSet3, LAngle1Label, LAngle1, LStepLabel, LL1Label, LL1, LL2Label, LL2,
                    LSideLabel, LSide, LMark};
        // With end mark 3 the radius label and box stand between the mark list and the balloon
        // radius; with another mark the row is laid without them.
        if (f.Hikidasi_Type == kCircleMark)
            controls.insert(controls.end(), {LRadiusLabel, LRadius});
        controls.insert(controls.end(), {LBalloonLabel, LBalloon, LAnglePick, LDrawAngle});
        break;
    case OnCircle: {
        ShowValue(ComboCalc7, f.Enmozi_Aki);
        const std::array<QToolButton*, 4> ways{SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8};
        // Only 0 to 3 name a button. A larger stored value checks the first button and is left in
        // the record.
        const size_t way = f.Enmozi_Type <= 3 ? f.Enmozi_Type : 0;
        for (size_t i = 0; i < ways.size(); ++i)
            ways[i]->setChecked(i == way);
        controls = {LOut, LIn, LOutV, LInV, LGapLabel, LGap};
        break;
    }
    default: break;
    }
    ScrollBox1->resize(LayRow(rowControls_, controls), StripHeight);
    // The panel ends where the option strip ends. A QRect's right() is left + width - 1, hence the
    // + 1: a strip at 206 and 400 wide has right() 605 and gives a panel 606 wide.
    resize(ScrollBox1->geometry().right() + 1, height());
}

// The options and the remembered kind are updated even without a canvas; only the command mode
// needs one.
void TFrame30::EnterKind(int kind)
{
    ShowKind(kind);
    Context().set2->HikidasiMenuNo = static_cast<uint8_t>(kind);
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The running command is ended while its own mode still stands, before the fields below switch
    // to the new one.
    box->All_Esc(false);
    RKomandSet1& set1 = *Context().set1;
    switch (kind) {
    // This kind and the circle kind share the mode dtRenSunpoCyusin. RenSunpoKinou (8 or 12) and
    // Ebunkatu_Typ (3 or 1) tell them apart, so both must be written with the mode. The leader
    // line has a mode of its own.
    case TwoPoints:
        box->FButonType = dtRenSunpoCyusin;
        set1.RenSunpoKinou = kTwoPointLeader;
        box->SunPo.Ebunkatu_Typ = kTwoPointClicks;
        Sentakubtn = dtRenSunpoCyusin;
        break;
    case LeaderLine:
        box->FButonType = dtRenSunpoCyusin2;
        set1.RenSunpoKinou = kLeaderLine;
        Sentakubtn = dtRenSunpoCyusin2;
        ComboCalc1->setFocus();
        break;
    case OnCircle:
        box->FButonType = dtRenSunpoCyusin;
        set1.RenSunpoKinou = kTextOnCircle;
        box->SunPo.Ebunkatu_Typ = kCircleClicks;
        Sentakubtn = dtRenSunpoCyusin;
        ComboCalc7->setFocus();
        break;
    default: break;
    }
}

void TFrame30::PressKind(int kind) { kinds_.Press(kind); }

void TFrame30::SpaceStep()
{
    // Goes one kind on and round again at the end: leader line, two points, circle, leader line. A
    // negative result means there is no kind to go to, and nothing is pressed.
    const int next = kinds_.NextEnabled(kLeaderKindOrder, -1, true);
    if (next >= 0)
        kinds_.Press(next);
}

void TFrame30::PressCircleWay(int way)
{
    const std::array<QToolButton*, 4> ways{SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8};
    // The four buttons act as one choice. A click on the button already down has just unchecked
    // it, so it is checked again here. setChecked does not emit clicked, so this does not call
    // itself.
    for (size_t i = 0; i < ways.size(); ++i)
        ways[i]->setChecked(static_cast<int>(i) == way);
    RFirstData11.Enmozi_Type = static_cast<uint8_t>(way);
}

void TFrame30::TwoPointSettingsClick()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    Popups().DimensionSettings(this, *box, Context().host.SettingsWritable(), true);
}

void TFrame30::LeaderLineSettingsClick() { Popups().LeaderSettings(this); }

bool TFrame30::AnyValueBoxHasFocus() const
{
    return AnyBoxHasFocus({ComboCalc1, ComboCalc2, ComboCalc3, ComboCalc4, ComboCalc5, ComboCalc6,
                           ComboCalc7, ComboCalc8});
}

bool TFrame30::WheelOverBar(int delta)
{
    if (std::abs(delta) < kLeaderWheelThreshold)
        return true;
    // Unlike Space, the wheel stops at the ends of the order. The turn still counts as taken
    // there.
    const int next = kinds_.NextEnabled(kLeaderKindOrder, delta, false);
    if (next >= 0)
        kinds_.Press(next);
    return true;
}

void TFrame30::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The picked angle is normalised and written back before it is shown, so that canvas and box
    // hold the same value.
    const double a = AngleNormalize(box->SunPo.H_kakudo);
    box->SunPo.H_kakudo = a;
    ComboCalc8->setEditText(FloatToStr(a));
    ComboCalc8->Atai_Set();
}

void TFrame30::Took110()
{
    // textWindow_ is a QPointer and reads null once the window is destroyed; the notice is then
    // dropped.
    if (textWindow_)
        textWindow_->GetUp();
}

// Switches the leader line's angle step off and on. With a step of 15 the first notice keeps 15 in
// DHikidasi_kakudo and stores 0; the next one brings 15 back. While nothing has been kept, both
// are 0 and the step stays 0.
void TFrame30::Took115()
{
    if (kinds_.Current() != LeaderLine)
        return;
    RFirstData11Record& f = RFirstData11;
    if (f.Hikidasi_kakudo != 0) {
        DHikidasi_kakudo = f.Hikidasi_kakudo;
        f.Hikidasi_kakudo = 0;
        ShowValue(ComboCalc1, 0);
    } else {
        f.Hikidasi_kakudo = DHikidasi_kakudo;
        ComboCalc1->setEditText(FloatToStr(DHikidasi_kakudo));
        ComboCalc1->Anser = DHikidasi_kakudo;
    }
    if (QLineEdit* edit = ComboCalc1->lineEdit())
        edit->selectAll();
}

void TFrame30::Took121()
{
    TcadBox* box = Context().canvas;
    if (!textWindow_ || !box)
        return;
    // The text and its style number both come from the canvas's SunPo record, so the window alone
    // is not enough here.
    textWindow_->SetText(box->SunPo.MoziRetu2);
    textWindow_->HikiBox1Enter();
    textWindow_->SetStyle(box->SunPo.MozizokuHenNo);
}

bool TFrame30::onNotify(int n)
{
    // The array size is part of the type: a further notice needs both its row and a larger count.
    static constexpr std::array<HookRow<TFrame30>, 4> hooks{{
        {canvas_notice::ValueTaken, &TFrame30::Took101},
        {canvas_notice::ReadingFinished, &TFrame30::Took110},
        {canvas_notice::DragMenuSwitch, &TFrame30::Took115},
        {canvas_notice::TextRead, &TFrame30::Took121},
    }};
    return RunHookTable(*this, hooks, n);
}

bool TFrame30::eventFilter(QObject* watched, QEvent* e)
{
    // The base filter runs first and its result is not used; the code below decides whether the
    // event is taken.
    CommandPanel::eventFilter(watched, e);
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter) {
        // Moving the pointer onto a strip focuses the angle step only if no value box has the
        // focus. Without the test, a stray mouse movement would pull the caret out of a box being
        // typed in.
        if (!AnyValueBoxHasFocus())
            ComboCalc1->setFocus();
        return false;
    }
    if (watched == Label9 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Setting and box are cleared together, as ShowKind refills the box from the setting.
        RFirstData11.Hikidasi_Brunr = 0;
        ShowValue(ComboCalc5, 0);
        return true;
    }
    // The lists: Space steps the kinds, the paging and arrow keys give the
    // canvas the focus.
    if (qobject_cast<QComboBox*>(watched) && !qobject_cast<TComboCalc*>(watched))
        return ListKeyPress(e, [this] { SpaceStep(); }, [this] { FocusCanvas(); });
    return false;
}

} // namespace ui
