#pragma once
// Whether a point lies inside the outline that range-selected lines and arcs
// form together: the side test of the one-sided range offsets. Even-odd ray
// parity: a ray to +x and, when that one crosses an even number of times, a
// ray to +y, each 50 000 long, counted against every line and against five
// chords of every circle or arc. Pure functions and OutlineRays, which
// answers the same for many probes; nothing is drawn.

#include "commands/dimension/chain_dimension_object.h"
#include "kernel/geometry/points.h"

#include <cstdint>
#include <span>
#include <vector>

// Points 0..n at equal angle steps along the arc (cx, cy, r, henpei,
// kaisikaku, syurokaku, katamuki), counter-clockwise from its start; equal
// start and end angles give the whole figure from 0 degrees. Nothing is
// written for a negative n, and never more points than `pts` holds.
void EnBunkatu_Za(std::span<Tpointdbl> pts, int n, double cx, double cy, double r, double henpei,
                  double kaisikaku, double syurokaku, double katamuki);

// True when the midpoint of (x1, y1)-(x2, y2) lies inside the outline of the
// picks 1..last of `HiroiData` (element 0 holds no figure): a line by its
// segment, any other figure as a circle or arc of five chords. The chain
// object's NaibuHantei.
bool NaiGai_Hantei(std::span<const RHiroiData> HiroiData, double x1, double y1, double x2,
                   double y2);

// The segments NaiGai_Hantei counts for the same picks, worked out once for
// callers that ask about many probes.
std::vector<TpointDblDbl> OutlineSegments(std::span<const RHiroiData> HiroiData);

// NaiGai_Hantei over segments made by OutlineSegments.
bool InsideOutline(std::span<const TpointDblDbl> outline, double x1, double y1, double x2,
                   double y2);

// InsideOutline's answers for many probes over one outline, bit for bit, at
// a cost near the number of segments rather than their square: the
// segments are filed by the rows of y they cover, for the rays to +x, and
// by the columns of x, for the rays to +y, so a probe counts only those of
// its own row and column. A segment with a coordinate that is no number is
// counted by every probe, and a probe that is no number counts all.
class OutlineRays {
public:
    explicit OutlineRays(std::vector<TpointDblDbl> outline);
    bool Inside(double x1, double y1, double x2, double y2) const;

private:
    // The segments by bands across one axis: `across` is y for the rays to
    // +x, x for the rays to +y.
    struct Entry {
        double lo, hi;   // across the ray, widened by the rounding margin
        double from, to; // along it
        uint32_t segment;
    };
    struct Bands {
        double origin = 0, width = 1;
        uint32_t count = 1;
        std::vector<uint32_t> first; // entries of band k: first[k] .. first[k+1]
        std::vector<Entry> entries;
        uint32_t band(double v) const;
    };
    static Bands File(const std::vector<TpointDblDbl>& segs, const std::vector<uint32_t>& finite,
                      bool acrossY);
    int Count(const Bands& b, bool acrossY, double px, double py) const;

    std::vector<TpointDblDbl> segs_;
    std::vector<uint32_t> unfiled_; // segments with a coordinate that is no number
    Bands rows_, columns_;
};
