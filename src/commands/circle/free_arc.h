#pragma once
// The free arc: a centre, a start point that fixes radius and start
// direction, and an end point; the arc runs counter-clockwise unless the
// cursor last passed just clockwise of the start direction. The arc of fixed
// radius (dtEnkoKotei) runs the same handlers with the panel's radius.

#include "canvas/tcadbox.h"

void Enko_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Enko_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Enko_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// A point handed back by a temporary pick, as the point of the running step.
void Enko_PickHandBack(TcadBox& box, double x, double y);

// Draws the rubber arc now on the screen once more with the XOR pen, which
// takes it away and restores what lay under it; the pen ends in copy mode.
void Enko_EraseShown(TcadBox& box);

// The rubber arc of the third step drawn once more while it is on the
// screen.
void Enko_Band(TcadBox& box);

// The 7-degree side rule about the start direction: `side` turns True when
// `angle` lies less than 7 degrees counter-clockwise of `start`, False when
// at most 7 degrees clockwise; otherwise it keeps its value.
void ArcSideRule(double start, double angle, bool& side);
