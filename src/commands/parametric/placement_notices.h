#pragma once
// What the parametric figure modes tell the figure panel, which answers each
// by running the figure's script again with the points and lines picked so
// far: the figure in the copy data is then the one for those picks, before
// the next mouse event reaches the canvas.

#include "canvas/notifications.h"

namespace parametric_notice {

// The point input has all its points, in HenPo (WM_USER + 100).
constexpr int PointsEntered = canvas_notice::StepDone;
// The line of a placement along a line, or the first of two, was picked
// (WM_USER + 116).
constexpr int FirstLinePicked = canvas_notice::PlacementFinished;
// The second line of a placement between two lines was picked
// (WM_USER + 111).
constexpr int SecondLinePicked = canvas_notice::AreaConfirmed;

} // namespace parametric_notice
