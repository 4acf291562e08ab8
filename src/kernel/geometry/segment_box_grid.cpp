#include "kernel/geometry/segment_box_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

SegmentBoxGrid::SegmentBoxGrid(const std::vector<TpointDblDbl>& segs, Filing filing)
    : segs_(segs)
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
    // Many segments: the grid covers where nearly all their ends lie, and
    // the cells at its edges take in the few beyond (a box's cells are
    // clamped to the grid, so boxes that meet still share a cell). A few
    // far ends, as a joint of nearly parallel walls makes, would otherwise
    // stretch the cells over the whole drawing.
    if (n >= 4096) {
        std::vector<double> xs, ys;
        xs.reserve(2 * n);
        ys.reserve(2 * n);
        // Only numbers are ordered: a damaged drawing's NaN would break the
        // selection of the quantiles.
        for (const TpointDblDbl& s : segs)
            for (const double v : {s.x1, s.x2})
                if (std::isfinite(v))
                    xs.push_back(v);
        for (const TpointDblDbl& s : segs)
            for (const double v : {s.y1, s.y2})
                if (std::isfinite(v))
                    ys.push_back(v);
        const auto quantiles = [](std::vector<double>& v, double& lo, double& hi) {
            if (v.empty())
                return false;
            const size_t edge = v.size() / 1000;
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(edge), v.end());
            lo = v[edge];
            const size_t top = v.size() - 1 - edge;
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(top), v.end());
            hi = v[top];
            return lo <= hi;
        };
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (quantiles(xs, x0, x1) && quantiles(ys, y0, y1)) {
            minX_ = x0, maxX = x1, minY_ = y0, maxY = y1;
        }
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
    for (size_t i = 0; i < n; ++i) {
        const auto file = [&](std::vector<size_t>& c) { c.push_back(i); };
        if (filing == Filing::Crossings)
            forCellsAlong(segs[i], file);
        else
            forCells(segs[i], file);
    }
}

const std::vector<size_t>& SegmentBoxGrid::candidates(size_t i, bool laterOnly)
{
    return collect(segs_[i], i, laterOnly ? i : 0);
}

const std::vector<size_t>& SegmentBoxGrid::candidatesOf(const TpointDblDbl& box)
{
    return collect(box, SIZE_MAX, 0);
}

void SegmentBoxGrid::take(const std::vector<size_t>& cell, size_t skip, size_t from, size_t q)
{
    for (size_t j : cell)
        if (j != skip && j >= from && stamp_[j] != q) {
            stamp_[j] = q;
            found_.push_back(j);
        }
}

const std::vector<size_t>& SegmentBoxGrid::collect(const TpointDblDbl& box, size_t skip,
                                                   size_t from)
{
    found_.clear();
    if (segs_.empty())
        return found_;
    const size_t q = query_++;
    forCells(box, [&](std::vector<size_t>& c) { take(c, skip, from, q); });
    std::sort(found_.begin(), found_.end(), std::greater<>());
    return found_;
}

const std::vector<size_t>& SegmentBoxGrid::candidatesAlong(size_t i)
{
    found_.clear();
    if (segs_.empty())
        return found_;
    const size_t q = query_++;
    forCellsAlong(segs_[i], [&](std::vector<size_t>& c) { take(c, i, 0, q); });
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

template <class Fn>
void SegmentBoxGrid::forCellsAlong(const TpointDblDbl& s, Fn&& fn)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double across = std::min(std::fabs(dx), std::fabs(dy));
    if (!(across > 4 * cell_) || !std::isfinite(dx) || !std::isfinite(dy)) {
        forCells(s, fn);
        return;
    }
    // Walk the cells along the longer extent; in each band of one cell, the
    // segment's run across the other coordinate, widened by far more than
    // the rounding of a crossing's parameters: two segments that cross come
    // that close in some cell both pass near.
    const bool byX = std::fabs(dx) >= std::fabs(dy);
    const double pad = cell_ * 1e-3;
    const double a0 = byX ? std::min(s.x1, s.x2) : std::min(s.y1, s.y2);
    const double a1 = byX ? std::max(s.x1, s.x2) : std::max(s.y1, s.y2);
    const double lo = byX ? minX_ : minY_, otherLo = byX ? minY_ : minX_;
    const int bands = byX ? cols_ : rows_, others = byX ? rows_ : cols_;
    // The other coordinate at a place along the walked one.
    const double ox = byX ? s.y1 : s.x1, oa = byX ? s.x1 : s.y1;
    const double slope = byX ? dy / dx : dx / dy;
    const int k0 = cellOf(a0 - pad, lo, bands), k1 = cellOf(a1 + pad, lo, bands);
    for (int k = k0; k <= k1; ++k) {
        // The first and the last band take in whatever lies beyond them.
        const double b0 = k == 0 ? a0 : std::max(a0, lo + k * cell_) - pad;
        const double b1 = k == bands - 1 ? a1 : std::min(a1, lo + (k + 1) * cell_) + pad;
        const double e0 = ox + (std::clamp(b0, a0, a1) - oa) * slope;
        const double e1 = ox + (std::clamp(b1, a0, a1) - oa) * slope;
        const int m0 = cellOf(std::min(e0, e1) - pad, otherLo, others);
        const int m1 = cellOf(std::max(e0, e1) + pad, otherLo, others);
        for (int m = m0; m <= m1; ++m) {
            const size_t r = static_cast<size_t>(byX ? m : k), c = static_cast<size_t>(byX ? k : m);
            fn(cells_[r * static_cast<size_t>(cols_) + c]);
        }
    }
}
