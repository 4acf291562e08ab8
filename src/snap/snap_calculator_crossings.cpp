// The pair passes of the snap-point calculator: crossings of two lines, of
// two circles (arcs, ellipses) and of a line with a circle.
//
// Each pass keeps, of the points it is offered, the first one (in its
// visiting order: first member outer, second inner) at the smallest distance
// from P0, P0 itself included. That choice does not depend on the order the pairs are
// computed in, as long as a tie goes to the pair that comes first; and a pair
// whose point is provably farther than a point already found can never be
// chosen. So the passes compute the cheap pairs first, nearest figures
// first, and leave out every pair whose point must lie farther than the best
// so far, or that can have no crossing at all. On a dense drawing the
// candidates near the cursor run into hundreds and the ellipse crossings
// cost a hundred chords each: this keeps a snap within a frame.
//
// Where the bounds prune nothing, because every candidate passes the cursor
// (many lines through one point, many parallel lines, copies laid on one
// another), a pass would still visit every pair of thousands: each pass has
// a budget of work (THitzakei::PairBudget), after which it takes the
// nearest point of the pairs it computed, those of the figures nearest P0.
//
// The bounds rest on what the points are: a crossing of two lines lies on
// both segments; a point of the circle formulas lies on the circle; a point
// of the ellipse calculator lies on one of the short chords it samples of an
// outline within a fixed angle either side of the direction of P0 from the
// centre (5 degrees for a line, 10 or 30 for two outlines, by its own
// contract), so inside a small box round that piece of the outline. Every
// bound allows for the rounding of the points by a margin.

#include "snap/snap_calculator.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/ellipse_intersection.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "platform/shape_clipping.h"
#include "snap/snap_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

using snap::IsCircle;
using snap::IsLine;
bool IsRound(const Rdata& r) { return std::fabs(r.henpei - 1) <= 0.001; }

// Two outlines that miss each other by no more than the rounding of their
// own coordinates still touch: a tangent line or a tangent circle must keep
// its touching point. The slack grows with the largest magnitude involved.
bool WithinTangentSlack(double gap, std::initializer_list<double> magnitudes)
{
    double scale = 1.0;
    for (double m : magnitudes)
        scale = std::max(scale, std::fabs(m));
    return gap <= 1e-9 * scale;
}

// ---- The pair computations ----

// The crossing of the segments p and q, computed on p; false when they are
// parallel or do not meet.
bool LineLineCrossing(const Rdata& p, const Rdata& q, Tpointdbl& X)
{
    const double den = (p.x2 - p.x1) * (q.y2 - q.y1) - (p.y2 - p.y1) * (q.x2 - q.x1);
    if (std::fabs(den) <= 1e-12)
        return false;
    const double t = ((p.y1 - q.y1) * (q.x2 - q.x1) - (p.x1 - q.x1) * (q.y2 - q.y1)) / den;
    const double u = ((p.y1 - q.y1) * (p.x2 - p.x1) - (p.x1 - q.x1) * (p.y2 - p.y1)) / den;
    if (!(t >= 0 && t <= 1 && u >= 0 && u <= 1))
        return false;
    X = {p.x1 + t * (p.x2 - p.x1), p.y1 + t * (p.y2 - p.y1)};
    return true;
}

// The two crossings of two circles (flattening within 0.001 of 1, taken as
// circles of radius r). False when they do not meet or share a centre.
bool CircleCircleCrossings(const Rdata& c1, const Rdata& c2, Tpointdbl& P1, Tpointdbl& P2)
{
    const double cx1 = c1.ex1, cy1 = c1.ey1, r1 = c1.r;
    const double cx2 = c2.ex1, cy2 = c2.ey1, r2 = c2.r;
    const double d = PointDistance(cx1, cy1, cx2, cy2);
    // Circles round one centre share no single point: either none or the
    // whole outline.
    if (d == 0)
        return false;
    double bx, by, th, m, q, rb;
    if (cx2 - cx1 > 0) {
        bx = cx1;
        by = cy1;
        th = std::atan((cy2 - cy1) / (cx2 - cx1));
        m = d / 2 + (r1 * r1 - r2 * r2) / (2 * d);
        q = r1 * r1 - m * m;
        rb = r1;
    } else {
        bx = cx2;
        by = cy2;
        // Centres one above the other point straight up or down: a slope
        // of some tiny run would tilt the crossings off both outlines.
        th = (cx2 - cx1 < 0) ? std::atan((cy1 - cy2) / (cx1 - cx2))
                             : std::copysign(std::numbers::pi / 2, cy1 - cy2);
        m = d / 2 + (r2 * r2 - r1 * r1) / (2 * d);
        q = r2 * r2 - m * m;
        rb = r2;
    }
    double h = 0;
    if (q >= 0) {
        h = std::sqrt(q);
    } else {
        // Circles that do not meet have no crossing; only a miss within the
        // rounding counts as touching.
        const double gap = std::max(d - (std::fabs(r1) + std::fabs(r2)), std::fabs(r1 - r2) - d);
        if (!WithinTangentSlack(gap, {cx1, cy1, cx2, cy2, r1, r2, rb}))
            return false;
    }
    const double cs = std::cos(th), sn = std::sin(th);
    P1 = {bx + (m * cs - h * sn), by + (m * sn + h * cs)};
    P2 = {bx + (m * cs + h * sn), by + (m * sn - h * cs)};
    return true;
}

// One line of a pass, worked out once.
struct LineInfo {
    const Rdata* r;
    int32_t pos;    // its place among the pass's lines
    double L;       // length
    double ux, uy;  // unit direction
    double lineLB;  // no point on its infinite line is nearer P0
    double segLB;   // no point near the segment is nearer P0
};

// The point of a line-circle pair (circle formula): the one of the two
// points of the infinite line on the full circle nearer P0. False when the
// line misses the circle.
bool LineCirclePoint(const LineInfo& s, const Rdata& c, double xx, double yy, Tpointdbl& P)
{
    const Rdata& l = *s.r;
    const double N = ((c.ex1 - l.x1) * (l.y2 - l.y1) - (c.ey1 - l.y1) * (l.x2 - l.x1)) / s.L;
    const double fx = c.ex1 - N * s.uy, fy = c.ey1 + N * s.ux;
    // A line farther from the centre than the radius, on either side, misses
    // the circle.
    const double q = c.r * c.r - N * N;
    double h = 0;
    if (q >= 0)
        h = std::sqrt(q);
    else if (!WithinTangentSlack(std::fabs(N) - std::fabs(c.r),
                                 {c.ex1, c.ey1, c.r, l.x1, l.y1, l.x2, l.y2}))
        return false;
    const Tpointdbl P1{fx + h * s.ux, fy + h * s.uy};
    const Tpointdbl P2{fx - h * s.ux, fy - h * s.uy};
    P = (PointDistance(P2.x, P2.y, xx, yy) <= PointDistance(P1.x, P1.y, xx, yy)) ? P2 : P1;
    return true;
}

// ---- The choice of a pass, whatever the order the pairs come in ----

struct PairBest {
    double bound;
    bool took = false;
    double d = 0;
    int64_t idx = 0;
    Tpointdbl p{0, 0};

    // True when the point is now the choice.
    bool offer(int64_t at, Tpointdbl P, double dist)
    {
        if (!(dist < bound))
            return false;
        if (!took || dist < d || (dist == d && at < idx)) {
            took = true;
            d = dist;
            idx = at;
            p = P;
            return true;
        }
        return false;
    }
    // No point farther than this can be chosen any more.
    double reach() const { return took ? d : bound; }
};

// ---- The piece of an outline the ellipse calculator samples ----

// What the ellipse calculator promises of its sampling: the outline is cut
// into chords between points at world directions (from the centre) within a
// window either side of the direction of P0: 5 degrees for a line (chord
// count unstated), 10 degrees in 110 chords for two outlines, 30 degrees in
// 40 chords from zoom 10000 on. Nearly unit circles are sampled by the
// parametric angle turned by the tilt, a few hundredths of a degree off;
// the widening covers that and the rounding of directions.
constexpr double EllipseLineHalfWindow = 5;
constexpr double EllipsePairHalfWindow = 10;
constexpr double EllipsePairChords = 110;
constexpr double EllipsePairHalfWindowFar = 30; // from zoom 10000 on
constexpr double EllipsePairChordsFar = 40;
constexpr double WindowWidening = 0.1;
constexpr int PatchSectors = 8;

// The point sampled at a world direction from the centre lies at the
// ellipse's polar radius there; the radius over a range of directions lies
// between its values at the ends and on the axes inside.
struct PolarRadius {
    double rx, ry, k;
    bool unit; // sampled parametrically: any radius between the two

    double at(double dirDeg) const
    {
        const double ps = (dirDeg - k) * kDegToRad;
        const double a = ry * std::cos(ps), b = rx * std::sin(ps);
        return rx * ry / std::sqrt(a * a + b * b);
    }
    void range(double d0, double d1, double& lo, double& hi) const
    {
        if (unit) {
            lo = std::min(rx, ry);
            hi = std::max(rx, ry);
            return;
        }
        lo = hi = at(d0);
        const double e = at(d1);
        lo = std::min(lo, e);
        hi = std::max(hi, e);
        for (double m = std::ceil((d0 - k) / 90); m * 90 <= d1 - k; m += 1) {
            const double axis = (std::fmod(std::fabs(m), 2.0) == 0) ? rx : ry;
            lo = std::min(lo, axis);
            hi = std::max(hi, axis);
        }
    }
};

// The distance from a point at polar (D, alpha) to the annular sector of
// directions [a0, a1] and radii [rin, rout] (degrees relative to one mid
// direction, the sector narrower than a half turn).
double DistanceToAnnularSector(double D, double alpha, double a0, double a1, double rin,
                               double rout)
{
    if (alpha >= a0 && alpha <= a1)
        return std::max({0.0, rin - D, D - rout});
    double best = INFINITY;
    for (double edge : {a0, a1}) {
        double beta = std::fabs(alpha - edge);
        if (beta > 180)
            beta = 360 - beta;
        const double cb = std::cos(beta * kDegToRad);
        const double p = D * cb;
        double d;
        if (p < rin)
            d = std::sqrt(std::max(0.0, D * D + rin * rin - 2 * D * rin * cb));
        else if (p > rout)
            d = std::sqrt(std::max(0.0, D * D + rout * rout - 2 * D * rout * cb));
        else
            d = D * std::sin(beta * kDegToRad);
        best = std::min(best, d);
    }
    return best;
}

struct Patch {
    bool valid = false;
    double cx = 0, cy = 0;
    double dir = 0;                      // mid direction of the window, degrees
    double cu = 1, su = 0;
    double uMin = 0, uMax = 0, vMax = 0; // the window's box in its frame
    double lb = 0;        // no sampled chord comes nearer P0
    double chord = 0;     // the longest chord it can have
    double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0; // the box's axis-parallel box
    double h = 0, step = 0, margin = 0, D = 0, alpha = 0;
    PolarRadius polar{};
    bool refined = false;

    // A first, coarse bound from the window's box.
    void make(const Rdata& c, double mx, double my, double halfDeg, double stepDeg)
    {
        valid = refined = false;
        lb = chord = 0;
        const double rx = c.r, ry = c.r * c.henpei, k = c.katamuki;
        if (!(rx > 0 && ry > 0) || !std::isfinite(rx) || !std::isfinite(ry) ||
            !std::isfinite(k) || std::fabs(k) > 1e6 || !std::isfinite(c.ex1) ||
            !std::isfinite(c.ey1))
            return;
        cx = c.ex1;
        cy = c.ey1;
        const double theta = VectorAngleDeg(cx, cy, mx, my);
        const bool unit = std::fabs(rx - 1) < 0.001 && std::fabs(ry - 1) < 0.001;
        polar = {rx, ry, k, unit};
        dir = unit ? theta + k : theta;
        h = halfDeg + WindowWidening;
        step = std::min(stepDeg + 0.01, 2 * h);

        double rhoMin, rhoMax;
        polar.range(dir - h, dir + h, rhoMin, rhoMax);
        const double scale = std::max({1.0, std::fabs(cx), std::fabs(cy), rhoMax});
        margin = 1e-9 * scale;
        chord = 2 * rhoMax * std::sin(step / 2 * kDegToRad) * (rhoMax / rhoMin) + margin;
        const double hr = h * kDegToRad;
        uMin = rhoMin * std::cos(hr) - margin;
        uMax = rhoMax + margin;
        vMax = rhoMax * std::sin(hr) + margin;
        cu = std::cos(dir * kDegToRad);
        su = std::sin(dir * kDegToRad);

        const double mu = (mx - cx) * cu + (my - cy) * su;
        const double mv = -(mx - cx) * su + (my - cy) * cu;
        const double du = std::max({uMin - mu, 0.0, mu - uMax});
        const double dv = std::max({-vMax - mv, 0.0, mv - vMax});
        lb = std::sqrt(du * du + dv * dv);
        D = PointDistance(cx, cy, mx, my);
        alpha = theta - dir;
        while (alpha > 180)
            alpha -= 360;
        while (alpha <= -180)
            alpha += 360;

        bx1 = by1 = INFINITY;
        bx2 = by2 = -INFINITY;
        for (double u : {uMin, uMax})
            for (double v : {-vMax, vMax}) {
                const double x = cx + u * cu - v * su, y = cy + u * su + v * cu;
                bx1 = std::min(bx1, x);
                bx2 = std::max(bx2, x);
                by1 = std::min(by1, y);
                by2 = std::max(by2, y);
            }
        valid = std::isfinite(lb) && std::isfinite(bx1) && std::isfinite(bx2) &&
                std::isfinite(by1) && std::isfinite(by2) && std::isfinite(uMin) &&
                std::isfinite(chord) && std::isfinite(alpha) && std::isfinite(D);
        if (!valid)
            lb = chord = 0;
    }

    // The bound made finer: the window cut into sectors, each with the
    // radii its chords can reach (a chord spans at most one step, and dips
    // inside the outline by at most the cosine of half a step).
    void refine()
    {
        if (!valid || refined)
            return;
        refined = true;
        const int sectors = (polar.unit || polar.rx == polar.ry) ? 1 : PatchSectors;
        const double width = 2 * h / sectors;
        const double dip = std::cos(step / 2 * kDegToRad);
        double best = INFINITY;
        for (int s = 0; s < sectors; ++s) {
            const double a0 = -h + s * width, a1 = a0 + width;
            double lo, hi;
            polar.range(dir + a0 - step, dir + a1 + step, lo, hi);
            const double rin = std::max(0.0, lo * dip - margin);
            const double rout = hi + margin;
            best = std::min(best, DistanceToAnnularSector(D, alpha, a0, a1, rin, rout));
        }
        best -= margin;
        if (std::isfinite(best))
            lb = std::max(lb, best);
    }

    // Whether the box can meet the axis-parallel rectangle.
    bool meetsRect(double x1, double y1, double x2, double y2) const
    {
        if (!valid)
            return true;
        return !(bx2 < std::min(x1, x2) || bx1 > std::max(x1, x2) || by2 < std::min(y1, y2) ||
                 by1 > std::max(y1, y2));
    }

    // Whether a point of this box within `slack` of the other's box can lie
    // in the square of half side a round (mx, my) at a distance from its
    // centre of at most `reach` (`margin` allowed for the rounding of that
    // distance).
    bool sharedPartWithin(const Patch& o, double slack, double mx, double my, double a,
                          double reach, double margin) const
    {
        if (!valid || !o.valid)
            return true;
        const double x1 = std::max({bx1, o.bx1 - slack, mx - a});
        const double x2 = std::min({bx2, o.bx2 + slack, mx + a});
        const double y1 = std::max({by1, o.by1 - slack, my - a});
        const double y2 = std::min({by2, o.by2 + slack, my + a});
        if (x1 > x2 || y1 > y2)
            return false;
        const double dx = std::max({x1 - mx, 0.0, mx - x2});
        const double dy = std::max({y1 - my, 0.0, my - y2});
        return !(std::sqrt(dx * dx + dy * dy) - margin > reach);
    }

    // Whether the segment can pass within `slack` of the box (clipped in the
    // window's frame).
    bool meetsSegment(const Rdata& s, double slack) const
    {
        if (!valid || !(slack >= 0) || !std::isfinite(slack))
            return true;
        const double uLo = uMin - slack, uHi = uMax + slack, vHi = vMax + slack;
        const double u1 = (s.x1 - cx) * cu + (s.y1 - cy) * su;
        const double v1 = -(s.x1 - cx) * su + (s.y1 - cy) * cu;
        const double u2 = (s.x2 - cx) * cu + (s.y2 - cy) * su;
        const double v2 = -(s.x2 - cx) * su + (s.y2 - cy) * cu;
        double t0 = 0, t1 = 1;
        const double du = u2 - u1, dv = v2 - v1;
        const double p[4] = {-du, du, -dv, dv};
        const double q[4] = {u1 - uLo, uHi - u1, v1 + vHi, vHi - v1};
        const bool meets = platform::ClipParameters(p, q, t0, t1);
        // Anything not a number decides nothing.
        return meets || !std::isfinite(u1 + v1 + u2 + v2);
    }
};

// How far a crossing computed on the chords of one outline can lie from
// the chords of the other: the rounding of the crossing parameter, which the
// calculator's parallel test (cross product at most 1e-12) keeps bounded by
// the chords' lengths and the coordinates' magnitude; a hundredfold safety.
double ChordCrossingSlack(double chord, double scale)
{
    const double eps = 2.220446049250313e-16;
    const double ulp = scale * eps;
    return 100 * (eps * chord * chord * chord + ulp * chord * chord) / 1e-12 + 1e-9 * scale;
}

// The sampled piece of one outline that the ellipse calculator
// (TDaenKoten::DaenDaenKeisan) takes for a pair: its points depend on the
// outline, P0 and the zoom only, not on the other outline, so a snap that
// pairs one outline with several others samples it once. Beside the points,
// what the pair test needs of them alone: their largest coordinate, the
// longest chord and the chords' boxes.
struct SampledOutline {
    struct Box {
        double x1, y1, x2, y2;
    };
    static constexpr size_t MaxPoints = static_cast<size_t>(EllipsePairChords) + 1;

    int n = 0;
    std::array<Tpointdbl, MaxPoints> p;
    double largest = 0; // the largest magnitude of a coordinate (numbers only)
    double longest = 0; // the longest chord (numbers only)
    std::array<Box, MaxPoints> chord; // chord[k] joins p[k - 1] and p[k]
    Box whole{};

    static Box boxOf(const Tpointdbl& a, const Tpointdbl& b, double grow)
    {
        return Box{std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow,
                   std::max(a.x, b.x) + grow, std::max(a.y, b.y) + grow};
    }

    void make(const Rdata& c, double mx, double my, double bairitu)
    {
        const bool nearZoom = bairitu < 10000;
        n = static_cast<int>(nearZoom ? EllipsePairChords : EllipsePairChordsFar);
        const double half = nearZoom ? EllipsePairHalfWindow : EllipsePairHalfWindowFar;
        const double step = half * 2 / n;
        const double a = AngleNormalize(VectorAngleDeg(c.ex1, c.ey1, mx, my) - half);
        const double ry = c.r * c.henpei;
        largest = longest = 0;
        for (int i = 0; i <= n; ++i) {
            const size_t u = static_cast<size_t>(i);
            EllipsePointFlat(p[u].x, p[u].y, a + i * step, c.katamuki, c.r, ry, c.ex1, c.ey1);
            largest = std::max({largest, std::fabs(p[u].x), std::fabs(p[u].y)});
            if (i > 0)
                longest = std::max(longest, PointDistance(p[u - 1].x, p[u - 1].y, p[u].x, p[u].y));
        }
        whole = boxOf(p[0], p[0], 0);
        for (size_t k = 1; k <= static_cast<size_t>(n); ++k) {
            chord[k] = boxOf(p[k - 1], p[k], 0);
            whole = {std::min(whole.x1, chord[k].x1), std::min(whole.y1, chord[k].y1),
                     std::max(whole.x2, chord[k].x2), std::max(whole.y2, chord[k].y2)};
        }
    }
};

// The crossing of two outlines that the ellipse calculator gives
// (TDaenKoten::DaenDaenKeisan): the same chords, visited in the same order,
// the same choice; but a pair of chords whose boxes stay farther apart than
// the rounding slack of a crossing (ChordCrossingSlack of the longest chord)
// cannot cross and is not computed. Of a hundred and ten chords of each
// outline only the few near the other outline are, instead of every pair.
// s1 and s2 are the sampled pieces of c1 and c2 (SampledOutline::make with
// the same P0 and zoom).
bool SampledOutlinesCrossing(const Rdata& c1, const Rdata& c2, const SampledOutline& s1,
                             const SampledOutline& s2, double mx, double my, double bairitu,
                             Tpointdbl& P)
{
    // The running maxima of the points pass over those not a number, so
    // they are the maxima of each outline's own.
    const double scale = std::max({1.0, std::fabs(mx), std::fabs(my), s1.largest, s2.largest});
    const double longest = std::max(s1.longest, s2.longest);
    const double slack = ChordCrossingSlack(longest * (1 + 1e-6), scale) + 1e-9 * scale;
    const int n = s1.n;
    const auto& p1 = s1.p;
    const auto& p2 = s2.p;
    // A point not a number (std::max passes over some) leaves the pairs
    // to the calculator itself.
    bool finite = std::isfinite(slack);
    for (int i = 0; i <= n && finite; ++i) {
        const size_t u = static_cast<size_t>(i);
        finite = std::isfinite(p1[u].x + p1[u].y + p2[u].x + p2[u].y);
    }
    if (!finite) {
        TDaenKoten dk;
        dk.DaenDaenKeisan(c1.r, c1.ex1, c1.ey1, c1.kaisikaku, c1.syurokaku, c1.katamuki,
                          c1.henpei, c2.r, c2.ex1, c2.ey1, c2.kaisikaku, c2.syurokaku,
                          c2.katamuki, c2.henpei, mx, my, bairitu);
        if (dk.FKotenHan)
            P = {dk.Fkoten_x, dk.Fkoten_y};
        return dk.FKotenHan;
    }
    using Box = SampledOutline::Box;
    auto apart = [](const Box& b, const Box& c) {
        return b.x2 < c.x1 || c.x2 < b.x1 || b.y2 < c.y1 || c.y2 < b.y1;
    };
    double best = 1000000.0;
    bool found = false;
    for (size_t j = 1; j <= static_cast<size_t>(n); ++j) {
        const Box first = SampledOutline::boxOf(p1[j - 1], p1[j], slack);
        if (apart(first, s2.whole))
            continue;
        for (size_t k = 1; k <= static_cast<size_t>(n); ++k) {
            if (apart(first, s2.chord[k]))
                continue;
            double x, y;
            if (!SegIntersectTol(x, y, p1[j - 1].x, p1[j - 1].y, p1[j].x, p1[j].y, p2[k - 1].x,
                                 p2[k - 1].y, p2[k].x, p2[k].y))
                continue;
            const double d = PointDistance(x, y, mx, my);
            if (d < best) {
                best = d;
                P = {x, y};
                found = true;
            }
        }
    }
    return found;
}

// Distance from (px, py) to the segment and to its infinite line.
void SegmentDistances(const Rdata& s, double px, double py, double& seg, double& line)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    if (!(len2 > 0)) {
        seg = line = PointDistance(s.x1, s.y1, px, py);
        return;
    }
    const double t = ((px - s.x1) * dx + (py - s.y1) * dy) / len2;
    line = PointDistance(s.x1 + t * dx, s.y1 + t * dy, px, py);
    const double tc = std::clamp(t, 0.0, 1.0);
    seg = PointDistance(s.x1 + tc * dx, s.y1 + tc * dy, px, py);
    if (!std::isfinite(seg) || !std::isfinite(line))
        seg = line = 0;
}

// The largest magnitude among P0 and the candidates' coordinates: the scale
// of their rounding.
double CoordinateScale(const std::vector<Rdata>& recs, double xx, double yy)
{
    double s = std::max({1.0, std::fabs(xx), std::fabs(yy)});
    for (const Rdata& r : recs) {
        if (IsLine(r))
            s = std::max({s, std::fabs(r.x1), std::fabs(r.y1), std::fabs(r.x2), std::fabs(r.y2)});
        else if (IsCircle(r))
            s = std::max({s, std::fabs(r.ex1) + std::fabs(r.r), std::fabs(r.ey1) + std::fabs(r.r)});
    }
    return std::isfinite(s) ? s : INFINITY;
}

template <class Key>
std::vector<int32_t> SortedBy(size_t n, Key key)
{
    std::vector<int32_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return key(a) < key(b); });
    return order;
}

// Lower bounds that are not numbers prune nothing.
double Bound(double lb) { return std::isnan(lb) ? 0 : lb; }

// The work a pair pass does against its budget (THitzakei::PairBudget): a
// pair computed or passed over counts one, a pair with an ellipse as many
// as the chords an outline is sampled in.
struct PairWork {
    int64_t budget;
    int64_t done = 0;
    bool left() const { return done < budget; }
};
constexpr int64_t EllipsePairWork = static_cast<int64_t>(EllipsePairChords);

// The pairs the lines' pass computes before it stops pairing lines that
// meet at its best crossing with one another.
constexpr int64_t CommonPointFrom = int64_t{1} << 16;

} // namespace

bool THitzakei::SenSenKoten_calc(Tpointdbl& p) const
{
    std::vector<const Rdata*> lines;
    for (const Rdata& r : ZaSakugaData)
        if (IsLine(r))
            lines.push_back(&r);
    const int64_t n = static_cast<int64_t>(lines.size());
    PairBest b{1e7};
    auto visit = [&](int64_t i, int64_t j) {
        Tpointdbl X;
        return LineLineCrossing(*lines[static_cast<size_t>(i)], *lines[static_cast<size_t>(j)],
                                X) &&
               InSquare(X.x, X.y) && b.offer(i * n + j, X, Dist(X.x, X.y));
    };

    if (ExhaustivePairs) {
        for (int64_t i = 0; i < n; ++i)
            for (int64_t j = i + 1; j < n; ++j)
                visit(i, j);
    } else {
        // A crossing lies on both segments. It is computed on the first;
        // the second gets a margin for the rounding of nearly parallel pairs.
        const double scale = CoordinateScale(ZaSakugaData, xx, yy);
        double longest = 0;
        std::vector<double> lb(static_cast<size_t>(n));
        for (int64_t i = 0; i < n; ++i) {
            const Rdata& l = *lines[static_cast<size_t>(i)];
            double seg, line;
            SegmentDistances(l, xx, yy, seg, line);
            lb[static_cast<size_t>(i)] = seg;
            longest = std::max(longest, PointDistance(l.x1, l.y1, l.x2, l.y2));
        }
        const double tol = 1e-6 * longest + 1e-9 * scale;
        for (double& v : lb)
            v = Bound(v - tol);
        const std::vector<int32_t> order =
            SortedBy(static_cast<size_t>(n), [&](int32_t k) { return lb[static_cast<size_t>(k)]; });
        auto lbAt = [&](size_t at) { return lb[static_cast<size_t>(order[at])]; };

        // Lines that pass through the best crossing meet there, so a pair
        // of them can bring no nearer point: once many pairs have been
        // computed, they are paired only with the lines that miss it. Where
        // many lines meet at one point (the leaders of a note at its
        // landing) that is what keeps the pass short. Below that count
        // every pair is computed, and the choice is the one of visiting
        // every pair to the last bit; above it, skipping such a pair can
        // change the point only by the rounding of that pair's own crossing.
        PairWork work{PairBudget};
        bool pivoting = false;
        std::vector<uint8_t> through(static_cast<size_t>(n), 0); // by place in `order`
        std::vector<size_t> missing; // places in `order` of the lines that miss it
        auto pivotOnBest = [&] {
            pivoting = true;
            missing.clear();
            for (size_t at = 0; at < order.size() && lbAt(at) <= b.reach(); ++at, ++work.done) {
                const Rdata& l = *lines[static_cast<size_t>(order[at])];
                double seg, line;
                SegmentDistances(l, b.p.x, b.p.y, seg, line);
                // On the line as the kernel takes a point to be on it.
                const bool on =
                    line <= kOnSegmentTolerance * PointDistance(l.x1, l.y1, l.x2, l.y2);
                through[at] = on;
                if (!on)
                    missing.push_back(at);
            }
        };
        for (size_t a = 0; a < order.size() && work.left(); ++a) {
            if (lbAt(a) > b.reach())
                break;
            size_t c = a + 1;
            while (work.left()) {
                if (pivoting && through[a]) {
                    const auto next = std::lower_bound(missing.begin(), missing.end(), c);
                    if (next == missing.end())
                        break;
                    c = *next;
                }
                if (c >= order.size() || lbAt(c) > b.reach())
                    break;
                const bool better =
                    visit(std::min(order[a], order[c]), std::max(order[a], order[c]));
                ++work.done;
                if (pivoting ? better : (b.took && work.done >= CommonPointFrom))
                    pivotOnBest();
                ++c;
            }
        }
        // A budget spent leaves the nearest crossing of the pairs computed,
        // those of the lines nearest P0.
    }
    if (b.took)
        p = b.p;
    return b.took;
}

bool THitzakei::EnEnKoten_calc(Tpointdbl& p) const
{
    std::vector<const Rdata*> circles;
    for (const Rdata& r : ZaSakugaData)
        if (IsCircle(r))
            circles.push_back(&r);
    const int64_t n = static_cast<int64_t>(circles.size());
    PairBest b{1e8};
    const bool nearZoom = _bai < 10000;
    const double half = nearZoom ? EllipsePairHalfWindow : EllipsePairHalfWindowFar;
    const double chords = nearZoom ? EllipsePairChords : EllipsePairChordsFar;

    auto identical = [](const Rdata& c1, const Rdata& c2) {
        return c1.r == c2.r && c1.ex1 == c2.ex1 && c1.ey1 == c2.ey1 &&
               c1.kaisikaku == c2.kaisikaku && c1.syurokaku == c2.syurokaku;
    };
    auto offerBoth = [&](int64_t i, int64_t j, Tpointdbl P1, Tpointdbl P2) {
        const int64_t at = (i * n + j) * 2;
        if (InSquare(P1.x, P1.y))
            b.offer(at, P1, Dist(P1.x, P1.y));
        if (InSquare(P2.x, P2.y))
            b.offer(at + 1, P2, Dist(P2.x, P2.y));
    };
    auto visitRound = [&](int64_t i, int64_t j) {
        const Rdata& c1 = *circles[static_cast<size_t>(i)];
        const Rdata& c2 = *circles[static_cast<size_t>(j)];
        Tpointdbl P1{}, P2{};
        if (!identical(c1, c2) && CircleCircleCrossings(c1, c2, P1, P2))
            offerBoth(i, j, P1, P2);
    };
    // Each outline's piece, sampled at its first pair and shared by the
    // rest (the pairs run on this thread alone).
    std::vector<int32_t> sampledAt;
    std::deque<SampledOutline> sampled;
    auto samplesOf = [&](int64_t i) -> const SampledOutline& {
        if (sampledAt.empty())
            sampledAt.assign(static_cast<size_t>(n), -1);
        int32_t& at = sampledAt[static_cast<size_t>(i)];
        if (at < 0) {
            at = static_cast<int32_t>(sampled.size());
            sampled.emplace_back().make(*circles[static_cast<size_t>(i)], xx, yy, _bai);
        }
        return sampled[static_cast<size_t>(at)];
    };
    auto visitEllipse = [&](int64_t i, int64_t j) {
        const Rdata& c1 = *circles[static_cast<size_t>(i)];
        const Rdata& c2 = *circles[static_cast<size_t>(j)];
        if (identical(c1, c2))
            return;
        if (!ExhaustivePairs) {
            Tpointdbl P{};
            if (SampledOutlinesCrossing(c1, c2, samplesOf(i), samplesOf(j), xx, yy, _bai, P))
                offerBoth(i, j, P, P);
            return;
        }
        TDaenKoten dk;
        dk.DaenDaenKeisan(c1.r, c1.ex1, c1.ey1, c1.kaisikaku, c1.syurokaku, c1.katamuki,
                          c1.henpei, c2.r, c2.ex1, c2.ey1, c2.kaisikaku, c2.syurokaku,
                          c2.katamuki, c2.henpei, xx, yy, _bai);
        if (dk.FKotenHan)
            offerBoth(i, j, {dk.Fkoten_x, dk.Fkoten_y}, {dk.Fkoten_x, dk.Fkoten_y});
    };
    auto round = [&](int64_t i) { return IsRound(*circles[static_cast<size_t>(i)]); };

    if (ExhaustivePairs) {
        for (int64_t i = 0; i < n; ++i)
            for (int64_t j = 0; j < n; ++j)
                if (j != i)
                    (round(i) && round(j)) ? visitRound(i, j) : visitEllipse(i, j);
    } else {
        const double scale = CoordinateScale(ZaSakugaData, xx, yy);
        // A point of the circle formula lies on both circles; one of the
        // ellipse calculator on the sampled pieces of both outlines.
        std::vector<double> ring(static_cast<size_t>(n));
        std::vector<Patch> patch(static_cast<size_t>(n));
        for (int64_t i = 0; i < n; ++i) {
            const Rdata& c = *circles[static_cast<size_t>(i)];
            const double tol = 1e-6 * (std::fabs(c.r) + 1) + 1e-9 * scale;
            ring[static_cast<size_t>(i)] =
                Bound(std::fabs(PointDistance(c.ex1, c.ey1, xx, yy) - c.r) - tol);
            patch[static_cast<size_t>(i)].make(c, xx, yy, half, 2 * half / chords);
        }
        auto ringLB = [&](int32_t k) { return ring[static_cast<size_t>(k)]; };
        auto patchLB = [&](int32_t k) { return patch[static_cast<size_t>(k)].lb; };

        // Circle pairs first: cheap, and their points bound the rest.
        std::vector<int32_t> rounds;
        for (int32_t k : SortedBy(static_cast<size_t>(n), ringLB))
            if (round(k))
                rounds.push_back(k);
        PairWork work{PairBudget};
        for (int32_t i : rounds) {
            if (!work.left() || ringLB(i) > b.reach())
                break;
            for (int32_t j : rounds) {
                if (!work.left() || ringLB(j) > b.reach())
                    break;
                ++work.done;
                if (j != i)
                    visitRound(i, j);
            }
        }

        // Pairs with an ellipse. The crossing is computed on the first
        // outline's chords, so it lies in its piece; it lies on the second
        // outline's piece up to the rounding slack.
        double longest = 0;
        for (const Patch& p : patch)
            longest = std::max(longest, p.chord);
        const double slack = ChordCrossingSlack(longest, scale);
        for (Patch& p : patch)
            if (p.lb - slack <= b.reach())
                p.refine();
        const std::vector<int32_t> byPatch = SortedBy(static_cast<size_t>(n), patchLB);
        for (int32_t i : byPatch) {
            if (!work.left() || patchLB(i) > b.reach())
                break;
            // Unless the first outline's piece reaches into the square, the
            // point is never taken.
            const Patch& first = patch[static_cast<size_t>(i)];
            if (!first.meetsRect(xx - a, yy - a, xx + a, yy + a))
                continue;
            for (int32_t j : byPatch) {
                if (!work.left() || patchLB(j) - slack > b.reach())
                    break;
                ++work.done;
                if (j == i || (round(i) && round(j)))
                    continue;
                // The point lies in both pieces (the second up to the
                // slack) and must lie in the square, no farther than the
                // best so far.
                if (!first.sharedPartWithin(patch[static_cast<size_t>(j)], slack, xx, yy,
                                            std::fabs(a), b.reach(), 1e-9 * scale))
                    continue;
                work.done += EllipsePairWork;
                visitEllipse(i, j);
            }
        }
    }
    if (b.took)
        p = b.p;
    return b.took;
}

bool THitzakei::SenEnKoten_calc(Tpointdbl& p) const
{
    std::vector<const Rdata*> circles;
    for (const Rdata& r : ZaSakugaData)
        if (IsCircle(r))
            circles.push_back(&r);
    // Without a circle there is no pair, however many lines there are.
    if (circles.empty())
        return false;
    std::vector<LineInfo> lines;
    for (const Rdata& r : ZaSakugaData) {
        if (!IsLine(r))
            continue;
        const double L = PointDistance(r.x1, r.y1, r.x2, r.y2);
        // A line of zero length gives nothing.
        if (L == 0)
            continue;
        LineInfo li{&r, static_cast<int32_t>(lines.size()), L, (r.x2 - r.x1) / L,
                    (r.y2 - r.y1) / L, 0, 0};
        lines.push_back(li);
    }
    const int64_t nc = static_cast<int64_t>(circles.size());
    PairBest b{1e6};

    auto visit = [&](const LineInfo& s, int64_t j) {
        const Rdata& c = *circles[static_cast<size_t>(j)];
        Tpointdbl P;
        if (IsRound(c)) {
            if (std::fabs(s.L) <= 1e-12 || !LineCirclePoint(s, c, xx, yy, P))
                return;
        } else {
            const Rdata& l = *s.r;
            TDaenKoten dk;
            dk.DaenSenKeisan(l.x1, l.y1, l.x2, l.y2, c.r, c.ex1, c.ey1, c.kaisikaku, c.syurokaku,
                             c.katamuki, c.henpei, xx, yy, 10);
            if (!dk.FKotenHan)
                return;
            P = {dk.Fkoten_x, dk.Fkoten_y};
        }
        b.offer(s.pos * nc + j, P, Dist(P.x, P.y));
    };

    if (ExhaustivePairs) {
        for (const LineInfo& s : lines)
            for (int64_t j = 0; j < nc; ++j)
                visit(s, j);
    } else {
        const double scale = CoordinateScale(ZaSakugaData, xx, yy);
        for (LineInfo& s : lines) {
            double seg, line;
            SegmentDistances(*s.r, xx, yy, seg, line);
            s.lineLB = Bound(line - 1e-9 * scale);
            s.segLB = seg;
        }
        std::vector<double> ring(static_cast<size_t>(nc));
        std::vector<Patch> patch(static_cast<size_t>(nc));
        for (int64_t j = 0; j < nc; ++j) {
            const Rdata& c = *circles[static_cast<size_t>(j)];
            const double tol = 1e-6 * (std::fabs(c.r) + 1) + 1e-9 * scale;
            ring[static_cast<size_t>(j)] =
                Bound(std::fabs(PointDistance(c.ex1, c.ey1, xx, yy) - c.r) - tol);
            // Only the ellipse calculator samples a piece of the outline.
            if (!IsRound(c))
                patch[static_cast<size_t>(j)].make(c, xx, yy, EllipseLineHalfWindow,
                                                   2 * EllipseLineHalfWindow);
        }
        auto ringLB = [&](int32_t k) { return ring[static_cast<size_t>(k)]; };
        auto patchLB = [&](int32_t k) { return patch[static_cast<size_t>(k)].lb; };
        std::vector<int32_t> rounds;
        for (int32_t k : SortedBy(static_cast<size_t>(nc), ringLB))
            if (IsRound(*circles[static_cast<size_t>(k)]))
                rounds.push_back(k);

        // The circle formula's point lies on the infinite line and on the
        // circle.
        const std::vector<int32_t> byLine =
            SortedBy(lines.size(), [&](int32_t k) { return lines[static_cast<size_t>(k)].lineLB; });
        PairWork work{PairBudget};
        for (int32_t i : byLine) {
            const LineInfo& s = lines[static_cast<size_t>(i)];
            if (!work.left() || s.lineLB > b.reach())
                break;
            for (int32_t j : rounds) {
                if (!work.left() || ringLB(j) > b.reach())
                    break;
                ++work.done;
                visit(s, j);
            }
        }

        // The ellipse calculator's point lies on a chord of the outline and
        // (up to the rounding of chords nearly parallel to the segment,
        // which a hundredth of either length covers many times over) on the
        // segment.
        std::vector<int32_t> flats;
        for (int64_t j = 0; j < nc; ++j) {
            Patch& p = patch[static_cast<size_t>(j)];
            if (!IsRound(*circles[static_cast<size_t>(j)]) && p.lb <= b.reach()) {
                p.refine();
                flats.push_back(static_cast<int32_t>(j));
            }
        }
        std::stable_sort(flats.begin(), flats.end(),
                         [&](int32_t x, int32_t y) { return patchLB(x) < patchLB(y); });
        for (LineInfo& s : lines) {
            const double margin = 0.01 * s.L + 1e-9 * scale;
            s.segLB = Bound(s.segLB - margin);
        }
        const std::vector<int32_t> bySeg =
            SortedBy(lines.size(), [&](int32_t k) { return lines[static_cast<size_t>(k)].segLB; });
        for (int32_t i : bySeg) {
            const LineInfo& s = lines[static_cast<size_t>(i)];
            if (!work.left() || s.segLB > b.reach())
                break;
            for (int32_t j : flats) {
                if (!work.left() || patchLB(j) > b.reach())
                    break;
                ++work.done;
                const Patch& p = patch[static_cast<size_t>(j)];
                if (!p.meetsSegment(*s.r, 0.01 * (p.uMax + s.L)))
                    continue;
                work.done += EllipsePairWork;
                visit(s, j);
            }
        }
    }
    if (b.took)
        p = b.p;
    return b.took;
}
