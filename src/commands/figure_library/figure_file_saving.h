#pragma once
// The second step of making a library figure and its end. dtZukeiHozon asks
// for the base point; the first press and release fixes it (the panel hears
// 1129, the figure can be saved) and from then on the marked figures hang
// on the cursor by that point until the save. ZukeiHozonziko writes the
// marked figures of editable layers, relative to the base point, as one of
// the program's own figure files, and returns to the range selection with
// the marks kept.

#include "canvas/shift_state.h"

#include <QString>

class TcadBox;

void ZukeiHozon_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void ZukeiHozon_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Works from what the presses stored; its point is not used.
void ZukeiHozon_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Saves the marked figures of editable layers in the file Fname, at the
// write group's scale. `han`: the base point is the running command's first
// press (Dstart), as the copy panel's stock button saves a range; otherwise
// the one the base point step stored (Msold2). Afterwards the running
// command is cancelled, the canvas is in dtTateguHani and redrawn. A drawing
// without figures writes nothing. False, with the user told and nothing
// cancelled, when the file could not be written.
bool ZukeiHozonziko(TcadBox& box, const QString& Fname, bool han);
