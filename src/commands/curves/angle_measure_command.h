#pragma once
// The angle measurement mode (dtKakudoSokutei): origin, start point and end
// point; a rubber arc and the running value follow the cursor at the last
// step. The result goes to SunPo.MoziRetu (placed by the result output) and
// SunPo.MoziRetu_a (the measure panel's value box); run from free copy or
// free move it becomes their rotation angle and the canvas goes back to
// them. Its cancel is the circle family's arc cancel.

#include "canvas/tcadbox.h"

void KakudoSokutei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void KakudoSokutei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void KakudoSokutei_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// The rubber arc of the last step drawn once more while it is on the screen.
void KakudoSokutei_Band(TcadBox& box);
