#pragma once
// Sub-type 7 of the chain object: the offsets of range-selected lines. Each
// selected line has a right and a left parallel at the panel's spacing,
// with their corners joined where two selected lines meet at their ends;
// the cursor chooses, line by line, the parallel inside or outside the
// outline the selection forms (or both, with both sides chosen).
//
// The parallels, their inside answers and the corner joins depend on the
// selection, the spacing and the scale, not on the cursor, and a selection
// of thousands of lines makes them costly: they are worked out once, kept
// here, and every move only chooses among them. Working them out takes
// time near the number of lines: the inside answers come from rays that
// meet only the segments of their own band, and the corner partners from
// an index of line ends.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

struct RHiroiData;

struct RangeOffsetCandidates {
    // What they were worked out for: the picks 1..kazu, the spacing (real
    // mm) and the chain's scale.
    std::vector<Rdata> picks;
    double spacing = 0;
    double scale = 0;

    // The picked lines' centre (their midpoints averaged, arcs left out)
    // and greatest x and y (never below -1000).
    double Cx = 0, Cy = 0, maxX = -1000.0, maxY = -1000.0;

    struct Line {
        TpointDblDbl right, left; // the parallels after the corner joins
        bool inside = false;      // the right side faces the outline's inside
    };
    std::vector<Line> lines; // in pick order, the lines alone

    // The candidates for the picks (element 0 holds none) at the spacing
    // and scale; nothing when `stop`, asked now and then on the way,
    // answers true.
    static std::optional<RangeOffsetCandidates> Make(std::span<const RHiroiData> HiroiData,
                                                     double spacing, double scale,
                                                     const std::function<bool()>& stop);
    // Worked out for these very picks (bit for bit), spacing and scale.
    bool SameInput(std::span<const RHiroiData> HiroiData, double otherSpacing,
                   double otherScale) const;
};
