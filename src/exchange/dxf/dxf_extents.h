#pragma once
// When a DXF header's extents are no longer the box of the drawing: a writer
// that does not bring them up to date leaves them as they were (the paper of
// an empty drawing, a corner of the plan) while the plan grows far past them.

#include <cstdint>

namespace dxf {

// How the figures of a drawing lie against the header's extents.
struct FiguresAgainstExtents {
    int64_t beside = 0;  // wholly outside them
    int64_t meeting = 0; // within them, or reaching into them
};

// Extents of w by h are plainly stale for figures whose box is bw by bh
// when that box is more than ten times as wide or as tall as they are and
// more than half of the figures (which `count()` tells) lie wholly outside
// them. A sheet drawn on its extents with details beside it, a little past
// them, keeps them.
template <class Count>
bool PlainlyStale(double w, double h, double bw, double bh, Count count)
{
    constexpr double kMuchLarger = 10;
    if (!(bw > kMuchLarger * w || bh > kMuchLarger * h))
        return false;
    const FiguresAgainstExtents t = count();
    return t.beside > t.meeting;
}

} // namespace dxf
