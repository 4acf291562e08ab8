#pragma once
// The free circle: a centre, then a radius point; with a flattening and a
// tilt an ellipse through the radius point.

#include "canvas/tcadbox.h"

void EnFree_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void EnFree_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void EnFree_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The main-axis radius of the free circle's figure of distance `d` from the
// centre towards `towards`, with the given flattening and tilt.
double FreeCircleRadius(const TcadBox& box, double d, Tpointdbl towards, double henpei, double katamuki);

// The rubber circle drawn once more while it is on the screen, in the pen
// and shape it was drawn with.
void EnFree_Band(TcadBox& box);

// A point handed back by a temporary pick: the centre, or the radius point
// that places the figure.
void EnFree_PickHandBack(TcadBox& box, double x, double y);
