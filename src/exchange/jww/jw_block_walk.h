#pragma once
// The block insertions of a JWW or JWS file walked into their members: where
// each member of a definition lands (the insertion's point, scales and
// rotation, composed through nested insertions), which heads its fields come
// from, and the mirroring of an arc by a negative scale. The drawing's block
// expansion and the figure library's JWS figures both walk this way; what
// each makes of a member is its own.

#include "exchange/jww/jww_lists.h"

#include <cstdint>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace jwblocks {

// Where a record of a definition lands: the insertion's point, scales and
// rotation (radians), and the two angles in degrees derived from them. The
// identity places the records outside blocks.
struct Placement {
    double X = 0, Y = 0;   // insertion point
    double bx = 1, by = 1; // scales
    double rot = 0;        // rotation, radians
    double rd = 0;         // rotation, degrees
    double ang = 0;        // rd, turned half round by a y mirror alone
    bool block = false;

    static Placement Of(double X, double Y, double bx, double by, double rot);
};

// The placement of an insertion found inside a definition placed by `t`: its
// point is scaled and moved by the enclosing insertion, not turned.
Placement Nested(const Placement& t, const CDataBlock& I);

// The heads a figure's fields come from. The pen and the line type come
// from the record itself (`own`); the group and layer from `place`; a
// point's skip flag and a text's direction from `flag`.
struct Heads {
    const CData& own;
    const CData& place;
    const CData& flag;
};

// An arc of radius r from `start` to `end` (degrees, counter-clockwise) with
// its tilt, mirrored as a negative scale mirrors it: across the vertical
// line through its centre for sx < 0, then across the horizontal one for
// sy < 0. The mirrored end becomes the start, the tilt turns the other way.
void MirrorArc(double r, double sx, double sy, double& start, double& end, double& tilt);

// At most how many figures the expansions of `insertions` make: each member
// one, a dimension eight and a solid two (the most figures they make), an
// insertion one and what its definition makes; `limit` + 1 as soon as that
// passes `limit`, where the counting stops. `index` as for Walk below. A
// definition's count is remembered when its walk never met a definition
// being expanded: nothing outside it can change that count, so a file of
// nested insertions is counted in the time its definitions take to read.
int64_t ExpansionBound(const TJWWBlockList& list, const std::vector<CDataBlock>& insertions,
                       int64_t limit, int (*index)(uint32_t));

// Visits the members of the definition that the insertion B places, the
// last member first, and at each insertion among them the members of its
// definition before going on: visit(position in the block list, kind,
// placement, nested). `index(number)` gives the definition number as the
// block list's lookups take it (and may stop the walk by throwing). An
// insertion of a definition already being expanded (directly or through
// others) is passed over, so a definition that inserts itself expands once.
// The walk keeps its own stack: nesting as deep as a file holds never runs
// out of the program's.
template <class Index, class Visit>
void Walk(const TJWWBlockList& list, const CDataBlock& B, Index&& index, Visit&& visit)
{
    // A definition being expanded: its number, the position of its member 0
    // in the block list, the member to visit next (the last first) and where
    // its members land.
    struct Frame {
        uint32_t number;
        int64_t start;
        int64_t next;
        Placement t;
    };
    std::vector<Frame> stack;
    std::unordered_set<uint32_t> open;
    const auto enter = [&](uint32_t n, const Placement& t) {
        const int i = index(n);
        if (open.insert(n).second)
            stack.push_back({n, list.MemberStart(i), int64_t(list.GetDataListCount(i)) - 1, t});
    };
    enter(B.m_n_Number, Placement::Of(B.m_DPKijunTen_x, B.m_DPKijunTen_y, B.m_dBairitsuX,
                                      B.m_dBairitsuY, B.m_radKaitenKaku));
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < 0) {
            open.erase(f.number);
            stack.pop_back();
            continue;
        }
        const int64_t pos = f.start + f.next--;
        const Placement t = f.t; // `f` does not outlive a nested definition's entry
        const bool nested = stack.size() > 1;
        const CDataType kind = pos < 0 ? CDataType::Typerr : list.MemberType(size_t(pos));
        visit(pos, kind, t, nested);
        if (kind == CDataType::Block)
            list.VisitMember(size_t(pos), [&](const auto& r) {
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, CDataBlock>)
                    enter(r.m_n_Number, Nested(t, r));
            });
    }
}

} // namespace jwblocks
