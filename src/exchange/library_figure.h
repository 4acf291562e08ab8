#pragma once
// What the figure library's readers of peer figure files (JWK, JWS) hand to
// the loader: the figure's elements in figure units, their texts, the 16
// group scales and the extent with its margin, and the small conversions of
// the peer's pen, line-type and layer values that those readers share.

#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace exchange {

// Layer group of a peer layer value: 0 below 16, else the value div 16.
inline uint8_t Glp_Get(uint8_t b) { return b < 16 ? 0 : b / 16; }
// Layer of a peer layer value: the value below 16, else the value mod 16.
inline uint8_t Lay_Get(uint8_t b) { return b < 16 ? b : b % 16; }
// Line type of a peer pen style: 0 gives 1, 1-9 stay, above 9 gives 9.
inline uint8_t Sentype_Get(uint16_t s) { return s == 0 ? 1 : s > 9 ? 9 : static_cast<uint8_t>(s); }
// Pen of a peer pen colour: 0 and 1 give 1, 2-9 stay, above 9 gives 10.
inline uint8_t Pencol_Get(uint16_t c) { return c <= 1 ? 1 : c > 9 ? 10 : static_cast<uint8_t>(c); }

// The box a figure covers. The first widening sets it; until then (count 0)
// it stays where it started, so a figure of points alone keeps it.
struct FigureExtent {
    double Left_x = 0, Left_y = 0, Right_x = 0, Right_y = 0;
    int32_t count = 0; // widenings so far

    // Widens the box by the box of two points.
    void Hani_Sen(double x1, double y1, double x2, double y2);
    // Hani_Sen for a line symbol: its first widening centres a line parallel
    // to an axis on 0 across that axis, half the line's length either way,
    // so a symbol drawn along x or y still gets a box of some height or width.
    void Hani_Senkigou(double x1, double y1, double x2, double y2);
    // Widens the box by a circle, arc or elliptic arc. A closed figure counts
    // as its circle of radius r, whatever its flattening and tilt; an arc by
    // its ends and the two points cutting it in three.
    void Hani_En(double cx, double cy, double r, double kaisikaku, double syurokaku, double henpei,
                 double katamuki);
    // The margin a thumbnail leaves around a figure: 0.2 of the width on the
    // left and, measured from the widened left edge, 0.24 on the right;
    // likewise below and above.
    void ApplyMargin();
};

// One library figure as read from a peer file.
struct LibraryFigure {
    std::vector<Rdata> LAll_Data; // lines, texts, circles and points in file order
    QStringList JwkStrList2;      // a text element's `s` indexes this list
    FigureExtent extent;
    double Scale_Bunbo = 0;                 // the figure's scale denominator
    std::array<double, 16> MaeGrupe_Scale{}; // scales of the 16 layer groups
    // The styles the figure's texts are drawn with. The loader starts them
    // from its defaults; a reader whose texts carry their own sizes adjusts
    // the styles it gives those texts.
    TRRmoziretu2 MyMoziRetu{};
};

} // namespace exchange
