#pragma once
// The hatch commands on the canvas: the boundary outlined point by point
// (arcs followed through a click on their middle), by rectangles along the
// drawing's axes, or taken from a range selection; the base point by a
// Shift+click or the base-point mode; the boundary shown after every
// repaint, stepped back and cancelled; and the commits that write the hatch
// lines as ordinary lines of the current pen and write layer, one undo step.

#include "canvas/tcadbox.h"
#include "commands/hatch/hatch_boundary.h"

#include <array>

// Modes dtHachiTen (and, for Down, dtHachitenHen).
void HachiTen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void HachiTen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void HachiTen_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// Mode dtHachi2ten (and, for Move, dtHachitenHen).
void Hachi2ten_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Hachi2ten_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Hachi2ten_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// The rubber rectangle drawn once more while it is on the screen.
void Hachi2ten_Band(TcadBox& box);

// The boundary drawn again after a full repaint: in the point and rectangle
// modes, and in every mode while it is kept (FhatchHozi).
void Hachiten_View(TcadBox& box);
// One step back: the last point or followed arc, or the last rectangle.
void HachitenBack(TcadBox& box);
// Erases and frees the boundary; `_han` acts in any mode and leaves the
// input step alone, otherwise only the hatch modes are served.
void Hachiten_esc(TcadBox& box, bool _han);
// The commits: the point and rectangle boundary (kept for another commit)
// and the range selection (consumed).
void Hachiten_keisan(TcadBox& box);
void HachiHani_keisan(TcadBox& box);

// The canvas's boundary, or null.
THachiTenobj* HachiTen(TcadBox& box);

// The hatch angle folded once into [0, 360) (720 stays 360), and the two
// spacings on the paper: real sizes are divided by the write group's scale
// (1 where the scale is no scale).
double HatchAngle(double kakudo);
Tpointdbl HatchPitches(const TcadBox& box);

// The five points of the rectangle with the corners p1 and p2 along the
// drawing's axes turned by `zikukaku`: p1, the corner along the turned x
// axis, p2, the corner along the turned y axis, p1. A rectangle without
// extent along a turned axis falls back to the unturned corners.
std::array<Tpointdbl, 5> HatchRectanglePoints(Tpointdbl p1, Tpointdbl p2, double zikukaku);
