#include "exchange/dxf/dxf_hatch.h"

#include "kernel/geometry/hatch_crossings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>

namespace dxf {

namespace {

// However large an arc, a full turn takes at most kMostChordsPerTurn
// chords; each strays from its arc at most as far as the reader asks (in
// the file's units, so that on paper it is within a hundredth of a
// millimetre at the scale the drawing opens at).
constexpr double kMostChordsPerTurn = 1024;
// A hatch's arcs take at most about this many chords in all; past them (a
// hostile file of millions of arcs) each arc takes a chord a quarter turn,
// as many points as the file gives values.
constexpr double kMostChords = 1 << 18;

// One hatch draws at most as many pattern lines as the hatch command makes,
// cuts them against its boundary's edges and draws pieces of them at most
// as often as the file's hatches together may (HatchBudget). A pattern
// beyond any of these is not drawn.
constexpr double kMostLines = 100000;
constexpr double kMostEdgeCuts = HatchBudget{}.edgeCuts;
constexpr double kMostStrokes = HatchBudget{}.strokes;

constexpr double kTurn = 2 * std::numbers::pi;

// A flag or a count: a whole number of an int, 0 for anything else.
int Whole(double v)
{
    return v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<int>(v) : 0;
}

// The sweep from the start angle to the end angle (radians) counter-
// clockwise, in (0, 2 pi]: equal angles make a full turn.
double Sweep(double start, double end)
{
    if (std::fabs(end - start) >= kTurn)
        return kTurn;
    double s = std::fmod(end - start, kTurn);
    if (s <= 0)
        s += kTurn;
    return s;
}

// How many chords an arc of this radius (its largest) and sweep takes, out
// of the chords the hatch has left.
int Chords(double radius, double sweep, double tolerance, double& left)
{
    // A small arc keeps its shape: a chord at most every quarter turn.
    const double fewest = std::ceil(sweep / (kTurn / 4));
    const double most = std::ceil(kMostChordsPerTurn * sweep / kTurn);
    double n = most;
    if (radius > tolerance)
        n = std::ceil(sweep / (2 * std::acos(1 - tolerance / radius)));
    n = left > 0 ? std::clamp(std::max(n, fewest), 1.0, most) : std::max(fewest, 1.0);
    left -= n;
    return static_cast<int>(n);
}

// The points of the arc c + a cos t + b sin t for t from t0 over the sweep,
// counter-clockwise or clockwise (t running down from -t0), its first point
// left out where it ends the loop so far.
void AddArc(std::vector<Tpointdbl>& loop, Tpointdbl c, Tpointdbl a, Tpointdbl b, double t0, double sweep,
            bool ccw, double tolerance, double& chords)
{
    const int n = Chords(std::max(std::hypot(a.x, a.y), std::hypot(b.x, b.y)), sweep, tolerance, chords);
    for (int i = 0; i <= n; ++i) {
        const double t = (t0 + sweep * i / n) * (ccw ? 1 : -1);
        const Tpointdbl p{c.x + a.x * std::cos(t) + b.x * std::sin(t), c.y + a.y * std::cos(t) + b.y * std::sin(t)};
        if (i == 0 && !loop.empty() && loop.back().x == p.x && loop.back().y == p.y)
            continue;
        loop.push_back(p);
    }
}

void AddPoint(std::vector<Tpointdbl>& loop, Tpointdbl p)
{
    if (loop.empty() || loop.back().x != p.x || loop.back().y != p.y)
        loop.push_back(p);
}

// The points between a polyline's vertices a and b of an arc of this bulge
// (the tangent of a quarter of its included angle, positive counter-
// clockwise), the vertices themselves left out.
void AddBulge(std::vector<Tpointdbl>& loop, Tpointdbl a, Tpointdbl b, double bulge, double tolerance,
              double& chords)
{
    const double cx = b.x - a.x, cy = b.y - a.y;
    const double chord = std::hypot(cx, cy);
    if (bulge == 0 || !(chord > 0))
        return;
    const double included = 4 * std::atan(bulge);
    // The centre lies off the chord's middle, to its left for a counter-
    // clockwise arc of less than half a turn.
    const double off = 1 / (2 * std::tan(included / 2));
    const Tpointdbl o{(a.x + b.x) / 2 - cy * off, (a.y + b.y) / 2 + cx * off};
    const double r = std::hypot(a.x - o.x, a.y - o.y);
    const double from = std::atan2(a.y - o.y, a.x - o.x);
    const int n = Chords(r, std::fabs(included), tolerance, chords);
    for (int i = 1; i < n; ++i) {
        const double t = from + included * i / n;
        loop.push_back({o.x + r * std::cos(t), o.y + r * std::sin(t)});
    }
}

} // namespace

QString HatchTooFineName() { return QStringLiteral("HATCH（細かすぎる模様）"); }
QString HatchNoPatternName() { return QStringLiteral("HATCH（線の定義のない模様）"); }
QString HatchTooComplexName() { return QStringLiteral("HATCH（交差の多すぎる境界）"); }
QString HatchBeyondTheFileName() { return QStringLiteral("HATCH（ファイル全体の上限を超えた分）"); }

void HatchReader::Start()
{
    part_ = Part::Head;
    solid_ = bad_ = false;
    style_ = 0;
    paths_.clear();
    lines_.clear();
}

void HatchReader::Pair(int code, double v)
{
    // The parts follow one another: the paths after their count, the
    // pattern after the style, the seed points after theirs.
    if (code == 91 && part_ == Part::Head) {
        part_ = Part::Paths;
        return;
    }
    if (code == 75 && part_ != Part::Seeds) {
        part_ = Part::Pattern;
        style_ = Whole(v);
        return;
    }
    if (code == 98) {
        part_ = Part::Seeds;
        return;
    }
    // A value the figures are drawn from.
    const auto take = [&](double& to) {
        bad_ = bad_ || !std::isfinite(v);
        to = v;
    };
    switch (part_) {
    case Part::Head:
        if (code == 70)
            solid_ = (Whole(v) & 1) != 0;
        return;
    case Part::Seeds:
        return;
    case Part::Pattern:
        if (code == 53) {
            lines_.emplace_back();
            take(lines_.back().angle);
        } else if (lines_.empty()) {
            return;
        }
        switch (code) {
        case 43: take(lines_.back().x); break;
        case 44: take(lines_.back().y); break;
        case 45: take(lines_.back().dx); break;
        case 46: take(lines_.back().dy); break;
        case 49: take(lines_.back().dashes.emplace_back()); break;
        default: break;
        }
        return;
    case Part::Paths:
        break;
    }
    if (code == 92) {
        Path& p = paths_.emplace_back();
        p.flags = Whole(v);
        p.polyline = (p.flags & 2) != 0;
        return;
    }
    if (paths_.empty())
        return;
    Path& p = paths_.back();
    if (p.polyline) {
        if (code == 10)
            take(p.vertices.emplace_back().x);
        else if (code == 20 && !p.vertices.empty())
            take(p.vertices.back().y);
        else if (code == 42 && !p.vertices.empty())
            take(p.vertices.back().bulge);
        return;
    }
    if (code == 72) {
        p.edges.emplace_back().type = Whole(v);
        return;
    }
    if (p.edges.empty())
        return;
    Edge& e = p.edges.back();
    if (e.type == 4) {
        // A spline edge's pairs under the codes of a SPLINE entity's: its
        // degree, flags, knots, weights, control and fit points, tangents.
        switch (code) {
        case 94: e.spline.Pair(71, v); break;
        case 73:
        case 74: {
            const int32_t bit = code == 73 ? 4 : 2;
            e.splineFlags = Whole(v) != 0 ? e.splineFlags | bit : e.splineFlags & ~bit;
            e.spline.Pair(70, e.splineFlags);
            break;
        }
        case 42: e.spline.Pair(41, v); break;
        case 40:
        case 10:
        case 20:
        case 11:
        case 21:
        case 12:
        case 22:
        case 13:
        case 23: e.spline.Pair(code, v); break;
        default: break;
        }
        return;
    }
    switch (code) {
    case 10: take(e.x); break;
    case 20: take(e.y); break;
    case 11: take(e.x2); break;
    case 21: take(e.y2); break;
    case 40: take(e.r); break;
    case 50: take(e.start); break;
    case 51: take(e.end); break;
    case 73: e.ccw = Whole(v) != 0; break;
    default: break;
    }
}

bool HatchReader::Loop(const Path& p, double tolerance, double& chords, int64_t& splineLines, int64_t& lines,
                       std::vector<Tpointdbl>& loop)
{
    loop.clear();
    bool linesLeft = true;
    if (p.polyline) {
        const size_t n = p.vertices.size();
        for (size_t i = 0; i < n; ++i) {
            const Vertex& a = p.vertices[i];
            const Vertex& b = p.vertices[(i + 1) % n];
            AddPoint(loop, {a.x, a.y});
            AddBulge(loop, {a.x, a.y}, {b.x, b.y}, a.bulge, tolerance, chords);
        }
    }
    for (const Edge& e : p.edges) {
        switch (e.type) {
        case 1:
            AddPoint(loop, {e.x, e.y});
            AddPoint(loop, {e.x2, e.y2});
            break;
        case 2: {
            // A clockwise arc's angles are written negated: it runs from
            // -start down to -end.
            const double s = e.start * kDegToRad;
            AddArc(loop, {e.x, e.y}, {e.r, 0}, {0, e.r}, s, Sweep(s, e.end * kDegToRad), e.ccw, tolerance, chords);
            break;
        }
        case 3: {
            // The angles of an elliptic arc are seen from its centre; its
            // parameters run between those of the points at these angles.
            const Tpointdbl major{e.x2, e.y2}, minor{-e.y2 * e.r, e.x2 * e.r};
            const auto parameter = [&](double degrees) {
                const double a = degrees * kDegToRad;
                return std::atan2(std::sin(a) / e.r, std::cos(a));
            };
            const double s = parameter(e.start);
            double sweep = Sweep(s, parameter(e.end));
            if (std::fabs(e.end - e.start) >= 360)
                sweep = kTurn;
            if (e.r > 0)
                AddArc(loop, {e.x, e.y}, major, minor, s, sweep, e.ccw, tolerance, chords);
            break;
        }
        case 4: {
            // Its curve within the chords' tolerance, its points taken from
            // the chords the hatch has left and the lines of the file's
            // splines.
            SplineEntity curve = e.spline;
            const int64_t allowed = std::min(splineLines, lines);
            curve.SetLinesLeft(allowed);
            std::vector<Tpointdbl> points;
            if (chords > 0 && curve.Polyline(points, tolerance)) {
                for (const Tpointdbl& c : points)
                    AddPoint(loop, c);
                chords -= double(points.size());
            }
            linesLeft = linesLeft && !curve.LinesUsedUp();
            splineLines -= allowed - curve.LinesLeft();
            lines -= allowed - curve.LinesLeft();
            break;
        }
        default:
            break;
        }
    }
    // The loop closes onto its first point.
    if (loop.size() > 1 && loop.back().x == loop.front().x && loop.back().y == loop.front().y)
        loop.pop_back();
    return linesLeft;
}

std::vector<const HatchReader::Path*> HatchReader::Counted() const
{
    std::vector<const Path*> all, counted;
    all.reserve(paths_.size());
    counted.reserve(paths_.size());
    for (const Path& p : paths_) {
        // The boxes a writer keeps clear around the texts in a hatch bound
        // no hole here: the fills go first in the drawing, the texts over
        // them.
        if ((p.flags & 8) != 0)
            continue;
        all.push_back(&p);
        const bool external = (p.flags & 1) != 0, outermost = (p.flags & 16) != 0;
        if ((style_ == 1 && (external || outermost)) || (style_ == 2 && external) || (style_ != 1 && style_ != 2))
            counted.push_back(&p);
    }
    // A writer that flags no path as external or outermost leaves the
    // nesting to the odd rule.
    return counted.empty() ? all : counted;
}

HatchFigures HatchReader::Figures(double tolerance, HatchBudget& left, int64_t& splineLinesLeft)
{
    HatchFigures out;
    if (bad_)
        return out;
    // What the file has left for a fill or a pattern spent, the hatch is
    // told at once, before its boundary costs anything.
    if (solid_ ? left.triangles < 1 : !lines_.empty() && (left.strokes < 1 || left.edgeCuts < 1)) {
        out.beyondTheFile = true;
        return out;
    }
    std::vector<std::vector<Tpointdbl>> loops;
    double chords = kMostChords;
    // A solid fill's spline edges take no more lines than it has triangles
    // left: each line is a corner, which costs a triangle.
    int64_t lines = solid_ ? int64_t(std::min(left.triangles + 2, double(kSplineLinesPerFile)))
                           : kSplineLinesPerFile;
    const int64_t allowed = lines;
    for (const Path* p : Counted()) {
        std::vector<Tpointdbl> loop;
        if (!Loop(*p, tolerance, chords, splineLinesLeft, lines, loop)) {
            // The lines tried count against the triangles as if drawn, so
            // that fills too large for what is left are tried few times.
            if (solid_)
                left.triangles = std::max(0.0, left.triangles - double(allowed - lines));
            out.beyondTheFile = true;
            return out;
        }
        bool finite = loop.size() >= 3;
        for (const Tpointdbl& q : loop)
            finite = finite && std::isfinite(q.x) && std::isfinite(q.y);
        if (finite)
            loops.push_back(std::move(loop));
    }
    if (loops.empty())
        return out;
    if (solid_)
        Fill(loops, left, out);
    else if (lines_.empty())
        out.noPattern = true;
    else
        Strokes(loops, left, out);
    left.strokes -= double(out.strokes.size());
    left.triangles -= double(out.triangles.size());
    return out;
}

void HatchReader::Fill(const std::vector<std::vector<Tpointdbl>>& loops, HatchBudget& left, HatchFigures& out) const
{
    // A region of n corners takes n - 2 triangles and more where its paths
    // cross: beyond what is left, it is not tessellated at all, and what is
    // left is spent on it, as the lines of a spline edge too long for it
    // are, so that a file of such fills makes its corners few times.
    double corners = 0;
    for (const std::vector<Tpointdbl>& l : loops)
        corners += double(l.size());
    if (corners - 2 > left.triangles) {
        left.triangles = 0;
        out.beyondTheFile = true;
        return;
    }
    const double crossingsLeft = std::max(0.0, std::floor(left.crossings));
    const size_t most = std::min(size_t(crossingsLeft), kernel::kMostTessellatedCrossings);
    size_t crossings = 0;
    const bool filled = kernel::TessellateOdd(loops, out.triangles, most, crossings);
    if (crossings <= most)
        left.crossings -= double(crossings);
    if (filled && double(out.triangles.size()) <= left.triangles)
        return;
    if (filled)
        left.triangles = 0;
    out.triangles.clear();
    if (filled || (crossings > most && most < kernel::kMostTessellatedCrossings && crossings != SIZE_MAX))
        out.beyondTheFile = true;
    else
        out.tooComplex = true;
}

void HatchReader::Strokes(const std::vector<std::vector<Tpointdbl>>& loops, HatchBudget& left, HatchFigures& out) const
{
    std::vector<kernel::BoundaryEdge> edges;
    for (const std::vector<Tpointdbl>& loop : loops)
        for (size_t i = 0; i < loop.size(); ++i) {
            const Tpointdbl a = loop[i], b = loop[(i + 1) % loop.size()];
            edges.push_back({a.x, a.y, b.x, b.y, true});
        }
    // Each pattern line's family: the lines through its base point moved by
    // whole offsets, numbered from the first to the last that meets the
    // boundary across the family's direction.
    struct Family {
        const PatternLine* line;
        double ux, uy, first, last;
    };
    std::vector<Family> families;
    double lineCount = 0;
    for (const PatternLine& l : lines_) {
        const double ux = std::cos(l.angle * kDegToRad), uy = std::sin(l.angle * kDegToRad);
        const double spacing = l.dx * -uy + l.dy * ux;
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const std::vector<Tpointdbl>& loop : loops)
            for (const Tpointdbl& p : loop) {
                const double k = ((p.x - l.x) * -uy + (p.y - l.y) * ux) / spacing;
                lo = std::min(lo, k);
                hi = std::max(hi, k);
            }
        const double first = std::ceil(lo), last = std::floor(hi);
        // Lines that do not move across themselves lie on one another.
        if (!std::isfinite(first) || !std::isfinite(last)) {
            out.tooFine = true;
            return;
        }
        if (last >= first)
            lineCount += last - first + 1;
        families.push_back({&l, ux, uy, first, last});
    }
    const double cuts = lineCount * double(edges.size());
    if (lineCount > kMostLines || cuts > kMostEdgeCuts) {
        out.tooFine = true;
        return;
    }
    if (cuts > left.edgeCuts) {
        out.beyondTheFile = true;
        return;
    }
    left.edgeCuts -= cuts;
    struct Piece {
        double x1, y1, x2, y2;
    };
    // Room for n more strokes, or none of the pattern is drawn: too fine
    // for any hatch, or beyond what the others left.
    const auto room = [&](double n) {
        const double strokes = n + double(out.strokes.size());
        if (strokes <= left.strokes)
            return true;
        out.strokes.clear();
        (strokes > kMostStrokes ? out.tooFine : out.beyondTheFile) = true;
        return false;
    };
    std::vector<kernel::OutlineCrossing> crossings;
    std::vector<Piece> pieces;
    for (const Family& f : families) {
        const PatternLine& l = *f.line;
        double length = 0;
        for (const double d : l.dashes)
            length += std::fabs(d);
        // Counted in whole numbers: far from the base point a double would
        // not step on by one.
        const auto count = f.last >= f.first ? static_cast<int64_t>(f.last - f.first) : int64_t(-1);
        for (int64_t i = 0; i <= count; ++i) {
            const double k = f.first + double(i);
            const double ox = l.x + k * l.dx, oy = l.y + k * l.dy;
            kernel::CutLine(edges, ox, oy, ox + 10 * f.ux, oy + 10 * f.uy, kernel::kHatchLineParallel, false,
                            crossings);
            kernel::SortCrossings(crossings);
            pieces.clear();
            kernel::PairCrossings(crossings, pieces);
            for (const Piece& p : pieces) {
                // Along the line from its origin, where its dashes start.
                Tpointdbl from{p.x1, p.y1}, to{p.x2, p.y2};
                double t0 = (from.x - ox) * f.ux + (from.y - oy) * f.uy;
                double t1 = (to.x - ox) * f.ux + (to.y - oy) * f.uy;
                if (t0 > t1) {
                    std::swap(from, to);
                    std::swap(t0, t1);
                }
                if (!(t1 > t0))
                    continue;
                if (!(length > 0)) {
                    if (!room(1))
                        return;
                    out.strokes.push_back({from.x, from.y, to.x, to.y});
                } else {
                    // The repeats of the dashes that meet the piece, counted
                    // in whole numbers as the lines are.
                    const double firstRepeat = std::floor(t0 / length);
                    const double repeats = std::ceil(t1 / length) - firstRepeat + 1;
                    if (!room(repeats * double(l.dashes.size())))
                        return;
                    // The piece's own ends where a dash reaches them.
                    const auto at = [&](double t) {
                        return t == t0 ? from : t == t1 ? to : Tpointdbl{ox + t * f.ux, oy + t * f.uy};
                    };
                    for (int64_t m = 0; double(m) < repeats; ++m) {
                        double pos = (firstRepeat + double(m)) * length;
                        for (const double d : l.dashes) {
                            const double next = pos + std::fabs(d);
                            if (d > 0) {
                                const double a = std::max(pos, t0), b = std::min(next, t1);
                                if (b > a) {
                                    const Tpointdbl pa = at(a), pb = at(b);
                                    out.strokes.push_back({pa.x, pa.y, pb.x, pb.y});
                                }
                            } else if (d == 0 && pos >= t0 && pos <= t1) {
                                const Tpointdbl pa = at(pos);
                                out.strokes.push_back({pa.x, pa.y, pa.x, pa.y});
                            }
                            pos = next;
                        }
                    }
                }
            }
        }
    }
}

} // namespace dxf
