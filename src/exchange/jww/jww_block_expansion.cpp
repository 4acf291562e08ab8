// Block insertions of a JWW document into plain figures: each record of the
// definition placed by the insertion's point, scales and rotation, nested
// insertions expanded in turn. The drawing has no blocks of its own.

#include "exchange/jww/jww_open_conversion.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace jwwopen {

namespace {

int DefinitionNumber(uint32_t n)
{
    if (n > 0x7FFFFFFFu)
        Refuse(QStringLiteral("ブロック番号 %1 は扱えません（2147483647 まで）。").arg(n));
    return static_cast<int>(n);
}

constexpr int64_t OverLimit = JwwBlockExpansionLimit + 1;

// Sums that stop growing beyond the limit, so no count overflows.
int64_t Add(int64_t a, int64_t b)
{
    return std::min(a + b, OverLimit);
}

[[noreturn]] void RefuseExpansion()
{
    Refuse(QStringLiteral("ブロックを展開すると図形が %1 個を超えます。").arg(JwwBlockExpansionLimit));
}

// What the expansion of definition `top` makes or passes over: each member
// one, a dimension eight (the most figures it makes), an insertion one and
// what its definition makes. The walk is the expansion's, with what a
// definition makes remembered when its walk never met a definition being
// expanded: nothing outside it can change that count, so a file of nested
// insertions is counted in the time its definitions take to read. `work`
// counts the members walked; as it never exceeds what the expansion would
// make, passing the limit with it refuses the file as rightly.
int64_t ExpansionOf(const TJWWBlockList& list, uint32_t top,
                    std::unordered_map<uint32_t, int64_t>& known, int64_t& work)
{
    struct Count {
        uint32_t number;
        int64_t start, next;
        int64_t made = 0;
        bool metOpen = false;
    };
    std::vector<Count> stack;
    std::unordered_set<uint32_t> open;
    const auto enter = [&](uint32_t n) {
        const int i = DefinitionNumber(n);
        open.insert(n);
        stack.push_back({n, list.MemberStart(i), int64_t(list.GetDataListCount(i)) - 1});
    };
    DefinitionNumber(top);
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
            parent.made = Add(parent.made, done.made);
            parent.metOpen = parent.metOpen || done.metOpen;
            continue;
        }
        if (++work > JwwBlockExpansionLimit)
            RefuseExpansion();
        const int64_t pos = f.start + f.next--;
        const CDataType kind = pos < 0 ? CDataType::Typerr : list.MemberType(size_t(pos));
        f.made = Add(f.made, kind == CDataType::Sunpou ? 8 : 1);
        if (kind == CDataType::Block) {
            uint32_t child = 0;
            list.VisitMember(size_t(pos), [&](const auto& r) {
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, CDataBlock>)
                    child = r.m_n_Number;
            });
            DefinitionNumber(child);
            if (open.count(child) != 0) {
                f.metOpen = true;
            } else if (const auto it = known.find(child); it != known.end()) {
                f.made = Add(f.made, it->second);
            } else {
                enter(child); // `f` is not used after this
                continue;
            }
        }
        // What is made only grows: a part beyond the limit is the whole.
        if (stack.back().made >= OverLimit)
            RefuseExpansion();
    }
}

} // namespace

void Conversion::CheckBlockExpansion() const
{
    std::unordered_map<uint32_t, int64_t> known;
    int64_t work = 0, made = 0;
    for (const CDataBlock& B : doc_.JwwBlock) {
        made = Add(made, ExpansionOf(doc_.JwwBlockList, B.m_n_Number, known, work));
        if (made >= OverLimit)
            RefuseExpansion();
    }
}

void Conversion::Block_Tenkai(const CDataBlock& B)
{
    const TJWWBlockList& list = doc_.JwwBlockList;
    // The outermost insertion gives lines and circles their group and
    // layer at every depth; points and texts take it only in the definition
    // it places, deeper their own.
    const CData& H = B.Root;
    jwblocks::Walk(list, B, DefinitionNumber, [&](int64_t pos, CDataType, const Placement& t, bool nested) {
        if (pos < 0)
            return;
        list.VisitMember(size_t(pos), [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, CDataSen>) {
                Line(r, {r.Root, H, H}, t);
            } else if constexpr (std::is_same_v<R, CDataEnko>) {
                Enko(r, {r.Root, H, H}, t);
            } else if constexpr (std::is_same_v<R, CDataTen>) {
                const CData& head = nested ? r.Root : H;
                Ten(r, {r.Root, head, head}, t);
            } else if constexpr (std::is_same_v<R, CDataMoji>) {
                const CData& head = nested ? r.Root : H;
                Moji(r, r.Root, {r.Root, head, head}, t);
            } else if constexpr (std::is_same_v<R, CDataSunpou>) {
                Sunpou(r, t);
            }
            // Insertions are expanded by the walk; solids do not reach the
            // drawing.
        });
    });
}

} // namespace jwwopen
