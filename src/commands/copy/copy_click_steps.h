#pragma once
// The steps the copy-placing modes share: the button of a click, the point
// reads of the right clicks, the preview taken away, the write group's scale
// and the panel's extra shift.

#include "canvas/sbuttontype.h"
#include "canvas/shift_state.h"
#include "kernel/geometry/points.h"

#include <cstdint>

class TcadBox;

// The write group's scale; a group without one (0 in a damaged file) counts
// as full size rather than dividing by zero.
double CopyWriteScale(const TcadBox& box);
// The panel's extra shift (zuzure) on the write group's paper.
Tpointdbl CopyExtraShift(const TcadBox& box);
// Left (alone, with Shift or Ctrl) is L, right (alone or with Ctrl) R,
// Shift + right SR; any other state none.
_M_button CopyClickButton(ShiftState Shift);
// The right-click read at the cursor: true with (x, y) moved onto the point.
bool CopySnapPoint(TcadBox& box, double& x, double& y);
// The Shift + right read: 0 nothing, 1 a characteristic point, 2 a point on
// a line, with (x, y) moved onto it.
uint8_t CopyPointOnLine(TcadBox& box, double& x, double& y);
// The preview now on the screen, drawn again with the values it was drawn
// with, which takes it away.
void EraseCopyPreview(TcadBox& box);
// The preview of the free copy and move (after the base point), of the
// held copies (before the target) and of the placements along lines (after
// the first line) drawn once more while it is on the screen.
void CopyPreview_Band(TcadBox& box);
// The preview drawn with su as the shift onto (X, Y), turned by `angle`, and
// the values it was drawn with kept for its erase.
void ShowCopyPreview(TcadBox& box, double X, double Y, double angle);
// The draw list of the visible window after an add.
void RebuildCopyDrawList(TcadBox& box);
