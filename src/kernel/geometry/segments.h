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

#include <cstdint>

#include "kernel/geometry/points.h"

// Segment with segment, parallel when |D| <= 1e-12. The outputs receive
// (x1, y1) first, so after False they hold the first end of the first segment.
bool SegIntersectTol(double& x, double& y, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4);

// Segment with segment, parallel when |D| <= 1e-7; outputs written only on True.
bool SegIntersectStrict(double& x, double& y, double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4);

// Infinite lines, parallel when |D| < 1e-8; outputs written only on True.
bool LineIntersect(double& x, double& y, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4);

// Infinite lines, parallel when |D| < 1e-5; outputs written only on True.
bool LineIntersectCoarse(double& x, double& y, double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4);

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

}  // namespace kernel
