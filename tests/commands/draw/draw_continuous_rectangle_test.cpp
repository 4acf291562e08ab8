// Rectangle between two points (draw type 8) of continuous drawing.

#include "continuous_fixture.h"
#include "continuous_pen_checks.h"

#include <cmath>

namespace draw_continuous_rectangle_test {

namespace {

using continuoustest::Ends;
using continuoustest::EndsOf;
using continuoustest::LinesAre;

// The four records of the rectangle with opposite corners R1 and R2 whose
// sides run along the axes: R1 to its corners, then R2 to them.
std::vector<Ends> Box(Tpointdbl r1, Tpointdbl r2)
{
    // The third and fourth records start at R2, so the tests below read the first corner from the
    // start of record 0 and the far corner from the start of record 2.
    return {{r1.x, r1.y, r2.x, r1.y},
            {r1.x, r1.y, r1.x, r2.y},
            {r2.x, r2.y, r2.x, r1.y},
            {r2.x, r2.y, r1.x, r2.y}};
}

// Selects draw type 8 for each test. Its at() passes zero for the angle step and the fixed length
// and a scale of 1, so a panel size of 100 is 100 units on paper; calling keisan directly gives
// another scale.
class TwoPointRectangle : public continuoustest::ObjectFixture {
protected:
    void SetUp() override
    {
        ObjectFixture::SetUp();
        KomandSet1.DrafRenTyp = 8;
    }
    // At full scale, so the sizes and shifts are the panel's.
    void at(double x, double y, double theta = 0) { keisan(x, y, theta, 0, 0, 1); }
};

TEST_F(TwoPointRectangle, FreeAndFixedSidesPlaceTheCornersByTheCursor)
{
    pick({{0, 0}});
    // The angle step and the fixed length do not apply.
    keisan(100, 50, 0, 45, 30, 1);
    EXPECT_TRUE(LinesAre(records(), {{0, 0, 100, 0}, {0, 0, 0, 50}, {100, 50, 100, 0},
                                     {100, 50, 0, 50}}));
    EXPECT_EQ(obj.FLast_point.x, 100);
    EXPECT_EQ(obj.FLast_point.y, 50);
    EXPECT_TRUE(continuoustest::LeftToTheCommit(records()));

    struct Case {
        const char* what;
        double B, D, theta;
        Tpointdbl cursor, r1, r2;
    } const cases[] = {
        {"both fixed, cursor beyond them", 100, 50, 0, {200, 80}, {0, 0}, {100, 50}},
        {"halfway along, beyond across", 100, 50, 0, {20, 80}, {-50, 0}, {50, 50}},
        {"halfway both ways, below to the left", 100, 50, 0, {-20, -10}, {50, 25}, {-50, -25}},
        {"beyond to the left, halfway across", 100, 50, 0, {-200, 10}, {0, -25}, {-100, 25}},
        {"the depth free", 100, 0, 0, {200, 80}, {0, 0}, {100, 80}},
        {"the breadth free", 0, 50, 0, {30, -80}, {0, 0}, {30, -50}},
        {"a quarter turn: B runs up", 100, 50, 90, {80, 200}, {0, 0}, {50, 100}},
        {"within 0.001 degree of the axis", 100, 50, 0.0005, {200, 80}, {0, 0}, {100, 50}},
        {"0.001 degree itself", 100, 50, 0.001, {200, 80}, {0, 0}, {100, 50}},
    };
    // Each axis is decided on its own. With B = 100, a cursor 200 along starts the side at the
    // clicked point, while one only 20 along centres it there, from -50 to 50. The sign of the
    // cursor's offset sets the direction, and a size of 0 lets that side follow the cursor. The
    // exact changeover distance is not pinned down here.
    for (const Case& c : cases) {
        KomandSet1.Sikaku_B = c.B;
        KomandSet1.Sikaku_D = c.D;
        // Tilted by 0.0005 degree, a side of 100 would end about 0.0009 off the axis, far outside
        // the 1e-9 tolerance, so the last two cases pass only if such angles count as the axis
        // itself.
        at(c.cursor.x, c.cursor.y, c.theta);
        // An assertion that stops the test, because record 2 is indexed below.
        ASSERT_EQ(records().size(), 4u) << c.what;
        EXPECT_NEAR(records()[0].x1, c.r1.x, 1e-9) << c.what;
        EXPECT_NEAR(records()[0].y1, c.r1.y, 1e-9) << c.what;
        EXPECT_NEAR(records()[2].x1, c.r2.x, 1e-9) << c.what;
        EXPECT_NEAR(records()[2].y1, c.r2.y, 1e-9) << c.what;
        EXPECT_EQ(obj.FLast_point.x, records()[2].x1) << c.what << ": the far corner is added";
        EXPECT_EQ(obj.FLast_point.y, records()[2].y1) << c.what;
        EXPECT_EQ(obj.FSp_X[1], 0) << c.what << ": without shifts the first point stays";
    }

    // Fixed sides are real lengths: B = 1000 is 10 on paper at 1:100.
    KomandSet1.Sikaku_B = 1000;
    // Zero frees the depth again, so the height of 20 comes from the cursor.
    KomandSet1.Sikaku_D = 0;
    keisan(30, 20);
    EXPECT_TRUE(LinesAre(records(), Box({0, 0}, {10, 20})));

    // Slanted: the sides follow the angle and B lies along it.
    KomandSet1.Sikaku_B = 100;
    KomandSet1.Sikaku_D = 50;
    const double u[2] = {std::cos(30 * kDegToRad), std::sin(30 * kDegToRad)};
    at(200 * u[0] - 10 * u[1], 200 * u[1] + 10 * u[0], 30); // 200 along, 10 across
    // Along the angle the cursor is beyond B, giving 0 to 100; across it the 10 is near the point,
    // giving -25 to 25. R1 is therefore 25 back across, about (12.5, -21.65), and R2 is 100 along
    // and 25 across, about (74.10, 71.65).
    const Tpointdbl r1 = {25 * u[1], -25 * u[0]}, r2 = {100 * u[0] - 25 * u[1], 100 * u[1] + 25 * u[0]};
    ASSERT_EQ(records().size(), 4u);
    EXPECT_NEAR(records()[0].x1, r1.x, 1e-9);
    EXPECT_NEAR(records()[0].y1, r1.y, 1e-9);
    EXPECT_NEAR(records()[0].x2, r1.x + 100 * u[0], 1e-9) << "the base runs along the angle";
    EXPECT_NEAR(records()[0].y2, r1.y + 100 * u[1], 1e-9);
    EXPECT_NEAR(obj.FLast_point.x, r2.x, 1e-9);
    EXPECT_NEAR(obj.FLast_point.y, r2.y, 1e-9);
}

TEST_F(TwoPointRectangle, NestedRectanglesShrinkTowardsTheCentre)
{
    // Each inner corner moves in by half the diagonal divided by the count: (60, 30) / 3 = (20,
    // 10). The innermost rectangle therefore keeps a size instead of collapsing into the centre
    // (60, 30).
    KomandSet1.Tazyu_su = 3;
    pick({{0, 0}});
    at(120, 60);
    ASSERT_EQ(records().size(), 12u);
    std::vector<Ends> want = Box({0, 0}, {120, 60});
    for (Ends e : Box({20, 10}, {100, 50}))
        want.push_back(e);
    for (Ends e : Box({40, 20}, {80, 40}))
        want.push_back(e);
    EXPECT_TRUE(LinesAre(records(), want));
    EXPECT_EQ(obj.FLast_point.x, 120) << "the outer far corner";

    // Drawn towards the lower left the inner ones still close in.
    KomandSet1.Tazyu_su = 2;
    // The step takes the sign of the diagonal: (-50, -25) / 2 = (-25, -12.5).
    at(-100, -50);
    want = Box({0, 0}, {-100, -50});
    for (Ends e : Box({-25, -12.5}, {-75, -37.5}))
        want.push_back(e);
    EXPECT_TRUE(LinesAre(records(), want));
}

TEST_F(TwoPointRectangle, ShiftsMoveBothPointsAfreshOnEveryCall)
{
    KomandSet2.Sikaku_zure_x = 10;
    KomandSet2.Sikaku_zure_y = 10;
    pick({{0, 0}});
    // The second pass repeats the same cursor: shifting the already shifted start again would give
    // 20 instead of 10. The start is worked out from the kept click f_x, not from FSp_X.
    for (int pass = 0; pass < 2; ++pass) {
        at(100, 50);
        EXPECT_TRUE(LinesAre(records(), Box({10, 10}, {90, 40}))) << pass;
        EXPECT_EQ(obj.FSp_X[1], 10) << pass << ": the first point is the shifted start";
        EXPECT_EQ(obj.FSp_Y[1], 10) << pass;
        EXPECT_EQ(obj.f_x, 0) << pass << ": the clicked point is kept";
    }

    struct Case {
        const char* what;
        double start, end;
        Tpointdbl cursor;
        std::vector<Ends> want;
    } const cases[] = {
        {"along the axis: sector 0", 10, 0, {100, 0}, Box({10, 0}, {100, 0})},
        {"straight up: sector 2", 10, 20, {0, 100}, Box({0, 10}, {0, 80})},
        {"to the lower left: diagonal", 10, 10, {-100, -50}, Box({-10, -10}, {-90, -40})},
        {"negative shifts move apart", -10, -10, {100, 50}, Box({-10, -10}, {110, 60})},
        {"real lengths: 1000 at 1:100", 1000, 0, {100, 50}, Box({10, 10}, {100, 50})},
    };
    for (const Case& c : cases) {
        // Despite their names, the two settings are not an x and a y shift: the first moves the
        // start and the second the end. Straight up with 10 and 20, the side runs from 10 to 100 -
        // 20 = 80. On a diagonal each shift applies to both x and y.
        KomandSet2.Sikaku_zure_x = c.start;
        KomandSet2.Sikaku_zure_y = c.end;
        keisan(c.cursor.x, c.cursor.y, 0, 0, 0, c.start == 1000 ? 100 : 1);
        EXPECT_TRUE(LinesAre(records(), c.want)) << c.what;
    }

    // Slanted, the shifts run along the angle, towards each other.
    KomandSet2.Sikaku_zure_x = 10;
    KomandSet2.Sikaku_zure_y = 10;
    const double u[2] = {std::cos(30 * kDegToRad), std::sin(30 * kDegToRad)};
    // The start moves to about (8.66, 5) and the end to about (91.34, 95), so here a shift is 10
    // along the angle, not 10 in both x and y.
    at(100, 100, 30);
    EXPECT_NEAR(obj.FSp_X[1], 10 * u[0], 1e-9);
    EXPECT_NEAR(obj.FSp_Y[1], 10 * u[1], 1e-9);
    EXPECT_NEAR(records()[2].x1, 100 - 10 * u[0], 1e-9);
    EXPECT_NEAR(records()[2].y1, 100 - 10 * u[1], 1e-9);
}

TEST_F(TwoPointRectangle, NoNestingOrACursorOnThePointChangesNothing)
{
    pick({{0, 0}});
    at(100, 50);
    // A copy, since the calls below work on the live records.
    const std::vector<Rdata> shown = records();
    KomandSet1.Tazyu_su = 0;
    at(30, 30);
    // Nesting is restored first, so that the next call can be turned down only for its cursor,
    // 0.000005 from the point.
    KomandSet1.Tazyu_su = 1;
    at(0.000005, 0);
    ASSERT_EQ(records().size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(EndsOf(records()[i]), EndsOf(shown[i])) << i;
    EXPECT_EQ(obj.FLast_point.x, 100);
}

TEST_F(TwoPointRectangle, FixedRectanglesUseTheStoredPointsAndAreKeptOnCommit)
{
    KomandSet1.Sikaku_B = 100; // no fixed sizes for fixed rectangles
    KomandSet2.Sikaku_zure_x = 10;
    pick({{0, 0}, {30, 20}, {50, 60}});
    // A value no result here could have, so the 8 below must have been set by the calculation.
    obj.KaidanHozonKazu = 99;
    at(80, 70);
    std::vector<Ends> want = Box({0, 0}, {30, 20});
    // Each rectangle starts at the far corner of the one before. The last one reaches to the
    // cursor and is still pending, yet it ignores the fixed breadth and the shift too.
    for (auto part : {Box({30, 20}, {50, 60}), Box({50, 60}, {80, 70})})
        want.insert(want.end(), part.begin(), part.end());
    EXPECT_TRUE(LinesAre(records(), want));
    // Two fixed rectangles of four records each; the pending third is not counted.
    EXPECT_EQ(obj.KaidanHozonKazu, 8);
    EXPECT_EQ(obj.FLast_point.x, 80) << "the cursor itself";
    EXPECT_EQ(obj.FSp_X[1], 0) << "no shift";

    // No calculation follows this click, so the count stays at 8 and the commit cuts the 12
    // records down to it.
    obj.Add(80, 70, false, Rdata{});
    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_EQ(records().size(), 8u);

    // A new rectangle: with one point nothing is fixed, whatever count the
    // earlier figure left.
    obj.Cls();
    pick({{0, 0}});
    KomandSet1.Sikaku_B = 0;
    KomandSet2.Sikaku_zure_x = 0;
    // With one point the calculation must reset the count to 0; a leftover 8 would let the four
    // pending records survive the commit.
    at(40, 40);
    EXPECT_EQ(obj.KaidanHozonKazu, 0);
    obj.Add(40, 40, false, Rdata{});
    obj.Hozon_Kakutei();
    EXPECT_TRUE(records().empty()) << "no stale count cuts into the rectangle";
}

class RectangleOnTheCanvas : public continuoustest::CanvasFixture {};

TEST_F(RectangleOnTheCanvas, TwoClicksStoreTheFixedSizeRectangle)
{
    KomandSet1.DrafRenTyp = 8;
    KomandSet1.Sikaku_B = 1000; // 10 by 5 on paper at 1:100
    KomandSet1.Sikaku_D = 500;
    const Tpointdbl p = at(0, 0);
    // The second click lies beyond the 10 by 5 size on both axes, so the rectangle starts at p and
    // does not reach the click.
    drawAndCommit(p, at(30, 20));
    const std::vector<Rdata> stored = figures();
    EXPECT_TRUE(LinesAre(stored, Box(p, {p.x + 10, p.y + 5})));
    EXPECT_TRUE(continuoustest::StoredWith(stored, 1, 1, box->FWriteGrupe_No));
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 4) << "one operation";
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(RenZokuSen(*box)->kazu, 0);
}

} // namespace

} // namespace draw_continuous_rectangle_test
