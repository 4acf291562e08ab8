#pragma once
// The click attribute change: each click on a line, circle or point gives it
// the current pen and line type (left button), or one of them as
// SunPo.zoku_kobeR says (right button: 1 the line type, else the pen).
// Texts never change. Each click is an undo step of its own.

#include "canvas/sbuttontype.h"

class TcadBox;

// The new pen and line type of a picked figure.
void ClickAttributeRule(bool Right, uint8_t zoku_kobeR, uint8_t pen, uint8_t type, uint8_t& col,
                        uint8_t& typ);

void ZokuseiRenHen_Down(TcadBox& b, ShiftState Shift, double X, double Y);
void ZokuseiRenHen_Move(TcadBox& b, ShiftState Shift, double X, double Y);
void ZokuseiRenHen_Up(TcadBox& b, ShiftState Shift, double X, double Y);
// Picks the figure at (X, Y) and changes it; false when none was found.
bool ZokuseiRenHen_Zikou(TcadBox& b, bool Right, double X, double Y);
