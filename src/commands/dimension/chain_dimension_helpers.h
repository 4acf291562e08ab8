#pragma once
// The geometry the chain dimension builders share: extension lines between
// two concentric circles, arrow wings at the ends of lines and arcs, the
// radius and diameter line of a circle or ellipse in a direction, and the
// angles, middle point and value text of a dimension arc between two
// points. Pure computation; the dimension settings come in as they stand at
// the call.
//
// Angles are degrees counter-clockwise from +x; every sum or difference is
// folded once (AngleNormalize). Circles and ellipses are figure records of
// kind 3 (centre ex1, ey1, radius r, flattening henpei, tilt katamuki),
// lines records of kind 0. An output record gets only the fields named; its
// other bytes keep what they held.

#include "kernel/geometry/points.h"
#include "model/dimension_settings.h"
#include "model/rdata.h"

#include <QString>

#include <cstdint>

// A line record (kind 0) from (x1, y1) to (x2, y2) in `pen`, every other
// field zero.
Rdata RenSunpoLine(double x1, double y1, double x2, double y2, uint8_t pen);
// A point record (kind 4) at (x, y) in `pen`, every other field zero.
Rdata RenSunpoDot(double x, double y, uint8_t pen);
// A record that shows nothing: a line whose two ends coincide (a slot a
// builder leaves free is a line with all four coordinates 0) or a circle of
// radius 0 (a balloon or circle mark not asked for). It stands for no
// figure and is never stored.
bool RenSunpoDrawsNothing(const Rdata& r);

// Two wing lines at one end of the line L: sub-types 2, 5, 8 and 9 put the
// tip at (x1, y1) and open towards (x2, y2), sub-type 3 the other way
// round, any other sub-type at (0, 0) towards +x. Each wing runs
// s.YaNagasa from the tip, s.YaKakudo either side. Only the four
// coordinates of W1 and W2 are written.
void YaSenKeisan(uint8_t Sakuga_Typ, const Rdata& L, Rdata& W1, Rdata& W2,
                 const RSunpoSettei& s);

// The extension line in the direction of (px, py) from the centre of A: it
// starts on circle A and ends on circle B (Lplain) or s.AtaiDe beyond it
// (Lover). Both become lines.
void HikidasiKeisan(const Rdata& A, const Rdata& B, double px, double py, Rdata& Lover,
                    Rdata& Lplain, const RSunpoSettei& s);

// The point where the ray from the centre of the circle or ellipse E in the
// direction `a` meets it (the ellipse of radii r along the tilt and
// r * henpei across it).
Tpointdbl RenSunpoEllipsePoint(const Rdata& E, double a);

// The radius line of E towards (px, py): from the centre to the point of E
// in that direction; `ang` the direction, in [0, 360).
void HankeiSenKeisan(const Rdata& E, Rdata& L, double px, double py, double& ang);

// The diameter line of E through the direction of (px, py): from the point
// of E in that direction to the point in the opposite one.
void ChokkeiSenKeisan(const Rdata& E, Rdata& L, double px, double py, double& ang);

// The length along the circle or ellipse A between its points in the
// directions a1 and a2 seen from its centre, counter-clockwise from a1:
// r times the sweep for a circle, the length along the tilted ellipse
// between those points otherwise. Paper millimetres.
double RenSunpoArcLength(const Rdata& A, double a1, double a2);

// The arc-length dimension of the measured circle or ellipse A on the
// dimension circle B from P1 (x1, y1) to P2 (x2, y2), counter-clockwise:
// a1, a2 the directions of P1 and P2 from the centre of A, `dir` that of P1
// seen from P2 (the text's direction), (mx, my) the middle of the arc on
// B, `text` the length along A times `Scale` (SunpoAtai_Mozi).
void EnsyuAtaiKeisan(const Rdata& A, const Rdata& B, double x1, double y1, double x2, double y2,
                     double& dir, double& a1, double& a2, QString& text, double& mx, double& my,
                     double Scale, const RSunpoSettei& s);

// As EnsyuAtaiKeisan with the directions taken about the centre of B and
// the text the angle of the sweep (KakudoAtai_Mozi).
void KakudoAtaiKeisan(const Rdata& B, double x1, double y1, double x2, double y2, double& dir,
                      double& a1, double& a2, QString& text, double& mx, double& my,
                      const RSunpoSettei& s);

// The wing ends of the arrows at both ends of a dimension arc running
// counter-clockwise from T1 (x1, y1) at angle ang1 to T2 (x2, y2) at ang2:
// W1, W2 at T1 and W3, W4 at T2, opening along the arc. Only with arrows as
// end marks (s.Tanbustori 1) and a length (s.YaNagasa not 0); otherwise
// nothing is written and false is returned.
bool EnYaKeisan(double x1, double y1, double x2, double y2, double ang1, double ang2,
                double& w1x, double& w1y, double& w2x, double& w2y, double& w3x, double& w3y,
                double& w4x, double& w4y, const RSunpoSettei& s);

// The same for a straight dimension line T1-T2 whose direction from T1 to
// T2 is ang + 180: the arrowheads point outwards at both ends.
bool SenYaKeisan(double x1, double y1, double x2, double y2, double ang, double& w1x,
                 double& w1y, double& w2x, double& w2y, double& w3x, double& w3y, double& w4x,
                 double& w4y, const RSunpoSettei& s);
