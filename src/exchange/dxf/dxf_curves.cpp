#include "exchange/dxf/dxf_curves.h"

#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_ocs.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace dxf {

// The helpers have a namespace of their own: the reader's sources share
// unity batches, where two files' helpers of one name would clash.
namespace curves {

namespace {

// Radians as degrees in [0, 360).
double DegreesOf(double radians)
{
    double d = std::fmod(radians * kRadToDeg, 360.0);
    if (d < 0)
        d += 360;
    return d >= 360 ? 0 : d;
}

// Whether a sweep of this many radians is a whole number of turns, as near
// as the kernel tells ends apart.
bool WholeTurns(double sweep)
{
    return std::fabs(std::remainder(sweep, 2 * std::numbers::pi)) <= kOnSegmentTolerance * 2 * std::numbers::pi;
}

using Point = SplineEntity::Point;

Point Minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point Plus(const Point& a, const Point& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point Times(double f, const Point& a) { return {f * a.x, f * a.y, f * a.z}; }
double Length(const Point& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Point Cross(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
bool Finite(const Point& p) { return AllFinite({p.x, p.y, p.z}); }

// The curve of a B-spline: degree, control points, knots and weights (all
// of them 1 where there are none), checked once.
struct Curve {
    int p = 0;
    std::vector<Point> points;
    std::vector<double> knots, weights;

    // Whether the curve is one: as many knots as the control points and
    // the degree ask, none falling, a domain of some length; a weight for
    // each control point, each above 0; every value finite.
    bool valid() const
    {
        const size_t n = points.size();
        if (p < 1 || p > kSplineMostDegree || n < size_t(p) + 1 || knots.size() != n + size_t(p) + 1)
            return false;
        if (!weights.empty() && weights.size() != n)
            return false;
        for (const double w : weights)
            if (!(w > 0) || !std::isfinite(w))
                return false;
        for (const Point& q : points)
            if (!Finite(q))
                return false;
        for (size_t i = 0; i < knots.size(); ++i)
            if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1]))
                return false;
        return knots[size_t(p)] < knots[n];
    }

    // The point at u of the span [knots[k], knots[k + 1]], by de Boor's
    // scheme on the weighted points.
    Tpointdbl at(double u, size_t k) const
    {
        // Only the first p + 1 entries are used, each set before it is read.
        std::array<std::array<double, 3>, kSplineMostDegree + 1> d;
        const size_t first = k - size_t(p);
        const bool weighted = !weights.empty();
        for (size_t j = 0; j <= size_t(p); ++j) {
            const Point& q = points[first + j];
            const double w = weighted ? weights[first + j] : 1;
            d[j] = {q.x * w, q.y * w, w};
        }
        for (size_t r = 1; r <= size_t(p); ++r)
            for (size_t j = size_t(p); j >= r; --j) {
                const double lo = knots[first + j], hi = knots[j + 1 + k - r];
                const double a = (u - lo) / (hi - lo);
                for (size_t c = 0; c < 3; ++c)
                    d[j][c] = (1 - a) * d[j - 1][c] + a * d[j][c];
            }
        const auto& h = d[size_t(p)];
        return {h[0] / h[2], h[1] / h[2]};
    }
};

// How far points lie from the chord from a to b: its length is found once
// for the several points a piece of the curve is measured at.
struct Chord {
    Tpointdbl a, b;
    double dx, dy, len;
    Chord(Tpointdbl a, Tpointdbl b) : a(a), b(b), dx(b.x - a.x), dy(b.y - a.y), len(std::hypot(dx, dy)) {}
    double off(Tpointdbl p) const
    {
        if (!(len > 0))
            return std::hypot(p.x - a.x, p.y - a.y);
        const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len;
        if (along <= 0)
            return std::hypot(p.x - a.x, p.y - a.y);
        if (along >= len)
            return std::hypot(p.x - b.x, p.y - b.y);
        return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
    }
};

// The lines of the curve: each knot span cut into a few equal pieces, a
// piece halved while the curve at its quarters and middle lies further
// than the tolerance from its chord and the lines allowed (kSplineMostLines,
// or one a span, and at most `most`) are not used up. False when even one
// line a span exceeds `most`; `fewer` tells whether `most` was too few for
// the curve within the tolerance (a line a span beyond it, or a piece left
// unhalved for want of lines that kSplineMostLines would have given).
bool Flatten(const Curve& c, double tolerance, int64_t most, std::vector<Tpointdbl>& out, bool& fewer)
{
    const size_t first = size_t(c.p), last = c.points.size(); // spans first .. last - 1
    int64_t spans = 0;
    for (size_t k = first; k < last; ++k)
        spans += c.knots[k] < c.knots[k + 1];
    fewer = spans > most;
    if (fewer)
        return false;
    const int64_t allowed = std::min(most, std::max(kSplineMostLines, spans));
    const bool capped = allowed < std::max(kSplineMostLines, spans);
    const int64_t pieces = spans * std::max(2, c.p) <= allowed / 4 ? std::max(2, c.p) : 1;
    // Lines that may still be added beyond one a span.
    int64_t spare = allowed - spans;
    // A piece from a to b, the curve's points at its end and middle known.
    struct Piece {
        double a, b;
        Tpointdbl pb, pm;
    };
    std::vector<Piece> stack;
    out.clear();
    bool started = false;
    for (size_t k = first; k < last; ++k) {
        const double u0 = c.knots[k], u1 = c.knots[k + 1];
        if (!(u0 < u1))
            continue;
        if (!started) {
            out.push_back(c.at(u0, k));
            started = true;
        }
        for (int64_t i = pieces; i >= 1; --i) {
            const double b = i == pieces ? u1 : u0 + (u1 - u0) * double(i) / double(pieces);
            const double a = u0 + (u1 - u0) * double(i - 1) / double(pieces);
            stack.push_back({a, b, c.at(b, k), c.at((a + b) / 2, k)});
        }
        spare -= pieces - 1;
        while (!stack.empty()) {
            const Piece piece = stack.back();
            stack.pop_back();
            const Tpointdbl pa = out.back();
            const double m = (piece.a + piece.b) / 2, m1 = (piece.a + m) / 2, m3 = (m + piece.b) / 2;
            bool flat = !(piece.a < m1 && m3 < piece.b);
            Tpointdbl q1{}, q3{};
            if (!flat && spare <= 0) {
                // Out of lines: only where the file's lines ran short is it
                // worth knowing whether the piece wanted more.
                flat = true;
                if (capped && !fewer) {
                    const Chord chord(pa, piece.pb);
                    fewer = std::max({chord.off(piece.pm), chord.off(c.at(m1, k)), chord.off(c.at(m3, k))}) >
                            tolerance;
                }
            } else if (!flat) {
                q1 = c.at(m1, k);
                q3 = c.at(m3, k);
                const Chord chord(pa, piece.pb);
                flat = std::max({chord.off(piece.pm), chord.off(q1), chord.off(q3)}) <= tolerance;
            }
            if (flat) {
                if (piece.pb.x != pa.x || piece.pb.y != pa.y)
                    out.push_back(piece.pb);
                continue;
            }
            --spare;
            stack.push_back({m, piece.b, piece.pb, q3});
            stack.push_back({piece.a, m, piece.pm, q1});
        }
    }
    return out.size() >= 2;
}

// The periodic form some writers give a closed spline, one knot more than
// its control points and each control point once: the same curve with the
// first `p` control points again at the end and the knots continued by
// the period on either side.
void Unwrap(Curve& c)
{
    const size_t n = c.points.size(), p = size_t(c.p);
    const double period = c.knots[n] - c.knots[0];
    std::vector<double> knots;
    knots.reserve(n + 2 * p + 1);
    for (size_t i = p; i >= 1; --i)
        knots.push_back(c.knots[n - i] - period);
    knots.insert(knots.end(), c.knots.begin(), c.knots.end());
    for (size_t i = 1; i <= p; ++i)
        knots.push_back(c.knots[i] + period);
    c.knots = std::move(knots);
    for (size_t i = 0; i < p; ++i) {
        c.points.push_back(c.points[i]);
        if (!c.weights.empty())
            c.weights.push_back(c.weights[i]);
    }
}

// The start and end tangents a curve through these fit points takes when
// the file gives none: at each end, of the differences of the points
// (continued past the end by the rule that their own differences stay the
// same), the blend the curvature of the two neighbouring pairs weighs.
std::array<Point, 2> EstimatedTangents(const std::vector<Point>& q)
{
    const size_t n = q.size(); // >= 3
    // d[k + 1] = q[k] - q[k - 1] for k = 1 .. n - 1, continued to k = -1, 0
    // and n, n + 1.
    std::vector<Point> d(n + 3);
    for (size_t k = 1; k < n; ++k)
        d[k + 1] = Minus(q[k], q[k - 1]);
    d[1] = Minus(Times(2, d[2]), d[3]);
    d[0] = Minus(Times(2, d[1]), d[2]);
    d[n + 1] = Minus(Times(2, d[n]), d[n - 1]);
    d[n + 2] = Minus(Times(2, d[n + 1]), d[n]);
    const auto blend = [](const Point& before, const Point& a, const Point& b, const Point& after) {
        const double v1 = Length(Cross(before, a)), v2 = Length(Cross(b, after));
        const double w = v1 + v2 > 0 ? v1 / (v1 + v2) : 0.5;
        return Plus(Times(1 - w, a), Times(w, b));
    };
    return {blend(d[0], d[1], d[2], d[3]), blend(d[n - 1], d[n], d[n + 1], d[n + 2])};
}

// The cubic through the fit points: parameters by the chord lengths, the
// interior fit points' parameters the knots, the end derivatives the
// tangents at the length of the polygon of the points, the control points
// solved from the fit points (a tridiagonal system). False for fewer than
// two distinct points.
bool Interpolate(std::vector<Point> q, const Point* startTangent, const Point* endTangent, Curve& c)
{
    for (const Point& f : q)
        if (!Finite(f))
            return false;
    // A point repeated adds nothing to the curve and would give two
    // knots at one parameter.
    q.erase(std::unique(q.begin(), q.end(),
                        [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }),
            q.end());
    if (q.size() < 2)
        return false;
    const size_t n = q.size() - 1;
    std::vector<double> t(n + 1, 0.0);
    for (size_t k = 1; k <= n; ++k)
        t[k] = t[k - 1] + Length(Minus(q[k], q[k - 1]));
    const double total = t[n];
    if (!(total > 0) || !std::isfinite(total))
        return false;
    for (double& v : t)
        v /= total;
    t[n] = 1;
    std::array<Point, 2> tangent{};
    if (startTangent != nullptr && endTangent != nullptr && Length(*startTangent) > 0 && Length(*endTangent) > 0) {
        tangent = {*startTangent, *endTangent};
    } else if (n >= 2) {
        tangent = EstimatedTangents(q);
    } else {
        tangent = {Minus(q[1], q[0]), Minus(q[1], q[0])};
    }
    for (Point& v : tangent) {
        const double len = Length(v);
        if (!(len > 0) || !std::isfinite(len))
            v = Minus(q[1], q[0]);
        v = Times(total / Length(v), v);
    }
    c.p = 3;
    c.knots.assign(4, 0.0);
    c.knots.insert(c.knots.end(), t.begin() + 1, t.end() - 1);
    c.knots.insert(c.knots.end(), 4, 1.0);
    c.weights.clear();
    c.points.assign(n + 3, Point{});
    std::vector<Point>& P = c.points;
    P[0] = q[0];
    P[1] = Plus(q[0], Times(c.knots[4] / 3, tangent[0]));
    P[n + 2] = q[n];
    P[n + 1] = Minus(q[n], Times((1 - c.knots[n + 2]) / 3, tangent[1]));
    if (n < 2)
        return Finite(P[1]) && Finite(P[n + 1]);
    // Row k (k = 1 .. n - 1): the basis functions k, k + 1, k + 2 at t[k],
    // the knot that starts span k + 3.
    const size_t unknowns = n - 1; // P[2] .. P[n]
    std::vector<double> lower(unknowns), diag(unknowns), upper(unknowns);
    std::vector<Point> rhs(unknowns);
    for (size_t k = 1; k < n; ++k) {
        const size_t span = k + 3;
        const double u = t[k];
        std::array<double, 4> N{1, 0, 0, 0}, left{}, right{};
        for (size_t j = 1; j <= 3; ++j) {
            left[j] = u - c.knots[span + 1 - j];
            right[j] = c.knots[span + j] - u;
            double saved = 0;
            for (size_t r = 0; r < j; ++r) {
                const double tmp = N[r] / (right[r + 1] + left[j - r]);
                N[r] = saved + right[r + 1] * tmp;
                saved = left[j - r] * tmp;
            }
            N[j] = saved;
        }
        // N[i] is basis function span - 3 + i: k, k + 1, k + 2 (k + 3 is 0).
        const size_t row = k - 1;
        lower[row] = N[0];
        diag[row] = N[1];
        upper[row] = N[2];
        rhs[row] = q[k];
    }
    rhs.front() = Minus(rhs.front(), Times(lower.front(), P[1]));
    rhs.back() = Minus(rhs.back(), Times(upper.back(), P[n + 1]));
    // The system's matrix is totally positive: elimination without
    // exchanging rows is stable.
    for (size_t i = 1; i < unknowns; ++i) {
        if (!(diag[i - 1] != 0))
            return false;
        const double f = lower[i] / diag[i - 1];
        diag[i] -= f * upper[i - 1];
        rhs[i] = Minus(rhs[i], Times(f, rhs[i - 1]));
    }
    for (size_t i = unknowns; i-- > 0;) {
        if (!(diag[i] != 0))
            return false;
        const Point known = i + 1 < unknowns ? Times(upper[i], P[i + 3]) : Point{};
        P[i + 2] = Times(1 / diag[i], Minus(rhs[i], known));
    }
    for (const Point& v : P)
        if (!Finite(v))
            return false;
    return true;
}

} // namespace

} // namespace curves

double LeastScale(double width, double height, double paperWidth, double paperHeight, double most)
{
    const double papers = std::floor(std::max(width / paperWidth, height / paperHeight));
    return papers >= 1 ? std::min(papers, most) : 1;
}

bool EllipseEntity::Pair(int code, double value)
{
    switch (code) {
    case 10: cx_ = value; return true;
    case 20: cy_ = value; return true;
    case 11: ax_ = value; return true;
    case 21: ay_ = value; return true;
    case 31: az_ = value; return true;
    case 40: ratio_ = value; return true;
    case 41: start_ = value; return true;
    case 42: end_ = value; return true;
    case 210: nx_ = value; return true;
    case 220: ny_ = value; return true;
    case 230: nz_ = value; return true;
    default: return false;
    }
}

bool EllipseEntity::Curve(Rdata& d) const
{
    using namespace curves;
    if (!AllFinite({cx_, cy_, ax_, ay_, az_, ratio_, start_, end_, nx_, ny_, nz_}))
        return false;
    if (!(ratio_ > 0))
        return false;
    const bool whole = start_ == end_ || WholeTurns(end_ - start_);
    // The normal as PlanOfNormal takes it: one of no length is the world's.
    double nx = nx_, ny = ny_, nz = nz_;
    const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (nl > 0 && std::isfinite(nl)) {
        nx /= nl;
        ny /= nl;
        nz /= nl;
    } else {
        nx = ny = 0;
        nz = 1;
    }
    // A ratio beyond 1 gives the minor axis as the major one: the same curve
    // has the minor axis for its major, the inverse ratio, and its minor
    // axis the major one turned back, so that cos t M + sin t m is
    // cos(t - pi/2) m + sin(t - pi/2) (-M): the parameter a quarter turn back.
    Point major{ax_, ay_, az_};
    double ratio = ratio_, start = start_, end = end_;
    if (ratio > 1) {
        major = Times(ratio, Cross({nx, ny, nz}, major));
        ratio = 1 / ratio;
        start -= std::numbers::pi / 2;
        end -= std::numbers::pi / 2;
    }
    double s = DegreesOf(start), e = DegreesOf(end);
    d.ex1 = cx_;
    d.ey1 = cy_;
    if (nx == 0 && ny == 0 && major.z == 0) {
        // Upright, or seen from below, where the parameter runs the other
        // way round: the arc from -end to -start of the same axes.
        const double r = std::hypot(major.x, major.y);
        if (!(r > 0) || !std::isfinite(r))
            return false;
        if (nz < 0) {
            const double from = e == 0 ? 0 : 360 - e, to = s == 0 ? 0 : 360 - s;
            s = from;
            e = to;
        }
        const double tilt = AngleNormalize(VectorAngleDeg(0, 0, major.x, major.y));
        d.r = r;
        d.henpei = ratio;
        d.katamuki = tilt;
        d.kaisikaku = whole ? 0 : s;
        d.syurokaku = whole ? 0 : e;
        if (ratio == 1) {
            // A circle needs no tilt: its ends are angles of the world.
            d.katamuki = 0;
            if (!whole) {
                d.kaisikaku = AngleNormalize(s + tilt);
                d.syurokaku = AngleNormalize(e + tilt);
            }
        }
        return true;
    }
    // In a tilted plane: the plan of the unit circle under the map of its
    // axes onto the plan, the major axis and the minor one (the normal
    // across the major axis, at the ratio), as an entity of a plane of its
    // own is placed.
    if (!(Length(major) > 0))
        return false;
    const Point minor = Times(ratio, Cross({nx, ny, nz}, major));
    PlanMap axes;
    axes.m11 = major.x;
    axes.m12 = minor.x;
    axes.m21 = major.y;
    axes.m22 = minor.y;
    StagedItem unit;
    unit.d = d;
    unit.d.ztyp = Dren;
    unit.d.ex1 = unit.d.ey1 = 0;
    unit.d.r = 1;
    unit.d.henpei = 1;
    unit.d.katamuki = 0;
    unit.d.kaisikaku = whole ? 0 : s;
    unit.d.syurokaku = whole ? 0 : e;
    Rdata placed;
    double h = 0, factor = 1;
    if (!Placement::OnPlan(axes, 0).Place(unit, placed, h, factor) || !FiniteFigure(placed))
        return false;
    d.r = placed.r;
    d.henpei = placed.henpei;
    d.katamuki = placed.katamuki;
    d.kaisikaku = placed.kaisikaku;
    d.syurokaku = placed.syurokaku;
    return true;
}

void SplineEntity::Start()
{
    const int64_t left = linesLeft_;
    *this = SplineEntity{};
    linesLeft_ = left;
}

void SplineEntity::Coordinate(std::vector<Point>& points, int axis, double value)
{
    if (axis == 0 || points.empty())
        points.emplace_back();
    (axis == 0 ? points.back().x : axis == 1 ? points.back().y : points.back().z) = value;
}

bool SplineEntity::Pair(int code, double value)
{
    switch (code) {
    case 70:
        flags_ = value >= 0 && value < 65536 ? int32_t(value) : 0;
        return true;
    case 71:
        degreeNumber_ = value >= 0 && value <= kSplineMostDegree && value == std::floor(value);
        degree_ = degreeNumber_ ? int32_t(value) : 0;
        return true;
    case 40: knots_.push_back(value); return true;
    case 41: weights_.push_back(value); return true;
    case 10: Coordinate(control_, 0, value); return true;
    case 20: Coordinate(control_, 1, value); return true;
    case 30: Coordinate(control_, 2, value); return true;
    case 11: Coordinate(fit_, 0, value); return true;
    case 21: Coordinate(fit_, 1, value); return true;
    case 31: Coordinate(fit_, 2, value); return true;
    case 12: startTangent_.x = value; hasStartTangent_ = true; return true;
    case 22: startTangent_.y = value; hasStartTangent_ = true; return true;
    case 32: startTangent_.z = value; hasStartTangent_ = true; return true;
    case 13: endTangent_.x = value; hasEndTangent_ = true; return true;
    case 23: endTangent_.y = value; hasEndTangent_ = true; return true;
    case 33: endTangent_.z = value; hasEndTangent_ = true; return true;
    default: return false;
    }
}

void SplineEntity::Through(const std::vector<Tpointdbl>& points, Tpointdbl start, Tpointdbl end)
{
    control_.clear();
    fit_.clear();
    for (const Tpointdbl& p : points)
        fit_.push_back({p.x, p.y, 0});
    startTangent_ = {start.x, start.y, 0};
    endTangent_ = {end.x, end.y, 0};
    hasStartTangent_ = hasEndTangent_ = true;
}

bool SplineEntity::Polyline(std::vector<Tpointdbl>& out, double tolerance)
{
    using namespace curves;
    out.clear();
    usedUp_ = false;
    Curve c;
    if (!control_.empty()) {
        if (!degreeNumber_)
            return false;
        c.p = degree_;
        c.points = control_;
        c.knots = knots_;
        c.weights = weights_;
        const bool periodic = (flags_ & 2) != 0;
        if (periodic && c.p >= 1 && c.points.size() > size_t(c.p) && c.knots.size() == c.points.size() + 1 &&
            std::all_of(c.knots.begin(), c.knots.end(), [](double k) { return std::isfinite(k); }) &&
            (c.weights.empty() || c.weights.size() == c.points.size()))
            Unwrap(c);
    } else if (!fit_.empty()) {
        // A spline through fit points is a cubic, whatever degree it names.
        if (!Interpolate(fit_, hasStartTangent_ && hasEndTangent_ ? &startTangent_ : nullptr,
                         hasStartTangent_ && hasEndTangent_ ? &endTangent_ : nullptr, c))
            return false;
    }
    if (!c.valid())
        return false;
    if (linesLeft_ <= 0) {
        usedUp_ = true;
        return false;
    }
    if (!Flatten(c, tolerance, linesLeft_, out, usedUp_)) {
        out.clear();
        return false;
    }
    // Knots far apart may still give points beyond any number.
    if (!std::all_of(out.begin(), out.end(), [](Tpointdbl q) { return AllFinite({q.x, q.y}); })) {
        out.clear();
        return false;
    }
    // A closed spline ends where it starts: exactly, when its curve comes
    // back within the tolerance, else by a line back to its start.
    if ((flags_ & 1) != 0 && (out.back().x != out.front().x || out.back().y != out.front().y)) {
        if (std::hypot(out.back().x - out.front().x, out.back().y - out.front().y) <= tolerance && out.size() > 2)
            out.back() = out.front();
        else
            out.push_back(out.front());
    }
    linesLeft_ -= int64_t(out.size()) - 1;
    return true;
}

} // namespace dxf
