#pragma once
// The text delete and cut command: a right click deletes the text under the
// cursor, a left click cuts it in two at the character boundary nearest the
// click. Each click is one undo step; nothing is kept between clicks.

#include "canvas/sbuttontype.h"

class TcadBox;

void MoziDel_Down(TcadBox& b, ShiftState Shift, double X, double Y);
void MoziDel_Move(TcadBox& b, ShiftState Shift, double X, double Y);
void MoziDel_Up(TcadBox& b, ShiftState Shift, double X, double Y);

// Deletes the text under the point (the shortest where texts overlap), as
// an operation of its own. True when a text was deleted.
bool Mozi_Sakuzyo(TcadBox& b, double X, double Y);
// Cuts the first text under the point at the boundary nearest it, when that
// boundary lies after the first character.
void Mozi_SetuDan(TcadBox& b, double X, double Y);
