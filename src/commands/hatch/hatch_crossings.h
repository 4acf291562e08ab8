#pragma once
// The crossing work shared by the hatch generators and the figure fill:
// boundary edges, the crossings of a line with them, their order along the
// line, the pairing into inside pieces, and the ray-parity inside test.
// Every crossing goes through the kernel's one intersection rule; what
// differs between the callers (the parallel tolerance, whether the first
// segment is bounded) is a parameter.

#include "kernel/geometry/points.h"
#include "model/line_piece.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace hatch {

// One boundary entry. A picked boundary has an entry per vertex but the
// last; an entry that closes a loop starts no edge and is not live.
struct BoundaryEdge {
    double ax, ay, bx, by;
    bool live;
};

// Where a line meets a segment. `firstBounded` limits the position on the
// first segment to [0, 1] as well; the segment's own position is always
// limited. False when |D| <= tolerance or the positions are out of range.
bool CrossingOf(double x1, double y1, double x2, double y2, const BoundaryEdge& e,
                double tolerance, bool firstBounded, Tpointdbl& at);

// The crossings of the unbounded line through (x1, y1)-(x2, y2) with every
// live edge, in boundary order (parallel when |D| <= 1e-7). `poll` is asked
// before each entry; false when it answered true (the list is then partial).
bool CutLine(const std::vector<BoundaryEdge>& edges, double x1, double y1, double x2,
             double y2, std::vector<Tpointdbl>& crossings,
             const std::function<bool()>* poll = nullptr);

// Orders the crossings along their line: by x, or by y where the first two
// share their x (so a vertical line is ordered by y).
void SortCrossings(std::vector<Tpointdbl>& crossings);

// Appends a piece for each pair (0, 1), (2, 3), ...; an odd last crossing
// gives none. Returns the pieces appended.
int PairCrossings(const std::vector<Tpointdbl>& crossings, RHSendata& out);

// How many live edges the ray from (px, py) to (rayEndX, py) meets
// (SegIntersectTol's rule: parallel when |D| <= 1e-12, ends included).
int RayCount(const std::vector<BoundaryEdge>& edges, double px, double py, double rayEndX);

// Widens a boundary box (least x in both lux and ldx, greatest x, greatest
// and least y) by a segment's extent; the first segment (kaime 0) sets it.
void WidenBox(int32_t& kaime, double& lux, double& luy, double& ldx, double& ldy, double& rx,
              double minX, double minY, double maxX, double maxY);

} // namespace hatch
