#pragma once
// The placing of a measurement's result (dtSokuteiKeka): the result text
// that SokuteiTaniHenkan left in SunPo.MoziRetu follows the cursor as the
// text command's frame, and a click writes it there as a text of the
// current style, angle, base-point position and direction, one operation
// for undo; the measure panel hears WM_USER+112 and starts measuring again.

#include "canvas/shift_state.h"

class TcadBox;

void SokuteiKeka_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SokuteiKeka_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SokuteiKeka_Up(TcadBox& box, ShiftState Shift, double X, double Y);
