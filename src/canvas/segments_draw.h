#pragma once
// Helpers of the segment and line-type drawing that more than one drawing
// file needs. The drawing routines themselves are methods of TcadBox.

namespace canvas {

// The part of the segment p(u) = (x1 + u dx, y1 + u dy), 0 <= u <= 1, that
// lies in the square -lim <= x, y <= lim: false when there is none, else its
// parameters u0 <= u1. Non-finite input has no part.
bool SegmentWithinSquare(double x1, double y1, double dx, double dy, double lim, double& u0,
                         double& u1);

// Pixel coordinates up to this far from the origin are drawn as they are;
// a segment reaching beyond is shortened to the part within (its direction
// kept), so that pixels fit an int and no walk runs through billions of
// pixels that no screen or page shows (a page of A0 at 1200 dpi is 56000
// pixels long).
inline constexpr double kPixelReach = 1 << 16;

} // namespace canvas
