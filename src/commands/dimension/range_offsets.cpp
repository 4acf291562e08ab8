#include "commands/dimension/range_offsets.h"

#include "commands/area/near_point_index.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/outline_inside_test.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/command_settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <span>

namespace {

// Two picked lines whose ends lie this close to their crossing meet there;
// the lengthened copies find crossings just past an end.
constexpr double kCornerReach = 0.02;
// Between two asks whether to stop: a few milliseconds of work.
constexpr size_t kLinesPerPoll = 4096;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The line lengthened by kCornerReach at both ends along its direction.
TpointDblDbl Lengthened(const Rdata& l)
{
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ux = len > 0 ? dx / len * kCornerReach : 0;
    const double uy = len > 0 ? dy / len * kCornerReach : 0;
    return {l.x1 - ux, l.y1 - uy, l.x2 + ux, l.y2 + uy};
}

bool Meets(double x, double y, const Tpointdbl& X)
{
    return std::fabs(x - X.x) < kCornerReach && std::fabs(y - X.y) < kCornerReach;
}

// The end of a candidate a join sets.
enum class End { First, Second };

void SetEnd(TpointDblDbl& s, End e, double x, double y)
{
    if (e == End::First) {
        s.x1 = x;
        s.y1 = y;
    } else {
        s.x2 = x;
        s.y2 = y;
    }
}

// Both candidates cut where their lines cross; parallel ones stay.
void Join(TpointDblDbl& p, End pe, TpointDblDbl& q, End qe)
{
    double x = 0, y = 0;
    if (!LineIntersect(x, y, p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2))
        return;
    SetEnd(p, pe, x, y);
    SetEnd(q, qe, x, y);
}

using Line = RangeOffsetCandidates::Line;

// Which end of a line meets the crossing X: the nearer where both do, as
// on a line shorter than twice the reach (the first on a tie), none where
// neither does.
enum class Meeting { None, First, Second };

Meeting EndMeeting(const Rdata& l, const Tpointdbl& X)
{
    const bool m1 = Meets(l.x1, l.y1, X), m2 = Meets(l.x2, l.y2, X);
    if (m1 && m2)
        return PointDistance(l.x2, l.y2, X.x, X.y) < PointDistance(l.x1, l.y1, X.x, X.y)
                   ? Meeting::Second
                   : Meeting::First;
    return m1 ? Meeting::First : m2 ? Meeting::Second : Meeting::None;
}

// The corner of lines a and b (a before b in pick order), if they meet at
// ends. Where a line is shorter than twice the reach both its ends may
// meet; its nearer end is the corner's, or a short line's parallel would
// be joined to the other side's parallel of its neighbour, nearly parallel
// to it, far off.
void JoinCorner(const Rdata& a, const Rdata& b, const TpointDblDbl& la, const TpointDblDbl& lb,
                Line& ca, Line& cb)
{
    Tpointdbl X{};
    if (!SegIntersectTol(X.x, X.y, la.x1, la.y1, la.x2, la.y2, lb.x1, lb.y1, lb.x2, lb.y2))
        return;
    const Meeting ea = EndMeeting(a, X), eb = EndMeeting(b, X);
    if (ea == Meeting::None || eb == Meeting::None)
        return;
    const End pa = ea == Meeting::First ? End::First : End::Second;
    const End pb = eb == Meeting::First ? End::First : End::Second;
    // Ends of the same name face the same way along the corner: each
    // parallel meets the other line's parallel of the other side.
    if (ea == eb) {
        Join(ca.left, pa, cb.right, pb);
        Join(ca.right, pa, cb.left, pb);
    } else {
        Join(ca.left, pa, cb.left, pb);
        Join(ca.right, pa, cb.right, pb);
    }
}

// The reach of the selection from its centre toward the cursor direction
// `a` (degrees in [0, 360)), by 45-degree sectors.
double ReachToward(const RangeOffsetCandidates& k, double a)
{
    int sector = 0;
    if (a >= 22.5 && a < 337.5)
        for (sector = 1; sector < 7 && !(a < 22.5 + 45.0 * sector); ++sector) {
        }
    const double rx = std::fabs(k.maxX - k.Cx), ry = std::fabs(k.maxY - k.Cy);
    switch (sector) {
    case 0:
    case 4: return rx;
    case 2:
    case 6: return ry;
    default: return std::sqrt((k.maxX - k.Cx) * (k.maxX - k.Cx) + (k.maxY - k.Cy) * (k.maxY - k.Cy)) / 1.42;
    }
}

Rdata OffsetRecord(const TpointDblDbl& s)
{
    Rdata r;
    r.ztyp = DrSen;
    r.x1 = s.x1;
    r.y1 = s.y1;
    r.x2 = s.x2;
    r.y2 = s.y2;
    return r;
}

} // namespace

std::optional<RangeOffsetCandidates>
RangeOffsetCandidates::Make(std::span<const RHiroiData> HiroiData, double spacing, double scale,
                            const std::function<bool()>& stop)
{
    RangeOffsetCandidates k;
    k.picks.reserve(HiroiData.size());
    for (const RHiroiData& h : HiroiData)
        k.picks.push_back(h.HitRdata);
    const std::vector<Rdata>& picks = k.picks;
    k.spacing = spacing;
    k.scale = scale;
    const double d = spacing / ScaleDivisor(scale);
    const double e = 0.1 / ScaleDivisor(scale);

    std::vector<const Rdata*> lines;
    for (size_t i = 1; i < picks.size(); ++i)
        if (picks[i].ztyp == DrSen)
            lines.push_back(&picks[i]);
    if (lines.empty())
        return k;

    double sx = 0, sy = 0;
    for (const Rdata* l : lines) {
        k.maxX = std::max({k.maxX, l->x1, l->x2});
        k.maxY = std::max({k.maxY, l->y1, l->y2});
        sx += (l->x1 + l->x2) / 2;
        sy += (l->y1 + l->y2) / 2;
    }
    k.Cx = sx / static_cast<double>(lines.size());
    k.Cy = sy / static_cast<double>(lines.size());

    // The stop is asked after every so many lines of each pass.
    const auto stopped = [&stop](size_t i) { return stop && i % kLinesPerPoll == 0 && stop(); };

    const OutlineRays outline(OutlineSegments(HiroiData));
    const size_t n = lines.size();
    k.lines.reserve(n);
    std::vector<TpointDblDbl> lengthened;
    lengthened.reserve(n);
    NearPointIndex ends(2 * kCornerReach);
    for (size_t i = 0; i < n; ++i) {
        if (stopped(i))
            return std::nullopt;
        const Rdata& l = *lines[i];
        const TpointDblDbl probe = SegOffset(0, l.x1, l.y1, l.x2, l.y2, e);
        k.lines.push_back({SegOffset(0, l.x1, l.y1, l.x2, l.y2, d),
                           SegOffset(1, l.x1, l.y1, l.x2, l.y2, d),
                           outline.Inside(probe.x1, probe.y1, probe.x2, probe.y2)});
        lengthened.push_back(Lengthened(l));
        ends.Add(l.x1, l.y1, i);
        ends.Add(l.x2, l.y2, i);
    }

    // Two lines join only where an end of each lies within kCornerReach of
    // their crossing, so their ends lie within twice that of each other:
    // the partners of a come from the index of line ends. Each pair once, b
    // from the last line back to the one after a, so that where several
    // lines meet the later join wins.
    std::vector<size_t> partners;
    for (size_t a = 0; a < n; ++a) {
        if (stopped(a))
            return std::nullopt;
        partners.clear();
        const Rdata& l = *lines[a];
        const auto take = [&partners, a](size_t b) {
            if (b > a)
                partners.push_back(b);
        };
        ends.Near(l.x1, l.y1, take);
        ends.Near(l.x2, l.y2, take);
        std::sort(partners.begin(), partners.end(), std::greater<>());
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        for (size_t b : partners)
            JoinCorner(l, *lines[b], lengthened[a], lengthened[b], k.lines[a], k.lines[b]);
    }
    return k;
}

bool RangeOffsetCandidates::SameInput(std::span<const RHiroiData> HiroiData, double otherSpacing,
                                      double otherScale) const
{
    if (!SameBits(spacing, otherSpacing) || !SameBits(scale, otherScale) ||
        picks.size() != HiroiData.size())
        return false;
    for (size_t i = 0; i < picks.size(); ++i)
        if (std::memcmp(&picks[i], &HiroiData[i].HitRdata, sizeof(Rdata)) != 0)
            return false;
    return true;
}

bool TRenSunpoSenobj::FukusenKouhoKept(double scale) const
{
    return FukusenKouho &&
           FukusenKouho->SameInput(HiroiData, KomandSet1.Fukusen_kankaku, scale);
}

bool TRenSunpoSenobj::FukusenKouhoMake(double scale, const std::function<bool()>& stop)
{
    if (FukusenKouhoKept(scale))
        return true;
    std::optional<RangeOffsetCandidates> k =
        RangeOffsetCandidates::Make(HiroiData, KomandSet1.Fukusen_kankaku, scale, stop);
    if (!k)
        return false;
    FukusenKouho = std::make_shared<const RangeOffsetCandidates>(std::move(*k));
    return true;
}

void TRenSunpoSenobj::Fukusen_Keisan(const Cursor& c)
{
    SenData.clear();
    StrData.clear();

    FukusenKouhoMake(Scale, {});
    const RangeOffsetCandidates& k = *FukusenKouho;
    if (k.lines.empty())
        return;

    const bool bothSides = KomandSet2.Fukusen_ryomen == 1;
    const double D = PointDistance(k.Cx, k.Cy, c.end_x, c.end_y);
    const double R = ReachToward(k, VectorAngleDeg(k.Cx, k.Cy, c.end_x, c.end_y));
    const bool within = R > D;
    SenData.reserve(k.lines.size() * (bothSides ? 2 : 1));
    for (const Line& l : k.lines) {
        // Within the figure the inner parallel, outside it the outer one.
        if (bothSides || within == l.inside)
            SenData.push_back(OffsetRecord(l.right));
        if (bothSides || within != l.inside)
            SenData.push_back(OffsetRecord(l.left));
    }
}
