#pragma once
// Where a line, or a segment, meets an outline given edge by edge, with one
// rule at the outline's corners, so that crossing parity holds there too.
//
// A corner on the line belongs to the two edges that meet there; counted
// edge by edge it would give two crossings, and the inside and outside
// pieces along the line would pair up wrongly from there on. Instead, a
// corner on the line gives one crossing when its two edges go on to
// opposite sides of the line (the outline crosses it there), and two (a
// piece of no length) when they go on to the same side (the outline only
// touches it). An edge lying along the line joins the corners at its ends
// into one such place: crossed once when the outline goes on to opposite
// sides, the crossing then spanning the edge; touched otherwise, with a
// crossing at each end.
//
// "On the line" is the kernel's one tolerance, measured in lengths of the
// segment that gives the line. Every point is judged on its own coordinates,
// so the edges that share a corner always agree on it; corners closer
// together than the tolerance are one place.
//
// Use: Start with the line, Edge for every edge of the outline in its order
// (any order and sense will do: corners are found by their points), then
// Crossings. One object may serve many lines; it keeps its buffers.

#include "kernel/geometry/points.h"

#include <cstdint>
#include <vector>

namespace kernel {

// One crossing. Where the outline runs along the line for a stretch and
// crosses it there, the crossing is the whole stretch, from `at` to `to`;
// anywhere else `to` is `at`.
struct OutlineCrossing {
    Tpointdbl at;
    Tpointdbl to;
};

class OutlineCut {
public:
    // The line through (x1, y1) and (x2, y2); with `bounded` only the
    // segment between them, its ends included. An edge crossing the line
    // counts when |D| of the intersection rule exceeds `parallel`.
    void Start(double x1, double y1, double x2, double y2, double parallel, bool bounded);

    // The next edge of the outline.
    void Edge(double ax, double ay, double bx, double by);

    // The crossings, in the order of the edges that gave them (a corner
    // where its first edge came). Valid until the next Start or Edge.
    const std::vector<OutlineCrossing>& Crossings();

private:
    // -1 or 1 for a point on either side of the line, 0 on it, 2 for a
    // point without a side (not a number).
    int Side(double px, double py) const;
    // The position of a point along the line, in lengths of the segment.
    double Along(double px, double py) const;
    // A corner or stretch end on the line, given by the edge just added;
    // its index, or -1 when it lies off the segment of a bounded cut.
    int32_t AddPlace(double px, double py, int tag);

    struct Place {
        Tpointdbl p;
        double along;
        int tag;        // side the edge goes on to; 0 for an end of a stretch
        uint32_t order; // the edge that gave it
        uint32_t root;  // union-find parent
    };
    struct Ordered {
        uint32_t order;
        OutlineCrossing c;
    };

    uint32_t Root(uint32_t i);

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, dx_ = 0, dy_ = 0, len2_ = 0, parallel_ = 0;
    bool bounded_ = false;
    bool valid_ = false;
    uint32_t edges_ = 0;
    std::vector<Ordered> found_; // the crossings away from corners
    std::vector<Ordered> ordered_;
    std::vector<Place> places_;
    std::vector<std::pair<uint32_t, uint32_t>> stretches_;
    std::vector<uint32_t> byPosition_;
    std::vector<OutlineCrossing> out_;
};

} // namespace kernel
