#include "exchange/dxf/dxf_kept.h"

#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_conventions.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace dxf {

// The colour is an entry of the store's table of kept values. A text's height is a double in the eight bytes of
// `m_h` and `m_w`, its style and alignment groups in `m_pt`, its alignment
// point in `mz1` and `mz2`; its width factor, where it is a decimal of one
// to four places, its digits in the two bytes of `text_pad` and its places,
// less one, in the top two bits of `m_pt`.
namespace {

constexpr int32_t kStyleHeightShift = 8, kHorizontalShift = 24, kVerticalShift = 27;
constexpr int32_t kAlignedBit = 1 << 29;
constexpr int kPlacesShift = 30;
constexpr int kMostPlaces = 4;
constexpr double kPlaces[kMostPlaces + 1] = {1, 10, 100, 1000, 10000};

// The factor's digits and places: the fewest places, up to four, whose
// digits, within sixteen bits, are the factor exactly; no digits for a
// factor that none are.
std::pair<uint16_t, int> FactorDigits(double factor)
{
    if (!(factor > 0))
        return {0, 1};
    for (int places = 1; places <= kMostPlaces; ++places) {
        const double digits = std::round(factor * kPlaces[places]);
        if (digits > 0xFFFF)
            break;
        if (digits / kPlaces[places] == factor)
            return {uint16_t(digits), places};
    }
    return {0, 1};
}

static_assert(sizeof(Rdata::text_pad) == sizeof(uint16_t));

} // namespace

void KeepColour(model::FigureKeptTable& kept, Rdata& d, int number, bool byLayer, uint32_t trueColour)
{
    kept.update(d, [&](model::FigureKept& k) {
        k.dxfColour = true;
        k.dxfColourNumber = uint8_t(number >= 1 && number <= 255 ? number : 0);
        k.dxfByLayer = byLayer;
        k.dxfPen = uint8_t(d.col & 15);
        k.dxfTrueColour = (trueColour & kTrueColourSet) != 0 ? (kTrueColourSet | (trueColour & 0xFFFFFF)) : 0;
    });
}

void KeepColourOf(model::FigureKeptTable& kept, Rdata& d, const KindAttributes& a)
{
    KeepColour(kept, d, a.number, a.colFrom == AttributeByLayer, a.trueColour);
}

std::optional<KeptColour> KeptColourOf(const model::FigureKeptTable& kept, const Rdata& d)
{
    const model::FigureKept& k = kept.of(d);
    if (!k.dxfColour || k.jwwHead)
        return std::nullopt;
    KeptColour c;
    c.number = k.dxfColourNumber;
    c.byLayer = k.dxfByLayer;
    c.pen = k.dxfPen;
    c.trueColour = k.dxfTrueColour;
    return c;
}

void KeepText(Rdata& d, double height, double widthFactor, bool aligned, uint8_t horizontal, uint8_t vertical,
              Tpointdbl point)
{
    d.peerText = uint8_t(d.peerText | PeerDxfTextKept);
    static_assert(offsetof(Rdata, m_w) == offsetof(Rdata, m_h) + sizeof(int32_t));
    std::memcpy(&d.m_h, &height, sizeof height);
    const auto [digits, places] = FactorDigits(widthFactor);
    std::memcpy(d.text_pad, &digits, sizeof digits);
    d.m_pt = aligned ? kAlignedBit | (horizontal & 7) << kHorizontalShift | (vertical & 3) << kVerticalShift : 0;
    d.m_pt |= int32_t(uint32_t(places - 1) << kPlacesShift);
    d.mz1 = aligned ? point.x : 0;
    d.mz2 = aligned ? point.y : 0;
}

void KeepTextStyle(Rdata& d, uint8_t style, uint16_t styleHeight)
{
    d.m_pt = (d.m_pt & ~((1 << kHorizontalShift) - 1)) | style | int32_t(styleHeight) << kStyleHeightShift;
}

void CarryKeptWidthFactor(Rdata& to, const Rdata& from)
{
    std::memcpy(to.text_pad, from.text_pad, sizeof to.text_pad);
}

std::optional<KeptText> KeptTextOf(const Rdata& d)
{
    if (d.ztyp != DrMozi || (d.peerText & PeerDxfTextKept) == 0 || d.mdmy1 != 0)
        return std::nullopt;
    KeptText t;
    std::memcpy(&t.height, &d.m_h, sizeof t.height);
    uint16_t digits = 0;
    std::memcpy(&digits, d.text_pad, sizeof digits);
    // The decimal's digits over its power of ten, both exact: the double
    // nearest the decimal, as a file's text of it reads.
    t.widthFactor = digits / kPlaces[(uint32_t(d.m_pt) >> kPlacesShift) + 1];
    t.style = uint8_t(d.m_pt & 0xFF);
    t.styleHeight = uint16_t(d.m_pt >> kStyleHeightShift & 0xFFFF);
    t.aligned = (d.m_pt & kAlignedBit) != 0;
    t.horizontal = uint8_t(d.m_pt >> kHorizontalShift & 7);
    t.vertical = uint8_t(d.m_pt >> kVerticalShift & 3);
    t.point = {d.mz1, d.mz2};
    return t;
}

} // namespace dxf
