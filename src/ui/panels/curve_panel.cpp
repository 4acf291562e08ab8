/*
 * Runs the option strip of the curve command, whose nine sub-modes draw arcs, splines, Bézier
 * curves, clouds, sines and insulation or give lines a hand-drawn look. Picking a sub-mode cancels
 * what is pending on the canvas, shows the matching controls and sets the canvas's FButonType
 * together with the curve or sine kind. The value boxes write into the canvas's SunPo and the
 * shared command settings, which the canvas command then draws from. In the other direction
 * onNotify turns canvas notices into enabled or greyed buttons. Started restores the remembered
 * sub-mode, and most box handlers take nothing until the panel has been laid out.
 */
#include "ui/panels/curve_panel.h"

#include "canvas/notifications.h"
#include "canvas/slots/curve_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/picked_angle.h"
#include "ui/panels/value_box_reactions.h"
#include "platform/message_box.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ui {

namespace {

// The slot of the remembered sub-mode. modes_ is built on it and Started reads the same one, so
// both have to use this constant.
constexpr int kCurveModeSlot = 18;
// A typed count is clamped to 4..40, but a kept count below 4 is replaced by 10 in Started: a
// typed 3 becomes 4, a kept 3 becomes 10.
constexpr int kLeastDivisions = 4;
constexpr int kMostDivisions = 40;
constexpr int kFirstDivisions = 10;
constexpr int kWheelThreshold = 3;

// The curve kinds of the free-curve command (SunPo.SpBeze_type).
constexpr uint8_t kSplineOpenLines = 0;
constexpr uint8_t kBezierOpen = 1;
constexpr uint8_t kSplineClosedLines = 2;
constexpr uint8_t kBezierClosed = 3;
constexpr uint8_t kCloudLines = 4;
constexpr uint8_t kCloudArcs = 5;
constexpr uint8_t kSplineOpenArcs = 6;
constexpr uint8_t kSplineClosedArcs = 7;
constexpr uint8_t kBezierB = 8;
constexpr uint8_t kSplineB = 9;

// The order of the sub-modes on the panel, which the wheel and Space follow.
constexpr int kCurveModeOrder[] = {TFrame27::Arcs,    TFrame27::SplineA, TFrame27::SplineB,
                                   TFrame27::BezierA, TFrame27::BezierB, TFrame27::Sine,
                                   TFrame27::Cloud,   TFrame27::Insulation, TFrame27::HandDrawn};

// A page is a set of visible controls on one strip, not a container of its own; ShowPage does the
// switching. PlainPage serves both SplineB and BezierB, which have neither the open/closed nor the
// arc choice.
enum Page {
    ArcsPage = 0, SplinePage = 1, SinePage = 2, HandDrawnPage = 3, InsulationPage = 4, CloudPage = 5,
    BezierPage = 6, PlainPage = 7
};

// The kinds of the sine line command (KomandSet2.Sinko_Typ).
constexpr uint8_t kSine = 0;
// SpeedButton19 chooses between these two. The insulation and the sine share the command dtsinko,
// so this kind is what tells them apart.
constexpr uint8_t kInsulationArcs = 1;
constexpr uint8_t kInsulationStrokes = 2;

// Stands in for an amplitude or a cycle kept as 0, and kFirstSineSteps for a step count that is
// not above 0.
constexpr double kFirstSineSize = 100;
constexpr int kFirstSineSteps = 4;

// Builds a value box without setting its text, which the caller does. `wenter` is true for the
// boxes in mm and false for the step count and the angles; it allows the repeated Enter that
// scales the value.
TComboCalc* CurveValueBox(QWidget* parent, std::initializer_list<const char16_t*> items,
                          QStringView hint, bool wenter)
{
    auto* b = new TComboCalc(parent);
    SetItems(b, items);
    Hint(b, hint);
    b->FWenter = wenter;
    b->setFixedWidth(64);
    return b;
}

// The number a box shows, or nothing while its text is none.
std::optional<double> CurveBoxNumber(const TComboCalc* box)
{
    // An empty text or a half-typed expression gives nullopt rather than 0, so each caller can
    // choose: the sine keeps its old value, while the insulation sizes and the angle step fall
    // back to a fixed one.
    double v = 0;
    if (!TryStrToFloat(box->currentText().trimmed(), v))
        return std::nullopt;
    return v;
}

// Only shows the message. The caller still has to decide what happens to the value.
void CurveNotANumber(const TComboCalc* box)
{
    platform::MessageDlg(QStringLiteral("'%1' は有効な浮動小数点値ではありません").arg(box->currentText()),
                         platform::MsgKind::Error, platform::MbOK);
}

QToolButton* CurveCheckable(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    b->setCheckable(true);
    return b;
}

} // namespace

// The base is initialised before modes_, so Context() already holds the moved-in context when
// modes_ takes its store from it. The controls get their first texts before the signals are
// connected, so those texts do not reach the settings.
TFrame27::TFrame27(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), modes_(Context().kioku, kCurveModeSlot)
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);

    SpeedButton1 = MakeToolButton(this, u"連続弧", u"|連続弧");
    SpeedButton2 = MakeToolButton(this, u"ｽﾌﾟﾗｲﾝa", u"|ｽﾌﾟﾗｲﾝ曲線");
    SpeedButton24 = MakeToolButton(this, u"ｽﾌﾟﾗｲﾝb", u"|ｽﾌﾟﾗｲﾝ曲線");
    SpeedButton8 = MakeToolButton(this, u"ﾍﾞｼﾞｪ a", u"|ﾍﾞｼﾞｪ曲線");
    SpeedButton23 = MakeToolButton(this, u"ﾍﾞｼﾞｪ b", u"|ﾍﾞｼﾞｪ曲線");
    SpeedButton7 = MakeToolButton(this, u"ｻｲﾝ", u"|ｻｲﾝ曲線");
    SpeedButton12 = MakeToolButton(
        this, u"雲ﾏｰｸ", u"|時計廻り=>外側に円弧作画　/　反時計廻り=>内側に円弧作画");
    SpeedButton17 = MakeToolButton(this, u"断熱", u"|断熱材風作図");
    SpeedButton13 = MakeToolButton(
        this, u"手描き",
        u"|線を手描き風に変換　　[線数が多くなると変換に時間がかかります。中断する場合はESCキーを押し続けてください]");

    SpeedButton3 = MakeToolButton(this, u"確定", u"|確定");
    SpeedButton4 = MakeToolButton(this, u"BACK", u"一つ前に戻る");
    SpeedButton5 = MakeToolButton(this, u"確定", u"");
    SpeedButton6 = MakeToolButton(this, u"BACK", u"");
    Label1 = new QLabel(QStringLiteral("分割数"), this);
    ComboCalc1 = new TComboCalc(this);
    SetItems(ComboCalc1, {u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"15", u"20", u"30", u"40"});
    Hint(ComboCalc1, u"|分割数");
    ComboCalc1->FMainasu = true;
    ComboCalc1->Fseisu = true;
    ComboCalc1->Fzerokyohi = true;
    // A starting text only: the curve modes that show this box replace it with the canvas's
    // RenzokuSen.
    ComboCalc1->setEditText(QStringLiteral("8"));
    ComboCalc1->setFixedWidth(52);
    SpeedButton21 = CurveCheckable(this, u"線", u"|線で作図");
    SpeedButton22 = CurveCheckable(this, u"円弧", u"|円弧で作図");
    SpeedButton10 = MakeToolButton(this, u"開曲線", u"|開曲線");
    SpeedButton11 = MakeToolButton(this, u"閉曲線", u"|閉曲線");
    SpeedButton20 = MakeToolButton(this, u"⌒", u"|円弧作図・線作図選択");
    Label7 = new QLabel(QStringLiteral("円弧高÷分割長="), this);
    ComboBox1 = new QComboBox(this);
    SetItems(ComboBox1, {u"0.1", u"0.15", u"0.2", u"0.25", u"0.3", u"0.35", u"0.4", u"0.45", u"0.5"});
    // Index 4 is the ratio 0.3. It stays when Started finds a stored index beyond the end of the
    // list.
    ComboBox1->setCurrentIndex(4);
    Label2 = new QLabel(QStringLiteral("振幅"), this);
    ComboCalc2 = CurveValueBox(this, {u"100", u"500", u"1000", u"1500", u"2000", u"2500", u"3000"},
                               u"|振幅　　(mm)", true);
    ComboCalc2->setEditText(QStringLiteral("100"));
    Label3 = new QLabel(QStringLiteral("ｻｲｸﾙ"), this);
    ComboCalc3 = CurveValueBox(this, {u"100", u"500", u"1000", u"1500", u"2000", u"2500", u"3000"},
                               u"|サイクル　　(mm)", true);
    ComboCalc3->setEditText(QStringLiteral("100"));
    Label4 = new QLabel(QStringLiteral("分割数"), this);
    ComboCalc4 = CurveValueBox(this, {u"4", u"8", u"12", u"16", u"20", u"24", u"28", u"32", u"36", u"40", u"44"},
                               u"|曲線分割数", false);
    ComboCalc4->Fseisu = true;
    ComboCalc4->Fzerokyohi = true;
    ComboCalc4->setEditText(QStringLiteral("4"));
    ComboCalc5 = CurveValueBox(this, {u"0", u"90", u"15", u"30", u"45", u"60"}, u"|曲線角度毎", false);
    ComboCalc5->setEditText(QStringLiteral("0"));
    SpeedButton18 = MakeToolButton(this, u"毎", u"");
    SpeedButton18->setAutoRaise(true);
    SpeedButton9 = MakeToolButton(this, u"角度取得", u"|指示線から平行角度取得");
    Label6 = new QLabel(QStringLiteral("角度"), this);
    ComboCalc6 = CurveValueBox(this, {u"0", u"15", u"30", u"45", u"60"}, u"|曲線角度", false);
    ComboCalc6->FMainasu = true;
    ComboCalc6->setEditText(QStringLiteral("0"));
    Label8 = new QLabel(QStringLiteral("幅"), this);
    ComboCalc7 = CurveValueBox(this,
                               {u"10", u"25", u"30", u"35", u"50", u"65", u"70", u"80", u"90", u"100",
                                u"125", u"150"},
                               u"|幅　　(mm)", true);
    SpeedButton19 = MakeToolButton(this, u"円直径", u"");
    ComboCalc8 = CurveValueBox(this,
                               {u"10", u"15", u"20", u"25", u"30", u"35", u"40", u"45", u"50", u"55",
                                u"60", u"65"},
                               u"|円弧直径　　(mm)", true);
    Label10 = new QLabel(QStringLiteral("空き"), this);
    ComboCalc9 = CurveValueBox(this,
                               {u"5", u"10", u"15", u"20", u"25", u"30", u"35", u"40", u"45", u"50"},
                               u"|円弧間の空き　　(mm)", true);
    SpeedButton14 = MakeToolButton(this, u"実行", u"");
    SpeedButton16 = MakeToolButton(this, u"線個別選択", u"");
    SpeedButton15 = MakeToolButton(this, u"設定", u"");
    // This button stays hidden and is not put in the strip. It exists so that keyPressEvent can
    // click it and reach Confirm.
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setAutoDefault(false);
    Button1->setVisible(false);

    // The controls of all pages go into one row, in this order from left to right. ShowPage hides
    // those the current page does not use, so the order here also fixes the order within each
    // page.
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton1, SpeedButton2, SpeedButton24, SpeedButton8, SpeedButton23, SpeedButton7,
             SpeedButton12, SpeedButton17, SpeedButton13, SpeedButton3, SpeedButton4, SpeedButton5,
             SpeedButton6, Label1, ComboCalc1, SpeedButton21, SpeedButton22, SpeedButton10, SpeedButton11,
             SpeedButton20, Label7, ComboBox1, Label2, ComboCalc2, Label3, ComboCalc3, Label4, ComboCalc4,
             ComboCalc5, SpeedButton18, SpeedButton9, Label6, ComboCalc6, Label8, ComboCalc7, SpeedButton19,
             ComboCalc8, Label10, ComboCalc9, SpeedButton14, SpeedButton16, SpeedButton15})
        strip->addWidget(w);
    strip->addStretch();

    modes_.Add(Arcs, SpeedButton1, [this] { CurveMode(Arcs); });
    modes_.Add(SplineA, SpeedButton2, [this] { CurveMode(SplineA); });
    modes_.Add(SplineB, SpeedButton24, [this] { CurveMode(SplineB); });
    modes_.Add(BezierA, SpeedButton8, [this] { CurveMode(BezierA); });
    modes_.Add(BezierB, SpeedButton23, [this] { CurveMode(BezierB); });
    modes_.Add(Sine, SpeedButton7, [this] { SineMode(); });
    modes_.Add(Cloud, SpeedButton12, [this] { CurveMode(Cloud); });
    modes_.Add(Insulation, SpeedButton17, [this] { InsulationMode(); });
    modes_.Add(HandDrawn, SpeedButton13, [this] { HandDrawnMode(); });
    modes_.SetWheelOrder(kCurveModeOrder, kWheelThreshold);
    modes_.SetSpaceOrder(kCurveModeOrder);
    modes_.SetDown(Arcs);

    // These wait for points on the canvas: Pending enables the pair of the running command, and
    // Settled or PointsDropped greys it again.
    for (QToolButton* b : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6})
        b->setEnabled(false);
    // 実行 waits for a chosen range.
    SpeedButton14->setEnabled(false);

    SpeedButton21->setChecked(true);
    // A click has already toggled the button when this runs, so pressing the one that is down
    // would lift it. Setting both states by hand keeps exactly one of 線 and 円弧 down.
    QObject::connect(SpeedButton21, &QToolButton::clicked, this, [this] {
        SpeedButton21->setChecked(true);
        SpeedButton22->setChecked(false);
        LineOrArc();
    });
    QObject::connect(SpeedButton22, &QToolButton::clicked, this, [this] {
        SpeedButton22->setChecked(true);
        SpeedButton21->setChecked(false);
        LineOrArc();
    });
    openClosed_.Add(SpeedButton10);
    openClosed_.Add(SpeedButton11);
    openClosed_.SetDown(SpeedButton10);
    QObject::connect(SpeedButton10, &QToolButton::clicked, this, [this] { OpenOrClosed(); });
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this] { OpenOrClosed(); });
    group3_.Add(SpeedButton20);
    group3_.Add(SpeedButton9);
    group3_.Add(SpeedButton19);
    QObject::connect(SpeedButton20, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            box->SunPo.SpBeze_type = SpeedButton20->isChecked() ? kCloudArcs : kCloudLines;
    });

    // The handlers that capture `box` keep this pointer from construction instead of asking
    // Context() again. The canvas therefore has to outlive the panel's use, and the context must
    // not be given another one later.
    TcadBox* box = Context().canvas;
    QObject::connect(SpeedButton3, &QToolButton::clicked, this, [box] {
        if (box)
            box->services.curve().kyokusen3ten_Zikou(*box);
    });
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [box] {
        if (box)
            box->services.curve().kyokusen3ten_Back(*box);
    });
    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [box] {
        if (box)
            box->services.curve().SupuLine_Zikou(*box, false);
    });
    QObject::connect(SpeedButton6, &QToolButton::clicked, this, [box] {
        if (box)
            box->services.curve().SupuLine_Back(*box);
    });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Confirm(); });
    QObject::connect(SpeedButton14, &QToolButton::clicked, this, [this] { RunHandDrawn(); });
    QObject::connect(SpeedButton18, &QToolButton::clicked, this, [this] { EveryStep(); });
    QObject::connect(SpeedButton19, &QToolButton::clicked, this, [this] { CircleOrStroke(); });
    QObject::connect(SpeedButton9, &QToolButton::clicked, this, [this, box] {
        // The click may have lifted the button, so it is set down again here. It stays down as the
        // sign of a running pick until AnglePicked releases it.
        SpeedButton9->setChecked(true);
        // A second press while the pick runs would keep the pick itself as
        // the command to go back to.
        if (box && box->FButonType != dtkakudo)
            box->dtcommand_Stock(dtkakudo);
    });
    // A click reports a text that is no number. A released key does not, since the text may be
    // half typed and a message at each key would interrupt the typing.
    for (TComboCalc* b : {ComboCalc2, ComboCalc3}) {
        QObject::connect(b, &TComboCalc::clicked, this, [this] { SineValues(true); });
        QObject::connect(b, &TComboCalc::keyUp, this, [this](int&, Qt::KeyboardModifiers) { SineValues(false); });
    }
    // This signal covers both picking and typing. It also fires when SineMode sets the text, which
    // is harmless because SineSteps then stores the value just shown.
    QObject::connect(ComboCalc4, &QComboBox::currentTextChanged, this, [this] { SineSteps(); });
    QObject::connect(ComboCalc5, &TComboCalc::clicked, this, [this] { AngleStep(); });
    QObject::connect(ComboCalc5, &TComboCalc::keyUp, this, [this](int&, Qt::KeyboardModifiers) { AngleStep(); });
    QObject::connect(ComboCalc6, &TComboCalc::clicked, this, [this] { CurveAngle(true); });
    QObject::connect(ComboCalc6, &TComboCalc::keyUp, this, [this](int&, Qt::KeyboardModifiers) { CurveAngle(false); });
    for (TComboCalc* b : {ComboCalc7, ComboCalc8, ComboCalc9}) {
        QObject::connect(b, &TComboCalc::clicked, this, [this] { InsulationSizes(false); });
        QObject::connect(b, &TComboCalc::keyUp, this, [this](int&, Qt::KeyboardModifiers) { InsulationSizes(true); });
    }
    for (TComboCalc* b : {ComboCalc2, ComboCalc3, ComboCalc4, ComboCalc5, ComboCalc6, ComboCalc7, ComboCalc8,
                          ComboCalc9}) {
        QObject::connect(b, &TComboCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Space)
                modes_.SpaceStep();
            else if (MovesToCanvas(key))
                FocusCanvas();
        });
        QObject::connect(b, &TComboCalc::mouseEntered, this, [b] {
            if (b->isEnabled() && !b->hasFocus())
                b->setFocus();
        });
    }
    // A double click brings the keypad, whose Enter the box then takes as
    // typed (never as the repeated Enter that scales the value); the sine's
    // step count is a list and has none.
    for (TComboCalc* b : {ComboCalc2, ComboCalc3, ComboCalc5, ComboCalc6, ComboCalc7, ComboCalc8, ComboCalc9})
        QObject::connect(b, &TComboCalc::dblClicked, this,
                         [this, b] { KeypadEntry(Popups(), *b, QCursor::pos(), false); });
    QObject::connect(SpeedButton16, &QToolButton::clicked, this, [this, box] {
        if (box)
            Popups().PenTypeFilter(this, *box, QCursor::pos());
    });
    QObject::connect(SpeedButton15, &QToolButton::clicked, this, [this, box] {
        if (!box)
            return;
        const PanelHost& host = Context().host;
        Popups().RandomSettings(this, *box, host.SettingsWritable(), host.PanelAreaWidth());
    });

    // The setting keeps the position in the list, not the ratio: 0.3 is stored as 4. Reordering or
    // inserting entries would change what stored settings mean.
    QObject::connect(ComboBox1, &QComboBox::currentIndexChanged, this, [](int index) {
        if (index >= 0)
            KomandoSettei.Kumo_wariNo = static_cast<uint8_t>(index);
    });

    TComboCalc* count = ComboCalc1;
    QObject::connect(count, &TComboCalc::changed, this, [this] { TakeDivisions(); });
    QObject::connect(count, &TComboCalc::clicked, this, [this] { TakeDivisions(); });
    QObject::connect(count, &TComboCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space)
            modes_.SpaceStep();
        else if (MovesToCanvas(key))
            FocusCanvas();
    });
    QObject::connect(count, &TComboCalc::mouseEntered, this, [count] {
        if (count->isEnabled() && !count->hasFocus())
            count->setFocus();
    });

    // The mouse coming onto the tools or the options (not onto the box)
    // readies the division count, unless the box is being typed in.
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, Label1, SpeedButton21, SpeedButton22,
             SpeedButton10, SpeedButton11, SpeedButton20, Label7, SpeedButton14, SpeedButton16, SpeedButton15,
             Label2, Label3, Label4, SpeedButton18, SpeedButton9, Label6, Label8, SpeedButton19, Label10,
             SpeedButton1, SpeedButton2, SpeedButton24, SpeedButton8, SpeedButton23, SpeedButton7, SpeedButton12,
             SpeedButton17, SpeedButton13})
        w->installEventFilter(this);
}

TFrame27::~TFrame27()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

// Brings the controls in line with the kept settings and then presses the remembered sub-mode. The
// toggles have to be set before Press, because the mode handlers read them to work out the curve
// kind.
void TFrame27::Started()
{
    TcadBox* box = Context().canvas;
    if (box) {
        // The angle restarts at 0 and the step at 90 whenever the panel starts, so an angle from
        // an earlier run is not carried over.
        box->SunPo.H_kakudo = 0;
        box->SunPo.b_x = 0;
        box->SunPo.EnSets_r = 90;
        SpeedButton20->setChecked(box->SunPo.SpBeze_type == kCloudArcs);
    }
    InstallHook();
    // A stored index past the end of the list is ignored and the box keeps its first choice.
    if (KomandoSettei.Kumo_wariNo < ComboBox1->count())
        ComboBox1->setCurrentIndex(KomandoSettei.Kumo_wariNo);
    if (box && box->SunPo.RenzokuSen < kLeastDivisions)
        box->SunPo.RenzokuSen = kFirstDivisions;
    // Both values are copied before a mode is pressed, because CurveMode writes SpBeze_type anew.
    // Without a store the remembered mode counts as 0.
    const uint8_t remembered = Context().kioku ? (*Context().kioku)[kCurveModeSlot] : 0;
    const uint8_t kind = box ? box->SunPo.SpBeze_type : 0;
    switch (remembered) {
    case SplineA:
        // The kept kind is split back into the two toggles. Kind 7 sets 閉曲線 and 円弧 down, and
        // SplineKind then puts them together to 7 again. A kind left by another mode, such as 8,
        // changes neither toggle, so 開曲線 and 線 stay down and the spline starts as kind 0.
        if (kind == kSplineOpenLines || kind == kSplineOpenArcs)
            openClosed_.SetDown(SpeedButton10);
        else if (kind == kSplineClosedLines || kind == kSplineClosedArcs)
            openClosed_.SetDown(SpeedButton11);
        if (kind == kSplineOpenLines || kind == kSplineClosedLines || kind == kSplineOpenArcs ||
            kind == kSplineClosedArcs) {
            const bool arcs = kind == kSplineOpenArcs || kind == kSplineClosedArcs;
            SpeedButton21->setChecked(!arcs);
            SpeedButton22->setChecked(arcs);
        }
        modes_.Press(SplineA);
        break;
    case BezierA:
    case BezierB:
        if (kind == kBezierOpen)
            openClosed_.SetDown(SpeedButton10);
        else if (kind == kBezierClosed)
            openClosed_.SetDown(SpeedButton11);
        modes_.Press(remembered);
        break;
    case Insulation:
        // Set before the press, since InsulationMode calls CircleOrStroke, which takes both the
        // caption and Sinko_Typ from this button.
        SpeedButton19->setChecked(KomandSet2.Sinko_Typ == kInsulationStrokes);
        modes_.Press(Insulation);
        break;
    case Arcs:
    case Sine:
    case Cloud:
    case HandDrawn:
    case SplineB: modes_.Press(remembered); break;
    default: break;
    }
    SelectAndFocus(ComboCalc1);
}

// Every control that belongs to a page must be set here, or it would stay visible on all of them.
// The nine mode buttons are left out on purpose of that rule: they remain on show whatever the
// page.
void TFrame27::ShowPage(int page)
{
    // The pages whose curves use the division count. The three-point arcs have their own confirm
    // and back buttons and no count.
    const bool curves = page == SplinePage || page == CloudPage || page == BezierPage || page == PlainPage;
    SpeedButton3->setVisible(page == ArcsPage);
    SpeedButton4->setVisible(page == ArcsPage);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton6, Label1, ComboCalc1})
        w->setVisible(curves);
    SpeedButton21->setVisible(page == SplinePage || page == BezierPage || page == PlainPage);
    SpeedButton22->setVisible(page == SplinePage);
    SpeedButton10->setVisible(page == SplinePage || page == BezierPage);
    SpeedButton11->setVisible(page == SplinePage || page == BezierPage);
    SpeedButton20->setVisible(page == CloudPage);
    Label7->setVisible(page == CloudPage);
    ComboBox1->setVisible(page == CloudPage);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton14, SpeedButton16, SpeedButton15})
        w->setVisible(page == HandDrawnPage);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, ComboCalc2, Label3, ComboCalc3, Label4, ComboCalc4})
        w->setVisible(page == SinePage);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboCalc5, SpeedButton18, SpeedButton9, Label6, ComboCalc6})
        w->setVisible(page == SinePage || page == InsulationPage);
    for (QWidget* w : std::initializer_list<QWidget*>{Label8, ComboCalc7, SpeedButton19, ComboCalc8, Label10, ComboCalc9})
        w->setVisible(page == InsulationPage);
    // Comes last because the width the strip needs depends on which controls have just been shown
    // or hidden.
    FitToStrip(*this);
}

// Handles the continuous arcs, both splines, both Bézier modes and the cloud. The old input is
// cancelled first, then the page is shown, and then the command and the curve kind are set, so
// points of the former mode do not run on into the new one.
void TFrame27::CurveMode(int mode)
{
    TcadBox* box = Context().canvas;
    if (box)
        box->All_Esc(false);
    PointsDropped();
    // The arcs run under a command of their own and use neither a curve kind nor a division count,
    // so the rest is skipped and SpBeze_type keeps its value for the other modes.
    if (mode == Arcs) {
        ShowPage(ArcsPage);
        if (box)
            box->FButonType = dtkyokusen3ten;
        SelectAndFocus(ComboCalc1);
        return;
    }
    switch (mode) {
    case SplineA: ShowPage(SplinePage); break;
    case BezierA: ShowPage(BezierPage); break;
    case Cloud: ShowPage(CloudPage); break;
    default: ShowPage(PlainPage); break;
    }
    if (box) {
        box->FButonType = dtSupuLine;
        uint8_t& kind = box->SunPo.SpBeze_type;
        // SplineA, BezierA and the cloud take their kind from the toggles on their page; the two b
        // modes have a fixed kind. BezierA with 閉曲線 down gives 3, BezierB gives 8 whatever the
        // toggles say.
        switch (mode) {
        case SplineA: SplineKind(); break;
        case SplineB: kind = kSplineB; break;
        case BezierA: kind = SpeedButton10->isChecked() ? kBezierOpen : kBezierClosed; break;
        case BezierB: kind = kBezierB; break;
        case Cloud: kind = SpeedButton20->isChecked() ? kCloudArcs : kCloudLines; break;
        default: break;
        }
        // Choosing an index also rewrites the edit text, so the count has to be written after it.
        // In the other order the box would end up showing the first entry, 4.
        ComboCalc1->setCurrentIndex(0);
        ComboCalc1->setEditText(QString::number(box->SunPo.RenzokuSen));
    }
    SelectAndFocus(ComboCalc1);
    if (QAction* back = Context().host.back)
        back->setEnabled(true);
}

// Joins the open/closed and the line/arc toggles into one of four kinds: open with 線 is 0, closed
// with 線 is 2, open with 円弧 is 6 and closed with 円弧 is 7.
void TFrame27::SplineKind()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // Neither 開曲線 nor 閉曲線 down counts as closed.
    const bool open = SpeedButton10->isChecked();
    if (SpeedButton22->isChecked())
        box->SunPo.SpBeze_type = open ? kSplineOpenArcs : kSplineClosedArcs;
    else
        box->SunPo.SpBeze_type = open ? kSplineOpenLines : kSplineClosedLines;
}

// Only SplineA and BezierA have an open and a closed form. In other modes the kind is left alone,
// so the fixed 9 of SplineB, for instance, is not overwritten.
void TFrame27::OpenOrClosed()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (modes_.Current() == BezierA)
        box->SunPo.SpBeze_type = SpeedButton10->isChecked() ? kBezierOpen : kBezierClosed;
    else if (modes_.Current() == SplineA)
        SplineKind();
}

void TFrame27::LineOrArc()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->FButonType = dtSupuLine;
    int32_t n = 0;
    // A text that is not a whole number keeps the old count; 2 is taken as 4 and 100 as 40.
    if (TryStrToInt(ComboCalc1->currentText().trimmed(), n))
        box->SunPo.RenzokuSen = std::clamp(n, kLeastDivisions, kMostDivisions);
    SplineKind();
}

void TFrame27::TakeDivisions()
{
    // Before the first layout the boxes show their form's texts, not the
    // values kept; a mouse over the panel as it appears (after Esc, which
    // opens it anew) may focus a box, which clicks it. Nothing is taken.
    if (!LaidOut())
        return;
    int32_t n = 0;
    // A text that is not a whole number keeps the count the canvas has.
    if (!TryStrToInt(ComboCalc1->currentText().trimmed(), n))
        return;
    // Only the canvas's count is clamped. The box keeps the text as typed, so with 50 in the box
    // the curve is drawn with 40.
    if (TcadBox* box = Context().canvas)
        box->SunPo.RenzokuSen = std::clamp(n, kLeastDivisions, kMostDivisions);
    // This stores the position in the list, not the count: the entry 10 is kept as 6. With no
    // entry chosen the index is -1, which must not be cast to the unsigned setting.
    const int index = ComboCalc1->currentIndex();
    if (index >= 0)
        KomandoSettei.Bunkatu_No = static_cast<uint8_t>(index);
}

// The target of Enter, through the hidden Button1. It makes the same canvas calls as the two 確定
// buttons, chosen by sub-mode because only one of those buttons belongs to the page on show. The
// sine, insulation and hand-drawn modes have nothing to confirm here.
void TFrame27::Confirm()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    switch (modes_.Current()) {
    case Arcs: box->services.curve().kyokusen3ten_Zikou(*box); break;
    case SplineA:
    case SplineB:
    case BezierA:
    case BezierB:
    case Cloud: box->services.curve().SupuLine_Zikou(*box, false); break;
    default: break;
    }
}

// Works on a range of existing figures instead of clicked points, so the canvas is put into its
// range command. 実行 is greyed on entry and comes back through RangeReady once a range has been
// chosen in this mode.
void TFrame27::HandDrawnMode()
{
    ShowPage(HandDrawnPage);
    SpeedButton14->setEnabled(false);
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    PointsDropped();
    box->FButonType = dtHani;
    SetLinesOnlyFilter(box->SunPo.SyoukyoTyp);
}

void TFrame27::SineMode()
{
    TcadBox* box = Context().canvas;
    if (box)
        box->All_Esc(false);
    PointsDropped();
    ShowPage(SinePage);
    // Unlike the canvas, set2 is used without a null test, so the context must supply it whenever
    // this mode can be entered.
    RKomandSet2& set2 = *Context().set2;
    set2.Sinko_Typ = kSine;
    // The boxes show the sine kept for the run, and the command draws what
    // they show; a value of nothing starts over.
    ComboCalc2->setEditText(FloatToStr(set2.Sinko_Sinpuku != 0 ? set2.Sinko_Sinpuku : kFirstSineSize));
    ComboCalc3->setEditText(FloatToStr(set2.Sinko_Sycle != 0 ? set2.Sinko_Sycle : kFirstSineSize));
    ComboCalc4->setEditText(QString::number(set2.Sinko_Bunkatu > 0 ? set2.Sinko_Bunkatu : kFirstSineSteps));
    if (box) {
        box->FButonType = dtsinko;
        ShowValue(ComboCalc5, box->SunPo.EnSets_r);
    }
    // Once the panel is laid out this stores what the boxes show. An amplitude kept as 0 is shown
    // as 100, written back as 100, and gives 50 for each of the two half widths. No message is
    // wanted, as the texts were set by the code.
    SineValues(false);
    SelectAndFocus(ComboCalc2);
}

// Shares the command dtsinko with the sine, but fills its boxes from KomandoSettei and not from
// the sine's values.
void TFrame27::InsulationMode()
{
    ShowPage(InsulationPage);
    TcadBox* box = Context().canvas;
    if (box) {
        box->All_Esc(false);
        box->FButonType = dtsinko;
        ShowValue(ComboCalc5, box->SunPo.EnSets_r);
        // The width is split evenly over the two sides: 100 gives 50 and 50. InsulationSizes
        // repeats this whenever the width is edited.
        box->SunPo.Wsen_Kan1 = box->SunPo.Wsen_kan2 = KomandoSettei.haba / 2;
    }
    PointsDropped();
    ShowValue(ComboCalc7, KomandoSettei.haba);
    ShowValue(ComboCalc8, KomandoSettei.r_kei);
    ShowValue(ComboCalc9, KomandoSettei.r_aki);
    // Needed on each entry and not only on a click, because SineMode sets the kind to the plain
    // sine.
    CircleOrStroke();
    SelectAndFocus(ComboCalc7);
}

void TFrame27::SineValues(bool tell)
{
    if (!LaidOut())
        return;
    // A text that is no number yet (an expression being typed) keeps the
    // value the sine has; a click on it says so.
    const std::optional<double> amplitude = CurveBoxNumber(ComboCalc2);
    const std::optional<double> cycle = CurveBoxNumber(ComboCalc3);
    // Both boxes are checked before anything is stored, and each value is stored on its own: a bad
    // amplitude is reported, yet a good cycle beside it is still taken.
    for (auto [v, b] : {std::pair{amplitude, ComboCalc2}, std::pair{cycle, ComboCalc3}})
        if (!v && tell)
            CurveNotANumber(b);
    RKomandSet2& set2 = *Context().set2;
    if (amplitude)
        set2.Sinko_Sinpuku = *amplitude;
    if (cycle)
        set2.Sinko_Sycle = *cycle;
    SineSteps();
    // Uses the stored amplitude, not the box, so the half widths stay in step with it even while
    // the box holds no number. An amplitude of 500 gives 250 and 250.
    if (TcadBox* box = Context().canvas)
        box->SunPo.Wsen_Kan1 = box->SunPo.Wsen_kan2 = set2.Sinko_Sinpuku / 2;
}

void TFrame27::SineSteps()
{
    if (!LaidOut())
        return;
    int32_t steps = 0;
    // Empty, fractional, zero and negative texts leave the last good step count in place.
    if (TryStrToInt(ComboCalc4->currentText().trimmed(), steps) && steps > 0)
        Context().set2->Sinko_Bunkatu = steps;
}

// Takes the fixed angle of the sine and insulation pages. An unreadable text leaves both the angle
// and the step untouched, with a message only after a click.
void TFrame27::CurveAngle(bool tell)
{
    if (!LaidOut())
        return;
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const std::optional<double> angle = CurveBoxNumber(ComboCalc6);
    if (!angle) {
        if (tell)
            CurveNotANumber(ComboCalc6);
        return;
    }
    box->SunPo.H_kakudo = *angle;
    // The step is read again from its box, and an unreadable one counts as 0. The test below then
    // turns it into 90: angle 30 with an empty step box ends as angle 30, step 90.
    box->SunPo.EnSets_r = CurveBoxNumber(ComboCalc5).value_or(0);
    // An angle with no step would lock nothing: it turns the step on.
    if (box->SunPo.EnSets_r == 0) {
        // Index 1 is the entry 90 in this box's list, which is not sorted (0, 90, 15, ...). If the
        // list changes, this index, the one in AnglePicked and the 90 written beside them have to
        // change together.
        ComboCalc5->setCurrentIndex(1);
        box->SunPo.EnSets_r = 90;
    }
}

// An unreadable step is taken as 0, which means no step, and nothing is reported.
void TFrame27::AngleStep()
{
    if (!LaidOut())
        return;
    if (TcadBox* box = Context().canvas)
        box->SunPo.EnSets_r = CurveBoxNumber(ComboCalc5).value_or(0);
}

void TFrame27::EveryStep()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // Switches the step off and on. The former step is not remembered: 15 goes to 0, and the next
    // press gives 90.
    box->SunPo.EnSets_r = box->SunPo.EnSets_r == 0 ? 90 : 0;
    CommitValue(ComboCalc5, box->SunPo.EnSets_r);
}

// Stores all three sizes whichever box changed. Unreadable texts are replaced without a message,
// so KomandoSettei does not keep an earlier size for them.
void TFrame27::InsulationSizes(bool onKey)
{
    if (!LaidOut())
        return;
    KomandoSettei.haba = CurveBoxNumber(ComboCalc7).value_or(0);
    // While keys are typed an unreadable text counts as 0.1 here and not as 0, so clearing the box
    // to type a new size does not set the size to zero. After a click it counts as 0.
    KomandoSettei.r_kei = CurveBoxNumber(ComboCalc8).value_or(onKey ? 0.1 : 0);
    KomandoSettei.r_aki = CurveBoxNumber(ComboCalc9).value_or(0);
    if (TcadBox* box = Context().canvas)
        box->SunPo.Wsen_Kan1 = box->SunPo.Wsen_kan2 = KomandoSettei.haba / 2;
}

// The box beside this button feeds r_kei in both states. The caption tells the user whether that
// number is a circle diameter or a stroke length, so caption and kind are always changed together.
void TFrame27::CircleOrStroke()
{
    const bool strokes = SpeedButton19->isChecked();
    SpeedButton19->setText(strokes ? QStringLiteral("線長さ") : QStringLiteral("円直径"));
    KomandSet2.Sinko_Typ = strokes ? kInsulationStrokes : kInsulationArcs;
}

// Runs when the canvas reports a picked value, the end of the pick that SpeedButton9 started. As
// with a typed angle, a step of 0 is raised to 90 so that the angle takes effect.
void TFrame27::AnglePicked()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    TakePickedAngle(*box, *ComboCalc6, true);
    if (box->SunPo.EnSets_r == 0) {
        ComboCalc5->setCurrentIndex(1);
        box->SunPo.EnSets_r = 90;
    }
    SpeedButton9->setChecked(false);
}

void TFrame27::RangeReady() { SpeedButton14->setEnabled(true); }

// Reached from 実行 and from a confirmed range. The button is greyed afterwards, so another run by
// button needs a newly chosen range.
void TFrame27::RunHandDrawn()
{
    if (TcadBox* box = Context().canvas)
        box->services.curve().All_RandomHen(*box);
    SpeedButton14->setEnabled(false);
}

void TFrame27::PointsDropped()
{
    // The cancel emptied the pending points without a word from the
    // canvas: confirm and back of both kinds go grey and undo comes back.
    for (QToolButton* b : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6})
        b->setEnabled(false);
    if (QAction* back = Context().host.back)
        back->setEnabled(true);
}

// Called after a canvas step that leaves points waiting. FButonType decides which confirm and back
// pair is enabled, as the arcs and the other curves each have their own.
void TFrame27::Pending()
{
    TcadBox* box = Context().canvas;
    if (box && box->FButonType == dtkyokusen3ten) {
        SpeedButton3->setEnabled(true);
        SpeedButton4->setEnabled(true);
    } else if (box && box->FButonType == dtSupuLine) {
        SpeedButton5->setEnabled(true);
        SpeedButton6->setEnabled(true);
    }
    // While points are pending the general undo is off, and the panel's BACK button steps back
    // through the points instead. Settled and PointsDropped switch the undo on again; a new way of
    // ending a curve has to do so too.
    if (QAction* back = Context().host.back)
        back->setEnabled(false);
}

// The counterpart of Pending, called once the curve has been committed. It greys only the pair of
// the running command.
void TFrame27::Settled()
{
    TcadBox* box = Context().canvas;
    if (box && box->FButonType == dtkyokusen3ten) {
        SpeedButton3->setEnabled(false);
        SpeedButton4->setEnabled(false);
    } else if (box && box->FButonType == dtSupuLine) {
        SpeedButton5->setEnabled(false);
        SpeedButton6->setEnabled(false);
    }
    if (QAction* back = Context().host.back)
        back->setEnabled(true);
}

bool TFrame27::onNotify(int n)
{
    // A chosen range readies 実行 of the hand-drawn look; a confirmed one
    // runs it at once.
    if (n == canvas_notice::AreaConfirmed) {
        // The notice counts as handled in every mode, but only the hand-drawn mode acts on it.
        if (modes_.Current() == HandDrawn)
            RunHandDrawn();
        return true;
    }
    static constexpr std::array<HookRow<TFrame27>, 4> hooks{{
        {canvas_notice::StepDone, &TFrame27::Pending},
        {canvas_notice::Committed, &TFrame27::Settled},
        {canvas_notice::RangeChosen, &TFrame27::RangeReady},
        {canvas_notice::ValueTaken, &TFrame27::AnglePicked},
    }};
    // Other notices go through the table, and its result tells the caller whether one of the four
    // rows took the notice.
    return RunHookTable(*this, hooks, n);
}

void TFrame27::keyPressEvent(QKeyEvent* e)
{
    // An Enter that the focused control left to the panel confirms the
    // pending curve, as the panel's default button would.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // click() works on a hidden button as long as it is enabled, so this runs Confirm through
        // the connected signal.
        Button1->click();
        e->accept();
        return;
    }
    CommandPanel::keyPressEvent(e);
}

bool TFrame27::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    // The visibility test keeps this to the pages that have the division count. On the sine,
    // insulation, hand-drawn and arc pages the focus stays where it is.
    if (e->type() == QEvent::Enter && !ComboCalc1->hasFocus() && ComboCalc1->isVisible())
        ComboCalc1->setFocus();
    // The event is only watched, never consumed. Returning true would keep the buttons from
    // getting their own mouse events.
    return false;
}

} // namespace ui
