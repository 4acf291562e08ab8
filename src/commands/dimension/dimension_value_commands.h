#pragma once
// The dimension value commands: a value alone, written along a picked line
// or between two read points, and the change of a placed text into a value
// measured anew. Each value is one undo step.

#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;

// The value between the two points, from the first towards the second, at
// `scale`: built by a dimension object of its own in Sunpoview, committed
// (the text on group `grp` and layer `lay` when the value replaces a text)
// and freed again, whatever happens on the way.
void Sunpochi_Atai(TcadBox& box, double x1, double y1, double x2, double y2, double scale,
                   uint8_t grp, uint8_t lay);

// dtSunpochi: a left click on a line writes its length along it, from the
// end nearer the click; two right clicks on read points write their
// distance.
void Sunpochi_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Sunpochi_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Sunpochi_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// dtSunpochiHen: a click picks a text; a line pick or two read points then
// replace it by their value, reading the old text's way, in its group and
// layer at that group's scale, as one undo step with the deletion. Entered
// from the linear dimension command it goes back there after one change.
void SunpochiHen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SunpochiHen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SunpochiHen_Up(TcadBox& box, ShiftState Shift, double X, double Y);
