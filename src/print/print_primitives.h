#pragma once
// The printer primitives: one element of the drawing, in world coordinates,
// onto a printer page (or the print frame's metafile) in printer pixels
// through the placed print frame (TcadBox::Print_Zahyo). Each first asks
// whether the element can reach the frame at all and leaves it out
// otherwise (the Boolean ones then answer false); what reaches the frame is
// drawn whole with the page canvas's current pen, the page itself limiting
// what lands on the paper. The callers set the pen, and turn the points of a
// turned frame about its first corner beforehand, so the primitives work in
// the frame's own axes.
//
// A point whose printer pixel lies beyond the 32-bit range (a figure very
// far from the frame) cannot be drawn: a line is first cut to the frame test
// box widened by its own size on every side; any other element with such a
// point is left out and answers false.
//
// The sheet number `bun_No` is handed on and changes nothing: the sheet
// printers move the frame to the sheet before they print it.

#include "platform/tcolor.h"

#include <QPoint>

#include <cstdint>

class TcadBox;
namespace platform {
class GdiCanvas;
}

namespace print {

// The frame test box B: the frame corners, or, for a turned frame, the
// axis-aligned box round the frame corners turned back about corner 1 by
// the frame angle (x1 <= x2, y1 <= y2 except for an unturned frame given
// the wrong way round).
struct FrameTestBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double loX() const;
    double hiX() const;
    double loY() const;
    double hiY() const;
};
FrameTestBox FrameTestBoxOf(const TcadBox& box);

// The printer pixel of (x, y), false when it lies beyond the 32-bit range
// (or the point is no number).
bool PrintPoint(const TcadBox& box, double x, double y, uint8_t bun_No, QPoint& out);

// A line with the print line type `_typ` (1 solid, 2-8 dashed; others draw
// nothing); false when it cannot reach the frame.
bool SenTodPrint(TcadBox& box, double x1, double y1, double x2, double y2, uint8_t _typ,
                 platform::GdiCanvas& _canvas, uint8_t bun_No);

// An axis-aligned rectangle with the canvas's pen and brush, against the
// unturned frame corners.
void RectangledPrint(TcadBox& box, double X1, double Y1, double X2, double Y2,
                     platform::GdiCanvas& _canvas, uint8_t bun_No);

// A dot of radius `pen_ban` paper millimetres filled with `color`; false
// when the point lies outside the frame test box.
bool TendPrint(TcadBox& box, double X1, double Y1, TColor color, double pen_ban,
               platform::GdiCanvas& _canvas, uint8_t bun_No);

// The filled circle of radius r world millimetres of TendPrint; false when
// it cannot be mapped.
bool TenEnPrint(TcadBox& box, double X1, double Y1, double r, TColor color,
                platform::GdiCanvas& _canvas, uint8_t bun_No);

} // namespace print
