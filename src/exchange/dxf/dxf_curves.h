#pragma once
// The free curves of a DXF file on the plan: an ELLIPSE as this program's
// ellipse or elliptic arc, exactly; a SPLINE as a polyline of lines close to
// its curve. Each is read pair by pair as the reader meets its pairs (the
// layer, colour and line type stay the reader's) and gives its figure at the
// entity's end. The points of both are the world's, whatever the entity's
// extrusion; an ellipse's extrusion only says which way its parameter runs
// round it (seen from below, clockwise on the plan).

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>
#include <vector>

namespace dxf {

class EllipseEntity {
public:
    // The values an ELLIPSE starts from: a whole one, of ratio 1, upright.
    void Start() { *this = EllipseEntity{}; }
    // A pair of the ellipse's geometry, its value as a number (not finite
    // for a value that is none); false for the other pairs.
    bool Pair(int code, double value);
    // Its curve on the plan in `d` (ex1, ey1, r, henpei, katamuki, kaisikaku,
    // syurokaku as this program's ellipses keep them: the angles parametric,
    // counter-clockwise); false when it has no shape (a ratio not above 0,
    // an axis of no length, a value that is no finite number) or is seen
    // edge-on. A ratio beyond 1, which makes the minor axis the longer, is
    // the same curve with its axes changed round.
    bool Curve(Rdata& d) const;

private:
    double cx_ = 0, cy_ = 0;
    double ax_ = 1, ay_ = 0, az_ = 0; // the major axis's end, from the centre
    double ratio_ = 1;
    double start_ = 0, end_ = 0;      // parameters, radians
    double nx_ = 0, ny_ = 0, nz_ = 1; // extrusion
};

// A spline's lines stay within this of its curve on paper, in millimetres,
// where the curve is measured (a hundredth of a millimetre allowed, the
// rest for the curve between the points measured): within this times the
// least scale the drawing opens at in the file's units (a block inserted
// larger moves them apart by its scale).
inline constexpr double kSplineTolerance = 0.008;

// The least scale a drawing opens at whose box holds a box this wide and
// high, on a paper of this size, scales beyond `most` opening at `most`:
// at least the whole number of papers that box spans.
double LeastScale(double width, double height, double paperWidth, double paperHeight, double most);
// One spline makes at most this many lines (or one for each of its knot
// spans, if it has more), however large its curve; the splines of one file
// make at most kSplineLinesPerFile, and a spline beyond them is not drawn.
inline constexpr int64_t kSplineMostLines = 1 << 16;
inline constexpr int64_t kSplineLinesPerFile = 4'000'000;
// The highest degree read.
inline constexpr int kSplineMostDegree = 11;

class SplineEntity {
public:
    // The values a SPLINE starts from. The lines made in the file so far
    // stay counted.
    void Start();
    // A pair of the spline's geometry (its value as a number, not finite for
    // a value that is none); false for the other pairs.
    bool Pair(int code, double value);
    // The curve through these points, leaving the first along `start` and
    // reaching the last along `end`, as a spline of fit points and end
    // tangents is drawn.
    void Through(const std::vector<Tpointdbl>& points, Tpointdbl start, Tpointdbl end);
    // The points of the polyline of its curve, within `tolerance` of it
    // (in the file's units), in order, in `out`: a closed spline's last
    // point is its first. False, `out` empty, when there is no
    // curve to draw (too few points, a knot vector that does not fit its
    // degree and control points or falls, a weight for some control points
    // only or one not above 0, a value that is no finite number) or the
    // file's lines are used up.
    bool Polyline(std::vector<Tpointdbl>& out, double tolerance);
    // The lines the file may still make, which a spline kept aside to be
    // flattened later shares with the others.
    int64_t LinesLeft() const { return linesLeft_; }
    void SetLinesLeft(int64_t n) { linesLeft_ = n; }
    // Whether the last Polyline had a curve to draw and found the lines
    // left too few for it: none drawn, or drawn in fewer lines than it
    // takes within the tolerance.
    bool LinesUsedUp() const { return usedUp_; }

    struct Point {
        double x = 0, y = 0, z = 0;
    };

private:
    // A point pair: the code of its x starts a point, those of y and z
    // complete the last (or start one, where a writer left out the x).
    static void Coordinate(std::vector<Point>& points, int axis, double value);

    int32_t flags_ = 0;
    int32_t degree_ = 0;
    bool degreeNumber_ = true; // the degree's value was a whole number
    std::vector<double> knots_, weights_;
    std::vector<Point> control_, fit_;
    Point startTangent_, endTangent_;
    bool hasStartTangent_ = false, hasEndTangent_ = false;
    int64_t linesLeft_ = kSplineLinesPerFile;
    bool usedUp_ = false;
};

} // namespace dxf
