#include "kernel/geometry/triangles.h"

#include "kernel/geometry/segments.h"

namespace {

// How far P lies to the left of the side from (x1, y1) to (x2, y2), in units
// of the side's squared length: its distance from the side's line divided by
// the side's length.
double LeftOfSide(double px, double py, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = dx * dx + dy * dy;
    return (dx * (py - y1) - dy * (px - x1)) / len2;
}

} // namespace

bool PointInOrOnTriangle(double px, double py, double ax, double ay, double bx, double by,
                         double cx, double cy)
{
    const double turn = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (!(turn != 0.0))
        return false;
    const double side = turn > 0 ? 1.0 : -1.0;
    return side * LeftOfSide(px, py, ax, ay, bx, by) >= -kOnSegmentTolerance &&
           side * LeftOfSide(px, py, bx, by, cx, cy) >= -kOnSegmentTolerance &&
           side * LeftOfSide(px, py, cx, cy, ax, ay) >= -kOnSegmentTolerance;
}
