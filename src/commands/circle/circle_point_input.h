#pragma once
// What the circle commands share: the same-point test of a second point,
// the pens of a rubber and of a committed figure, and the release step of
// the three-click commands and the end of their commits.

#include "canvas/tcadbox.h"

// A point on a point stored before it: both differences strictly below
// 0.0001. Both as stored, the placement offset included, so that two clicks
// on one spot meet whatever the offset.
bool OnStoredPoint(Tpointdbl p, Tpointdbl stored);

// The XOR pen of a rubber figure in the colour of pen `pen`.
void CircleXorPen(TcadBox& box, uint8_t pen);
// The copy pen of a committed figure in the colour of the current pen.
void CircleCopyPen(TcadBox& box);

// The release of a three-click circle command before its commit: a void
// press does nothing, the first point opens the second step, the second
// opens the third with no rubber figure yet. True when the release is the
// commit of the third step.
bool ThreeClickStepUp(TcadBox& box);
// Stores the circle or arc the rubber figure shows: SunPo's centre, radius,
// flattening, angles and tilt, as one new figure.
void AddSunPoArc(TcadBox& box);
// The end of a three-click commit: no rubber figure is on the screen, and
// the next press starts the first step again.
void EndThreeClickCommit(TcadBox& box);
