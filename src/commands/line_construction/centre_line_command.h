#pragma once
// The canvas side of the centre-line command: the construction over the
// figures the command picked, and the removal of their highlights.
//
// A picked reference is kept as its index in the figure list and its serial
// (DelsenNo with DelsenSerial, DelsenNo2 with DelsenSerial2). A figure is
// read or unmarked only while the index still names the figure of that
// serial: a deletion between the clicks (the drag rectangle hands back to
// the running command) may have moved or removed it.

#include "model/figure_list.h"

#include <cstdint>

class TcadBox;
struct Rdata;

// The centre line of the two references into Hit_sen. False after the
// refusal of collinear lines (message box, highlights removed) and when a
// picked line is no longer in the drawing (highlights removed, no message):
// the command then starts again at its first reference.
bool Sencyusin_Keisan(TcadBox& box, int32_t Cyusen_ban, double x1, double y1, double x2,
                      double y2);

// Removes the highlights of both picked references.
void Sencyusin_Kaijo(TcadBox& box);

struct ShiftState;

// Mode dtSencyusin: the two references, a line by a left click (display-only
// layers count) or a point read by a right click; the construction runs
// once both are taken and hands over to dtSencyusin2.
void Sencyusin_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Sencyusin_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Sencyusin_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Mode dtSencyusin2: a start and an end point, projected onto the centre
// line, with a rubber segment between them; the segment is appended as one
// undo step and the command returns to dtSencyusin.
void Sencyusin2_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Sencyusin2_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Sencyusin2_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The cancel of both modes: a rubber segment on the screen is wiped, the
// picks that still name their figures are drawn in their own look, and the
// indices are cleared so that the common cancel touches no other figure.
void Sencyusin_Esc(TcadBox& box);
// The rubber segment of dtSencyusin2 drawn once more while it is on the
// screen.
void Sencyusin2_Band(TcadBox& box);

// A point found by a temporary pick started from dtSencyusin2, taken as a
// left click there: in the start step it becomes the projected start, in
// the end step it commits the segment.
void Sencyusin2_PickHandBack(TcadBox& box, double x, double y);
