#pragma once
// The numbering command: a left click steps the number (letter, kana) that
// ends at the clicked character of a placed text up, a right click steps it
// down, a Shift click removes that character; Ctrl clicks do nothing. Each
// changing click is one undo step.

#include "canvas/sbuttontype.h"

class TcadBox;

void nanbering_Down(TcadBox& b, ShiftState Shift, double X, double Y);
void nanbering_Move(TcadBox& b, ShiftState Shift, double X, double Y);
void nanbering_Up(TcadBox& b, ShiftState Shift, double X, double Y);

// typ 1 steps down, 2 up, 3 removes the character. True when a text lay
// under the point, whether or not it changed. A text whose clicked part
// forms no series is left alone, and the previous operation stays undoable.
bool Mozi_Nanbering(TcadBox& b, uint8_t typ, double X, double Y);
