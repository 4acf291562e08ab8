#pragma once
// Pure geometry of the circle commands: the radius that makes an ellipse
// pass through a point, and the arc through three points.

#include "kernel/geometry/points.h"

// The factor by which the distance from the centre to a point becomes the
// main-axis radius of the ellipse (flattening `henpei`, tilt `katamuki`
// degrees) through that point. A flattening within 1e-4 of 1, a flattening
// of 0 or a zero distance give 1.
double EllipseRadiusFactor(double cx, double cy, double tx, double ty, double henpei, double katamuki);

// The main-axis radius of that ellipse: the distance times the factor.
double EllipseRadiusThrough(double cx, double cy, double tx, double ty, double henpei, double katamuki);

// The circle through three points. False when two of them lie within 0.01
// of each other in both coordinates, when they lie on one line, or when the
// radius comes out 0. The tangent-circle command's TcadBox.EnSeSen3ten_Keisan.
bool En3ten_Keisan(Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, Tpointdbl& centre, double& radius);

// Start and end angle (counter-clockwise, degrees in [0, 360)) of the arc
// about `centre` with its ends at p1 and p2 that passes through p3.
void ArcAnglesThrough(Tpointdbl centre, Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, double& start, double& end);
