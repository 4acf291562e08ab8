#pragma once
// The two cut-out range modes share one set of mouse handlers: two clicks
// give a rectangle on the axis angle. dtKiritoriHani copies what lies inside
// into the copy data, lines cut at the border, and leaves the drawing alone;
// dtKiritorisakuzyo only holds the range in Kiri_sen1 for the erase panel's
// cut-and-delete. Either mode tells its panel after each range and stays
// set, so one range follows another.

#include "canvas/shift_state.h"

class TcadBox;

void KiritoriHani_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void KiritoriHani_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Works on the button recorded by the press; its point is not used.
void KiritoriHani_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Shows the held range (Kiri_sen1) in the selection colour after a full
// redraw; nothing outside the two modes.
void KiritoriHani_View(TcadBox& box);
// Erases the held range from the screen by drawing it again in XOR;
// Kiri_sen1 stays as it is. Nothing outside the two modes.
void KiritoriHani_esc(TcadBox& box);

// Appends to the copy data what the range with corners (x1, y1) and
// (x2, y2) on the axis angle kakudo holds: lines clipped at its border
// (marked 1), and the texts, circles, arcs and points that lie wholly
// inside. The drawing, the journal and the screen are not touched.
void KiritoriHani_Zikou(TcadBox& box, double x1, double y1, double x2, double y2, double kakudo);
