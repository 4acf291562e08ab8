#pragma once
// The point input of a parametric figure (dthenkeizukei): the two to four
// points its script asks for, each clicked free or read from the drawing,
// shown as a polyline with a rubber segment to the cursor; the second and
// later points keep to the script's angle step (SunPo.EnSets_r, 0 free).
// The last point ends the input: the central cancel paints the polyline
// away and leaves no mode, HenPo keeps the points (entry 0 the placement
// point, entries beyond the count 0), and the figure panel is told
// (parametric_notice::PointsEntered). Esc ends it early and tells nothing.
//
// A read second point on the first, or a read third or fourth point on the
// second, is refused with "同一点"; free points are taken as clicked. The
// rubber segment is the mode's band.

#include "canvas/shift_state.h"

class TcadBox;

void HenkeiZukei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void HenkeiZukei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void HenkeiZukei_Up(TcadBox& box, ShiftState Shift, double X, double Y);
