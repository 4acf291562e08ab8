/*
 * Cuts lines against boundary edges and turns the crossings into hatch pieces by parity. A hatch
 * line goes through CutLine, SortCrossings and PairCrossings in that order, since pairing unsorted
 * crossings would join the wrong ends. RayCount applies the same crossing rule to a bounded ray
 * for inside tests, and WidenBox gathers the extent of a boundary. No state is kept between calls.
 */
#include "commands/hatch/hatch_crossings.h"

#include "kernel/geometry/segments.h"

#include <cmath>
#include <utility>

namespace hatch {

bool CrossingOf(double x1, double y1, double x2, double y2, const BoundaryEdge& e,
                double tolerance, bool firstBounded, Tpointdbl& at)
{
    const kernel::IntersectionParams c =
        kernel::ComputeIntersectionParams(x1, y1, x2, y2, e.ax, e.ay, e.bx, e.by);
    // Written as a negated comparison so that a NaN is refused too. For the line (0, 0)-(10, 0)
    // and the edge (4, -1)-(4, 3), u is 0.25 and t is 0.4, which gives (4, 0).
    if (!(std::fabs(c.d) > tolerance))
        return false;
    if (!(c.u >= 0 && c.u <= 1))
        return false;
    if (firstBounded && !(c.t >= 0 && c.t <= 1))
        return false;
    at.x = x1 + (x2 - x1) * c.t;
    at.y = y1 + (y2 - y1) * c.t;
    return true;
}

bool CutLine(const std::vector<BoundaryEdge>& edges, double x1, double y1, double x2,
             double y2, std::vector<Tpointdbl>& crossings, const std::function<bool()>* poll)
{
    crossings.clear();
    for (const BoundaryEdge& e : edges) {
        if (poll && *poll && (*poll)())
            return false;
        if (!e.live)
            continue;
        Tpointdbl at;
        if (CrossingOf(x1, y1, x2, y2, e, 1e-7, false, at))
            crossings.push_back(at);
    }
    return true;
}

void SortCrossings(std::vector<Tpointdbl>& c)
{
    const std::size_t m = c.size();
    // A selection sort; the bound i + 1 < m also keeps c[0] and c[1] from being read when fewer
    // than two crossings exist.
    for (std::size_t i = 0; i + 1 < m; ++i) {
        // The key is chosen afresh in every step from the first two entries
        // as they stand, as the order along the line asks.
        const bool byX = c[0].x != c[1].x;
        std::size_t best = i;
        for (std::size_t j = i + 1; j < m; ++j) {
            const double kj = byX ? c[j].x : c[j].y;
            const double kb = byX ? c[best].x : c[best].y;
            if (kj < kb)
                best = j;
        }
        std::swap(c[i], c[best]);
    }
}

int PairCrossings(const std::vector<Tpointdbl>& c, RHSendata& out)
{
    int pieces = 0;
    // Sorted crossings at x = 1, 4, 6, 9 give the pieces 1-4 and 6-9, leaving the gap 4-6 outside.
    for (std::size_t i = 1; i < c.size(); i += 2) {
        RSendata s;
        s.x1 = c[i - 1].x;
        s.y1 = c[i - 1].y;
        s.x2 = c[i].x;
        s.y2 = c[i].y;
        out.push_back(s);
        ++pieces;
    }
    return pieces;
}

int RayCount(const std::vector<BoundaryEdge>& edges, double px, double py, double rayEndX)
{
    // An odd count means the point is inside, provided rayEndX lies beyond the whole boundary.
    int count = 0;
    Tpointdbl at;
    for (const BoundaryEdge& e : edges)
        if (e.live && CrossingOf(px, py, rayEndX, py, e, 1e-12, true, at))
            ++count;
    return count;
}

void WidenBox(int32_t& kaime, double& lux, double& luy, double& ldx, double& ldy, double& rx,
              double minX, double minY, double maxX, double maxY)
{
    // The caller starts with kaime at 0; later segments only push the sides outward.
    if (kaime == 0) {
        lux = ldx = minX;
        rx = maxX;
        luy = maxY;
        ldy = minY;
        kaime = 1;
        return;
    }
    if (minX < ldx)
        lux = ldx = minX;
    if (maxX > rx)
        rx = maxX;
    if (minY < ldy)
        ldy = minY;
    if (maxY > luy)
        luy = maxY;
}

} // namespace hatch
