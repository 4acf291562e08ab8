#pragma once
// The infinite line midway between two references, each a picked line or a
// read point: the bisector of two crossing lines on the side the picks
// choose, the middle parallel of two parallel lines, the parallel halfway
// between a line and a point, or the perpendicular bisector of two points.
// The result is a point on the centre line and a second point 100 drawing
// units along it; the command projects its own clicks onto that line.

#include "kernel/geometry/points.h"

#include <cstdint>

// What the construction makes of two references.
enum class CentreLineOutcome : uint8_t {
    Stored,    // the centre line is in the result
    Collinear, // two lines on one straight line: no centre line
};

// The combination code: the first reference adds 0 for a line and 1 for a
// point, the second 1 for a line and 3 for a point (1 line-line, 2
// point-line, 3 line-point, 4 point-point). P1 and P2 are the first and
// second click: the pick points of line references, the references
// themselves when they are points. L1 and L2 are read only where the code
// makes that reference a line.
//
// A line too short to have a perpendicular foot stands for the point at its
// first end, so the pair is computed as one with that reference a point.
// `Hit_sen` is written only when the outcome is Stored.
CentreLineOutcome CentreLineKeisan(int32_t Cyusen_ban, const TpointDblDbl& L1,
                                   const TpointDblDbl& L2, double x1, double y1, double x2,
                                   double y2, TpointDblDbl& Hit_sen);
