/*
 * Collects the points of a parametric figure as a chain of clicks. A press stores its candidate
 * point, in Dstart for the first, Kold for the second and Dold for later ones, and the release
 * holds it to the angle step, adds it to the polyline and writes it to HenPo. FB_Switch names the
 * point awaited: _off the first, on1 the second, on2 the third or fourth. The move handler shows
 * the segment to come, from the last chain point to Sold.
 */
#include "commands/parametric/figure_point_input.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/curves/pending_outline.h"
#include "commands/draw/point_input.h"
#include "commands/parametric/placement_notices.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"

#include <QString>

#include <algorithm>

namespace {

// `to` held to the script's angle step from `from`. A step too fine to count
// in (a script's own value) leaves the point free.
Tpointdbl StepLocked(const TcadBox& box, Tpointdbl from, Tpointdbl to)
{
    // AngleStepSnap reports an unusable step by throwing; caught here, it cannot break off a mouse
    // handler halfway.
    try {
        return AngleStepSnap(from.x, from.y, to.x, to.y, 0, box.SunPo.EnSets_r, 0);
    } catch (const RangeError&) {
        return to;
    }
}

// Voids the press: with S_button at none the release returns at once, and neither the step, the
// polyline nor HenPo changes.
void Refuse(TcadBox& box) { box.S_button = _M_button::none; }

// The input has its points: the mode ends and the panel hears it.
void FinishInput(TcadBox& box)
{
    // Callers store the last point in HenPo before coming here, and the notice goes out last, when
    // the mode is already closed.
    box.All_Esc(false);
    box.FB_Switch = _Bswitch::_off;
    box.PostNotification(parametric_notice::PointsEntered);
}

} // namespace

void HenkeiZukei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = CopyClickButton(Shift);
    const Tpointdbl o = box.PlacementOffset();
    const _Bswitch step = box.FB_Switch;
    switch (box.S_button) {
    case _M_button::L: {
        const Tpointdbl p = Plus({X, Y}, o);
        if (step == _Bswitch::_off) {
            box.Dstart = box.Dold = box.Kold = box.Sold = p;
            box.Hit_Switch = false;
            box.FMhan1 = 0;
        } else if (step == _Bswitch::on1) {
            box.Kold = p;
        } else {
            box.Dold = p;
        }
        return;
    }
    case _M_button::R: {
        double x = X, y = Y;
        if (!ReadPoint(box, x, y)) {
            Refuse(box);
            // The panel's pop-up is offered for the first two points only.
            if (step != _Bswitch::on2)
                box.FMhan1 = 1;
            return;
        }
        const Tpointdbl p = Plus({x, y}, o);
        if (step == _Bswitch::_off) {
            box.Dstart = box.Dold = box.Kold = p;
        } else {
            // The comparison uses the point as read, before the release holds it to the angle
            // step.
            if (CurvePointSame(p, step == _Bswitch::on1 ? box.Dstart : box.Kold)) {
                Refuse(box);
                box.services.prompt().Gamen_Msg(box, QStringLiteral(u"同一点"), false);
                return;
            }
            if (step == _Bswitch::on1) {
                box.Kold = p;
            } else {
                box.Dold = p;
                box.Hit_Switch = true;
            }
        }
        // The mark goes to the point read in the drawing, without the placement offset that the
        // stored point carries.
        box.HitTen_Mark(x, y, 0);
        return;
    }
    case _M_button::SR: {
        // A point on a figure starts the input; later it means nothing.
        if (step != _Bswitch::_off) {
            Refuse(box);
            return;
        }
        double x = X, y = Y;
        const uint8_t hit = CopyPointOnLine(box, x, y);
        // A result of 0 means that no figure gave a point; the click is voided and FMhan1 offers
        // the pop-up, as after a failed right click.
        if (hit == 0) {
            Refuse(box);
            box.FMhan1 = 1;
            return;
        }
        box.Dstart = box.Dold = box.Kold = Plus({x, y}, o);
        box.HitTen_Mark(x, y, hit == 2 ? 1 : 0);
        box.FMhan1 = 0;
        return;
    }
    default: return;
    }
}

void HenkeiZukei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        OutlineBand(box);
        box.S_button = _M_button::none;
        // No segment counts as shown any more, so the next move draws a new one without first
        // drawing over the old.
        box.P_Switch = true;
        box.FMhan1 = 0;
        return;
    }
    if (!Shift.is(0) && !Shift.is(ssShift) && !Shift.is(ssCtrl))
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(QStringLiteral(u"点指示    [左クリック（自由）：右クリック（点読取り）]"));
        box.services.prompt().Gamen_Msg(
            box, QStringLiteral(u" %1 点を指示").arg(box.SunPo.Henzu_kaisu), false);
        return;
    }
    TSupuLineobj* chain = SupuLine(box);
    // ChainLastPoint below needs a chain with at least one point.
    if (!chain || chain->kazu == 0)
        return;
    const Tpointdbl last = ChainLastPoint(*chain);
    OutlineRubberPen(box);
    if (!box.P_Switch)
        OutlineSegment(box, last, box.Sold);
    // Held to the step from the same chain point as in the release, so the segment shows where a
    // free click would land. Sold also has to keep this end, because the next move uses it to take
    // the segment away.
    box.Sold = StepLocked(box, last, {X, Y});
    OutlineSegment(box, last, box.Sold);
    // Puts the pen back to plain drawing, so that later output is not made in the rubber segment's
    // mode.
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = false;
    box.Msg(QStringLiteral(u"点指示   [左クリック：（自由）  右クリック：（点読取り）]"));
}

void HenkeiZukei_Up(TcadBox& box, ShiftState, double, double)
{
    TSupuLineobj* chain = SupuLine(box);
    if (box.S_button == _M_button::none || !chain)
        return;
    RHenpointdate& h = box.HenPo;
    const auto store = [&h](size_t entry, Tpointdbl p) {
        h.Hpoint_x[entry] = p.x;
        h.Hpoint_y[entry] = p.y;
    };
    const uint8_t wanted = box.SunPo.Henzu_kaisu;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        h = {};
        box.FB_Switch = _Bswitch::on1;
        store(0, box.Dstart);
        chain->Cls();
        chain->Add(box.Dstart.x, box.Dstart.y);
        return;
    case _Bswitch::on1:
        box.FB_Switch = _Bswitch::on2;
        // Kold is replaced by the held point, so the polyline, HenPo and the later same-point test
        // share one value.
        box.Kold = StepLocked(box, ChainLastPoint(*chain), box.Kold);
        OutlineAddPoint(box, *chain, box.Kold);
        box.Hit_Switch = false;
        store(1, box.Kold);
        // HenPo holds four points: a count below 2 ends here too.
        if (wanted <= 2)
            FinishInput(box);
        return;
    case _Bswitch::on2: {
        box.Dold = StepLocked(box, ChainLastPoint(*chain), box.Dold);
        OutlineAddPoint(box, *chain, box.Dold);
        box.Hit_Switch = false;
        // With point_count 0 this is entry 2, the third point: a wanted count of 3 ends the input,
        // since 2 + 1 is 3. With 4 wanted, point_count rises to 1 and the next point takes entry
        // 3. The min keeps the entry inside HenPo's four places, and the numbering relies on
        // point_count being 0 when the third point arrives.
        const size_t entry = std::min<size_t>(box.point_count + 2u, 3);
        store(entry, box.Dold);
        // The fourth point ends the input whatever the count asks.
        if (entry == 3 || wanted == entry + 1)
            FinishInput(box);
        else
            ++box.point_count;
        return;
    }
    default: return;
    }
}
