#pragma once
// The rectangle range modes (dtHani, dtHaniCopy, dtHaniMove, dtHaniParamet,
// dtHaniGaibu, dtHachiHani): two left clicks give a rectangle whose figures
// are marked, a left then a right click unmarks them, a right click alone
// toggles the figure under it. The rectangle turns with the axis angle.

#include "canvas/selection/range_band.h" // Hani_Move, shared with the cut-out range
#include "canvas/shift_state.h"

class TcadBox;

void Hani_Down(TcadBox& box, ShiftState Shift, double X, double Y);
// Works from what the presses stored; its point is not used.
void Hani_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Drops an open rectangle in the range-like modes and clears a shown
// selection (also one not shown, with _kyousei); nothing in other modes.
void Hani_Esc(TcadBox& box, bool _kyousei);
