#pragma once
// What the site-area and floor-area commands share on the canvas: the press
// that reads a point of the drawing under either button, and the drawing of
// one of their text items over the drawing.

#include "canvas/shift_state.h"

class TcadBox;
struct Rmoziko;

// The button of the press (left or right, Shift and Ctrl making no
// difference) into S_button, and the point of the drawing nearest to (x, y)
// read into (x, y). These modes take no free point: a press where there is
// none leaves S_button none and says so on the screen ("点無し"); another
// button returns false and leaves S_button as it was.
bool ReadAreaPoint(TcadBox& box, ShiftState Shift, double& x, double& y);

// The item drawn with the canvas's current pen in its own style; the
// current style is the same after.
void DrawAreaText(TcadBox& box, const Rmoziko& m);
