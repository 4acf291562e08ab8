// The circle by two points (draw type 10) of continuous drawing.

#include "continuous_fixture.h"

#include <cmath>

namespace draw_continuous_circle_test {

namespace {

// A ring's centre and radius.
struct RingAt {
    double x, y, r;
};

// The records are full circles with these centres and radii, in this order,
// within 1e-4 (the eight directions go through sine and cosine).
::testing::AssertionResult RingsAre(const std::vector<Rdata>& records, const std::vector<RingAt>& want)
{
    if (records.size() != want.size())
        return ::testing::AssertionFailure() << records.size() << " records, not " << want.size();
    for (size_t i = 0; i < want.size(); ++i) {
        const Rdata& c = records[i];
        const bool same = c.ztyp == Dren && std::fabs(c.ex1 - want[i].x) <= 1e-4 &&
                          std::fabs(c.ey1 - want[i].y) <= 1e-4 && std::fabs(c.r - want[i].r) <= 1e-4 &&
                          c.kaisikaku == 0 && c.syurokaku == 0 && c.katamuki == 0 && c.henpei == 1.0;
        if (!same)
            return ::testing::AssertionFailure()
                   << "record " << i << " (kind " << int(c.ztyp) << ") is (" << c.ex1 << ", " << c.ey1
                   << ") r " << c.r << " from " << c.kaisikaku << " to " << c.syurokaku << " henpei "
                   << c.henpei << ", not (" << want[i].x << ", " << want[i].y << ") r " << want[i].r;
    }
    return ::testing::AssertionSuccess();
}

class Circle : public continuoustest::DrawTypeFixture<10> {};

TEST_F(Circle, WithoutARadiusThePairIsADiameterOfTheOuterRing)
{
    pick({{0, 0}});
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_TRUE(RingsAre(records(), {{5, 0, 5}}));
    EXPECT_EQ(obj.FLast_point.x, 10);
    EXPECT_EQ(obj.FLast_point.y, 0);

    KomandSet1.Tazyu_su = 3;
    keisan(10, 0, 0, 0, 0, 1);
    EXPECT_TRUE(RingsAre(records(), {{5, 0, 5.0 / 3}, {5, 0, 10.0 / 3}, {5, 0, 5}}))
        << "innermost first";

    // The pen, line type, group and layer are left to the commit.
    for (const Rdata& c : records())
        EXPECT_TRUE(c.col == 0 && c.typ == 0 && c.glp == 0 && c.lay == 0);

    // A radius below 0.0001 is none.
    KomandSet1.Tazyu_su = 1;
    KomandSet1.En_hankei = 0.00009;
    keisan(0, 6, 0, 0, 0, 1);
    EXPECT_TRUE(RingsAre(records(), {{0, 3, 3}}));
}

TEST_F(Circle, AFixedRadiusPutsTheCentreTowardsTheCursorInEightDirections)
{
    KomandSet1.En_hankei = 100; // 10 on paper at 1:10
    struct Case {
        const char* what;
        Tpointdbl cursor;
        Tpointdbl centre;
    } const cases[] = {
        {"inside the square of half side R", {5, -9}, {0, 0}},
        {"east", {30, 2}, {10, 0}},
        {"north-east", {30, 30}, {7.0711, 7.0711}},
        {"north", {-1, 40}, {0, 10}},
        {"exactly R along +x is not inside", {10, 0}, {10, 0}},
        {"exactly R along -y is not inside", {3, -10}, {0, -10}},
        {"just past 22.5 degrees", {100 * std::cos(22.6 * kDegToRad), 100 * std::sin(22.6 * kDegToRad)},
         {7.0711, 7.0711}},
        {"just short of 22.5 degrees", {100 * std::cos(22.4 * kDegToRad), 100 * std::sin(22.4 * kDegToRad)},
         {10, 0}},
        {"just short of 337.5 degrees", {100 * std::cos(337.4 * kDegToRad), 100 * std::sin(337.4 * kDegToRad)},
         {7.0711, -7.0711}},
        {"just past 337.5 degrees", {100 * std::cos(337.6 * kDegToRad), 100 * std::sin(337.6 * kDegToRad)},
         {10, 0}},
        {"south-west", {-20, -25}, {-7.0711, -7.0711}},
        {"west", {-50, 1}, {-10, 0}},
    };
    for (const Case& c : cases) {
        obj.Cls();
        pick({{0, 0}});
        keisan(c.cursor.x, c.cursor.y, 0, 0, 0, 10);
        EXPECT_TRUE(RingsAre(records(), {{c.centre.x, c.centre.y, 10}})) << c.what;
    }

    // The axis directions are exact; rings grow to R, the outer one through A.
    KomandSet1.Tazyu_su = 2;
    obj.Cls();
    pick({{1, 2}});
    keisan(1, 40, 0, 0, 0, 10);
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[1].ex1, 1);
    EXPECT_EQ(records()[1].ey1, 12);
    EXPECT_TRUE(RingsAre(records(), {{1, 12, 5}, {1, 12, 10}}));
}

TEST_F(Circle, CommittedPairsComeFirstAndAreCounted)
{
    KomandSet1.Tazyu_su = 2;
    pick({{0, 0}, {4, 0}, {4, 6}});
    keisan(0, 6, 0, 0, 0, 1);
    EXPECT_TRUE(RingsAre(records(), {{2, 0, 1}, {2, 0, 2}, {4, 3, 1.5}, {4, 3, 3}, {2, 6, 1}, {2, 6, 2}}));
    EXPECT_EQ(obj.KaidanHozonKazu, 4);

    // A commit that drops the pending part keeps the circles between points.
    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_TRUE(RingsAre(records(), {{2, 0, 1}, {2, 0, 2}, {4, 3, 1.5}, {4, 3, 3}}));

    // No rings at all for a count of 0.
    obj.Cls();
    KomandSet1.Tazyu_su = 0;
    pick({{0, 0}, {4, 0}});
    keisan(9, 9, 0, 0, 0, 1);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(obj.KaidanHozonKazu, 0);
}

TEST_F(Circle, TheCursorOnTheLastPointAndThePanelsAngleLockChangeNothing)
{
    pick({{0, 0}, {10, 0}});
    keisan(20, 5, 0, 0, 0, 1);
    const std::vector<Rdata> before = records();
    obj.KaidanHozonKazu = 77;
    keisan(10.00005, 0, 0, 0, 0, 1);
    EXPECT_EQ(obj.FLast_point.x, 20) << "not even the end point moves";
    EXPECT_EQ(obj.FLast_point.y, 5);
    EXPECT_EQ(obj.KaidanHozonKazu, 77);
    EXPECT_TRUE(RingsAre(records(), {{before[0].ex1, before[0].ey1, before[0].r},
                                     {before[1].ex1, before[1].ey1, before[1].r}}));

    // An angle step of 90 and a fixed length of 3 leave the cursor as it is.
    keisan(17, 4, 0, 90, 3, 1);
    EXPECT_EQ(obj.FLast_point.x, 17);
    EXPECT_EQ(obj.FLast_point.y, 4);
    EXPECT_TRUE(RingsAre(records(), {{5, 0, 5}, {13.5, 2, std::hypot(3.5, 2)}}));
}

class CircleOnCanvas : public continuoustest::CanvasFixture {};

TEST_F(CircleOnCanvas, TwoClicksStoreTheCircleInTheCurrentPen)
{
    KomandSet1.DrafRenTyp = 10;
    KomandSet1.Tazyu_su = 2;
    const Tpointdbl a = at(0, 0), b = at(20, 0);
    drawAndCommit(a, b);
    const std::vector<Rdata> stored = figures();
    ASSERT_TRUE(RingsAre(stored, {{a.x + 10, a.y, 5}, {a.x + 10, a.y, 10}}));
    for (const Rdata& c : stored) {
        EXPECT_EQ(c.col, 1);
        EXPECT_EQ(c.typ, 1);
        EXPECT_EQ(c.glp, box->FWriteGrupe_No);
    }
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 2) << "one operation";
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(RenZokuSen(*box)->kazu, 0);

    // The fixed radius is real millimetres over the group's scale (1:100).
    KomandSet1.En_hankei = 500;
    drawAndCommit(at(0, 30), at(40, 31));
    ASSERT_EQ(figures().size(), 4u);
    EXPECT_TRUE(RingsAre({figures()[3]}, {{at(0, 30).x + 5, at(0, 30).y, 5}}));
}

} // namespace

} // namespace draw_continuous_circle_test
