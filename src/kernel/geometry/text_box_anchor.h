#pragma once
// The nine points of a text's box by which a text is placed: a text w long
// along its base line and h high across it has its base point at the lower
// left; the anchor numbers run 0 lower left, 1 lower centre, 2 lower right,
// 3 middle right, 4 upper right, 5 upper centre, 6 centre, 7 upper left,
// 8 middle left. The text placements of the dimensions, the continuous
// drawing's lists, the text command and the figure scripts and their writer
// all take their offsets from here.

#include "kernel/geometry/points.h"

#include <cstdint>

// How far the anchor point lies from the base point: x along the text, y
// across it. Any number outside 0-8 gives (0, 0), the base point itself.
// Halves are w / 2 and h / 2, so a centred text lands on the exact middle.
Tpointdbl TextBoxAnchorOffset(int32_t anchor, double w, double h);
