#pragma once
// The drag box of the drag menu's "包絡": a lime rectangle from the drag's
// start follows the cursor, and the next click edits the lines inside it
// (left: envelope; right: cut-erase; Ctrl: chamfer; Shift: every line type),
// then the command from before goes on.

#include "canvas/shift_state.h"

class TcadBox;

void Draggu_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Draggu_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Draggu_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// Takes the box away and returns to the command from before, doing nothing.
void Draggu_Esc(TcadBox& box);
// The box drawn once more while it is on the screen.
void Draggu_Band(TcadBox& box);
