/*
 * Intersects segments and infinite lines, then builds rectangle tests and clipping on those
 * intersections. A pair of segments or lines is reduced to a determinant and two positions, which
 * a parallel tolerance and, for segments, a range check accept or reject. The rectangle routines
 * turn the corners into four sides, count the sides met by a horizontal ray from each end, and
 * collect the segment's own crossings in side order. Visibility tests and the clipper read the
 * same counts but draw different conclusions from them. Nothing is kept between calls.
 */
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace kernel {
namespace {

using Crossing = IntersectionParams;

inline Crossing CrossParams(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4) {
    // With d = 0 the divisions yield infinities or NaN, so a caller has to test d before it uses t
    // or u.
    return ComputeIntersectionParams(x1, y1, x2, y2, x3, y3, x4, y4);
}

// Written as negations so that a NaN D counts as parallel.
inline bool ParallelAtMost(double d, double tol) { return !(std::fabs(d) > tol); }
// Differs from the test above only at the limit itself: a |D| equal to tol counts as crossing
// here, as parallel there.
inline bool ParallelBelow(double d, double tol) { return !(std::fabs(d) >= tol); }

// A position on its segment, the ends included; NaN lies on none.
inline bool InUnit(double v) { return v >= 0.0 && v <= 1.0; }

using SegTest = bool (*)(double&, double&, double, double, double, double, double, double,
                         double, double);

// The two rules treat outputs differently on failure: Tol has already stored the first end, Strict
// leaves them alone. Code that uses the returned function may therefore read the point only after
// a true result.
SegTest TestOf(CrossingRule rule) {
    return rule == CrossingRule::Strict ? SegIntersectStrict : SegIntersectTol;
}

// Two crossings this close are one point reached through the two edges of a
// corner; the difference is rounding in the two parameter computations.
constexpr double kSameCrossing = 1e-9;

}  // namespace
}  // namespace kernel

using namespace kernel;

namespace kernel {
namespace {

// The segment rule: parallel when |D| <= `parallel`, both positions passing
// `onSegment`; the point on the first segment, written only on success.
template <class OnSegment>
bool SegCrossing(double& x, double& y, double x1, double y1, double x2, double y2, double x3,
                 double y3, double x4, double y4, double parallel, OnSegment onSegment) {
    // For (0,0)-(10,0) and (5,-5)-(5,5), d is 100 and t and u are both 0.5, which gives the point
    // (5,0).
    const Crossing c = CrossParams(x1, y1, x2, y2, x3, y3, x4, y4);
    if (ParallelAtMost(c.d, parallel)) return false;
    if (!onSegment(c.t) || !onSegment(c.u)) return false;
    x = x1 + (x2 - x1) * c.t;
    y = y1 + (y2 - y1) * c.t;
    return true;
}

}  // namespace
}  // namespace kernel

bool SegIntersectTol(double& x, double& y, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4) {
    // The coordinates arrive by value, so this store cannot disturb them even when x and x1 name
    // the same variable in the caller.
    x = x1;
    y = y1;
    return SegCrossing(x, y, x1, y1, x2, y2, x3, y3, x4, y4, 1e-12, InUnit);
}

bool SegIntersectStrict(double& x, double& y, double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4) {
    // D grows with the product of both lengths, so the tolerance also rejects short pairs: two
    // perpendicular segments of length 1e-4 have D = 1e-8, parallel here but a crossing for
    // SegIntersectTol.
    return SegCrossing(x, y, x1, y1, x2, y2, x3, y3, x4, y4, 1e-7, InUnit);
}

bool SegIntersectStrictAtEnds(double& x, double& y, double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4) {
    // The accepted position is not clamped, so the point can lie beyond an end by up to 1e-9 of
    // the segment's length.
    return SegCrossing(x, y, x1, y1, x2, y2, x3, y3, x4, y4, 1e-7, OnSegmentParam);
}

bool LineIntersect(double& x, double& y, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4) {
    const Crossing c = CrossParams(x1, y1, x2, y2, x3, y3, x4, y4);
    // Only the determinant is tested; t and u may take any value, so the point can lie far outside
    // both pairs of points.
    if (ParallelBelow(c.d, 1e-8)) return false;
    x = x1 + (x2 - x1) * c.t;
    y = y1 + (y2 - y1) * c.t;
    return true;
}

bool LineIntersectCoarse(double& x, double& y, double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4) {
    const Crossing c = CrossParams(x1, y1, x2, y2, x3, y3, x4, y4);
    if (ParallelBelow(c.d, 1e-5)) return false;
    x = x1 + (x2 - x1) * c.t;
    y = y1 + (y2 - y1) * c.t;
    return true;
}

bool RectsOverlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4) {
    const double xmin = std::min(x3, x4), xmax = std::max(x3, x4);
    const double ymin = std::min(y3, y4), ymax = std::max(y3, y4);
    // A box is rejected only when both its corners lie beyond the same side, which is why the
    // first box needs no sorting.
    if (x1 < xmin && x2 < xmin) return false;
    if (x1 > xmax && x2 > xmax) return false;
    if (y1 < ymin && y2 < ymin) return false;
    if (y1 > ymax && y2 > ymax) return false;
    return true;
}

RectSides MakeRectSides(double rx1, double ry1, double rx2, double ry2, TopSide top) {
    RectSides s;
    s.side[0] = {rx1, ry1, rx2, ry1};
    s.side[1] = {rx2, ry1, rx2, ry2};
    // Side 3 starts at (rx1, ry2) either way, so the sides form a closed chain only with
    // RightToLeft.
    s.side[2] = top == TopSide::LeftToRight ? TpointDblDbl{rx1, ry2, rx2, ry2}
                                            : TpointDblDbl{rx2, ry2, rx1, ry2};
    s.side[3] = {rx1, ry2, rx1, ry1};
    return s;
}

int RayCrossingCount(const RectSides& sides, double px, double py, CrossingRule rule,
                     double rayLength) {
    const SegTest test = TestOf(rule);
    int n = 0;
    double x = 0.0, y = 0.0;
    // The ray is horizontal, so the two horizontal sides have D = 0 and never count. For the
    // rectangle (0,0)-(10,10), a ray from (5,5) meets one side, from (-5,5) two, and from (15,5)
    // none.
    for (const TpointDblDbl& g : sides.side)
        if (test(x, y, px, py, px + rayLength, py, g.x1, g.y1, g.x2, g.y2)) ++n;
    return n;
}

SideCrossings CrossSides(const RectSides& sides, double x1, double y1, double x2, double y2,
                         CrossingRule rule, double rayLength) {
    const SegTest test = TestOf(rule);
    SideCrossings c;
    c.ray1 = RayCrossingCount(sides, x1, y1, rule, rayLength);
    c.ray2 = RayCrossingCount(sides, x2, y2, rule, rayLength);
    for (const TpointDblDbl& g : sides.side) {
        double px = 0.0, py = 0.0;
        // Each side adds at most one point, so four slots suffice. A segment through a corner can
        // be recorded twice, once for each side that meets there.
        if (test(px, py, x1, y1, x2, y2, g.x1, g.y1, g.x2, g.y2)) c.at[c.count++] = {px, py};
    }
    return c;
}

namespace {

bool InsideOrMeets(const SideCrossings& c) {
    // The crossing count catches a segment that passes right through with both ends outside.
    return c.firstInside() || c.secondInside() || c.count > 0;
}

}  // namespace

bool PointWellInsideRect(double x, double y, double rx1, double ry1, double rx2, double ry2) {
    return WellInsideRect(rx1, ry1, rx2, ry2).contains(x, y);
}

bool SegCrossesRect(double x1, double y1, double x2, double y2, double rx1, double ry1,
                    double rx2, double ry2) {
    // A shortcut for the common case. False does not mean outside, only that the rays must decide.
    if (PointWellInsideRect(x1, y1, rx1, ry1, rx2, ry2))
        return true;
    return InsideOrMeets(
        CrossSides(MakeRectSides(rx1, ry1, rx2, ry2), x1, y1, x2, y2, CrossingRule::Tol));
}

bool SegCrossesRectStrict(double x1, double y1, double x2, double y2, double rx1, double ry1,
                          double rx2, double ry2) {
    if (PointWellInsideRect(x1, y1, rx1, ry1, rx2, ry2))
        return true;
    return InsideOrMeets(
        CrossSides(MakeRectSides(rx1, ry1, rx2, ry2), x1, y1, x2, y2, CrossingRule::Strict));
}

// With the rectangle (0,0)-(10,10), (2,5)-(8,5) passes in either mode, while (5,5)-(15,5) and
// (-5,5)-(15,5) pass only when kousa is nonzero.
bool SegInRectMode(double x1, double y1, double x2, double y2, double rx1, double ry1,
                   double rx2, double ry2, uint8_t kousa) {
    const SideCrossings n =
        CrossSides(MakeRectSides(rx1, ry1, rx2, ry2), x1, y1, x2, y2, CrossingRule::Strict);
    const bool in1 = n.firstInside();
    const bool in2 = n.secondInside();
    if (in1 && in2) return true;
    if (in1 || in2) return kousa != 0;
    if (n.count == 0) return false;
    return kousa != 0;
}

bool SegClipRect(double x1, double y1, double x2, double y2, double rx1, double ry1,
                 double rx2, double ry2, double& ox1, double& oy1, double& ox2, double& oy2) {
    ox1 = x1;
    oy1 = y1;
    ox2 = x2;
    oy2 = y2;
    // A rectangle is convex, so two inside ends mean the whole segment is inside and no crossing
    // is needed.
    if (PointWellInsideRect(x1, y1, rx1, ry1, rx2, ry2) &&
        PointWellInsideRect(x2, y2, rx1, ry1, rx2, ry2))
        return true;

    const SideCrossings n =
        CrossSides(MakeRectSides(rx1, ry1, rx2, ry2), x1, y1, x2, y2, CrossingRule::Strict);
    const int c1 = n.ray1, c2 = n.ray2;
    int kept = 0;
    double k1x = 0.0, k1y = 0.0, k2x = 0.0, k2y = 0.0;
    // Keeps the first two distinct crossings in side order, not in order along the segment. On
    // (0,0)-(10,10), the segment (-5,15)-(15,-5) meets (10,0) through two sides; the repeat is
    // skipped and (0,10) becomes the second point.
    for (int i = 0; i < n.count && kept < 2; ++i) {
        const double px = n.at[i].x, py = n.at[i].y;
        if (kept == 0) {
            k1x = px;
            k1y = py;
            kept = 1;
        } else {
            // A corner is met through both of its sides: wait for a
            // distinct second crossing so a diagonal through two corners
            // keeps its whole inner part.
            if (std::fabs(px - k1x) <= kSameCrossing && std::fabs(py - k1y) <= kSameCrossing)
                continue;
            k2x = px;
            k2y = py;
            kept = 2;
        }
    }

    const bool in1 = c1 % 2 == 1;
    const bool in2 = c2 % 2 == 1;
    if (in1 && in2) return true;
    if (in1) {
        // With no crossing (only through the parallel tolerance or the ray's
        // fixed length) the end stays where it is.
        if (kept > 0) {
            // Only the outer end moves: (5,5)-(15,5) against (0,0)-(10,10) becomes (5,5)-(10,5).
            ox2 = k1x;
            oy2 = k1y;
        }
        return true;
    }
    if (in2) {
        if (kept > 0) {
            ox1 = k1x;
            oy1 = k1y;
        }
        return true;
    }
    if (kept == 0) return false;
    if (kept == 1) {
        // Only touching the boundary: the part inside is the touching point.
        ox1 = k1x;
        oy1 = k1y;
        ox2 = k1x;
        oy2 = k1y;
        return true;
    }
    // Both ends are outside here, so c1 is even, and a nonzero count means the first end has the
    // rectangle to its right. For (-5,5)-(15,5) on (0,0)-(10,10), side order finds (10,5) before
    // (0,5); the swap gives (0,5)-(10,5), in the input's direction.
    if (c1 > 0) {
        ox1 = k2x;
        oy1 = k2y;
        ox2 = k1x;
        oy2 = k1y;
    } else {
        ox1 = k1x;
        oy1 = k1y;
        ox2 = k2x;
        oy2 = k2y;
    }
    return true;
}

bool LineAcrossRect(double x1, double y1, double x2, double y2, double rx1, double ry1,
                    double rx2, double ry2, double& ax, double& ay, double& bx, double& by) {
    const TpointDblDbl lines[4] = {
        {rx1, ry1, rx2, ry1},
        {rx1, ry2, rx2, ry2},
        {rx1, ry1, rx1, ry2},
        {rx2, ry1, rx2, ry2},
    };
    int found = 0;
    for (int i = 0; i < 4; ++i) {
        const TpointDblDbl& g = lines[i];
        double px = 0.0, py = 0.0;
        // The edge line is passed first, so the point is computed on it and keeps its fixed
        // coordinate: on y = ry1 the result has y = ry1. The edge lines are infinite, so a line
        // that misses the rectangle can still yield two points.
        if (!LineIntersectCoarse(px, py, g.x1, g.y1, g.x2, g.y2, x1, y1, x2, y2)) continue;
        if (found == 0) {
            // A first point on the last line cannot be paired any more.
            if (i == 3) return false;
            ax = px;
            ay = py;
            found = 1;
        } else {
            bx = px;
            by = py;
            return true;
        }
    }
    // Two coincident input points end here, since D is 0 against each edge line.
    return false;
}

double AngleWrap360(double a) {
    // One turn is removed at most: 370 becomes 10, but 725 becomes 365.
    if (a > 360.0) return a - 360.0;
    if (a < 0.0) return a + 360.0;
    return a;
}

double AngleSweepCcw(double a, double b) {
    // Equal directions give 0, not a full turn. When b is smaller the sweep passes through 0: from
    // 350 to 10 it is 20.
    if (b >= a) return std::fabs(b - a);
    return std::fabs(b + 360.0 - a);
}
