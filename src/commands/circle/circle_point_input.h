#pragma once
// What the circle commands share: the placement offset at the write group's
// scale, the same-point test of a second point, and the XOR pen of a rubber
// figure.

#include "canvas/tcadbox.h"

// The placement offset (real lengths turned by the axis angle, divided by
// the write group's scale); (0, 0) unless the offset is switched on.
Tpointdbl CircleOffset(const TcadBox& box);

// A point (before the offset) on the stored first point (after it): both
// differences strictly below 0.0001.
bool SameAsFirstPoint(Tpointdbl p, Tpointdbl first);

// The XOR pen of a rubber figure in the colour of pen `pen`.
void CircleXorPen(TcadBox& box, uint8_t pen);
// The copy pen of a committed figure in the colour of the current pen.
void CircleCopyPen(TcadBox& box);

// The release of a three-click circle command before its commit: a void
// press does nothing, the first point opens the second step, the second
// opens the third with no rubber figure yet. True when the release is the
// commit of the third step.
bool ThreeClickStepUp(TcadBox& box);
