#pragma once
// Placing copy data that is already held rather than taken from the
// selection: a result another command put into the copy data (dtcopyMenseki,
// placed once, then the command ends), the clipboard stock (dtCopyTazuMen)
// and a figure file's or a figure dialog's figures (dtCopyZukei), both placed
// again at every click. The copy data follows the cursor; a left click
// places it at the free point, a right click at a read point (Shift + right:
// a point on a line). Back-erase, range hatch and pitch copies apply as in
// the free copy, except in dtcopyMenseki, which always adds plainly into the
// operation of the command that produced the result.

#include "canvas/shift_state.h"

class TcadBox;

void CopyMenseki_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyMenseki_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyMenseki_Up(TcadBox& box, ShiftState Shift, double X, double Y);
