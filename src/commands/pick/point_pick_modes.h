#pragma once
// The temporary point picks entered from the edit menu while a command
// waits for a point: the midpoint of two points (dtNitenkan), the foot on a
// picked line (dtSenZyouTen) and the point of a picked circle towards a
// second point (dtEnZyouTen). Each takes two clicks and hands its point to
// the interrupted command (TenSitei_Modosu). A left press takes the cursor
// point, a right press the snapped one (a right press that snaps nowhere
// does not count). The picked figure is highlighted while the pick runs and
// gets its own mark back when the point is handed on or the pick cancelled.

#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;

void Nitenkan_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Nitenkan_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Nitenkan_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void SenZyouTen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SenZyouTen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SenZyouTen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void EnZyouTen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void EnZyouTen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void EnZyouTen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The index of the line, circle, arc or ellipse the figure picker chooses
// near (X, Y) (within 4 / Fbairitu) among the figures drawn on shown
// layers (display-only ones count); -1 for none.
int32_t NearestLineOrCircle(TcadBox& box, double X, double Y);

// The line, circle, arc or ellipse under (X, Y) on a shown layer (display-
// only layers count), highlighted and kept as the pick's figure. True with
// its index in No; false leaves No alone.
bool SenZyouTen_Hit(TcadBox& box, int32_t& No, double X, double Y);
// The first circle, arc or ellipse of the draw list under (X, Y) on a shown
// layer, highlighted and kept as the pick's figure. True with its index in
// No; false leaves No alone.
bool EnZyouTen_Hit(TcadBox& box, int32_t& No, double X, double Y);

// Moves (x, y) onto the infinite line of the figure at `index` (a line, or a
// text by its base line) while that index still names the figure with
// `serial`: true when it did; otherwise (x, y) stays. A circle, arc or
// ellipse answers as EnZyouTen_Keisan.
bool SenZyouTen_Keisan(TcadBox& box, int32_t index, uint64_t serial, double& x, double& y);
// Moves (x, y) onto the circle, arc or ellipse at `index` (with `serial`),
// along the ray from its centre: onto the full circle of an arc, onto the
// outline of an ellipse; the centre itself gives the point at angle 0. True
// when it did; any other figure, or one gone, leaves (x, y).
bool EnZyouTen_Keisan(TcadBox& box, int32_t index, uint64_t serial, double& x, double& y);

// Ends the highlight of the pick's figure: its own mark back, its box
// repainted, the pick forgotten.
void PointPick_Release(TcadBox& box);
// The pick gives way to another pick or a drag-menu command: the highlight
// and the marks end, the steps start again at the first; the interrupted
// command is left as it is.
void PointPick_GiveWay(TcadBox& box);
// The cancel of the picks (these three and the drag menu's two): the
// highlight ends and a kept second point is forgotten; for these three the
// interrupted command's own cancel runs too, so that its band leaves the
// screen with it.
void PointPick_Esc(TcadBox& box);
