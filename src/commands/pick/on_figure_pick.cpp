/*
 * Turns a click into a point on a reference figure and hands it to the interrupted command. The
 * press stores the clicked point, or with the right button the snapped one, in Dhitten and raises
 * Hit_Switch. The release looks the reference up again by PointPickNo and PointPickSerial, moves
 * the point onto it and passes it to pick::ApplyRow. The two crossing functions leave their output
 * untouched when they fail, so the release can go on from the pressed point.
 */
#include "commands/pick/on_figure_pick.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/line_pick.h"
#include "commands/pick/midpoint_table.h"
#include "commands/pick/pick_press.h"
#include "commands/pick/point_pick_modes.h"

#include <cmath>
#include <numbers>
#include <span>

namespace {

// The two points of a reference line: a line's ends, a text's base line.
bool ReferenceLineOf(const Rdata& f, Tpointdbl& a, Tpointdbl& b)
{
    if (f.ztyp == DrSen) {
        a = {f.x1, f.y1};
        b = {f.x2, f.y2};
        return true;
    }
    if (f.ztyp == DrMozi) {
        a = {f.mx1, f.my1};
        b = {f.mx2, f.my2};
        return true;
    }
    return false;
}

} // namespace

bool LineEllipseCrossingNearest(Tpointdbl a, Tpointdbl b, Tpointdbl c, double r, double henpei,
                                double katamukiDeg, Tpointdbl near, Tpointdbl& out)
{
    // Written as !(r > 0) so that NaN is rejected as well as zero and negative values; henpei is a
    // divisor below.
    if (!(r > 0) || !(henpei > 0))
        return false;
    // In the ellipse's own frame, with its minor axis stretched, it is the
    // circle of radius r; the line's parameter is the same in both frames.
    const double t = katamukiDeg * (std::numbers::pi / 180.0);
    const double ct = std::cos(t), st = std::sin(t);
    auto local = [&](Tpointdbl p) {
        // Move the centre to the origin, turn by minus the tilt, then divide the minor axis by
        // henpei. These steps are affine, so a fraction along a-b stays the same fraction along
        // p-q.
        const double dx = p.x - c.x, dy = p.y - c.y;
        return Tpointdbl{dx * ct + dy * st, (-dx * st + dy * ct) / henpei};
    };
    const Tpointdbl p = local(a), q = local(b);
    const double dx = q.x - p.x, dy = q.y - p.y;
    // Put p + u(q - p) into x² + y² = r² and solve A·u² + B·u + C = 0. A is the squared length of
    // the segment, so coinciding points a and b end here instead of dividing by zero.
    const double A = dx * dx + dy * dy;
    if (A < 1e-24)
        return false;
    const double B = 2 * (p.x * dx + p.y * dy);
    const double C = p.x * p.x + p.y * p.y - r * r;
    const double disc = B * B - 4 * A * C;
    if (disc < 0)
        return false;
    const double s = std::sqrt(disc);
    bool found = false;
    double best = 0;
    // With a = (-10, 0), b = (10, 0), r = 5, henpei 1 and the centre at the origin, A = 400, B =
    // -400, C = 75 and s = 200. That gives u = 0.25 and 0.75, the points x = -5 and x = 5; a click
    // at (4, 1) takes x = 5. u is not limited to 0..1, so the line counts as endless. A tangent
    // gives the same root twice.
    for (double u : {(-B - s) / (2 * A), (-B + s) / (2 * A)}) {
        const Tpointdbl w{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
        const double d = std::hypot(w.x - near.x, w.y - near.y);
        if (!found || d < best) {
            found = true;
            best = d;
            out = w;
        }
    }
    return found;
}

bool SenKouten_Keisan(TcadBox& box, int32_t index, uint64_t serial, double& x, double& y)
{
    Tdrawinp& store = *box.MyDraw1;
    const Rdata* ref = StillPicked(box, index, serial);
    Tpointdbl a1{}, a2{};
    if (!ref || !ReferenceLineOf(*ref, a1, a2) || store.Fdata.empty() || !(box.Fbairitu > 0))
        return false;
    const int32_t k = NearestLineOrCircle(box, x, y);
    // Without this test a click nearest the reference itself would try to cross the line with
    // itself.
    if (k < 0 || k == index)
        return false;
    const Rdata& other = store.Fdata[static_cast<size_t>(k)];
    if (other.ztyp == Dren) {
        Tpointdbl w{};
        if (!LineEllipseCrossingNearest(a1, a2, {other.ex1, other.ey1}, other.r, other.henpei, other.katamuki,
                                        {x, y}, w))
            return false;
        x = w.x;
        y = w.y;
        return true;
    }
    const Tpointdbl b1{other.x1, other.y1}, b2{other.x2, other.y2};
    // The cross product of the two directions, zero for parallel lines. The bound is absolute, so
    // it depends on the lengths of the lines as well as on their angle.
    const double d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
    if (std::fabs(d) < 1e-8)
        return false;
    // For (0,0)-(10,0) and (4,-2)-(4,2), d = 40 and t = 16 / 40 = 0.4, which gives (4, 0). t may
    // fall outside 0..1, as both lines are extended.
    const double t = ((a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y)) / d;
    x = a1.x + t * (a2.x - a1.x);
    y = a1.y + t * (a2.y - a1.y);
    return true;
}

void SenZyouTen2_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.FButonType != dtSenzyouten2)
        return;
    box.S_button = pick::ButtonOfPress(Shift, box.S_button);
    const Tpointdbl o = box.PlacementOffset();
    if (box.S_button == _M_button::L) {
        box.Dold = box.Dhitten = {X + o.x, Y + o.y};
        box.Hit_Switch = true;
    } else if (box.S_button == _M_button::R) {
        double x = X, y = Y;
        if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.GridLines(),
                                          std::span<const Rmoziretu2>(box.FMyMoziRetu), false)) {
            // With the button cleared, the release handler returns at its first test, so a failed
            // snap writes no point to the command.
            box.S_button = _M_button::none;
            box.services.prompt().Msg(box, QStringLiteral(u"図形がありません"));
            return;
        }
        box.Dhitten = {x + o.x, y + o.y};
        box.services.prompt().HitTen_Mark(box, x, y, 0);
        box.Hit_Switch = true;
    }
}

void SenZyouTen2_Up(TcadBox& box, ShiftState, double X, double Y)
{
    if (box.FButonType != dtSenzyouten2 || box.S_button == _M_button::none || !box.Hit_Switch)
        return;
    const int32_t index = box.PointPickNo;
    const FigureSerial serial = box.PointPickSerial;
    // A null reference skips both figure branches below, and the point goes on as it was pressed.
    const Rdata* ref = StillPicked(box, index, serial);
    Tpointdbl P = box.Dhitten;
    if (ref && (ref->ztyp == DrSen || ref->ztyp == DrMozi)) {
        // The right button asks only for the foot of the snapped point. The left button tries the
        // crossing first and falls back to the foot; if that fails too, the pick stays open for
        // another press.
        if (box.S_button == _M_button::R) {
            if (!SenZyouTen_Keisan(box, index, serial, P.x, P.y)) {
                box.Hit_Switch = false;
                return;
            }
            box.services.prompt().HitTen_Mark(box, P.x, P.y, 0);
        } else if (SenKouten_Keisan(box, index, serial, P.x, P.y)) {
            // A crossing at the paper's corner is as good as any other.
            box.services.prompt().HitTen_Mark(box, P.x, P.y, 1);
        } else if (!SenZyouTen_Keisan(box, index, serial, P.x, P.y)) {
            box.Hit_Switch = false;
            return;
        }
    } else if (ref && ref->ztyp == Dren) {
        EnZyouTen_Keisan(box, index, serial, P.x, P.y);
    }
    // P goes in as a given point, so the row writes it as it is and not halfway from the old
    // field. While the row waits for the other button the reference is kept, because the next
    // click needs it again.
    if (pick::ApplyRow(box, pick::OnFigureRows(), {}, P, true, {X, Y}) != pick::Applied::Waiting) {
        box.PointPickNo = -1;
        box.PointPickSerial = NoFigureSerial;
    }
}
