#include "exchange/dxf/dxf_conventions.h"

#include <array>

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

// The names other programs give their line types, by the line type they
// are read as (names not listed read as 1).
struct NameToType {
    const char* name;
    uint8_t typ;
};
constexpr std::array<NameToType, 29> kNamesRead{{
    {"COUNTINUOUS", 1},
    {"BORDER2", 2},   {"DASHED", 2},    {"DASHED1", 2},
    {"BORDER", 3},    {"DASHED2", 3},   {"DASHDOT2", 3},
    {"DASHED3", 4},   {"BORDERX2", 4},  {"DASHDOT", 4},   {"DASHEDX2", 4},
    {"CENTER", 5},    {"CENTER1", 5},
    {"DASHDOTX2", 6}, {"CENTER2", 6},   {"CENTERX2", 6},
    {"DEVIDE", 7},    {"PHANTOM", 7},   {"PHANTOM1", 7},  {"DEVIDE2", 7},
    {"PHANTOM2", 8},  {"DEVIDEX2", 8},
    {"DOT", 9},       {"DOT1", 9},      {"HIDDEN", 9},    {"HIDDEN2", 9},
    {"HIDDENX2", 9},  {"DUMMY", 9},     {"DOT2", 9},
}};

// Colour numbers of pens 1-9.
constexpr std::array<int, 9> kPenColors{4, 7, 3, 2, 1, 5, 6, 8, 9};
// Pens of colour numbers 1-9.
constexpr std::array<uint8_t, 9> kColorPens{5, 4, 3, 1, 6, 7, 2, 8, 9};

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

QString LayerName(int group, int layer)
{
    return QString::number(group) + u'-' + QString::number(layer);
}

} // namespace dxf
