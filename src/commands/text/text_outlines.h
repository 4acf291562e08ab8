#pragma once
// Texts turned into the line segments of their glyph outlines. The outlines
// come from the canvas's text path at 32 pixels per paper millimetre,
// flattened into straight pieces; each piece becomes a line in the current
// pen and line type, in its text's group and layer.

#include "model/rdata.h"

#include <QString>

#include <cstdint>

class TcadBox;

// The font a text is outlined with: the style's face, weight and italic, or
// its own suffix's; the cell in pixels at `seido` pixels a millimetre.
struct OutlineFont {
    QString face;
    int weight = 400;
    bool italic = false;
    int h = 0, w = 0;   // pixels
    int escapement = 0; // tenths of a degree
};
// Also prepares the text's display runs in the canvas's preprocessor
// (canvas::MoziView), which the conversion then outlines.
OutlineFont OutlineFontOf(TcadBox& b, const Rdata& rec, const QString& stored, double seido);

// Path pixels per paper millimetre of the conversion.
inline constexpr double OutlinePixelsPerMm = 32.0;

// Adds the piece from path point (Xa1, Ya1) to (Xa2, Ya2) (pixels, y down)
// to the copy data as a line in the current pen, line type, write group and
// write layer, placed at (_x1, -_y1). `_Han` first empties the journal of the
// last operation. A piece without length adds nothing.
void Mozi_SenAdd(TcadBox& b, int32_t Xa1, int32_t Ya1, int32_t Xa2, int32_t Ya2, bool _Han,
                 uint8_t _kyokuichi, double _x1, double _y1, double _seido);
// The same placed at (_x1, _y1) with the line type, pen, group and layer
// given.
void Mozi_SenAdd2(TcadBox& b, int32_t Xa1, int32_t Ya1, int32_t Xa2, int32_t Ya2, bool _Han,
                  double _x1, double _y1, double _x2, double _y2, double _seido, uint8_t _typ,
                  uint8_t _col, uint8_t _glp, uint8_t _lay);

// Replaces every selected text of an editable layer by its outline lines,
// as one undo step. Other selected figures stay.
void Autoline_keiasn(TcadBox& b);

// A typed string outlined character by character ("文字線分化"): sizes in
// tenths of a paper millimetre, `seido` path pixels per millimetre.
struct StringOutlineStyle {
    QString face;
    double MHaba = 40, MTakasa = 40, MAki = 5;
    double seido = 30;
    bool bold = false, italic = false, vertical = false;
};
// The outlines of `text` into the copy data, in the canvas's current pen,
// line type, write group and write layer; the first piece of each character
// starts a new undo journal. Horizontally a full-width character steps the
// next (gap + width) x 0.1 mm, another (gap + width / 2) x 0.1 mm; vertically
// every character steps (height + gap) x 0.1 mm down. A surrogate pair is one
// full-width character. The canvas's font is left as it was.
void StringOutlines(TcadBox& b, const QString& text, const StringOutlineStyle& style);
