#pragma once
// Offset lines between given end points: parallels of a picked line at
// 1, 2, ... n times the offset spacing, each running between the feet of
// two given points on the line instead of between its ends, on the side of
// a last click. n is the panel's count, or as many as fit up to the side
// click when the count is 0. All lines of one click are one undo step.

#include "canvas/shift_state.h"

class TcadBox;

// Mode dtFukuSenTanbu: step 0 picks the base line (or a text's base line),
// steps 1 and 2 take the two end points (a left click free, a right click
// read on the preview parallel or snapped), step 3 the side. Entered from
// the offset-line mode through its drag entry it starts at step 1 with that
// mode's base and goes back there after the lines are added.
void FukuSenTanbu_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void FukuSenTanbu_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void FukuSenTanbu_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Takes the mode's rubber line off the screen while one is shown.
void FukuSenTanbu_esc(TcadBox& box);
// The rubber line drawn once more while it is on the screen.
void FukuSenTanbu_Band(TcadBox& box);
