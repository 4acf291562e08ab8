#include "exchange/dxf/dxf_bands.h"

#include "kernel/geometry/segments.h"
#include "model/rdata.h"

#include <algorithm>
#include <cmath>

namespace dxf {

namespace {

// Sides of neighbouring bands closer in direction than this (radians) are
// not mitred: their crossing runs off far along them.
constexpr double kMitreAngle = 0.031415;

Tpointdbl Plus(Tpointdbl p, Tpointdbl v, double f) { return {p.x + v.x * f, p.y + v.y * f}; }
bool Same(Tpointdbl p, Tpointdbl q) { return p.x == q.x && p.y == q.y; }

// A line band's corners: left and right of its start, left and right of its
// end, left seen along the segment.
struct Corners {
    Tpointdbl ls, rs, le, re;
};

Corners LineCorners(const BandSegment& s)
{
    const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
    const double len = std::hypot(dx, dy);
    const Tpointdbl left{-dy / len, dx / len};
    return {Plus(s.from, left, s.startWidth / 2), Plus(s.from, left, -s.startWidth / 2),
            Plus(s.to, left, s.endWidth / 2), Plus(s.to, left, -s.endWidth / 2)};
}

// Where the side from a1 to a2 of one band, run on, crosses the side from b1
// to b2 of the next; false where they run too nearly alike.
bool Mitre(Tpointdbl a1, Tpointdbl a2, Tpointdbl b1, Tpointdbl b2, Tpointdbl& at)
{
    const double ax = a2.x - a1.x, ay = a2.y - a1.y, bx = b2.x - b1.x, by = b2.y - b1.y;
    const double angle = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
    if (!(angle >= kMitreAngle))
        return false;
    return LineIntersect(at.x, at.y, a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
}

// A quadrilateral of a band by its ends' corners (p1, p2 across one end, p3,
// p4 across the other, p3 on p1's side): its two halves, or one triangle
// where an end has no width.
void Quadrilateral(size_t segment, Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, Tpointdbl p4,
                   std::vector<BandTriangle>& out)
{
    if (Same(p1, p2)) {
        if (!Same(p3, p4))
            out.push_back({segment, p1, p3, p4, 0});
    } else if (Same(p3, p4)) {
        out.push_back({segment, p1, p2, p3, 0});
    } else {
        out.push_back({segment, p1, p2, p3, SolidFirstHalf});
        out.push_back({segment, p2, p3, p4, SolidSecondHalf});
    }
}

// The chords an arc band of this sweep takes: as many as keep each chord's
// rise within kBandChordRise of the radius.
size_t ChordsOf(double sweep)
{
    static const double step = 2 * std::acos(1 - kBandChordRise);
    return std::max<size_t>(1, size_t(std::ceil(std::fabs(sweep) / step)));
}

// The stations of an arc band, from its start to its end, each across the
// arc square to it, quadrilaterals between them.
bool ArcBand(size_t segment, const BandSegment& s, size_t most, std::vector<BandTriangle>& out)
{
    const size_t chords = ChordsOf(s.sweep);
    if (2 * chords > most)
        return false;
    const double start = std::atan2(s.from.y - s.centre.y, s.from.x - s.centre.x);
    const auto station = [&](size_t k, Tpointdbl& outer, Tpointdbl& inner) {
        const double f = double(k) / double(chords);
        const double t = start + s.sweep * f;
        const Tpointdbl p = k == 0        ? s.from
                            : k == chords ? s.to
                                          : Tpointdbl{s.centre.x + s.radius * std::cos(t),
                                                      s.centre.y + s.radius * std::sin(t)};
        const double r = PointDistance(p, s.centre);
        const Tpointdbl radial{(p.x - s.centre.x) / r, (p.y - s.centre.y) / r};
        const double half = (s.startWidth + (s.endWidth - s.startWidth) * f) / 2;
        outer = Plus(p, radial, half);
        inner = Plus(p, radial, -half);
    };
    Tpointdbl o0{}, i0{}, o1{}, i1{};
    station(0, o0, i0);
    for (size_t k = 1; k <= chords; ++k) {
        station(k, o1, i1);
        Quadrilateral(segment, o0, i0, o1, i1, out);
        o0 = o1;
        i0 = i1;
    }
    return true;
}

} // namespace

bool BandTriangles(std::span<const BandSegment> segments, size_t most, std::vector<BandTriangle>& out)
{
    const size_t n = segments.size();
    const auto line = [&](size_t i) {
        const BandSegment& s = segments[i];
        return !s.arc && s.wide() && !Same(s.from, s.to);
    };
    std::vector<Corners> corners(n);
    for (size_t i = 0; i < n; ++i)
        if (line(i))
            corners[i] = LineCorners(segments[i]);
    // The joints, from the sides as the bands leave them, before any is run on.
    std::vector<Corners> joined = corners;
    for (size_t i = 0; i < n && n >= 2; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        if (!line(i) || !line(j) || !Same(segments[i].to, segments[j].from))
            continue;
        const Corners& a = corners[i];
        const Corners& b = corners[j];
        Tpointdbl at{};
        if (Mitre(a.ls, a.le, b.ls, b.le, at))
            joined[i].le = joined[j].ls = at;
        if (Mitre(a.rs, a.re, b.rs, b.re, at))
            joined[i].re = joined[j].rs = at;
    }
    const size_t first = out.size();
    for (size_t i = 0; i < n; ++i) {
        const BandSegment& s = segments[i];
        if (!s.wide() || Same(s.from, s.to))
            continue;
        if (s.arc) {
            if (!ArcBand(i, s, most - (out.size() - first), out))
                return false;
        } else {
            if (out.size() - first + 2 > most)
                return false;
            const Corners& c = joined[i];
            Quadrilateral(i, c.ls, c.rs, c.le, c.re, out);
        }
    }
    return true;
}

void PolylineWidths::Whole(int code, double width)
{
    (code == 43 ? constant_ : code == 40 ? defaultStart_ : defaultEnd_) = width;
    any_ = any_ || width != 0;
}

void PolylineWidths::Own(int code, double width)
{
    if (vertices_ == 0)
        return;
    if (own_.size() < vertices_)
        own_.resize(vertices_);
    (code == 40 ? own_.back().start : own_.back().end) = width;
    any_ = any_ || width != 0;
}

double PolylineWidths::StartOf(size_t i) const
{
    if (constant_ != 0)
        return constant_;
    return i < own_.size() && own_[i].start ? *own_[i].start : defaultStart_;
}

double PolylineWidths::EndOf(size_t i) const
{
    if (constant_ != 0)
        return constant_;
    return i < own_.size() && own_[i].end ? *own_[i].end : defaultEnd_;
}

void FaceEdges(const std::array<Tpointdbl, 4>& corners, int32_t flags, std::vector<MeshEdge>& out)
{
    out.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Tpointdbl a = corners[i], b = corners[(i + 1) % corners.size()];
        if ((flags & (1 << i)) == 0 && !Same(a, b))
            out.push_back({a.x, a.y, b.x, b.y});
    }
}

} // namespace dxf
