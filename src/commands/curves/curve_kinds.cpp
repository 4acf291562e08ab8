/*
 * Turns picked points into line and arc records by three independent routes. SplineCurve solves
 * one cubic spline per coordinate over the normalised chord length, samples it in equal steps and
 * splits a piece where a picked point lies in its box. MidpointCurve runs quadratic spans from leg
 * midpoint to leg midpoint and can turn their pieces into arcs or zigzags. ClampedBSpline blends
 * four neighbouring control points with fixed weights. The functions share no state, and a built
 * result starts with an empty record at index 0, so its readers begin at 1.
 */
#include "commands/curves/curve_kinds.h"

#include "commands/circle/circle_geometry.h"
#include "kernel/geometry/segment_box_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

Rdata CurveKindsArc(Tpointdbl centre, double radius, double start, double end)
{
    Rdata r{};
    r.ztyp = Dren;
    r.typ = r.col = r.glp = r.lay = 1;
    r.ex1 = centre.x;
    r.ey1 = centre.y;
    r.r = radius;
    r.kaisikaku = start;
    r.syurokaku = end;
    r.henpei = 1.0;
    return r;
}

Tpointdbl CurveKindsMid(Tpointdbl a, Tpointdbl b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Compares each axis on its own: with a tolerance of 1e-4, points 0.00009 apart on both axes count
// as the same although their distance is about 0.00013.
bool CurveKindsSame(Tpointdbl a, Tpointdbl b, double tol)
{
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol;
}

// One coordinate of the spline: node values y over the parameters u, with
// the second derivatives divided by 6 in z.
struct SplineAxis {
    std::vector<double> y, z;
};

// Natural ends: z at both ends 0, the inner rows solved by the usual
// forward elimination and back substitution.
void SolveNatural(const std::vector<double>& u, SplineAxis& ax)
{
    const size_t n = u.size();
    ax.z.assign(n, 0.0);
    // Two nodes leave no inner row: both z stay 0 and the spline is the straight chord.
    if (n < 3)
        return;
    std::vector<double> diag(n, 0.0), rhs(n, 0.0);
    for (size_t i = 1; i + 1 < n; ++i) {
        // Both gaps are divisors, so u must rise strictly; SplineCurve merges repeated points
        // before it builds u.
        const double h0 = u[i] - u[i - 1], h1 = u[i + 1] - u[i];
        diag[i] = 2 * (h0 + h1);
        // The right side is the change of slope at node i. For u = 0, 0.5, 1 and y = 0, 1, 0 it is
        // -2 - 2 = -4, diag[1] is 2, and z[1] becomes -2.
        rhs[i] = (ax.y[i + 1] - ax.y[i]) / h1 - (ax.y[i] - ax.y[i - 1]) / h0;
    }
    for (size_t i = 2; i + 1 < n; ++i) {
        const double h0 = u[i] - u[i - 1];
        // The system is symmetric: h0 is both the lower coefficient of row i and the upper one of
        // row i - 1, so neither needs an array.
        const double f = h0 / diag[i - 1];
        diag[i] -= f * h0;
        rhs[i] -= f * rhs[i - 1];
    }
    // Stops at 1 because z[0] is fixed by the natural end; z[n - 1], read in the first pass, is
    // the other fixed 0.
    for (size_t i = n - 2; i >= 1; --i) {
        const double h1 = u[i + 1] - u[i];
        ax.z[i] = (rhs[i] - h1 * ax.z[i + 1]) / diag[i];
    }
}

// Tridiagonal solve (Thomas) of a[i] x[i-1] + b[i] x[i] + c[i] x[i+1] = r[i].
std::vector<double> SolveTridiagonal(const std::vector<double>& a, std::vector<double> b,
                                     const std::vector<double>& c, std::vector<double> r)
{
    // b and r are taken by value because the elimination overwrites them. a[0] and c[n - 1] are
    // not read, which lets SolvePeriodic leave its corner coefficients there. At least one row is
    // needed.
    const size_t n = b.size();
    for (size_t i = 1; i < n; ++i) {
        const double f = a[i] / b[i - 1];
        b[i] -= f * c[i - 1];
        r[i] -= f * r[i - 1];
    }
    std::vector<double> x(n);
    x[n - 1] = r[n - 1] / b[n - 1];
    // The decrement sits in the condition, so the body sees n - 2 down to 0 and the unsigned index
    // is not used after it wraps.
    for (size_t i = n - 1; i-- > 0;)
        x[i] = (r[i] - c[i] * x[i + 1]) / b[i];
    return x;
}

// Periodic: nodes 0 .. N with node N the same as node 0. The rows of nodes
// 1 .. N form a cyclic tridiagonal system, solved through the plain one with
// a rank-one correction for the closing corners. With two nodes both
// neighbours of a node are one node and their coefficients add.
void SolvePeriodic(const std::vector<double>& u, SplineAxis& ax)
{
    // N is the number of distinct nodes and must be at least 2; SplineCurve ensures this by
    // refusing closed input with fewer than three nodes.
    const size_t N = u.size() - 1;
    ax.z.assign(N + 1, 0.0);
    // The index wraps, so h(N) is the gap after the closing node, which is h(0).
    const auto h = [&](size_t i) { return u[(i % N) + 1] - u[i % N]; };
    const auto s = [&](size_t i) { return (ax.y[(i % N) + 1] - ax.y[i % N]) / h(i); };
    std::vector<double> a(N), b(N), c(N), r(N);
    for (size_t j = 0; j < N; ++j) { // row of node i = j + 1
        const size_t i = j + 1;
        // In the first row a[0] belongs to node 0, stored as x[N - 1]; in the last row c[N - 1]
        // belongs to node 1, stored as x[0]. These two are the closing corners.
        a[j] = h(i - 1);
        b[j] = 2 * (h(i - 1) + h(i));
        c[j] = h(i);
        r[j] = s(i) - s(i - 1);
    }
    std::vector<double> x(N);
    if (N == 2) {
        // Solved by Cramer's rule. For u = 0, 0.5, 1 and y = 0, 1, 0: b is 2, off is 1, det is 3,
        // r is -4 and 4, so x is -4 and 4.
        const double off = a[0] + c[0];
        const double off2 = a[1] + c[1];
        const double det = b[0] * b[1] - off * off2;
        x[0] = (r[0] * b[1] - off * r[1]) / det;
        x[1] = (b[0] * r[1] - off2 * r[0]) / det;
    } else {
        // With this gamma the first diagonal entry becomes 2 * b[0], so the subtraction cannot
        // cancel it to 0.
        const double gamma = -b[0];
        std::vector<double> bb = b;
        bb[0] -= gamma;
        bb[N - 1] -= a[0] * c[N - 1] / gamma;
        // Both solves use the same altered matrix: y answers the real right side, zc the
        // correction column. Subtracting fact times zc brings back the corner terms the plain
        // solver ignores.
        const std::vector<double> y = SolveTridiagonal(a, bb, c, r);
        std::vector<double> v(N, 0.0);
        v[0] = gamma;
        v[N - 1] = c[N - 1];
        const std::vector<double> zc = SolveTridiagonal(a, bb, c, v);
        const double fact = (y[0] + a[0] * y[N - 1] / gamma) / (1 + zc[0] + a[0] * zc[N - 1] / gamma);
        for (size_t j = 0; j < N; ++j)
            x[j] = y[j] - fact * zc[j];
    }
    for (size_t j = 0; j < N; ++j)
        ax.z[j + 1] = x[j];
    // Node 0 and node N are one point and must share one second derivative, or the curve would
    // change its bend at the seam.
    ax.z[0] = ax.z[N];
}

double SplineValue(const std::vector<double>& u, const SplineAxis& ax, double t0)
{
    // Finds the first node not below t0; stepping back one gives the left end of its span. A t0
    // exactly on an inner node uses the span that ends there, with t = 1.
    size_t i = static_cast<size_t>(std::lower_bound(u.begin(), u.end(), t0) - u.begin());
    if (i >= u.size())
        i = u.size() - 1;
    if (i > 0)
        --i;
    if (i + 1 >= u.size())
        i = u.size() - 2;
    const double h = u[i + 1] - u[i];
    const double t = (t0 - u[i]) / h;
    const double w = 1 - t;
    // The chord value plus a cubic term that vanishes at both nodes. With the nodes 0, 0.5, 1,
    // values 0, 1, 0 and z[1] = -2, t0 = 0.25 gives 0.75 * 0.25 + 0.5 = 0.6875.
    return ((t * t * t - t) * ax.z[i + 1] + (w * w * w - w) * ax.z[i]) * h * h + t * ax.y[i + 1] +
           w * ax.y[i];
}

} // namespace

Rdata CurveLineRecord(Tpointdbl a, Tpointdbl b)
{
    Rdata r{};
    r.ztyp = DrSen;
    r.typ = r.col = r.glp = r.lay = 1;
    r.x1 = a.x;
    r.y1 = a.y;
    r.x2 = b.x;
    r.y2 = b.y;
    return r;
}

std::vector<Rdata> SplineCurve(const std::vector<Tpointdbl>& points, int32_t bunkatu, bool closed,
                               bool arcs)
{
    std::vector<Rdata> out;
    if (bunkatu < 1)
        return out;
    // Repeated clicks give no chord to parametrise by.
    std::vector<Tpointdbl> p;
    for (const Tpointdbl& q : points)
        if (p.empty() || PointDistance(p.back().x, p.back().y, q.x, q.y) >= 1e-6)
            p.push_back(q);
    const size_t k = p.size();
    if (k < 2)
        return out;
    std::vector<Tpointdbl> nodes = p;
    // A last click on the first point is snapped onto it, which avoids a tiny closing chord. Two
    // points A and B well apart become A, B, A, the fewest nodes that can close.
    if (closed) {
        if (CurveKindsSame(p.front(), p.back(), 1e-4))
            nodes.back() = nodes.front();
        else
            nodes.push_back(nodes.front());
        if (nodes.size() < 3)
            return out;
    }
    // The parameter is the chord length run so far, scaled to 0 .. 1: (0, 0), (3, 4), (3, 9) give
    // 0, 0.5 and 1.
    std::vector<double> u(nodes.size(), 0.0);
    for (size_t i = 1; i < nodes.size(); ++i)
        u[i] = u[i - 1] + PointDistance(nodes[i - 1].x, nodes[i - 1].y, nodes[i].x, nodes[i].y);
    const double total = u.back();
    for (size_t i = 1; i < u.size(); ++i)
        u[i] /= total;
    SplineAxis ax, ay;
    for (const Tpointdbl& q : nodes) {
        ax.y.push_back(q.x);
        ay.y.push_back(q.y);
    }
    if (closed) {
        SolvePeriodic(u, ax);
        SolvePeriodic(u, ay);
    } else {
        SolveNatural(u, ax);
        SolveNatural(u, ay);
    }
    const auto at = [&](double t) -> Tpointdbl {
        // The ends return the nodes themselves, so the curve starts and finishes on them without
        // rounding error.
        if (t <= 0)
            return nodes.front();
        if (t >= 1)
            return nodes.back();
        return {SplineValue(u, ax, t), SplineValue(u, ay, t)};
    };
    // The picked points a piece's box may hold, each distinct one once.
    std::vector<Tpointdbl> tested;
    // nodes[0] is left out because the last node repeats it.
    if (closed)
        tested.assign(nodes.begin() + 1, nodes.end());
    else
        tested = p;
    std::vector<TpointDblDbl> testedBoxes;
    testedBoxes.reserve(tested.size());
    for (const Tpointdbl& q : tested)
        testedBoxes.push_back({q.x, q.y, q.x, q.y});
    SegmentBoxGrid grid(testedBoxes);
    // The steps are spread over the whole curve, not per span, so they can miss the picked points.
    // Three evenly spaced points with bunkatu 5 give 15 steps, and the middle point at 0.5 falls
    // between 7/15 and 8/15; the box test below puts it back.
    const int64_t M = static_cast<int64_t>(k) * bunkatu;
    out.push_back(Rdata{});
    std::vector<Tpointdbl> samples;
    for (int64_t m = 1; m <= M; ++m) {
        // The end of one piece and the start of the next come from the same quotient, so they are
        // equal bit for bit.
        const Tpointdbl e1 = at(static_cast<double>(m - 1) / static_cast<double>(M));
        const Tpointdbl e2 = at(static_cast<double>(m) / static_cast<double>(M));
        // The first picked point, in list order, inside the piece's box.
        const Tpointdbl* hit = nullptr;
        const std::vector<size_t>& near = grid.candidatesOf({e1.x, e1.y, e2.x, e2.y});
        for (auto it = near.rbegin(); it != near.rend(); ++it) {
            const Tpointdbl& q = tested[*it];
            if (std::min(e1.x, e2.x) <= q.x && q.x <= std::max(e1.x, e2.x) &&
                std::min(e1.y, e2.y) <= q.y && q.y <= std::max(e1.y, e2.y)) {
                hit = &q;
                break;
            }
        }
        if (arcs) {
            // Only the start is stored, since the piece's end is the next one's start; the end of
            // the curve is added after the loop.
            samples.push_back(e1);
            if (hit)
                samples.push_back(*hit);
        } else if (hit) {
            out.push_back(CurveLineRecord(e1, *hit));
            out.push_back(CurveLineRecord(*hit, e2));
        } else {
            out.push_back(CurveLineRecord(e1, e2));
        }
    }
    if (!arcs)
        return out;
    samples.push_back(at(1.0));
    const size_t L = samples.size();
    // Each arc takes three samples and shares its last with the next arc. 31 samples make 15
    // triples; with 32, one piece is left over and becomes a line.
    for (size_t j = 0; j + 1 < L; j += 2) {
        const Tpointdbl A = samples[j], B = samples[j + 1];
        if (j + 2 > L - 1) {
            out.push_back(CurveLineRecord(A, B));
            break;
        }
        const Tpointdbl C = samples[j + 2];
        Tpointdbl o{};
        double radius = 0;
        if (!En3ten_Keisan(A, C, B, o, radius)) {
            // No circle of their own (a straight run, or the doubled first
            // sample): the two pieces stay straight.
            out.push_back(CurveLineRecord(A, B));
            out.push_back(CurveLineRecord(B, C));
            continue;
        }
        double start = 0, end = 0;
        ArcAnglesThrough(o, A, C, B, start, end);
        if (std::fabs(start - end) < 1e-4)
            continue;
        out.push_back(CurveKindsArc(o, radius, Kakudo360(start), Kakudo360(end)));
    }
    return out;
}

namespace {

// The pieces of one quadratic span: T1 = S0, then S(t) for t = 0 .. 1 in
// samples - 2 steps, so the first piece has no length.
std::vector<Tpointdbl> SpanSamples(Tpointdbl s0, Tpointdbl s1, Tpointdbl s2, int32_t samples)
{
    // The result holds `samples` points, the start twice. With samples = 5 there are 3 steps, at t
    // = 0, 1/3, 2/3 and 1, hence four pieces of which the first is empty.
    std::vector<Tpointdbl> t{s0};
    const int32_t steps = samples - 2;
    for (int32_t j = 0; j <= steps; ++j) {
        const double tt = static_cast<double>(j) / steps;
        const auto q = [&](double a, double b, double c) {
            return a + 2 * tt * (b - a) + tt * tt * (a - 2 * b + c);
        };
        t.push_back({q(s0.x, s1.x, s2.x), q(s0.y, s1.y, s2.y)});
    }
    // The span ends exactly where the next begins, so the outline has no
    // rounding gaps at the leg midpoints.
    t.back() = s2;
    return t;
}

// The arc over the chord e1 -> e2 rising ratio x chord to its left. False
// when the three points admit no circle; `valid` false when the arc has no
// sweep.
bool BulgeArc(Tpointdbl e1, Tpointdbl e2, double ratio, Tpointdbl& o, double& radius, double& start,
              double& end)
{
    const double dx = e2.x - e1.x, dy = e2.y - e1.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    Tpointdbl m = CurveKindsMid(e1, e2);
    // Moves the chord's middle along its left normal. The chord (0, 0) to (10, 0) with ratio 0.5
    // gives (5, 5), a half circle. A tiny chord skips this, which also keeps len = 0 out of the
    // division.
    if (!(std::fabs(dx) < 1e-4 && std::fabs(dy) < 1e-4)) {
        const double k = ratio * len;
        m.x += k * -dy / len;
        m.y += k * dx / len;
    }
    if (!En3ten_Keisan(e1, e2, m, o, radius))
        return false;
    ArcAnglesThrough(o, e1, e2, m, start, end);
    return true;
}

} // namespace

std::vector<Rdata> MidpointCurve(const std::vector<Tpointdbl>& points, int32_t samples, uint8_t kind,
                                 double ratio)
{
    std::vector<Rdata> out;
    const size_t k = points.size();
    // SpanSamples divides by samples - 2, so 3 is the smallest usable count.
    if (samples < 3)
        return out;
    const auto& P = points;
    if (kind == 1 || kind == 8) {
        if (k < 3)
            return out;
        std::vector<Tpointdbl> c = P;
        // Reads the neighbours from P, not c, so a point already smoothed does not influence the
        // next. Ordinates 0, 4, 0 turn the middle one into (0 + 8 + 0) / 4 = 2; the end points
        // stay.
        if (kind == 8)
            for (size_t i = 1; i + 1 < k; ++i)
                c[i] = {(P[i - 1].x + 2 * P[i].x + P[i + 1].x) / 4, (P[i - 1].y + 2 * P[i].y + P[i + 1].y) / 4};
        out.push_back(Rdata{});
        // The spans cover only midpoint to midpoint, so a straight half leg at each end joins them
        // to the first and last points.
        out.push_back(CurveLineRecord(c[0], CurveKindsMid(c[0], c[1])));
        Tpointdbl last{};
        for (size_t i = 1; i + 1 < k; ++i) {
            const std::vector<Tpointdbl> t =
                SpanSamples(CurveKindsMid(c[i - 1], c[i]), c[i], CurveKindsMid(c[i], c[i + 1]), samples);
            for (size_t j = 1; j < t.size(); ++j)
                out.push_back(CurveLineRecord(t[j - 1], t[j]));
            last = t.back();
        }
        out.push_back(CurveLineRecord(last, c[k - 1]));
        return out;
    }
    if (kind != 3 && kind != 4 && kind != 5)
        return out;
    if (k < 2)
        return out;
    const bool closedByUser = CurveKindsSame(P[0], P[k - 1], 1e-4);
    struct Span {
        Tpointdbl s0, s1, s2;
    };
    std::vector<Span> spans;
    for (size_t i = 1; i + 1 < k; ++i)
        spans.push_back({CurveKindsMid(P[i - 1], P[i]), P[i], CurveKindsMid(P[i], P[i + 1])});
    // Each corner gets one span. Four clicks of a square give two spans in the loop, one around
    // P[3] and one around P[0]. With a fifth click on the first, the loop gives three and this
    // one, around P[4], replaces the span at P[0].
    spans.push_back({CurveKindsMid(P[k - 2], P[k - 1]), P[k - 1],
                     closedByUser ? CurveKindsMid(P[0], P[1]) : CurveKindsMid(P[k - 1], P[0])});
    if (!closedByUser)
        spans.push_back({CurveKindsMid(P[k - 1], P[0]), P[0], CurveKindsMid(P[0], P[1])});
    out.push_back(Rdata{});
    for (const Span& sp : spans) {
        const std::vector<Tpointdbl> t = SpanSamples(sp.s0, sp.s1, sp.s2, samples);
        for (size_t j = 1; j < t.size(); ++j) {
            const Tpointdbl e1 = t[j - 1], e2 = t[j];
            if (kind == 3) {
                out.push_back(CurveLineRecord(e1, e2));
                continue;
            }
            // Drops the empty first piece of each span, which has no direction to bulge in.
            if (e1.x == e2.x && e1.y == e2.y)
                continue;
            Tpointdbl o{};
            double radius = 0, start = 0, end = 0;
            if (!BulgeArc(e1, e2, ratio, o, radius, start, end)) {
                // Too short to bulge: the chord keeps the outline closed.
                out.push_back(CurveLineRecord(e1, e2));
                continue;
            }
            if (std::fabs(start - end) < 0.001)
                continue;
            if (kind == 4) {
                out.push_back(CurveKindsArc(o, radius, start, end));
            } else {
                out.push_back(CurveLineRecord(e1, o));
                out.push_back(CurveLineRecord(e2, o));
            }
        }
    }
    return out;
}

std::vector<Rdata> ClampedBSpline(const std::vector<Tpointdbl>& points)
{
    std::vector<Rdata> out;
    const size_t k = points.size();
    if (k < 3)
        return out;
    const auto& P = points;
    std::vector<Tpointdbl> d;
    // Adds control points until there are at least 7, so that the two opening and two closing
    // spans below are four different ones. Three points become 7 by thirds, and 4, 5 or 6 become
    // 7, 9 or 11 by midpoints.
    if (k == 3) {
        for (size_t i = 0; i < 2; ++i)
            for (int part = 0; part < 3; ++part)
                d.push_back({P[i].x + part * (P[i + 1].x - P[i].x) / 3, P[i].y + part * (P[i + 1].y - P[i].y) / 3});
        d.push_back(P[2]);
    } else if (k <= 6) {
        for (size_t i = 0; i + 1 < k; ++i) {
            d.push_back(P[i]);
            d.push_back(CurveKindsMid(P[i], P[i + 1]));
        }
        d.push_back(P[k - 1]);
    } else {
        d = P;
    }
    const size_t n = d.size();
    using W = std::array<double, 4>;
    // Weights of the first span: at t = 0 they are 1, 0, 0, 0, so the curve starts on d[0]. Here
    // and in the next two sets they sum to 1.
    const auto first = [](double t) -> W {
        return {(1 - t) * (1 - t) * (1 - t), 1.75 * t * t * t - 4.5 * t * t + 3 * t,
                -(11.0 / 12.0) * t * t * t + 1.5 * t * t, t * t * t / 6};
    };
    // At t = 0 the weights are 1/4, 7/12, 1/6, 0, the same that first(1) gives to these control
    // points, so the spans join.
    const auto second = [](double t) -> W {
        return {(1 - t) * (1 - t) * (1 - t) / 4, (7.0 / 12.0) * t * t * t - 1.25 * t * t + 0.25 * t + 7.0 / 12.0,
                -0.5 * t * t * t + 0.5 * t * t + 0.5 * t + 1.0 / 6.0, t * t * t / 6};
    };
    const auto uniform = [](double t) -> W {
        return {(1 - t) * (1 - t) * (1 - t) / 6, 0.5 * t * t * t - t * t + 2.0 / 3.0,
                -0.5 * t * t * t + 0.5 * t * t + 0.5 * t + 1.0 / 6.0, t * t * t / 6};
    };
    std::vector<Tpointdbl> list;
    for (size_t s = 1; s + 3 <= n; ++s) {
        for (int j = 0; j <= 20; ++j) {
            W w{};
            if (s + 4 == n || s + 3 == n) {
                // The last two spans mirror the first two, walked backwards
                // in their own parameter so the samples still run forward.
                const double sigma = 1.0 - j * 0.05;
                const W r = (s + 3 == n) ? first(sigma) : second(sigma);
                w = {r[3], r[2], r[1], r[0]};
            } else {
                const double t = j * 0.05;
                w = (s == 1) ? first(t) : (s == 2) ? second(t) : uniform(t);
            }
            const Tpointdbl* c = &d[s - 1];
            list.push_back({w[0] * c[0].x + w[1] * c[1].x + w[2] * c[2].x + w[3] * c[3].x,
                            w[0] * c[0].y + w[1] * c[1].y + w[2] * c[2].y + w[3] * c[3].y});
        }
    }
    // The last sample already lies on this point, so the final line has practically no length;
    // CurveFigures drops it and closes the run earlier.
    list.push_back(d[n - 1]);
    out.push_back(Rdata{});
    for (size_t i = 1; i < list.size(); ++i)
        out.push_back(CurveLineRecord(list[i - 1], list[i]));
    return out;
}
