#pragma once
// The geometry of the chain's centre lines (sub-type 6), circle division
// (10) and two sides (11) that stands apart from the chain's state: the
// distance of a point from a line, the number of lines at a spacing, the
// two lines of a thick pair between two selected lines, the apex of a
// triangle from its base angles. Pure computation; paper millimetres,
// degrees counter-clockwise from +x.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>

// The distance of (px, py) from the infinite line through A and B, through
// its perpendicular foot; a line without a foot gives the distance from A.
double TenSenKyori(double px, double py, double ax, double ay, double bx, double by);

// The number of lines at the spacing `pitch` between two boundaries: the
// distance between them at the picks (x1, y1) and (x2, y2) (on a line
// record the foot of its pick point, on any other record the pick point
// itself) in whole spacings, 1 when that is below 2, at most 100. A spacing
// of 0 or less gives 1.
int32_t CyusinHonsu(const Rdata& R1, const Rdata& R2, double pitch, double x1, double y1,
                    double x2, double y2);

// The two lines of a thick pair for the segment (x1, y1)-(x2, y2) whose
// ends lie on the selected lines B1 and B2: the segment shifted by -h1
// (L1) and by +h2 (L2) sideways, each cut where it meets B1 (its first
// end) and B2 (its second end). A selected line parallel to the shifted
// segment (determinant within 1e-7) keeps the shifted segment's own end.
void AtumiSenKeisan(TpointDblDbl& L1, TpointDblDbl& L2, const Rdata& B2, const Rdata& B1,
                    double h1, double h2, double x1, double y1, double x2, double y2);

// The apex A of the triangle over the base P1 -> P2 with the angle a1 at P1
// and a2 at P2 (kind 1: degrees; any other kind: slopes, rise per 10), on
// the left of the base, and its mirror image A2 across the base. False,
// with A and A2 (0, 0), when the angles reach 180 together or the two
// sides are parallel.
bool TyotenKeisan(uint8_t kind, double a1, double a2, Tpointdbl P1, Tpointdbl P2, Tpointdbl& A,
                  Tpointdbl& A2);

