#pragma once
// The common text algorithm and its members. One text figure goes through the
// same steps in every drawer: a view test, the style with the per-text
// suffix, the sizes on screen, the frame in place of letters too small to
// read, the frame view, the display runs of the preprocessor, the font and the
// runs of letters. The members differ in a few of these steps (which view
// tests they make, how a suffix's weight applies, which back end they write
// on, how small letters may be); TextRoutine names them and the table in
// text_draw.cpp holds their differences.
//
// Vertical writing has no "@" faces here: on both back ends a full-width
// character stands upright (written at the text's angle + 90 from its anchor
// moved by the text height), while half-width characters and the first seven
// characters of tate_s lie along the column.
//
// The TcadBox methods Mozi, MoziZukei, Mozidd, MoziZukei2d, Mozito_2d, Mozi2,
// Mozi2d, MoziCopy and MoziCopy2d, and the redraw's painters, call
// DrawTextFigure with their canvas wrapped in a TextTarget.

#include "kernel/geometry/segments.h" // RectsOverlap, the texts' box test

#include <QString>

#include <cstdint>

class TcadBox;
struct Rdata;

namespace canvas {

class TextTarget;

enum class TextRoutine : uint8_t {
    Mozi,          // GDI, texts of the drawing
    MoziZukei,     // GDI, outside the redraw: no whole-text test
    Mozidd,        // Direct2D twin of Mozi
    MoziZukei2d,   // Direct2D twin of MoziZukei
    DrawitMozi,    // the redraw's GDI painter
    DrawitMozi2d,  // the redraw's Direct2D painter
    Mozi2,         // GDI, a given string in the current style
    Mozi2d,        // Direct2D, a given string in the current style
    MoziCopy,      // GDI, the copy data
    MoziCopy2d,    // Direct2D, the copy data
};

// One text as the drawers take it. `text` is the stored string (suffix
// included); `m_no` the style.
struct TextFigure {
    double X = 0, Y = 0;   // base point
    double sX = 0, sY = 0; // end of the base line
    double kakudo = 0;     // degrees
    int32_t m_no = 0;
    QString text;
    uint16_t yokotate = 0; // 32: vertical
    uint8_t ONhan = 0;     // colour state
    // The obliquing angle, degrees (a DXF TEXT's group 51, TextSlantOf):
    // the letters sheared along the writing direction about the base line
    // (platform::TextSlantShear); 0 draws them upright. The frame stays the
    // upright box.
    double slant = 0;
};

void DrawTextFigure(TcadBox& box, TextRoutine routine, const TextFigure& fig,
                    TextTarget& target);

// The slant a text record of the drawing is drawn with: its kept obliquing
// angle (model::FigureKept::dxfSlant) while it keeps the style it was read
// with (model::KeepsReadTextStyle); 0 for a record that keeps none, for
// another kind and for a value that is not a number.
double TextSlantOf(const TcadBox& box, const Rdata& rec);

// Where and how a GDI writer puts one run of a vertical text: a full-width
// character stands upright, written at the text's angle + 90 from its anchor
// moved by the text height `d` (world millimetres) and with its width made
// to fill the column; other runs lie along the column as given. `height` and
// `width` are the font's pixel sizes (width 0: the face's own).
struct VerticalRunPlace {
    double x = 0, y = 0; // world anchor
    double angle = 0;    // degrees of the base line
    int width = 0;       // the font's character width
};
VerticalRunPlace VerticalRunLayout(const TcadBox& box, const QString& run, double kakudo,
                                   double d, double x, double y, int height, int width);

// The view rectangle of the text drawers, R0: the view window widened by
// 0.1 x zoom millimetres on the left, bottom and top.
struct TextViewRect {
    double x1, y1, x2, y2;
};
TextViewRect TextViewR0(const TcadBox& box);

// Inside R0 by the parity of a ray of 500000 mm towards +x.
bool PointInTextView(const TcadBox& box, double x, double y);

// The whole-text test: an end inside R0, or the base line crossing a side.
bool TextBaseLineInView(const TcadBox& box, double X, double Y, double sX, double sY);

} // namespace canvas
