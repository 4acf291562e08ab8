// The chain's centre lines (sub-type 6), circle division (10) and two
// sides (11): what each builds from its picks, the panel values and the
// cursor, and what it refuses.

#include "commands/dimension/chain_centre_geometry.h"
#include "commands/dimension/chain_dimension_object.h"

#include "kernel/geometry/points.h"
#include "model/store_fixtures.h"
#include "model/command_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace chain_centre_builders_test {

namespace {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

constexpr double kEps = 1e-9;

void ExpectLine(const Rdata& l, double x1, double y1, double x2, double y2,
                const std::string& what = {})
{
    EXPECT_EQ(l.ztyp, DrSen) << what;
    EXPECT_EQ(l.typ, 0) << what;
    EXPECT_EQ(l.col, 0) << what;
    EXPECT_NEAR(l.x1, x1, kEps) << what;
    EXPECT_NEAR(l.y1, y1, kEps) << what;
    EXPECT_NEAR(l.x2, x2, kEps) << what;
    EXPECT_NEAR(l.y2, y2, kEps) << what;
}

void ExpectPoint(const Rdata& p, double x, double y, const std::string& what = {})
{
    EXPECT_EQ(p.ztyp, DrTen) << what;
    EXPECT_EQ(p.col, 0) << what;
    EXPECT_NEAR(p.tx1, x, kEps) << what;
    EXPECT_NEAR(p.ty1, y, kEps) << what;
}

class ChainBuilder : public ::testing::Test {
protected:
    void SetUp() override { model::ResetCommandSettings(); }
    void TearDown() override { model::ResetCommandSettings(); }

    void use(uint8_t sub) { KomandSet1.RenSunpoKinou = sub; }

    // A pick of a figure, or of a bare point (a point record at the click).
    void pick(double x, double y, const Rdata& fig)
    {
        if (!obj)
            obj = std::make_unique<TRenSunpoSenobj>(styles);
        else
            obj->Keisan(x, y, 0, 0, 0, scale);
        obj->Add(x, y, false, true, fig);
    }
    void pickPoint(double x, double y)
    {
        if (!obj)
            obj = std::make_unique<TRenSunpoSenobj>(styles);
        else
            obj->Keisan(x, y, 0, 0, 0, scale);
        obj->Add(x, y, true, false, Point(x, y));
    }
    void move(double x, double y) { obj->Keisan(x, y, 0, 0, 0, scale); }

    TRRmoziretu2 styles{};
    std::unique_ptr<TRenSunpoSenobj> obj;
    double scale = 1;
};

// Sub-type 6 between the lines y = 0 and y = 10, picked at x = 20; the third
// pick at (30, 2) starts the lines and the cursor (70, 8) ends them.
class CentreLines : public ChainBuilder {
protected:
    void SetUp() override
    {
        ChainBuilder::SetUp();
        use(RenSunpoCyusin);
    }
    void picks(double y2 = 10)
    {
        pick(20, 0, Line(0, 0, 100, 0));
        pick(20, y2, Line(0, 10, 100, 10));
        pickPoint(30, 2);
        move(70, 8);
    }
    // The y of every record, which here are all horizontal from 30 to 70.
    void expectLinesAt(const std::vector<double>& ys)
    {
        ASSERT_EQ(obj->SenData.size(), ys.size());
        for (size_t i = 0; i < ys.size(); ++i)
            ExpectLine(obj->SenData[i], 30, ys[i], 70, ys[i], std::to_string(i));
        EXPECT_EQ(obj->K_j, static_cast<int32_t>(ys.size()) - 1);
    }
};

// Sub-type 10 on a circle of radius 10 about the origin, started at (10, 0).
class CircleDivision : public ChainBuilder {
protected:
    void SetUp() override
    {
        ChainBuilder::SetUp();
        use(RenSunpoEnBunkatu);
    }
    // Picks the circle, the start (10, 0) and the direction point.
    void picks(double dx, double dy, const Rdata& curve = Circle(0, 0, 10))
    {
        pick(10, 0, curve);
        pickPoint(10, 0);
        pickPoint(dx, dy);
    }
    void expectPointsAt(const std::vector<double>& angles)
    {
        ASSERT_EQ(obj->SenData.size(), angles.size());
        for (size_t i = 0; i < angles.size(); ++i)
            ExpectPoint(obj->SenData[i], 10 * std::cos(angles[i] * kDegToRad),
                        10 * std::sin(angles[i] * kDegToRad), std::to_string(i));
    }
};

// Sub-type 11 over the base (0, 0) - (50, 0).
class TwoSides : public ChainBuilder {
protected:
    void SetUp() override
    {
        ChainBuilder::SetUp();
        use(RenSunpoNihen);
    }
    void picks(double x2 = 50)
    {
        pickPoint(0, 0);
        pickPoint(x2, 0);
    }
    void set(uint8_t kind, double b, double h)
    {
        KomandSet2.Nihen_Typ = kind;
        KomandSet2.Nihen_B = b;
        KomandSet2.Nihen_H = h;
    }
    // The two sides meet at (x, y).
    void expectApex(double x, double y, const std::string& what = {}, double x2 = 50)
    {
        ASSERT_EQ(obj->SenData.size(), 2u) << what;
        ExpectLine(obj->SenData[0], 0, 0, x, y, what);
        ExpectLine(obj->SenData[1], x2, 0, x, y, what);
        EXPECT_EQ(obj->K_j, 1) << what;
    }
};

} // namespace

TEST_F(CentreLines, CentreLineFromTheThirdPickToTheCursor)
{
    KomandSet2.Cyusin_wariai = 0.5;
    pick(20, 0, Line(0, 0, 100, 0));
    move(60, 4);
    EXPECT_TRUE(obj->SenData.empty());
    pick(20, 10, Line(0, 10, 100, 10));
    move(60, 4);
    // Two picks: the first dividing line's feet and the spacing shown.
    EXPECT_TRUE(obj->SenData.empty());
    EXPECT_NEAR(obj->Center_x1, 20, kEps);
    EXPECT_NEAR(obj->Center_y1, 5, kEps);
    EXPECT_NEAR(obj->Center_x2, 60, kEps);
    EXPECT_NEAR(obj->Center_y2, 5, kEps);
    EXPECT_NEAR(obj->sen_pitch, 5, kEps);
    pickPoint(30, 2);
    move(70, 8);
    expectLinesAt({5});
}

TEST_F(CentreLines, RatioWithEveryLine)
{
    KomandSet2.Cyusin_wariai = 0.25;
    KomandSet2.Zensu_han = true;
    scale = 100;
    picks();
    expectLinesAt({2.5, 5, 7.5});
    EXPECT_NEAR(obj->sen_pitch, 250, kEps); // 2.5 paper mm at 1:100
}

TEST_F(CentreLines, SpacingInRealMillimetres)
{
    KomandSet2.Cyusin_wariai = 300;
    scale = 100;
    picks();
    expectLinesAt({3});
    EXPECT_EQ(obj->sen_pitch, 300);

    obj.reset();
    KomandSet2.Zensu_han = true;
    picks();
    expectLinesAt({3, 6, 9});
}

TEST_F(CentreLines, ScaleZeroCountsAsOne)
{
    KomandSet2.Cyusin_wariai = 3;
    KomandSet2.Zensu_han = true;
    KomandSet2.Bun_atumi = 1;
    scale = 0;
    picks();
    expectLinesAt({2.5, 3.5, 5.5, 6.5, 8.5, 9.5});
}

TEST_F(CentreLines, ThickPairWithEndLines)
{
    KomandSet2.Cyusin_wariai = 0.5;
    KomandSet2.Bun_atumi = 200;
    KomandSet2.Bun_tansen = true;
    scale = 100;
    picks();
    // 1 mm either side, the right-hand side first, then the two end lines.
    ASSERT_EQ(obj->SenData.size(), 4u);
    ExpectLine(obj->SenData[0], 30, 4, 70, 4);
    ExpectLine(obj->SenData[1], 30, 6, 70, 6);
    ExpectLine(obj->SenData[2], 30, 4, 30, 6);
    ExpectLine(obj->SenData[3], 70, 4, 70, 6);

    obj.reset();
    KomandSet2.Bun_tansen = false;
    picks();
    expectLinesAt({4, 6});
}

TEST_F(CentreLines, AtMostAHundredLines)
{
    KomandSet2.Cyusin_wariai = 1; // 0.01 mm at 1:100: a thousand would fit
    KomandSet2.Zensu_han = true;
    scale = 100;
    picks();
    ASSERT_EQ(obj->SenData.size(), 100u);
    ExpectLine(obj->SenData[99], 30, 1, 70, 1);
}

TEST_F(CentreLines, LineCountMeasuresAtTheSecondPicksOwnRecord)
{
    // The second pick lies off its line: the count measures at its foot,
    // 10 / 2.1 = 4 lines; at the click itself it would be 10.5 / 2.1 = 5.
    KomandSet2.Cyusin_wariai = 210;
    KomandSet2.Zensu_han = true;
    scale = 100;
    picks(10.5);
    expectLinesAt({2.1, 4.2, 6.3, 8.4});
}

TEST_F(CentreLines, RatioZeroBuildsNothing)
{
    KomandSet2.Cyusin_wariai = 0.5;
    picks();
    ASSERT_EQ(obj->SenData.size(), 1u);
    KomandSet2.Cyusin_wariai = 0;
    move(80, 9);
    expectLinesAt({5}); // the last preview stays
}

TEST_F(CentreLines, BetweenTwoSelectedBoundaryLines)
{
    KomandSet2.Cyusin_wariai = 0.5;
    picks();
    const Rdata first = Line(30, -10, 30, 0); // crossing beyond its own end
    const Rdata second = Line(80, 0, 90, 10);
    obj->Keisan2(70, 8, 0, 0, 0, scale, first, 1);
    obj->Keisan2(70, 8, 0, 0, 0, scale, second, 2);
    ASSERT_EQ(obj->SenData.size(), 1u);
    ExpectLine(obj->SenData[0], 30, 5, 85, 5);

    // A thick pair is cut by the slanted boundary at each side's own
    // crossing.
    KomandSet2.Bun_atumi = 2;
    obj->Keisan2(70, 8, 0, 0, 0, scale, second, 2);
    ASSERT_EQ(obj->SenData.size(), 2u);
    ExpectLine(obj->SenData[0], 30, 4, 84, 4);
    ExpectLine(obj->SenData[1], 30, 6, 86, 6);

    // A boundary along the lines ends them at the cursor's foot instead.
    KomandSet2.Bun_atumi = 0;
    obj->Keisan2(70, 8, 0, 0, 0, scale, Line(0, 20, 100, 20), 2);
    ASSERT_EQ(obj->SenData.size(), 1u);
    ExpectLine(obj->SenData[0], 30, 5, 70, 5);

    // Any other NO gives the lines from the third pick again.
    obj->Keisan2(60, 8, 0, 0, 0, scale, first, 3);
    EXPECT_FALSE(obj->senzyou_han);
    ExpectLine(obj->SenData[0], 30, 5, 60, 5);
}

// The end on the start ray divides the whole circle: as many points or
// lines as parts, none doubled on the start, either way round.
TEST_F(CircleDivision, AWholeTurnHasOnePointPerPart)
{
    struct Case {
        const char* what;
        uint8_t mode;
        uint16_t count;
        double pitch;
        double dx, dy; // the direction point
        std::vector<double> angles;
    } const cases[] = {
        {"4 points by count", 0, 4, 0, 7, 7, {0, 90, 180, 270}},
        {"6 points by count", 0, 6, 0, 7, 7, {0, 60, 120, 180, 240, 300}},
        // The whole circle runs counter-clockwise whatever the direction.
        {"6 points by count, the direction point clockwise", 0, 6, 0, 7, -7,
         {0, 60, 120, 180, 240, 300}},
        {"4 lines by count", 2, 4, 0, 7, 7, {0, 90, 180, 270}},
        {"6 lines by count", 2, 6, 0, 7, 7, {0, 60, 120, 180, 240, 300}},
        // A quarter of the circumference: the fifth pitch ends on the start.
        {"4 points by a pitch that fits the turn", 1, 0, 5 * std::numbers::pi, 7, 7,
         {0, 90, 180, 270}},
        {"4 lines by that pitch", 3, 0, 5 * std::numbers::pi, 7, 7, {0, 90, 180, 270}},
        // A pitch that does not fit keeps the last point short of the start.
        // 9 mm is 162/pi degrees: six pitches and a remainder.
        {"a pitch that leaves a remainder", 1, 0, 9, 7, 7,
         {0, 162 / std::numbers::pi, 2 * 162 / std::numbers::pi, 3 * 162 / std::numbers::pi,
          4 * 162 / std::numbers::pi, 5 * 162 / std::numbers::pi, 6 * 162 / std::numbers::pi}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KomandSet2.Enbun_Typ = c.mode;
        KomandSet2.Bunkatu = c.count;
        KomandSet2.BunPitch = c.pitch;
        obj.reset();
        picks(c.dx, c.dy);
        move(20, 0);
        const bool lines = c.mode >= 2;
        ASSERT_EQ(obj->SenData.size(), c.angles.size());
        for (size_t i = 0; i < c.angles.size(); ++i) {
            const double x = 10 * std::cos(c.angles[i] * kDegToRad);
            const double y = 10 * std::sin(c.angles[i] * kDegToRad);
            if (lines)
                ExpectLine(obj->SenData[i], 0, 0, x, y, std::to_string(i));
            else
                ExpectPoint(obj->SenData[i], x, y, std::to_string(i));
        }
        EXPECT_EQ(obj->K_j, static_cast<int32_t>(c.angles.size()) - 1);
    }
}

// A start just below the +x axis and the end just above it: the end is on
// the start ray, not a hair's breadth on, and the whole circle is divided.
TEST_F(CircleDivision, AWholeTurnAcrossZeroDegrees)
{
    KomandSet2.Bunkatu = 4;
    pick(10, 0, Circle(0, 0, 10));
    pickPoint(10, -1e-7);
    pickPoint(7, 7);
    move(20, 2e-7);
    const double a1 = VectorAngleDeg(0, 0, 10, -1e-7);
    expectPointsAt({a1, a1 + 90, a1 + 180, a1 + 270});
}

TEST_F(CircleDivision, CountTwoOnAHalfTurnEitherWay)
{
    KomandSet2.Bunkatu = 2;
    picks(7, 7);
    move(-20, 0);
    expectPointsAt({0, 90, 180});

    obj.reset();
    picks(7, -7); // the direction point turns it clockwise
    move(-20, 0);
    expectPointsAt({0, -90, -180});
}

TEST_F(CircleDivision, PitchDropsTheRemainder)
{
    KomandSet2.Enbun_Typ = 1;
    KomandSet2.BunPitch = 100; // 10 paper mm at 1:10
    scale = 10;
    picks(7, 7);
    move(-20, 0);
    const double step = 10 / (2 * std::numbers::pi * 10) * 360;
    expectPointsAt({0, step, 2 * step, 3 * step});

    // A scale of 0 divides by 1: the same pitch from 10 real mm.
    obj.reset();
    KomandSet2.BunPitch = 10;
    scale = 0;
    picks(7, 7);
    move(-20, 0);
    expectPointsAt({0, step, 2 * step, 3 * step});
}

TEST_F(CircleDivision, LinesFromTheCentre)
{
    KomandSet2.Enbun_Typ = 2;
    KomandSet2.Bunkatu = 2;
    picks(7, 7);
    move(-20, 0);
    ASSERT_EQ(obj->SenData.size(), 3u);
    ExpectLine(obj->SenData[1], 0, 0, 10 * std::cos(90 * kDegToRad), 10);
    ExpectLine(obj->SenData[2], 0, 0, -10, 10 * std::sin(180 * kDegToRad));
}

TEST_F(CircleDivision, WhatBuildsNothing)
{
    struct Case {
        const char* what;
        uint8_t mode;
        uint16_t count;
        double pitch;
        Rdata curve;
    } cases[] = {
        {"a pick that is no circle", 0, 4, 0, Line(0, -10, 0, 10)},
        {"count 0", 0, 0, 0, Circle(0, 0, 10)},
        {"pitch 0", 1, 4, 0, Circle(0, 0, 10)},
        {"a negative pitch", 3, 4, -5, Circle(0, 0, 10)},
    };
    for (const Case& c : cases) {
        KomandSet2.Enbun_Typ = c.mode;
        KomandSet2.Bunkatu = c.count;
        KomandSet2.BunPitch = c.pitch;
        obj.reset();
        picks(7, 7, c.curve);
        move(-20, 0);
        EXPECT_TRUE(obj->SenData.empty()) << c.what;
        EXPECT_TRUE(obj->FKeisanMsg.isEmpty()) << c.what;
    }
}

TEST_F(CircleDivision, MoreThanTheMostDivisionsBuildsNothingAndSaysWhy)
{
    const QString why = QStringLiteral(u"分割数が10000を超えるため円を分割できません");
    KomandSet2.Bunkatu = 10000;
    picks(7, 7);
    move(-20, 0);
    EXPECT_EQ(obj->SenData.size(), 10001u);
    EXPECT_TRUE(obj->FKeisanMsg.isEmpty());

    KomandSet2.Bunkatu = 10001;
    move(-20, 1);
    EXPECT_TRUE(obj->SenData.empty());
    EXPECT_EQ(obj->FKeisanMsg, why);

    // A tiny pitch asks for billions at every move.
    KomandSet2.Enbun_Typ = 1;
    KomandSet2.BunPitch = 1e-9;
    move(-20, 2);
    EXPECT_TRUE(obj->SenData.empty());
    EXPECT_EQ(obj->FKeisanMsg, why);

    KomandSet2.BunPitch = 10;
    move(-20, 3);
    EXPECT_FALSE(obj->SenData.empty());
    EXPECT_TRUE(obj->FKeisanMsg.isEmpty());
}

TEST_F(TwoSides, DistancesMeetAtRightAngleOnTheClickSide)
{
    set(0, 30, 40);
    picks();
    move(20, 30);
    expectApex(18, 24);
    const Rdata& a = obj->SenData[0];
    const Rdata& b = obj->SenData[1];
    EXPECT_NEAR((a.x1 - a.x2) * (b.x1 - b.x2) + (a.y1 - a.y2) * (b.y1 - b.y2), 0, 1e-9);
    move(20, -30);
    expectApex(18, -24, "below the base");
}

TEST_F(TwoSides, DistancesAreRealMillimetres)
{
    set(0, 300, 400);
    scale = 10;
    picks();
    move(20, 30);
    expectApex(18, 24);

    obj.reset();
    set(0, 30, 40);
    scale = 0; // divides by 1
    picks();
    move(20, 30);
    expectApex(18, 24);

    // One distance alone holds the apex on its circle toward the cursor.
    obj.reset();
    set(0, 0, 5);
    scale = 1;
    picks();
    move(50, 20);
    expectApex(50, 5, "from the second point");
}

TEST_F(TwoSides, ApexHeldOrLeftFreeOnTheCursorsSide)
{
    // The apex for the cursor at (20, 30); the cursor at (20, -30) mirrors
    // it across the base. A free apex is the cursor itself.
    struct Case {
        const char* what;
        uint8_t kind;
        double b, h;
        double x, y;
    } cases[] = {
        {"angles", 1, 45, 45, 25, 25},
        {"negative angles as their size", 1, -45, 45, 25, 25},
        {"slopes", 2, 10, 10, 25, 25},
        {"touching circles: free", 0, 20, 30, 20, 30},
        {"one circle inside the other: free", 0, 5, 100, 20, 30},
        {"no distances: free", 0, 0, 0, 20, 30},
        {"angles summing to 180: free", 1, 90, 90, 20, 30},
        {"one angle 0: free", 1, 0, 30, 20, 30},
        {"slopes with one 0: free", 2, 0, 5, 20, 30},
    };
    for (const Case& c : cases) {
        obj.reset();
        set(c.kind, c.b, c.h);
        picks();
        move(20, 30);
        expectApex(c.x, c.y, c.what);
        move(20, -30);
        expectApex(c.x, -c.y, c.what);
    }
}

TEST_F(TwoSides, HiddenFirstSideAndPerpendicular)
{
    set(0, 30, 40);
    KomandSet2.Nihen_SenHihyozi = 1;
    picks();
    move(20, 30);
    ASSERT_EQ(obj->SenData.size(), 1u);
    ExpectLine(obj->SenData[0], 50, 0, 18, 24);
    EXPECT_EQ(obj->K_j, 0);

    set(3, 0, 0);
    move(20, 15);
    ASSERT_EQ(obj->SenData.size(), 1u);
    ExpectLine(obj->SenData[0], 20, 0, 20, 15);
}

TEST_F(TwoSides, InternalTangencyStaysFinite)
{
    // 2.932 + 9.477 = 12.409 exactly, yet the square under the root
    // rounds to just below zero.
    set(0, 2.932, 12.409);
    picks(9.477);
    move(-5, 3);
    ASSERT_EQ(obj->SenData.size(), 2u);
    for (const Rdata& l : obj->SenData)
        EXPECT_TRUE(std::isfinite(l.x2) && std::isfinite(l.y2));
    EXPECT_NEAR(obj->SenData[0].x2, -2.932, 1e-6);
    EXPECT_NEAR(obj->SenData[0].y2, 0, 1e-6);
}

TEST_F(TwoSides, NothingWithoutTwoDistinctPicksOrAtAPick)
{
    set(0, 30, 40);
    picks();
    move(20, 30);
    ASSERT_EQ(obj->SenData.size(), 2u);
    move(50, 0); // on pick 2
    expectApex(18, 24);

    obj.reset();
    picks(0); // both picks at the origin
    move(20, 30);
    EXPECT_TRUE(obj->SenData.empty());
}

TEST(ChainCentreGeometry, ApexFromBaseAngles)
{
    Tpointdbl A{1, 1}, A2{1, 1};
    ASSERT_TRUE(TyotenKeisan(1, 30, 60, {0, 0}, {20, 0}, A, A2));
    EXPECT_NEAR(A.x, 15, 1e-9);
    EXPECT_NEAR(A.y, 5 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(A2.x, 15, 1e-9);
    EXPECT_NEAR(A2.y, -5 * std::sqrt(3.0), 1e-9);
    // No apex: both points at the origin.
    EXPECT_FALSE(TyotenKeisan(1, 100, 80, {0, 0}, {20, 0}, A, A2));
    EXPECT_EQ(A.x, 0);
    EXPECT_EQ(A2.y, 0);
}

TEST(ChainCentreGeometry, DistanceOfAPointFromALine)
{
    EXPECT_NEAR(TenSenKyori(3, 4, 0, 0, 10, 0), 4, 1e-12);
    EXPECT_NEAR(TenSenKyori(3, 4, 0, 0, 10, 10), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(TenSenKyori(3, 4, 5, 0, 5, 9), 2, 1e-12);
}

} // namespace chain_centre_builders_test
