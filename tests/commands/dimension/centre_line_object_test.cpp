// The centre-line object: the line at a ratio between two picks for every
// pairing of lines, circles and points; the line at a distance with its
// count; and the feet, crossings and band feet on the line found.

#include "commands/dimension/centre_line_object.h"

#include "kernel/geometry/points.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace centre_line_object_test {

namespace {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

constexpr double kEps = 1e-9;

// A pick: a figure, or a bare point (a point record at the click).
struct PickIn {
    double x, y;
    Rdata rec;
    bool figure;
};

PickIn Fig(double x, double y, const Rdata& rec) { return {x, y, rec, true}; }

PickIn Bare(double x, double y) { return {x, y, Point(x, y), false}; }

TCyuusinzaobj Make(const PickIn& a, const PickIn& b)
{
    return TCyuusinzaobj(a.x, a.y, b.x, b.y, RHiroiData{a.rec, true, a.figure},
                         RHiroiData{b.rec, false, b.figure});
}

// The result line starts at (mx, my) and runs 100 along theta.
void ExpectResult(const Rdata& hit, double mx, double my, double theta, const std::string& what)
{
    EXPECT_EQ(hit.ztyp, DrSen) << what;
    EXPECT_NEAR(hit.x1, mx, kEps) << what;
    EXPECT_NEAR(hit.y1, my, kEps) << what;
    EXPECT_NEAR(hit.x2, mx + 100 * std::cos(theta * kDegToRad), kEps) << what;
    EXPECT_NEAR(hit.y2, my + 100 * std::sin(theta * kDegToRad), kEps) << what;
}

void ExpectEnds(const Rdata& hit, double x1, double y1, double x2, double y2,
                const std::string& what)
{
    EXPECT_NEAR(hit.x1, x1, kEps) << what;
    EXPECT_NEAR(hit.y1, y1, kEps) << what;
    EXPECT_NEAR(hit.x2, x2, kEps) << what;
    EXPECT_NEAR(hit.y2, y2, kEps) << what;
}

const Rdata kLowLine = Line(0, 0, 100, 0);
const Rdata kHighLine = Line(0, 10, 100, 10);
const Rdata kAxisX = Line(-100, 0, 100, 0);
const Rdata kAxisY = Line(0, -100, 0, 100);

} // namespace

TEST(CentreLineObject, CreateTellsFiguresFromPoints)
{
    // The same two records, read as figures or as their pick points by the
    // flags alone: at ratio 0 the line starts on the first pick.
    const Rdata line = Line(0, 10, 100, 10);
    struct Case {
        bool first, second;
        double mx, my;
    } cases[] = {
        {true, true, 0, 0},    // line and line: from the first line's first end
        {false, true, 20, 3},  // point and line: on the point
        {true, false, 50, 0},  // line and point: the point's foot on the first line
        {false, false, 20, 3}, // point and point: on the first point
    };
    for (const Case& c : cases) {
        TCyuusinzaobj o(20, 3, 50, 7, RHiroiData{kLowLine, false, c.first},
                        RHiroiData{line, false, c.second});
        o.Cyusin_SenZa(0);
        const std::string what = std::to_string(c.first) + std::to_string(c.second);
        EXPECT_NEAR(o.Hit_sen.x1, c.mx, kEps) << what;
        EXPECT_NEAR(o.Hit_sen.y1, c.my, kEps) << what;
    }
}

TEST(CentreLineObject, LineAtARatioForEveryPairing)
{
    struct Case {
        const char* what;
        PickIn a, b;
        double h, mx, my, theta;
    } cases[] = {
        {"parallel lines", Fig(50, 0, kLowLine), Fig(50, 10, kHighLine), 0.5, 0, 5, 0},
        {"parallel lines, the first stored backwards", Fig(50, 0, Line(100, 0, 0, 0)),
         Fig(50, 10, kHighLine), 0.5, 100, 5, 180},
        {"crossing arms 0 and 90", Fig(50, 1, kAxisX), Fig(1, 50, kAxisY), 0.5, 0, 0, 45},
        {"crossing arms 0 and 270", Fig(50, 1, kAxisX), Fig(1, -50, kAxisY), 0.5, 0, 0, -45},
        {"crossing arms at a quarter", Fig(50, 1, kAxisX), Fig(1, -50, kAxisY), 0.25, 0, 0,
         -22.5},
        {"crossing arms, h 0 on the first arm", Fig(50, 1, kAxisX), Fig(1, 50, kAxisY), 0, 0, 0,
         0},
        {"crossing arms, h 1 on the second arm", Fig(50, 1, kAxisX), Fig(1, 50, kAxisY), 1, 0, 0,
         90},
        {"two circles", Fig(10, 0, Circle(0, 0, 10)), Fig(90, 0, Circle(100, 0, 10)), 0.5,
         50, 0, 90},
        {"line and circle", Fig(0, 0, kLowLine), Fig(50, 20, Circle(50, 30, 10)), 0.5, 50, 10,
         180},
        {"circle and line", Fig(50, 20, Circle(50, 30, 10)), Fig(0, 0, kLowLine), 0.5, 50, 10,
         180},
        {"point and line", Bare(0, 0), Fig(5, 10, kHighLine), 0.25, 0, 2.5, 180},
        {"line and point", Fig(5, 10, kHighLine), Bare(0, 0), 0.25, 0, 7.5, 180},
        {"point and circle", Bare(0, 0), Fig(40, 0, Circle(50, 0, 10)), 0.5, 20, 0, 90},
        {"circle and point", Fig(10, 0, Circle(0, 0, 10)), Bare(50, 0), 0.5, 30, 0, 90},
        {"two points", Bare(0, 0), Bare(10, 0), 0.5, 5, 0, 90},
        {"two points, h 0", Bare(0, 0), Bare(10, 0), 0, 0, 0, 90},
        {"two points, h 1", Bare(0, 0), Bare(10, 0), 1, 10, 0, 90},
        {"two equal points: the vertical through them", Bare(3, 4), Bare(3, 4), 0.5, 3, 4, 90},
        // Two lines on one straight line: that line itself.
        {"collinear lines", Fig(5, 0, Line(0, 0, 10, 0)), Fig(25, 0, Line(20, 0, 30, 0)),
         0.5, 0, 0, 0},
        // A slanted line too short for a foot stands for its first end.
        {"a line without a foot", Fig(5, 5, Line(5, 5, 5 + 1e-7, 5 + 1e-7)),
         Fig(5, 0, kLowLine), 0.5, 5, 2.5, 360},
    };
    for (const Case& c : cases) {
        TCyuusinzaobj o = Make(c.a, c.b);
        o.Cyusin_SenZa(c.h);
        ExpectResult(o.Hit_sen, c.mx, c.my, c.theta, c.what);
    }
}

TEST(CentreLineObject, LineAtADistanceAndItsCount)
{
    struct Case {
        const char* what;
        PickIn a, b;
        double k;
        double x1, y1, x2, y2; // the result's ends
        int32_t count;
    } cases[] = {
        {"lines, the second above", Fig(50, 0, kLowLine), Fig(50, 10, kHighLine), 3, 0, 3, 100,
         3, 3},
        {"lines, the second below", Fig(50, 0, kLowLine), Fig(50, -10, Line(0, -10, 100, -10)),
         3, 0, -3, 100, -3, 3},
        // The second line's first end on the first line: the left parallel.
        {"a reference on the first line", Fig(50, 0, kLowLine), Fig(50, 5, Line(50, 0, 50, 10)),
         2, 0, 2, 100, 2, 1},
        {"circles", Fig(10, 0, Circle(0, 0, 10)), Fig(90, 0, Circle(100, 0, 10)), 20, 30,
         0, 30, 100, 4},
        {"points, beyond the second", Bare(0, 0), Bare(10, 0), 25, 25, 0, 25, 100, 1},
        {"point and line", Bare(0, 0), Fig(5, 10, kHighLine), 4, 0, 4, -100, 4, 2},
        // The gap of a line and a circle runs along the perpendicular
        // through the centre: 10 - 2.
        {"line and circle", Fig(0, 0, kLowLine), Fig(0, 8, Circle(0, 10, 2)), 2, 0, 2, 100, 2,
         4},
        {"line through a circle", Fig(0, 0, kLowLine), Fig(0, 3, Circle(0, 1, 2)), 2, 0, 2,
         100, 2, 1},
        {"circle and line", Fig(10, 0, Circle(0, 0, 10)), Fig(50, 0, Line(50, -10, 50, 10)),
         10, 20, 0, 20, 100, 4},
        {"circle and point", Fig(10, 0, Circle(0, 0, 10)), Bare(50, 0), 10, 20, 0, 20, 100,
         4},
        {"point and circle", Bare(0, 0), Fig(40, 0, Circle(50, 0, 10)), 10, 10, 0, 10, 100, 4},
        {"line and point", Fig(0, 0, kLowLine), Bare(30, -8), 2, 0, -2, 100, -2, 4},
        // A zero step fits once; the line is the first pick's own.
        {"distance 0", Fig(50, 0, kLowLine), Fig(50, 10, kHighLine), 0, 0, 0, 100, 0, 1},
        {"points, distance 0", Bare(0, 0), Bare(10, 0), 0, 0, 0, 0, 100, 1},
    };
    for (const Case& c : cases) {
        TCyuusinzaobj o = Make(c.a, c.b);
        EXPECT_EQ(o.Cyusin_SenZa2(c.k), c.count) << c.what;
        ExpectEnds(o.Hit_sen, c.x1, c.y1, c.x2, c.y2, c.what);
    }
}

TEST(CentreLineObject, CountBeyondThirtyTwoBitsSaturates)
{
    TCyuusinzaobj o = Make(Bare(0, 0), Bare(1e12, 0));
    EXPECT_EQ(o.Cyusin_SenZa2(1e-3), INT_MAX);
    ExpectResult(o.Hit_sen, 1e-3, 0, 90, "tiny step");
}

TEST(CentreLineObject, FootOnTheResultLine)
{
    TCyuusinzaobj o = Make(Bare(0, 0), Bare(10, 0));
    EXPECT_EQ(o.Encyoku_x, 0);
    EXPECT_EQ(o.Fukusen_y2, 0); // a new object has every output zero

    o.Hit_sen.x1 = 50, o.Hit_sen.y1 = 0, o.Hit_sen.x2 = 50, o.Hit_sen.y2 = 100;
    o.Encyoku_Zakei(10, 20);
    EXPECT_NEAR(o.Encyoku_x, 50, kEps);
    EXPECT_NEAR(o.Encyoku_y, 20, kEps);

    o.Hit_sen.x1 = 0, o.Hit_sen.y1 = 0, o.Hit_sen.x2 = 100, o.Hit_sen.y2 = 100;
    o.Encyoku_Zakei(100, 0);
    EXPECT_NEAR(o.Encyoku_x, 50, kEps);
    EXPECT_NEAR(o.Encyoku_y, 50, kEps);

    // A slanted result too short for a foot leaves the last answer.
    o.Hit_sen.x1 = 1, o.Hit_sen.y1 = 1, o.Hit_sen.x2 = 1 + 1e-7, o.Hit_sen.y2 = 1 + 1e-7;
    o.Encyoku_Zakei(7, 3);
    EXPECT_NEAR(o.Encyoku_x, 50, kEps);
    EXPECT_NEAR(o.Encyoku_y, 50, kEps);
}

TEST(CentreLineObject, CrossingWithABoundaryLine)
{
    TCyuusinzaobj o = Make(Bare(0, 0), Bare(0, 10));
    o.Cyusin_SenZa(0.5); // y = 5
    // The crossing lies beyond the end of the boundary segment.
    o.Encyoku_Zakei_a(0, 0, Line(30, -10, 30, 0));
    EXPECT_NEAR(o.Encyoku_x, 30, kEps);
    EXPECT_NEAR(o.Encyoku_y, 5, kEps);
    // A boundary along the line keeps the last answer.
    o.Encyoku_Zakei_a(0, 0, Line(0, 7, 100, 7));
    EXPECT_NEAR(o.Encyoku_x, 30, kEps);
    EXPECT_NEAR(o.Encyoku_y, 5, kEps);
}

TEST(CentreLineObject, FeetOnTheBandParallelsFollowTheLinesDirection)
{
    // Picks 10 apart: parallels 5 either side, right first along the line.
    TCyuusinzaobj o = Make(Bare(0, 0), Bare(0, 10));
    struct Case {
        double x1, y1, x2, y2;
        double r, l; // y of the right and the left foot
    } cases[] = {{0, 5, 100, 5, 0, 10}, {100, 5, 0, 5, 10, 0}};
    for (const Case& c : cases) {
        o.Hit_sen.x1 = c.x1, o.Hit_sen.y1 = c.y1, o.Hit_sen.x2 = c.x2, o.Hit_sen.y2 = c.y2;
        o.Encyoku_FukusenZakei(30, 7);
        EXPECT_NEAR(o.Fukusen_x1, 30, kEps);
        EXPECT_NEAR(o.Fukusen_y1, c.r, kEps);
        EXPECT_NEAR(o.Fukusen_x2, 30, kEps);
        EXPECT_NEAR(o.Fukusen_y2, c.l, kEps);
    }

    // Equal pick points: both feet on the line itself.
    TCyuusinzaobj same = Make(Bare(4, 4), Bare(4, 4));
    same.Hit_sen.x1 = 0, same.Hit_sen.y1 = 5, same.Hit_sen.x2 = 100, same.Hit_sen.y2 = 5;
    same.Encyoku_FukusenZakei(30, 7);
    EXPECT_NEAR(same.Fukusen_y1, 5, kEps);
    EXPECT_NEAR(same.Fukusen_y2, 5, kEps);
    EXPECT_NEAR(same.Fukusen_x2, 30, kEps);
}

} // namespace centre_line_object_test
