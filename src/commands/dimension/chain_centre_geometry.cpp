#include "commands/dimension/chain_centre_geometry.h"

#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>

double TenSenKyori(double px, double py, double ax, double ay, double bx, double by)
{
    double fx = ax, fy = ay;
    PerpFoot(fx, fy, ax, ay, bx, by, px, py);
    return PointDistance(px, py, fx, fy);
}

int32_t CyusinHonsu(const Rdata& R1, const Rdata& R2, double pitch, double x1, double y1,
                    double x2, double y2)
{
    // A boundary line is measured at the foot of its pick point, any other
    // boundary at the pick point itself.
    auto at = [](const Rdata& R, double& x, double& y) {
        if (R.ztyp == DrSen)
            PerpFoot(x, y, R.x1, R.y1, R.x2, R.y2, x, y);
    };
    at(R1, x1, y1);
    at(R2, x2, y2);
    if (!(pitch > 0))
        return 1;
    // Compared as a double first: a tiny spacing asks for more than an
    // integer holds.
    const double n = std::trunc(PointDistance(x1, y1, x2, y2) / pitch);
    if (!(n >= 2))
        return 1;
    return n > 100 ? 100 : static_cast<int32_t>(n);
}

void AtumiSenKeisan(TpointDblDbl& L1, TpointDblDbl& L2, const Rdata& B2, const Rdata& B1,
                    double h1, double h2, double x1, double y1, double x2, double y2)
{
    // Each side of the pair runs between the two selected lines; where a
    // selected line runs along it, the side keeps its own end there.
    auto cut = [&](TpointDblDbl& L) {
        const TpointDblDbl s = L;
        LineIntersect(L.x1, L.y1, s.x1, s.y1, s.x2, s.y2, B1.x1, B1.y1, B1.x2, B1.y2);
        LineIntersect(L.x2, L.y2, s.x1, s.y1, s.x2, s.y2, B2.x1, B2.y1, B2.x2, B2.y2);
    };
    L1 = SegOffset(1, x1, y1, x2, y2, -h1);
    L2 = SegOffset(1, x1, y1, x2, y2, h2);
    cut(L1);
    cut(L2);
}

bool TyotenKeisan(uint8_t kind, double a1, double a2, Tpointdbl P1, Tpointdbl P2, Tpointdbl& A,
                  Tpointdbl& A2)
{
    A = {0, 0};
    A2 = {0, 0};
    if (kind != 1) {
        a1 = std::atan(0.1 * a1) * kRadToDeg;
        a2 = std::atan(0.1 * a2) * kRadToDeg;
    }
    if (a1 + a2 >= 180)
        return false;
    const double phi = VectorAngleDeg(P1.x, P1.y, P2.x, P2.y);
    double r1x = 0, r1y = 0, r2x = 0, r2y = 0;
    PolarPoint(r1x, r1y, AngleNormalize(phi + a1), 10, P1.x, P1.y);
    PolarPoint(r2x, r2y, AngleNormalize(phi + 180 - a2), 10, P2.x, P2.y);
    Tpointdbl apex{0, 0};
    if (!LineIntersect(apex.x, apex.y, P1.x, P1.y, r1x, r1y, P2.x, P2.y, r2x, r2y))
        return false;
    Tpointdbl F = apex;
    PerpFoot(F.x, F.y, P1.x, P1.y, P2.x, P2.y, apex.x, apex.y);
    A = apex;
    A2 = {2 * F.x - apex.x, 2 * F.y - apex.y};
    return true;
}
