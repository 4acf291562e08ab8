#pragma once
// The circle modes of the tangent panel that take three points: the circle
// through them and the circle inscribed in their triangle. Three clicks
// each (left the free point, right a point read from the drawing), a rubber
// circle while the third is sought, the third release adds the circle as
// one undo step. Points that give no circle add nothing.

#include "canvas/sbuttontype.h"

class TcadBox;

void EnSeSen3ten_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3ten_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3ten_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void EnSeSen3tenN_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3tenN_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3tenN_Up(TcadBox& box, ShiftState Shift, double X, double Y);
