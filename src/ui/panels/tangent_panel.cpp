/*
 * Builds the tangent command strip and turns its buttons and boxes into the canvas's mode, radius
 * and angle. Two sub-modes share one row area: pressing one lays out its controls and presses the
 * kind last used in its group, which sets the canvas mode through LineKind or CircleKind. Values
 * go to the canvas's SunPo record as the boxes store them. An angle picked from a drawn line comes
 * back later as a notice, so the parallel or vertical choice waits in Hei_Encyoku between the two
 * steps.
 */
#include "ui/panels/tangent_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/picked_angle.h"
#include "ui/panels/value_box_reactions.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Index into the remembered settings. The sub-mode group is built with it and Started reads the
// same entry, so both have to use this one constant.
constexpr int kTangentSubModeSlot = 16;
// Small turns of a fine wheel do not switch between lines and circles.
constexpr int kTangentWheelThreshold = 3;
constexpr int kTangentSubModeOrder[] = {TFrame24::Lines, TFrame24::Circles};

// The option controls of the two rows, by their index in rowControls_.
enum TangentRowControl {
    TangentPointCircle, TangentCircleCircle, TangentAtPoint, TangentAtAngle, TangentParallelPick,
    TangentVerticalPick, TangentAngleLabel, TangentAngleBox,
    TangentThreeFigures, TangentThreePoints, TangentInscribed, TangentRadiusLabel, TangentRadiusBox,
};
// The order here is the order from left to right on the strip. The values are indexes into
// rowControls_, so a control added to the enum also needs its place in that array.
constexpr int kTangentLineRow[] = {TangentPointCircle,  TangentCircleCircle, TangentAtPoint,
                                   TangentAtAngle,      TangentParallelPick, TangentVerticalPick,
                                   TangentAngleLabel,   TangentAngleBox};
constexpr int kTangentCircleRow[] = {TangentThreeFigures, TangentThreePoints, TangentInscribed,
                                     TangentRadiusLabel, TangentRadiusBox};

} // namespace

// Only the sub-mode group gets the remembered settings. The two kind groups get null and -1, so
// their first choices are set by the SetDown calls further down.
TFrame24::TFrame24(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), subModes_(Context().kioku, kTangentSubModeSlot),
      lineKinds_(nullptr, -1), circleKinds_(nullptr, -1)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);

    SpeedButton1 = MakeStripButton(ScrollBox2, u"接線", u"接線ｺﾏﾝﾄﾞ");
    SpeedButton2 = MakeStripButton(ScrollBox2, u"接円", u"接円ｺﾏﾝﾄﾞ");
    int x = 0;
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->move(x, RowTop2);
        x += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, x + 2, StripHeight);

    QWidget* p = ScrollBox1;
    SpeedButton3 = MakeStripButton(p, u"点＆円", u"点と円の接線作画");
    SpeedButton4 = MakeStripButton(p, u"円＆円", u"円と円の接線作画");
    SpeedButton5 = MakeStripButton(p, u"点指定", u"指示点の位置の接線作画");
    SpeedButton9 = MakeStripButton(p, u"角度指定", u"指示角度の接線作画");
    SpeedButton10 = MakeStripButton(p, u"平行取得", u"線指示->水平角度取得　（右ｸﾘｯｸ反転角度）");
    SpeedButton11 = MakeStripButton(p, u"鉛直取得", u"線指示->鉛直角度取得　（右ｸﾘｯｸ反転角度）");
    Label2 = MakeStripLabel(p, u"角度");
    ComboCalc2 = new TComboCalc(p);
    SetItems(ComboCalc2, {u"0", u"15", u"30", u"45", u"60", u"90"});
    Hint(ComboCalc2, u"接線角度指示");
    Hint(Label2, u"接線角度指示");
    SpeedButton6 = MakeStripButton(p, u"3図形(円線点)", u"線、円、任意点から接円作画");
    SpeedButton7 = MakeStripButton(p, u"3点(外接円）", u"3点から接円（外接円）作画");
    SpeedButton8 = MakeStripButton(p, u"3点（内接円）", u"3点から接円（内接円）作画");
    Label1 = MakeStripLabel(p, u"円半径");
    ComboCalc1 = new TComboCalc(p);
    Hint(ComboCalc1, u"半径＝0　->任意半径接円　：　半径>0　->半径指定接円");
    Hint(Label1, u"半径＝0　->任意半径接円　：　半径>0　->半径指定接円");
    ComboCalc1->FWenter = true;
    for (TComboCalc* b : {ComboCalc1, ComboCalc2}) {
        b->setEditText(QStringLiteral("0"));
        b->setFixedWidth(72);
    }
    // Must follow the order of TangentRowControl entry by entry, since rows find their widgets by
    // that number. TangentAngleBox is 7, for example, and entry 7 here is ComboCalc2. A swapped
    // pair would show the wrong control in a row.
    rowControls_ = {SpeedButton3, SpeedButton4,  SpeedButton5,  SpeedButton9, SpeedButton10,
                    SpeedButton11, Label2,       ComboCalc2,    SpeedButton6, SpeedButton7,
                    SpeedButton8, Label1,        ComboCalc1};
    // Wide enough for the longer of the two rows.
    int rowWidth = 0;
    // Uses the same step as ShowRowOf, the control's width plus 2, so the area fits whichever row
    // is shown. Rows of 400 and 350 pixels give 402 with the 2 added below.
    for (std::span<const int> row : {std::span<const int>(kTangentLineRow),
                                     std::span<const int>(kTangentCircleRow)}) {
        int w = 0;
        for (int c : row)
            w += rowControls_[static_cast<size_t>(c)]->width() + 2;
        rowWidth = std::max(rowWidth, w);
    }
    ScrollBox1->setGeometry(ScrollBox2->width() + 6, 0, rowWidth + 2, StripHeight);
    resize(ScrollBox1->geometry().right() + 1, StripHeight);

    // Each sub-mode presses its group's current kind again, so returning to lines or circles also
    // puts the canvas back into the matching mode and not only the row on the strip.
    subModes_.Add(Lines, SpeedButton1, [this] {
        ShowRowOf(kTangentLineRow);
        lineKinds_.Press(lineKinds_.Current());
    });
    subModes_.Add(Circles, SpeedButton2, [this] {
        ShowRowOf(kTangentCircleRow);
        circleKinds_.Press(circleKinds_.Current());
    });
    subModes_.SetWheelOrder(kTangentSubModeOrder, kTangentWheelThreshold);
    subModes_.SetSpaceOrder(kTangentSubModeOrder);
    subModes_.SetDown(Lines);

    for (const auto& [mode, button] : {std::pair{dtSeSenTenEn, SpeedButton3},
                                       std::pair{dtSeSenEnEn, SpeedButton4},
                                       std::pair{dtSesentenSitei, SpeedButton5},
                                       std::pair{dtSesenKakuSitei, SpeedButton9}}) {
        const Sbuttontype m = mode; // clang before 16 cannot capture a structured binding
        lineKinds_.Add(m, button, [this, m] { LineKind(m); });
    }
    // Marks the first kind of the group, so that Current() has a kind to give when the sub-mode is
    // pressed for the first time.
    lineKinds_.SetDown(dtSeSenTenEn);
    for (const auto& [mode, button] : {std::pair{dtEnSeSen3sen, SpeedButton6},
                                       std::pair{dtEnSeSen3ten, SpeedButton7},
                                       std::pair{dtEnSeSen3tenN, SpeedButton8}}) {
        const Sbuttontype m = mode;
        circleKinds_.Add(m, button, [this, m] { CircleKind(m); });
    }
    circleKinds_.SetDown(dtEnSeSen3sen);
    ShowRowOf(kTangentLineRow);

    QObject::connect(SpeedButton10, &QToolButton::clicked, this, [this] { AnglePick(true); });
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this] { AnglePick(false); });

    // Shared by both boxes: the space key in either of them steps between lines and circles.
    auto step = [this] { subModes_.SpaceStep(); };
    SingleBoxReactions radius;
    // The canvas is looked up at each store, so a value entered while there is none is simply not
    // passed on.
    radius.store = [this](double v) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.EnSets_r = v;
    };
    radius.space = step;
    BindSingleBox(*this, *ComboCalc1, std::move(radius), nullptr);
    SingleBoxReactions angle;
    angle.store = [this](double v) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.H_kakudo = v;
    };
    angle.space = step;
    BindSingleBox(*this, *ComboCalc2, std::move(angle), nullptr);

    // The two areas are watched for the mouse coming in, the label for a click that clears the
    // radius.
    for (QWidget* w : {ScrollBox1, ScrollBox2, static_cast<QWidget*>(Label1)})
        w->installEventFilter(this);
}

TFrame24::~TFrame24()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

QString TFrame24::HistoryKey() const { return QStringLiteral("sesen_com"); }

// Besides naming the boxes whose lists are kept, this tells eventFilter which boxes count as
// already in use when the mouse enters the strip.
QList<QComboBox*> TFrame24::HistoryBoxes() const { return {ComboCalc1, ComboCalc2}; }

void TFrame24::Prepare()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    // Every opening starts with a circle of any radius and a level tangent,
    // whatever the boxes' lists remember.
    box->SunPo.EnSets_r = 0;
    box->SunPo.H_kakudo = 0;
}

// Without remembered settings the number is 0, which is Lines. A stored number other than 0 or 1
// presses nothing and leaves the line row that the constructor showed.
void TFrame24::Started()
{
    InstallHook();
    const uint8_t remembered = Context().kioku ? (*Context().kioku)[kTangentSubModeSlot] : 0;
    if (remembered == Lines || remembered == Circles)
        subModes_.Press(remembered);
    ComboCalc1->setFocus();
}

// Places the controls side by side from 0 with a gap of 2: widths of 40 and 50 put the second
// control at 42 and the third at 94.
void TFrame24::ShowRowOf(std::span<const int> controls)
{
    std::vector<RowPlace> row;
    int x = 0;
    for (int c : controls) {
        QWidget* w = rowControls_[static_cast<size_t>(c)];
        row.push_back({c, x, RowTopOf(w)});
        x += w->width() + 2;
    }
    ShowRow(rowControls_, row);
}

// Cancels what is in progress before the new mode is set. The angle controls follow the mode even
// without a canvas, so the strip stays consistent with the pressed button.
void TFrame24::LineKind(Sbuttontype mode)
{
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = mode;
    }
    // Only a tangent at an angle asks for one.
    const bool atAngle = mode == dtSesenKakuSitei;
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, ComboCalc2, SpeedButton10, SpeedButton11})
        w->setEnabled(atAngle);
    if (atAngle)
        ComboCalc2->setFocus();
}

void TFrame24::CircleKind(Sbuttontype mode)
{
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = mode;
    }
    // Only the circle touching three figures may be given its radius.
    const bool radius = mode == dtEnSeSen3sen;
    Label1->setEnabled(radius);
    ComboCalc1->setEnabled(radius);
}

// Remembers which of the two buttons was used, because TookAngle runs only when the line has been
// picked. LineKind enables both buttons for the angle kind alone, so that is the mode handed to
// the pick.
void TFrame24::AnglePick(bool parallel)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    Hei_Encyoku = parallel;
    StartAnglePick(*box, dtSesenKakuSitei);
}

// Second half of AnglePick: puts the canvas back into the angle mode, then lets the helper bring
// the picked angle into the box according to Hei_Encyoku.
void TFrame24::TookAngle()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->FButonType = dtSesenKakuSitei;
    TakePickedAngle(*box, *ComboCalc2, Hei_Encyoku);
}

bool TFrame24::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame24>, 1> hooks{{
        {canvas_notice::ValueTaken, &TFrame24::TookAngle},
    }};
    return RunHookTable(*this, hooks, n);
}

bool TFrame24::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    // Entering the strip gives the radius box the focus only when neither box has it, so that
    // moving the mouse does not interrupt typing in the angle box. A disabled radius box is left
    // alone.
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter) {
        if (!AnyBoxHasFocus(HistoryBoxes()) && ComboCalc1->isEnabled())
            ComboCalc1->setFocus();
        return false;
    }
    // The label clears the radius in the box only: the canvas takes it when
    // the box is clicked or typed in, as for any value the box shows.
    if (watched == Label1 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && Label1->isEnabled()) {
        CommitValue(ComboCalc1, 0);
        ComboCalc1->setFocus();
        return true;
    }
    return false;
}

} // namespace ui
