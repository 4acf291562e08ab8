#pragma once
// The outside-range modes (dtHaniGai for the erase and attribute panels,
// dtHaniCopyGai for the copy and move panel): a left click opens a
// rectangle; a left click at its second corner marks every figure outside
// it, a right click there unmarks the marked figures inside it. With no
// rectangle open a right click toggles the figure under the pointer. The
// panel that set the mode is told of every change (notification 106) and
// does the rest; the mode stays set, so marks accumulate.

#include "canvas/shift_state.h"

class TcadBox;

// Decodes the button (Ctrl with a button counts as the button alone) and
// keeps the press point: the first corner, or the second one with the
// button that closes the range. Points are never snapped.
void HaniGai_Down(TcadBox& box, ShiftState Shift, double X, double Y);
// The band follows the pointer while a rectangle is open and no button is
// held; a gesture the drag menu takes erases the band and voids the press.
void HaniGai_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Works on what the press stored; its point is not used.
void HaniGai_Up(TcadBox& box, ShiftState Shift, double X, double Y);
