#pragma once
// Cutting lines and areas to a rectangle in double arithmetic, before they
// become the integers or the painter coordinates of a surface: what lies
// far off is cut where it crosses the rectangle, so that what is kept runs
// exactly where the whole did.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace platform {

// The part [t0, t1] of a segment's parameter that the four half-planes
// p[i] t <= q[i] keep, narrowed from what t0 and t1 hold on entry
// (Liang-Barsky); false when none of it is kept.
bool ClipParameters(const double (&p)[4], const double (&q)[4], double& t0, double& t1);

// The part of the segment a-b inside the rectangle (edges included), in a
// and b; false, and both untouched, when none of it is.
bool ClipSegmentToRect(QPointF& a, QPointF& b, const QRectF& r);

// The part of the polygon's area inside the rectangle, as one polygon (the
// winding of every point inside is kept); the edges added along the
// rectangle lie on its sides. Empty when the area misses it.
QPolygonF ClipPolygonToRect(const QPolygonF& poly, const QRectF& r);

} // namespace platform
