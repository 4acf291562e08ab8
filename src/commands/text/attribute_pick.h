#pragma once
// The attribute commands at a click: the figure under the cursor lends its
// attributes to the current settings (pen, line type, layer, text style),
// its direction to the axis angle, its string to the panel that reads
// texts; or it takes the current attributes.

#include "canvas/sbuttontype.h"

#include <cstdint>

class TcadBox;

// The nearest line, circle, arc, point or text under the point, of an
// editable layer (with Shift also of a display-only one), copied into
// SunPo.ZokuSeiData. A text carries the current pen and line type there,
// and its style becomes the current one. 1 when picked, else 0.
uint8_t Zokusei_Hit(TcadBox& b, uint8_t Shift, double X, double Y);

// Gives the figure under the point the current attributes: a line, circle,
// arc or point the pen, line type and write layer; a text the pen, line
// type and text style, keeping its layer. One undo step. False when no
// figure of an editable layer is there.
bool ZokuseiHen_Zikou(TcadBox& b, double X, double Y);

// The handlers shared by the attribute pick, attribute change, text read
// and axis-angle modes.
void zokusei_Down(TcadBox& b, ShiftState Shift, double X, double Y);
void zokusei_Move(TcadBox& b, ShiftState Shift, double X, double Y);
void zokusei_Up(TcadBox& b, ShiftState Shift, double X, double Y);
