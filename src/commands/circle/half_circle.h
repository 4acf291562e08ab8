#pragma once
// The half circle: the two ends of a diameter, then the side the cursor
// chooses.

#include "canvas/tcadbox.h"

void HanEn_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void HanEn_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void HanEn_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// A point handed back by a temporary pick, as the point of the running step.
void HanEn_PickHandBack(TcadBox& box, double x, double y);

// Orders the pending half circle's angles so that the direction of `t` from
// its centre lies inside it.
void HalfCircleSide(TcadBox& box, Tpointdbl t);
