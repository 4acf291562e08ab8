#include "kernel/geometry/segments.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace geometry_segments_test {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Seg {
    double x1, y1, x2, y2;
};

TEST(SegIntersectTol, SharedEndMeetsCollinearDoesNot) {
    double x = 7, y = 7;
    EXPECT_TRUE(SegIntersectTol(x, y, 0, 0, 2, 0, 2, 0, 2, 5));
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(y, 0.0);
    x = y = 7;
    EXPECT_FALSE(SegIntersectTol(x, y, 0, 0, 2, 0, 1, 0, 3, 0));
    EXPECT_EQ(x, 0.0);  // preset to the first end
    EXPECT_EQ(y, 0.0);
    x = y = 7;
    EXPECT_FALSE(SegIntersectTol(x, y, 1, 1, 2, 2, 5, 0, 6, -3));  // lines cross off the segments
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 1.0);
}

TEST(SegIntersectTol, PointIsTakenOnTheFirstSegment) {
    double x = 0, y = 0;
    EXPECT_TRUE(SegIntersectTol(x, y, 0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 5.0);
    EXPECT_TRUE(SegIntersectTol(x, y, -5, 5, 15, 5, 10, 0, 10, 10));
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 5.0);
}

TEST(SegIntersect, ToleranceAndUntouchedOutputs) {
    // |D| = 1e-8: beyond the loose tolerance, within the strict one.
    double x = 0, y = 0;
    EXPECT_TRUE(SegIntersectTol(x, y, 5, 5 - 5e-10, 5, 5 + 5e-10, 0, 5, 10, 5));
    x = y = 42;
    EXPECT_FALSE(SegIntersectStrict(x, y, 5, 5 - 5e-10, 5, 5 + 5e-10, 0, 5, 10, 5));
    EXPECT_EQ(x, 42.0);
    EXPECT_EQ(y, 42.0);
    EXPECT_TRUE(SegIntersectStrict(x, y, 0, 0, 2, 0, 2, 0, 2, 5));
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(y, 0.0);
    x = y = 42;
    EXPECT_FALSE(SegIntersectStrict(x, y, 0, 0, 1, 0, 2, -1, 2, 1));
    EXPECT_EQ(x, 42.0);
    // A segment of no length meets nothing, not even one it lies on.
    EXPECT_FALSE(SegIntersectStrict(x, y, 5, 0, 5, 0, 0, 0, 10, 0));
    EXPECT_FALSE(SegIntersectStrict(x, y, 0, -1, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(x, 42.0);
    // NaN never meets.
    EXPECT_FALSE(SegIntersectTol(x, y, kNaN, 0, 1, 1, 0, 1, 1, 0));
    EXPECT_FALSE(SegIntersectStrict(x, y, kNaN, 0, 1, 1, 0, 1, 1, 0));
}

TEST(SegIntersectStrictAtEnds, EndsCountWithinTheToleranceOfTheLength) {
    // (0, 0)-(10, 0) against a vertical segment of length about 5 whose
    // end lies near y = 0: beyond the end by less than 1e-9 of its length
    // it still meets, by more it does not; SegIntersectStrict wants the end
    // at or past the line.
    struct Case {
        double endY;
        bool atEnds, strict;
    };
    const Case cases[] = {
        {0, true, true},        {1e-3, true, true},      {-2e-9, true, false},
        {-4e-9, true, false},   {-1e-8, false, false},   {-1e-3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endY);
        double x = 42, y = 42;
        EXPECT_EQ(SegIntersectStrictAtEnds(x, y, 0, 0, 10, 0, 5, -5, 5, c.endY), c.atEnds);
        EXPECT_EQ(x, c.atEnds ? 5.0 : 42.0);  // on the first segment; untouched on False
        EXPECT_EQ(y, c.atEnds ? 0.0 : 42.0);
        EXPECT_EQ(SegIntersectStrict(x, y, 0, 0, 10, 0, 5, -5, 5, c.endY), c.strict);
        // The same measured along the first segment.
        x = y = 42;
        EXPECT_EQ(SegIntersectStrictAtEnds(x, y, 5, -5, 5, c.endY, 0, 0, 10, 0), c.atEnds);
    }
    double x = 42, y = 42;
    // Parallel and collinear pairs still never meet.
    EXPECT_FALSE(SegIntersectStrictAtEnds(x, y, 0, 0, 2, 0, 2, 0, 3, 0));
    EXPECT_FALSE(SegIntersectStrictAtEnds(x, y, 0, 0, 1, 0, 0, 1e-8, 1, 1e-8 + 1e-8));
    EXPECT_FALSE(SegIntersectStrictAtEnds(x, y, kNaN, 0, 1, 1, 0, 1, 1, 0));
    EXPECT_EQ(x, 42.0);
    EXPECT_TRUE(OnSegmentParam(0) && OnSegmentParam(1) && OnSegmentParam(-kOnSegmentTolerance) &&
                OnSegmentParam(1 + kOnSegmentTolerance));
    EXPECT_FALSE(OnSegmentParam(-2 * kOnSegmentTolerance) || OnSegmentParam(kNaN));
}

TEST(LineIntersect, InfiniteLinesAndTolerances) {
    double x = 0, y = 0;
    EXPECT_TRUE(LineIntersect(x, y, 0, 0, 1, 1, 3, 0, 4, -1));
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 1.5);
    x = y = 42;
    EXPECT_FALSE(LineIntersect(x, y, 0, 0, 1, 1, 0, 1, 1, 2));
    EXPECT_EQ(x, 42.0);
    EXPECT_EQ(y, 42.0);
    // |D| = 1e-6: enough for the fine test, too little for the coarse one.
    EXPECT_TRUE(LineIntersect(x, y, 0, 0, 1e-3, 0, 5, 0, 5, 1e-3));
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 0.0);
    x = y = 42;
    EXPECT_FALSE(LineIntersectCoarse(x, y, 0, 0, 1e-3, 0, 5, 0, 5, 1e-3));
    EXPECT_EQ(x, 42.0);
    EXPECT_TRUE(LineIntersectCoarse(x, y, 0, 0, 1, 1, 3, 0, 4, -1));
    EXPECT_EQ(x, 1.5);
    EXPECT_FALSE(LineIntersect(x, y, kNaN, 0, 1, 1, 3, 0, 4, -1));
    EXPECT_FALSE(LineIntersectCoarse(x, y, kNaN, 0, 1, 1, 3, 0, 4, -1));
}

// A zero-length segment has no crossing of its own, so SegCrossesRect answers
// the ray-parity inside test for that point.
bool InsideByRay(double px, double py) { return SegCrossesRect(px, py, px, py, 0, 0, 10, 10); }

TEST(RectInsideTest, RayParityRule) {
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {5, 5, true},   {10, 5, true},  {5, 0, true},   {5, 10, true},  {10, 0, true},
        {10, 10, true}, {0, 5, false},  {0, 0, false},  {0, 10, false}, {-1, 5, false},
        {11, 5, false}, {5 - 500000, 5, true}, {-500001, 5, false}, {5, 11, false},
    };
    for (const Case& c : cases) EXPECT_EQ(InsideByRay(c.x, c.y), c.inside) << c.x << "," << c.y;
    // Zero width or height: no inside.
    EXPECT_FALSE(SegCrossesRect(5, 5, 5, 5, 5, 0, 5, 10));
    EXPECT_FALSE(SegCrossesRect(5, 5, 5, 5, 0, 5, 10, 5));
}

// The choices the callers of the inside test make: the crossing rule, the
// length of the ray and the direction of the top side.
TEST(CrossSides, CountsAndCrossingsUnderEachChoice) {
    const RectSides box = MakeRectSides(0, 0, 10, 10);

    // The crossings come in side order: right (side 1) before left (side 3).
    SideCrossings c = CrossSides(box, -5, 5, 15, 5, CrossingRule::Tol);
    EXPECT_EQ(c.ray1, 2);
    EXPECT_EQ(c.ray2, 0);
    ASSERT_EQ(c.count, 2);
    EXPECT_EQ(c.at[0].x, 10.0);
    EXPECT_EQ(c.at[1].x, 0.0);
    c = CrossSides(box, 5, 5, 15, 5, CrossingRule::Strict);
    EXPECT_TRUE(c.firstInside());
    EXPECT_FALSE(c.secondInside());
    EXPECT_EQ(c.count, 1);

    // A 2e-9 long segment across the bottom: a crossing by the tolerant rule
    // only.
    EXPECT_EQ(CrossSides(box, 5, -1e-9, 5, 1e-9, CrossingRule::Tol).count, 1);
    EXPECT_EQ(CrossSides(box, 5, -1e-9, 5, 1e-9, CrossingRule::Strict).count, 0);

    // The ray of 50000 ends between the sides where the ray of 500000 reaches
    // past both.
    EXPECT_TRUE(RayInside(box, 5 - 50000, 5, CrossingRule::Tol, 50000));
    EXPECT_FALSE(RayInside(box, 5 - 50000, 5, CrossingRule::Tol));
    EXPECT_EQ(RayCrossingCount(box, 5 - 50000, 5, CrossingRule::Tol), 2);

    // Through a corner of the top side, the side's direction decides whether
    // the rounding keeps the crossing there.
    const double lx = 1.3;
    const RectSides leftward = MakeRectSides(lx, 0, lx + 10, 10);
    const RectSides rightward = MakeRectSides(lx, 0, lx + 10, 10, TopSide::LeftToRight);
    EXPECT_EQ(leftward.side[2].x1, lx + 10);
    EXPECT_EQ(rightward.side[2].x1, lx);
    EXPECT_EQ(CrossSides(leftward, lx - 1, 11, lx + 1, 9, CrossingRule::Strict).count, 2);
    EXPECT_EQ(CrossSides(rightward, lx - 1, 11, lx + 1, 9, CrossingRule::Strict).count, 1);

    // Sides of a turned range, listed as its caller lists them; a point
    // (a segment of no length) is judged by its ray alone.
    const RectSides diamond{{{0, -5, 5, 0}, {5, 0, 0, 5}, {0, 5, -5, 0}, {-5, 0, 0, -5}}};
    c = CrossSides(diamond, 1, 1, 1, 1, CrossingRule::Tol, 50000);
    EXPECT_TRUE(c.firstInside());
    EXPECT_TRUE(c.secondInside());
    EXPECT_EQ(c.count, 0);
    c = CrossSides(diamond, 4, 4, 4, 4, CrossingRule::Tol, 50000);
    EXPECT_FALSE(c.firstInside());
    EXPECT_EQ(c.count, 0);
}

TEST(IntersectionParams, OnBothSegmentsEndsIncluded) {
    EXPECT_TRUE(kernel::OnBothSegments(kernel::ComputeIntersectionParams(0, 0, 2, 0, 2, 0, 2, 5)));
    EXPECT_TRUE(kernel::OnBothSegments(kernel::ComputeIntersectionParams(0, 0, 2, 2, 0, 2, 2, 0)));
    // The lines meet beyond the second segment's end.
    EXPECT_FALSE(kernel::OnBothSegments(kernel::ComputeIntersectionParams(0, 0, 2, 0, 1, 1, 1, 3)));
    // Parallel: the positions are not numbers, and lie on nothing.
    EXPECT_FALSE(kernel::OnBothSegments(kernel::ComputeIntersectionParams(0, 0, 1, 0, 0, 0, 1, 0)));
}

TEST(SegCrossesRect, InsideOrMeeting) {
    EXPECT_FALSE(SegCrossesRect(-5, -5, -1, -1, 0, 0, 10, 10));
    EXPECT_TRUE(SegCrossesRect(-5, 5, 15, 5, 0, 0, 10, 10));
    EXPECT_TRUE(SegCrossesRect(2, 2, 3, 3, 0, 0, 10, 10));
    EXPECT_TRUE(SegCrossesRect(2, 2, 3, 3, 10, 10, 0, 0));
    EXPECT_TRUE(SegCrossesRect(5, 5, 50, 50, 0, 0, 10, 10));
    EXPECT_FALSE(SegCrossesRect(kNaN, 5, 50, 50, 0, 0, 10, 10));
}

// The quick answer for an end well inside is the ray and side rule's own
// answer: random segments against random windows, ends often inside and
// near the sides and corners.
TEST(SegCrossesRect, QuickInsideAnswerAgreesWithTheRayRule) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> at(-20, 120), tiny(-1e-9, 1e-9);
    std::uniform_int_distribution<int> snap(0, 3);
    for (int i = 0; i < 200000; ++i) {
        const double rx1 = at(rng), ry1 = at(rng), rx2 = at(rng), ry2 = at(rng);
        double x1 = at(rng), y1 = at(rng);
        // Now and then put the end on or beside a side or a corner.
        if (snap(rng) == 0)
            x1 = (snap(rng) < 2 ? rx1 : rx2) + tiny(rng);
        if (snap(rng) == 0)
            y1 = (snap(rng) < 2 ? ry1 : ry2) + tiny(rng);
        const double x2 = at(rng), y2 = at(rng);
        for (const CrossingRule rule : {CrossingRule::Tol, CrossingRule::Strict}) {
            const SideCrossings c = CrossSides(MakeRectSides(rx1, ry1, rx2, ry2), x1, y1, x2, y2, rule);
            const bool full = c.firstInside() || c.secondInside() || c.count > 0;
            const bool quick = rule == CrossingRule::Tol ? SegCrossesRect(x1, y1, x2, y2, rx1, ry1, rx2, ry2)
                                                         : SegCrossesRectStrict(x1, y1, x2, y2, rx1, ry1, rx2, ry2);
            ASSERT_EQ(quick, full) << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << " in " << rx1 << ' ' << ry1
                                   << ' ' << rx2 << ' ' << ry2;
        }
    }
}

TEST(SegCrossesRectStrict, IgnoresNearParallelCrossings) {
    // A 2e-9 long segment across the line of a zero-height rectangle.
    EXPECT_TRUE(SegCrossesRect(5, 5 - 1e-9, 5, 5 + 1e-9, 0, 5, 10, 5));
    EXPECT_FALSE(SegCrossesRectStrict(5, 5 - 1e-9, 5, 5 + 1e-9, 0, 5, 10, 5));
    EXPECT_TRUE(SegCrossesRectStrict(-5, 5, 15, 5, 0, 0, 10, 10));
    EXPECT_FALSE(SegCrossesRectStrict(-5, -5, -1, -1, 0, 0, 10, 10));
}

TEST(SegInRectMode, KousaWidensToMeeting) {
    struct Case {
        Seg s;
        bool without, with;
    } cases[] = {
        {{2, 2, 3, 3}, true, true},
        {{2, 2, 13, 3}, false, true},
        {{13, 3, 2, 2}, false, true},
        {{-5, 5, 15, 5}, false, true},
        {{-5, -5, -1, -1}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegInRectMode(c.s.x1, c.s.y1, c.s.x2, c.s.y2, 0, 0, 10, 10, 0), c.without);
        EXPECT_EQ(SegInRectMode(c.s.x1, c.s.y1, c.s.x2, c.s.y2, 0, 0, 10, 10, 1), c.with);
    }
}

TEST(SegClipRect, PiecesAndDirections) {
    struct Case {
        Seg in;
        double rx1, ry1, rx2, ry2;
        Seg out;
    } cases[] = {
        {{-5, 5, 15, 5}, 0, 0, 10, 10, {0, 5, 10, 5}},
        {{15, 5, -5, 5}, 0, 0, 10, 10, {10, 5, 0, 5}},
        {{5, 15, 5, -5}, 0, 0, 10, 10, {5, 0, 5, 10}},  // opposite to the input
        {{5, -5, 5, 15}, 0, 0, 10, 10, {5, 0, 5, 10}},
        {{5, 5, 15, 5}, 0, 0, 10, 10, {5, 5, 10, 5}},
        {{-5, 5, 5, 5}, 0, 0, 10, 10, {0, 5, 5, 5}},
        {{-5, -5, 15, 15}, 0, 0, 10, 10, {0, 0, 10, 10}},
        {{2, 3, 4, 5}, 0, 0, 10, 10, {2, 3, 4, 5}},
        // Reversed corners build the edges the other way round.
        {{-5, 5, 15, 5}, 10, 10, 0, 0, {10, 5, 0, 5}},
        {{15, 5, -5, 5}, 10, 10, 0, 0, {0, 5, 10, 5}},
        // Through the corners (10, 0) and (0, 10): the whole inner diagonal.
        {{15, -5, -5, 15}, 0, 0, 10, 10, {10, 0, 0, 10}},
        {{-5, 15, 15, -5}, 0, 0, 10, 10, {10, 0, 0, 10}},
        // Touching the smaller-x edge from outside: the touching point.
        {{-5, 5, 0, 5}, 0, 0, 10, 10, {0, 5, 0, 5}},
    };
    for (const Case& c : cases) {
        double a = 0, b = 0, d = 0, e = 0;
        ASSERT_TRUE(SegClipRect(c.in.x1, c.in.y1, c.in.x2, c.in.y2, c.rx1, c.ry1, c.rx2, c.ry2,
                                a, b, d, e))
            << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
        EXPECT_EQ(a, c.out.x1) << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
        EXPECT_EQ(b, c.out.y1) << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
        EXPECT_EQ(d, c.out.x2) << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
        EXPECT_EQ(e, c.out.y2) << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
    }
}

TEST(SegClipRect, OutsideLeavesTheInputInTheOutputs) {
    double a = 1, b = 1, d = 1, e = 1;
    EXPECT_FALSE(SegClipRect(-5, 15, 15, 15, 0, 0, 10, 10, a, b, d, e));
    EXPECT_EQ(a, -5.0);
    EXPECT_EQ(b, 15.0);
    EXPECT_EQ(d, 15.0);
    EXPECT_EQ(e, 15.0);
    EXPECT_FALSE(SegClipRect(kNaN, 1, 20, 3, 0, 0, 10, 10, a, b, d, e));
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(d, 20.0);
}

TEST(PointWellInsideRect, OnlyPointsTheRayTestFindsInside) {
    // The quick answer of the clip and the crossing tests stands for the
    // ray test: every point it calls well inside is inside by both rules,
    // for rectangles large and small, near the origin and far from it, and
    // for points on, near and across the sides.
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> unit(0, 1);
    const double sizes[] = {1e-3, 0.5, 30, 4000, 300000};
    const double origins[] = {0, -7.25, 1e5, -3e6};
    int wellInside = 0;
    for (double size : sizes)
        for (double origin : origins)
            for (int i = 0; i < 400; ++i) {
                const double rx1 = origin, ry1 = origin * 0.5;
                const double rx2 = rx1 + size, ry2 = ry1 + size * 0.7;
                const RectSides sides = MakeRectSides(rx1, ry1, rx2, ry2);
                // Mostly inside, some on or just past a side.
                double x = rx1 - 0.1 * size + 1.2 * size * unit(gen);
                double y = ry1 - 0.07 * size + 0.84 * size * unit(gen);
                if (i % 7 == 0)
                    x = i % 2 ? rx1 : std::nextafter(rx2, rx1);
                if (!PointWellInsideRect(x, y, rx1, ry1, rx2, ry2))
                    continue;
                ++wellInside;
                EXPECT_TRUE(PointWellInsideRect(x, y, rx2, ry2, rx1, ry1)) << "corners either way";
                EXPECT_TRUE(RayInside(sides, x, y, CrossingRule::Tol)) << x << "," << y;
                EXPECT_TRUE(RayInside(sides, x, y, CrossingRule::Strict)) << x << "," << y;
                double a, b, c, d;
                ASSERT_TRUE(SegClipRect(x, y, x, y, rx1, ry1, rx2, ry2, a, b, c, d));
            }
    EXPECT_GT(wellInside, 2000) << "the case is met";
    // Past half the ray's length from the right side the ray test cannot
    // see the side: no quick answer there.
    EXPECT_FALSE(PointWellInsideRect(1, 1, 0, 0, RectRayLength, 2));
    EXPECT_FALSE(PointWellInsideRect(5, 5, 0, 0, 10, 10 + kNaN));
}

TEST(LineAcrossRect, PointsOnTheEdgeLines) {
    struct Case {
        Seg line;
        Seg out;
    } cases[] = {
        {{0, 0, 1, 1}, {0, 0, 10, 10}},
        {{0, 5, 1, 5}, {0, 5, 10, 5}},
        {{3, 0, 3, 1}, {3, 0, 3, 10}},
        {{0, -20, 1, -19}, {20, 0, 30, 10}},  // off the rectangle's edges
    };
    for (const Case& c : cases) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        ASSERT_TRUE(LineAcrossRect(c.line.x1, c.line.y1, c.line.x2, c.line.y2, 0, 0, 10, 10, ax, ay, bx, by));
        EXPECT_EQ(ax, c.out.x1);
        EXPECT_EQ(ay, c.out.y1);
        EXPECT_EQ(bx, c.out.x2);
        EXPECT_EQ(by, c.out.y2);
    }
    double ax = 42, ay = 42, bx = 42, by = 42;
    EXPECT_FALSE(LineAcrossRect(3, 3, 3, 3, 0, 0, 10, 10, ax, ay, bx, by));
    EXPECT_EQ(ax, 42.0);
    EXPECT_EQ(by, 42.0);
}

TEST(AngleFolds, Wrap360AndSweep) {
    struct Wrap {
        double in, out;
    } wraps[] = {{360, 360}, {360.5, 0.5}, {-10, 350}, {725, 365}, {0, 0}, {359, 359}};
    for (const Wrap& w : wraps) EXPECT_EQ(AngleWrap360(w.in), w.out) << w.in;
    struct Sweep {
        double a, b, out;
    } sweeps[] = {{350, 10, 20}, {10, 350, 340}, {30, 30, 0}, {0, 360, 360}, {360, 0, 0}};
    for (const Sweep& s : sweeps) EXPECT_EQ(AngleSweepCcw(s.a, s.b), s.out) << s.a << "," << s.b;
}

}  // namespace

} // namespace geometry_segments_test
