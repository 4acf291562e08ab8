// The right-click snap of point-taking steps on small drawings: paper
// corners, layers, texts, circles, grid points, and its two near-the-square
// rules.

#include "snap/snap_point.h"

#include "kernel/numbers.h"
#include "model/tdrawinp.h"

#include "snap/snap_fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace snap_point_test {

using namespace snaptest;

namespace {

struct Snap {
    bool found;
    double x;
    double y;
};

Snap SnapAt(Drawing& d, double x, double y, double bairitu = 1.0, int hit = 0)
{
    bool ok = SenTanZa(d.s(), x, y, bairitu, hit, d.grid, d.styles, false);
    return {ok, x, y};
}

void ExpectSnap(const Snap& s, double x, double y)
{
    EXPECT_TRUE(s.found);
    EXPECT_NEAR(s.x, x, 1e-9);
    EXPECT_NEAR(s.y, y, 1e-9);
}

// The snap at (x, y) is (ex, ey), answered within a second: a bound
// generous for the sanitized build on a loaded machine of two cores.
void ExpectSnapAtOnce(Drawing& d, double x, double y, double ex, double ey)
{
    const auto start = std::chrono::steady_clock::now();
    const Snap s = SnapAt(d, x, y);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ExpectSnap(s, ex, ey);
    EXPECT_LT(seconds, 1.0);
}

} // namespace

TEST(SenTanZa, EmptySheetSnapsToPaperCornersOnly)
{
    Drawing d; // A3, no figures, no grid
    ExpectSnap(SnapAt(d, 0.5, 0.5), 0, 0);
    ExpectSnap(SnapAt(d, 419, 296), 420, 297);
    ExpectSnap(SnapAt(d, 1, 296.5), 0, 297);

    const Snap mid = SnapAt(d, 210, 0.5);
    EXPECT_FALSE(mid.found);
    EXPECT_DOUBLE_EQ(mid.x, 210); // unchanged
    EXPECT_DOUBLE_EQ(mid.y, 0.5);
    EXPECT_FALSE(SnapAt(d, 200, 150).found);
}

TEST(SenTanZa, HiddenLayersAreNeverSnappedDisplayOnlyAre)
{
    Drawing d;
    d.add(Point(100, 100, 0, 1));
    d.add(Point(200, 100, 0, 2));
    d.s().FRead_Check[0][1] = LayerHidden;
    d.s().FRead_Check[0][2] = LayerDisplayOnly;
    EXPECT_FALSE(SnapAt(d, 101, 101).found);
    ExpectSnap(SnapAt(d, 201, 101), 200, 100);
}

TEST(SenTanZa, APointAtTheCursorIsTaken)
{
    Drawing d;
    d.add(Point(100, 100));
    ExpectSnap(SnapAt(d, 100, 100), 100, 100);
    // A farther point does not take its place.
    d.add(Line(102, 101, 150, 150));
    ExpectSnap(SnapAt(d, 100, 100), 100, 100);
    // Nor does the centre of a circle whose outline runs through it.
    d.add(Circle(0, 100, 100));
    ExpectSnap(SnapAt(d, 100, 100), 100, 100);
}

TEST(SenTanZa, ApertureBoundIsTakenUnlessACircleIsNear)
{
    Drawing d;
    d.add(Point(104, 100));
    ExpectSnap(SnapAt(d, 100, 100), 104, 100);

    Drawing c;
    c.add(Point(104, 100));
    c.add(Circle(0, 100, 100)); // its outline passes through the cursor
    ExpectSnap(SnapAt(c, 100, 100), 0, 100);
}

TEST(SenTanZa, LoneCircleGivesItsCentreUnlessStretching)
{
    Drawing d;
    d.add(Circle(200, 150, 60));
    ExpectSnap(SnapAt(d, 260, 151), 200, 150);
    Drawing e; // an arc, clicked away from its ends
    e.add(Arc(200, 150, 60, 100, 200));
    ExpectSnap(SnapAt(e, 200 - 60, 151), 200, 150);
    const Snap stretch = SnapAt(e, 200 - 60, 151, 1.0, 10);
    EXPECT_FALSE(stretch.found);
    EXPECT_DOUBLE_EQ(stretch.x, 140);
}

TEST(SenTanZa, TextSnapsToItsBoxCornersAndCentre)
{
    // Base line (100, 100)-(140, 100), style height 5: the box reaches up to
    // y = 105, its centre is (120, 102.5).
    Drawing d;
    d.add(TextAt(d.s(), 100, 100, 140, 100));
    struct Case {
        double x, y, ex, ey;
    };
    const Case cases[] = {
        {101, 99, 100, 100},    {139, 101, 140, 100}, {99, 106, 100, 105},
        {141, 104, 140, 105},   {121, 103, 120, 102.5},
    };
    for (const Case& c : cases)
        ExpectSnap(SnapAt(d, c.x, c.y), c.ex, c.ey);

    // Zoomed in, the aperture is smaller than the text: only the centre
    // lies inside it.
    Drawing big;
    big.add(TextAt(big.s(), 100, 100, 120, 100));
    ExpectSnap(SnapAt(big, 110.1, 102.6, 10.0), 110, 102.5);
}

TEST(SenTanZa, TextWithAStyleOutsideTheTableRaises)
{
    Drawing d;
    d.add(TextAt(d.s(), 100, 100, 140, 100, 61));
    double x = 101, y = 101;
    EXPECT_THROW(SenTanZa(d.s(), x, y, 1.0, 0, d.grid, d.styles, false), RangeError);
    EXPECT_THROW(SenTanZa(d.s(), x, y, 1.0, 256, d.grid, d.styles, false), RangeError);
    EXPECT_DOUBLE_EQ(x, 101);
}

TEST(SenTanZa, LoneLineWithItsEndsOutsideGivesNothing)
{
    Drawing d;
    d.add(Line(100, 50, 100, 250));
    EXPECT_FALSE(SnapAt(d, 101, 150).found);
    ExpectSnap(SnapAt(d, 101, 249), 100, 250);
}

TEST(SenTanZa, CrossingsOfLinesAndGridPoints)
{
    Drawing d;
    d.add(Line(50, 50, 150, 150));
    d.add(Line(50, 150, 150, 50));
    ExpectSnap(SnapAt(d, 101, 98), 100, 100);

    Drawing g;
    g.grid.push_back(Line(0, 30, 420, 30));
    g.grid.push_back(Line(70, 0, 70, 297));
    ExpectSnap(SnapAt(g, 72, 31), 70, 30);
    // A grid line crossing a paper edge.
    ExpectSnap(SnapAt(g, 69, 1), 70, 0);
}

TEST(SenTanZa, HitKindOneBehavesAsZero)
{
    Drawing d;
    d.add(Circle(200, 150, 60));
    d.add(Line(100, 100, 180, 130));
    d.add(TextAt(d.s(), 300, 100, 340, 100));
    const double spots[][2] = {{260, 151}, {101, 101}, {139, 106}, {301, 101}, {0.5, 0.5}};
    for (const auto& p : spots) {
        const Snap a = SnapAt(d, p[0], p[1], 1.0, 0);
        const Snap b = SnapAt(d, p[0], p[1], 1.0, 1);
        EXPECT_EQ(a.found, b.found);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
    }
}

TEST(SenTanZa, ApertureFollowsTheZoom)
{
    Drawing d;
    d.add(Point(100, 100));
    EXPECT_FALSE(SnapAt(d, 103, 100, 2.0).found); // a = 2
    ExpectSnap(SnapAt(d, 103, 100, 1.0), 100, 100);
}

TEST(SenTanZa, RefillsTheCandidateList)
{
    Drawing d;
    d.add(Point(100, 100));
    d.add(Point(300, 100));
    SnapAt(d, 101, 100);
    ASSERT_EQ(d.s().M_SakugaData.size(), 1u);
    EXPECT_EQ(d.s().M_SakugaData[0].DataBan, 0);
    SnapAt(d, 301, 100);
    ASSERT_EQ(d.s().M_SakugaData.size(), 1u);
    EXPECT_EQ(d.s().M_SakugaData[0].DataBan, 1);
}

// Many lines within the aperture that meet at one point, as the leaders of
// one note meet at its landing: a right click beside that point answers at
// once, with the point. Lines through one point are paired once with the
// ones not through it, and a pass has a budget of pairs after which it
// takes what it found.
TEST(SenTanZa, ManyLinesMeetingAtOnePointAnswerAtOnce)
{
    constexpr int n = 100000;
    constexpr double px = 200, py = 150;
    struct Case {
        const char* what;
        bool ending; // the lines end at the point, else they pass through it
    };
    for (const Case& c : {Case{"leaders ending at the point", true},
                          Case{"lines passing through it", false}}) {
        SCOPED_TRACE(c.what);
        Drawing d;
        for (int k = 0; k < n; ++k) {
            const double t = 2 * std::numbers::pi * (k + 0.25) / n, r = 20 + k % 100;
            const double dx = r * std::cos(t), dy = r * std::sin(t);
            d.add(c.ending ? Line(px + dx, py + dy, px, py)
                           : Line(px + dx, py + dy, px - dx, py - dy));
        }
        // The pointer 1.7 from the point (1.5 and 0.8 off it), in the
        // aperture of 4 at zoom 1; every other end lies 20 or more away.
        ExpectSnapAtOnce(d, px + 1.5, py + 0.8, px, py);
    }
}

// Many parallel lines within the aperture, which meet nowhere, and one
// across them: the pairs of the parallel ones give nothing, so that no
// crossing bounds the search. The answer is the crossing nearest the
// pointer, found among the lines nearest it before the budget of pairs is
// spent, at once.
TEST(SenTanZa, ManyParallelLinesAndOneAcrossAnswerAtOnce)
{
    constexpr int n = 100000;
    Drawing d;
    // Horizontal lines at y = 146 + 8k / n from x = 100 to 300, 0.00008
    // apart; the pointer lies 0.00003 above the one at y = 150.81 (k =
    // 60125); the line across, at x = 203.4, is 1.9 to its right.
    for (int k = 0; k < n; ++k) {
        const double y = 146 + 8.0 * k / n;
        d.add(Line(100, y, 300, y));
    }
    d.add(Line(203.4, 140, 203.4, 160));
    ExpectSnapAtOnce(d, 201.5, 150.81003, 203.4, 150.81);
}

// Copies of one circle laid on one another, as a copy placed where its
// source lies leaves them: no two of them cross, so nothing bounds the
// circles' pair pass either; its budget ends it, and the answer is the
// centre, as for one circle.
TEST(SenTanZa, ManyCopiesOfOneCircleAnswerAtOnce)
{
    Drawing d;
    for (int k = 0; k < 30000; ++k)
        d.add(Circle(200, 150, 30));
    ExpectSnapAtOnce(d, 230.5, 150.2, 200, 150);
}

TEST(SegNearSquareRule, BoxCrossingAndTinySquares)
{
    EXPECT_TRUE(SegNearSquare(-10, 0.5, 10, 0.5, 0, 0, 1));
    EXPECT_FALSE(SegNearSquare(-10, 1.5, 10, 1.5, 0, 0, 1));
    EXPECT_FALSE(SegNearSquare(2, -10, 3, 10, 0, 0, 1)); // both right
    // A square too small to be crossed reliably: the line passing within its
    // half diagonal counts, through its exact centre it does not.
    const double a = 1e-5;
    EXPECT_TRUE(SegNearSquare(-0.002, -1e-6, 0.002, 2e-6, 0, 0, a));
    EXPECT_FALSE(SegNearSquare(-0.002, -1e-6, 0.002, 2e-6, 0, 0, a, false));
    EXPECT_FALSE(SegNearSquare(-0.002, -0.002, 0.002, 0.002, 0, 0, a)); // through the centre
}

TEST(MoziUeSenRule, TopEdgeOfATextLine)
{
    const TpointDblDbl t = MoziUeSen(0, 0, 10, 0, 50);
    EXPECT_DOUBLE_EQ(t.x1, 0);
    EXPECT_DOUBLE_EQ(t.y1, 5);
    EXPECT_DOUBLE_EQ(t.x2, 10);
    EXPECT_DOUBLE_EQ(t.y2, 5);
    const TpointDblDbl v = MoziUeSen(0, 0, 0, 10, 50); // turned up: moves left
    EXPECT_DOUBLE_EQ(v.x1, -5);
    EXPECT_DOUBLE_EQ(v.y2, 10);
    const TpointDblDbl p = MoziUeSen(1, 1, 1.00001, 1, 50);
    EXPECT_DOUBLE_EQ(p.y1, 1);
}

} // namespace snap_point_test
