#pragma once
// The straight-line layer of the plane geometry: intersections of segments and
// lines, segments against axis-parallel rectangles, and two small angle folds
// of the arc hit tests. Pure free functions: no state, no allocation.
//
// Intersections share one rule. For P1-P2 and P3-P4:
//   D = (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3)
//   t = ((y1 - y3)(x4 - x3) - (x1 - x3)(y4 - y3)) / D   (position on P1-P2)
//   u = ((y1 - y3)(x2 - x1) - (x1 - x3)(y2 - y1)) / D   (position on P3-P4)
// and the point is always computed on the first segment, P1 + t (P2 - P1).
// Segments meet when 0 <= t <= 1 and 0 <= u <= 1 (touching counts); parallel,
// collinear, zero-length and NaN pairs never meet.
//
// A rectangle is two opposite corners in any order; its edges are always
// E0 (rx1,ry1)-(rx2,ry1), E1 (rx2,ry1)-(rx2,ry2), E2 (rx2,ry2)-(rx1,ry2),
// E3 (rx1,ry2)-(rx1,ry1). A point is inside when the ray from it to
// (px + 500000, py) meets an odd number of edges.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kernel/geometry/points.h"

// Segment with segment, parallel when |D| <= 1e-12. The outputs receive
// (x1, y1) first, so after False they hold the first end of the first segment.
bool SegIntersectTol(double& x, double& y, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4);

// Segment with segment, parallel when |D| <= 1e-7; outputs written only on True.
bool SegIntersectStrict(double& x, double& y, double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4);

// The one tolerance of "on the segment" and "at the vertex", as a fraction
// of a segment's length: a point a construction computed on a segment's end
// or on an outline's corner lies there only up to rounding, and counts as
// there when it is this close, measured in lengths of the segment.
inline constexpr double kOnSegmentTolerance = 1e-9;

// A position along a segment (0 at its first end, 1 at its second) lies on
// it: the ends included, within the tolerance.
inline bool OnSegmentParam(double t) {
    return t >= -kOnSegmentTolerance && t <= 1 + kOnSegmentTolerance;
}

// Segment with segment as SegIntersectStrict (parallel when |D| <= 1e-7,
// outputs written only on True), but a crossing at either segment's end
// counts within the tolerance: a segment ending on a crossing it was cut to
// still meets the line it was cut at.
bool SegIntersectStrictAtEnds(double& x, double& y, double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4);

// Infinite lines, parallel when |D| < 1e-8; outputs written only on True.
bool LineIntersect(double& x, double& y, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4);

// Infinite lines, parallel when |D| < 1e-5; outputs written only on True.
bool LineIntersectCoarse(double& x, double& y, double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4);

// The boxes with corners (x1, y1), (x2, y2) and (x3, y3), (x4, y4) overlap;
// touching counts. The second box may be given by any two opposite corners.
bool RectsOverlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);

// The segment lies in or meets the rectangle (crossings by SegIntersectTol).
bool SegCrossesRect(double x1, double y1, double x2, double y2, double rx1, double ry1,
                    double rx2, double ry2);

// The same, with SegIntersectStrict for every test.
bool SegCrossesRectStrict(double x1, double y1, double x2, double y2, double rx1, double ry1,
                          double rx2, double ry2);

// Both ends inside; with `kousa` set, lies in or meets the rectangle.
bool SegInRectMode(double x1, double y1, double x2, double y2, double rx1, double ry1,
                   double rx2, double ry2, uint8_t kousa);

// The part of the segment inside the rectangle. The outputs receive the
// segment before anything is decided, so after False they hold it unchanged.
// The output may run opposite to the input, depending on the corner order and
// the side the segment comes from.
bool SegClipRect(double x1, double y1, double x2, double y2, double rx1, double ry1,
                 double rx2, double ry2, double& ox1, double& oy1, double& ox2, double& oy2);

// Where the infinite line through the two points crosses the rectangle's edge
// lines (y = ry1, y = ry2, x = rx1, x = rx2, tried in this order). True with
// two points; on False (ax, ay) may hold the one point found.
bool LineAcrossRect(double x1, double y1, double x2, double y2, double rx1, double ry1,
                    double rx2, double ry2, double& ax, double& ay, double& bx, double& by);

// ---- The ray-parity inside test ----
// Every inside test of a rectangle in the program is this one: the rays from
// both ends of a segment to x + rayLength are counted against four sides,
// and the segment's own crossings with them are collected in side order.
// The callers differ only in the crossing rule, the ray's length and, for
// the redraw's view clip, the direction of the top side; what they make of
// the counts (visible, clipped piece, inside) is their own.

// The four sides, each from its first to its second point.
struct RectSides {
    TpointDblDbl side[4];
};

// The direction of the top side E2: right to left, as listed above, or left
// to right. A crossing at a corner of the top side is decided by the
// rounding of the position on that side, so the two do not always agree
// there.
enum class TopSide : uint8_t { RightToLeft, LeftToRight };

// E0 to E3 of the rectangle with the corners (rx1, ry1) and (rx2, ry2).
RectSides MakeRectSides(double rx1, double ry1, double rx2, double ry2,
                        TopSide top = TopSide::RightToLeft);

// Which segment rule decides a crossing: SegIntersectTol (parallel when
// |D| <= 1e-12) or SegIntersectStrict (|D| <= 1e-7).
enum class CrossingRule : uint8_t { Tol, Strict };

// The ray of the rectangle inside test.
inline constexpr double RectRayLength = 500000.0;

// Whether (x, y) lies so far inside the rectangle that the ray test of
// RectRayLength finds it inside whatever the rule and the rounding: one
// crossing, well within the right side, and none near a corner. Most points
// the culling and clipping passes test are such points, and they need
// neither the rays nor the sides.
bool PointWellInsideRect(double x, double y, double rx1, double ry1, double rx2, double ry2);

// The same test with the rectangle's bounds and margin worked out once, for
// a pass that asks it of thousands of points against one rectangle.
struct WellInsideRect {
    double minX, maxX, minY, maxY, margin;
    WellInsideRect(double rx1, double ry1, double rx2, double ry2)
        : minX(std::min(rx1, rx2)), maxX(std::max(rx1, rx2)), minY(std::min(ry1, ry2)),
          maxY(std::max(ry1, ry2)),
          margin(1e-9 * (RectRayLength + std::fabs(minX) + std::fabs(maxX) + std::fabs(minY) +
                         std::fabs(maxY)))
    {
    }
    bool contains(double x, double y) const
    {
        return x - minX > margin && maxX - x > margin && y - minY > margin &&
               maxY - y > margin && maxX - x < RectRayLength / 2;
    }
};

// How many sides the ray from (px, py) to (px + rayLength, py) meets.
int RayCrossingCount(const RectSides& sides, double px, double py, CrossingRule rule,
                     double rayLength = RectRayLength);

// (px, py) is inside: its ray meets an odd number of sides.
inline bool RayInside(const RectSides& sides, double px, double py, CrossingRule rule,
                      double rayLength = RectRayLength) {
    return RayCrossingCount(sides, px, py, rule, rayLength) % 2 == 1;
}

// The counts of the inside test of the segment (x1, y1)-(x2, y2).
struct SideCrossings {
    int ray1 = 0;       // sides the ray from the first end meets
    int ray2 = 0;       // sides the ray from the second end meets
    int count = 0;      // sides the segment itself meets
    Tpointdbl at[4]{};  // where it meets them, in side order (the first `count`)

    bool firstInside() const { return ray1 % 2 == 1; }
    bool secondInside() const { return ray2 % 2 == 1; }
};

SideCrossings CrossSides(const RectSides& sides, double x1, double y1, double x2, double y2,
                         CrossingRule rule, double rayLength = RectRayLength);

// Folds once into [0, 360]: > 360 loses 360, < 0 gains 360; 360 stays 360.
double AngleWrap360(double a);

// The counter-clockwise sweep from direction a to direction b; (0, 360) is 360.
double AngleSweepCcw(double a, double b);

namespace kernel {

// The parameters of the intersection rule above, for routines that need more
// than a yes or no (crossings on a segment's extension, for one).
struct IntersectionParams {
    double d;  // cross product of the two directions; near 0 means parallel
    double t;  // position on the first segment
    double u;  // position on the second segment
};

inline IntersectionParams ComputeIntersectionParams(double x1, double y1, double x2, double y2,
                                                    double x3, double y3, double x4,
                                                    double y4) {
    IntersectionParams c;
    c.d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    c.t = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / c.d;
    c.u = ((y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1)) / c.d;
    return c;
}

// Both positions lie on their segments, ends included; NaN lies on neither.
inline bool OnBothSegments(const IntersectionParams& c) {
    return c.t >= 0.0 && c.t <= 1.0 && c.u >= 0.0 && c.u <= 1.0;
}

}  // namespace kernel
