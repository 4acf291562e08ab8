#include "commands/draw/continuous_corner_round.h"

#include "kernel/geometry/points.h"

#include <algorithm>
#include <cmath>

namespace {

struct Leg {
    double ux, uy;   // unit direction from the crossing towards the kept part
    double reach;    // distance from the crossing to the far end along it
};

bool LegOf(const Rdata& l, double ix, double iy, Leg& leg)
{
    const double mx = (l.x1 + l.x2) / 2 - ix, my = (l.y1 + l.y2) / 2 - iy;
    const double m = std::hypot(mx, my);
    if (!(m > 1e-9))
        return false;
    leg.ux = mx / m;
    leg.uy = my / m;
    leg.reach = std::max((l.x1 - ix) * leg.ux + (l.y1 - iy) * leg.uy,
                         (l.x2 - ix) * leg.ux + (l.y2 - iy) * leg.uy);
    return true;
}

// Moves the end of l nearer to the crossing onto (cx, cy).
void CutBack(Rdata& l, double ix, double iy, double cx, double cy)
{
    if (PointDistance(l.x2, l.y2, ix, iy) <= PointDistance(l.x1, l.y1, ix, iy)) {
        l.x2 = cx;
        l.y2 = cy;
    } else {
        l.x1 = cx;
        l.y1 = cy;
    }
}

} // namespace

bool ConvexCornerRound(Rdata& a, Rdata& b, Rdata& arc, double size)
{
    const double adx = a.x2 - a.x1, ady = a.y2 - a.y1;
    const double bdx = b.x2 - b.x1, bdy = b.y2 - b.y1;
    const double den = adx * bdy - ady * bdx;
    if (std::fabs(den) < 1e-8 || !(size > 0))
        return false;
    const double t = (bdx * (a.y1 - b.y1) - bdy * (a.x1 - b.x1)) / den;
    const double ix = a.x1 + t * adx, iy = a.y1 + t * ady;
    Leg la{}, lb{};
    if (!LegOf(a, ix, iy, la) || !LegOf(b, ix, iy, lb) || size > la.reach || size > lb.reach)
        return false;

    // The legs open by 2 phi; the arc's centre lies on the bisector.
    const double cos2phi = std::clamp(la.ux * lb.ux + la.uy * lb.uy, -1.0, 1.0);
    const double phi = std::acos(cos2phi) / 2;
    const double bx = la.ux + lb.ux, by = la.uy + lb.uy;
    const double bl = std::hypot(bx, by);
    if (!(bl > 1e-12) || !(std::cos(phi) > 1e-12))
        return false;
    const double d = size / std::cos(phi);
    const double cx = ix + bx / bl * d, cy = iy + by / bl * d;
    const double pax = ix + la.ux * size, pay = iy + la.uy * size;
    const double pbx = ix + lb.ux * size, pby = iy + lb.uy * size;

    // The arc turns its short way, towards the corner.
    double s = VectorAngleDeg(cx, cy, pax, pay);
    double e = VectorAngleDeg(cx, cy, pbx, pby);
    if (AngleNormalize(e - s) > 180)
        std::swap(s, e);

    CutBack(a, ix, iy, pax, pay);
    CutBack(b, ix, iy, pbx, pby);
    arc.ztyp = Dren;
    arc.ex1 = cx;
    arc.ey1 = cy;
    arc.r = size * std::tan(phi);
    arc.kaisikaku = s;
    arc.syurokaku = e;
    arc.katamuki = 0;
    arc.henpei = 1.0;
    return true;
}
