#pragma once
// What the division by count and the division by pitch share: the sideways
// move of a line, the pairing of a reference line's ends with the point the
// user picked it at, the half thickness of division members and the bound
// on the number of divisions.

#include "kernel/numbers.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>

namespace line_division {

// The line moved sideways by d: to the left of its direction (first end to
// second end) for d > 0, to the right for d < 0. A line shorter than 1e-4
// on both axes stays where it is.
inline TpointDblDbl ShiftLine(const TpointDblDbl& l, double d)
{
    return SegOffset(1, l.x1, l.y1, l.x2, l.y2, d);
}

// The line's ends into four fields of the division objects.
inline void Unpack(const TpointDblDbl& l, double& x1, double& y1, double& x2, double& y2)
{
    x1 = l.x1;
    y1 = l.y1;
    x2 = l.x2;
    y2 = l.y2;
}

// The line with its first end the one nearer (px, py); on a tie the ends
// keep their order.
inline TpointDblDbl OrientFrom(double x1, double y1, double x2, double y2, double px, double py)
{
    const double d1 = PointDistance(px, py, x1, y1);
    const double d2 = PointDistance(px, py, x2, y2);
    if (d2 < d1)
        return {x2, y2, x1, y1};
    return {x1, y1, x2, y2};
}

// Half the thickness of a division member: the caller's own thickness when
// it gives one, otherwise the shared thickness setting (a real length)
// brought to paper by the group scale. A scale of (nearly) 0 divides by 1,
// as every real length of the write group does, so a group without a scale
// never yields infinite offsets.
inline double HalfThickness(double atumi, double scale)
{
    if (atumi > 0)
        return atumi / 2;
    const double divisor = ScaleDivisor(scale);
    return KomandSet2.Bun_atumi / divisor / 2;
}

// Whether a number of parts (or of lines) is more than the program draws.
// The count is taken as a double, before any conversion, since a tiny pitch
// can ask for more than an integer holds.
inline bool TooManyParts(double count)
{
    return count > kMaxDivisions;
}

} // namespace line_division
