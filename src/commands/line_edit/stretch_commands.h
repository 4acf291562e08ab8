#pragma once
// The stretch of one picked line or arc on the canvas: one end goes to a
// target point, the picked part stays, as one undoable operation.

#include "canvas/shift_state.h"
#include "canvas/tcadbox.h"

// The stretch mode (dtSenSinsyuku): a left click picks a line or arc
// (shown in the selection colour); the next click gives the point its end
// reaches: a left click a free point, a right click a snapped point or,
// where none is near, the crossing with the line or circle under the
// click. A right click in the first step cuts the line at the click
// (FSinsikuTyp 1) or picks up its nearer end and hands over to the line
// mode, which replaces the line and comes back here.
void SenSinsyuku_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SenSinsyuku_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Acts on the press stored by Down; its arguments are not read.
void SenSinsyuku_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// A point handed back by a temporary point pick: in the second step the
// picked figure reaches it; in the first step nothing happens.
void SenSinsyuku_PickHandBack(TcadBox& box, double x, double y);

// Stretches the figure DelsenNo, picked at (X1, Y1), to (X2, Y2) and leaves
// DelsenNo at -100. A figure the stretch leaves as it was (a full circle, a
// line too short to have a direction) is not replaced, so the previous
// operation stays undoable; its highlight is ended either way.
void SenSinsyuku_Zikou(TcadBox& box, double X1, double Y1, double X2, double Y2);
