#pragma once
// Whether a picked point hits a circle, arc, ellipse or elliptic arc within a
// square aperture of half-width a. Circles and circular arcs are decided by
// distance and direction; ellipses by sampling the outline near the aperture
// into 100 chords and testing each against the aperture square, unless the
// square lies clear of the ring that holds the chords (EllipseUnitWindow).

// The pick and erase test: a point hits a circle when |d - r| < a (bound
// excluded); a figure flattened by 0.001 or more is an ellipse.
bool ArcHitTest(double cx, double cy, double r, double kaisikaku, double syurokaku,
                double katamuki, double henpei, double px, double py, double a);

// The snap test: a figure with 0.99 <= henpei <= 1.001 counts as a circle of
// radius r, and |d - r| <= a hits (bound included).
bool ArcHitTest2(double cx, double cy, double r, double kaisikaku, double syurokaku,
                 double katamuki, double henpei, double px, double py, double a);

// Whether some part of the sampled elliptic arc lies in or crosses the axis
// rectangle with opposite corners (x1, y1) and (x2, y2).
bool EllipseArcCrossesRect(double cx, double cy, double r, double henpei, double kaisikaku,
                           double syurokaku, double katamuki, double x1, double y1, double x2,
                           double y2);
