#include "exchange/dxf/dxf_conventions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace dxf {

namespace {

struct LineTypeRow {
    const char* name;
    const char16_t* description;
};
// Line types 1-9.
constexpr std::array<LineTypeRow, 9> kLineTypes{{
    {"COUNTINUOUS", u"実線"},
    {"DASHED1", u"点線"},
    {"DASHED2", u"破線"},
    {"DASHED3", u"長破線"},
    {"CENTER1", u"1点線"},
    {"CENTER2", u"長1点線"},
    {"PHANTOM1", u"2点線"},
    {"PHANTOM2", u"長2点線"},
    {"DUMMY", u"補助線"},
}};

// Their patterns, for line types 1-9.
constexpr std::array<LineTypePattern, 9> kPatterns{{
    {0, 0, {}},
    {2, 2, {1, -1}},
    {3, 2, {2, -1}},
    {7, 2, {6, -1}},
    {4.3, 4, {4, -1, 1, -1}},
    {6.3, 4, {6, -1, 1, -1}},
    {4.5, 6, {4, -1, 1, -1, 1, -1}},
    {6.5, 6, {6, -1, 1, -1, 1, -1}},
    {1, 2, {1, -1}},
}};

// The names other programs give their line types, by the line type they
// are read as (names not listed read as 1). Hidden and dotted lines are
// drawn to be printed: hidden ones as dashes, dotted ones as the finest
// dashes a print has (type 2); only "DUMMY", this program's own name for
// its auxiliary lines, is the auxiliary line that no print shows.
struct NameToType {
    const char* name;
    uint8_t typ;
};
constexpr std::array<NameToType, 29> kNamesRead{{
    {"COUNTINUOUS", 1},
    {"BORDER2", 2},   {"DASHED", 2},    {"DASHED1", 2},
    {"DOT", 2},       {"DOT1", 2},      {"DOT2", 2},
    {"BORDER", 3},    {"DASHED2", 3},   {"DASHDOT2", 3},
    {"HIDDEN", 3},    {"HIDDEN2", 3},
    {"DASHED3", 4},   {"BORDERX2", 4},  {"DASHDOT", 4},   {"DASHEDX2", 4},
    {"HIDDENX2", 4},
    {"CENTER", 5},    {"CENTER1", 5},
    {"DASHDOTX2", 6}, {"CENTER2", 6},   {"CENTERX2", 6},
    {"DEVIDE", 7},    {"PHANTOM", 7},   {"PHANTOM1", 7},  {"DEVIDE2", 7},
    {"PHANTOM2", 8},  {"DEVIDEX2", 8},
    {"DUMMY", 9},
}};

// Colour numbers of pens 1-9.
constexpr std::array<int, 9> kPenColors{4, 7, 3, 2, 1, 5, 6, 8, 9};
// Pens of colour numbers 1-9.
constexpr std::array<uint8_t, 9> kColorPens{5, 4, 3, 1, 6, 7, 2, 8, 9};

// A colour of red, green and blue, 0-255 each, as 0x00BBGGRR.
constexpr TColor Rgb(int r, int g, int b)
{
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

// The colours of numbers 0-255 (0 stands for no colour of its own). Each hue
// of 10-249 runs from its brightest full shade (number ending in 0) to its
// darkest pale one (ending in 9); a pale shade mixes half its brightness of
// white in.
constexpr std::array<TColor, 256> ColourTable()
{
    std::array<TColor, 256> t{};
    const TColor named[] = {Rgb(255, 0, 0),   Rgb(255, 255, 0),   Rgb(0, 255, 0),
                            Rgb(0, 255, 255), Rgb(0, 0, 255),     Rgb(255, 0, 255),
                            Rgb(255, 255, 255), Rgb(128, 128, 128), Rgb(192, 192, 192)};
    for (int i = 1; i <= 9; ++i)
        t[size_t(i)] = named[i - 1];
    constexpr int bright[] = {255, 165, 127, 76, 38};
    for (int i = 10; i <= 249; ++i) {
        const int hue = i / 10 - 1; // 15 degrees each
        const int v = bright[(i % 10) / 2];
        const int low = i % 2 == 1 ? v / 2 : 0;
        // Within each sixth of the circle one part rises or falls in
        // quarters while the other two stay at the top and the bottom.
        const int q = hue % 4;
        const int rising = low + (v - low) * q / 4, falling = low + (v - low) * (4 - q) / 4;
        switch (hue / 4) {
        case 0: t[size_t(i)] = Rgb(v, rising, low); break;
        case 1: t[size_t(i)] = Rgb(falling, v, low); break;
        case 2: t[size_t(i)] = Rgb(low, v, rising); break;
        case 3: t[size_t(i)] = Rgb(low, falling, v); break;
        case 4: t[size_t(i)] = Rgb(rising, low, v); break;
        default: t[size_t(i)] = Rgb(v, low, falling); break;
        }
    }
    for (int i = 250; i <= 255; ++i) {
        const int g = 51 + 204 * (i - 250) / 5;
        t[size_t(i)] = Rgb(g, g, g);
    }
    return t;
}
constexpr std::array<TColor, 256> kColours = ColourTable();

} // namespace

PaperSize Papa_Size(int paperNo)
{
    switch (paperNo) {
    case 0: return {1189, 841};
    case 1: return {841, 594};
    case 2: return {594, 420};
    case 3: return {420, 298};
    case 4: return {297, 211};
    case 8: return {1681, 1189};
    case 9: return {2378, 1682};
    case 10: return {3362, 2378};
    case 11: return {4756, 3364};
    case 12: return {10000, 7073};
    case 13: return {50000, 35366};
    case 14: return {100000, 70732};
    default: return {594, 420};
    }
}

QString SenSyu_Name(int typ)
{
    if (typ < 1 || typ > 9)
        typ = 1;
    return QString::fromLatin1(kLineTypes[static_cast<size_t>(typ - 1)].name);
}

QString SenSyu_Description(int typ)
{
    if (typ < 1 || typ > 9)
        typ = 1;
    return QString::fromUtf16(kLineTypes[static_cast<size_t>(typ - 1)].description);
}

uint8_t SenSyu_No(const QString& name)
{
    const QString upper = name.toUpper();
    for (const NameToType& n : kNamesRead)
        if (upper == QLatin1String(n.name))
            return n.typ;
    return 1;
}

const LineTypePattern& SenSyu_Pattern(int typ)
{
    return kPatterns[size_t(typ >= 1 && typ <= 9 ? typ - 1 : 0)];
}

namespace {

// A pattern's shape, as NearestLineType compares them: how many of its
// marks are dots, whether it has gaps, and its longest mark over its mean
// gap.
struct PatternShape {
    int dots = 0;
    bool gaps = false;
    double ratio = 0;
};

PatternShape ShapeOf(std::span<const double> elements)
{
    double longest = 0, gap = 0;
    int gapCount = 0;
    for (const double e : elements) {
        if (e < 0) {
            gap -= e;
            ++gapCount;
        } else {
            longest = std::max(longest, e);
        }
    }
    PatternShape s;
    s.gaps = gapCount > 0 && gap > 0;
    if (!s.gaps)
        return s;
    for (const double e : elements)
        s.dots += e >= 0 && e < longest / 2;
    s.ratio = longest / (gap / gapCount);
    return s;
}

} // namespace

uint8_t NearestLineType(std::span<const double> elements)
{
    const PatternShape file = ShapeOf(elements);
    if (!file.gaps)
        return 1;
    const int dots = std::min(file.dots, 2);
    // A pattern of dots alone is the finest of the dashed lines.
    const double ratio = std::max(file.ratio, 1e-300);
    uint8_t best = 2;
    double bestDistance = INFINITY;
    for (uint8_t typ = 2; typ <= 8; ++typ) {
        const LineTypePattern& p = SenSyu_Pattern(typ);
        const PatternShape own = ShapeOf(std::span(p.pattern.data(), size_t(p.elements)));
        if (own.dots != dots)
            continue;
        const double distance = std::fabs(std::log(ratio / own.ratio));
        if (distance < bestDistance) {
            best = typ;
            bestDistance = distance;
        }
    }
    return best;
}

bool LineTypeDrawnSolid(const QString& name)
{
    const QString upper = name.trimmed().toUpper();
    for (const char* solid : {"", "CONTINUOUS", "BYLAYER", "BYBLOCK"})
        if (upper == QLatin1String(solid))
            return false;
    return std::none_of(kNamesRead.begin(), kNamesRead.end(),
                        [&upper](const NameToType& n) { return upper == QLatin1String(n.name); });
}

int Pen_DxfColor(int pen)
{
    if (pen < 1 || pen > 9)
        return 7;
    return kPenColors[static_cast<size_t>(pen - 1)];
}

uint8_t Dxf_PenNo(int color)
{
    if (color < 1 || color > 9)
        return 1;
    return kColorPens[static_cast<size_t>(color - 1)];
}

TColor DxfColourRgb(int color)
{
    return color >= 1 && color <= 255 ? kColours[size_t(color)] : 0;
}

namespace {

// The square of the distance of two colours, by their red, green and blue.
int64_t ColourDistance(TColor a, TColor b)
{
    int64_t d = 0;
    for (int shift : {0, 8, 16}) {
        const int64_t e = int64_t(a >> shift & 0xFF) - int64_t(b >> shift & 0xFF);
        d += e * e;
    }
    return d;
}

} // namespace

int NearestDxfColour(TColor rgb)
{
    int best = kFirstOwnDxfColour;
    int64_t bestDistance = INT64_MAX;
    for (int i = kFirstOwnDxfColour; i <= 255; ++i) {
        const int64_t d = ColourDistance(rgb, kColours[size_t(i)]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

TColor TrueColourRgb(uint32_t trueColour)
{
    return Rgb(int(trueColour >> 16 & 0xFF), int(trueColour >> 8 & 0xFF), int(trueColour & 0xFF));
}

std::array<TColor, 10> DefaultPenColours()
{
    std::array<TColor, 10> pens{};
    for (int p = 1; p <= 9; ++p)
        pens[size_t(p)] = kColours[size_t(Pen_DxfColor(p))];
    return pens;
}

uint8_t DxfColourPen(int number, uint32_t trueColour, const std::array<TColor, 10>& pens)
{
    TColor want = 0;
    if ((trueColour & kTrueColourSet) != 0)
        want = TrueColourRgb(trueColour);
    else if (number >= 1 && number <= 9)
        return Dxf_PenNo(number);
    else if (number >= kFirstOwnDxfColour && number <= 255)
        want = kColours[size_t(number)];
    else
        return Dxf_PenNo(number);
    uint8_t best = 1;
    int64_t bestDistance = INT64_MAX;
    for (int p = 1; p <= 9; ++p) {
        const int64_t d = ColourDistance(want, pens[size_t(p)]);
        if (d < bestDistance) {
            best = uint8_t(p);
            bestDistance = d;
        }
    }
    return best;
}

QString LayerName(int group, int layer)
{
    return QString::number(group) + u'-' + QString::number(layer);
}

namespace {

struct DrawingUnit {
    double mm;
    const char16_t* name;
};

// By code, from 1; the US survey units are the ones of 1200/3937 metres a
// foot.
constexpr DrawingUnit kDrawingUnits[] = {
    {25.4, u"インチ"},
    {304.8, u"フィート"},
    {1609344, u"マイル"},
    {1, u""},
    {10, u"cm"},
    {1000, u"m"},
    {1e6, u"km"},
    {25.4e-6, u"マイクロインチ"},
    {0.0254, u"ミル"},
    {914.4, u"ヤード"},
    {1e-7, u"Å"},
    {1e-6, u"nm"},
    {1e-3, u"µm"},
    {100, u"dm"},
    {1e4, u"dam"},
    {1e5, u"hm"},
    {1e12, u"Gm"},
    {1.495978707e14, u"天文単位"},
    {9.4607304725808e18, u"光年"},
    {3.0856775814913673e19, u"パーセク"},
    {1200e3 / 3937, u"US測量フィート"},
    {100e3 / 3937, u"US測量インチ"},
    {3600e3 / 3937, u"US測量ヤード"},
    {6336000e3 / 3937, u"US測量マイル"},
};

const DrawingUnit* DrawingUnitOf(int insUnits)
{
    return insUnits >= 1 && insUnits <= int(std::size(kDrawingUnits)) ? &kDrawingUnits[insUnits - 1] : nullptr;
}

} // namespace

double MillimetresPerUnit(int insUnits)
{
    const DrawingUnit* u = DrawingUnitOf(insUnits);
    return u != nullptr ? u->mm : 1;
}

QString UnitName(int insUnits)
{
    const DrawingUnit* u = DrawingUnitOf(insUnits);
    return u != nullptr ? QString::fromUtf16(u->name) : QString();
}

} // namespace dxf
