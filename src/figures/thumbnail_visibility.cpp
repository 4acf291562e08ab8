// Whether an element can appear in the thumbnail cell, asked before a pen is
// set and a primitive called: segments (lines, the base lines of texts),
// points, and circles, arcs and ellipses, all against the view window in
// world coordinates. An element let through may still lie partly outside;
// the primitives take care of what they draw.

#include "figures/thumbnail_renderer.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>

bool TZukeiDraw::SegmentShows(double x1, double y1, double x2, double y2) const
{
    return SegCrossesRect(x1, y1, x2, y2, Left_x, Left_y, Right_x, Right_y);
}

bool TZukeiDraw::PointShows(double x, double y) const
{
    const double minX = std::min(Left_x, Right_x), maxX = std::max(Left_x, Right_x);
    const double minY = std::min(Left_y, Right_y), maxY = std::max(Left_y, Right_y);
    return minX <= x && x <= maxX && minY <= y && y <= maxY;
}

bool TZukeiDraw::EnHyozi_Hantei(const Rdata& en) const
{
    const double cx = en.ex1, cy = en.ey1, r = en.r, henpei = en.henpei;
    const double minX = std::min(Left_x, Right_x), maxX = std::max(Left_x, Right_x);
    const double minY = std::min(Left_y, Right_y), maxY = std::max(Left_y, Right_y);
    const double wcx = (minX + maxX) / 2, wcy = (minY + maxY) / 2;

    // 1. A radius of nothing.
    if (PointDistance(cx, cy, cx + r, cy + r) <= 0.00001)
        return false;
    // 2. The bounding square misses the window.
    const double R1 = henpei > 1 ? r * henpei : r;
    if (cy + R1 < minY || cy - R1 > maxY || cx + R1 < minX || cx - R1 > maxX)
        return false;
    // 3. Inside the window from left to right.
    if (minX < cx - R1 && cx + R1 < maxX)
        return true;
    // 4. Small against the window.
    if (PointDistance(minX, minY, maxX, maxY) > 2 * r)
        return true;
    // 5. A short arc is judged by its chord.
    uint8_t side = 0;
    if (std::fabs(en.kaisikaku - en.syurokaku) >= 0.0001 &&
        AngleNear7(en.kaisikaku, en.syurokaku, side) && side == 1) {
        const TpointDblDbl c =
            ArcEndPoints(cx, cy, r, en.kaisikaku, en.syurokaku, en.katamuki, henpei);
        return SegCrossesRect(c.x1, c.y1, c.x2, c.y2, Left_x, Left_y, Right_x, Right_y);
    }
    // 6. The window lies inside the inner circle.
    const double r2 = henpei < 1 ? r * henpei : r;
    if (r2 > PointDistance(cx, cy, minX, minY) && r2 > PointDistance(cx, cy, maxX, maxY) &&
        r2 > PointDistance(cx, cy, minX, maxY) && r2 > PointDistance(cx, cy, maxX, minY))
        return false;
    // 7. A circle: its ring passes through the window's circle.
    if (std::fabs(henpei - 1) < 0.001) {
        const double hd = PointDistance(minX, minY, maxX, maxY) / 2;
        const double dc = PointDistance(cx, cy, wcx, wcy);
        return r - hd < dc && dc <= r + hd;
    }
    // 8. An ellipse: the point of it facing the window's centre.
    double hp = henpei;
    if (henpei > 0 && henpei < 0.0001)
        hp = 0.0001;
    double f = 2;
    if (henpei > 0 && henpei < 1)
        f = 2 / hp;
    else if (henpei >= 1)
        f = 2 * henpei;
    const double dd = PointDistance(cx, cy, wcx, wcy);
    const bool centreInside = minX <= cx && cx <= maxX && minY <= cy && cy <= maxY;
    if (dd > r * f && !centreInside)
        return false;
    const double ang = VectorAngleDeg(cx, cy, wcx, wcy);
    double px = 0, py = 0;
    EllipsePointFlat(px, py, ang, en.katamuki, r, r * hp, cx, cy);
    return minX <= px && px <= maxX && minY <= py && py <= maxY;
}
