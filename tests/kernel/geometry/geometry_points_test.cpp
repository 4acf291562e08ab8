/*
 * Pins down the plane-geometry helpers on angles, points and segments, mostly by running tables of
 * inputs against expected results. EXPECT_EQ on doubles demands the same value to the last bit, so
 * it stands where a helper takes an exact shortcut or must evaluate one particular expression;
 * EXPECT_NEAR and EXPECT_DOUBLE_EQ stand where rounding is accepted. Many cases sit right at a
 * boundary: the 0/360 seam, the 0.001 degree bound round an axis, half a snapping step, segments
 * too short to have a direction. Some results are checked through VectorAngleDeg, PointDistance or
 * PolarPoint, so a fault in one of those also shows up in the snapping tests.
 */
#include "kernel/geometry/points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/numbers.h"

namespace geometry_points_test {

namespace {

// NaN compares unequal even to itself, so results are tested with std::isnan and never with
// EXPECT_EQ against this constant.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One turn at most is added or taken away: 725 gives 365 and -400 gives -40, both still outside 0
// to 360. A caller with angles further out must fold them again.
TEST(AngleNormalize, FoldsOnceOnly) {
    struct Case {
        double in, out;
    } cases[] = {
        {360, 0}, {720, 360}, {725, 365}, {-0.5, 359.5}, {-360, 0},
        {-400, -40}, {359.999, 359.999}, {0, 0}, {-720, -360},
    };
    for (const Case& c : cases) EXPECT_EQ(AngleNormalize(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(AngleNormalize(kNaN)));
}

// Unlike AngleNormalize, an angle of 0 comes out as 360, while 360 itself comes out as 0. The fold
// therefore must not be applied twice: 0 becomes 360 and then 0 again.
TEST(Kakudo360, FoldsOnceIntoTheHalfOpenTurnEndingAt360) {
    struct Case {
        double in, out;
    } cases[] = {
        {0, 360}, {360, 0}, {359.5, 359.5}, {-10, 350}, {-360, 0}, {720, 360}, {0.001, 0.001},
    };
    for (const Case& c : cases) EXPECT_EQ(Kakudo360(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(Kakudo360(kNaN)));
}

// A zero vector counts as direction 0. The result can be 360 itself, so code that needs an angle
// strictly below 360 has to fold it.
TEST(VectorAngleDeg, DirectionsIncludingTheSeam) {
    struct Case {
        double x2, y2, out;
    } cases[] = {
        {0, 0, 0}, {1, 0, 0}, {1, 1, 45}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270},
        // A hair clockwise of +x: the +360 rounds to 360 itself.
        {1, -1e-300, 360},
    };
    for (const Case& c : cases) EXPECT_EQ(VectorAngleDeg(0, 0, c.x2, c.y2), c.out) << c.x2 << "," << c.y2;
    EXPECT_EQ(VectorAngleDeg(5, 5, 5, 10), 90.0);
}

TEST(PointDistance, Euclidean) {
    EXPECT_EQ(PointDistance(1, 2, 4, 6), 5.0);
    EXPECT_EQ(PointDistance(4, 6, 1, 2), 5.0);
    EXPECT_EQ(PointDistance(3, 3, 3, 3), 0.0);
}

// Angles that fold to 0, or lie a hair from it, skip cos and sin. At 0.0000005 degrees the sine
// times 7 would otherwise lift y by about 6e-8, and at 360 the rounded sine would leave y just
// short of 2.
TEST(PolarPoint, ZeroDirectionIsExactOthersGoThroughCosSin) {
    double x = 0, y = 0;
    PolarPoint(x, y, 360, 7, 1, 2);
    EXPECT_EQ(x, 8.0);
    EXPECT_EQ(y, 2.0);
    PolarPoint(x, y, 0.0000005, 7, 1, 2);
    EXPECT_EQ(x, 8.0);
    EXPECT_EQ(y, 2.0);
    // No shortcut at 90: the rounding of cos shows.
    PolarPoint(x, y, 90, 10, 0, 0);
    // The cosine of the rounded 90 degrees is about 6e-17, so x is tiny but not zero. Callers that
    // need a true vertical use the QuarterExact functions.
    EXPECT_EQ(x, 10 * std::cos(90 * kDegToRad));
    EXPECT_NE(x, 0.0);
    EXPECT_EQ(y, 10.0);
    // The unfolded angle is used: 450 is 90 up to rounding.
    PolarPoint(x, y, 450, 10, 0, 0);
    EXPECT_EQ(x, 10 * std::cos(450 * kDegToRad));
    EXPECT_NEAR(y, 10.0, 1e-12);
}

// Which quarter turn an angle stands for, the bound of 0.001 degree
// included; the angle is not folded.
TEST(QuarterTurnOf, AxisAnglesWithinTheBound) {
    struct Case {
        double angle;
        int quarter;
    } cases[] = {
        {0, 0},          {0.0009, 0},     {0.001, 0},    {-0.001, 0},   {0.0011, -1},
        {359.9995, 0},   {360, 0},        {360.0005, 0}, {89.9995, 1},  {90.0004, 1},
        {90.0011, -1},   {180, 2},        {179.9991, 2}, {270, 3},      {270.0009, 3},
        {45, -1},        {-90, -1},       {450, -1},     {kNaN, -1},
    };
    // -1 means no quarter turn. 359.9995 and 360 give 0 just as 0 does, but 450 and -90 match no
    // axis, and NaN falls through to -1 as well.
    for (const Case& c : cases) EXPECT_EQ(QuarterTurnOf(c.angle), c.quarter) << c.angle;
}

// A quarter turn only swaps coordinates and changes signs, so nothing is rounded: 90 takes (x, y)
// to (-y, x), here (3, 4) to (-4, 3), and 270 takes it to (y, -x), here (4, -3).
TEST(QuarterExactTurn, QuartersSwapOthersTurnThroughCosSin) {
    struct Case {
        double angle;
        double x, y;
    } cases[] = {
        {0, 3, 4}, {0.001, 3, 4}, {359.9995, 3, 4}, {90, -4, 3}, {90.0004, -4, 3},
        {180, -3, -4}, {270, 4, -3},
    };
    for (const Case& c : cases) {
        const Tpointdbl t = QuarterExactTurn(3, 4, c.angle);
        EXPECT_EQ(t.x, c.x) << c.angle;
        EXPECT_EQ(t.y, c.y) << c.angle;
    }
    // Just past the bound the rounding of cos and sin shows.
    const double r = 0.0011 * kDegToRad;
    const Tpointdbl slight = QuarterExactTurn(3, 4, 0.0011);
    EXPECT_EQ(slight.x, 3 * std::cos(r) - 4 * std::sin(r));
    EXPECT_EQ(slight.y, 3 * std::sin(r) + 4 * std::cos(r));
    const Tpointdbl slanted = QuarterExactTurn(1, 0, 30);
    EXPECT_EQ(slanted.x, std::cos(30 * kDegToRad));
    EXPECT_EQ(slanted.y, std::sin(30 * kDegToRad));
}

// Folded once, -90 is the quarter turn 270; cos and sin still see the
// angle as given.
TEST(QuarterExactTurn, FoldingForTheQuarterTestOnly) {
    // Unfolded, -90 is no quarter turn, so y is the rounded cosine, about 6e-17. Folded to 270,
    // the swap gives exactly (1, 0).
    const Tpointdbl asGiven = QuarterExactTurn(0, 1, -90);
    EXPECT_NE(asGiven.y, 0.0);
    const Tpointdbl folded = QuarterExactTurn(0, 1, -90, QuarterFold::Once);
    EXPECT_EQ(folded.x, 1.0);
    EXPECT_EQ(folded.y, 0.0);
    // -30 folds to 330, which is no quarter either, so the result must equal the unfolded call bit
    // for bit; cos and sin of 330 could differ in the last digits.
    const Tpointdbl back = QuarterExactTurn(1, 2, -30, QuarterFold::Once);
    const Tpointdbl unfolded = QuarterExactTurn(1, 2, -30);
    EXPECT_EQ(back.x, unfolded.x);
    EXPECT_EQ(back.y, unfolded.y);
    // Folded, -0.0005 becomes 359.9995, within the bound of a whole turn, so the point stays as it
    // is.
    EXPECT_EQ(QuarterExactTurn(5, 6, -0.0005, QuarterFold::Once).x, 5.0);
}

// With y = 0.7 and a centre at 1e16, where doubles lie 2 apart, subtracting and adding the centre
// back would give 0 instead of 0.7.
TEST(QuarterExactTurnAbout, UnturnedGivesThePointItself) {
    // C + (P - C) is not P here; the unturned point comes back unchanged.
    const Tpointdbl P{0.1, 0.7}, C{0.3, 1e16};
    for (double a : {0.0, 0.001, 360.0}) {
        const Tpointdbl t = QuarterExactTurnAbout(P, C, a);
        EXPECT_EQ(t.x, P.x) << a;
        EXPECT_EQ(t.y, P.y) << a;
    }
    const Tpointdbl q = QuarterExactTurnAbout({3, 1}, {1, 1}, 90);
    EXPECT_EQ(q.x, 1.0);
    EXPECT_EQ(q.y, 3.0);
    const Tpointdbl h = QuarterExactTurnAbout({3, 1}, {1, 1}, 180.0005);
    EXPECT_EQ(h.x, -1.0);
    EXPECT_EQ(h.y, 1.0);
    // Slanted: the centre plus the turned offset, summed from the left.
    const double co = std::cos(30 * kDegToRad), si = std::sin(30 * kDegToRad);
    const Tpointdbl s = QuarterExactTurnAbout({3, 5}, {1, 1}, 30);
    // The offset is (2, 4). The expected sum must keep this order of terms, since another grouping
    // may round differently and the comparison is exact.
    EXPECT_EQ(s.x, 1 + 2 * co - 4 * si);
    EXPECT_EQ(s.y, 1 + 2 * si + 4 * co);
    const Tpointdbl f = QuarterExactTurnAbout({3, 1}, {1, 1}, -270, QuarterFold::Once);
    EXPECT_EQ(f.x, 1.0);
    EXPECT_EQ(f.y, 3.0);
}

TEST(QuarterExactPoint, ExactOnTheAxesKeepingTheOtherCoordinate) {
    struct Case {
        double angle;
        double x, y;
    } cases[] = {
        {0.001, 12, -0.0}, {90, 2, 10}, {180.0009, -8, -0.0}, {270, 2, -10}, {359.9999, 12, -0.0},
    };
    for (const Case& c : cases) {
        const Tpointdbl p = QuarterExactPoint(2, -0.0, c.angle, 10);
        EXPECT_EQ(p.x, c.x) << c.angle;
        EXPECT_EQ(p.y, c.y) << c.angle;
        // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check. Adding a zero
        // offset to -0.0 would give +0.0; the sign survives only if the coordinate is copied.
        if (c.y == 0) {
            EXPECT_TRUE(std::signbit(p.y)) << c.angle << ": the y given is kept";
        }
    }
    const Tpointdbl p = QuarterExactPoint(1, 1, 60, 2);
    EXPECT_EQ(p.x, 1 + 2 * std::cos(60 * kDegToRad));
    EXPECT_EQ(p.y, 1 + 2 * std::sin(60 * kDegToRad));
}

// The offset (2, 1) turned by 90 is (-1, 2), which added to the centre (10, 20) gives (9, 22).
TEST(OffsetRotatePoint, TurnsTheOffsetCounterClockwise) {
    double x = 0, y = 0;
    OffsetRotatePoint(x, y, 90, 2, 1, 10, 20);
    EXPECT_NEAR(x, 9.0, 1e-12);
    EXPECT_NEAR(y, 22.0, 1e-12);
    OffsetRotatePoint(x, y, 0, 2, 1, 10, 20);
    EXPECT_EQ(x, 12.0);
    EXPECT_EQ(y, 21.0);
}

TEST(PerpFoot, AxisShortcutsSlantedAndDegenerate) {
    double fx = -1, fy = -1;
    // Zero length counts as vertical.
    EXPECT_TRUE(PerpFoot(fx, fy, 3, 4, 3, 4, 10, 20));
    EXPECT_EQ(fx, 3.0);
    EXPECT_EQ(fy, 20.0);
    EXPECT_TRUE(PerpFoot(fx, fy, 0, 5, 10, 5, 3, 9));
    EXPECT_EQ(fx, 3.0);
    EXPECT_EQ(fy, 5.0);
    // Not clamped to the segment; either end order.
    EXPECT_TRUE(PerpFoot(fx, fy, 10, 10, 0, 0, 30, 10));
    // The foot of (30, 10) on the line y = x is (20, 20), beyond the end at (10, 10).
    EXPECT_EQ(fx, 20.0);
    EXPECT_EQ(fy, 20.0);
    EXPECT_TRUE(PerpFoot(fx, fy, 0, 0, 10, 10, 10, 0));
    EXPECT_EQ(fx, 5.0);
    EXPECT_EQ(fy, 5.0);
    // A slanted segment too short for a foot leaves the outputs alone.
    fx = 111;
    fy = 222;
    // The length is about 1.4e-7 and neither difference is zero, so no axis shortcut applies.
    // Callers must look at the return value, because the outputs keep whatever they held before.
    EXPECT_FALSE(PerpFoot(fx, fy, 0, 0, 1e-7, 1e-7, 5, 5));
    EXPECT_EQ(fx, 111.0);
    EXPECT_EQ(fy, 222.0);
}

// Where PerpFoot would report failure, this variant gives the first end. The last two cases swap
// the ends of one short base to show that the end passed first is the one returned.
TEST(PerpFootOrFirstEnd, TheFootOrTheFirstEndOfABaseTooShort) {
    struct Case {
        double x1, y1, x2, y2, px, py, fx, fy;
    } cases[] = {
        {0, 0, 10, 10, 10, 0, 5, 5},            // slanted
        {2, 0, 2, 7, 9, 3, 2, 3},               // vertical
        {0, 4, 7, 4, 0, 0, 0, 4},               // horizontal, the foot beyond the side
        {1, 1, 1 + 1e-7, 1 + 1e-7, 5, 5, 1, 1}, // too short: the first end
        {1 + 1e-7, 1 + 1e-7, 1, 1, 5, 5, 1 + 1e-7, 1 + 1e-7},
    };
    for (const Case& c : cases) {
        const Tpointdbl f = PerpFootOrFirstEnd(c.x1, c.y1, c.x2, c.y2, c.px, c.py);
        EXPECT_DOUBLE_EQ(f.x, c.fx) << c.x1 << "," << c.y1;
        EXPECT_DOUBLE_EQ(f.y, c.fy) << c.x1 << "," << c.y1;
    }
}

// The result lies between 0 and 180: 315 and 45 differ by 270, which is more than half a turn, so
// the answer is 360 - 270 = 90. The pair on either side of 180 differs by only about 1.1e-7
// degrees.
TEST(KousaKakudo, AngleBetweenTwoDirectionsAcrossTheSeam) {
    struct Case {
        Tpointdbl p1, p2, p3, p4;
        double angle;
    } cases[] = {
        {{0, 0}, {1, 0}, {0, 0}, {0, 1}, 90},     // 0 and 90
        {{0, 0}, {0, 1}, {0, 0}, {1, 0}, 90},     // either order
        {{0, 0}, {1, -1}, {0, 0}, {1, 1}, 90},    // 315 and 45 meet across 0
        {{0, 0}, {1, 0}, {0, 0}, {-1, 0}, 180},
        {{0, 0}, {1, 0}, {5, 5}, {6, 5}, 0},      // parallel, apart
        {{0, 0}, {-1, -1e-9}, {0, 0}, {-1, 1e-9}, 2e-9 * 57.29577951308232},
        {{3, 3}, {3, 3}, {0, 0}, {0, 1}, 90},     // a zero vector along +x
    };
    for (const Case& c : cases)
        EXPECT_NEAR(KousaKakudo(c.p1, c.p2, c.p3, c.p4), c.angle, 1e-9) << c.angle;
    // The corner of a triangle at V between its neighbours U and W.
    const Tpointdbl v{0, 0}, u{4, 0}, w{0, 3};
    EXPECT_EQ(KousaKakudo(v, u, v, w), 90.0);
}

// Flag 1 moves the segment to the left of its direction, flag 0 to the right, and a negative
// distance swaps the two sides. With distance 0, or a segment about 7e-5 long, the segment comes
// back unmoved.
TEST(SegOffset, MovesSidewaysOrKeepsTheSegment) {
    const TpointDblDbl l = SegOffset(1, 0, 0, 10, 0, 2);
    EXPECT_EQ(l.x1, 0.0);
    EXPECT_EQ(l.y1, 2.0);
    EXPECT_EQ(l.x2, 10.0);
    EXPECT_EQ(l.y2, 2.0);
    const TpointDblDbl r = SegOffset(0, 0, 0, 10, 0, 2);
    EXPECT_EQ(r.y1, -2.0);
    EXPECT_EQ(r.y2, -2.0);

    const TpointDblDbl neg = SegOffset(1, 1, 2, 7, 11, -3);
    const TpointDblDbl pos = SegOffset(0, 1, 2, 7, 11, 3);
    EXPECT_EQ(neg.x1, pos.x1);
    EXPECT_EQ(neg.y1, pos.y1);
    EXPECT_EQ(neg.x2, pos.x2);
    EXPECT_EQ(neg.y2, pos.y2);

    for (const TpointDblDbl& s : {SegOffset(1, 1, 2, 7, 11, 0), SegOffset(1, 1, 2, 1.00005, 2.00005, 5)}) {
        EXPECT_EQ(s.x1, 1.0);
        EXPECT_EQ(s.y1, 2.0);
    }
    EXPECT_EQ(SegOffset(1, 1, 2, 7, 11, 0).x2, 7.0);
    EXPECT_EQ(SegOffset(1, 1, 2, 1.00005, 2.00005, 5).y2, 2.00005);
}

// Flag 1 gives the copy on P's side, flag 0 the one on the other side. The side is judged against
// the endless line, so (20, 0), past the segment's end, still counts as on it.
TEST(SegOffsetToPoint, NearFlagPicksPointsSide) {
    // P above a horizontal segment: the left copy (above) is the near one.
    EXPECT_EQ(SegOffsetToPoint(1, 0, 0, 10, 0, 5, 3, 2).y1, 2.0);
    EXPECT_EQ(SegOffsetToPoint(0, 0, 0, 10, 0, 5, 3, 2).y1, -2.0);
    EXPECT_EQ(SegOffsetToPoint(1, 0, 0, 10, 0, 5, -3, 2).y1, -2.0);
    EXPECT_EQ(SegOffsetToPoint(0, 0, 0, 10, 0, 5, -3, 2).y1, 2.0);
    // On the line: the left copy in both modes.
    EXPECT_EQ(SegOffsetToPoint(1, 0, 0, 10, 0, 20, 0, 2).y1, 2.0);
    EXPECT_EQ(SegOffsetToPoint(0, 0, 0, 10, 0, 20, 0, 2).y1, 2.0);
    // A slanted segment: P to the right of (0,0)->(10,10).
    const TpointDblDbl s = SegOffsetToPoint(1, 0, 0, 10, 10, 10, 0, 1);
    EXPECT_GT(s.x1, 0.0);
    EXPECT_LT(s.y1, 0.0);
}

TEST(AngleStepSnap, StepZeroReturnsThePointer) {
    // Without a step the length is ignored too: the 50 has no effect, unlike in AngleStepSnap2.
    const Tpointdbl p = AngleStepSnap(1, 2, 7.5, -3.25, 0, 0, 50);
    EXPECT_EQ(p.x, 7.5);
    EXPECT_EQ(p.y, -3.25);
}

// The step count is (theta - base) / step, rounded. At exactly 0.5 it goes to 1, giving 22.5 + 45
// = 67.5; rounding halves to even would give 0 and keep 22.5.
TEST(AngleStepSnap, HalfStepRoundsUp) {
    // theta = 45 exactly; 45 - 22.5 = 22.5 is half of 45.
    Tpointdbl p = AngleStepSnap(0, 0, 1, 1, 22.5, 45, 10);
    EXPECT_NEAR(VectorAngleDeg(0, 0, p.x, p.y), 67.5, 1e-9);
    EXPECT_DOUBLE_EQ(PointDistance(0, 0, p.x, p.y), 10.0);
    p = AngleStepSnap(0, 0, 1, 1, 22.5001, 45, 10);
    EXPECT_NEAR(VectorAngleDeg(0, 0, p.x, p.y), 22.5001, 1e-9);
    // theta = 45 with step 90 is q = 0.5: snaps to the exact vertical.
    p = AngleStepSnap(3, 4, 4, 5, 0, 90, 0);
    EXPECT_EQ(p.x, 3.0);
    EXPECT_EQ(p.y, 5.0);
}

TEST(AngleStepSnap, FoldsAfterRounding) {
    // theta 5 with base 10: q = 355 / 90 rounds to 4, 370 folds to 10.
    double px = 0, py = 0;
    PolarPoint(px, py, 5, 30, 0, 0);
    // theta - base is -5, taken as 355 before the division, hence the count of 355 / 90 = 3.94.
    const Tpointdbl p = AngleStepSnap(0, 0, px, py, 10, 90, 50);
    double ex = 0, ey = 0;
    PolarPoint(ex, ey, 10, 50, 0, 0);
    EXPECT_EQ(p.x, ex);
    EXPECT_EQ(p.y, ey);
}

TEST(AngleStepSnap, AxisDirectionsAreExact) {
    // Snapped to 90.0005: within 0.001 of 90, so exactly vertical.
    Tpointdbl p = AngleStepSnap(1, 1, 1, 7, 0.0005, 90, 50);
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, 51.0);
    // Length 0 drops the pointer onto the snapped direction. On an axis one coordinate comes from
    // the pointer and the other from the base point, both without rounding.
    p = AngleStepSnap(1, 1, -5, 1.5, 0, 90, 0);  // 180: (x, y0)
    EXPECT_EQ(p.x, -5.0);
    EXPECT_EQ(p.y, 1.0);
    p = AngleStepSnap(1, 1, 1.5, -5, 0, 90, 0);  // 270: (x0, y)
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, -5.0);
}

TEST(AngleStepSnap, LengthAndPointerOnBase) {
    const Tpointdbl far = AngleStepSnap(0, 0, 300, 1, 0, 15, 50);
    EXPECT_EQ(far.x, 50.0);
    EXPECT_EQ(far.y, 0.0);
    // A pointer on the base point has no direction of its own; it counts as 0 degrees, and the
    // foot is the base point itself.
    const Tpointdbl same = AngleStepSnap(2, 3, 2, 3, 0, 15, 0);
    EXPECT_EQ(same.x, 2.0);
    EXPECT_EQ(same.y, 3.0);
    // Length 0 on a slanted direction: the foot on the 45-degree line.
    const Tpointdbl foot = AngleStepSnap(0, 0, 10, 8, 0, 45, 0);
    EXPECT_NEAR(foot.x, 9.0, 1e-9);
    EXPECT_NEAR(foot.y, 9.0, 1e-9);
}

TEST(AngleStepSnap, StepCountOutsideInt32IsARangeError) {
    // 90 / 1e-8 is 9e9 steps, above the int32 limit of 2147483647. A NaN pointer has no step count
    // at all and raises the same error.
    EXPECT_THROW(AngleStepSnap(0, 0, 0, 1, 0, 1e-8, 0), RangeError);
    EXPECT_THROW(AngleStepSnap(0, 0, kNaN, 1, 0, 15, 0), RangeError);
    EXPECT_THROW(AngleStepSnap2(0, 0, 0, 1, 0, 1e-8, 0), RangeError);
}

TEST(AngleStepSnap2, StepZeroFollowsThePointer) {
    const Tpointdbl proj = AngleStepSnap2(0, 0, 3, 4, 0, 0, 0);
    EXPECT_NEAR(proj.x, 3.0, 1e-5);
    EXPECT_NEAR(proj.y, 4.0, 1e-5);
    // With step 0 the length still applies here: the direction (0.6, 0.8) times 50 is (30, 40).
    const Tpointdbl at = AngleStepSnap2(0, 0, 3, 4, 0, 0, 50);
    EXPECT_NEAR(at.x, 30.0, 1e-4);
    EXPECT_NEAR(at.y, 40.0, 1e-4);
    EXPECT_DOUBLE_EQ(PointDistance(0, 0, at.x, at.y), 50.0);
    // A real step behaves as in AngleStepSnap.
    const Tpointdbl a = AngleStepSnap2(0, 0, 1, 1, 22.5, 45, 10);
    const Tpointdbl b = AngleStepSnap(0, 0, 1, 1, 22.5, 45, 10);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
}

// The window is half open: 7 degrees ahead is out (10 and 17), 7 behind is in (10 and 3). Side 1
// means a2 is ahead of a1 or equal to it, 0 behind; on false the side is left untouched, as the 99
// shows.
TEST(AngleNear7, WindowAndSeam) {
    struct Case {
        double a1, a2;
        bool result;
        uint8_t side;
    } cases[] = {
        {10, 16.9, true, 1}, {10, 17, false, 99}, {10, 3, true, 0}, {10, 10, true, 1},
        {3, 358, true, 0},   {358, 2, true, 1},   {358, 5, false, 99},
    };
    for (const Case& c : cases) {
        uint8_t side = 99;
        EXPECT_EQ(AngleNear7(c.a1, c.a2, side), c.result) << c.a1 << "," << c.a2;
        EXPECT_EQ(side, c.side) << c.a1 << "," << c.a2;
    }
}

// The pair is ordered so that the counterclockwise sweep from a to b passes x: for 350 it runs
// from 300 over 0 to 30. An x equal to one of the bounds makes that bound the start, and the order
// in which the pair is given does not matter.
TEST(OrderAroundValue, SweepPassesX) {
    struct Case {
        double x, a, b;
    } cases[] = {{100, 30, 300}, {350, 300, 30}, {30, 30, 300}, {300, 300, 30}};
    for (const Case& c : cases) {
        double a = 30, b = 300;
        OrderAroundValue(a, b, c.x);
        EXPECT_EQ(a, c.a) << c.x;
        EXPECT_EQ(b, c.b) << c.x;
        a = 300;
        b = 30;
        OrderAroundValue(a, b, c.x);
        EXPECT_EQ(a, c.a) << c.x;
        EXPECT_EQ(b, c.b) << c.x;
    }
    double a = 40, b = 40;
    OrderAroundValue(a, b, 40);
    EXPECT_EQ(a, 40.0);
    EXPECT_EQ(b, 40.0);
}

// The nudge acts on the scaled value and away from zero: 1.2399995 becomes 123.99995 and reaches
// 124, while 1.23999 becomes 123.999 and is still cut to 123.
TEST(TruncDigits, CutsTowardZeroAfterNudge) {
    struct Case {
        int32_t digits;
        double x, out;
    } cases[] = {
        {0, 2.9995, 3},     {2, 1.239, 1.23},   {2, 1.23999, 1.23}, {2, 1.2399995, 1.24},
        {2, -1.239, -1.23}, {0, -0.9995, -1},   {0, 2.998, 2},      {3, 0.5, 0.5},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncDigits(c.digits, c.x), c.out) << c.digits << "," << c.x;
}

// The limit applies after scaling: -1e18 with two digits would be -1e20, beyond int64's roughly
// 9.2e18, so the value is handed back uncut.
TEST(TruncDigits, OutsideInt64ComesBackUnchanged) {
    EXPECT_EQ(TruncDigits(0, 1e300), 1e300);
    EXPECT_EQ(TruncDigits(2, -1e18), -1e18);
    EXPECT_EQ(TruncDigits(2, 1e16), 1e16);  // 1e18 fits: cut normally
    EXPECT_TRUE(std::isnan(TruncDigits(2, kNaN)));
}

// One coordinate below the limit is not enough, so a real point far out along a single axis is not
// mistaken for a missing one. The limit -89999 itself still counts as missing, -89998.9 no longer
// does.
TEST(MissingPoint, BothCoordinatesAtOrBelowTheLimit) {
    EXPECT_TRUE(IsMissingPoint(kMissingPoint, kMissingPoint));
    EXPECT_TRUE(IsMissingPoint(-89999, -95000));
    EXPECT_FALSE(IsMissingPoint(-90000, 0));
    EXPECT_FALSE(IsMissingPoint(-89998.9, -90000));
    EXPECT_TRUE(IsMissingPoint(Tpointdbl{kMissingPoint, kMissingPoint}));
}

}  // namespace

} // namespace geometry_points_test
