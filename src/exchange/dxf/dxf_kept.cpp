#include "exchange/dxf/dxf_kept.h"

#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_conventions.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace dxf {

// The colour and a text's size and alignment are an entry of the store's
// table of kept values; a text's width factor is kept where it is a decimal
// of one to four places, as files write it.
namespace {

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

void KeepLineType(model::FigureKeptTable& kept, Rdata& d, const QString& name)
{
    if (d.ztyp != DrSen && d.ztyp != Dren)
        return;
    const model::FigureKept& now = kept.of(d);
    if (now.dxfLineType == name && (name.isEmpty() || now.dxfLineTypeAs == d.typ))
        return;
    kept.update(d, [&](model::FigureKept& k) {
        k.dxfLineType = name;
        k.dxfLineTypeAs = name.isEmpty() ? 0 : d.typ;
    });
}

void KeepLineTypeOf(model::FigureKeptTable& kept, Rdata& d, const KindAttributes& a)
{
    if (!a.lineType.isEmpty() && d.typ == LineTypeInRange(a.typ))
        KeepLineType(kept, d, a.lineType);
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

void KeepText(model::FigureKeptTable& kept, Rdata& d, double height, double widthFactor, bool aligned,
              uint8_t horizontal, uint8_t vertical, Tpointdbl point, double slant)
{
    // The decimal's digits over its power of ten, both exact: the double
    // nearest the decimal, as a file's text of it reads.
    const auto [digits, places] = FactorDigits(widthFactor);
    kept.update(d, [&](model::FigureKept& k) {
        k.dxfText = true;
        k.dxfHeight = height;
        k.dxfWidthFactor = digits / kPlaces[places];
        k.dxfAligned = aligned;
        k.dxfHorizontal = aligned ? uint8_t(horizontal & 7) : 0;
        k.dxfVertical = aligned ? uint8_t(vertical & 3) : 0;
        k.dxfPointX = aligned ? point.x : 0;
        k.dxfPointY = aligned ? point.y : 0;
        k.dxfSlant = slant;
    });
}

void KeepTextStyle(model::FigureKeptTable& kept, Rdata& d, uint8_t style, uint16_t styleHeight)
{
    if (!kept.of(d).dxfText)
        return;
    kept.update(d, [&](model::FigureKept& k) {
        k.dxfStyle = style;
        k.dxfStyleHeight = styleHeight;
    });
}

std::optional<KeptText> KeptTextOf(const model::FigureKeptTable& kept, const Rdata& d)
{
    const model::FigureKept& k = kept.of(d);
    if (d.ztyp != DrMozi || !k.dxfText)
        return std::nullopt;
    KeptText t;
    t.height = k.dxfHeight;
    t.widthFactor = k.dxfWidthFactor;
    t.style = k.dxfStyle;
    t.styleHeight = k.dxfStyleHeight;
    t.aligned = k.dxfAligned;
    t.horizontal = k.dxfHorizontal;
    t.vertical = k.dxfVertical;
    t.point = {k.dxfPointX, k.dxfPointY};
    t.slant = k.dxfSlant;
    return t;
}

} // namespace dxf
