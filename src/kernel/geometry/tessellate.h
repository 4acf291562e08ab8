#pragma once
// The triangles that cover a region of closed contours by the odd rule: a
// point is inside where a ray from it crosses the contours an odd number of
// times, so an island inside an outline is a hole and an island in that
// hole is filled again. The work is GLU's tessellator's; the contours may
// cross one another and themselves, and where they do the triangles meet at
// the crossings it computes.

#include "kernel/geometry/points.h"

#include <cstddef>
#include <vector>

namespace kernel {

struct Triangle {
    Tpointdbl a, b, c;
};

// The triangles of the region the contours bound by the odd rule, into
// `out`. Each contour is a closed loop of its corners (the last joined back
// to the first, not repeated); one of fewer than three corners, or with a
// corner that is no finite number, bounds nothing. False, `out` empty, for
// contours that cross each other or themselves too often (see
// kMostTessellatedCrossings) and where the tessellator fails (it ran out of
// memory).
bool TessellateOdd(const std::vector<std::vector<Tpointdbl>>& contours, std::vector<Triangle>& out);
// The same, refusing contours that cross more often than `mostCrossings`
// (or kMostTessellatedCrossings, if fewer), and telling how often they
// cross in `crossings`: more than that where they were refused for it,
// SIZE_MAX where they lie so close beside one another that counting their
// crossings would take as long as tessellating them.
bool TessellateOdd(const std::vector<std::vector<Tpointdbl>>& contours, std::vector<Triangle>& out,
                   size_t mostCrossings, size_t& crossings);

// The tessellator computes the crossings of the contours one by one, at a
// cost that grows much faster than their number: a star of 1 600 points
// crosses itself a million times and takes half a minute, a loop through
// 800 random points a second. Contours that cross more often than this
// (a twentieth of a second or so), beside the corners their neighbouring
// edges share, are refused; the paths of a fill cross a few times at most.
inline constexpr size_t kMostTessellatedCrossings = 10000;

} // namespace kernel
