#pragma once
// The convex rounding of a corner between two lines, as the polyline of
// continuous drawing asks it of the corner-trim computation: the lines,
// picked at their midpoints, are cut back from the crossing of their
// infinite lines by `size`, and the cut points are joined by the arc tangent
// to both lines there (for a right angle its radius is `size`). It stands in
// the canvas services' KeisanMentori_Round until the trimming commands
// provide their own.

#include "model/rdata.h"

// True with a's and b's shortened geometry (each keeps its direction and
// its end away from the corner) and the arc in `arc` (centre ex1, ey1,
// radius r, counter-clockwise from kaisikaku to syurokaku, katamuki 0,
// henpei 1). False, nothing changed, for parallel lines, a midpoint on the
// crossing, or a size that reaches past the far end of a line.
bool ConvexCornerRound(Rdata& a, Rdata& b, Rdata& arc, double size);
