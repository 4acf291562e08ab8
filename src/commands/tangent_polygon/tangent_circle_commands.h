#pragma once
// The circle modes of the tangent panel that take three points: the circle
// through them and the circle inscribed in their triangle. Three clicks
// each (left the free point, right a point read from the drawing), a rubber
// circle while the third is sought, the third release adds the circle as
// one undo step. Points that give no circle add nothing.

#include "canvas/sbuttontype.h"

class TcadBox;

void EnSeSen3ten_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3ten_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3ten_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void EnSeSen3tenN_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3tenN_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3tenN_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The circle touching three figures (lines, circles, or points read with a
// right click); with a radius setting above 0 it has that radius, touches
// the first two and the third click chooses among the candidates.
void EnSeSen3sen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3sen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void EnSeSen3sen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The rubber circle of the three modes above drawn once more while it is on
// the screen.
void RubberCircle_Band(TcadBox& box);
