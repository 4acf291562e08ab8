#pragma once
// The drag-menu point picks: the midpoint of two picked points (dthitsuru)
// and a point computed from a picked figure (dtsencyuten: a line's
// midpoint, a circle's eighth point or its centre). The first point of the
// midpoint is the one the interrupted command took at the press that began
// the drag; the next click snaps the second. Both write their point into
// the command's fields by its row (midpoint_table.h) and go back to it,
// whose own release handler finishes the step in the same release.

#include "canvas/shift_state.h"

class TcadBox;

// The hooks of the mouse dispatchers; they act only in dthitsuru.
void Hitsuru_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Hitsuru_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Hands (X, Y) to the saved command as after a right click there; acts only
// in dtsencyuten and while no both-button gesture runs.
void SenCyuTen_Up(TcadBox& box, double X, double Y);
