#pragma once
// A uniform grid over the boxes of fixed segments (a point is a segment of
// no length): the pairs that can meet are those whose boxes overlap, so a
// query visits only the segments sharing a cell with its box instead of all
// of them. Candidates come back in descending index order, the order of the
// full scans the grid replaces, so a caller that tests them in that order
// finds what the full scan found.

#include "kernel/geometry/points.h"

#include <cstddef>
#include <vector>

class SegmentBoxGrid {
public:
    // What the grid is asked: boxes that overlap (every query), or only
    // segments that cross (candidatesAlong alone). A grid for crossings
    // files a long slanting segment only in the cells it passes near, not
    // in every cell of its box.
    enum class Filing { Boxes, Crossings };

    // The grid keeps a reference to `segs`, which must outlive it unchanged.
    explicit SegmentBoxGrid(const std::vector<TpointDblDbl>& segs,
                            Filing filing = Filing::Boxes);

    // The segments whose boxes may overlap that of segment i, i left out,
    // highest index first; with `laterOnly`, only those after i.
    const std::vector<size_t>& candidates(size_t i, bool laterOnly = false);
    // The segments whose boxes may overlap the box of `box`, highest index
    // first.
    const std::vector<size_t>& candidatesOf(const TpointDblDbl& box);
    // The segments filed in a cell segment i passes near, i left out: every
    // segment that can cross it, highest index first, but not all of those
    // that only share its box. A long slanting segment's box holds much of
    // the drawing; the cells along it do not.
    const std::vector<size_t>& candidatesAlong(size_t i);

private:
    int cellOf(double v, double lo, int count) const;
    // Calls fn with each cell the box of s touches, with a little room
    // round the box: rounding must never lose a pair.
    template <class Fn>
    void forCells(const TpointDblDbl& s, Fn&& fn);
    // Calls fn with each cell the segment passes near; a segment a few
    // cells across either way takes the cells of its box.
    template <class Fn>
    void forCellsAlong(const TpointDblDbl& s, Fn&& fn);
    const std::vector<size_t>& collect(const TpointDblDbl& box, size_t skip, size_t from);
    void take(const std::vector<size_t>& cell, size_t skip, size_t from, size_t q);

    const std::vector<TpointDblDbl>& segs_;
    double minX_ = 0, minY_ = 0, cell_ = 1;
    int cols_ = 1, rows_ = 1;
    std::vector<std::vector<size_t>> cells_;
    std::vector<size_t> stamp_; // the query that last found each segment
    size_t query_ = 0;
    std::vector<size_t> found_;
};
