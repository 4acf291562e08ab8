/*
 * Draws an arc from three clicks: the centre, the start point and the end direction, with the
 * radius either measured between the first two or fixed by the panel. Dstart keeps the centre and
 * Kold the end point, while Dold is first the start point and later the last cursor position. The
 * start direction therefore lives on in SunPo's two angle fields. The side on which the arc runs
 * is remembered from move to move in en_han1 for the arc on the screen, with en_han2 following one
 * move behind for the erase.
 */
#include "commands/circle/free_arc.h"

#include "commands/circle/circle_point_input.h"
#include "commands/draw/point_input.h"
#include "kernel/geometry/arcs.h"

#include <QString>

void ArcSideRule(double start, double angle, bool& side)
{
    uint8_t s = side ? 1 : 0;
    // The side changes only when AngleNear7 returns true; otherwise the earlier choice stands, so
    // the result depends on the path of the cursor and not on its position alone.
    if (AngleNear7(start, angle, s))
        side = s == 1;
}

namespace {

// The arc of fixed radius shares these handlers: its radius is the panel's,
// a real length.
bool FixedRadiusArc(const TcadBox& box) { return box.FButonType == dtEnkoKotei; }

double FreeArcRadius(const TcadBox& box)
{
    // The panel's radius is a real length and needs scaling; the free arc's was measured between
    // two canvas points and is used as it is.
    return FixedRadiusArc(box) ? box.Grupe_Scalewari(box.SunPo.En_r) : box.SunPo.En_r;
}

double FreeArcDirection(const TcadBox& box, Tpointdbl p)
{
    return VectorAngleDeg(box.Dstart.x, box.Dstart.y, p.x, p.y);
}

struct FreeArcAngles {
    double start, end;
};

// The arc from the start direction to the direction `a`, on the side `ccw`
// chooses, in the arc's own angles: the clicks give directions on the
// screen, and a tilted or flattened arc counts its angles from its tilt
// along its own ellipse.
FreeArcAngles FreeArcEnds(const TcadBox& box, double a, bool ccw)
{
    const RkoteiSun& sp = box.SunPo;
    auto own = [&](double direction) {
        return ArcAngleOfDirection(direction, sp.En_henpei, sp.En_katamuki);
    };
    // Both SunPo angles hold the start direction, so the choice only decides which end it becomes.
    // For a plain circle with the start at 30 and the cursor at 100 degrees, `ccw` gives 30 to
    // 100, and otherwise the arc is the rest, 100 to 30.
    if (ccw)
        return {own(sp.En_f_kaku), own(a)};
    return {own(a), own(sp.En_e_kaku)};
}

void FreeArcDraw(TcadBox& box, double a, bool ccw, uint8_t typ)
{
    const RkoteiSun& sp = box.SunPo;
    const FreeArcAngles arc = FreeArcEnds(box, a, ccw);
    box.Arcd2(box.Dstart.x, box.Dstart.y, FreeArcRadius(box), sp.En_henpei, arc.start, arc.end, sp.En_katamuki,
              typ, box.FCanvas);
}

void FreeArcStartGeometry(TcadBox& box)
{
    // For the free arc this overwrites SunPo.En_r, which FreeArcRadius reads from now on; the
    // fixed radius stays untouched.
    if (!FixedRadiusArc(box))
        box.SunPo.En_r = PointDistance(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    const double a = FreeArcDirection(box, box.Dold);
    // Must be taken before the first move of the third step, which overwrites Dold with the
    // cursor.
    box.SunPo.En_f_kaku = box.SunPo.En_e_kaku = a;
    ArcSideRule(a, a, box.en_han2);
    ArcSideRule(a, a, box.en_han1);
}

void FreeArcRefuse(TcadBox& box)
{
    // The release then does not advance the step, so the start point can be clicked again.
    box.S_button = _M_button::none;
    box.Gamen_Msg(QStringLiteral("1点目と同一です"), false);
}

} // namespace

void Enko_EraseShown(TcadBox& box)
{
    CircleXorPen(box, box.HHEn_col);
    // Dold and en_han1 still describe the arc on the screen, since a move updates both as it
    // draws.
    FreeArcDraw(box, FreeArcDirection(box, box.Dold), box.en_han1, box.HHEn_typ);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void Enko_Band(TcadBox& box)
{
    if (box.FB_Switch == _Bswitch::on2 && !box.P_Switch)
        Enko_EraseShown(box);
}

void Enko_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    if (box.S_button == _M_button::none)
        return;
    const Tpointdbl o = box.PlacementOffset();
    if (box.S_button == _M_button::L) {
        switch (box.FB_Switch) {
        // All three points start at the centre, so none keeps a value from the arc before.
        case _Bswitch::_off: box.Dstart = box.Dold = box.Kold = Plus({X, Y}, o); break;
        case _Bswitch::on1:
            // A start point on the centre would add an arc of radius 0.
            if (!FixedRadiusArc(box) && OnStoredPoint(Plus({X, Y}, o), box.Dstart)) {
                FreeArcRefuse(box);
                return;
            }
            box.Dold = Plus({X, Y}, o);
            FreeArcStartGeometry(box);
            break;
        case _Bswitch::on2: box.Kold = Plus({X, Y}, o); break;
        default: break;
        }
        return;
    }
    double x = X, y = Y;
    if (box.FB_Switch == _Bswitch::on1)
        box.Kold = {X, Y};
    if (!ReadPoint(box, x, y)) {
        // A failed read voids the press: the step stays and the release does nothing.
        box.S_button = _M_button::none;
        if (FixedRadiusArc(box) && box.FB_Switch == _Bswitch::_off)
            box.Gamen_Msg(QStringLiteral("点なし"), false);
        return;
    }
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Dstart = box.Dold = box.Kold = Plus({x, y}, o); break;
    case _Bswitch::on1:
        // A point that was read is refused on the centre for both kinds of arc.
        if (OnStoredPoint(Plus({x, y}, o), box.Dstart)) {
            FreeArcRefuse(box);
            return;
        }
        box.Dold = Plus({x, y}, o);
        FreeArcStartGeometry(box);
        if (!FixedRadiusArc(box))
            box.Msg(QStringLiteral("点ヒット"));
        break;
    case _Bswitch::on2: box.Kold = Plus({x, y}, o); break;
    default: return;
    }
    box.HitTen_Mark(x, y, 0);
}

void Enko_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // Each arc takes its side from the cursor it is drawn for.
    auto rubber = [&](Tpointdbl cursor, bool& side, uint8_t typ, bool shown) {
        const double a = FreeArcDirection(box, cursor);
        // The side is updated even when nothing is drawn, so that en_han2 sees the same cursor
        // positions as en_han1. After moves to A and B, a move to C first brings en_han2 up to B,
        // matching the arc to be erased, and then takes en_han1 on to C.
        ArcSideRule(box.SunPo.En_f_kaku, a, side);
        if (shown)
            FreeArcDraw(box, a, side, typ);
    };
    ThreeClickMove(
        box, Shift, X, Y, true, [&] { rubber(box.Dold, box.en_han2, box.HHEn_typ, !box.P_Switch); },
        [&] {
            rubber({X, Y}, box.en_han1, box.FPentyp, true);
            return true;
        });
}

void Enko_Up(TcadBox& box, ShiftState, double, double)
{
    ThreeClickUp(
        box, [&] { FreeArcDraw(box, FreeArcDirection(box, box.Dold), box.en_han1, box.FPentyp); },
        [&] {
            // The end comes from the clicked or read point in Kold, while the side is the one the
            // last move settled.
            const double e = FreeArcDirection(box, box.Kold);
            const RkoteiSun& sp = box.SunPo;
            const FreeArcAngles arc = FreeArcEnds(box, e, box.en_han1);
            FreeArcDraw(box, e, box.en_han1, box.FPentyp);
            // Stored with the same radius and converted angles as the drawing, so the stored
            // figure matches the one on the screen.
            box.EnData_Add(*box.MyDraw1, box.Dstart.x, box.Dstart.y, FreeArcRadius(box), sp.En_henpei,
                           arc.start, arc.end, sp.En_katamuki);
        });
}

void Enko_PickHandBack(TcadBox& box, double x, double y)
{
    // The centre, the start point, the end point.
    ThreeClickPickHandBack(box, {x, y}, {&TcadBox::Dstart, &TcadBox::Dold, &TcadBox::Kold},
                           [&](_Bswitch step) {
                               // At the first step the centre needs no further work. The start
                               // point needs its radius and direction, and the end point its side,
                               // because no move has settled one for it before Enko_Up commits.
                               if (step == _Bswitch::on1)
                                   FreeArcStartGeometry(box);
                               else if (step == _Bswitch::on2)
                                   ArcSideRule(box.SunPo.En_f_kaku, FreeArcDirection(box, box.Kold),
                                               box.en_han1);
                           },
                           Enko_Up);
}
