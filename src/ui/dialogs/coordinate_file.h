#pragma once
// The coordinate file of the coordinate input dialog ("座標入力"): one point
// a line, its X and Y texts as typed with a blank between. Read here, apart
// from the dialog, so that what a file gives the grid can be checked on any
// bytes without one.

#include "commands/area/coordinate_outline.h"

#include <QStringList>

#include <vector>

namespace ui {

// The points of a coordinate file's lines, in file order. Reading ends at
// the first empty line; each line is taken in half-width characters and cut
// at its blanks, and its first two pieces are the X and Y text of the next
// point; a line of fewer pieces gives none.
std::vector<CoordinateRow> CoordinateFileRows(const QStringList& lines);

} // namespace ui
