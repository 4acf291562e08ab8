#pragma once
// The image of one copy-data item at its placed position, drawn on the
// canvas's own GDI surface with the pen mode the caller has set (XOR for
// the preview and its erase): lines with their line type, points as point
// markers, circles, arcs and ellipses as such, texts as frames that show
// their extent. Rectangles, kind 5 and solid triangles draw nothing. Items
// too small to see at the zoom are skipped before any geometry.
//
// Drawn twice with the same placement and view, an item leaves every pixel
// as it was: nothing here stops part way (dashes and curves are always
// drawn whole).

#include "model/rdata.h"
#include "model/tdrawinp.h"

#include <cstddef>
#include <cstdint>
#include <span>

class TcadBox;

// The item items[index] placed by `placement` (PlaceCopyItem), in its pen
// colour through XorPenColor. A short line is left out as the redraw leaves
// it out, among its neighbours in `items` (model::LineTooShortToSee).
void CopyData_ItemImage(TcadBox& box, std::span<const Rdata> items, std::size_t index,
                        const model::CopyPlacement& placement);

// The frame that stands for a copy-data text: style `no`, the string `s` of
// FDDStrList (its per-text size suffix counts), direction y_t (32 vertical),
// base line from (q1x, q1y) to (q2x, q2y), angle a in degrees. Nothing
// beyond zoom 90, nothing when both ends lie beyond one side of the view;
// the base line is clipped to the view widened by 1.5 times the frame's
// screen size for a turned text. The pen takes the style's colour xor the
// background.
void CopyMoziWaku(TcadBox& box, int32_t no, int32_t s, int32_t y_t, double q1x, double q1y,
                  double q2x, double q2y, double a);

// A world segment clipped to the view as the full redraw clips it and drawn
// with the canvas's line-type drawing (code: 0, 1, 100, 101 solid, 102 and
// 103 the dotted pen, 2-9 and 104-109 dash patterns) on the canvas's GDI
// surface with the pen as the caller set it.
void CopyData_SenDraw(TcadBox& box, uint8_t code, double x1, double y1, double x2, double y2);
