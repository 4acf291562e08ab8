#include "kernel/geometry/hatch_crossings.h"

#include "kernel/selection_order.h"

#include <cmath>
#include <utility>

namespace kernel {

bool CutLine(const std::vector<BoundaryEdge>& edges, double x1, double y1, double x2,
             double y2, double parallel, bool bounded, std::vector<OutlineCrossing>& crossings,
             const std::function<bool()>* poll, const std::vector<uint32_t>* only)
{
    // One cut per thread, kept for its buffers: a hatch makes many lines.
    thread_local OutlineCut cut;
    crossings.clear();
    cut.Start(x1, y1, x2, y2, parallel, bounded);
    auto take = [&](const BoundaryEdge& e) {
        if (e.live)
            cut.Edge(e.ax, e.ay, e.bx, e.by);
    };
    if (only) {
        for (uint32_t i : *only)
            take(edges[i]);
    } else {
        for (const BoundaryEdge& e : edges) {
            if (poll && *poll && (*poll)())
                return false;
            take(e);
        }
    }
    const std::vector<OutlineCrossing>& found = cut.Crossings();
    crossings.assign(found.begin(), found.end());
    return true;
}

namespace {

// One step of a selection sort: the first entry from position i on whose key
// is least (a key that is not a number is never less, and one at position i
// stays there) trades places with entry i.
void SelectionStep(std::vector<OutlineCrossing>& c, std::size_t i, bool byX)
{
    std::size_t best = i;
    for (std::size_t j = i + 1; j < c.size(); ++j) {
        const double kj = byX ? c[j].at.x : c[j].at.y;
        const double kb = byX ? c[best].at.x : c[best].at.y;
        if (kj < kb)
            best = j;
    }
    std::swap(c[i], c[best]);
}

} // namespace

void SortCrossings(std::vector<OutlineCrossing>& c)
{
    const std::size_t m = c.size();
    // The order is that of a selection sort whose key is chosen afresh in
    // every step from the first two entries as they stand: after the first
    // two steps those are in place, so from the third on the key is fixed.
    std::size_t i = 0;
    for (; i < 2 && i + 1 < m; ++i)
        SelectionStep(c, i, c[0].at.x != c[1].at.x);
    if (i + 1 >= m)
        return;
    const bool byX = c[0].at.x != c[1].at.x;
    // The remaining steps in log m each: a line crossing many coinciding
    // edges no longer costs the square of its crossings.
    SelectionSortFrom(c, i,
                              [byX](const OutlineCrossing& e) { return byX ? e.at.x : e.at.y; });
}

Tpointdbl FarEnd(const OutlineCrossing& c, double px, double py)
{
    return PointDistance(c.to.x, c.to.y, px, py) > PointDistance(c.at.x, c.at.y, px, py) ? c.to
                                                                                      : c.at;
}

int RayCount(const std::vector<BoundaryEdge>& edges, double px, double py, double rayEndX,
             const std::vector<uint32_t>* only)
{
    thread_local std::vector<OutlineCrossing> crossings;
    CutLine(edges, px, py, rayEndX, py, 1e-12, true, crossings, nullptr, only);
    return static_cast<int>(crossings.size());
}

void WidenBox(int32_t& kaime, double& lux, double& luy, double& ldx, double& ldy, double& rx,
              double minX, double minY, double maxX, double maxY)
{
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

} // namespace kernel
