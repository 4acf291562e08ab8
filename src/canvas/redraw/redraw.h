#pragma once
// Pieces of the full redraw that other canvas code and the tests reach: the
// line clip of the redraw, the reach of the reference lines of the
// dimension-line command, and the plan by which the redraw divides a curve
// on the Direct2D back end.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

class TcadBox;

namespace canvas::redraw {

// Records painted between two polls of the mouse buttons and of the keys,
// on the Direct2D and on the GDI back end.
inline constexpr int kMousePollD2d = 700;
inline constexpr int kKeyPollD2d = 900;
inline constexpr int kMousePollGdi = 40;
inline constexpr int kKeyPollGdi = 600;
// A draw list with a last index above this is painted in two Direct2D
// draw cycles.
inline constexpr int kSplitAbove = 6000;

// Clips the segment (x1, y1)-(x2, y2) to the view window by the redraw's
// rule (ray parity of the ends, crossings with the sides in the order
// bottom, right, top, left). False, with the ends untouched, when nothing
// of it is to be drawn.
bool ClipToView(const TcadBox& box, double& x1, double& y1, double& x2, double& y2);

// Replaces the line's ends by the first two points where the infinite line
// through them meets the lines y = left_y, y = Right_y, x = left_x,
// x = Right_x (in this order; parallel ones are passed over). False, with
// the line unchanged, when fewer than two are found.
bool ExtendThroughView(const TcadBox& box, TpointDblDbl& line);

// The window's background with its grey border, as the full redraw begins
// with it on either back end; a repaint of part of the window erases that
// part with it too, so the border shows there as after a full redraw.
void PaintBackground(TcadBox& box);

// How the redraw divides one curve on the Direct2D back end.
struct ArcPlan2d {
    bool draw = false;      // false: too small to be seen
    bool tryCircle = false; // the whole-circle ellipse is tried first
    int n = 0;              // segments
    bool whole = false;     // the whole curve, from 0 degrees
    double F = 0;           // start of the drawn range, degrees
    double A = 0;           // span of the drawn range, degrees
    double c = 0;           // size measure: length x 1.2 x zoom
};
ArcPlan2d PlanArc2d(const TcadBox& box, const Rdata& rec);

} // namespace canvas::redraw
