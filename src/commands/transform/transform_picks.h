#pragma once
// The picks of an external transformation (dttenGaibu, dttenGaibuopt): the
// points and figures the transformation panel asks for, one click each. The
// input kind FGkasen decides what a click takes: a point (0), the next point
// of a chain drawn as a polyline (1 and 5 to 255), a point on a line (2) or
// on a circle, arc or ellipse (3), whose figure joins the copy data, or a
// text (4, refused). An accepted pick leaves its point in SunPo.Enc_za and
// tells the panel (PointPlaced); the drawing itself never changes here.

#include "canvas/shift_state.h"

class TcadBox;

void tenGaibu_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void tenGaibu_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void tenGaibu_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// Paints the chain's polyline and its rubber band over with the background;
// the cancel that calls it resets the chain afterwards.
void tenGaibu_esc(TcadBox& box);
