#pragma once
// What the range commands that rework the drawing inside a rectangle share:
// the rectangle's four edges for the kernel's clip tests, the selection of
// candidate lines, and the end of the operation on the screen.

#include "canvas/selection/selection.h"
#include "model/rdata.h"

#include <array>

class TcadBox;

// The range's four edges in the order the inside tests expect: from the
// corner across the axis to the second click, on to the corner along the
// axis, back to the first click and up again.
std::array<TpointDblDbl, 4> RangeEdges(const canvas::SelectionRange& r);

// A line whose attribute word says it belongs to no range edit.
inline bool RangeEditExempt(const Rdata& f) { return f.sflg2 == 0x9000; }

// After a range edit: the draw list rebuilt for the view, the cursor ring
// told that it is gone (unless a range mode runs under the drag box, whose
// ring stays), and the range's window repainted.
void FinishRangeRework(TcadBox& box, const canvas::SelectionRange& range);
