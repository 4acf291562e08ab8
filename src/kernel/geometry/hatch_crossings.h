#pragma once
// The crossing work shared by the hatch generators, the figure fill and the
// pattern fills of the drawings read from other writers: boundary edges,
// the crossings of a line with them, their order along the line, the
// pairing into inside pieces, and the ray-parity inside test.
// Every crossing goes through the kernel's outline cut, so a boundary
// corner on a line counts once where the boundary crosses the line there
// and twice where it only touches it; what differs between the callers (the
// parallel tolerance, whether the line is bounded) is a parameter.

#include "kernel/geometry/outline_cut.h"
#include "kernel/geometry/points.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace kernel {

// One boundary entry. A picked boundary has an entry per vertex but the
// last; an entry that closes a loop starts no edge and is not live.
struct BoundaryEdge {
    double ax, ay, bx, by;
    bool live;
};

// Where a hatch line, unbounded and given by two points 10 apart, takes an
// edge as parallel to it.
inline constexpr double kHatchLineParallel = 1e-7;

// The crossings of the line through (x1, y1)-(x2, y2) with every live edge
// (with `only`, the edges it lists), in boundary order. `bounded` keeps to
// the segment between the two points, its ends included; an edge is
// parallel when |D| <= `parallel`. `poll` is asked before each entry; false
// when it answered true (the list is then partial).
bool CutLine(const std::vector<BoundaryEdge>& edges, double x1, double y1, double x2,
             double y2, double parallel, bool bounded, std::vector<OutlineCrossing>& crossings,
             const std::function<bool()>* poll = nullptr,
             const std::vector<uint32_t>* only = nullptr);

// Orders the crossings along their line: by x, or by y where the first two
// share their x (so a vertical line is ordered by y).
void SortCrossings(std::vector<OutlineCrossing>& crossings);

// The end of a crossing farther from (px, py): of a crossing that spans a
// stretch, the end a piece to (px, py) covers it from.
Tpointdbl FarEnd(const OutlineCrossing& c, double px, double py);

// Appends a piece for each pair (0, 1), (2, 3), ...; an odd last crossing
// gives none. A crossing that spans a stretch of boundary along the line
// gives the piece its far end, so the piece covers the stretch. Returns the
// pieces appended. A piece is any record whose first fields are its ends
// x1, y1, x2, y2.
template <class Pieces>
int PairCrossings(const std::vector<OutlineCrossing>& c, Pieces& out)
{
    int pieces = 0;
    for (std::size_t i = 1; i < c.size(); i += 2) {
        const OutlineCrossing& a = c[i - 1];
        const OutlineCrossing& b = c[i];
        // Each end as far from the other as its crossing reaches.
        const Tpointdbl from = FarEnd(a, b.at.x, b.at.y);
        const Tpointdbl to = FarEnd(b, from.x, from.y);
        out.push_back({from.x, from.y, to.x, to.y});
        ++pieces;
    }
    return pieces;
}

// How many crossings the ray from (px, py) to (rayEndX, py) has with the
// live edges (with `only`, the edges it lists): parallel when
// |D| <= 1e-12, ends included.
int RayCount(const std::vector<BoundaryEdge>& edges, double px, double py, double rayEndX,
             const std::vector<uint32_t>* only = nullptr);

// Widens a boundary box (least x in both lux and ldx, greatest x, greatest
// and least y) by a segment's extent; the first segment (kaime 0) sets it.
void WidenBox(int32_t& kaime, double& lux, double& luy, double& ldx, double& ldy, double& rx,
              double minX, double minY, double maxX, double maxY);

} // namespace kernel
