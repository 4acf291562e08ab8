#pragma once
// Mirror move (dtIdoHanten) and mirror copy (dtCopyHanten): a step of the
// copy and move workflow after its base point, when the copy data holds the
// selected figures at their own places. The axis is a line of the drawing
// picked with a left click, or the line through two points each read with
// a right click. The click that completes the axis draws and adds the
// mirror images (a move deletes the sources first, in the same undo step),
// leaves the canvas in the free move or copy mode and tells the panel.

#include "canvas/shift_state.h"

#include <cstdint>

class Tdrawinp;
class TcadBox;

void IdoHanten_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void IdoHanten_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Works from what the press stored; its point is not used.
void IdoHanten_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The first line of the draw list, on an editable layer, that meets the
// square of 4 screen millimetres' half side around (px, py): true with its
// end points. Arcs, texts, points and lines of display-only layers are no
// axes.
bool HantenSen_Hit(const TcadBox& box, double px, double py, double& x1, double& y1, double& x2,
                   double& y2);

// Draws the mirror images of the copy data about the line through (x1, y1)
// and (x2, y2) where Copy_Hantenadd adds them, in copy mode: in the
// selection colour for a move (_flg 1), in the pen colours for a copy; texts
// always in their own colours.
void CopyData_HantenHyozi(TcadBox& box, uint8_t _flg, double x1, double y1, double x2, double y2);

// Deletes, as part of the operation under way, the marked figures of
// editable layers that the mirror gives an image (lines, texts, circles and
// arcs, points). Marked figures of other kinds stay where they are.
void DeleteMirroredSources(Tdrawinp& store);
