// The variants of the right-click snap: for measuring, with a start point
// and points on lines, and with the calling command's own lines or circles.

#include "snap/snap_point.h"

#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_near_figures.h"

#include "snap/snap_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace snap_variants_test {

using namespace snaptest;

// ---- Snap for measuring ----

TEST(SenTanZaSokutei, NothingNearIsFalse)
{
    Drawing d;
    double x = 200, y = 150;
    EXPECT_FALSE(SenTanZaSokutei(d.s(), x, y, 1.0, 0, d.grid));
    EXPECT_DOUBLE_EQ(x, 200);
}

TEST(SenTanZaSokutei, TextsOfferNoPoints)
{
    Drawing d;
    d.add(TextAt(d.s(), 100, 100, 140, 100));
    double x = 101, y = 101;
    EXPECT_FALSE(SenTanZaSokutei(d.s(), x, y, 1.0, 0, d.grid));
    EXPECT_TRUE(SenTanZa(d.s(), x, y, 1.0, 0, d.grid, d.styles, false));
}

TEST(SenTanZaSokutei, CornersLinesAndCircleCentres)
{
    Drawing d;
    d.add(Line(100, 100, 200, 100));
    d.add(Circle(300, 150, 50));
    double x = 101, y = 101;
    ASSERT_TRUE(SenTanZaSokutei(d.s(), x, y, 1.0, 0, d.grid));
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, 100);
    x = 351;
    y = 151;
    ASSERT_TRUE(SenTanZaSokutei(d.s(), x, y, 1.0, 0, d.grid));
    EXPECT_DOUBLE_EQ(x, 300);
    EXPECT_DOUBLE_EQ(y, 150);
    x = 0.5;
    y = 296.5;
    ASSERT_TRUE(SenTanZaSokutei(d.s(), x, y, 1.0, 0, d.grid));
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 297);
}

TEST(SenTanZaSokutei, FarCentreWithHitKindTenAmongSeveral)
{
    // A point in the corner of the aperture loses to the circle's centre,
    // which the measuring snap takes whatever the hit kind.
    Drawing d;
    d.add(Circle(0, 100, 100));
    d.add(Point(103.5, 103.5));
    double x = 100, y = 100;
    EXPECT_TRUE(SenTanZaSokutei(d.s(), x, y, 1.0, 10, d.grid));
    EXPECT_DOUBLE_EQ(x, 0);
    x = 100;
    y = 100;
    EXPECT_FALSE(SenTanZa(d.s(), x, y, 1.0, 10, d.grid, d.styles, false));
}

// ---- Snap with a start point ----

namespace {

struct Senzyo {
    uint8_t result;
    double x, y;
    bool centre;
    Rdata circle;
};

Senzyo RunSenzyo(Drawing& d, double x, double y, bool kaisiten = true, double sx = 0,
                 double sy = 0)
{
    Senzyo s{0, x, y, true, Rdata()};
    s.circle.r = 99; // the caller's values, kept when nothing is gathered
    s.result = SenTanZaSenzyo(d.s(), sx, sy, s.x, s.y, 1.0, 0, d.grid, kaisiten, s.centre,
                              s.circle, d.styles);
    return s;
}

uint8_t RunSenzyo2(Drawing& d, double& x, double& y, double x1, double y1, bool kaisiten = true,
                   double sx = 0, double sy = 0)
{
    return SenTanZaSenzyo2(d.s(), sx, sy, x, y, x1, y1, 1.0, 0, d.grid, d.styles, kaisiten);
}

} // namespace

TEST(SenTanZaSenzyo, FootOnALoneLine)
{
    Drawing d;
    d.add(Line(100, 100, 200, 130));
    const Senzyo s = RunSenzyo(d, 150, 118);
    EXPECT_EQ(s.result, SnapOnLine);
    // The foot of (150, 118) on the line.
    const double t = ((150 - 100) * 100 + (118 - 100) * 30) / (100.0 * 100 + 30 * 30);
    EXPECT_NEAR(s.x, 100 + 100 * t, 1e-9);
    EXPECT_NEAR(s.y, 100 + 30 * t, 1e-9);
    EXPECT_FALSE(s.centre);
    EXPECT_EQ(s.circle.r, 0); // no circle: the all-zero record
}

TEST(SenTanZaSenzyo, CrossingWithTheLineFromTheStartPoint)
{
    Drawing d;
    d.add(Line(150, 50, 150, 250));
    // From (50, 100) through the cursor (151, 102): meets x = 150 at y = 101.98..
    const Senzyo s = RunSenzyo(d, 151, 102, false, 50, 100);
    EXPECT_EQ(s.result, SnapOnLine);
    EXPECT_DOUBLE_EQ(s.x, 150);
    EXPECT_NEAR(s.y, 100 + 2.0 * 100 / 101, 1e-9);

    // Parallel to the line: nothing.
    const Senzyo p = RunSenzyo(d, 151, 102, false, 151, 0);
    EXPECT_EQ(p.result, SnapNone);
    EXPECT_DOUBLE_EQ(p.x, 151);
}

TEST(SenTanZaSenzyo, CursorOnTheLineGivesNothing)
{
    Drawing d;
    d.add(Line(100, 100, 200, 100));
    EXPECT_EQ(RunSenzyo(d, 150, 100).result, SnapNone);
}

TEST(SenTanZaSenzyo, NeverOnMarkedGridLinesOrWithTwoLines)
{
    Drawing g;
    g.grid.push_back(Line(0, 100, 420, 100));
    EXPECT_EQ(RunSenzyo(g, 150, 102).result, SnapNone);
    double x = 150, y = 102;
    EXPECT_EQ(RunSenzyo2(g, x, y, 150, 102), SnapOnLine);
    EXPECT_DOUBLE_EQ(y, 100);

    Drawing two;
    two.add(Line(100, 100, 200, 100));
    two.add(Line(100, 105, 200, 105));
    EXPECT_EQ(RunSenzyo(two, 150, 101).result, SnapNone);
    x = 150;
    y = 104;
    EXPECT_EQ(RunSenzyo2(two, x, y, 150, 104), SnapOnLine);
    EXPECT_DOUBLE_EQ(y, 105);
}

TEST(SenTanZaSenzyo, CharacteristicPointsAndPaperCorners)
{
    Drawing d;
    d.add(Line(100, 100, 200, 100));
    const Senzyo s = RunSenzyo(d, 101, 101);
    EXPECT_EQ(s.result, SnapPoint);
    EXPECT_DOUBLE_EQ(s.x, 100);

    // A paper corner within the aperture is a point.
    Drawing e;
    const Senzyo c = RunSenzyo(e, 418, 295);
    EXPECT_EQ(c.result, SnapPoint);
    EXPECT_DOUBLE_EQ(c.x, 420);
    EXPECT_DOUBLE_EQ(c.y, 297);

    // Within twice the aperture it only counts: a lone line near it gives
    // no point on the line.
    Drawing f;
    f.add(Line(350, 291, 430, 291));
    EXPECT_EQ(RunSenzyo(f, 380, 292).result, SnapOnLine);
    EXPECT_EQ(RunSenzyo(f, 414, 292).result, SnapNone); // corner (420, 297) within 2a
}

TEST(SenTanZaSenzyo, CircleCentreAndItsRecord)
{
    Drawing d;
    d.add(Circle(200, 150, 60));
    const Senzyo s = RunSenzyo(d, 260, 151);
    EXPECT_EQ(s.result, SnapPoint);
    EXPECT_DOUBLE_EQ(s.x, 200);
    EXPECT_TRUE(s.centre);
    EXPECT_DOUBLE_EQ(s.circle.r, 60);

    // A line end beside the circle: the end is the answer, and no centre.
    d.add(Line(262, 151, 262, 300)); // passes the circle by
    const Senzyo e = RunSenzyo(d, 260, 151);
    EXPECT_EQ(e.result, SnapPoint);
    EXPECT_DOUBLE_EQ(e.x, 262);
    EXPECT_FALSE(e.centre);
    EXPECT_DOUBLE_EQ(e.circle.r, 60);
}

TEST(SenTanZaSenzyo, NothingGatheredKeepsTheCallersValues)
{
    Drawing d;
    const Senzyo s = RunSenzyo(d, 200, 150);
    EXPECT_EQ(s.result, SnapNone);
    EXPECT_TRUE(s.centre);
    EXPECT_DOUBLE_EQ(s.circle.r, 99);
}

TEST(SenTanZaSenzyo, TextPointsNeedTheBasePointInTheSquare)
{
    // The base line crosses the square, its base point lies outside it.
    Drawing d;
    d.add(TextAt(d.s(), 100, 100, 140, 100));
    const Senzyo s = RunSenzyo(d, 139, 99);
    EXPECT_EQ(s.result, SnapNone);
    double x = 139, y = 99;
    EXPECT_TRUE(SenTanZa(d.s(), x, y, 1.0, 0, d.grid, d.styles, false));
    EXPECT_DOUBLE_EQ(x, 140);

    const Senzyo b = RunSenzyo(d, 101, 99);
    EXPECT_EQ(b.result, SnapPoint);
    EXPECT_DOUBLE_EQ(b.x, 100);
    EXPECT_DOUBLE_EQ(b.y, 100);
}

TEST(SenTanZaSenzyo2, OnlyLinesCount)
{
    Drawing d;
    d.add(Circle(200, 150, 60));
    d.add(TextAt(d.s(), 100, 100, 140, 100));
    double x = 260, y = 151;
    EXPECT_EQ(RunSenzyo2(d, x, y, 260, 151), SnapNone);
    x = 101;
    y = 101;
    EXPECT_EQ(RunSenzyo2(d, x, y, 101, 101), SnapNone);
}

TEST(SenTanZaSenzyo2, TiesKeepGridLinesFirst)
{
    Drawing d;
    d.grid.push_back(Line(0, 98, 420, 98));
    d.add(Line(100, 102, 200, 102));
    double x = 150, y = 100;
    EXPECT_EQ(RunSenzyo2(d, x, y, 150, 100), SnapOnLine);
    EXPECT_DOUBLE_EQ(y, 98);
}

TEST(SenTanZaSenzyo2, CalculatorPointApartFromTheGatheringPoint)
{
    // Figures gathered around (150, 100); feet dropped from (150, 90).
    Drawing d;
    d.add(Line(100, 101, 200, 101));
    double x = 150, y = 100;
    EXPECT_EQ(RunSenzyo2(d, x, y, 150, 90), SnapOnLine);
    EXPECT_DOUBLE_EQ(x, 150);
    EXPECT_DOUBLE_EQ(y, 101);
}

TEST(SenTanZaSenzyo2, CrossingAtThePaperOriginIsFound)
{
    // The reference line from (-50, -50) to the gathering point (1, 1)
    // crosses the lines near (0.5, 0.5) at the origin itself.
    Drawing d;
    d.add(Line(-10, 10, 10, -10));
    double x = 1, y = 1;
    EXPECT_EQ(RunSenzyo2(d, x, y, 0.5, 0.5, false, -50, -50), SnapOnLine);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
}

// ---- Snaps with the command's own lines and circles ----

TEST(SenTanZaSunpo, OwnLinesCrossing)
{
    Drawing d;
    double x = 201, y = 201;
    ASSERT_TRUE(SenTanZa_Sunpo(d.s(), x, y, 1.0, 0, 150, 150, 250, 250, 150, 250, 250, 150,
                               d.grid));
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 200);

    // Crossing at the cursor itself: taken, alone ...
    x = 200;
    y = 150;
    ASSERT_TRUE(SenTanZa_Sunpo(d.s(), x, y, 1.0, 1, 100, 150, 300, 150, 200, 50, 200, 250,
                               d.grid));
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 150);
    // ... and before their crossing with a drawn line farther off.
    d.add(Line(198, 100, 198, 200));
    ASSERT_TRUE(SenTanZa_Sunpo(d.s(), x, y, 1.0, 1, 100, 150, 300, 150, 200, 50, 200, 250,
                               d.grid));
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 150);
    x = 198.6;
    ASSERT_TRUE(SenTanZa_Sunpo(d.s(), x, y, 1.0, 1, 100, 150, 300, 150, 200, 50, 200, 250,
                               d.grid));
    EXPECT_DOUBLE_EQ(x, 198);
    EXPECT_DOUBLE_EQ(y, 150);
}

TEST(SenTanZaSunpo, RayAndTheDegenerateSecondLine)
{
    // The ray of the line command from (100, 100) through the near point
    // (200, 100); a drawn line crosses it inside the aperture.
    Drawing d;
    d.add(Line(202, 50, 202, 300));
    double x = 200, y = 100;
    ASSERT_TRUE(SenTanZa_Sunpo(d.s(), x, y, 1.0, 1, 100, 100, 5100, 100, 0, 0, 0, 0, d.grid));
    EXPECT_DOUBLE_EQ(x, 202);

    // Near the paper origin the degenerate line offers the origin.
    Drawing e;
    x = 1;
    y = 1;
    ASSERT_TRUE(SenTanZa_Sunpo(e.s(), x, y, 1.0, 1, 100, 100, 500, 100, 0, 0, 0, 0, e.grid));
    EXPECT_DOUBLE_EQ(x, 0);
    // Away from it, no paper corner is offered.
    x = 419;
    y = 296;
    EXPECT_FALSE(SenTanZa_Sunpo(e.s(), x, y, 1.0, 1, 100, 100, 500, 100, 0, 0, 0, 0, e.grid));
}

TEST(SenTanZaSunpo, TextsGiveNothing)
{
    Drawing d;
    d.add(TextAt(d.s(), 100, 100, 140, 100));
    double x = 101, y = 101;
    EXPECT_FALSE(SenTanZa_Sunpo(d.s(), x, y, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, d.grid));
}

TEST(SenTanZaKaku, TextBaseAndEndPointOnly)
{
    Drawing d;
    d.add(TextAt(d.s(), 100, 100, 140, 100));
    double x = 101, y = 101;
    ASSERT_TRUE(SenTanZa_Kaku(d.s(), x, y, 1.0, 0, 0, 0, 1, 0, 0, 1, d.grid));
    EXPECT_DOUBLE_EQ(x, 100);
    x = 139;
    y = 101; // base point outside the square
    EXPECT_FALSE(SenTanZa_Kaku(d.s(), x, y, 1.0, 0, 0, 0, 1, 0, 0, 1, d.grid));
    x = 419;
    y = 296;
    EXPECT_FALSE(SenTanZa_Kaku(d.s(), x, y, 1.0, 0, 0, 0, 1, 0, 0, 1, d.grid));
}

TEST(SenTanZaKaku, SecondCircleHasTheDoubleAperture)
{
    Drawing d;
    // The cursor lies 6 from both outlines: only circle 2 is a candidate.
    double x = 216, y = 150;
    ASSERT_TRUE(SenTanZa_Kaku(d.s(), x, y, 1.0, 0, 200, 150, 10, 200, 150.5, 10, d.grid));
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 150.5);

    // Two equal circles: their common centre.
    x = 211;
    y = 150;
    ASSERT_TRUE(SenTanZa_Kaku(d.s(), x, y, 1.0, 0, 200, 150, 10, 200, 150, 10, d.grid));
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 150);
}

TEST(SenTanZaKaku, FarCentreTakenWithHitKindTen)
{
    // A circle and a point in the corner of the aperture: the calculator
    // chooses the centre, which these snaps take where SenTanZa refuses it.
    Drawing d;
    d.add(Point(103.5, 103.5));
    double x = 100, y = 100;
    ASSERT_TRUE(SenTanZa_Kaku(d.s(), x, y, 1.0, 10, 0, 100, 100, 0, 0, 1, d.grid));
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 100);

    Drawing e;
    e.add(Point(103.5, 103.5));
    e.add(Circle(0, 100, 100));
    x = 100;
    y = 100;
    ASSERT_TRUE(SenTanZa_Sunpo(e.s(), x, y, 1.0, 10, 0, 0, 0, 0, 0, 0, 0, 0, e.grid));
    EXPECT_DOUBLE_EQ(x, 0);
    x = 100;
    y = 100;
    EXPECT_FALSE(SenTanZa(e.s(), x, y, 1.0, 10, e.grid, e.styles, false));
}

// ---- What each variant offers its calculator ----

namespace {

// The candidates offered round (100, 100) at zoom 1, one word each: the
// figure kind and where it starts.
std::vector<std::string> Offered(Drawing& d, const snap::NearFigureTests& tests)
{
    THitzakei hz(100, 100, 4, 0, 1);
    snap::Candidates add{hz};
    snap::AddNearFigures(d.s(), 100, 100, 4, 1, tests, d.styles, add);
    std::vector<std::string> out;
    char buf[64];
    for (const Rdata& r : hz.ZaSakugaData) {
        switch (r.ztyp) {
        case DrSen: std::snprintf(buf, sizeof buf, "line %g,%g", r.x1, r.y1); break;
        case Dren: std::snprintf(buf, sizeof buf, "circle %g,%g", r.ex1, r.ey1); break;
        case DrTen: std::snprintf(buf, sizeof buf, "point %g,%g", r.tx1, r.ty1); break;
        default: std::snprintf(buf, sizeof buf, "kind %d", int(r.ztyp)); break;
        }
        out.emplace_back(buf);
    }
    EXPECT_EQ(add.n, static_cast<int>(out.size()));
    return out;
}

} // namespace

TEST(NearFigures, EachVariantsTestsOfferTheirCandidatesInDrawListOrder)
{
    Drawing d;
    d.add(Line(90, 100, 110, 100));    // through the square
    d.add(Line(80, 102.5, 120, 106.5)); // gathered, but passing above the square
    d.add(Circle(100, 110, 7));
    d.add(Point(102, 101));
    d.add(TextAt(d.s(), 97, 99, 103, 99)); // top edge at y 104, start in the square
    d.add(TextAt(d.s(), 90, 97, 103, 97)); // base line through, start outside

    snap::NearFigureTests point; // SenTanZa
    point.textTop = true;
    point.textBase = snap::TextBaseTest::LineNear;
    point.textCentre = true;
    snap::NearFigureTests withStart = point; // SenTanZaSenzyo
    withStart.textBase = snap::TextBaseTest::StartInSquare;
    snap::NearFigureTests linesOnly; // SenTanZaSenzyo2
    linesOnly.lines = snap::LineTest::Every;
    linesOnly.circles = linesOnly.points = false;
    snap::NearFigureTests crossing; // SenTanZa_Sunpo
    crossing.lines = snap::LineTest::Crossing;
    snap::NearFigureTests basePoints; // SenTanZa_Kaku
    basePoints.textBase = snap::TextBaseTest::StartInSquare;

    using V = std::vector<std::string>;
    const V common = {"line 90,100", "circle 100,110", "point 102,101"};
    const auto with = [&](V tail) {
        V v = common;
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    EXPECT_EQ(Offered(d, point),
              with({"point 97,104", "point 103,104", "point 97,99", "point 103,99",
                    "point 100,101.5", "point 90,102", "point 103,102", "point 90,97",
                    "point 103,97", "point 96.5,99.5"}));
    EXPECT_EQ(Offered(d, withStart),
              with({"point 97,104", "point 103,104", "point 97,99", "point 103,99",
                    "point 100,101.5", "point 90,102", "point 103,102", "point 96.5,99.5"}));
    EXPECT_EQ(Offered(d, snap::NearFigureTests{}), common); // SenTanZaSokutei
    EXPECT_EQ(Offered(d, crossing), common);
    EXPECT_EQ(Offered(d, basePoints), with({"point 97,99", "point 103,99"}));
    EXPECT_EQ(Offered(d, linesOnly), (V{"line 90,100", "line 80,102.5"}));
}

} // namespace snap_variants_test
