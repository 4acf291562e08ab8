/*
 * Measures directions and distances, turns and places points and drops perpendiculars, with angles
 * in degrees until cos or sin needs radians. The QuarterExact routines first ask QuarterTurnOf
 * about the angle and at a quarter turn only swap, negate or add coordinates; other angles go
 * through cos and sin. The angle snaps chain the rest: VectorAngleDeg gives the pointer's
 * direction, StepSnap rounds it to a step, QuarterExactPoint puts a point that way and PerpFoot
 * brings the pointer onto the line. PerpFoot leaves its outputs alone when it fails, so its
 * callers here fill in a fallback first.
 */
#include "kernel/geometry/points.h"

#include <cmath>

#include "kernel/numbers.h"

double AngleNormalize(double a) {
    if (a >= 360.0) return a - 360.0;
    if (a < 0.0) return a + 360.0;
    return a;
}

double Kakudo360(double a) {
    if (a >= 360.0) return a - 360.0;
    if (a <= 0.0) return a + 360.0;
    return a;
}

double VectorAngleDeg(double x1, double y1, double x2, double y2) {
    double a = std::atan2(y2 - y1, x2 - x1) * kRadToDeg;
    // atan2 answers from -180 to 180, so directions below the x axis come out negative and gain a
    // turn: straight down is -90 and becomes 270.
    if (a < 0.0) a = a + 360.0;
    return a;
}

int QuarterTurnOf(double angle) {
    if (std::fabs(angle) <= 0.001 || std::fabs(angle - 360.0) <= 0.001) return 0;
    if (std::fabs(angle - 90.0) <= 0.001) return 1;
    if (std::fabs(angle - 180.0) <= 0.001) return 2;
    if (std::fabs(angle - 270.0) <= 0.001) return 3;
    return -1;
}

namespace kernel {
namespace {

// The fold serves this test alone. With Once, -90 is looked up as 270 and gives quarter 3; AsGiven
// finds no quarter in it and leaves it to cos and sin.
int QuarterOf(double angle, QuarterFold fold) {
    return QuarterTurnOf(fold == QuarterFold::Once ? AngleNormalize(angle) : angle);
}

// Counter-clockwise: quarter 1 takes (3, 1) to (-1, 3). Any number outside 1 to 3 returns the
// offset unturned, so callers must sort out the -1 of QuarterOf before they come here.
Tpointdbl QuarterTurned(int quarter, double dx, double dy) {
    switch (quarter) {
        case 1: return {-dy, dx};
        case 2: return {-dx, -dy};
        case 3: return {dy, -dx};
        default: return {dx, dy};
    }
}

}  // namespace
}  // namespace kernel

Tpointdbl QuarterExactTurn(double dx, double dy, double angle, QuarterFold fold) {
    const int quarter = kernel::QuarterOf(angle, fold);
    if (quarter >= 0) return kernel::QuarterTurned(quarter, dx, dy);
    const double r = angle * kDegToRad;
    const double c = std::cos(r);
    const double s = std::sin(r);
    return {dx * c - dy * s, dx * s + dy * c};
}

QuarterExactTurner::QuarterExactTurner(Tpointdbl c, double angle, QuarterFold fold)
    : c_(c), quarter_(kernel::QuarterOf(angle, fold)) {
    // At a quarter turn the cosine and sine keep their defaults of 1 and 0; the call operator
    // tests quarter_ first and never reads them then.
    if (quarter_ < 0) {
        const double r = angle * kDegToRad;
        co_ = std::cos(r);
        si_ = std::sin(r);
    }
}

Tpointdbl QuarterExactTurner::operator()(Tpointdbl p) const {
    // Unturned, P stays as it was: C + (P - C) need not give P back.
    if (quarter_ == 0) return p;
    const double dx = p.x - c_.x;
    const double dy = p.y - c_.y;
    if (quarter_ > 0) {
        const Tpointdbl t = kernel::QuarterTurned(quarter_, dx, dy);
        return {c_.x + t.x, c_.y + t.y};
    }
    return {c_.x + dx * co_ - dy * si_, c_.y + dx * si_ + dy * co_};
}

// Goes through the turner so that one point and a whole series about the same centre come out
// identical to the last bit.
Tpointdbl QuarterExactTurnAbout(Tpointdbl p, Tpointdbl c, double angle, QuarterFold fold) {
    return QuarterExactTurner(c, angle, fold)(p);
}

Tpointdbl QuarterExactPoint(double x0, double y0, double angle, double distance) {
    // The coordinate a quarter turn leaves alone is handed back as it came,
    // not with a zero added.
    switch (QuarterTurnOf(angle)) {
        case 0: return {x0 + distance, y0};
        case 1: return {x0, y0 + distance};
        case 2: return {x0 - distance, y0};
        case 3: return {x0, y0 - distance};
        default: break;
    }
    const double r = angle * kDegToRad;
    return {x0 + distance * std::cos(r), y0 + distance * std::sin(r)};
}

double PointDistance(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

// Exact along +x only, unlike QuarterExactPoint: at 90 degrees the cosine leaves a trace of
// rounding in x. The base point comes by value, so x and y may be the very variables it was read
// from.
void PolarPoint(double& x, double& y, double angle, double distance, double x0, double y0) {
    const double f = AngleNormalize(angle);
    if (std::fabs(f) <= 1e-6) {
        x = x0 + distance;
        y = y0;
        return;
    }
    // The unfolded angle goes to cos and sin; only the shortcut looks at the fold.
    const double r = angle * kDegToRad;
    x = x0 + distance * std::cos(r);
    y = y0 + distance * std::sin(r);
}

void OffsetRotatePoint(double& x, double& y, double angle, double dx, double dy, double x0,
                       double y0) {
    const double r = angle * kDegToRad;
    const double c = std::cos(r);
    const double s = std::sin(r);
    x = x0 + dx * c - dy * s;
    y = y0 + dx * s + dy * c;
}

Tpointdbl LineFoot(double x1, double y1, double x2, double y2, double px, double py) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // t is not held to 0..1, so the foot may lie beyond either end: for (0, 0) to (4, 0) and P =
    // (6, 3) it is 24 / 16 = 1.5 and the foot is (6, 0).
    const double t = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
    return {x1 + t * dx, y1 + t * dy};
}

bool PerpFoot(double& fx, double& fy, double x1, double y1, double x2, double y2, double px,
              double py) {
    // A segment whose two ends coincide passes this test as well and is treated as vertical; the
    // length test below is reached by slanted segments alone.
    if (std::fabs(x1 - x2) <= 1e-16) {
        fx = x1;
        fy = py;
        return true;
    }
    if (std::fabs(y1 - y2) <= 1e-16) {
        fx = px;
        fy = y1;
        return true;
    }
    double ax = x1, ay = y1, bx = x2, by = y2;
    // Starting from the end of smaller x makes the foot the same to the last bit whichever way
    // round the segment is given.
    if (!(x1 <= x2)) {
        ax = x2;
        ay = y2;
        bx = x1;
        by = y1;
    }
    const double ex = bx - ax;
    const double ey = by - ay;
    // Compared squared: 1e-12 stands for a length of 1e-6. Below that the division in LineFoot
    // would magnify rounding errors.
    if (ex * ex + ey * ey <= 1e-12) return false;
    const Tpointdbl f = LineFoot(ax, ay, bx, by, px, py);
    fx = f.x;
    fy = f.y;
    return true;
}

Tpointdbl PerpFootOrFirstEnd(double x1, double y1, double x2, double y2, double px, double py) {
    Tpointdbl f{x1, y1};
    // The result is dropped on purpose: on false, f still holds the first end it was filled with.
    PerpFoot(f.x, f.y, x1, y1, x2, y2, px, py);
    return f;
}

double KousaKakudo(Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, Tpointdbl p4) {
    const double d =
        std::fabs(VectorAngleDeg(p1.x, p1.y, p2.x, p2.y) - VectorAngleDeg(p3.x, p3.y, p4.x, p4.y));
    // Directions of 350 and 10 differ by 340, which lacks 20 of a full turn, so the answer is 20.
    const double rest = std::fabs(d - 360.0);
    return d > rest ? rest : d;
}

namespace kernel {
namespace {

// Both parallel copies share this; the callers decide about a zero distance.
TpointDblDbl MoveSideways(bool left, double x1, double y1, double x2, double y2,
                          double distance) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Guards the division by len: a segment this short has no usable direction and comes back
    // unmoved. Otherwise (0, 0) to (10, 0) moved left by 2 becomes (0, 2) to (10, 2), and a
    // negative distance moves it to the other side.
    if (std::fabs(dx) < 1e-4 && std::fabs(dy) < 1e-4) return {x1, y1, x2, y2};
    const double len = std::sqrt(dx * dx + dy * dy);
    double mx, my;
    if (left) {
        mx = -dy * distance / len;
        my = dx * distance / len;
    } else {
        mx = dy * distance / len;
        my = -dx * distance / len;
    }
    return {x1 + mx, y1 + my, x2 + mx, y2 + my};
}

Tpointdbl StepSnap(double x0, double y0, double x, double y, double base, double step,
                   double length) {
    const double theta = VectorAngleDeg(x0, y0, x, y);
    // Steps are counted from base, not from +x. With base 0 and step 15, a direction of 52 gives
    // 3.47 steps and snaps to 45, while 53 gives 3.53 and snaps to 60.
    const double q = AngleNormalize(theta - base) / step;
    // k is a 32-bit integer: a step so fine that it does not fit is a range error.
    const int32_t tq = Trunc32(q);
    const double f = q - static_cast<double>(tq);
    int32_t k = tq;
    // An exact half goes up to the next step. The sum is formed in 64 bits, so that one past the
    // largest 32-bit value reaches the check instead of overflowing.
    if (!(f < 0.5)) k = CheckedInt32(static_cast<int64_t>(tq) + 1);
    // The fold catches rounding up past the full turn: 355 at step 15 gives k = 24, thus 360,
    // which becomes 0.
    const double phi = AngleNormalize(static_cast<double>(k) * step + base);

    // A length of 0 asks for the pointer's own reach: the 100 then merely fixes the direction, and
    // the pointer is dropped onto that line, so (10, 1) snapped to 0 degrees about the origin
    // gives (10, 0).
    const double len = (length == 0.0) ? 100.0 : length;
    const Tpointdbl snapped = QuarterExactPoint(x0, y0, phi, len);
    const double qx = snapped.x;
    const double qy = snapped.y;
    if (length != 0.0) return {qx, qy};

    // The line through the base point and Q is 100 long, so the foot always exists.
    Tpointdbl result{x, y};
    PerpFoot(result.x, result.y, x0, y0, qx, qy, x, y);
    return result;
}

}  // namespace
}  // namespace kernel

TpointDblDbl SegOffset(uint8_t left, double x1, double y1, double x2, double y2,
                       double distance) {
    if (distance == 0.0) return {x1, y1, x2, y2};
    return kernel::MoveSideways(left != 0, x1, y1, x2, y2, distance);
}

TpointDblDbl SegOffsetToPoint(int32_t near, double x1, double y1, double x2, double y2,
                              double px, double py, double distance) {
    const TpointDblDbl a = kernel::MoveSideways(true, x1, y1, x2, y2, distance);
    const TpointDblDbl b = kernel::MoveSideways(false, x1, y1, x2, y2, distance);
    // A copy too short for a foot is the unmoved segment on both sides, so
    // the choice between them does not matter then.
    double fax = px, fay = py, fbx = px, fby = py;
    PerpFoot(fax, fay, a.x1, a.y1, a.x2, a.y2, px, py);
    PerpFoot(fbx, fby, b.x1, b.y1, b.x2, b.y2, px, py);
    const double da = PointDistance(px, py, fax, fay);
    const double db = PointDistance(px, py, fbx, fby);
    // Both comparisons are strict, so a tie gives the left copy for either value of near. For (0,
    // 0) to (10, 0), distance 2 and P = (5, 3), the left copy is 1 away and the right one 5: near
    // picks the left, otherwise the right.
    if (near != 0) return (db < da) ? b : a;
    return (da < db) ? b : a;
}

Tpointdbl AngleStepSnap(double x0, double y0, double x, double y, double base, double step,
                        double length) {
    // Must come before StepSnap, which divides by the step. The length plays no part here.
    if (step == 0.0) return {x, y};
    return kernel::StepSnap(x0, y0, x, y, base, step, length);
}

Tpointdbl AngleStepSnap2(double x0, double y0, double x, double y, double base, double step,
                         double length) {
    // Fine enough to feel free, yet 360 / 0.00001 is 36 million steps, well inside 32 bits.
    if (step == 0.0) step = 0.00001;
    return kernel::StepSnap(x0, y0, x, y, base, step, length);
}

bool AngleNear7(double angle1, double angle2, uint8_t& side) {
    const double d = angle2 - angle1;
    // The window is half open: 7 before angle1 still belongs to it, 7 after does not. The two
    // tests further down keep the same bounds.
    if (0.0 <= d && d < 7.0) {
        side = 1;
        return true;
    }
    if (-7.0 <= d && d < 0.0) {
        side = 0;
        return true;
    }
    // The window reaching across 0: for 3 and 358 the difference is 355, which really means 5
    // before. The next test is its mirror, 358 and 3 giving -355, or 5 after.
    if (0.0 <= angle1 && angle1 < 7.0 && 353.0 <= d && d < 360.0) {
        side = 0;
        return true;
    }
    if (353.0 <= angle1 && angle1 < 360.0 && -360.0 <= d && d < -353.0) {
        side = 1;
        return true;
    }
    return false;
}

void OrderAroundValue(double& a, double& b, double x) {
    const double lo = (a < b) ? a : b;
    const double hi = (a < b) ? b : a;
    // If x lies between the two, the sweep runs from the smaller to the larger; otherwise it has
    // to pass through 0. Ends 10 and 350 stay in that order for x = 90 but become 350, 10 for x =
    // 0.
    if (lo <= x && x < hi) {
        a = lo;
        b = hi;
    } else {
        a = hi;
        b = lo;
    }
}

namespace kernel {
namespace {

double PowerOfTen(int32_t digits) {
    double s = 1.0;
    // Negated in 64 bits because the lowest 32-bit integer has no positive counterpart.
    const int64_t n = digits < 0 ? -static_cast<int64_t>(digits) : digits;
    // Past 400 the product is infinite already; stop there.
    for (int64_t i = 0; i < n && i < 400; ++i) s *= 10.0;
    return digits < 0 ? 1.0 / s : s;
}

}  // namespace
}  // namespace kernel

double TruncDigits(int32_t digits, double x) {
    int64_t cut = 0;
    if (digits == 0) {
        const double v = (x >= 0.0) ? x + 0.001 : x - 0.001;
        if (!TryTrunc(v, cut)) return x;
        return static_cast<double>(cut);
    }
    const double s = kernel::PowerOfTen(digits);
    // The nudge makes up for products that fall just short: 0.29 * 100 is 28.999999999999996 and
    // would be cut to 0.28 without it. It is added after scaling, so it is a ten-thousandth of the
    // last digit kept.
    const double v = (x >= 0.0) ? x * s + 0.0001 : x * s - 0.0001;
    if (!TryTrunc(v, cut)) return x;
    return static_cast<double>(cut) / s;
}
