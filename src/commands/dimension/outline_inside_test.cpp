/*
 * Decides by ray crossings whether the midpoint of a segment lies inside an outline of picked
 * lines and arcs. The picks are first broken into straight segments, which are then either counted
 * one by one or handed to OutlineRays, whose constructor files them into bands for repeated
 * probes. Both routes use the same crossing function and ray length, so the bands may leave out
 * only segments that cannot cross a ray.
 */
#include "commands/dimension/outline_inside_test.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Segments farther along a ray than this are not counted; OutlineRays::Count discards by the same
// length, which keeps both routes in agreement.
constexpr double kRayLength = 50000;
constexpr int kArcChords = 5;

// The crossings of the two rays from one point.
class RayParity {
public:
    RayParity(double px, double py) : px_(px), py_(py) {}

    void Count(double ax, double ay, double bx, double by)
    {
        double x = 0, y = 0;
        xCount_ += SegIntersectTol(x, y, px_, py_, px_ + kRayLength, py_, ax, ay, bx, by);
        yCount_ += SegIntersectTol(x, y, px_, py_, px_, py_ + kRayLength, ax, ay, bx, by);
    }
    // One odd count is enough, so a probe whose ray to +x counts two segments at a shared corner
    // can still be found inside by the other ray.
    bool Inside() const { return xCount_ % 2 == 1 || yCount_ % 2 == 1; }

private:
    double px_, py_;
    int xCount_ = 0, yCount_ = 0;
};

using ArcPoints = std::array<Tpointdbl, kArcChords + 1>;

ArcPoints ChordPoints(const Rdata& f)
{
    ArcPoints pts{};
    EnBunkatu_Za(pts, kArcChords, f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku,
                 f.katamuki);
    return pts;
}

// Every segment the picks contribute, in pick order, handed to `take`.
template <class Take>
void ForEachOutlineSegment(std::span<const RHiroiData> HiroiData, Take&& take)
{
    for (size_t i = 1; i < HiroiData.size(); ++i) {
        const Rdata& f = HiroiData[i].HitRdata;
        if (f.ztyp == DrSen) {
            take(f.x1, f.y1, f.x2, f.y2);
            continue;
        }
        const ArcPoints pts = ChordPoints(f);
        // The last point is not joined to the first, so an open arc adds no closing chord.
        for (int k = 0; k < kArcChords; ++k)
            take(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y);
    }
}

} // namespace

void EnBunkatu_Za(std::span<Tpointdbl> pts, int n, double cx, double cy, double r, double henpei,
                  double kaisikaku, double syurokaku, double katamuki)
{
    if (n < 0)
        return;
    // An end angle below the start wraps through 0: from 350 to 10 the sweep is 10 + 360 - 350 =
    // 20 degrees, so with n = 5 the points lie 4 degrees apart.
    const double sweep =
        syurokaku >= kaisikaku ? syurokaku - kaisikaku : syurokaku + 360 - kaisikaku;
    // An empty pts gives last = -1 and nothing is written. The step still divides by n, so a short
    // span receives the leading points of the full division.
    const int last = std::min(n, static_cast<int>(pts.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const double theta = sweep != 0 ? kaisikaku + i * sweep / n : i * 360.0 / n;
        EllipsePointFlat(pts[i].x, pts[i].y, theta, katamuki, r, r * henpei, cx, cy);
    }
}

bool NaiGai_Hantei(std::span<const RHiroiData> HiroiData, double x1, double y1, double x2,
                   double y2)
{
    RayParity rays((x1 + x2) / 2, (y1 + y2) / 2);
    ForEachOutlineSegment(HiroiData, [&rays](double ax, double ay, double bx, double by) {
        rays.Count(ax, ay, bx, by);
    });
    return rays.Inside();
}

std::vector<TpointDblDbl> OutlineSegments(std::span<const RHiroiData> HiroiData)
{
    std::vector<TpointDblDbl> out;
    ForEachOutlineSegment(HiroiData, [&out](double ax, double ay, double bx, double by) {
        out.push_back({ax, ay, bx, by});
    });
    return out;
}

bool InsideOutline(std::span<const TpointDblDbl> outline, double x1, double y1, double x2,
                   double y2)
{
    RayParity rays((x1 + x2) / 2, (y1 + y2) / 2);
    for (const TpointDblDbl& s : outline)
        rays.Count(s.x1, s.y1, s.x2, s.y2);
    return rays.Inside();
}

namespace {

// Far beyond the rounding of a crossing's parameters (a few units in the
// last place of the coordinates involved): a segment the exact test could
// find crossing a ray is never filed out of that ray's band.
constexpr double kRoom = 1e-9;
// Bands at most: beyond this a band of a drawing's size holds next to
// nothing anyway.
constexpr double kMostBands = 1 << 22;

bool Finite(const TpointDblDbl& s)
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
           std::isfinite(s.y2);
}

// The extent of s across the rays (widened by the room) and along them.
void BandExtent(const TpointDblDbl& s, bool acrossY, double& lo, double& hi, double& from,
            double& to)
{
    const double a1 = acrossY ? s.y1 : s.x1, a2 = acrossY ? s.y2 : s.x2;
    const double b1 = acrossY ? s.x1 : s.y1, b2 = acrossY ? s.x2 : s.y2;
    lo = std::min(a1, a2);
    hi = std::max(a1, a2);
    // The room grows with the coordinates: an extent from 100 to 200 is widened by 3e-7 at each
    // end. The extent along the ray stays as it is, since Count adds its own room there.
    const double room = kRoom * (std::fabs(lo) + std::fabs(hi));
    lo -= room;
    hi += room;
    from = std::min(b1, b2);
    to = std::max(b1, b2);
}

} // namespace

// Never decreases as v grows, so a probe between a segment's lo and hi falls in a band from
// band(lo) to band(hi), where File has entered that segment.
uint32_t OutlineRays::Bands::band(double v) const
{
    const double k = std::floor((v - origin) / width);
    // The negated test also sends NaN to band 0; clamping comes before the cast because converting
    // an out-of-range double is undefined.
    if (!(k > 0))
        return 0;
    return k >= count - 1 ? count - 1 : static_cast<uint32_t>(k);
}

OutlineRays::Bands OutlineRays::File(const std::vector<TpointDblDbl>& segs,
                                     const std::vector<uint32_t>& finite, bool acrossY)
{
    Bands b;
    double lo0 = HUGE_VAL, hi0 = -HUGE_VAL, covered = 0, lo = 0, hi = 0, from = 0, to = 0;
    for (uint32_t i : finite) {
        BandExtent(segs[i], acrossY, lo, hi, from, to);
        lo0 = std::min(lo0, lo);
        hi0 = std::max(hi0, hi);
        covered += hi - lo;
    }
    // About one band per segment, fewer where the segments run far across
    // the rays (each is filed in every band it covers): at most about three
    // filings per segment besides its first two.
    const double n = static_cast<double>(finite.size()), span = hi0 - lo0;
    double count = n;
    // With 100 segments each covering 30 of a span of 300, covered is 3000 and the count 3 * 100 *
    // 300 / 3000 = 30 bands, each 10 wide.
    if (covered > 0 && span > 0)
        count = std::min(count, 3 * n * span / covered);
    count = std::clamp(std::floor(count), 1.0, kMostBands);
    b.origin = lo0;
    b.width = span / count;
    b.count = static_cast<uint32_t>(count);
    // No finite segments, or a span of zero or beyond the double range, end in a single band that
    // takes every probe.
    if (!(b.width > 0) || !std::isfinite(b.width)) {
        b.origin = 0;
        b.width = 1;
        b.count = 1;
    }
    // Counts go in one place late, so the running sum turns them into starts: bands of 2, 0 and 3
    // entries give first = 0, 2, 2, 5.
    b.first.assign(size_t{b.count} + 1, 0);
    for (uint32_t i : finite) {
        BandExtent(segs[i], acrossY, lo, hi, from, to);
        for (uint32_t k = b.band(lo), last = b.band(hi); k <= last; ++k)
            ++b.first[k + 1];
    }
    for (size_t k = 1; k < b.first.size(); ++k)
        b.first[k] += b.first[k - 1];
    b.entries.resize(b.first.back());
    std::vector<uint32_t> next(b.first.begin(), b.first.end() - 1);
    // This pass must visit the same bands as the counting pass, or entries would spill into the
    // neighbouring band.
    for (uint32_t i : finite) {
        BandExtent(segs[i], acrossY, lo, hi, from, to);
        for (uint32_t k = b.band(lo), last = b.band(hi); k <= last; ++k)
            b.entries[next[k]++] = {lo, hi, from, to, i};
    }
    return b;
}

OutlineRays::OutlineRays(std::vector<TpointDblDbl> outline) : segs_(std::move(outline))
{
    std::vector<uint32_t> finite;
    finite.reserve(segs_.size());
    // Indices refer to segs_, since the parameter has been moved from. Non-finite segments have no
    // usable extent and would spoil the band origin and width.
    for (uint32_t i = 0; i < segs_.size(); ++i)
        (Finite(segs_[i]) ? finite : unfiled_).push_back(i);
    rows_ = File(segs_, finite, true);
    columns_ = File(segs_, finite, false);
}

int OutlineRays::Count(const Bands& b, bool acrossY, double px, double py) const
{
    const double q = acrossY ? py : px, a = acrossY ? px : py;
    int n = 0;
    double x = 0, y = 0;
    const auto cross = [&](const TpointDblDbl& s) {
        return acrossY ? SegIntersectTol(x, y, px, py, px + kRayLength, py, s.x1, s.y1, s.x2, s.y2)
                       : SegIntersectTol(x, y, px, py, px, py + kRayLength, s.x1, s.y1, s.x2, s.y2);
    };
    const uint32_t k = b.band(q);
    for (uint32_t i = b.first[k]; i < b.first[k + 1]; ++i) {
        const Entry& e = b.entries[i];
        // Needed even within the right band, which also holds segments elsewhere in its width and
        // receives probes beyond either end of the span.
        if (!(q >= e.lo && q <= e.hi))
            continue;
        const double room =
            kRoom * (std::fabs(a) + kRayLength + std::max(std::fabs(e.from), std::fabs(e.to)));
        if (e.to < a - room || e.from > a + kRayLength + room)
            continue;
        n += cross(segs_[e.segment]);
    }
    // These stand in no band, so each goes through the crossing test here.
    for (uint32_t i : unfiled_)
        n += cross(segs_[i]);
    return n;
}

bool OutlineRays::Inside(double x1, double y1, double x2, double y2) const
{
    const double px = (x1 + x2) / 2, py = (y1 + y2) / 2;
    // A NaN probe would fail every extent check in Count and drop all filed segments, so the plain
    // count answers instead.
    if (!std::isfinite(px) || !std::isfinite(py))
        return InsideOutline(segs_, x1, y1, x2, y2);
    // The parity of the ray to +y is asked only when that to +x is even.
    return Count(rows_, true, px, py) % 2 == 1 || Count(columns_, false, px, py) % 2 == 1;
}
