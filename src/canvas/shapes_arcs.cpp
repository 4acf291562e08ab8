// Circles, arcs, ellipses and elliptic arcs in world coordinates, drawn as
// polygons whose number of sides follows the curve's size on screen. Curves
// far larger than the view are narrowed to the directions that face it; the
// pre-tested form skips curves that cannot show at all.

#include "canvas/segments_draw.h"
#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using canvas::ArcDrawer;

double N(double a) { return AngleNormalize(a); }

// The counter-clockwise angle from a to b.
double Sweep(double a, double b) { return b >= a ? std::fabs(b - a) : std::fabs(b + 360 - a); }

// Clamps instead of wrapping: a pattern length of INT32_MAX plus 1 stays INT32_MAX rather than
// turning negative.
int32_t SaturateInt32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The parametric angle, plus the tilt, of the point where the ray from the
// centre at world angle a meets the tilted ellipse. The quadrant count stays
// a double: an angle far outside one turn must not reach an integer
// conversion.
double ParamAngle(double a, double r, double henpei, double katamuki)
{
    // The angle is split into a quadrant k and a remainder u, because the two half axes swap roles
    // in odd quadrants. With henpei 0.5 and no tilt, 45 degrees gives atan(2), about 63.4, while
    // 135 gives 90 + atan(0.5), about 116.6.
    const double theta = N(a - katamuki);
    const double k = std::trunc(theta / 90);
    const double u = (theta - 90 * k) * kDegToRad;
    double at;
    if (std::fmod(k, 2.0) == 0)
        at = std::atan2(r * std::sin(u), r * henpei * std::cos(u)) * kRadToDeg;
    else
        at = std::atan2(r * henpei * std::sin(u), r * std::cos(u)) * kRadToDeg;
    if (at < 0)
        at += 360;
    const double t = 90 * k + at;
    return N(N(t) + katamuki);
}

bool InView(const TcadBox& box, double x, double y)
{
    // The view's corners may be stored in either order, so each axis is sorted first; points on
    // the border count as inside.
    return std::min(box.left_x, box.Right_x) <= x && x <= std::max(box.left_x, box.Right_x) &&
           std::min(box.left_y, box.Right_y) <= y && y <= std::max(box.left_y, box.Right_y);
}

// How DrawArc strokes a line type: none ends the drawing, solid uses the canvas's own line calls,
// and pattern sends each side through the box's pixel walk.
enum class Stroke { none, solid, pattern };

// Loads the pixel walk's pattern of line type typ from the screen table as
// it stands (no thinning at small zoom); what the type draws.
Stroke SetUpArcPattern(TcadBox& box, uint8_t typ)
{
    if (typ == 1 || typ == 10 || typ == 20)
        return Stroke::solid;
    // Besides drawing nothing for other types, this keeps the Senpitch index below within 2 to 9.
    if (typ < 2 || typ > 9)
        return Stroke::none;
    const RSenpitch& p = box.Senpitch[typ];
    // Held in 64 bits so that the first + 1 below cannot overflow before it is clamped.
    const int64_t first = p[0], second = p[1], gap = p[3];
    switch (typ) {
    case 5:
    case 6:
        box.ppitch_a1 = SaturateInt32(first);
        box.ppitch_b1 = SaturateInt32(second);
        box.ppitch_c1 = 0;
        break;
    case 7:
    case 8:
        box.ppitch_a1 = SaturateInt32(first);
        box.ppitch_b1 = SaturateInt32(second);
        box.ppitch_c1 = SaturateInt32(second);
        break;
    default: // 2, 3, 4 and 9
        box.ppitch_a1 = SaturateInt32(first + 1);
        box.ppitch_b1 = 0;
        box.ppitch_c1 = 0;
        break;
    }
    box.paki = SaturateInt32(gap);
    box.ptyp = typ;
    // The count restarts once per curve, not per side, so DrawArc itself does not begin the dashes
    // anew at every corner.
    box.Cnt = 0;
    return Stroke::pattern;
}

// A step of the curve in pixels, kept within reach of the screen: the end of
// a step that starts near the view can lie millions of pixels away on a huge
// curve, and a pixel walk or a saturated end would run through (or point
// along) pixels no screen shows.
struct PixelStep {
    int x0, y0, x1, y1;
};

bool StepWithinReach(double ax, double ay, double bx, double by, PixelStep& out)
{
    const double lim = canvas::kPixelReach;
    // The corners are already whole numbers, so within the limit the plain int casts lose nothing.
    if (std::fabs(ax) <= lim && std::fabs(ay) <= lim && std::fabs(bx) <= lim &&
        std::fabs(by) <= lim) {
        out = {int(ax), int(ay), int(bx), int(by)};
        return true;
    }
    double u0 = 0, u1 = 0;
    // u0 and u1 are fractions of the step where it enters and leaves the square: a step from 0 to
    // four times the limit along x would end at u1 = 0.25. A step that misses the square is
    // reported as false and DrawArc skips it.
    if (!canvas::SegmentWithinSquare(ax, ay, bx - ax, by - ay, lim, u0, u1))
        return false;
    const double dx = bx - ax, dy = by - ay;
    out = {FloorToPixel(ax + u0 * dx), FloorToPixel(ay + u0 * dy), FloorToPixel(ax + u1 * dx),
           FloorToPixel(ay + u1 * dy)};
    return true;
}

template <class Canvas>
bool TryEllipse(TcadBox& box, ArcDrawer drawer, double X1, double Y1, double r, double henpei,
                double s_kaku, double e_kaku, uint8_t typ, Canvas& canvas)
{
    // The choice has to be made at compile time, since each canvas type fits only its own method.
    // A true result means the ellipse was drawn and DrawArc stops; false sends it on to the
    // polygon.
    if constexpr (std::is_same_v<Canvas, platform::Direct2DCanvas>) {
        (void)drawer;
        return box.Ellipse2d(X1, Y1, r, henpei, s_kaku, e_kaku, typ, canvas);
    } else {
        (void)drawer;
        return box.Ellipse(X1, Y1, r, henpei, s_kaku, e_kaku, typ, canvas);
    }
}

template <class Canvas>
void DdaLine(TcadBox& box, const PixelStep& s, Canvas& canvas)
{
    if constexpr (std::is_same_v<Canvas, platform::Direct2DCanvas>)
        box.SenTypeDdaLine2d(s.x0, s.y0, s.x1, s.y1, canvas);
    else
        box.SenTypeDdaLine(s.x0, s.y0, s.x1, s.y1, canvas);
}

// The common path of the three drawers: plan the curve, try the ellipse, narrow a 100-sided plan
// to the view, compute the corners in pixels, then stroke them. The pattern fields of the box are
// overwritten when a dashed type gets as far as stroking.
template <class Canvas>
void DrawArc(TcadBox& box, ArcDrawer drawer, double X1, double Y1, double r, double henpei,
             double s_kaku, double e_kaku, double katamuki, uint8_t _typ, Canvas& canvas)
{
    // One NaN or infinity would spread into the corners and their pixel conversions, so nothing is
    // drawn at all.
    if (!AllFinite({X1, Y1, r, henpei, s_kaku, e_kaku, katamuki}))
        return;
    if (canvas::IsUndrawnMark(X1, Y1))
        return;
    const canvas::ArcPlan plan = canvas::PlanArc(box, drawer, X1, r, s_kaku, e_kaku);
    if (!plan.draw)
        return;
    if (plan.tryEllipse &&
        TryEllipse(box, drawer, X1, Y1, r, henpei, s_kaku, e_kaku, _typ, canvas))
        return;

    const double w = Sweep(s_kaku, e_kaku);
    int m = plan.m;
    bool windowed = false;
    // PlanArc gives 100 sides only to its largest class, so the number doubles as the sign that
    // the curve may need narrowing.
    if (m == 100) {
        const canvas::ArcWindow win = canvas::ArcVisibleWindow(
            box, drawer, X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, plan);
        s_kaku = win.s_kaku;
        e_kaku = win.e_kaku;
        m = win.m;
        windowed = win.windowed;
    }

    // Equal angles mean a whole curve, as do angles one turn apart: 30 to 30 sweeps 0 and 30 to
    // 390 sweeps 360, and both are drawn from 0 to 360. From 350 to 10 sweeps 20 and stays an arc.
    // A narrowed curve must stay an arc even when its original sweep was whole.
    const bool full = !windowed && (w <= 0.001 || std::fabs(w - 360) < 0.001);
    const double start = full ? 0.0 : s_kaku;
    const double span = full ? 360.0 : Sweep(s_kaku, e_kaku);
    // Smaller tilts are ignored: 0.0005 degrees still turns the curve in the Gdi drawer but not in
    // the other two.
    const double tiltFrom = drawer == ArcDrawer::Gdi ? 0.0001 : 0.001;
    const bool tilted = std::fabs(katamuki) > tiltFrom;
    const double kc = std::cos(katamuki * kDegToRad), ks = std::sin(katamuki * kDegToRad);
    // A margin round the view in world units. Multiplied by scale the zoom cancels out, so it
    // stays 90 x mm pixels wide at any zoom.
    const double delta = 90 / box.Fbairitu;
    const double scale = box.mm * box.Fbairitu;

    // Pixels kept as doubles (whole numbers) as well, for the steps that
    // reach far off the screen.
    std::vector<double> px(size_t(m) + 1), py(size_t(m) + 1);
    std::vector<char> near(size_t(m) + 1);
    QPolygon points(m + 1);
    // m sides need m + 1 corners; on a whole curve the last one falls on the first again and
    // closes the outline.
    for (int i = 0; i <= m; ++i) {
        const double t = N(start + i * span / m) * kDegToRad;
        const double a = r * std::cos(t);
        const double b = r * henpei * std::sin(t);
        double x = X1 + a, y = Y1 + b;
        if (tilted) {
            x = X1 + a * kc - b * ks;
            y = Y1 + a * ks + b * kc;
        }
        near[size_t(i)] = box.left_x - delta < x && x < box.Right_x + delta &&
                          box.left_y - delta < y && y < box.Right_y + delta;
        px[size_t(i)] = std::floor(scale * (x - box.left_x));
        // World y grows upwards and pixel y downwards, hence the subtraction from the height.
        py[size_t(i)] = box.Height - std::floor(scale * (y - box.left_y));
        points[i] = QPoint(FloorToPixel(px[size_t(i)]), FloorToPixel(py[size_t(i)]));
    }

    const Stroke stroke = SetUpArcPattern(box, _typ);
    if (stroke == Stroke::none)
        return;
    // Longer solid curves and all dashed ones go side by side below, which lets sides far from the
    // view be left out.
    if (stroke == Stroke::solid && plan.G <= 900) {
        // Under 900 the whole curve is a few thousand pixels long, so even
        // saturated points far away keep it far away.
        canvas.Polyline(points);
        return;
    }
    // Only the interruptible drawer looks at the buttons, before each side. A stop resets both
    // counters and leaves the sides drawn so far on the canvas.
    auto interrupted = [&] {
        if (drawer != ArcDrawer::Interruptible || !box.BothButtonsHeld())
            return false;
        box.dai_kaisu = 0;
        box.sai_kaisu = 0;
        return true;
    };
    if (stroke == Stroke::solid)
        canvas.MoveTo(points[0].x(), points[0].y());
    for (int i = 0; i < m; ++i) {
        if (interrupted())
            return;
        const size_t k = size_t(i);
        PixelStep step{};
        if (!near[k] || !StepWithinReach(px[k], py[k], px[k + 1], py[k + 1], step)) {
            // The pen still moves to the end of a skipped side; otherwise the next LineTo would
            // draw a line from an older corner.
            canvas.MoveTo(points[i + 1].x(), points[i + 1].y());
            continue;
        }
        if (stroke == Stroke::pattern) {
            DdaLine(box, step, canvas);
            continue;
        }
        // When the step was not shortened, the pen already stands on its start and one LineTo is
        // enough. A shortened step needs its own start, and afterwards the pen is put back on the
        // true corner for the next side.
        if (step.x0 == points[i].x() && step.y0 == points[i].y() &&
            step.x1 == points[i + 1].x() && step.y1 == points[i + 1].y()) {
            canvas.LineTo(step.x1, step.y1);
        } else {
            canvas.MoveTo(step.x0, step.y0);
            canvas.LineTo(step.x1, step.y1);
            canvas.MoveTo(points[i + 1].x(), points[i + 1].y());
        }
    }
}

} // namespace

namespace canvas {

ArcPlan PlanArc(const TcadBox& box, ArcDrawer drawer, double X1, double r, double s_kaku,
                double e_kaku)
{
    // draw starts as false, so each early return below means that the curve is not drawn.
    ArcPlan p;
    const double Fb = box.Fbairitu;
    if (drawer == ArcDrawer::Gdi && r * Fb < 0.4)
        return p;
    const double diff = e_kaku - s_kaku;
    double L;
    // Equal angles, or exactly one turn apart, give the full circumference. Otherwise the sweep is
    // taken counter-clockwise: 350 to 10 has diff -340 and so a = 20, which at radius 100 makes an
    // arc length of about 34.9.
    if (std::fabs(diff) < 0.0001 || std::fabs(diff) == 360) {
        L = 2 * std::numbers::pi * r;
    } else {
        const double a = e_kaku > s_kaku ? diff : 360 - std::fabs(diff);
        L = r * (a / 360 * std::numbers::pi) * 2;
    }
    p.G = std::fabs(L * 1.2 * Fb);
    p.h = p.G < 2 * r ? p.G : 2 * r;
    p.l = 0.1 * std::fabs(box.Right_y - box.left_y);
    // The floored edges differ by a whole number, so the limit of 1.2 in effect asks for at least
    // two pixel columns.
    if (!ArcSpansPixels(box.mm * Fb, box.left_x, X1, r))
        return p;
    if (p.G < 0.6 && Fb < 1)
        return p;

    const double G = p.G;
    const bool lh = p.l > p.h;
    struct Row {
        double below;
        bool ellipse;
        int m; // when l <= h
    };
    // By G; with l > h every class takes 14 sides but the first, 8.
    static constexpr Row rows[] = {{2, true, 8},     {6, true, 14},   {50, true, 14},
                                   {100, true, 22},  {300, true, 30}, {500, true, 38},
                                   {700, true, 50},  {900, false, 70}};
    p.draw = true;
    p.tryEllipse = false;
    // 100 stays in place when no row matches, that is from G = 900 up. No row may use 100 itself,
    // or its curves would be treated as candidates for narrowing.
    p.m = lh ? 14 : 100;
    if (G < 0.6)
        return p; // only at zoom 1 or more: the largest class
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The first row whose limit lies above G decides. G = 41.9 falls under 50: the ellipse is
        // tried first, and should it refuse, the polygon gets 14 sides. G = 200 falls under 300
        // and gets 30 sides, or 14 when l > h.
        if (G < rows[i].below) {
            p.tryEllipse = rows[i].ellipse;
            if (i == 0)
                p.m = lh ? 8 : (drawer == ArcDrawer::Direct2D ? 14 : 8);
            else
                p.m = lh ? 14 : rows[i].m;
            return p;
        }
    }
    return p;
}

ArcWindow ArcVisibleWindow(const TcadBox& box, ArcDrawer drawer, double X1, double Y1, double r,
                           double henpei, double s_kaku, double e_kaku, double katamuki,
                           const ArcPlan& plan)
{
    ArcWindow res{s_kaku, e_kaku, plan.m, false};
    if (plan.m != 100)
        return res;
    const bool circle = std::fabs(henpei - 1) <= 0.001;
    const double w = Sweep(s_kaku, e_kaku);
    const double g = plan.G / 1000;
    // Whole curves are narrowed from G = 5000 and arcs from G = 20000; below that the curve keeps
    // its full range and its 100 sides.
    const bool fullCase = g >= 5 && (w <= 0.001 || std::fabs(w - 360) < 0.001);
    const bool arcCase = g >= 20 && w > 0.001 && w < 359.999;
    if (!fullCase && !arcCase)
        return res;

    const double lx = box.left_x, ly = box.left_y, rx = box.Right_x, ry = box.Right_y;
    auto dir = [&](double x, double y) { return VectorAngleDeg(X1, Y1, x, y); };
    // The direction from the curve's centre to the middle of the view, about which the narrowed
    // range is laid.
    const double I = dir((lx + rx) / 2, (ly + ry) / 2);

    auto cone = [&] {
        double J = std::max(std::fabs(dir(lx, ly) - I), std::fabs(dir(lx, ry) - I));
        if (J > 180)
            J = 360 - J;
        const double corners[2][2] = {{rx, ry}, {rx, ly}};
        for (const auto& c : corners) {
            const double D = std::fabs(dir(c[0], c[1]) - I);
            if (D >= J)
                J = D;
            if (J > 180)
                J = 360 - J;
        }
        return J;
    };
    const bool bigOnScreen = plan.h > plan.l;

    if (fullCase) {
        const double J = cone();
        // The margin is wider for an ellipse because its parametric angle does not advance evenly
        // with the direction seen from the centre.
        const double K = circle ? 1.2 * J : 3 * J;
        // The range left is a small part of the curve, so fewer sides suffice. When the curve is
        // not large against the view, the 100 sides stay.
        if (bigOnScreen)
            res.m = g > 50 ? (drawer == ArcDrawer::Direct2D && circle ? 20 : 40) : 60;
        if (circle) {
            // DrawArc turns the corners by the tilt itself, so the tilt is taken off here. The
            // angles may leave 0 to 360: with I = 5, K = 10 and no tilt they are -5 and 15, which
            // Sweep still measures as 20.
            res.s_kaku = I - K - katamuki;
            res.e_kaku = I + K - katamuki;
        } else {
            const double P = ParamAngle(I, r, henpei, katamuki);
            res.s_kaku = N(P - K - katamuki);
            res.e_kaku = N(P + K - katamuki);
        }
        res.windowed = true;
        return res;
    }

    // A large arc: only when an end lies in the view or it faces the view.
    double sx, sy, ex, ey;
    EllipsePoint(sx, sy, s_kaku, katamuki, r, r * henpei, X1, Y1);
    EllipsePoint(ex, ey, e_kaku, katamuki, r, r * henpei, X1, Y1);
    // 1 when the start lies in the view, 2 when only the end does, 0 when neither does and the arc
    // merely faces the view.
    int out = 0;
    if (InView(box, sx, sy)) {
        out = 1;
    } else if (InView(box, ex, ey)) {
        out = 2;
    } else {
        double A, B;
        // On a circle an end's direction is its angle plus the tilt. On an ellipse the angle is
        // parametric, so the direction has to be measured from the end point.
        if (circle) {
            A = N(katamuki + s_kaku);
            B = N(katamuki + e_kaku);
        } else {
            A = dir(sx, sy);
            B = dir(ex, ey);
        }
        // The second form serves an arc that passes 0: with A = 350 and B = 20, a view at I = 10
        // meets the 0 to B half.
        const bool faces = B >= A ? (A <= I && I <= B)
                                  : ((A <= I && I <= 360) || (0 <= I && I <= B));
        // An arc turned away from the view goes back with its own angles and without the windowed
        // mark.
        if (!faces)
            return res;
    }

    const double J = cone();
    double Q, R;
    if (circle) {
        const double K = 1.8 * J;
        if (bigOnScreen)
            res.m = g > 50 ? 40 : 60;
        Q = N(I - K - katamuki);
        R = N(I + K - katamuki);
        // With an end in view the range is anchored there instead of centred on I: a start at 40
        // with K = 3 gives 40 to 43. A visible end of the arc thus stays exactly where it was.
        if (out == 1) {
            Q = s_kaku;
            R = N(s_kaku + K);
        } else if (out == 2) {
            Q = N(e_kaku - K);
            R = e_kaku;
        }
    } else {
        const double K = 3 * J;
        if (bigOnScreen)
            res.m = 60;
        const double P = ParamAngle(I, r, henpei, katamuki);
        Q = N(P - K - katamuki);
        R = N(P + K - katamuki);
    }
    // All four angles are compared with the tilt added, as world angles brought into one turn,
    // while the results stored in res remain without it.
    const double S = N(s_kaku + katamuki), U = N(e_kaku + katamuki);
    const double Qw = N(Q + katamuki), Rw = N(R + katamuki);
    if (circle) {
        // The window's ends replace the arc's ends only where they fall inside the arc. For an arc
        // from 10 to 200, a window of 95 to 105 replaces both; a window of 7 to 17 keeps the start
        // at 10 and moves only the end to 17.
        if (S <= U) {
            if (S <= Qw && S <= Rw)
                res.s_kaku = Q;
            const double S2 = N(katamuki + res.s_kaku);
            if (Rw >= S2 && Rw <= U)
                res.e_kaku = R;
        } else {
            // The arc passes 0, so lying inside it means being after S or before U. With S = 300
            // and U = 60, a window from 355 to 5 replaces both ends.
            if ((S <= Qw && Qw <= 360) || (0 <= Qw && Qw <= U))
                res.s_kaku = Q;
            if ((0 <= Rw && Rw <= U) || (S <= Rw && Rw <= 360))
                res.e_kaku = R;
        }
    } else {
        if (S <= U) {
            if (S < Qw && S < Rw)
                res.s_kaku = Q;
            if (U > Qw && U > Rw)
                res.e_kaku = R;
        } else {
            // Here an end of the arc is kept when it lies inside the window, and otherwise gives
            // way to the window's end.
            if (!(Qw <= S && S <= Rw))
                res.s_kaku = Q;
            if (!(Qw <= U && U <= Rw))
                res.e_kaku = R;
        }
    }
    // Set even when both ends were kept, so that DrawArc does not widen the range to a whole
    // curve.
    res.windowed = true;
    return res;
}

bool ArcMayShow(const TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
                double e_kaku, double katamuki)
{
    // The distance is r times the root of 2, so a radius of zero or next to zero never shows.
    if (PointDistance(X1, Y1, X1 + r, Y1 + r) <= 0.00001)
        return false;
    const double x0 = std::min(box.left_x, box.Right_x), x1 = std::max(box.left_x, box.Right_x);
    const double y0 = std::min(box.left_y, box.Right_y), y1 = std::max(box.left_y, box.Right_y);
    // The longer half axis, so that the box encloses the curve at any tilt.
    const double R = henpei > 1 ? r * henpei : r;
    switch (ArcBoxAgainstView(x0, y0, x1, y1, X1, Y1, R)) {
    case ArcBoxAnswer::Hidden: return false;
    case ArcBoxAnswer::Shows: return true;
    case ArcBoxAnswer::Undecided: break;
    }
    const double D = PointDistance(x0, y0, x1, y1);
    // A curve smaller than the view's diagonal is let through without the finer tests; drawing one
    // that turns out hidden costs little.
    if (D > 2 * r)
        return true;
    if (std::fabs(s_kaku - e_kaku) >= 0.0001) {
        uint8_t side = 0;
        if (AngleNear7(s_kaku, e_kaku, side) && side == 1) {
            // For this answer of AngleNear7 the arc is judged by the straight line between its end
            // points.
            const TpointDblDbl c = ArcEndPoints(X1, Y1, r, s_kaku, e_kaku, katamuki, henpei);
            return SegCrossesRect(c.x1, c.y1, c.x2, c.y2, box.left_x, box.left_y, box.Right_x,
                                  box.Right_y);
        }
    }
    // With the shorter half axis as radius, a circle fits inside the curve at any tilt. If all
    // four view corners lie in it, the view sees only the interior and no outline.
    const double rho = henpei < 1 ? r * henpei : r;
    if (PointDistance(X1, Y1, x0, y0) < rho && PointDistance(X1, Y1, x0, y1) < rho &&
        PointDistance(X1, Y1, x1, y0) < rho && PointDistance(X1, Y1, x1, y1) < rho)
        return false;
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const double c = PointDistance(X1, Y1, mx, my);
    if (std::fabs(henpei - 1) < 0.001) {
        // H is the radius of the circle round the view. With r = 100 and H = 10 the outline can
        // only reach the view when its centre is between 90 and 110 away.
        const double H = D / 2;
        return r - H < c && c <= r + H;
    }
    // A distance limit in radii that grows as the ellipse departs from a circle: henpei 0.5 gives
    // 4 and henpei 3 gives 6. The floor of 0.0001 keeps the quotient bounded for nearly flat
    // ellipses.
    double f;
    if (henpei > 0 && henpei < 1)
        f = 2 / std::max(henpei, 0.0001);
    else if (henpei >= 1)
        f = 2 * henpei;
    else
        f = 2;
    const bool centreInside = x0 <= X1 && X1 <= x1 && y0 <= Y1 && Y1 <= y1;
    if (c > r * f && !centreInside)
        return false;
    const double a = VectorAngleDeg(X1, Y1, mx, my);
    const double flat = (henpei > 0 && henpei < 0.0001) ? 0.0001 : henpei;
    double px, py;
    // The last answer rests on one point of the ellipse, taken in the direction of the view's
    // middle, and on whether it lies in the view.
    EllipsePointFlat(px, py, a, katamuki, r, r * flat, X1, Y1);
    return x0 <= px && px <= x1 && y0 <= py && py <= y1;
}

} // namespace canvas

void TcadBox::Arcd(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                   double katamuki, uint8_t _typ, platform::GdiCanvas& DrawCanvas)
{
    DrawArc(*this, ArcDrawer::Gdi, X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ, DrawCanvas);
}

void TcadBox::Arcdd(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                    double katamuki, uint8_t _typ)
{
    DrawArc(*this, ArcDrawer::Interruptible, X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ,
            FCanvas);
}

bool TcadBox::Arcd2d(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                     double katamuki, uint8_t _typ, platform::Direct2DCanvas& DrawCanvas)
{
    // The Direct2D pixel walk never reports a stop, so neither does this.
    DrawArc(*this, ArcDrawer::Direct2D, X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ,
            DrawCanvas);
    return false;
}

void TcadBox::Chordd(double X1, double Y1, double X2, double Y2, platform::GdiCanvas& _canvas)
{
    if (!AllFinite({X1, Y1, X2, Y2}) || canvas::IsUndrawnBox(X1, Y1, X2, Y2))
        return;
    _canvas.Ellipse(WorldToPixelX(X1), WorldToPixelY(Y1), WorldToPixelX(X2), WorldToPixelY(Y2));
}

void TcadBox::Chordd2d(double X1, double Y1, double X2, double Y2,
                       platform::Direct2DCanvas& _canvas)
{
    if (!AllFinite({X1, Y1, X2, Y2}) || canvas::IsUndrawnBox(X1, Y1, X2, Y2))
        return;
    _canvas.Ellipse(WorldToPixelX(X1), WorldToPixelY(Y1), WorldToPixelX(X2), WorldToPixelY(Y2));
}

void TcadBox::Arcd2(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                    double katamuki, uint8_t _typ, platform::GdiCanvas& DrawCanvas)
{
    if (!AllFinite({X1, Y1, r, henpei, s_kaku, e_kaku, katamuki}) ||
        canvas::IsUndrawnMark(X1, Y1))
        return;
    if (!canvas::ArcMayShow(*this, X1, Y1, r, henpei, s_kaku, e_kaku, katamuki))
        return;
    // The same radius limit as PlanArc sets for the Gdi drawer, tested here before the call.
    if (r * Fbairitu >= 0.4)
        Arcd(X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ, DrawCanvas);
}

void TcadBox::Arcd_2d(double X1, double Y1, double r, double henpei, double s_kaku,
                      double e_kaku, double katamuki, uint8_t _typ)
{
    // The GDI branch goes through ArcMayShow by way of Arcd2; the Direct2D branch calls its drawer
    // directly and relies on the tests in PlanArc and DrawArc.
    if (!FDi2D_han) {
        Arcd2(X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ, FCanvas);
        return;
    }
    Direct2DPass([&](platform::Direct2DCanvas& d2) {
        Arcd2d(X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ, d2);
    });
}
