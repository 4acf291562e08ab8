#pragma once
// The drag menu's point on a line or crossing (dtSenzyouten2): the figure
// under the start of the drag is the reference; the next click gives the
// foot on its line (right button: of the snapped point), its crossing with
// the line or circle nearest the click (left button; the foot where there
// is none), or, for a circle, its point towards the click. The point goes
// to the interrupted command by its row (midpoint_table.h).

#include "canvas/shift_state.h"

#include "kernel/geometry/points.h"

#include <cstdint>

class TcadBox;

// The hooks of the mouse dispatchers; they act only in dtSenzyouten2.
void SenZyouTen2_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SenZyouTen2_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The crossing of the reference line (a line, or a text's base line) at
// `index` with `serial` and the line, circle, arc or ellipse nearest (x, y):
// the lines extended both ways, and of a circle's full outline the crossing
// nearest (x, y). True with (x, y) moved there; false leaves it (no figure
// near, the reference itself nearest, parallel lines, no crossing).
bool SenKouten_Keisan(TcadBox& box, int32_t index, uint64_t serial, double& x, double& y);

// The crossings of the infinite line through a and b with the ellipse of
// centre c, radius r along its tilted x axis, r * henpei across: the one
// nearest `near`. False when the line misses it.
bool LineEllipseCrossingNearest(Tpointdbl a, Tpointdbl b, Tpointdbl c, double r, double henpei,
                                double katamukiDeg, Tpointdbl near, Tpointdbl& out);
