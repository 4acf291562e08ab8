#pragma once
// The records the snap routines make up for the calculator (grid lines,
// paper edges, text points, the calling command's own figures) and the small
// tests they share.

#include "model/rdata.h"
#include "model/text_style.h"

#include <cstdint>
#include <span>

namespace snap {

// A line record from (x1, y1) to (x2, y2): pen bytes 1, the given mark.
Rdata MadeUpLine(double x1, double y1, double x2, double y2, uint8_t flg = 0);
// A point record at (x, y).
Rdata MadeUpPoint(double x, double y);
// A full circle of centre (cx, cy) and radius r.
Rdata MadeUpCircle(double cx, double cy, double r);

// The kinds of candidate the calculator tells apart.
inline bool IsLine(const Rdata& r) { return r.ztyp == DrSen; }
inline bool IsCircle(const Rdata& r) { return r.ztyp == Dren; }
inline bool IsPoint(const Rdata& r) { return r.ztyp == DrTen; }

// (px, py) in the closed square of half side a around (x, y).
bool InClosedSquare(double px, double py, double x, double y, double a);

// The height of text style `no`; RangeError when the table has no such style.
double TextStyleHeight(std::span<const Rmoziretu2> styles, uint8_t no);

} // namespace snap
