/*
 * Changes the scale, mirroring and angle of a placement on the canvas and shows the result in the
 * panel's boxes. The signs of b_x and b_y carry the mirroring, so scale changes must keep them.
 * The caller owns `count`, the position in the mirror cycle, which a scale preset sets back to 0.
 */
#include "ui/panels/placement_parameters.h"

#include "canvas/tcadbox.h"
#include "kernel/expr/value_box_expr.h"
#include "kernel/geometry/points.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/value_box_reactions.h"

#include <QCursor>
#include <QWidget>

namespace ui {

namespace {

constexpr double kNothingChosen = -100; // the mirror pop-up closed without an angle

} // namespace

const std::array<PopupItem, 12> kScalePresetMenu{{
    {u"1", 100},
    {u"0.86  A2→B3  A3→B4", 86},
    {u"0.81  B4→A4  B5→A5", 81},
    {u"0.7   A2→A3  A3→A4", 70},
    {u"0.61  A2→B4  A3→B5", 61},
    {u"0.5   A2→A4  A3→A5", 50},
    {u"0.43  A2→B5", 43},
    {u"-", 0},
    {u"2.0   A4→A2  B5→A3", 200},
    {u"1.41  A3→A2  A4→A3", 141},
    {u"1.22  A4→B4  A5→B5", 122},
    {u"1.15  B3→A2  B4→A3", 115},
}};

// The comparison is exact: 270 and angles between the quarters, such as 45, go to 0.
double NextQuarterAngle(double a) { return a == 0 ? 90 : a == 90 ? 180 : a == 180 ? 270 : 0; }

void AnglePlus90(TcadBox& box, TComboCalc& angle)
{
    CommitValue(&angle, AngleNormalize(box.SunPo.H_kakudo + 90));
    // The canvas takes the angle back from the box, so the two hold the same value.
    box.SunPo.H_kakudo = angle.Anser;
}

void AngleByStep(TcadBox& box, const TComboCalc& angle, bool add)
{
    // The box's value as the box would evaluate it.
    const kernel::BoxCalcResult r = kernel::EvaluateComboCalcText(angle.currentText());
    // Text that cannot be evaluated leaves the angle as it was.
    if (!r.ok())
        return;
    box.SunPo.H_kakudo += add ? r.value : -r.value;
}

// Three steps make a full round: from (1, 1) to (-1, 1), then (1, -1), then (1, 1) again.
void MirrorCycleStep(TcadBox& box, TComboBCalc& scale, int& count)
{
    RkoteiSun& sp = box.SunPo;
    switch (count) {
    case 0: sp.b_x = -sp.b_x, count = 1; break;
    case 1: sp.b_x = -sp.b_x, sp.b_y = -sp.b_y, count = 2; break;
    default: sp.b_y = -sp.b_y, count = 0; break;
    }
    CommitPair(&scale, sp.b_x, sp.b_y);
    SelectAndFocus(&scale);
}

void ScalePresets(QWidget& panel, PanelPopups& popups, TcadBox& box, TComboBCalc& scale,
                  int& count)
{
    const QPoint at(QCursor::pos().x() - 26, panel.window()->geometry().top() + 71);
    const int tag = popups.Menu(at, kScalePresetMenu, -1);
    // Drops the "-" row, whose tag is 0, and negative results.
    if (tag > 0)
        ScalePresetPick(box, scale, count, tag);
}

void ScalePresetPick(TcadBox& box, TComboBCalc& scale, int& count, int tag)
{
    RkoteiSun& sp = box.SunPo;
    const double f = tag / 100.0;
    // A mirrored placement stays mirrored.
    sp.b_x = sp.b_x < 0 ? -f : f;
    sp.b_y = sp.b_y < 0 ? -f : f;
    count = 0;
    CommitPair(&scale, sp.b_x, sp.b_y);
    SelectAndFocus(&scale);
}

void MirrorRotationPick(QWidget& panel, PanelPopups& popups, TcadBox& box, TComboBCalc& scale,
                        TComboCalc& angle)
{
    const PanelPopups::MirrorChoice c = popups.MirrorRotation(&panel, box, QCursor::pos());
    // The pop-up wrote what was chosen into the canvas; the boxes show it.
    CommitPair(&scale, box.SunPo.b_x, box.SunPo.b_y);
    if (c.keka_kakudo != kNothingChosen)
        CommitValue(&angle, box.SunPo.H_kakudo);
    SelectAndFocus(&scale);
}

} // namespace ui
