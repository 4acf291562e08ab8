#pragma once
// The batch stretch (mode dtiikatusin): a reference line, circle or arc is
// picked (display-only layers count), lines are marked with range lines and
// right clicks, and the execution stretches or shortens every marked line of
// an editable layer to the reference, keeping the side the last range line
// crossed (a right click as the first marking keeps the side clicked). One
// undo step takes the whole run back.
//
// The reference is kept with its serial: should a deletion move it between
// the pick and the execution (the drag rectangle hands back to the running
// command), the execution changes nothing and the command starts again.

class TcadBox;
struct ShiftState;

void Iikatusin_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Iikatusin_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Iikatusin_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The execution, from the panel's button and the drag menu's commit entry.
void iikatusinexe(TcadBox& box);
