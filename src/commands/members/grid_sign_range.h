#pragma once
// Choosing the lines of the batch grid-line signs (mode dtiikatufugo 91, the
// fitting panel's "通符" and the dimension panel's "一括"): two left clicks
// draw a range line, and every line of an editable layer it crosses (ends
// included; the erase filter applies) is marked; right clicks then mark or
// unmark single lines. Each finished range line posts WM_USER + 111, on
// which the panel's "確定" places the numbered signs on the marked lines.
// The marks are all the command hands on; its cancel (iikatu_esc) clears
// them.

#include "canvas/shift_state.h"

class TcadBox;

void Iikatufugo_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Iikatufugo_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Iikatufugo_Up(TcadBox& box, ShiftState Shift, double X, double Y);
