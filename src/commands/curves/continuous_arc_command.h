#pragma once
// The continuous-arc mode: a chain of arcs, each through a start point, a
// pass point and an end point, each new arc starting where the last ended.
// The fixed arcs stay pending (drawn in the pending colour) until the
// commit stores them as one undoable operation; BACK takes the last back.

#include "canvas/tcadbox.h"

void kyokusen3ten_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void kyokusen3ten_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void kyokusen3ten_Up(TcadBox& box, ShiftState Shift, double X, double Y);
void kyokusen3ten_Esc(TcadBox& box);
void kyokusen3ten_Zikou(TcadBox& box);
void kyokusen3ten_Redraw(TcadBox& box);
// The rubber arc to the cursor drawn once more while it is on the screen
// (the overlay draws the arcs already given).
void kyokusen3ten_Band(TcadBox& box);
void kyokusen3ten_Back(TcadBox& box);
