#pragma once
// Placing points with one click each (dttenk), and taking the measuring
// origin with one click (dtTenza). Both modes share the handlers: the press
// takes a free point (left) or reads one from the drawing (right), the
// release marks it on the screen and then appends it as a point of its own
// undo step, or, for the origin, stores it at full scale and tells the
// measuring panel.

#include "canvas/shift_state.h"

class TcadBox;

void Tenk_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Tenk_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Tenk_Up(TcadBox& box, ShiftState Shift, double X, double Y);
