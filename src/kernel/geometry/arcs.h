#pragma once
// Arc geometry: points on circles, arcs, ellipses and elliptic arcs given by
// their arc parameters, world directions turned into parametric angles, and the
// intersections of a line with a circle or ellipse and of two circles.
//
// Arc parameters: centre (cx, cy), radius r along the figure's own x axis,
// flattening henpei (second semi-axis r * henpei, exactly 1 for a circle), tilt
// katamuki (degrees, counter-clockwise), start and end angle kaisikaku and
// syurokaku (parametric angles in the tilted frame, counter-clockwise from start
// to end; equal angles mean the whole figure).
//
// Every routine is pure and allocates nothing visible to the caller. Missing
// intersection points come back as -90000.0 in each coordinate.

#include <span>

#include "kernel/geometry/points.h"

// The point at the parametric angle kakudo of the ellipse with radii rx, ry,
// tilted by katamuki, centred on (cx, cy).
void EllipsePoint(double& x, double& y, double kakudo, double katamuki, double rx, double ry,
                  double cx, double cy);

// The point where the ray from (cx, cy) in the world direction kakudo meets the
// tilted ellipse. With both radii within 0.001 of 1 it answers like EllipsePoint,
// kakudo taken as a parametric angle.
void EllipsePointFlat(double& x, double& y, double kakudo, double katamuki, double rx, double ry,
                      double cx, double cy);

// The parametric angle, plus the tilt, of the ellipse point lying in the world
// direction kakudo. cx, cy, px and py are accepted for the callers' sake and not read.
double EllipseParamAngle(double kakudo, double katamuki, double rx, double ry, double cx, double cy,
                         double px, double py);

// The arc's own angle, as its start and end are stored (parametric, counted
// from the tilt, in [0, 360)), of the point of a figure with the flattening
// henpei, tilted by katamuki, that lies in the world direction kakudo seen
// from the centre. The radius does not matter. A direction less the tilt
// that lies too far outside one turn for a quarter comes back as it is.
double ArcAngleOfDirection(double kakudo, double henpei, double katamuki);

// Start point in (x1, y1) and end point in (x2, y2).
TpointDblDbl ArcEndPoints(double cx, double cy, double r, double kaisikaku, double syurokaku,
                          double katamuki, double henpei);

// Fills pts with points cutting the arc into pts.size() - 1 equal parametric
// steps. True when the start and end angle agree within 0.01 (a closed figure).
bool ArcDivide(std::span<Tpointdbl> pts, double cx, double cy, double r, double henpei,
               double kaisikaku, double syurokaku, double katamuki);

// The infinite line through (x1, y1) and (x2, y2) against the full circle: the
// first point lies further along the line's direction. -90000.0 throughout when
// the line misses or its two points coincide.
TpointDblDbl LineCircleKouten(double x1, double y1, double x2, double y2, double cx, double cy,
                              double r);

// The intersection of a line with a circle or ellipse nearest the mouse point,
// in (x1, y1); (x2, y2) is always missing. An ellipse is searched near the
// mouse's direction along the segment only; the arc's range is not consulted.
// The tolerance is accepted for the callers' sake and not read.
TpointDblDbl LineEnNearKouten(double x1, double y1, double x2, double y2, double r, double cx,
                              double cy, double skaku, double ekaku, double katamuki, double henpei,
                              double mouse_x, double mouse_y, double tolerance);

// The two intersections of two circles. Always two points: circles that do not
// meet give two points off both circles, which the callers judge themselves.
TpointDblDbl CircleCircleKouten(double x1, double y1, double r1, double x2, double y2, double r2);

// The length along the ellipse of radii rx and ry from the parametric angle
// t1 counter-clockwise through `sweep` degrees (0 to 360). The tilt does not
// change a length. Exact for a circle; an ellipse is integrated closely
// enough that a value written with three decimals does not change.
double EllipseArcLength(double rx, double ry, double t1, double sweep);

// The smallest box holding a circle, arc, ellipse or elliptic arc: its end
// points and, of the four points where its tangent runs along a world axis
// (a circle's quarter points), those its sweep passes. A whole figure (start
// equal to end, or a whole number of turns apart) has all four. The angles
// may be any number of turns.
struct ArcBox {
    double x0, y0, x1, y1;
};
ArcBox ArcExtent(double cx, double cy, double r, double henpei, double katamuki, double kaisikaku,
                 double syurokaku);
