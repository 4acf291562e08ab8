#pragma once
// The spacing pick: a sub-command of the offset commands that measures the
// distance between a picked line (on any shown layer) and a point read on
// the drawing, stores it as the offset spacing (a real length of the write
// group) and hands the canvas back to the command it interrupted, at that
// command's first step.

#include "canvas/shift_state.h"

class TcadBox;

// Enters the pick from the running command: that command's band is taken
// off the screen and the pick starts at its line step.
void Senkankaku_Start(TcadBox& box);

// Mode dtSenkankaku: a click near a line, then a click that reads a point.
void Senkankaku_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Senkankaku_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Senkankaku_Up(TcadBox& box, ShiftState Shift, double X, double Y);
