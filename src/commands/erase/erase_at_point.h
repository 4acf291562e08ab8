#pragma once
// Erasing one figure at once: the figure nearest a point (the right click
// of the erase command), or one line by its index (the placement of
// deformed figures removes the lines a placed figure replaces). The figure
// is painted over in the background colour, with no full redraw, and its
// deletion becomes the last operation, so one undo brings it back.

#include "model/tdrawinp.h"

#include <cstdint>
#include <span>

class TcadBox;

// Erases the figure at world (X, Y): with `texts` a text whose frame holds
// the point first; otherwise, or when there is none, the nearest line,
// circle, arc, ellipse or point of an editable layer within 3.2 screen
// millimetres that the erase filter admits. Every displayed line, circle and
// point of an editable layer loses its mark on the way. True when a figure
// was erased; false leaves the previous operation undoable.
bool Zukei_Sakuzyo(TcadBox& box, bool texts, double X, double Y);

// Erases the line at index Index of the figure list. Nothing for an index
// outside the list.
void Sen_Kesi2(TcadBox& box, int32_t Index);
// Erases the lines at the given indices together, as one operation that
// the caller's add may join: each painted over, then all deleted as one
// set. Indices outside the list are left out. Where the other figures went.
FigureMoves Sen_Kesi2(TcadBox& box, std::span<const int32_t> indices);
