/*
 * Runs the tangent and circle solvers directly on hand-built records, with no canvas. A solver
 * takes its pick points and figures in the constructor. For the point-to-circle and two-circle
 * tangents Hantei then tells whether a tangent exists, and Keisan is called only after it has said
 * yes. The remaining solvers go straight to Keisan or Keisan_up. Lines are read back through the
 * Se_ getters and circles through EnData, and both are compared with worked values.
 */
#include "commands/tangent_polygon/inscribed_circle.h"
#include "commands/tangent_polygon/tangent_circle.h"
#include "commands/tangent_polygon/tangent_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tangent_geometry_test {

// The tables give irrational results to six decimals, for example 4.330127 for 5 * sin 60, so
// rounding alone can cost up to 5e-7.
constexpr double kEps = 1e-6;

Rdata Circle(double cx, double cy, double r, double henpei = 1)
{
    // Zero initialisation matters: whatever a test does not set, such as the arc angles and the
    // tilt, reaches the solver as 0.
    Rdata en{};
    en.ztyp = Dren;
    en.ex1 = cx;
    en.ey1 = cy;
    en.r = r;
    en.henpei = henpei;
    return en;
}

Rdata Line(double x1, double y1, double x2, double y2)
{
    Rdata s{};
    s.ztyp = DrSen;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

// Start and end are compared in order, so a right line running the wrong way fails too. The
// template accepts any solver that has the four Se_ getters.
template <class T>
void ExpectSegment(const T& o, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(o.Se_x1(), x1, kEps);
    EXPECT_NEAR(o.Se_y1(), y1, kEps);
    EXPECT_NEAR(o.Se_x2(), x2, kEps);
    EXPECT_NEAR(o.Se_y2(), y2, kEps);
}

// ---------------------------------------------------------------- point to circle

TEST(TangentFromPoint, ThePickChoosesTheTouchingPoint)
{
    // Both touching points lie r * r / d = 25 / 10 = 2.5 from the centre towards the start, at x
    // 7.5, and sqrt(25 - 6.25) = 4.330127 above or below the axis. The start and circle never
    // change here, so the pick alone decides the sign.
    struct Case {
        double pickx, picky;
        double x2, y2;
    } cases[] = {
        {9, 5, 7.5, 4.330127},
        {9, -5, 7.5, -4.330127},
        {9, 0, 7.5, -4.330127}, // as far from both: the second crossing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picky);
        TSesenTenenobj o(c.pickx, c.picky, 0, 0, Circle(10, 0, 5));
        ASSERT_TRUE(o.Hantei());
        o.Keisan();
        ExpectSegment(o, 0, 0, c.x2, c.y2);
        // A tangent: the radius to the touching point is square to the line.
        const double dot = (o.Se_x2() - 10) * (o.Se_x2() - o.Se_x1()) + o.Se_y2() * (o.Se_y2() - o.Se_y1());
        // No rounded table value enters this product, so the limit can be tighter than kEps.
        EXPECT_NEAR(dot, 0, 1e-9);
    }
}

TEST(TangentFromPoint, NoTangentForALineOrAPointNotOutsideTheCircle)
{
    // A record that is not a circle is turned down in the constructor: EnHan is already false
    // before Hantei is asked, and the circle data stay zero.
    TSesenTenenobj line(9, 5, 0, 0, Line(0, 0, 10, 0));
    EXPECT_FALSE(line.EnHan);
    EXPECT_FALSE(line.Hantei());
    EXPECT_EQ(line.tx, 0);
    EXPECT_EQ(line.Kizyunendata.r, 0);

    TSesenTenenobj inside(9, 5, 8, 1, Circle(10, 0, 5));
    EXPECT_FALSE(inside.Hantei());
    TSesenTenenobj centre(9, 5, 10, 0, Circle(10, 0, 5));
    EXPECT_FALSE(centre.Hantei());
    // The start is exactly one radius from the centre. This limit case counts as not outside, like
    // the inner points above.
    TSesenTenenobj on(9, 5, 5, 0, Circle(10, 0, 5));
    EXPECT_FALSE(on.Hantei());
}

TEST(TangentFromPoint, FarDownTheSheetAndOnAnEllipseItStillWorks)
{
    // Touching points below -8000 in both coordinates are genuine.
    TSesenTenenobj far(-9991, -9995, -10000, -10000, Circle(-9990, -10000, 5));
    // This is the first pick case moved by -10000 both ways: 7.5 becomes -9992.5 and 4.330127
    // becomes -9995.669873. A solver that took very negative coordinates as a mark for "no result"
    // would fail here.
    ASSERT_TRUE(far.Hantei());
    far.Keisan();
    ExpectSegment(far, -10000, -10000, -9992.5, -9995.669873);

    // An ellipse counts as the circle of its radius: flattening takes no part.
    TSesenTenenobj ell(9, 5, 0, 0, Circle(10, 0, 5, 0.3));
    ASSERT_TRUE(ell.Hantei());
    ell.Keisan();
    ExpectSegment(ell, 0, 0, 7.5, 4.330127);
}

// ---------------------------------------------------------------- two circles

TEST(TangentOfTwoCircles, PicksChooseOuterOrInnerInEitherOrder)
{
    // Picks on the same side of the line of centres ask for an outer tangent, picks on opposite
    // sides for an inner one. With radii 1 and 3 at distance 10 the touching radius leans by (3 -
    // 1) / 10 = 0.2 for the outer, giving x = -0.2 and 10 - 3 * 0.2 = 9.4, and by (1 + 3) / 10 =
    // 0.4 for the inner. The line starts on the smaller circle whatever the pick order; with equal
    // radii it starts on the first one given.
    struct Case {
        const char* name;
        Rdata a, b;
        double pax, pay, pbx, pby;
        double x1, y1, x2, y2;
    } cases[] = {
        {"outer", Circle(0, 0, 1), Circle(10, 0, 3), 0, 1.2, 10, 3.5, -0.2, 0.979796, 9.4, 2.939388},
        {"outer, larger first", Circle(10, 0, 3), Circle(0, 0, 1), 10, 3.5, 0, 1.2, -0.2, 0.979796,
         9.4, 2.939388},
        {"outer below", Circle(0, 0, 1), Circle(10, 0, 3), 0, -1.2, 10, -3.5, -0.2, -0.979796, 9.4,
         -2.939388},
        {"inner", Circle(0, 0, 1), Circle(10, 0, 3), 0, 1.2, 10, -3.5, 0.4, 0.916515, 8.8,
         -2.749545},
        {"inner, larger first", Circle(10, 0, 3), Circle(0, 0, 1), 10, -3.5, 0, 1.2, 0.4, 0.916515,
         8.8, -2.749545},
        {"equal radii", Circle(0, 0, 2), Circle(10, 0, 2), 0, 1.5, 10, 2.5, 0, 2, 10, 2},
        {"equal radii from the first", Circle(10, 0, 2), Circle(0, 0, 2), 10, 2.5, 0, 1.5, 10, 2, 0,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSesEnEnenobj o(c.pax, c.pay, c.pbx, c.pby, c.a, c.b);
        ASSERT_TRUE(o.Hantei());
        o.Keisan();
        ExpectSegment(o, c.x1, c.y1, c.x2, c.y2);
    }
}

TEST(TangentOfTwoCircles, DirectionsAsPlainNumbers350And10AskForAnInnerTangent)
{
    // The two pick directions are 20 degrees apart across zero but 340 apart as plain numbers. A
    // solver that wrapped the difference could choose the outer tangent, which touches at x -0.2
    // and 9.4.
    const double u = 350 * kDegToRad, v = 10 * kDegToRad;
    TSesEnEnenobj o(std::cos(u), std::sin(u), 10 + 3 * std::cos(v), 3 * std::sin(v),
                    Circle(0, 0, 1), Circle(10, 0, 3));
    ASSERT_TRUE(o.Hantei());
    o.Keisan();
    // The inner tangents cross the line of centres between the circles.
    EXPECT_NEAR(o.Se_x1(), 0.4, kEps);
    // Only x is checked, because the two inner tangents mirror each other in the x axis and share
    // these values.
    EXPECT_NEAR(o.Se_x2(), 8.8, kEps);
}

TEST(TangentOfTwoCircles, TangentsThatDoNotExistAreRefused)
{
    // An outer tangent needs the centres further apart than the difference of the radii: nested
    // has 1 against 4. An inner one needs more than their sum: overlapping has 4 against 6, and
    // touching has exactly 5 against 5, which is refused as well.
    struct Case {
        const char* name;
        Rdata a, b;
        double pax, pay, pbx, pby;
    } cases[] = {
        {"nested, outer asked", Circle(0, 0, 1), Circle(1, 0, 5), 0, 1.2, 1, 5.5},
        {"overlapping, inner asked", Circle(0, 0, 3), Circle(4, 0, 3), 0, 3.5, 4, -3.5},
        {"touching, inner asked", Circle(0, 0, 2), Circle(5, 0, 3), 0, 2.5, 5, -3.5},
        {"concentric, outer asked", Circle(0, 0, 1), Circle(0, 0, 3), 0, 1.2, 0, 3.5},
        {"concentric equal", Circle(0, 0, 2), Circle(0, 0, 2), 0, 2.5, 0, 2.5},
        {"a line", Line(0, 0, 1, 0), Circle(10, 0, 3), 0, 1.2, 10, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSesEnEnenobj o(c.pax, c.pay, c.pbx, c.pby, c.a, c.b);
        EXPECT_FALSE(o.Hantei());
    }
    // Overlapping circles still have their outer tangents.
    TSesEnEnenobj outer(0, 3.5, 4, 3.5, Circle(0, 0, 3), Circle(4, 0, 3));
    ASSERT_TRUE(outer.Hantei());
    outer.Keisan();
    ExpectSegment(outer, 0, 3, 4, 3);
}

// ---------------------------------------------------------------- at a position or angle

TEST(TangentAtPositionOrAngle, TheWorkedCircleBothWays)
{
    // The position (20, 20) lies at 45 degrees from the centre, so the touching point is 10 * cos
    // 45 = 7.071068 both ways. The constructor alone settles this.
    TSesSenEnSiteiobj o(20, 20, Circle(0, 0, 10));
    EXPECT_NEAR(o._Enkaku, 45, 1e-12);
    EXPECT_NEAR(o.px1, 7.071068, kEps);
    // With the last argument false the angle is ignored and the tangent at the touching point is
    // used, x + y = 14.142136. Start and end are dropped square onto it: (0, 20) lands on
    // (-2.928932, 17.071068).
    o.Keisan(0, 20, 20, 0, 0, false);
    ExpectSegment(o, -2.928932, 17.071068, 17.071068, -2.928932);
    // The same object is calculated again, so a second Keisan must replace the first result
    // completely. At angle 0 the position only chooses the side, here above at y 10.
    o.Keisan(0, 20, 20, 0, 0, true);
    ExpectSegment(o, 0, 10, 20, 10);
}

TEST(TangentAtPositionOrAngle, SideQuarterAnglesAndWrapping)
{
    // With sitei false the position gives the touching point; with true, kaku gives the direction
    // and the position only the side. For example 450 wraps to 90, and the position at x 40 puts
    // the upright line at x 10, where the start (-5, -5) drops to (10, -5).
    struct Case {
        const char* name;
        double posx, posy; // indicated position; circle (0, 0) radius 10
        double kaku;
        bool sitei;
        double x1, y1, x2, y2; // start (-5, -5), end (30, 30)
    } cases[] = {
        {"straight above is exact", 0, 50, 0, false, -5, 10, 30, 10},
        {"on the centre touches at 0", 0, 0, 0, false, 10, -5, 10, 30},
        {"angle 0 below", 3, -40, 0, true, -5, -10, 30, -10},
        {"angle 450 is 90", 40, 3, 450, true, 10, -5, 10, 30},
        {"angle 90 on the left", -40, 3, 90, true, -10, -5, -10, 30},
        {"angle 0 level with the centre", 40, 0, 0, true, -5, 0, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSesSenEnSiteiobj o(c.posx, c.posy, Circle(0, 0, 10));
        o.Keisan(-5, -5, 30, 30, c.kaku, c.sitei);
        ExpectSegment(o, c.x1, c.y1, c.x2, c.y2);
    }
}

// ---------------------------------------------------------------- inscribed circle

TEST(InscribedCircle, CentreAndRadiusOrNone)
{
    // The 30-40-50 triangle has area 600 and half perimeter 60, so the radius is 600 / 60 = 10.
    // For collinear points the order decides: a circle of radius 0 is reported unless the third
    // point lies between the others.
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3;
        bool found;
        double cx, cy, r;
    } cases[] = {
        {"right triangle", 0, 0, 30, 0, 0, 40, true, 10, 10, 10},
        {"the same, legs swapped", 0, 0, 40, 0, 0, 30, true, 10, 10, 10},
        {"isosceles", 10, 10, 60, 10, 35, 50, true, 35, 23.856191, 13.856191},
        {"bisector exactly up", 0, 0, -10, 20, 10, 20, true, 0, 13.819660, 6.180340},
        {"collinear, second between", 0, 0, 10, 0, 20, 0, true, 10, 0, 0},
        {"collinear, first between", 10, 0, 0, 0, 20, 0, true, 10, 0, 0},
        {"collinear, third between", 0, 0, 20, 0, 10, 0, false, 0, 0, 0},
        {"first and second coincide", 5, 5, 5, 5, 20, 0, false, 0, 0, 0},
        {"second and third coincide", 0, 0, 20, 0, 20, 0, true, 20, 0, 0},
        {"nearly flat", 0, 0, 10, 0, 5, 1e-9, false, 0, 0, 0},
        {"first and third all but coincide", 0, 0, 10, 10, 1e-7, 2e-7, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEnSeSantenobj o(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        o.Keisan();
        // Found does not mean a circle with a size: several cases expect true with radius 0, so a
        // caller has to look at the radius too.
        EXPECT_EQ(o.EnHan, c.found);
        const Rdata& e = o.EnData();
        EXPECT_NEAR(e.ex1, c.cx, kEps);
        EXPECT_NEAR(e.ey1, c.cy, kEps);
        EXPECT_NEAR(e.r, c.r, kEps);
        // The solver leaves the record type at 0 even on success, so the result is not yet a
        // finished circle figure.
        EXPECT_EQ(e.ztyp, 0);
        EXPECT_EQ(e.henpei, c.found ? 1.0 : 0.0);
    }
}

// ---------------------------------------------------------------- circle touching three figures

// The centre's distance from the infinite line through the record.
double LineGap(const Rdata& s, double x, double y)
{
    const double L = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    // The cross product divided by the length. For the line (-100, 0) to (100, 0) and the point
    // (5, 5) it is |200 * -5| / 200 = 5. The ends must differ, or the length is 0.
    return std::fabs((s.x2 - s.x1) * (s.y1 - y) - (s.x1 - x) * (s.y2 - s.y1)) / L;
}

TEST(CircleTouchingThree, ThreePointsGiveTheirCircumcircleOrNone)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3;
        double cx, cy, r;
    } cases[] = {
        {"right angle", 0, 0, 10, 0, 0, 10, 5, 5, std::sqrt(50.0)},
        {"collinear", 0, 0, 10, 0, 20, 0, 0, 0, 0},
        {"two within 0.01", 0, 0, 0.005, 0.005, 0, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int up = 0; up < 2; ++up) {
            // A null figure means that its pick coordinates are themselves the point to pass
            // through, and the closing 0 leaves the radius free.
            TEnSeSanSenobj o(nullptr, nullptr, nullptr, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 0);
            // Both calculations must agree on three points, including the refusals, where the
            // record stays zero.
            up ? o.Keisan_up() : o.Keisan();
            EXPECT_NEAR(o.EnData().ex1, c.cx, kEps);
            EXPECT_NEAR(o.EnData().ey1, c.cy, kEps);
            EXPECT_NEAR(o.EnData().r, c.r, kEps);
        }
    }
}

TEST(CircleTouchingThree, TwoCrossingLinesAndAPointSettle)
{
    const Rdata lx = Line(-100, 0, 100, 0);
    const Rdata ly = Line(0, 100, 0, -100);
    TEnSeSanSenobj o(&lx, &ly, nullptr, 10, 0, 0, 10, 20, 30, 0);
    o.Keisan_up();
    const Rdata& e = o.EnData();
    // Radius 0 is how this solver reports that nothing was found, so the checks below would mean
    // nothing without this.
    ASSERT_GT(e.r, 0);
    EXPECT_EQ(e.henpei, 1.0);
    EXPECT_NEAR(std::hypot(e.ex1 - 20, e.ey1 - 30), e.r, 1e-6);
    // Each line is met in a chord shorter than the fine tolerance.
    for (const Rdata* s : {&lx, &ly}) {
        const double g = LineGap(*s, e.ex1, e.ey1);
        // The chord is twice the root of r * r - g * g. When the line stays just clear of the
        // circle that difference is negative, and max turns it into a chord of 0.
        EXPECT_LT(2 * std::sqrt(std::max(0.0, e.r * e.r - g * g)), 1e-4);
    }
}

TEST(CircleTouchingThree, AFixedRadiusLandsInTheAngleOfTheThirdPoint)
{
    const Rdata lx = Line(-100, 0, 100, 0);
    const Rdata ly = Line(0, 100, 0, -100);
    const Rdata text = [] {
        Rdata t{};
        t.ztyp = DrMozi;
        return t;
    }();
    // A figure passed third with a fixed radius is ignored: its pick point chooses.
    TEnSeSanSenobj o(&lx, &ly, &text, 10, 0, 0, 10, 20, 20, 5);
    o.Keisan_up();
    EXPECT_NEAR(o.EnData().ex1, 5, 1e-4);
    EXPECT_NEAR(o.EnData().ey1, 5, 1e-4);
    // Compared exactly, unlike the centre: a given radius has to come out unchanged.
    EXPECT_EQ(o.EnData().r, 5);
}

TEST(CircleTouchingThree, WhatSettlesOnNothingWritesNothing)
{
    const Rdata l1 = Line(-100, 0, 100, 0);
    const Rdata l2 = Line(-100, 10, 100, 10);
    const Rdata l3 = Line(-100, 20, 100, 20);
    const Rdata c = Circle(50, 50, 5);
    struct Case {
        const char* name;
        const Rdata *a, *b, *c;
        double r;
        bool up;
    } cases[] = {
        {"three parallel lines", &l1, &l2, &l3, 0, true},
        {"fixed radius under half the gap", &l1, &l3, nullptr, 5, true},
        {"preview with a line third", &l1, &c, &l3, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TEnSeSanSenobj o(k.a, k.b, k.c, 0, 0, 0, 10, 0, 20, k.r);
        k.up ? o.Keisan_up() : o.Keisan();
        EXPECT_EQ(o.EnData().r, 0);
        EXPECT_EQ(o.EnData().henpei, 0);
    }
}

TEST(CircleTouchingThree, ACircleALineAndAPoint)
{
    // The x axis, the circle (0, 20) radius 5 and the point (10, 4).
    const Rdata line = Line(-100, 0, 100, 0);
    const Rdata en = Circle(0, 20, 5);
    TEnSeSanSenobj o(&line, &en, nullptr, 8, 0, 3, 16, 10, 4, 0);
    o.Keisan_up();
    const Rdata& e = o.EnData();
    ASSERT_GT(e.r, 0);
    EXPECT_NEAR(std::hypot(e.ex1 - 10, e.ey1 - 4), e.r, 1e-6);
    // The line is the x axis, so the centre's distance from it is simply ey1.
    EXPECT_LT(2 * std::sqrt(std::max(0.0, e.r * e.r - e.ey1 * e.ey1)), 1e-4);
    const double d = std::hypot(e.ex1, e.ey1 - 20);
    // Touching from outside puts the centres r + 5 apart, touching with one circle within the
    // other |r - 5|. Either solution is accepted.
    EXPECT_TRUE(std::fabs(d - (e.r + 5)) < 1e-3 || std::fabs(d - std::fabs(e.r - 5)) < 1e-3) << d;
}

} // namespace tangent_geometry_test
