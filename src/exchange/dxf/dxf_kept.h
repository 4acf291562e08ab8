#pragma once
// What a figure read from a DXF file keeps of that file beside what it shows,
// so that a DXF save gives it back as it came: its colour number (or "by
// layer") and true colour, which no pen holds, a line's own line type, and
// a text's height, which a style holds to a tenth at most, and where a TEXT
// stood by its alignment.
// Each is given back only while the figure still shows what it was read
// with: a colour while its pen is the one it was read in, a text's height
// while it keeps the style it was read with at that style's size, its
// alignment while it starts where that alignment put it, a line type while
// the figure is drawn in the one it was read in. A figure changed
// here goes out as the program's own figures do.

#include "kernel/geometry/points.h"
#include "model/figure_kept.h"
#include "model/rdata.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace dxf {

struct KindAttributes;

// A figure's colour as its file gave it: the colour number (1-255) its
// pen came from, whether that came by its layer, and the true colour
// beside it (kTrueColourSet with 0x00RRGGBB, 0 none).
struct KeptColour {
    int number = 0;
    bool byLayer = false;
    uint32_t trueColour = 0;
    uint8_t pen = 0; // the pen the figure was read in
};

// Keeps the colour for the figure in `kept`, with the pen it has now.
void KeepColour(model::FigureKeptTable& kept, Rdata& d, int number, bool byLayer, uint32_t trueColour);
// Keeps the colour of an entity's attributes.
void KeepColourOf(model::FigureKeptTable& kept, Rdata& d, const KindAttributes& a);
// The colour the figure keeps in `kept`; none for a figure not read so.
std::optional<KeptColour> KeptColourOf(const model::FigureKeptTable& kept, const Rdata& d);

// Keeps, for a line or curve, the name of the file's own line type it is
// drawn in (DxfLineTypeKept) with the line type it has now; an empty name
// keeps none.
void KeepLineType(model::FigureKeptTable& kept, Rdata& d, const QString& name);
// Keeps the line type of an entity's attributes, for a figure drawn in the
// line type they give.
void KeepLineTypeOf(model::FigureKeptTable& kept, Rdata& d, const KindAttributes& a);

// A text's size and alignment as its file gave them: its height on the
// paper and its width factor (0 where none is kept: the factors kept are
// the decimals of at most four places and five digits a file writes), and,
// for a TEXT standing by its alignment point, groups 72 and 73 and that
// point on the paper.
struct KeptText {
    double height = 0;
    double widthFactor = 0;
    uint8_t style = 0;         // the style it was given
    uint16_t styleHeight = 0;  // that style's height then, tenths
    bool aligned = false;
    uint8_t horizontal = 0, vertical = 0;
    Tpointdbl point{};
    double slant = 0; // the obliquing angle, degrees
};

// Keeps the text's height, width factor and slant (and its alignment when
// `aligned`); the style it was given comes later, with KeepTextStyle.
void KeepText(model::FigureKeptTable& kept, Rdata& d, double height, double widthFactor, bool aligned,
              uint8_t horizontal, uint8_t vertical, Tpointdbl point, double slant = 0);
void KeepTextStyle(model::FigureKeptTable& kept, Rdata& d, uint8_t style, uint16_t styleHeight);
std::optional<KeptText> KeptTextOf(const model::FigureKeptTable& kept, const Rdata& d);

} // namespace dxf
