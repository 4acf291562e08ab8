#include "kernel/geometry/segments.h"

#include <cmath>

namespace kernel {
namespace {

using Crossing = IntersectionParams;

inline Crossing CrossParams(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4) {
    return ComputeIntersectionParams(x1, y1, x2, y2, x3, y3, x4, y4);
}

// Written as negations so that a NaN D counts as parallel.
inline bool ParallelAtMost(double d, double tol) { return !(std::fabs(d) > tol); }
inline bool ParallelBelow(double d, double tol) { return !(std::fabs(d) >= tol); }

inline bool InUnit(double v) { return v >= 0.0 && v <= 1.0; }

// The ray of the rectangle inside test.
constexpr double kRectRayLength = 500000.0;

struct Edge {
    double x1, y1, x2, y2;
};

inline void RectEdges(Edge (&e)[4], double rx1, double ry1, double rx2, double ry2) {
    e[0] = {rx1, ry1, rx2, ry1};
    e[1] = {rx2, ry1, rx2, ry2};
    e[2] = {rx2, ry2, rx1, ry2};
    e[3] = {rx1, ry2, rx1, ry1};
}

using SegTest = bool (*)(double&, double&, double, double, double, double, double, double,
                         double, double);

struct RectCounts {
    int c1 = 0;  // crossings of the ray from the first end
    int c2 = 0;  // crossings of the ray from the second end
    int c3 = 0;  // crossings of the segment itself
};

RectCounts CountRect(SegTest test, double x1, double y1, double x2, double y2, double rx1,
                     double ry1, double rx2, double ry2) {
    Edge e[4];
    RectEdges(e, rx1, ry1, rx2, ry2);
    RectCounts n;
    double px = 0.0, py = 0.0;
    for (const Edge& g : e) {
        if (test(px, py, x1, y1, x1 + kRectRayLength, y1, g.x1, g.y1, g.x2, g.y2)) ++n.c1;
        if (test(px, py, x2, y2, x2 + kRectRayLength, y2, g.x1, g.y1, g.x2, g.y2)) ++n.c2;
        if (test(px, py, x1, y1, x2, y2, g.x1, g.y1, g.x2, g.y2)) ++n.c3;
    }
    return n;
}

// Two crossings this close are one point reached through the two edges of a
// corner; the difference is rounding in the two parameter computations.
constexpr double kSameCrossing = 1e-9;

}  // namespace
}  // namespace kernel

using namespace kernel;

bool SegIntersectTol(double& x, double& y, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4) {
    x = x1;
    y = y1;
    const Crossing c = CrossParams(x1, y1, x2, y2, x3, y3, x4, y4);
    if (ParallelAtMost(c.d, 1e-12)) return false;
    if (!InUnit(c.t) || !InUnit(c.u)) return false;
    x = x1 + (x2 - x1) * c.t;
    y = y1 + (y2 - y1) * c.t;
    return true;
}

bool SegIntersectStrict(double& x, double& y, double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4) {
    const Crossing c = CrossParams(x1, y1, x2, y2, x3, y3, x4, y4);
    if (ParallelAtMost(c.d, 1e-7)) return false;
    if (!InUnit(c.t) || !InUnit(c.u)) return false;
    x = x1 + (x2 - x1) * c.t;
    y = y1 + (y2 - y1) * c.t;
    return true;
}

bool LineIntersect(double& x, double& y, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4) {
    const Crossing c = CrossParams(x1, y1, x2, y2, x3, y3, x4, y4);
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

bool SegCrossesRect(double x1, double y1, double x2, double y2, double rx1, double ry1,
                    double rx2, double ry2) {
    const RectCounts n = CountRect(SegIntersectTol, x1, y1, x2, y2, rx1, ry1, rx2, ry2);
    return (n.c1 % 2 == 1) || (n.c2 % 2 == 1) || n.c3 > 0;
}

bool SegCrossesRectStrict(double x1, double y1, double x2, double y2, double rx1, double ry1,
                          double rx2, double ry2) {
    const RectCounts n = CountRect(SegIntersectStrict, x1, y1, x2, y2, rx1, ry1, rx2, ry2);
    return (n.c1 % 2 == 1) || (n.c2 % 2 == 1) || n.c3 > 0;
}

bool SegInRectMode(double x1, double y1, double x2, double y2, double rx1, double ry1,
                   double rx2, double ry2, uint8_t kousa) {
    const RectCounts n = CountRect(SegIntersectStrict, x1, y1, x2, y2, rx1, ry1, rx2, ry2);
    const bool in1 = n.c1 % 2 == 1;
    const bool in2 = n.c2 % 2 == 1;
    if (in1 && in2) return true;
    if (in1 || in2) return kousa != 0;
    if (n.c3 == 0) return false;
    return kousa != 0;
}

bool SegClipRect(double x1, double y1, double x2, double y2, double rx1, double ry1,
                 double rx2, double ry2, double& ox1, double& oy1, double& ox2, double& oy2) {
    ox1 = x1;
    oy1 = y1;
    ox2 = x2;
    oy2 = y2;

    Edge e[4];
    RectEdges(e, rx1, ry1, rx2, ry2);
    int c1 = 0, c2 = 0, kept = 0;
    double k1x = 0.0, k1y = 0.0, k2x = 0.0, k2y = 0.0;
    double px = 0.0, py = 0.0;
    for (const Edge& g : e) {
        if (SegIntersectStrict(px, py, x1, y1, x1 + kRectRayLength, y1, g.x1, g.y1, g.x2, g.y2))
            ++c1;
        if (SegIntersectStrict(px, py, x2, y2, x2 + kRectRayLength, y2, g.x1, g.y1, g.x2, g.y2))
            ++c2;
        if (SegIntersectStrict(px, py, x1, y1, x2, y2, g.x1, g.y1, g.x2, g.y2)) {
            if (kept == 0) {
                k1x = px;
                k1y = py;
                kept = 1;
            } else if (kept == 1) {
                // A corner is met through both of its edges: wait for a
                // distinct second crossing so a diagonal through two corners
                // keeps its whole inner part.
                if (std::fabs(px - k1x) <= kSameCrossing && std::fabs(py - k1y) <= kSameCrossing)
                    continue;
                k2x = px;
                k2y = py;
                kept = 2;
            }
        }
    }

    const bool in1 = c1 % 2 == 1;
    const bool in2 = c2 % 2 == 1;
    if (in1 && in2) return true;
    if (in1) {
        // With no crossing (only through the parallel tolerance or the ray's
        // fixed length) the end stays where it is.
        if (kept > 0) {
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
    const Edge lines[4] = {
        {rx1, ry1, rx2, ry1},
        {rx1, ry2, rx2, ry2},
        {rx1, ry1, rx1, ry2},
        {rx2, ry1, rx2, ry2},
    };
    int found = 0;
    for (int i = 0; i < 4; ++i) {
        const Edge& g = lines[i];
        double px = 0.0, py = 0.0;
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
    return false;
}

double AngleWrap360(double a) {
    if (a > 360.0) return a - 360.0;
    if (a < 0.0) return a + 360.0;
    return a;
}

double AngleSweepCcw(double a, double b) {
    if (b >= a) return std::fabs(b - a);
    return std::fabs(b + 360.0 - a);
}
