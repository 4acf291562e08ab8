#pragma once
// The stretch of one picked line or arc on the canvas: one end goes to a
// target point, the picked part stays, as one undoable operation.

#include "canvas/tcadbox.h"

// Stretches the figure DelsenNo, picked at (X1, Y1), to (X2, Y2) and leaves
// DelsenNo at -100. A figure the stretch leaves as it was (a full circle, a
// line too short to have a direction) is not replaced, so the previous
// operation stays undoable; its highlight is ended either way.
void SenSinsyuku_Zikou(TcadBox& box, double X1, double Y1, double X2, double Y2);
