#pragma once
// The two single-line modes of the canvas: the drafter line (dtDraf), drawn
// with the current pen and locked to the angle step and the fixed length,
// and the reference-attribute line (dtSen), drawn with the attributes of
// SunPo.ZokuSeiData and, when the line-stretch command handed a line over,
// replacing that line in the same undo step.

#include "canvas/sbuttontype.h"
#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;

void Draf_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Draf_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Draf_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void Sen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Sen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Sen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Erase the band of a running drafter or dtSen line (phase 1, band on
// screen).
void Draf_Esc(TcadBox& box);
void Sen_Esc(TcadBox& box);

// Empties the journal, erases figure `index` from the screen and deletes it
// from the drawing as one journalled deletion. An index outside the figure
// list deletes nothing.
void Sen_Kesi1(TcadBox& box, int32_t index);

// A point picked by a temporary pick mode, handed back to the line command
// `mode` (dtDraf or dtSen) that was kept while the pick ran: in phase 0 it
// becomes the first point, in phase 1 the second, and the line is drawn.
void LineCommand_PickHandBack(TcadBox& box, Sbuttontype mode, double x, double y);
