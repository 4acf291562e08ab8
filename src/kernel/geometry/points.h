#pragma once
// Points, directions and distances: the bottom layer of the plane geometry.
// World coordinates are millimetres on the paper with y upward; angles are
// degrees counter-clockwise from +x. Every routine is a pure free function:
// no state, no allocation, safe from any thread.

#include <cstdint>

// A point; also the result of routines that return one point.
struct Tpointdbl {
    double x;
    double y;
};

// The same two fields under a second name (member-section data, canvas fields).
struct TpointdblE {
    double x;
    double y;
};

// A segment from (x1, y1) to (x2, y2), or two result points.
struct TpointDblDbl {
    double x1;
    double y1;
    double x2;
    double y2;
};

// A segment with the pen number of the line it comes from; arrays of it are
// the typed outlines the back-erase cuts against.
struct TpointDblDbl2 {
    double x1;
    double y1;
    double x2;
    double y2;
    uint8_t typ;
};

// The value the intersection routines write into each coordinate of a point
// they did not find. A point counts as missing when both coordinates are at or
// below -89999, so values that went through a little arithmetic still count.
inline constexpr double kMissingPoint = -90000.0;
inline constexpr double kMissingPointLimit = -89999.0;

constexpr bool IsMissingPoint(double x, double y) {
    return x <= kMissingPointLimit && y <= kMissingPointLimit;
}
constexpr bool IsMissingPoint(const Tpointdbl& p) { return IsMissingPoint(p.x, p.y); }

// Degrees to radians and back, with the factors the whole program uses.
inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;

// Folds once: >= 360 loses 360, < 0 gains 360, anything else (NaN too) stays.
// 725 gives 365, -400 gives -40, 360 gives 0.
double AngleNormalize(double a);

// Folds once into (0, 360]: >= 360 loses 360, <= 0 gains 360, so 0 gives 360
// (arc ends stored this way never read as an empty sweep), 360 gives 0 and
// 720 gives 360. Anything else (NaN too) stays.
double Kakudo360(double a);

// Direction from (x1, y1) to (x2, y2) in [0, 360]; a zero vector gives 0.
double VectorAngleDeg(double x1, double y1, double x2, double y2);

double PointDistance(double x1, double y1, double x2, double y2);
inline double PointDistance(Tpointdbl a, Tpointdbl b) { return PointDistance(a.x, a.y, b.x, b.y); }

inline Tpointdbl Midpoint(Tpointdbl a, Tpointdbl b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The point at `distance` from (x0, y0) in the direction `angle`.
void PolarPoint(double& x, double& y, double angle, double distance, double x0, double y0);

// The point at `distance` from (x0, y0) in the direction `angle` (degrees),
// exact on the axes: an angle within 0.001 degree of 0 or 360, 90, 180 or
// 270 (tested in this order) gives the point on that axis without going
// through cos and sin, so corners and tangent points land on round values.
Tpointdbl QuarterExactPoint(double x0, double y0, double angle, double distance);

// The quarter turn `angle` (degrees) stands for: 0 within 0.001 degree of 0
// or 360, 1 of 90, 2 of 180, 3 of 270, tested in this order, the bound
// included (90.0004 is 90, 0.0009 is 0, 359.9995 is 0); -1 for any other
// angle, NaN too. The angle is taken as given: -90 is no quarter turn.
int QuarterTurnOf(double angle);

// Which angle the quarter test of a turn looks at: the one given, or that
// angle folded once (AngleNormalize), so that -90 counts as 270. Either way
// cos and sin take the angle as given.
enum class QuarterFold : uint8_t { AsGiven, Once };

// (dx, dy) turned counter-clockwise by `angle` degrees. At a quarter turn
// (QuarterTurnOf) the components are only swapped and negated, so turned
// rectangles and frames land on round values; any other angle goes through
// cos and sin of angle * kDegToRad: (dx cos - dy sin, dx sin + dy cos).
Tpointdbl QuarterExactTurn(double dx, double dy, double angle,
                           QuarterFold fold = QuarterFold::AsGiven);

// P turned counter-clockwise about C by `angle` degrees, by the same rule:
// P itself at 0 or 360, C plus the swapped offset at the other quarter
// turns, otherwise (cx + dx cos - dy sin, cy + dx sin + dy cos) with
// (dx, dy) = P - C, summed from the left.
Tpointdbl QuarterExactTurnAbout(Tpointdbl p, Tpointdbl c, double angle,
                                QuarterFold fold = QuarterFold::AsGiven);

// QuarterExactTurnAbout for many points about one centre by one angle: the
// same results, the angle's quarter and its cosine and sine worked out once.
class QuarterExactTurner {
public:
    QuarterExactTurner(Tpointdbl c, double angle, QuarterFold fold = QuarterFold::AsGiven);
    Tpointdbl operator()(Tpointdbl p) const;

private:
    Tpointdbl c_;
    int quarter_;
    double co_ = 1, si_ = 0;
};

// (dx, dy) turned counter-clockwise by `angle` and added to (x0, y0).
void OffsetRotatePoint(double& x, double& y, double angle, double dx, double dy, double x0,
                       double y0);

// Foot of the perpendicular from (px, py) on the infinite line through the two
// points, projected from the first: (x1, y1) + t (P2 - P1), t the dot
// product over the squared length. The caller has made sure the line has a
// length.
Tpointdbl LineFoot(double x1, double y1, double x2, double y2, double px, double py);

// Foot of the perpendicular from (px, py) on the infinite line through the two
// points: exact for a line within 1e-16 of vertical or horizontal, otherwise
// LineFoot from the end of smaller x. False (outputs untouched) for a slanted
// segment no longer than 1e-6.
bool PerpFoot(double& fx, double& fy, double x1, double y1, double x2, double y2, double px,
              double py);

// PerpFoot, or the line's first end (x1, y1) where a slanted segment is too
// short for a foot: the height over such a base is the distance to that end.
Tpointdbl PerpFootOrFirstEnd(double x1, double y1, double x2, double y2, double px, double py);

// The angle between the directions P1 -> P2 and P3 -> P4, 0 to 180 degrees:
// the difference of their VectorAngleDeg, or what it lacks of a full turn
// when that is smaller. A zero vector points along +x.
double KousaKakudo(Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, Tpointdbl p4);

// The segment moved sideways by `distance`: to the left of its direction when
// `left` is non-zero, to the right otherwise.
TpointDblDbl SegOffset(uint8_t left, double x1, double y1, double x2, double y2,
                       double distance);

// One of the two parallel copies at `distance`: with `near` set the copy on the
// side of (px, py), otherwise the other one; the left copy when P is on the line.
TpointDblDbl SegOffsetToPoint(int32_t near, double x1, double y1, double x2, double y2,
                              double px, double py, double distance);

// Angle lock of rubber bands: the direction from (x0, y0) to (x, y) snapped to
// base + k * step. Throws RangeError when k does not fit a 32-bit integer.
Tpointdbl AngleStepSnap(double x0, double y0, double x, double y, double base, double step,
                        double length);

// As AngleStepSnap, but a step of 0 becomes 0.00001 degree instead of
// returning the pointer unchanged.
Tpointdbl AngleStepSnap2(double x0, double y0, double x, double y, double base, double step,
                         double length);

// Whether angle2 lies in the 7-degree window around angle1; side 1 at or after
// angle1, 0 before it. False leaves `side` untouched.
bool AngleNear7(double angle1, double angle2, uint8_t& side);

// Orders two end angles of a three-point arc so that the counter-clockwise
// sweep from a to b passes the direction x.
void OrderAroundValue(double& a, double& b, double x);

// Cuts x to `digits` decimals toward zero after a small nudge away from zero.
// When the scaled value lies outside the 64-bit integer range (or is NaN), x
// comes back unchanged.
double TruncDigits(int32_t digits, double x);
