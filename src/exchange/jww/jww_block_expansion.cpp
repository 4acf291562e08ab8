// Block insertions of a JWW document into plain figures: each record of the
// definition placed by the insertion's point, scales and rotation, nested
// insertions expanded in turn. The drawing has no blocks of its own.

#include "exchange/jww/jww_open_conversion.h"

#include <QString>

#include <cstdint>
#include <type_traits>

namespace jwwopen {

namespace {

int DefinitionNumber(uint32_t n)
{
    if (n > 0x7FFFFFFFu)
        Refuse(QStringLiteral("ブロック番号 %1 は扱えません（2147483647 まで）。").arg(n));
    return static_cast<int>(n);
}

} // namespace

void Conversion::CheckBlockExpansion() const
{
    if (jwblocks::ExpansionBound(doc_.JwwBlockList, doc_.JwwBlock, JwwBlockExpansionLimit,
                                 DefinitionNumber) > JwwBlockExpansionLimit)
        Refuse(QStringLiteral("ブロックを展開すると図形が %1 個を超えます。")
                   .arg(JwwBlockExpansionLimit));
}

void Conversion::Block_Tenkai(const CDataBlock& B)
{
    const TJWWBlockList& list = doc_.JwwBlockList;
    // The outermost insertion gives lines and circles their group and
    // layer at every depth; points and texts take it only in the definition
    // it places, deeper their own.
    const CData& H = B.Root;
    const auto member = [&](int64_t pos, CDataType, const Placement& t, bool nested) {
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
            } else if constexpr (std::is_same_v<R, CDataSolid>) {
                Solid(r, {r.Root, H, H}, t);
            }
            // Insertions are expanded by the walk.
        });
    };
    jwblocks::Walk(list, B, DefinitionNumber, member);
}

} // namespace jwwopen
