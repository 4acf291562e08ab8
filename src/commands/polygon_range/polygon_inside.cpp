#include "commands/polygon_range/polygon_inside.h"

#include "canvas/selection/selection.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace {

// Reaches past any drawing, so the ray leaves the polygon.
constexpr double kPolygonRayLength = 500000;

bool Crosses(double x1, double y1, double x2, double y2, const Rdata& e)
{
    double x = 0, y = 0;
    return SegIntersectTol(x, y, x1, y1, x2, y2, e.x1, e.y1, e.x2, e.y2);
}

} // namespace

bool Hanipg_SenNaiHantei(std::span<const Rdata> edges, int count, bool partial, double x1,
                         double y1, double x2, double y2)
{
    const size_t last = std::min(edges.size() ? edges.size() - 1 : 0,
                                 static_cast<size_t>(std::max(count, 0)));
    int cA = 0, cB = 0, cAB = 0;
    for (size_t j = 1; j <= last; ++j) {
        const Rdata& e = edges[j];
        if (e.ztyp != DrSen)
            continue;
        cA += Crosses(x1, y1, x1 + kPolygonRayLength, y1, e);
        cB += Crosses(x2, y2, x2 + kPolygonRayLength, y2, e);
        if (partial)
            cAB += Crosses(x1, y1, x2, y2, e);
    }
    const bool bothInside = cA % 2 == 1 && cB % 2 == 1;
    return bothInside || (partial && cAB >= 1);
}

bool Hanipg_MinMax(std::span<const Rdata> edges, double& minX, double& minY, double& maxX,
                   double& maxY)
{
    if (edges.size() < 2)
        return false;
    double lx = edges[1].x1, ly = edges[1].y1, hx = lx, hy = ly;
    for (const Rdata& e : edges.subspan(1)) {
        lx = std::min({lx, e.x1, e.x2});
        ly = std::min({ly, e.y1, e.y2});
        hx = std::max({hx, e.x1, e.x2});
        hy = std::max({hy, e.y1, e.y2});
    }
    minX = lx;
    minY = ly;
    maxX = hx;
    maxY = hy;
    return true;
}

bool PolygonProbes(const Rdata& f, bool unmarking, bool partial, TpointDblDbl& first,
                   TpointDblDbl& second)
{
    switch (f.ztyp) {
    case DrSen:
    case DrMozi: // a text goes by its base line, not by its frame
    case DrTen:
        // One probe, tried twice: the same as the rectangle range's.
        canvas::SelectionTestSegments(f, partial, first, second);
        return true;
    case Dren:
        break;
    default:
        return false;
    }
    const double sweep = std::fabs(f.kaisikaku - f.syurokaku);
    const TpointDblDbl square{f.ex1 - f.r, f.ey1 - f.r, f.ex1 + f.r, f.ey1 + f.r};
    // The chord of the arc on its circle: the flattening does not apply.
    const auto chord = [&f] {
        return ArcEndPoints(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, 1.0);
    };
    if (unmarking) {
        first = square;
        second = sweep <= 0.001 ? square : chord();
        return true;
    }
    // No practical polygon holds this point: with partial inclusion a (near)
    // arc is judged by its second probe alone.
    first = sweep > 1e-5 && partial ? TpointDblDbl{-10000, -10000, -10000, -10000} : square;
    if (sweep > 0.001) {
        second = chord();
    } else if (f.henpei == 1) {
        second = square;
    } else {
        const double k = f.katamuki;
        const bool upright = (k >= 80 && k <= 100) || (k >= 260 && k <= 280);
        const double rx = upright ? f.r * f.henpei : f.r;
        const double ry = upright ? f.r : f.r * f.henpei;
        second = {f.ex1 - rx, f.ey1 - ry, f.ex1 + rx, f.ey1 + ry};
    }
    return true;
}
