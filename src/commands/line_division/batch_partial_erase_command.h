#pragma once
// The batch partial erase (mode dtiikatuBubun): two reference lines are
// picked (display-only layers count), lines are marked with range lines and
// right clicks, and the execution replaces every marked line of an editable
// layer by what is left of it at the two references: the piece between them
// when the range line crosses there, otherwise the pieces outside them. One
// undo step takes the whole run back.
//
// Both references are kept with their serials: without the second one, or
// once a deletion has moved either, the execution changes nothing.

class TcadBox;
struct ShiftState;

void IikatuBubun_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void IikatuBubun_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void IikatuBubun_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The execution, from the panel's button and the drag menu's commit entry.
void iikatuBubunexe(TcadBox& box);
