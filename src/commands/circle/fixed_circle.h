#pragma once
// The circle of fixed size: one click places the panel's circle or ellipse
// by its chosen reference point; a preview follows the cursor.

#include "canvas/tcadbox.h"

void EnKotei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void EnKotei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void EnKotei_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The preview drawn once more while it is on the screen (in XOR: drawn
// again, it goes).
void EnKotei_Band(TcadBox& box);

// A point handed over by a temporary pick places the figure there.
void EnKotei_PickHandBack(TcadBox& box, double x, double y);
