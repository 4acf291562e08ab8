#pragma once
// The sine line mode (dtsinko): a first and a second point, each a free
// left click or a point read by a right click (both moved by the placement
// offset), the second under the panel's angle step. A band of two parallel
// lines, as wide as the pattern, follows the cursor; the second click
// stores the sine curve or the insulation pattern of KomandSet2.Sinko_Typ
// with the current pen as one undoable operation. Its cancel is the double
// line's (Wsen_esc), whose preview lives in the same fields.
//
// All_RandomHen replaces the marked lines of editable layers by their
// hand-drawn pieces, one undoable operation; Esc held while the pieces are
// added stops it.

#include "canvas/tcadbox.h"

void sinko_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void sinko_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void sinko_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// The band drawn once more while it is on the screen.
void sinko_Band(TcadBox& box);

void All_RandomHen(TcadBox& box);
