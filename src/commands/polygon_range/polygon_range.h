#pragma once
// The polygon range (dtHanipg, dtHanipgc, dthanipgm): left clicks place the
// vertices, a right click from the third vertex on places the last one and
// closes the polygon, whose figures are then marked, or unmarked when the
// second vertex was not given with a plain left click. A right click before
// the first vertex toggles the figure under it. Rubber edges from the last
// and the first vertex follow the pointer.

#include "canvas/shift_state.h"

struct CanvasServices;
class CommandRegistry;
class TcadBox;

void Hanipg_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Hanipg_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Works from what the presses stored; its point is not used.
void Hanipg_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The rubber edges to the cursor drawn once more while they are on the
// screen.
void Hanipg_Band(TcadBox& box);

// Paints the closed polygon's outline in the background and empties the
// polygon (only in the polygon range modes).
void Hanipg_Kesi(TcadBox& box);

void RegisterPolygonRangeFamily(CommandRegistry& registry, CanvasServices& services);
