#pragma once
// The convex rounding of the corner between two consecutive lines of
// continuous drawing, done by the corner object's rounding chamfer.

#include "model/rdata.h"

// Both lines, picked at their midpoints, are cut back from their crossing
// by `size` and joined by the arc tangent to both there. True with the
// shortened lines in a and b, each running from the end it keeps to its
// tangent point, and the arc in `arc` (kind, centre, radius, angles, tilt,
// flattening 1); false, nothing changed, when no rounding comes out
// (parallel lines, no size, a size beyond a line's far end).
bool KeisanMentoriRound(Rdata& a, Rdata& b, Rdata& arc, double size);
