#pragma once
// Polylines with widths drawn as the bands they are: each segment from its
// start width to its end width, as filled quadrilaterals in the halves a
// solid is kept in; a line's band a quadrilateral whose ends stand square
// to it, an arc's band an annular sector of quadrilaterals between stations
// square to the arc. Where two line bands meet at a vertex, their sides run
// on to the point where they cross (a mitre), as the writers join them,
// unless the sides run within the mitre angle of each other; an arc's band
// meets its neighbours with its square ends. And 3-D faces, drawn as the
// lines of their edges.

#include "exchange/dxf/dxf_meshes.h"
#include "kernel/geometry/points.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dxf {

// How far an arc band's chords may fall inside its arc, as a share of the
// outer radius: well under a pen's width for an arc as large as the paper.
inline constexpr double kBandChordRise = 1e-4;

// One segment of a polyline with its widths at its two ends. An arc's
// centre, and its sweep in radians from `from` to `to`, counter-clockwise
// where positive.
struct BandSegment {
    Tpointdbl from{}, to{};
    double startWidth = 0, endWidth = 0;
    bool arc = false;
    Tpointdbl centre{};
    double radius = 0, sweep = 0;
    bool wide() const { return startWidth != 0 || endWidth != 0; }
};

// One filled triangle of a band, of the segment `segment` of those given;
// `half` 0 for a triangle alone, else the half of a quadrilateral (its
// corners first, second, fourth, third round it: the triangle of the first
// three corners, then that of the last three).
struct BandTriangle {
    size_t segment;
    Tpointdbl a, b, c;
    uint8_t half;
};

// The triangles of the bands of the wide segments among `segments`, in
// order, added to `out`; a segment of no width or no length has none. Line
// bands that follow each other in the list and meet (the end of one exactly
// the start of the next, the last's end the first's start for a closed
// polyline) are joined. False, with `out` holding part of them, where they
// would be more than `most`.
bool BandTriangles(std::span<const BandSegment> segments, size_t most, std::vector<BandTriangle>& out);

// The widths of the segments of one polyline, as its pairs give them: a
// light-weight polyline's constant width (43) stands for every vertex's
// own; an old-style polyline's default widths (its own 40 and 41) stand for
// those a vertex does not give.
class PolylineWidths {
public:
    void Start() { *this = PolylineWidths{}; }
    // A pair of the polyline's own: 43 of a light-weight polyline, 40 or 41
    // of an old-style one.
    void Whole(int code, double width);
    // A vertex begins; its own 40 and 41 follow.
    void AddVertex() { ++vertices_; }
    void Own(int code, double width);
    // Whether any width given is not 0: without one, no segment has a band.
    bool Any() const { return any_; }
    // The start and end widths of the segment that leaves vertex i.
    double StartOf(size_t i) const;
    double EndOf(size_t i) const;

private:
    struct VertexWidths {
        std::optional<double> start, end;
    };
    double constant_ = 0, defaultStart_ = 0, defaultEnd_ = 0;
    bool any_ = false;
    size_t vertices_ = 0;
    // The vertices' own widths, as far as the last vertex that gave one.
    std::vector<VertexWidths> own_;
};

// The edges of a 3-D face on the plan, from its corners (the world's points
// seen from above; a triangle repeats its third corner as its fourth): edge
// i runs from corner i to the next, the fourth back to the first, and bit
// i - 1 of the face's flags hides it. An edge whose ends meet on the plan
// (an upright one, or the repeated corner's) draws nothing. `out` is
// emptied first.
void FaceEdges(const std::array<Tpointdbl, 4>& corners, int32_t flags, std::vector<MeshEdge>& out);

} // namespace dxf
