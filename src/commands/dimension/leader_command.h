#pragma once
// The leader line (dtRenSunpoCyusin2): two clicks, the start point (where
// the leader points) and the end point (where its shelf and text go). The
// pending chain builds the leader (sub-type 9) from the start and the
// cursor by the leader settings; the end click stores it at once as one
// undo step and the canvas is repainted. The mode stays for the next
// leader. Cancel and the redraw after a repaint are the pending chain's own
// routines.
//
// A right click at the start reads a characteristic point; with Shift, or
// with Fsenzyohit set, it also reads a point on a line. A right click at
// the end reads a characteristic point; Shift+right there takes nothing.

#include "canvas/shift_state.h"

class TcadBox;

void RenSunpoCyusin2_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpoCyusin2_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpoCyusin2_Up(TcadBox& box, ShiftState Shift, double X, double Y);
