/*
 * Computes circles, ellipses and arcs from points alone, without touching the canvas or any shared
 * state. Finding an arc through three points takes two calls in order: En3ten_Keisan gives the
 * centre, and ArcAnglesThrough then needs that centre to choose the angles.
 */
#include "commands/circle/circle_geometry.h"

#include <algorithm>
#include <cmath>

double EllipseRadiusFactor(double cx, double cy, double tx, double ty, double henpei, double katamuki)
{
    if (std::fabs(henpei - 1) <= 0.0001)
        return 1;
    double theta = std::atan2(ty - cy, tx - cx) * kRadToDeg;
    if (theta < 0)
        theta += 360;
    // With the tilt taken off, w is the distance at which the flattening is applied to both parts
    // and v the one where only the main-axis part has it. For flattening 0.5, no tilt and a point
    // 10 straight above the centre, w = 5 and v = 10, so the factor is 2: a radius of 20 flattened
    // by half reaches 10.
    const double l = (theta - katamuki) * kDegToRad;
    const double d = PointDistance(cx, cy, tx, ty);
    const double c = d * henpei * std::cos(l);
    const double w = std::sqrt(c * c + std::pow(d * henpei * std::sin(l), 2));
    const double v = std::sqrt(c * c + std::pow(d * std::sin(l), 2));
    if (w == 0 || v == 0)
        return 1;
    return v / w;
}

double EllipseRadiusThrough(double cx, double cy, double tx, double ty, double henpei, double katamuki)
{
    return PointDistance(cx, cy, tx, ty) * EllipseRadiusFactor(cx, cy, tx, ty, henpei, katamuki);
}

namespace {
bool CircleGeometryNear(Tpointdbl a, Tpointdbl b)
{
    return std::fabs(a.x - b.x) <= 0.01 && std::fabs(a.y - b.y) <= 0.01;
}

double CircleGeometryDirection(Tpointdbl c, Tpointdbl p)
{
    double a = std::atan2(p.y - c.y, p.x - c.x) * kRadToDeg;
    if (a < 0)
        a += 360;
    return a;
}
} // namespace

bool En3ten_Keisan(Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, Tpointdbl& centre, double& radius)
{
    if (CircleGeometryNear(p1, p3) || CircleGeometryNear(p2, p3) || CircleGeometryNear(p1, p2))
        return false;
    const Tpointdbl m1{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    const Tpointdbl d1{p1.y - p2.y, p2.x - p1.x};
    const Tpointdbl m2{(p2.x + p3.x) / 2, (p2.y + p3.y) / 2};
    const Tpointdbl d2{p2.y - p3.y, p3.x - p2.x};
    // The perpendicular bisectors are parallel when this is 0. For (0,0), (2,0), (2,2) it is -4, t
    // is 0.5 and the centre is (1,1).
    const double den = d2.x * d1.y - d2.y * d1.x;
    if (den == 0)
        return false;
    const double t = ((m2.y - m1.y) * d2.x - (m2.x - m1.x) * d2.y) / den;
    centre = {m1.x + d1.x * t, m1.y + d1.y * t};
    radius = PointDistance(centre.x, centre.y, p3.x, p3.y);
    return radius != 0;
}

void ArcAnglesThrough(Tpointdbl centre, Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, double& start, double& end)
{
    const double a1 = CircleGeometryDirection(centre, p1);
    const double a2 = CircleGeometryDirection(centre, p2);
    const double a3 = CircleGeometryDirection(centre, p3);
    const double lo = std::min(a1, a2);
    const double hi = std::max(a1, a2);
    // Swapping p1 and p2 changes nothing. With ends at 10 and 200 degrees, p3 at 90 gives 10 to
    // 200, while p3 at 300 gives 200 to 10, across 0.
    if (lo <= a3 && a3 < hi) {
        start = lo;
        end = hi;
    } else {
        start = hi;
        end = lo;
    }
}
