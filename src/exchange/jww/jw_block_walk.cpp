// Placements and mirrored arcs of block members.

#include "exchange/jww/jw_block_walk.h"

#include "kernel/geometry/points.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace jwblocks {

namespace {

// The end of an arc of radius r in the direction `degrees`; a direction of 0
// gives exactly (r, 0).
Tpointdbl ArcEnd(double r, double degrees)
{
    if (std::abs(AngleNormalize(degrees)) <= 0.000001)
        return {r, 0};
    return {r * std::cos(degrees * kDegToRad), r * std::sin(degrees * kDegToRad)};
}

// The direction of p from the origin, degrees in [0, 360).
double DirectionOf(Tpointdbl p)
{
    const double a = std::atan2(p.y, p.x) * kRadToDeg;
    return a < 0 ? a + 360 : a;
}

// What the expansion of definition `top` makes or passes over, as
// ExpansionBound counts it, `over` once past the limit. `work` counts the
// members walked; as it never exceeds what the expansion would make,
// passing the limit with it is as right as passing it with the count.
int64_t ExpansionOf(const TJWWBlockList& list, uint32_t top, int64_t over, int (*index)(uint32_t),
                    std::unordered_map<uint32_t, int64_t>& known, int64_t& work)
{
    // Sums that stop growing beyond the limit, so no count overflows.
    const auto add = [over](int64_t a, int64_t b) { return std::min(a + b, over); };
    struct Count {
        uint32_t number;
        int64_t start, next;
        int64_t made = 0;
        bool metOpen = false;
    };
    std::vector<Count> stack;
    std::unordered_set<uint32_t> open;
    const auto enter = [&](uint32_t n) {
        const int i = index(n);
        open.insert(n);
        stack.push_back({n, list.MemberStart(i), int64_t(list.GetDataListCount(i)) - 1});
    };
    index(top);
    if (const auto it = known.find(top); it != known.end())
        return it->second;
    enter(top);
    for (;;) {
        Count& f = stack.back();
        if (f.next < 0) {
            const Count done = f;
            stack.pop_back();
            open.erase(done.number);
            if (!done.metOpen)
                known[done.number] = done.made;
            if (stack.empty())
                return done.made;
            Count& parent = stack.back();
            parent.made = add(parent.made, done.made);
            parent.metOpen = parent.metOpen || done.metOpen;
            continue;
        }
        if (++work >= over)
            return over;
        const int64_t pos = f.start + f.next--;
        const CDataType kind = pos < 0 ? CDataType::Typerr : list.MemberType(size_t(pos));
        f.made = add(f.made, kind == CDataType::Sunpou ? 8 : kind == CDataType::Solid ? 2 : 1);
        if (kind == CDataType::Block) {
            uint32_t child = 0;
            list.VisitMember(size_t(pos), [&](const auto& r) {
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, CDataBlock>)
                    child = r.m_n_Number;
            });
            index(child);
            if (open.count(child) != 0) {
                f.metOpen = true;
            } else if (const auto it = known.find(child); it != known.end()) {
                f.made = add(f.made, it->second);
            } else {
                enter(child); // `f` is not used after this
                continue;
            }
        }
        // What is made only grows: a part beyond the limit is the whole.
        if (stack.back().made >= over)
            return over;
    }
}

} // namespace

int64_t ExpansionBound(const TJWWBlockList& list, const std::vector<CDataBlock>& insertions,
                       int64_t limit, int (*index)(uint32_t))
{
    const int64_t over = limit + 1;
    std::unordered_map<uint32_t, int64_t> known;
    int64_t work = 0, made = 0;
    for (const CDataBlock& B : insertions) {
        made = std::min(made + ExpansionOf(list, B.m_n_Number, over, index, known, work), over);
        if (made >= over)
            return over;
    }
    return made;
}

Placement Placement::Of(double X, double Y, double bx, double by, double rot)
{
    Placement t;
    t.X = X;
    t.Y = Y;
    t.bx = bx;
    t.by = by;
    t.rot = rot;
    t.rd = rot * kRadToDeg;
    t.ang = by < 0 && bx > 0 ? AngleNormalize(t.rd + 180) : AngleNormalize(t.rd);
    t.block = true;
    return t;
}

Placement Nested(const Placement& t, const CDataBlock& I)
{
    return Placement::Of(I.m_DPKijunTen_x * t.bx + t.X, I.m_DPKijunTen_y * t.by + t.Y,
                         I.m_dBairitsuX * t.bx, I.m_dBairitsuY * t.by, I.m_radKaitenKaku + t.rot);
}

void MirrorArc(double r, double sx, double sy, double& start, double& end, double& tilt)
{
    const auto mirror = [&](double mx, double my) {
        const Tpointdbl p1 = ArcEnd(r, start), p2 = ArcEnd(r, end);
        start = DirectionOf({mx * p2.x, my * p2.y});
        end = DirectionOf({mx * p1.x, my * p1.y});
        tilt = AngleNormalize(-tilt);
    };
    if (sx < 0)
        mirror(-1, 1);
    if (sy < 0)
        mirror(1, -1);
}

} // namespace jwblocks
