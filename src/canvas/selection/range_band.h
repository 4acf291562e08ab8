#pragma once
// The band of the rectangle ranges: the XOR rectangle from the first corner
// to the pointer, on the axis angle, in the selection colour. The rectangle
// range modes and the cut-out range share its drawing, its prompts and the
// drag menu's abandon.

#include "canvas/shift_state.h"
#include "kernel/geometry/points.h"

class TcadBox;

// The pointer moved while a range mode waits for its corners: with a
// rectangle open the band follows the pointer; a drag-menu gesture drops the
// open rectangle and the pressed button.
void Hani_Move(TcadBox& box, ShiftState Shift, double X, double Y);

// The rectangle from `a` to `b` on the axis angle in the band's XOR pen:
// drawn once it shows, drawn again it is gone.
void XorRangeRectangle(TcadBox& box, Tpointdbl a, Tpointdbl b);

// The band drawn once more while it shows (a rectangle open, P_Switch
// clear).
void RangeBand(TcadBox& box);

// Takes the band off the screen when it shows (P_Switch clear) and marks it
// as not shown.
void EraseRangeBand(TcadBox& box);
