// Placements and mirrored arcs of block members.

#include "exchange/jww/jw_block_walk.h"

#include "kernel/geometry/points.h"

#include <cmath>

namespace jwblocks {

namespace {

// The end of an arc of radius r in the direction `degrees`; a direction of 0
// gives exactly (r, 0).
Tpointdbl ArcEnd(double r, double degrees)
{
    if (std::abs(AngleNormalize(degrees)) <= 0.000001)
        return {r, 0};
    return {r * std::cos(degrees * kDegToRad), r * std::sin(degrees * kDegToRad)};
}

// The direction of p from the origin, degrees in [0, 360).
double DirectionOf(Tpointdbl p)
{
    const double a = std::atan2(p.y, p.x) * kRadToDeg;
    return a < 0 ? a + 360 : a;
}

} // namespace

Placement Placement::Of(double X, double Y, double bx, double by, double rot)
{
    Placement t;
    t.X = X;
    t.Y = Y;
    t.bx = bx;
    t.by = by;
    t.rot = rot;
    t.rd = rot * kRadToDeg;
    t.ang = by < 0 && bx > 0 ? AngleNormalize(t.rd + 180) : AngleNormalize(t.rd);
    t.block = true;
    return t;
}

Placement Nested(const Placement& t, const CDataBlock& I)
{
    return Placement::Of(I.m_DPKijunTen_x * t.bx + t.X, I.m_DPKijunTen_y * t.by + t.Y,
                         I.m_dBairitsuX * t.bx, I.m_dBairitsuY * t.by, I.m_radKaitenKaku + t.rot);
}

void MirrorArc(double r, double sx, double sy, double& start, double& end, double& tilt)
{
    const auto mirror = [&](double mx, double my) {
        const Tpointdbl p1 = ArcEnd(r, start), p2 = ArcEnd(r, end);
        start = DirectionOf({mx * p2.x, my * p2.y});
        end = DirectionOf({mx * p1.x, my * p1.y});
        tilt = AngleNormalize(-tilt);
    };
    if (sx < 0)
        mirror(-1, 1);
    if (sy < 0)
        mirror(1, -1);
}

} // namespace jwblocks
