#pragma once
// The cut-out command (dtSennakanuki): a click on a line finds, on each
// side of the click, the nearest place where another line or a circle or
// arc crosses it. A left click keeps only the part between those crossings,
// a right click removes it and keeps the outer parts; a side without a
// crossing is bounded by the line's own end. Each click that changes the
// line is one operation; the mode stays for the next line.
//
// Cutters are the lines and arcs drawn in the view on editable layers that
// the erase filter admits (lines with its line switch, circles and arcs
// with its circle switch), further narrowed by FNakaZokuMusi: 1 leaves out
// cutters of the picked line's own line type and pen, 2 all but solid
// cutters, 3 both.

#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;

void Sennakanuki_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Sennakanuki_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Cuts at the press point; the release point is not used.
void Sennakanuki_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The cut at (x, y): LR 0 keeps the clicked part, 1 cuts it out. No is the
// picked line's index afterwards (-1 when no line of an editable layer was
// near the click). True when the line was replaced by its pieces; a result
// that is the line as it was changes nothing and gives false.
bool Sennakanuki_Zikou(TcadBox& box, int32_t& No, uint8_t LR, double x, double y);
