#pragma once
// Triangles of the plane: whether a point lies in one, with the tolerance of
// "on the segment" (kOnSegmentTolerance) for its sides.

// (px, py) lies inside the triangle A B C or on one of its sides: a point
// off a side's line by at most kOnSegmentTolerance times that side's length
// counts as on it. A triangle without area holds no point.
bool PointInOrOnTriangle(double px, double py, double ax, double ay, double bx, double by,
                         double cx, double cy);
