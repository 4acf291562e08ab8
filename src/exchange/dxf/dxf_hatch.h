#pragma once
// A HATCH read pair by pair into what the drawing shows of it. Its boundary
// paths are loops of the hatch's own plane: polylines (with bulges) or
// chains of edges (lines, circular and elliptic arcs, splines), each path
// flagged external, outermost, or an island further in. The hatch style
// chooses the paths that count (all of them; the external and outermost
// ones; the external ones alone), and the region they bound by the odd rule
// is filled: a solid fill as triangles, a pattern fill as the lines of its
// pattern definition lines (which carry its scale and angle already), cut to
// the region and broken into their dashes. Everything is in the hatch's
// plane; the reader puts it onto the plan.
//
// Spline edges are drawn as the curve of their control points and knots
// (or fit points), as a SPLINE entity is.

#include "exchange/dxf/dxf_curves.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/tessellate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dxf {

// A piece of a pattern line; a dot where its two ends are one point.
struct HatchStroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool dot() const { return x1 == x2 && y1 == y2; }
};

// What a complete HATCH draws.
struct HatchFigures {
    std::vector<kernel::Triangle> triangles; // a solid fill's
    std::vector<HatchStroke> strokes;        // a pattern fill's
    // A pattern with more lines than are drawn for one hatch, or more
    // pieces and dots than one hatch may draw (a tiny offset or dash over a
    // large boundary): none of it is drawn.
    bool tooFine = false;
    // A pattern fill without pattern definition lines: nothing to draw.
    bool noPattern = false;
    // A solid fill whose paths cross one another too often to be filled
    // (kernel::kMostTessellatedCrossings).
    bool tooComplex = false;
    // A hatch within what one hatch may cost that would go beyond what the
    // file's hatches have left (HatchBudget): none of it is drawn.
    bool beyondTheFile = false;
};

// What the hatches of one file may still make together, spent hatch by hatch
// in the file's order, so that however many hatches a file holds its open
// takes seconds: each figure a hatch draws and each step of work it costs
// counted once for the whole file. The lines of a hatch's spline edges come
// out of the lines the file's splines may make (kSplineLinesPerFile), as a
// SPLINE's do.
struct HatchBudget {
    // Pieces of pattern lines and dots: as many as a file of 100 MB holds
    // lines.
    double strokes = 1 << 20;
    // Cuts of a pattern line against a boundary edge: a second or so.
    double edgeCuts = 1e8;
    // The triangles of the solid fills (a plan's thousands of fills take a
    // hundred thousand or so) and the crossings of their paths the
    // tessellator computes: a second or so each.
    double triangles = 1 << 19;
    double crossings = 1 << 16;
};

// The names the reader gives, among the kinds not read, to a hatch whose
// pattern is too fine to draw, to one without a pattern to draw and to one
// whose boundary crosses itself too often to fill.
QString HatchTooFineName();
QString HatchNoPatternName();
QString HatchTooComplexName();
// The name of the hatches beyond what the file's hatches may make together.
QString HatchBeyondTheFileName();

// How far a hatch's arcs and spline edges stray from their chords at most,
// in millimetres on paper.
inline constexpr double kHatchChordTolerance = 0.01;

// The hatches of one reading of a file.
class HatchReader {
public:
    // A new HATCH begins.
    void Start();
    // A pair of the HATCH other than its layer, colour, line type and plane,
    // its value as a number (the reader's fallback where it is none).
    void Pair(int code, double value);
    // What the HATCH draws, in its own plane, its arcs and spline edges in
    // chords within `tolerance` of them (in the file's units), out of what
    // the file's hatches have left and the lines its splines may still make;
    // nothing for a hatch with a value that is no finite number among those
    // it is drawn from.
    HatchFigures Figures(double tolerance, HatchBudget& left, int64_t& splineLinesLeft);

private:
    enum class Part { Head, Paths, Pattern, Seeds };
    struct Vertex {
        double x = 0, y = 0, bulge = 0;
    };
    struct Edge {
        int type = 0;
        double x = 0, y = 0, x2 = 0, y2 = 0, r = 0, start = 0, end = 0;
        bool ccw = true;
        // A spline's curve, read as a SPLINE entity's, and its flags
        // (4 rational, 2 periodic) as that entity writes them.
        SplineEntity spline;
        int32_t splineFlags = 0;
    };
    struct Path {
        int32_t flags = 0;
        bool polyline = false;
        std::vector<Vertex> vertices;
        std::vector<Edge> edges;
    };
    struct PatternLine {
        double angle = 0, x = 0, y = 0, dx = 0, dy = 0;
        std::vector<double> dashes;
    };

    // The loop a path bounds, its arcs flattened into chords, of which
    // `chords` are left for the hatch, its spline edges into lines, of which
    // `splineLines` are left for the file and `lines` for the hatch; false
    // where a spline edge found them too few.
    static bool Loop(const Path& p, double tolerance, double& chords, int64_t& splineLines, int64_t& lines,
                     std::vector<Tpointdbl>& loop);
    void Fill(const std::vector<std::vector<Tpointdbl>>& loops, HatchBudget& left, HatchFigures& out) const;
    // The paths the hatch style counts.
    std::vector<const Path*> Counted() const;
    void Strokes(const std::vector<std::vector<Tpointdbl>>& loops, HatchBudget& left, HatchFigures& out) const;

    Part part_ = Part::Head;
    bool solid_ = false, bad_ = false;
    int style_ = 0;
    std::vector<Path> paths_;
    std::vector<PatternLine> lines_;
};

} // namespace dxf
