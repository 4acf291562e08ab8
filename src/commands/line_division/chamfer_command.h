#pragma once
// The chamfer on the canvas (modes dtMentori and dtMentori2, which act
// alike): a left click picks the first line, a left click on another line
// cuts off their corner with the panel's chamfer (SunPo.MentoriType,
// SunPo.MentoriSunpo) as one undo step, and the command starts again. In
// the first step a right click cuts the line or arc under it between its
// neighbouring crossings, and Shift+left cuts the lines at the crossings
// round the click, so that a corner can be prepared without leaving.
//
// The first pick is kept with its serial (DelsenSerial): a deletion between
// the two clicks (the drag rectangle returns to this command) starts the
// command again instead of chamfering whatever took the index.
//
// The chamfer by range (Mentori_Hani) chamfers the two lines that have
// exactly one end inside a box dragged with Ctrl.

#include "kernel/geometry/points.h"

#include <array>

class TcadBox;
struct ShiftState;

void Mentori_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Mentori_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Acts on the press stored by Down; its arguments are not read.
void Mentori_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Chamfers the lines DelsenNo (picked at (x1, y1)) and DelsenNo2 (picked at
// (x2, y2)) and leaves both indices at -100. Nothing happens unless both
// indices name lines and differ. A result that is no chamfer (parallel
// lines, a size that does not fit) changes neither the drawing nor the
// journal; the two lines are drawn again in their own look.
void Mentori_Zikou(TcadBox& box, double x1, double y1, double x2, double y2);

// The four edges of the box with the opposite corners (x1, y1) and
// (x2, y2) whose sides run at kakudo and kakudo + 90 degrees, in the order
// C2-P2, P2-C1, C1-P1, P1-C2. False when the box is too thin for its
// corners to be found (|det| below 1e-8); the edges are then unwritten.
bool HaniWaku_Keisan(double x1, double y1, double x2, double y2, double kakudo,
                     std::array<TpointDblDbl, 4>& edges);

// The chamfer of the two editable lines that have exactly one end inside
// the box; the line of the higher index is the first line. Any other count
// (and a box too thin to have corners) shows a message and changes nothing;
// an empty drawing shows nothing.
void Mentori_Hani(TcadBox& box, double x1, double y1, double x2, double y2, double kakudo);
