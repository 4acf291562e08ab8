/*
 * Builds a half circle in SunPo from three clicks, with FB_Switch as the step. The first two
 * points, Dstart and Kold, fix the centre, radius and end angles; the third only chooses which
 * half is kept, by the order of those angles. Move and Up pass their drawing as callbacks to the
 * shared three-click routines.
 */
#include "commands/circle/half_circle.h"

#include "commands/circle/circle_point_input.h"
#include "commands/draw/point_input.h"

#include <QString>

#include <algorithm>
#include <cmath>

void HalfCircleSide(TcadBox& box, Tpointdbl t)
{
    RkoteiSun& sp = box.SunPo;
    const double a = VectorAngleDeg(sp.Enc_za.x, sp.Enc_za.y, t.x, t.y);
    // Sorting first makes the result independent of the order the last call left. With ends at 0
    // and 180 degrees, a direction of 90 gives 0 to 180, and 270 gives 180 to 0. The lower angle
    // itself counts as inside, the higher does not.
    const double lo = std::min(sp.En_f_kaku, sp.En_e_kaku);
    const double hi = std::max(sp.En_f_kaku, sp.En_e_kaku);
    if (lo <= a && a < hi) {
        sp.En_f_kaku = lo;
        sp.En_e_kaku = hi;
    } else {
        sp.En_f_kaku = hi;
        sp.En_e_kaku = lo;
    }
}

namespace {

void HalfCircleDiameter(TcadBox& box)
{
    RkoteiSun& sp = box.SunPo;
    // Ends (0, 0) and (10, 0) give radius 5, centre (5, 0) and angles 180 and 0, not yet ordered
    // for a side.
    sp.En_r = PointDistance(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y) / 2;
    sp.Enc_za = {(box.Dstart.x + box.Kold.x) / 2, (box.Dstart.y + box.Kold.y) / 2};
    sp.En_f_kaku = VectorAngleDeg(sp.Enc_za.x, sp.Enc_za.y, box.Dstart.x, box.Dstart.y);
    sp.En_e_kaku = VectorAngleDeg(sp.Enc_za.x, sp.Enc_za.y, box.Kold.x, box.Kold.y);
}

bool HalfCircleSameAsFirst(TcadBox& box, Tpointdbl p)
{
    if (!OnStoredPoint(p, box.Dstart))
        return false;
    box.S_button = _M_button::none;
    box.Msg(QStringLiteral("1点目と同一です"));
    return true;
}

} // namespace

void HanEn_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    if (box.S_button == _M_button::none)
        return;
    // The side needs only a direction, so the third press takes the cursor as it is, with no point
    // read for either button.
    if (box.FB_Switch == _Bswitch::on2) {
        box.Dold = {X, Y};
        return;
    }
    double x = X, y = Y;
    if (box.S_button == _M_button::R && !ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::_off) {
        box.Dstart = {x, y};
    } else if (box.FB_Switch == _Bswitch::on1) {
        // A diameter of length 0 would add an invisible half circle.
        if (HalfCircleSameAsFirst(box, {x, y}))
            return;
        box.Kold = {x, y};
        HalfCircleDiameter(box);
    } else {
        return;
    }
    if (box.S_button == _M_button::R)
        box.HitTen_Mark(x, y, 0);
}

void HanEn_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // The drag menu leaves the rubber half circle where it is.
    ThreeClickMove(
        box, Shift, X, Y, false,
        [&] {
            // The XOR drawing must repeat the last rubber, so the angles are first put back to the
            // side of Dold.
            HalfCircleSide(box, box.Dold);
            if (!box.P_Switch) {
                DrawSunPoArc(box, box.HHEn_typ);
                box.P_Switch = true;
            }
        },
        [&] {
            HalfCircleSide(box, {X, Y});
            DrawSunPoArc(box, box.FPentyp);
            return true;
        });
}

void HanEn_Up(TcadBox& box, ShiftState, double, double)
{
    ThreeClickUp(box, [&] { DrawSunPoArc(box, box.FPentyp); },
                 [&] {
                     DrawSunPoArc(box, box.FPentyp);
                     AddSunPoArc(box);
                 });
}

void HanEn_PickHandBack(TcadBox& box, double x, double y)
{
    // The diameter's two ends, then the side.
    ThreeClickPickHandBack(box, {x, y}, {&TcadBox::Dstart, &TcadBox::Kold, &TcadBox::Dold},
                           [&](_Bswitch step) {
                               // Down, which otherwise works out the diameter, is not run for a
                               // point handed back.
                               if (step == _Bswitch::on1)
                                   HalfCircleDiameter(box);
                           },
                           HanEn_Up);
}
