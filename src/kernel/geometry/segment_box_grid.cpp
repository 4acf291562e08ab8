#include "kernel/geometry/segment_box_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

SegmentBoxGrid::SegmentBoxGrid(const std::vector<TpointDblDbl>& segs) : segs_(segs)
{
    const size_t n = segs.size();
    stamp_.assign(n, SIZE_MAX);
    if (n == 0)
        return;
    double sumExtent = 0;
    minX_ = minY_ = 1e300;
    double maxX = -1e300, maxY = -1e300;
    for (const TpointDblDbl& s : segs) {
        minX_ = std::min({minX_, s.x1, s.x2});
        minY_ = std::min({minY_, s.y1, s.y2});
        maxX = std::max({maxX, s.x1, s.x2});
        maxY = std::max({maxY, s.y1, s.y2});
        sumExtent += std::fabs(s.x2 - s.x1) + std::fabs(s.y2 - s.y1);
    }
    const double span = std::max(maxX - minX_, maxY - minY_);
    // Cells about a segment's size, smaller where segments crowd, so a
    // cell holds a few of them whatever the drawing's density.
    const double crowd = 2 * std::sqrt((maxX - minX_) * (maxY - minY_) / double(n));
    // Never more than about four cells per segment either: a grid over a few
    // points (a curve's picks, queried at every mouse move) stays small.
    const double floor = std::max({span / 1024, crowd / 4, span / (4.0 * double(n))});
    double cell = std::max(std::min(sumExtent / n, crowd), floor);
    if (!(cell > 0) || !std::isfinite(cell) || !std::isfinite(span))
        cell = span > 0 && std::isfinite(span) ? span : 1;
    cell_ = cell;
    cols_ = static_cast<int>(std::min(1024.0, (maxX - minX_) / cell_)) + 1;
    rows_ = static_cast<int>(std::min(1024.0, (maxY - minY_) / cell_)) + 1;
    cells_.resize(static_cast<size_t>(cols_) * static_cast<size_t>(rows_));
    for (size_t i = 0; i < n; ++i)
        forCells(segs[i], [&](std::vector<size_t>& c) { c.push_back(i); });
}

const std::vector<size_t>& SegmentBoxGrid::candidates(size_t i, bool laterOnly)
{
    return collect(segs_[i], i, laterOnly ? i : 0);
}

const std::vector<size_t>& SegmentBoxGrid::candidatesOf(const TpointDblDbl& box)
{
    return collect(box, SIZE_MAX, 0);
}

const std::vector<size_t>& SegmentBoxGrid::collect(const TpointDblDbl& box, size_t skip,
                                                   size_t from)
{
    found_.clear();
    if (segs_.empty())
        return found_;
    const size_t q = query_++;
    forCells(box, [&](std::vector<size_t>& c) {
        for (size_t j : c)
            if (j != skip && j >= from && stamp_[j] != q) {
                stamp_[j] = q;
                found_.push_back(j);
            }
    });
    std::sort(found_.begin(), found_.end(), std::greater<>());
    return found_;
}

int SegmentBoxGrid::cellOf(double v, double lo, int count) const
{
    const double k = std::floor((v - lo) / cell_);
    if (!(k > 0))
        return 0;
    return k >= count - 1 ? count - 1 : static_cast<int>(k);
}

template <class Fn>
void SegmentBoxGrid::forCells(const TpointDblDbl& s, Fn&& fn)
{
    const double pad = cell_ * 1e-6;
    const int c0 = cellOf(std::min(s.x1, s.x2) - pad, minX_, cols_);
    const int c1 = cellOf(std::max(s.x1, s.x2) + pad, minX_, cols_);
    const int r0 = cellOf(std::min(s.y1, s.y2) - pad, minY_, rows_);
    const int r1 = cellOf(std::max(s.y1, s.y2) + pad, minY_, rows_);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            fn(cells_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c)]);
}
