#pragma once
// The free-curve mode: the user clicks the points of a spline, a Bezier
// curve or a cloud mark; the points show as a pending polyline with a rubber
// band to the cursor. The commit computes the curve of the kind and count
// the curve panel has set and stores it as one undoable operation.

#include "canvas/tcadbox.h"

void SupuLine_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SupuLine_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SupuLine_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// The rubber band from the last point to the cursor drawn once more while it
// is on the screen.
void SupuLine_Band(TcadBox& box);
// `_Han`: the caller has taken the rubber band off the screen already.
void SupuLine_Zikou(TcadBox& box, bool _Han);
