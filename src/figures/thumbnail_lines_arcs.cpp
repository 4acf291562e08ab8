// The thumbnail primitives for lines, arcs and points. Thumbnails trade
// exactness for speed: arcs become polylines whose number of chords follows
// their size on the cell, tiny ones are skipped, and arcs much larger than
// the cell are drawn only where they face it.

#include "figures/thumbnail_renderer.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Arc points beyond this many pixels are held there, so that the chords stay
// in the device's range.
constexpr int kArcClamp = 8000;
// Arcd2d alternates between the two limits, so that neighbouring points held at the same side
// still differ in x.
constexpr int kArcClampAlt = 8004;
// The most points of a dotted GDI arc: more than a dot per pixel of any
// screen's arc already; the count otherwise grows with the radius without
// bound.
constexpr int64_t kMostArcDots = 2000000;

// The counter-clockwise sweep from s to e.
double SweepDeg(double s, double e) { return e >= s ? e - s : e + 360 - s; }

// Direction from p to q in [0, 360).
double DirectionDeg(double px, double py, double qx, double qy)
{
    // atan2 gives -180 to 180; a point straight down the y axis comes as -90 and leaves as 270.
    double a = std::atan2(qy - py, qx - px) * kRadToDeg;
    if (a < 0)
        a += 360;
    return a;
}

// The ellipse point at parametric angle t, turned by the tilt.
Tpointdbl EllipseAt(double t, double katamuki, double rx, double ry, double cx, double cy)
{
    // t is the parameter of the ellipse, not the direction seen from its centre; the two agree
    // only on a circle. Callers that start from a direction have to convert it.
    const double a = AngleNormalize(t) * kDegToRad;
    double x = rx * std::cos(a), y = ry * std::sin(a);
    if (std::fabs(katamuki) > 0.001) {
        const double k = katamuki * kDegToRad;
        const double c = std::cos(k), s = std::sin(k);
        // Held apart because the next line still needs the old x.
        const double xr = x * c - y * s;
        y = x * s + y * c;
        x = xr;
    }
    return {cx + x, cy + y};
}

// A fold of an angle difference to at most 180.
double FoldHalf(double a) { return a > 180 ? 360 - a : a; }

// The sweep rule of the arc length: a whole turn when the two angles agree
// or lie a turn apart.
double LengthSweep(double s, double e)
{
    // From 350 to 10 the difference is 340, giving a sweep of 20. Equal angles give 360 here,
    // whereas SweepDeg gives 0 for them.
    const double d = std::fabs(e - s);
    if (d < 0.0001 || d == 360)
        return 360;
    return e > s ? e - s : 360 - d;
}

// A held point no longer lies on the arc, so callers leave out chords that end in one. The test
// also catches points held at 8004.
bool TouchesClamp(const QPoint& p)
{
    return std::abs(p.x()) >= kArcClamp || std::abs(p.y()) >= kArcClamp;
}

} // namespace

// The columns of a Senpitch row are dash, dot 1, dot 2 and gap, reordered here to dash, gap, dot
// 1, dot 2. Type 2 reads row 1. Types outside 2 to 10 get the default pattern.
TZukeiDraw::LinePattern TZukeiDraw::StraightPattern(uint8_t typ) const
{
    if (typ >= 2 && typ <= 9) {
        const auto& row = Senpitch[typ - 1];
        return {row[0], row[3], row[1], row[2]};
    }
    if (typ == 10)
        return {1, 4, 0, 0};
    return {};
}

// Passes the line on unclipped and in the current pen; SenTos is the variant that clips and
// applies the line type.
void TZukeiDraw::SenTod(figures::ThumbnailSurface& s, double x1, double y1, double x2,
                        double y2)
{
    s.MoveTo(Gamen_x(x1), Gamen_y(y1));
    s.LineTo(Gamen_x(x2), Gamen_y(y2));
}

void TZukeiDraw::SenTos(uint8_t typ, figures::ThumbnailSurface& s, double x1, double y1,
                        double x2, double y2)
{
    double ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
    // Clipping before the conversion to pixels keeps the dash loop down to the visible stretch.
    // The pattern therefore begins at the clipped end, not at the line's true start.
    if (!SegClipRect(x1, y1, x2, y2, Left_x, Left_y, Right_x, Right_y, ox1, oy1, ox2, oy2))
        return;
    SenTypeDraw(Gamen_x(ox1), Gamen_y(oy1), Gamen_x(ox2), Gamen_y(oy2), typ, s);
}

void TZukeiDraw::SenTypeDraw(int x1, int y1, int x2, int y2, uint8_t typ,
                             figures::ThumbnailSurface& s)
{
    const LinePattern pat = StraightPattern(typ);
    if (pat.solid()) {
        s.MoveTo(x1, y1);
        s.LineTo(x2, y2);
        return;
    }
    // The gaps come from moving the pen without drawing, so the pen itself has to be solid.
    s.SetPenSolid();
    s.MoveTo(x1, y1);
    // Widened to double before subtracting, so that far-apart pixel positions cannot overflow an
    // int.
    const double dx = std::fabs(double(x1) - x2), dy = std::fabs(double(y1) - y2);
    if (dx <= 0.001 && dy <= 0.001)
        return;
    const double D = std::sqrt(dx * dx + dy * dy);
    if (D < 1)
        return;
    const double ux = (x2 >= x1 ? dx : -dx) / D, uy = (y2 >= y1 ? dy : -dy) / D;
    // The position is kept in double and cut to whole pixels only for drawing, so rounding does
    // not add up along the line. "a" is the distance used so far.
    double px = x1, py = y1, a = 0;
    const int phases[3] = {pat.dash, pat.dot1, pat.dot2};
    // The bound ends the loop even for a line far longer than its pattern; normally one of the
    // returns inside ends it.
    for (int round = 0; round < 100000; ++round) {
        for (int L : phases) {
            // A missing dot is left out together with its gap.
            if (L <= 0)
                continue;
            a += L;
            // The last dash is shortened to the end point. With D = 10, dash 4 and gap 3: draw to
            // 4, move to 7, and as 11 passes the end, draw to 10.
            if (a > D) {
                s.LineTo(x2, y2);
                return;
            }
            px += L * ux;
            py += L * uy;
            s.LineTo(SaturatedTrunc(px), SaturatedTrunc(py));
            a += pat.gap;
            if (a > D)
                return;
            px += pat.gap * ux;
            py += pat.gap * uy;
            s.MoveTo(SaturatedTrunc(px), SaturatedTrunc(py));
        }
    }
}

// ---- GDI arcs ----

void TZukeiDraw::Arcd_Jissen(figures::ThumbnailSurface& s, double ex1, double ey1, double r,
                             double henpei, double kaisikaku, double syurokaku, double katamuki)
{
    // NaN or infinity would make the conversions to pixels below meaningless.
    if (!AllFinite({ex1, ey1, r, henpei, kaisikaku, syurokaku, katamuki}))
        return;
    if (r * bairitu < 0.4)
        return;
    // The length of a circular arc; the flattening henpei is not taken into account, so for an
    // ellipse it is an estimate.
    const double L = 2 * kPi * r * LengthSweep(kaisikaku, syurokaku) / 360;
    const double S = std::fabs(0.9 * L * bairitu);
    // Both positions are whole pixels: a distance of 0 skips the arc, while 1 gives 1.5 and
    // passes.
    if (1.5 * std::fabs(double(Gamen_x(ex1)) - Gamen_x(ex1 + r)) < 1.2)
        return;
    if (S < 0.6 && bairitu < 1)
        return;
    // The tiers are tried from the top, so their order counts. The third holds any longer arc to
    // 14 chords when its radius is under a twentieth of the view's height: at height 100, a radius
    // below 5.
    int n;
    if (S >= 0.6 && S < 2)
        n = 4;
    else if (S >= 2 && S < 6)
        n = 14;
    else if (std::fabs(Right_y - Left_y) * 0.1 > 2 * r)
        n = 14;
    else if (S >= 6 && S < 100)
        n = 24;
    else if (S >= 100 && S < 200)
        n = 30;
    else if (S >= 200 && S < 900)
        n = 40;
    else
        n = 48;

    // From 350 to 10 gives 20, and equal angles give 360. A start one turn beyond the end, 360 to
    // 0, gives 0, which the next two lines turn into a full turn starting at 0.
    const double sweep = syurokaku > kaisikaku ? syurokaku - kaisikaku
                                               : std::fabs(syurokaku + 360 - kaisikaku);
    const double from = sweep == 0 ? 0 : kaisikaku;
    const double step = (sweep == 0 ? 360 : sweep) / n;
    // n chords need n + 1 points, both ends included.
    std::vector<QPoint> pts(static_cast<size_t>(n) + 1);
    const double kc = std::cos(katamuki * kDegToRad), ks = std::sin(katamuki * kDegToRad);
    const bool turned = std::fabs(katamuki) > 0.0001;
    for (int j = 0; j <= n; ++j) {
        const double t = AngleNormalize(from + j * step) * kDegToRad;
        // Flattened first and tilted afterwards; the other way round the ellipse would keep its
        // axes level.
        double x = r * std::cos(t), y = r * henpei * std::sin(t);
        if (turned) {
            const double xr = x * kc - y * ks;
            y = x * ks + y * kc;
            x = xr;
        }
        pts[static_cast<size_t>(j)] =
            QPoint(std::clamp(Gamen_x(ex1 + x), -kArcClamp, kArcClamp),
                   std::clamp(Gamen_y(ey1 + y), -kArcClamp, kArcClamp));
    }
    // Each chord starts with its own move because the one before it may have been left out.
    for (int j = 0; j < n; ++j) {
        const QPoint& a = pts[static_cast<size_t>(j)];
        const QPoint& b = pts[static_cast<size_t>(j) + 1];
        if (TouchesClamp(a) || TouchesClamp(b))
            continue;
        s.MoveTo(a.x(), a.y());
        s.LineTo(b.x(), b.y());
    }
}

void TZukeiDraw::Arcd(uint8_t typ, figures::ThumbnailSurface& s, double ex1, double ey1,
                      double r, double henpei, double kaisikaku, double syurokaku,
                      double katamuki)
{
    // Solid types become chords; the rest of this method sets single pixels.
    if (typ <= 1) {
        Arcd_Jissen(s, ex1, ey1, r, henpei, kaisikaku, syurokaku, katamuki);
        return;
    }
    if (!AllFinite({ex1, ey1, r, henpei, kaisikaku, syurokaku, katamuki}))
        return;
    // Above type 10 the dots of type 9.
    const LinePattern pat = StraightPattern(typ > 10 ? 9 : typ);
    // The share of a full turn, for the number of points.
    const double f = syurokaku > kaisikaku ? (syurokaku - kaisikaku) / 360
                                           : std::fabs(syurokaku + 360 - kaisikaku) / 360;
    int64_t n = 0;
    // A full circle gets 26 points per pixel of radius, against a circumference of about 6.3, so
    // roughly four points fall on each pixel of the way. The pattern below is counted in these
    // points. A count too large to convert, or up to 16, draws nothing.
    if (!TryTrunc(26 * r * bairitu * f, n) || n <= 16)
        return;
    n = std::min(n, kMostArcDots);
    const double sweep = syurokaku > kaisikaku ? syurokaku - kaisikaku
                                               : std::fabs(syurokaku + 360 - kaisikaku);
    const double from = sweep == 0 ? 0 : kaisikaku;
    const double step = (sweep == 0 ? 360 : sweep) / double(n);
    const double kc = std::cos(katamuki * kDegToRad), ks = std::sin(katamuki * kDegToRad);
    const bool turned = std::fabs(katamuki) > 0.0001;
    // The phases in points: dash, gap, dot 1, gap, dot 2, gap; the count
    // starts again after the last gap that has a dot before it.
    const int end1 = pat.dash + pat.gap;
    const int end2 = end1 + pat.dot1 + pat.gap;
    const int end3 = end2 + pat.dot2 + pat.gap;
    // With dash 4, gap 2 and one dot of 1, end1 is 6 and end2 is 9: points 0 to 3 and point 6 are
    // set, and the count restarts at 9.
    const int period = pat.dot1 == 0 ? end1 : pat.dot2 == 0 ? end2 : end3;
    // SetPixel takes its colour as an argument, so the pen's colour has to be read first.
    const TColor colour = s.PenColor();
    int c = 0;
    for (int64_t k = 0; k <= n; ++k) {
        const bool on = c < pat.dash || (c >= end1 && c < end1 + pat.dot1) ||
                        (c >= end2 && c < end2 + pat.dot2);
        // The position is computed for set points only, but the counter advances for gap points as
        // well.
        if (on) {
            const double t = AngleNormalize(from + double(k) * step) * kDegToRad;
            double x = r * std::cos(t), y = r * henpei * std::sin(t);
            if (turned) {
                const double xr = x * kc - y * ks;
                y = x * ks + y * kc;
                x = xr;
            }
            s.SetPixel(Gamen_x(ex1 + x), Gamen_y(ey1 + y), colour);
        }
        if (++c >= period)
            c = 0;
    }
}

// ---- Direct2D arcs ----

bool TZukeiDraw::EnEllipse2d(uint8_t typ, figures::ThumbnailSurface& s, double ex1, double ey1,
                             double r, double henpei, double kaisikaku, double syurokaku)
{
    // Handles an unflattened solid circle only, for which a tilt makes no difference; none is
    // passed in. True tells Arcd2d that the drawing is done.
    if (typ != 1 || henpei != 1)
        return false;
    // Accepts equal angles, or a start one turn beyond the end, such as 360 to 0.
    if (!(std::fabs(kaisikaku - syurokaku) < 0.001 ||
          std::fabs(kaisikaku - syurokaku - 360) < 0.001))
        return false;
    // Without a clear brush the ellipse would be filled and cover what lies beneath.
    s.SetBrushClear();
    Ellipsed(s, ex1 - r, ey1 - r, ex1 + r, ey1 + r);
    return true;
}

// The result is false on every path, also after drawing. The steps build on each other: size,
// number of chords, narrowing of start and end to the window, points, and finally the output by
// line type.
bool TZukeiDraw::Arcd2d(uint8_t typ, figures::ThumbnailSurface& s, double ex1, double ey1,
                        double r, double henpei, double kaisikaku, double syurokaku,
                        double katamuki)
{
    if (!AllFinite({ex1, ey1, r, henpei, kaisikaku, syurokaku, katamuki}))
        return false;
    const double L = 2 * kPi * r * LengthSweep(kaisikaku, syurokaku) / 360;
    const double S = std::fabs(1.2 * L * bairitu);
    // The diameter in whole pixels: below 1.2 means that both sides fall on the same or on
    // neighbouring pixels.
    const double P = std::fabs(double(Gamen_x(ex1 - r)) - Gamen_x(ex1 + r));
    const double m = std::min(S, 2 * r);
    const double K = std::fabs(Right_y - Left_y) * 0.1;
    if (P < 1.2 || (S < 0.6 && bairitu < 1))
        return false;

    if (S >= 0.6 && S < 700 &&
        EnEllipse2d(typ, s, ex1, ey1, r, henpei, kaisikaku, syurokaku))
        return false;
    const bool smallAgainstView = K > m;
    // 100 doubles as the mark of a large arc: the narrowing below requires it, so an arc that is
    // small against the view, held to 14, is not cut.
    int n;
    if (S >= 0.6 && S < 2)
        n = smallAgainstView ? 8 : 14;
    else if (S >= 2 && S < 50)
        n = 14;
    else if (smallAgainstView)
        n = 14;
    else if (S >= 50 && S < 100)
        n = 22;
    else if (S >= 100 && S < 300)
        n = 30;
    else if (S >= 300 && S < 500)
        n = 38;
    else if (S >= 500 && S < 700)
        n = 50;
    else if (S >= 700 && S < 900)
        n = 70;
    else
        n = 100;

    // Copies, because the narrowing replaces them while the parameters stay as given.
    double start = kaisikaku, end = syurokaku;
    double sigma = SweepDeg(start, end);
    const bool ellipse = std::fabs(henpei - 1) > 0.001;
    const double ry = r * henpei;
    const double wcx = (Left_x + Right_x) / 2, wcy = (Left_y + Right_y) / 2;
    // The widest angle under which the view window is seen from the centre,
    // measured from the direction Q to the window's centre.
    auto windowSpread = [&](double Q) {
        const double d1 = std::fabs(DirectionDeg(ex1, ey1, Left_x, Left_y) - Q);
        const double d2 = std::fabs(DirectionDeg(ex1, ey1, Left_x, Right_y) - Q);
        const double d3 = std::fabs(DirectionDeg(ex1, ey1, Right_x, Right_y) - Q);
        const double d4 = std::fabs(DirectionDeg(ex1, ey1, Right_x, Left_y) - Q);
        // Differences beyond 180 run the long way round: with Q at 350 and a corner at 10 the
        // difference is 340 and folds to 20.
        double R = FoldHalf(std::max(d1, d2));
        R = FoldHalf(std::max(R, d3));
        return FoldHalf(std::max(R, d4));
    };
    const bool wholeTurn = std::fabs(sigma) <= 0.001 || std::fabs(sigma - 360) <= 0.001;
    if (n == 100 && S >= 5000 && wholeTurn) {
        // A huge whole arc: only the part facing the window.
        const double Q = DirectionDeg(ex1, ey1, wcx, wcy);
        // Narrowing concentrates the chords on the visible stretch; spread over the whole turn,
        // they would show as corners on an arc this large.
        const double R = windowSpread(Q);
        if (ellipse) {
            if (m > K)
                n = S / 1000 > 50 ? 40 : 60;
            // Q is a direction while start and end are ellipse parameters, hence the conversion
            // and the wider margin of three spreads against 1.2 on a circle.
            const double t = EllipseParamAngle(Q, katamuki, r, ry, ex1, ey1, 0, 0);
            start = AngleNormalize(t - 3 * R - katamuki);
            end = AngleNormalize(t + 3 * R - katamuki);
        } else {
            if (m > K)
                n = S / 1000 > 50 ? 20 : 60;
            // The tilt is taken off because EllipseAt adds it again. With Q at 90, R at 10 and no
            // tilt, the arc runs from 78 to 102. A negative start does no harm, as EllipseAt
            // normalises the angle.
            start = Q - 1.2 * R - katamuki;
            end = Q + 1.2 * R - katamuki;
        }
        // Needed again: the test for a full turn further down would otherwise still see the old
        // sweep and undo the cut.
        sigma = SweepDeg(start, end);
    } else if (n == 100 && S >= 20000 && sigma > 0.001 && sigma < 359.999) {
        // A huge partial arc: cut to the part facing the window when the
        // window can see it.
        const double Q = DirectionDeg(ex1, ey1, wcx, wcy);
        const Tpointdbl ps = EllipseAt(start, katamuki, r, ry, ex1, ey1);
        const Tpointdbl pe = EllipseAt(end, katamuki, r, ry, ex1, ey1);
        // 1 when the start shows in the window, 2 when only the end does, 0 when neither does; the
        // start wins if both show.
        int side = 0;
        if (PointShows(ps.x, ps.y))
            side = 1;
        else if (PointShows(pe.x, pe.y))
            side = 2;
        bool visible = side != 0;
        // With both ends outside, the arc can still cross the window: it does so, roughly, if the
        // direction to the window's centre lies within the arc.
        if (!visible) {
            double a = ellipse ? DirectionDeg(ex1, ey1, ps.x, ps.y) : AngleNormalize(katamuki + start);
            double b = ellipse ? DirectionDeg(ex1, ey1, pe.x, pe.y) : AngleNormalize(katamuki + end);
            // When a is greater than b the arc passes through 0: from 300 to 40, both 350 and 20
            // lie inside.
            visible = a <= b ? (a <= Q && Q <= b) : (Q >= a || Q <= b);
        }
        // An arc judged not to face the window keeps its full extent and its 100 chords.
        if (visible) {
            const double R = windowSpread(Q);
            double U, V;
            if (ellipse) {
                if (m > K)
                    n = 60;
                const double t = EllipseParamAngle(Q, katamuki, r, ry, ex1, ey1, 0, 0);
                U = AngleNormalize(t - 3 * R - katamuki);
                V = AngleNormalize(t + 3 * R - katamuki);
            } else {
                if (m > K)
                    n = S / 1000 > 50 ? 40 : 60;
                // A visible end is kept as one limit and the cut reaches 1.8 spreads into the arc
                // from it; otherwise it extends that far to both sides of Q.
                if (side == 1) {
                    U = AngleNormalize(start);
                    V = AngleNormalize(start + 1.8 * R);
                } else if (side == 2) {
                    U = AngleNormalize(end - 1.8 * R);
                    V = AngleNormalize(end);
                } else {
                    U = AngleNormalize(Q - 1.8 * R - katamuki);
                    V = AngleNormalize(Q + 1.8 * R - katamuki);
                }
            }
            // W and X are the arc's ends and u and v those of the cut, all with the tilt added and
            // brought to one range so that they can be compared.
            const double W = AngleNormalize(start + katamuki), X = AngleNormalize(end + katamuki);
            const double u = AngleNormalize(U + katamuki), v = AngleNormalize(V + katamuki);
            if (!ellipse) {
                if (X >= W) {
                    // The cut may only shorten the arc. Without tilt, an arc from 10 to 100 and a
                    // cut from 30 to 70 give 30 to 70; a cut from 30 to 120 gives 30 to 100.
                    if (u >= W && v >= W)
                        start = U;
                    // Uses the start as it may just have been replaced, so the new end cannot fall
                    // in front of it.
                    if (AngleNormalize(start + katamuki) <= v && v <= X)
                        end = V;
                } else {
                    start = U;
                    end = V;
                }
            } else if (X >= W) {
                if (u > W && v > W)
                    start = U;
                if (u < X && v < X)
                    end = V;
            } else {
                if (u > W || v < W)
                    start = U;
                if (!(u <= X && v >= X))
                    end = V;
            }
            // Start or end may have moved, and the step between the points is derived from this
            // value.
            sigma = SweepDeg(start, end);
        }
    }

    // The points, x held at +-8000 or +-8004 by turns, y at +-8000.
    const bool full = std::fabs(sigma) <= 0.001 || std::fabs(sigma - 360) <= 0.001;
    // A full turn may have a sweep of 0, which would put all points on one spot; it is drawn from
    // 0 over 360 instead.
    const double from = full ? 0 : start;
    const double step = (full ? 360 : sigma) / n;
    std::vector<QPoint> pts(static_cast<size_t>(n) + 1);
    bool alternate = false;
    for (int j = 0; j <= n; ++j) {
        const Tpointdbl w = EllipseAt(from + j * step, katamuki, r, ry, ex1, ey1);
        int x = Gamen_x(w.x), y = Gamen_y(w.y);
        if (x > kArcClamp || x < -kArcClamp) {
            const int held = alternate ? kArcClampAlt : kArcClamp;
            x = x > 0 ? held : -held;
            alternate = !alternate;
        }
        y = std::clamp(y, -kArcClamp, kArcClamp);
        pts[static_cast<size_t>(j)] = QPoint(x, y);
    }

    if (typ == 1 || typ == 10 || typ == 20) {
        // Both ways draw the same points, held ones included, while the dashed types below leave
        // out chords with a held end.
        if (S > 900) {
            s.MoveTo(pts[0].x(), pts[0].y());
            for (size_t j = 1; j < pts.size(); ++j)
                s.LineTo(pts[j].x(), pts[j].y());
        } else {
            s.Polyline(QPolygon(QList<QPoint>(pts.begin(), pts.end())));
        }
    } else if (typ >= 2 && typ <= 9) {
        const auto& row = Senpitch[typ - 1];
        const int dash = row[0], dot = row[1], gap = row[3];
        const bool dotted = typ >= 5 && typ <= 8;
        // The dash starts with a move at count 1 and ends with a line at count ppitch_a1, so the
        // added 1 gives a dash of 4 its full length: from 1 to 5.
        ppitch_a1 = static_cast<uint8_t>(dotted ? dash : dash + 1);
        paki = static_cast<uint8_t>(gap);
        ppitch_b1 = static_cast<uint8_t>(dotted ? dot : 0);
        ppitch_c1 = static_cast<uint8_t>(typ >= 7 ? dot : 0);
        ptyp = typ;
        // Reset once per arc, not per chord, so the pattern runs on across the bends. Chords left
        // out do not advance it.
        Cnt = 0;
        for (size_t j = 0; j + 1 < pts.size(); ++j)
            if (!TouchesClamp(pts[j]) && !TouchesClamp(pts[j + 1]))
                ArcSenType2d(pts[j].x(), pts[j].y(), pts[j + 1].x(), pts[j + 1].y(), s);
    }
    return false;
}

// Steps through the pixels of one chord in whole numbers and hands each to ArcTenType2d. Both ends
// are visited, so a point shared by two chords counts twice in the pattern.
void TZukeiDraw::ArcSenType2d(int x1, int y1, int x2, int y2, figures::ThumbnailSurface& s)
{
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    int x = x1, y = y1;
    // The longer axis advances on every step and the other when the error falls below 0. For 4
    // across and 2 up the pixels are (0,0), (1,0), (2,1), (3,1) and (4,2).
    if (dx >= dy) {
        int err = dx / 2;
        for (int i = 0; i <= dx; ++i) {
            ArcTenType2d(x, y, x1, y1, x2, y2, s);
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        }
    } else {
        int err = dy / 2;
        for (int i = 0; i <= dy; ++i) {
            ArcTenType2d(x, y, x1, y1, x2, y2, s);
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
}

// Turns a running pixel count into moves and lines. Cnt survives between calls and chords, and
// Arcd2d has to set it and the pitches before the first one.
void TZukeiDraw::ArcTenType2d(int x, int y, int ax, int ay, int bx, int by,
                              figures::ThumbnailSurface& s)
{
    // Raised before the tests, so the first pixel of an arc, and the first after a reset, has
    // count 1.
    ++Cnt;
    const int c = Cnt, a1 = ppitch_a1, g = paki, b1 = ppitch_b1;
    bool drawing = false;
    auto at = [&](int v) { return c == v; };
    if (ptyp == 5 || ptyp == 6 || ptyp == 7 || ptyp == 8) {
        const bool three = ptyp >= 7;
        // With a1 = 6, gap 3 and one dot of 2: move at 1, line at 6, move at 9, line at 11,
        // restart after 14. Types 7 and 8 add a second dot of the same length.
        if (at(1) || at(a1 + g) || (three && at(a1 + 2 * g + b1))) {
            s.MoveTo(x, y);
            return;
        }
        if (at(a1) || at(a1 + g + b1) || (three && at(a1 + 2 * g + 2 * b1))) {
            s.LineTo(x, y);
            return;
        }
        if (at(three ? a1 + 3 * g + 2 * b1 : a1 + 2 * g + b1)) {
            Cnt = 0;
            return;
        }
        drawing = (c > 1 && c < a1) || (c > a1 + g && c < a1 + g + b1) ||
                  (three && c > a1 + 2 * g + b1 && c < a1 + 2 * g + 2 * b1);
    } else {
        // With a1 = 5 and gap 3: move at 1, line at 5, restart after 8.
        if (at(1)) {
            s.MoveTo(x, y);
            return;
        }
        if (at(a1)) {
            s.LineTo(x, y);
            return;
        }
        if (at(a1 + g)) {
            Cnt = 0;
            return;
        }
        // Pixels inside a dash are drawn only next to a chord's ends, where the polyline bends. On
        // a straight stretch the line at the end of the dash covers them.
        drawing = c > 1 && c < a1;
    }
    // Dashes follow the bends of the polyline.
    if (drawing && ((std::abs(x - ax) <= 1 && std::abs(y - ay) <= 1) ||
                    (std::abs(x - bx) <= 1 && std::abs(y - by) <= 1)))
        s.LineTo(x, y);
}

// ---- Ellipses and points ----

void TZukeiDraw::Ellipsed(figures::ThumbnailSurface& s, double x1, double y1, double x2,
                          double y2)
{
    // Takes two opposite corners of the bounding box, not a centre and radii.
    s.Ellipse(Gamen_x(x1), Gamen_y(y1), Gamen_x(x2), Gamen_y(y2));
}

void TZukeiDraw::Tend(uint8_t col, figures::ThumbnailSurface& s, double x, double y)
{
    // At small scales points are left out altogether.
    if (bairitu <= 0.25)
        return;
    const TColor c = Pen_color[col];
    s.SetPenColor(c);
    s.SetPenWidth(1);
    // Filled in the pen's colour, as an outline alone would leave the middle open.
    s.SetBrushSolid(c);
    // Dividing by the scale keeps the dot the same size on the cell: at scale 2 the radius is 0.3
    // units, again 0.6 after scaling.
    const double d = 0.6 / bairitu;
    Ellipsed(s, x - d, y - d, x + d, y + d);
}

// Draws a band of width w lying on one side of the line. The angle only selects the shortcuts for
// level and upright lines at scales below 1.1; the general outline is derived from the two points.
void TZukeiDraw::HabaSenBox(figures::ThumbnailSurface& s, double x1, double y1, double x2,
                            double y2, double w, double kakudo)
{
    if (std::fabs(kakudo) < 0.0001 && bairitu < 1.1) {
        // At very small scales the band shrinks to a single line along its middle, hence the
        // offset of w / 2.
        if (bairitu < 0.2)
            SenTod(s, x1, y1 + w / 2, x2, y2 + w / 2);
        else
            s.Rectangle(Gamen_x(x1), Gamen_y(y1), Gamen_x(x2), Gamen_y(y2 + w));
        return;
    }
    // An upright band extends towards smaller x, which agrees with the offset of the general case
    // for a line running to larger y.
    if (std::fabs(kakudo - 90) < 0.0001 && bairitu < 1.1) {
        if (bairitu < 0.2)
            SenTod(s, x1 - w / 2, y1, x2 - w / 2, y2);
        else
            s.Rectangle(Gamen_x(x1 - w), Gamen_y(y1), Gamen_x(x2), Gamen_y(y2));
        return;
    }
    const double dx = x2 - x1, dy = y2 - y1;
    QPolygon poly;
    // A line without length has no direction, and the division by D below would be by zero.
    if (std::fabs(dx) < 0.0001 && std::fabs(dy) < 0.0001) {
        poly << QPoint(Gamen_x(x1), Gamen_y(y1)) << QPoint(Gamen_x(x2), Gamen_y(y2));
    } else {
        const double D = std::sqrt(dx * dx + dy * dy);
        // The line's direction turned by 90 degrees counter-clockwise and stretched to w: from
        // (0,0) to (3,4) with w = 5 the offset is (-4,3).
        const double ox = -dy * w / D, oy = dx * w / D;
        // The first corner is repeated at the end because a polyline does not close itself.
        poly << QPoint(Gamen_x(x1), Gamen_y(y1)) << QPoint(Gamen_x(x2), Gamen_y(y2))
             << QPoint(Gamen_x(x2 + ox), Gamen_y(y2 + oy))
             << QPoint(Gamen_x(x1 + ox), Gamen_y(y1 + oy)) << QPoint(Gamen_x(x1), Gamen_y(y1));
    }
    s.Polyline(poly);
}
