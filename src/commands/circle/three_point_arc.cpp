/*
 * Builds an arc in SunPo from three clicks, with FB_Switch as the step: Dstart and Kold are its
 * ends, and the third point lies on it. Move works the arc out for the cursor and Up for the
 * stored third point, both through ThreePointPending, so the rubber and the committed arc follow
 * the same rule. Points that give no circle draw and add nothing.
 */
#include "commands/circle/three_point_arc.h"

#include "commands/circle/circle_geometry.h"
#include "commands/circle/circle_point_input.h"
#include "commands/draw/point_input.h"

#include <QString>

namespace {

// The pending arc of SunPo through Dstart, Kold and p3; false when the
// three points give no circle.
bool ThreePointPending(TcadBox& box, Tpointdbl p3)
{
    // Centre and radius go to locals first, so a failure leaves the arc in SunPo as it was. Points
    // (0, 0), (10, 0) and (5, 5) give centre (5, 0) and radius 5; (0, 0), (10, 0) and (5, 0) lie
    // on one line and give false.
    Tpointdbl c{};
    double r = 0;
    if (!En3ten_Keisan(box.Dstart, box.Kold, p3, c, r))
        return false;
    box.SunPo.Enc_za = c;
    box.SunPo.En_r = r;
    ArcAnglesThrough(c, box.Dstart, box.Kold, p3, box.SunPo.En_f_kaku, box.SunPo.En_e_kaku);
    return true;
}

void ThreePointRefuse(TcadBox& box)
{
    box.S_button = _M_button::none;
    box.Gamen_Msg(QStringLiteral("1.2点目と同一点です"), false);
}

} // namespace

void En3ten_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    if (box.S_button == _M_button::none)
        return;
    const Tpointdbl o = box.PlacementOffset();
    if (box.S_button == _M_button::L) {
        const Tpointdbl p = Plus({X, Y}, o);
        switch (box.FB_Switch) {
        case _Bswitch::_off: box.Dstart = box.Dold = box.Kold = p; break;
        case _Bswitch::on1: box.Kold = p; break;
        // The third point has its own field, leaving Dold to the rubber's cursor position.
        case _Bswitch::on2: box.Eold = p; break;
        default: break;
        }
        return;
    }
    double x = X, y = Y;
    if (!ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    const Tpointdbl read{x, y};
    // The arc runs through the stored points, so the marker stands there,
    // offset included.
    const Tpointdbl stored = Plus(read, o);
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Dstart = box.Dold = box.Kold = stored; break;
    case _Bswitch::on1:
        // Checked before Kold is written, so a refused point leaves the stored ones unchanged.
        if (OnStoredPoint(stored, box.Dstart)) {
            ThreePointRefuse(box);
            return;
        }
        box.Kold = stored;
        break;
    case _Bswitch::on2:
        if (OnStoredPoint(stored, box.Dstart) || OnStoredPoint(stored, box.Kold)) {
            ThreePointRefuse(box);
            return;
        }
        box.Eold = stored;
        box.Gamen_Msg(QStringLiteral("点ﾋｯﾄ"), false);
        break;
    default: return;
    }
    box.HitTen_Mark(stored.x, stored.y, 0);
}

void En3ten_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (!ThreeClickMoveGoesOn(box, Shift, X, Y, true))
        return;
    if (OnStoredPoint(box.Dold, box.Dstart) || OnStoredPoint(box.Dold, box.Kold)) {
        // Keeps Dold off both stored points; right after the first click it equals Dstart, and
        // (100, 50) becomes (100.001, 50.001).
        box.Dold.x += 0.001;
        box.Dold.y += 0.001;
    }
    if (!ThreeClickRubberStep(box, QStringLiteral("1点目指示    [左クリック（自由）：右クリック（点読取り）]"),
                              QStringLiteral("2点目指示    [左クリック（自由）：右クリック（点読取り）]")))
        return;
    ThreeClickRubber(
        box, X, Y,
        [&] {
            if (!box.P_Switch)
                DrawSunPoArc(box, box.HHEn_typ);
            // Set even when nothing was drawn: if the new points then give no arc, SunPo still
            // holds the previous one, and erasing that again would draw it back.
            box.P_Switch = true;
        },
        [&] {
            // Three points on one line give no arc: none is shown then.
            if (!ThreePointPending(box, {X, Y}))
                return false;
            DrawSunPoArc(box, box.FPentyp);
            return true;
        });
}

void En3ten_Up(TcadBox& box, ShiftState, double, double)
{
    // The erase draws SunPo as the last move left it, so it has to come before the commit works
    // the arc out again from Eold.
    ThreeClickUp(box, [&] { DrawSunPoArc(box, box.FPentyp); },
                 [&] {
                     if (ThreePointPending(box, box.Eold)) {
                         DrawSunPoArc(box, box.FPentyp);
                         AddSunPoArc(box);
                     }
                 });
}

void En3ten_PickHandBack(TcadBox& box, double x, double y)
{
    ThreeClickPickHandBack(box, {x, y}, {&TcadBox::Dstart, &TcadBox::Kold, &TcadBox::Eold},
                           [&](_Bswitch step) {
                               // Starts Dold at the first point, as Down does for a click.
                               if (step == _Bswitch::_off)
                                   box.Dold = box.Dstart;
                           },
                           En3ten_Up);
}
