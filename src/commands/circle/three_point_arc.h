#pragma once
// The arc through three points: its two ends, then a point it passes
// through.

#include "canvas/tcadbox.h"

void En3ten_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void En3ten_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void En3ten_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// A point handed back by a temporary pick, as the point of the running step.
void En3ten_PickHandBack(TcadBox& box, double x, double y);
