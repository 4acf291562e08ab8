#pragma once
// The figure under a point, for the drag menu's point on a line and the
// centre-line construction: the line, circle, arc, ellipse or text nearest
// the point within 4 screen millimetres, among the figures the view draws
// on visible layers (display-only ones included). Points, boxes and the
// other kinds are never found. It marks nothing and draws nothing.

#include <cstdint>

class TcadBox;

// True with the figure's index in Index; false with Index -1. A text is
// judged by its base line alone. With `filter` lines are offered only when
// the erase filter passes their pen and line type.
bool Zukei_Hit(TcadBox& box, int32_t& Index, bool filter, double x, double y);
