#pragma once
// The triangles that cover a region of closed contours by the odd rule: a
// point is inside where a ray from it crosses the contours an odd number of
// times, so an island inside an outline is a hole and an island in that
// hole is filled again. The work is GLU's tessellator's; the contours may
// cross one another and themselves, and where they do the triangles meet at
// the crossings it computes.

#include "kernel/geometry/points.h"

#include <vector>

namespace kernel {

struct Triangle {
    Tpointdbl a, b, c;
};

// The triangles of the region the contours bound by the odd rule. Each
// contour is a closed loop of its corners (the last joined back to the
// first, not repeated); one of fewer than three corners, or with a corner
// that is no finite number, bounds nothing. Empty when the tessellator
// fails (it ran out of memory).
std::vector<Triangle> TessellateOdd(const std::vector<std::vector<Tpointdbl>>& contours);

} // namespace kernel
