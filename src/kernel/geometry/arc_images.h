#pragma once
// Where a circle, arc, ellipse or elliptic arc goes when the copy data is
// placed (scaled, mirrored by a negative factor, turned) or mirrored about a
// line: the radius, flattening, start and end angle and tilt of the curve
// that is placed. The placement, its preview, the drawing at commit and the
// back-erase all take the curve from here, so what is shown is what is added.
//
// Curve parameters as in arcs.h: radius r along the curve's own x axis,
// flattening henpei, parametric start and end angle, tilt (degrees). The
// centre is the caller's: it is a point like any other.

#include "kernel/geometry/points.h"

struct ArcShape {
    double r;
    double henpei;
    double kaisikaku;
    double syurokaku;
    double katamuki;
};

// The curve scaled by (bx, by) (a negative factor mirrors it, a factor of 0
// is the caller's to refuse) and then turned by theta degrees.
//
// The record stays in the established form where that form is exact: at a
// tilt within 0.01 of 0 or 180 the radius becomes |bx| r and the flattening
// is multiplied by |by / bx|; within 0.01 of 90 or 270 the radius becomes
// |by| r and the flattening is multiplied by |bx / by|; with equal factor
// magnitudes the radius becomes |bx| r. A mirror in x gives the angles
// 180 - end and 180 - start, one in y -end and -start, and each negates
// the tilt; theta is then added to the tilt. At any other tilt with unequal
// factor magnitudes the curve is the exact image of the scaled ellipse: its
// axes, radii and parametric angles are those of the mapped curve, with the
// tilt chosen nearest to the one the established form would give.
ArcShape PlacedArcShape(const ArcShape& a, double bx, double by, double theta);

// The mirror image of (px, py) about the line through (x1, y1) and (x2, y2):
// twice the foot of the perpendicular (PerpFoot) less the point. A line too
// short for the foot counts as the vertical line through (x1, y1).
Tpointdbl MirrorPoint(double px, double py, double x1, double y1, double x2, double y2);

// The curve with centre (cx, cy) mirrored about the line through (x1, y1)
// and (x2, y2): it runs from the image of its end to the image of its start.
// A circle, or any curve mirrored about a line parallel to a world axis,
// takes the directions of the images of the points at its start and end
// angles and the negated tilt. An ellipse mirrored about a slanted line at
// direction alpha gets the tilt 2 alpha - tilt and the angles -end and
// -start, so it keeps its shape on the screen.
ArcShape MirroredArcShape(const ArcShape& a, double cx, double cy, double x1, double y1,
                          double x2, double y2);
