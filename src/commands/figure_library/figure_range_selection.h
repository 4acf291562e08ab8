#pragma once
// dtTateguHani, the first step of making a library figure: the user marks
// the figures of the new figure by rectangles (left then left marks, left
// then right unmarks) and toggles single figures with the right button. Each
// rectangle closed and each figure toggled tells the panel (1130, range
// chosen). It only marks; the saving steps read the marks. Nothing snaps.
//
// The rubber rectangle runs along the screen's axes; the range given to the
// selection turns with the axis angle.

#include "canvas/shift_state.h"

class TcadBox;

void TateguHani_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void TateguHani_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Works from what the presses stored; its point is not used.
void TateguHani_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The cancel: an open rubber rectangle goes from the screen; the marks stay.
void TateguHani_Esc(TcadBox& box);
// The rubber rectangle drawn once more while it is on the screen.
void TateguHani_Band(TcadBox& box);
