#pragma once
// Where a text of a DXF file starts in this drawing. A file places a text by
// one of its points (its start, its centre, its right end, a corner of an
// MTEXT's box...), or between two points with its width fitted; this
// program's texts always start at their lower left corner. The start is the
// point given moved back by the text's length and height as this program
// measures them, so the text covers the area its writer's text covers. A
// text that reads backward or upside down, or stands in a mirrored
// insertion, cannot be drawn so here: it stays readable over the same area,
// starting at its far end.

#include "kernel/geometry/points.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>

class TMoziViewobj;

namespace dxf {

struct TextAlignment {
    // As a TEXT's group 72: 0 left, 1 centre, 2 right, 3 aligned (between
    // two points, its height following its width), 4 middle (centred both
    // ways), 5 fit (between two points at its own height).
    uint8_t horizontal = 0;
    // As a TEXT's group 73: 0 base line, 1 bottom, 2 middle, 3 top.
    uint8_t vertical = 0;
    bool backward = false;   // mirrored along its base line
    bool upsideDown = false; // mirrored across it
    // An MTEXT line's paragraph alignment in its column: 0 left, 1 centre,
    // 2 right; -1 as its attachment point stands, each line by its own
    // length.
    int8_t paragraph = -1;
    // An MTEXT line's block: the vertical alignment is that of the whole
    // block of lines, each already its line distance below the one before
    // it. The width of its column, in character widths of the line; the
    // distance of the block's last base line below its first, and the first
    // line's height, in heights of the line.
    double column = 0, below = 0, firstHeight = 1;
    // A TEXT's (an attribute's) groups 72 and 73 gave it, not an MTEXT.
    bool groups = false;
    // A TEXT's (an attribute's) obliquing angle, degrees: group 51.
    double slant = 0;

    bool fitted() const { return horizontal == 3 || horizontal == 5; }
    // Whether the text stands by its alignment point (a TEXT's 11/21) rather
    // than by its first point: every alignment but left on the base line.
    bool byAlignmentPoint() const { return horizontal != 0 || vertical != 0; }
};

// A TEXT's (an attribute's) groups: 72, the vertical alignment (73; 74 of
// an attribute) and the generation flags 71 (2 backward, 4 upside down).
// Values the format does not know stand for left on the base line.
TextAlignment TextGroupsAlignment(int horizontal, int vertical, int flags);

// An MTEXT's attachment point (group 71: 1-3 top, 4-6 middle, 7-9 bottom;
// left, centre, right in each); any other value stands for the top left,
// the format's usual one.
TextAlignment AttachmentAlignment(int attachment);

// An MTEXT's line spacing factor (group 44) as it is taken: a factor
// outside 0.25 to 4 (or no number) is 1.
double LineSpacingFactor(double factor);

// A text's points as its entity gives them: the point it stands at, the
// second point of a fitted one (`at` otherwise), and its alignment.
struct TextPlacing {
    Tpointdbl at, second;
    TextAlignment align;
};

// A TEXT's (an attribute's) first point (x, y), its alignment point and
// groups as TextGroupsAlignment takes them; an MTEXT's insertion point (x, y)
// and attachment point. A TEXT without an alignment point given stands at
// its first point.
TextPlacing TextPlacingOf(bool mtext, double x, double y, Tpointdbl alignPoint, int horizontal, int vertical,
                          int flags, int attachment);

// Where a text of `length` along its base line and `height` across it
// starts, standing at `at` as `a` asks, turned by `angle` degrees; an MTEXT
// line in a block whose first line is `firstHeight` high and whose last
// base line lies `below` its first, in a column `column` wide. A fitted text
// starts at `at`, its first point.
Tpointdbl AlignedStart(const TextAlignment& a, Tpointdbl at, double angle, double length, double height,
                       double firstHeight = 0, double below = 0, double column = 0);

// Where a text of `style` (its height and width on the paper `height` and
// `width`, as the file gives them) starts, standing at `at` as `a` asks:
// AlignedStart of its length and height as this program measures them. The
// open places a text by it and a save finds by it whether the text still
// starts where its alignment put it, to the last bit.
Tpointdbl TextStartAt(TMoziViewobj& measures, const TextAlignment& a, Tpointdbl at, double angle,
                      const QString& text, const Rmoziretu2& style, double height, double width);

// A fitted text from `from` to `to` whose nominal character is `width` wide
// and `height` high, `units` character widths long: its character width
// and height fitted (an aligned text keeps its proportion, a fit text its
// height) and its angle. False, nothing changed, when the points coincide
// or the text has no length: it then stands at `from` at its own size.
bool FitBetween(const TextAlignment& a, Tpointdbl from, Tpointdbl to, double units, double& width,
                double& height, double& angle);

} // namespace dxf
