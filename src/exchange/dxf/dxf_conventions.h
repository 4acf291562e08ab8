#pragma once
// What the DXF writer and reader agree on: the paper sizes, the names of the
// line types, the colour numbers of the pens and the layer names, so that the
// figures of a written file come back on their groups, layers, pens and line
// types.

#include "platform/tcolor.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace dxf {

struct PaperSize {
    double w;
    double h;
};

// Paper number to width and height in millimetres; a number without a paper
// of its own (5, 6, 7, 15 and above) gives 594 x 420.
PaperSize Papa_Size(int paperNo);

// The line-type name of a line type; one outside 1-9 is "COUNTINUOUS", the
// name this program has always written for solid lines.
QString SenSyu_Name(int typ);
// The description of line type 1-9 in the line-type table.
QString SenSyu_Description(int typ);
// The line type of a line-type name (upper-cased first): 1 for a name not
// in the table.
uint8_t SenSyu_No(const QString& name);
// Whether a line type of this name is drawn solid though it is none: a
// name not in the table that is neither a solid line's nor "by layer" or
// "by block" (a partner's own pattern, which a save writes solid).
bool LineTypeDrawnSolid(const QString& name);

// The dash pattern the line-type table gives line type 1-9 (one outside is
// 1's): the pattern length written (not the elements' sum), and the
// elements in millimetres on the paper, a dash > 0, a gap < 0.
struct LineTypePattern {
    double length;
    int elements;
    std::array<double, 6> pattern;
};
const LineTypePattern& SenSyu_Pattern(int typ);
// The line type among 1-8 whose pattern is nearest a file's own of dashes,
// dots (0) and gaps (< 0), by its shape: one with no gap is solid; marks
// shorter than half the longest make a dot line of one dot (5, 6) or of
// two and more (7, 8), none a dashed line (2-4); within a shape the one
// whose longest mark over its mean gap is nearest in proportion (the first
// of two as near). The auxiliary line (9) is never one: it does not print.
uint8_t NearestLineType(std::span<const double> elements);

// The header settings a DXF save gives back as they came (DxfHeaderKept),
// by the names a save of another kind, or one that cannot, reports them
// under.
inline const QString kInsertionBaseSetting = QStringLiteral("挿入基点 ($INSBASE)");
inline const QString kPointDisplaySetting = QStringLiteral("点の表示 ($PDMODE, $PDSIZE)");
inline const QString kLineTypeScaleSetting = QStringLiteral("線種の尺度 ($LTSCALE)");
// Whether a file's $LTSCALE is, to nine digits, the one the program writes
// at its scale (`own`): none to give back.
inline bool OwnLineTypeScale(double ltScale, double own)
{
    return std::fabs(ltScale - own) <= 1e-9 * std::fabs(own);
}

// A pen's colour number (pen 1 cyan, 2 white, 3 green, 4 yellow, 5 red,
// 6 blue, 7 magenta, 8 and 9 grey); any other pen is white.
int Pen_DxfColor(int pen);
// The pen of a colour number; any number without a pen is pen 1.
uint8_t Dxf_PenNo(int color);

// The colour (0x00BBGGRR) a colour number 1-255 stands for: 1-9 red,
// yellow, green, cyan, blue, magenta, white and two greys; 10-249 twenty-four
// hues 15 degrees apart, each in five shades, full and pale; 250-255 six
// greys up to white. 0 for any other number.
TColor DxfColourRgb(int color);
// The number among 10-255 whose colour lies nearest `rgb` (0x00BBGGRR; the
// first of two as near). Numbers 1-9 stand for pens, so a colour of a
// figure's own goes out as one of these and comes back as that colour.
int NearestDxfColour(TColor rgb);
// The first colour number that is no pen's.
inline constexpr int kFirstOwnDxfColour = 10;

// A true colour as the reader keeps it: group 420's 0x00RRGGBB with this
// bit beside it, so that black is a colour too; 0 for none.
inline constexpr uint32_t kTrueColourSet = 0x1000000;
// The colour (0x00BBGGRR) of a true colour kept so.
TColor TrueColourRgb(uint32_t trueColour);
// The screen colours of pens 1-9 where a canvas gives none: the colours of
// the numbers the pens are written as.
std::array<TColor, 10> DefaultPenColours();
// The pen a figure of a colour number (1-255) and true colour shows in:
// numbers 1-9 as Dxf_PenNo has them, a true colour or another number the
// pen among 1-9 whose screen colour in `pens` lies nearest (the first of
// two as near); pen 1 for no colour at all.
uint8_t DxfColourPen(int number, uint32_t trueColour, const std::array<TColor, 10>& pens);

// The millimetres of one unit of a drawing's $INSUNITS (1 inches, 2 feet, 4
// millimetres, 5 centimetres, 6 metres, 14 decimetres...); 1 for no unit,
// unitless (0) and a code no unit has.
double MillimetresPerUnit(int insUnits);
// The unit's name as the open tells it, empty for millimetres and for the
// codes read as millimetres.
QString UnitName(int insUnits);

// The layer of group g and layer l: "g-l".
QString LayerName(int group, int layer);

} // namespace dxf
