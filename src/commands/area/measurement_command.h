#pragma once
// The measurement mode (dtSokuteiMen): points picked one after the other,
// free on a left click, snapped on a right click; a left click on a circle
// or arc makes the outline follow it up to the next point. After every
// point but the first the results go to SunPo for the measure panel, which
// hears WM_USER+101. The outline (or, measuring coordinates, a label at
// every point) stays on the screen, drawn again after every full redraw.

#include "canvas/shift_state.h"

class TcadBox;

void SokuteiMen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SokuteiMen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SokuteiMen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The outline or the coordinate labels of the measurement in progress,
// drawn in copy mode; nothing outside the mode.
void SokuteiMen_View(TcadBox& box);

// The panel's "BK": the last point, or the whole arc followed last, goes
// (never the first point), the results and the screen follow.
void SokuteiMenBack(TcadBox& box);

// The cancel: the overlay erased, the measurement dropped, the drawing
// redrawn, the next click starts afresh. Nothing outside the mode.
void SokuteiMen_esc(TcadBox& box);
