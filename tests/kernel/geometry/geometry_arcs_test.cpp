/*
 * Checks the functions for ellipse points, parametric angles, arc ends, divided arcs, line and
 * circle crossings and arc boxes against worked numbers and against each other. The helpers
 * recompute a direction or an ellipse equation from the returned point, so a result is judged by
 * geometry written separately from the code under test. EllipsePoint is tested first with plain
 * numbers and then serves as the reference for the flat, parametric, end-point and divide tests;
 * ArcDivide in turn supplies the samples for ArcExtent. If EllipsePoint fails, look there before
 * trusting the failures further down. EXPECT_EQ marks places where the exact bits matter, and
 * EXPECT_NEAR those where rounding is accepted.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"

namespace geometry_arcs_test {

namespace {

// Marks a coordinate of a point that was not found. It is compared exactly, so a function has to
// store this very value and not compute something close to it.
constexpr double kMiss = -90000.0;

// The direction of (x, y) from (cx, cy), folded into [0, 360).
double directionOf(double cx, double cy, double x, double y)
{
    // atan2 answers between -180 and 180, so the lower half plane needs a turn added: -90 becomes
    // 270. A direction slightly below +x comes out near 360 and not near 0, which is why
    // comparisons around zero go through angleGap.
    double a = std::atan2(y - cy, x - cx) * kRadToDeg;
    if (a < 0)
        a += 360;
    return a;
}

// The smallest turn between two directions, whatever their folding.
double angleGap(double a, double b)
{
    // fmod drops whole turns, and a remainder above 180 is shorter the other way round. For 359.9
    // and 0.1 the difference 359.8 gives 0.2; for -3 and 357 the difference 360 gives 0.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// How far (x, y) lies off the outline of the tilted ellipse, as the deviation of
// (X/rx)^2 + (Y/ry)^2 from 1 in the ellipse's own frame.
double ellipseResidual(double x, double y, double tilt, double rx, double ry, double cx, double cy)
{
    // Turning by minus the tilt brings the point back to the ellipse's own axes. The result has no
    // unit and is about twice the relative error in distance: a point 1% too far out gives 1.01
    // squared minus 1, or 0.0201.
    const double k = -tilt * kDegToRad;
    const double dx = x - cx;
    const double dy = y - cy;
    const double X = dx * std::cos(k) - dy * std::sin(k);
    const double Y = dx * std::sin(k) + dy * std::cos(k);
    return (X / rx) * (X / rx) + (Y / ry) * (Y / ry) - 1;
}

// For results where neither point exists. LineEnNearKouten also marks just its second point as
// missing when it has found one, and those tests check x2 and y2 by themselves.
void expectMissing(const TpointDblDbl& p)
{
    EXPECT_EQ(p.x1, kMiss);
    EXPECT_EQ(p.y1, kMiss);
    EXPECT_EQ(p.x2, kMiss);
    EXPECT_EQ(p.y2, kMiss);
}

} // namespace

// --- EllipsePoint ------------------------------------------------------------

TEST(EllipsePoint, ParametricAngleWithAndWithoutTilt)
{
    double x = 0, y = 0;
    // The angle is parametric: 90 gives (10 cos 90, 5 sin 90), which is (0, 5). The comparison
    // needs a tolerance because 90 degrees has no exact value in radians and its cosine is not
    // quite 0.
    EllipsePoint(x, y, 90, 0, 10, 5, 0, 0);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);

    // A tilt of 90 carries the same point (0, 5) round the centre to (-5, 0).
    EllipsePoint(x, y, 90, 90, 10, 5, 0, 0);
    EXPECT_NEAR(x, -5, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);

    // The centre is added last.
    EllipsePoint(x, y, 0, 0, 10, 5, 100, -20);
    // Exact equality is fair here, since cos 0 is exactly 1 and sin 0 exactly 0: 100 + 10 and -20
    // + 0.
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, -20);
}

TEST(EllipsePoint, TinyTiltIsNotTurnedAndAngleFoldsOnce)
{
    double x0, y0, x1, y1;
    EllipsePoint(x0, y0, 37, 0, 10, 5, 1, 2);
    EllipsePoint(x1, y1, 37, 0.0001, 10, 5, 1, 2);
    EXPECT_EQ(x0, x1);
    EXPECT_EQ(y0, y1);
    EllipsePoint(x1, y1, 37, 0.0002, 10, 5, 1, 2);
    // The point lies about 3 above the centre, so a turn of 0.0002 degrees shifts x by about 1e-5,
    // far more than rounding could hide or cause.
    EXPECT_NE(x0, x1);

    // 397 folds to 37 exactly.
    EllipsePoint(x1, y1, 397, 0, 10, 5, 1, 2);
    EXPECT_EQ(x0, x1);
    EXPECT_EQ(y0, y1);
}

// --- EllipsePointFlat --------------------------------------------------------

TEST(EllipsePointFlat, PointLiesInTheAskedDirectionAndOnTheOutline)
{
    // The radii cover a wide, a tall and a very flat ellipse. In none of them are both radii close
    // to 1, so the special case for unit radii stays out of this test.
    struct Shape {
        double rx, ry;
    };
    const std::array<Shape, 3> shapes{{{2, 1}, {1, 3}, {10, 0.5}}};
    const std::array<double, 4> tilts{0, 30, -20, 200};
    // Tilts of -20 and 200 push the direction less the tilt outside one turn, for example 0 - 200
    // = -200. The directions include the axes and close neighbours such as 89.9 and 91, where the
    // tangent grows without bound and the quadrant changes.
    const std::array<double, 14> dirs{0,   10,  45,  89.9, 90,  91,    135,
                                      180, 200, 269, 270,  300, 359.9, 359.9999};
    for (const Shape& s : shapes)
        for (double tilt : tilts)
            for (double dir : dirs) {
                double x, y;
                EllipsePointFlat(x, y, dir, tilt, s.rx, s.ry, 3, -4);
                SCOPED_TRACE(testing::Message() << "rx " << s.rx << " ry " << s.ry << " tilt "
                                                << tilt << " dir " << dir);
                // Both checks are needed: the first accepts a point at any distance along the
                // right ray, the second accepts any point on the outline.
                EXPECT_LT(angleGap(directionOf(3, -4, x, y), dir), 1e-9);
                EXPECT_NEAR(ellipseResidual(x, y, tilt, s.rx, s.ry, 3, -4), 0, 1e-12);
            }
}

TEST(EllipsePointFlat, DirectionsJustOutsideOneTurnAreAccepted)
{
    for (double dir : {-3.0, -0.1, 360.0, 363.0}) {
        double x, y;
        EllipsePointFlat(x, y, dir, 0, 10, 5, 0, 0);
        EXPECT_LT(angleGap(directionOf(0, 0, x, y), dir), 1e-9) << dir;
    }
}

TEST(EllipsePointFlat, RadiiNearOneTakeTheAngleAsParametric)
{
    // With both radii within 0.001 of 1 the direction is read as a parametric
    // angle and then turned by the tilt: 45 with tilt 30 lands at about 75.
    double x, y, ex, ey;
    EllipsePointFlat(x, y, 45, 30, 1, 1, 0, 0);
    EXPECT_NEAR(directionOf(0, 0, x, y), 75, 1e-9);
    EllipsePoint(ex, ey, 45, 30, 1, 1, 0, 0);
    EXPECT_EQ(x, ex);
    EXPECT_EQ(y, ey);

    EllipsePointFlat(x, y, 45, 30, 1.0009, 0.9991, 0, 0);
    EllipsePoint(ex, ey, 45, 30, 1.0009, 0.9991, 0, 0);
    EXPECT_EQ(x, ex);
    EXPECT_EQ(y, ey);

    // Just outside the band the quadrant method answers.
    EllipsePointFlat(x, y, 45, 30, 1.0011, 1, 0, 0);
    // The same request that gave 75 inside the band gives 45 here, so the result jumps by the
    // whole tilt when a radius leaves the band.
    EXPECT_NEAR(directionOf(0, 0, x, y), 45, 1e-9);
}

TEST(EllipsePointFlat, FarOutsideOneTurnStillPointsTheRightWay)
{
    // One fold leaves 1e11 far outside the turn; its quarter is still the one
    // the direction points into.
    const double dir = 1e11;
    // 1e11 is 277777777 whole turns plus 280, so the expected direction lies in the fourth
    // quadrant. Neighbouring doubles near 1e11 are about 1.5e-5 apart, which is why the tolerance
    // below is 1e-3 and not 1e-9.
    const double folded = std::fmod(dir, 360.0);
    double x, y;
    EllipsePointFlat(x, y, dir, 0, 10, 5, 0, 0);
    EXPECT_LT(angleGap(directionOf(0, 0, x, y), folded), 1e-3);
    // With equal radii and no tilt the parametric angle equals the direction, so this call can be
    // held against the same folded value.
    EXPECT_NEAR(EllipseParamAngle(dir, 0, 10, 10, 0, 0, 0, 0), folded, 1e-3);
}

TEST(EllipsePointFlat, AnglesWithoutAQuadrantRaiseRangeError)
{
    // These start values are looked at again after the throws: a call that raises RangeError must
    // leave both outputs as they were.
    double x = 1, y = 2;
    EXPECT_THROW(EllipsePointFlat(x, y, std::nan(""), 0, 10, 5, 0, 0), RangeError);
    EXPECT_THROW(EllipsePointFlat(x, y, 1e12, 0, 10, 5, 0, 0), RangeError);
    EXPECT_THROW(EllipseParamAngle(0, std::numeric_limits<double>::infinity(), 10, 5, 0, 0, 0, 0),
                 RangeError);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}

// --- EllipseParamAngle -------------------------------------------------------

TEST(EllipseParamAngle, WorkedValues)
{
    // With radii 2 and 1 the tangent is doubled: atan(2 tan 45) is 63.4349.
    EXPECT_NEAR(EllipseParamAngle(45, 0, 2, 1, 0, 0, 0, 0), 63.4349, 1e-4);
    // The tilt is taken off first and added back last: 45 - 30 = 15, atan(2 tan 15) = 28.1868,
    // plus 30 gives 58.1868. EllipsePoint applies the tilt itself, so callers have to pass t - 30
    // or the tilt counts twice.
    const double t = EllipseParamAngle(45, 30, 2, 1, 0, 0, 0, 0);
    EXPECT_NEAR(t, 58.1868, 1e-4);
    double x, y;
    EllipsePoint(x, y, t - 30, 30, 2, 1, 0, 0);
    EXPECT_NEAR(directionOf(0, 0, x, y), 45, 1e-9);
}

TEST(EllipseParamAngle, RoundTripsThroughEllipsePointInEveryQuadrant)
{
    const std::array<double, 4> tilts{0, 30, 250, -15};
    for (double tilt : tilts)
        for (double dir = 0; dir < 360; dir += 17.5) {
            // Tilts of 250 and -15 make the direction less the tilt negative or larger than a
            // turn, so the quadrant has to be found from an angle that is not yet folded.
            const double t = EllipseParamAngle(dir, tilt, 10, 4, 7, 8, 0, 0);
            double x, y;
            EllipsePoint(x, y, t - tilt, tilt, 10, 4, 7, 8);
            EXPECT_LT(angleGap(directionOf(7, 8, x, y), dir), 1e-9)
                << "tilt " << tilt << " dir " << dir;
        }
}

TEST(EllipseParamAngle, EqualRadiiGiveTheDirection)
{
    for (double dir : {0.0, 12.5, 90.0, 135.0, 200.0, 359.0})
        EXPECT_NEAR(EllipseParamAngle(dir, 0, 5, 5, 0, 0, 0, 0), dir, 1e-12) << dir;
    // A tilt below 0.0001 is not added back.
    EXPECT_NEAR(EllipseParamAngle(100, 0.00005, 5, 5, 0, 0, 0, 0), 100 - 0.00005, 1e-9);
}

// --- ArcAngleOfDirection -----------------------------------------------------

TEST(ArcAngleOfDirection, TheArcsOwnAngleOfAWorldDirection)
{
    // An ellipse flattened 0.5: tan t = 2 tan(direction - tilt).
    const struct {
        // The expected own angle does not contain the tilt, unlike the result of
        // EllipseParamAngle, and is folded into one turn. For direction 0 and tilt 30: -30 becomes
        // atan(2 tan -30) = -49.11, which folds to 310.89. For 250: 220 lies in the third quadrant
        // and becomes 59.21 + 180 = 239.21.
        double direction, henpei, tilt, own;
    } cases[] = {
        {10, 1, 30, 340},   // a tilted circle counts from its tilt
        {30, 1, 30, 0},
        {200, 1, 0, 200},
        {45, 0.5, 0, 63.43494882292201},
        {120, 0.5, 30, 90},
        {75, 0.5, 30, 63.43494882292201},
        {0, 0.5, 30, 310.89339464913091},
        {250, 0.5, 30, 239.21026697116787},
    };
    for (const auto& c : cases) {
        const double t = ArcAngleOfDirection(c.direction, c.henpei, c.tilt);
        EXPECT_NEAR(t, c.own, 1e-9) << c.direction << " " << c.henpei << " " << c.tilt;
        double x, y;
        // The way back is independent of the table. Radius 10 and centre (3, 4) are arbitrary,
        // because the direction depends only on the ratio of the radii.
        EllipsePoint(x, y, t, c.tilt, 10, 10 * c.henpei, 3, 4);
        EXPECT_LT(angleGap(directionOf(3, 4, x, y), c.direction), 1e-9) << c.direction;
    }
}

TEST(ArcAngleOfDirection, ATiltWithNoQuarterGivesTheDirectionLessTheTilt)
{
    // No RangeError may come out of this function: where no quarter can be found it falls back to
    // the normalized difference.
    EXPECT_EQ(ArcAngleOfDirection(0, 0.5, 1e12), AngleNormalize(-1e12));
    // NaN is unequal even to itself, so isnan has to be used in place of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(ArcAngleOfDirection(std::nan(""), 0.5, 30)));
}

// --- ArcEndPoints ------------------------------------------------------------

TEST(ArcEndPoints, CircleUsesStartPlusTilt)
{
    // 350 + 20 = 370 has to be folded to 10 before the cosine is taken, or the exact comparisons
    // with cos 10 and sin 10 may fail in the last bits.
    const TpointDblDbl p = ArcEndPoints(1, 2, 10, 350, 80, 20, 1);
    EXPECT_EQ(p.x1, 1 + 10 * std::cos(10 * kDegToRad));
    EXPECT_EQ(p.y1, 2 + 10 * std::sin(10 * kDegToRad));
    EXPECT_NEAR(directionOf(1, 2, p.x2, p.y2), 100, 1e-9); // 80 + 20
    EXPECT_NEAR(std::hypot(p.x2 - 1, p.y2 - 2), 10, 1e-12);
}

TEST(ArcEndPoints, CircleStartOnPlusXIsExact)
{
    // 340 + 20 = 360, folded to 0; 700 + 20 = 720 folds to 360 and is
    // folded again for the test.
    for (double start : {340.0, 700.0, -20.0}) {
        // The sine of a full turn in radians is about -2.4e-16 and not 0, enough to move y off 6.
        // Exact equality therefore depends on the start being recognised as lying on +x.
        const TpointDblDbl p = ArcEndPoints(5, 6, 3, start, 90, 20, 1);
        EXPECT_EQ(p.x1, 8) << start;
        EXPECT_EQ(p.y1, 6) << start;
    }
    const TpointDblDbl p = ArcEndPoints(5, 6, 3, 90, 0, 0, 1);
    EXPECT_EQ(p.x2, 8);
    EXPECT_EQ(p.y2, 6);
}

TEST(ArcEndPoints, EllipseUsesParametricAngles)
{
    // Here the tilt is not added to the angles, as it is for a circle; it turns the finished
    // point. The flattening 0.4 makes the y radius 10 * 0.4 = 4.
    const TpointDblDbl p = ArcEndPoints(5, 6, 10, 30, 120, 25, 0.4);
    double x, y;
    EllipsePoint(x, y, 30, 25, 10, 4, 5, 6);
    EXPECT_EQ(p.x1, x);
    EXPECT_EQ(p.y1, y);
    EllipsePoint(x, y, 120, 25, 10, 4, 5, 6);
    EXPECT_EQ(p.x2, x);
    EXPECT_EQ(p.y2, y);
}

// --- ArcDivide ---------------------------------------------------------------

TEST(ArcDivide, EqualAnglesCoverTheWholeEllipseFromTheStart)
{
    // Five points include both ends, so there are four steps of 90 between them. The return value
    // true reports a closed figure.
    std::array<Tpointdbl, 5> pts{};
    EXPECT_TRUE(ArcDivide(pts, 1, 2, 10, 0.5, 30, 30, 15));
    for (int i = 0; i < 5; ++i) {
        double x, y;
        EllipsePoint(x, y, 30 + i * 90, 15, 10, 5, 1, 2);
        EXPECT_EQ(pts[i].x, x) << i;
        EXPECT_EQ(pts[i].y, y) << i;
    }
    // The last angle is 30 + 360 = 390, which folds back to 30 exactly, so an outline drawn
    // through the points closes without a gap.
    EXPECT_EQ(pts[0].x, pts[4].x);
    EXPECT_EQ(pts[0].y, pts[4].y);
}

TEST(ArcDivide, StartExactly360AboveEndStartsFromZero)
{
    std::array<Tpointdbl, 5> pts{};
    // The answer is false although the points still run through a whole turn from 0 to 360, so the
    // return value alone does not say how far the points reach.
    EXPECT_FALSE(ArcDivide(pts, 0, 0, 10, 0.5, 360, 0, 0));
    for (int i = 0; i < 5; ++i) {
        double x, y;
        EllipsePoint(x, y, i * 90.0, 0, 10, 5, 0, 0);
        EXPECT_EQ(pts[i].x, x) << i;
        EXPECT_EQ(pts[i].y, y) << i;
    }
}

TEST(ArcDivide, SweepAcrossZeroAndTinySweep)
{
    std::array<Tpointdbl, 5> pts{};
    EXPECT_FALSE(ArcDivide(pts, 0, 0, 10, 1, 350, 10, 0));
    // The sweep is 10 + 360 - 350 = 20 in four steps of 5. The middle point falls on 360, which is
    // the same place as 0.
    const std::array<double, 5> angles{350, 355, 0, 5, 10};
    for (int i = 0; i < 5; ++i) {
        double x, y;
        EllipsePoint(x, y, angles[i], 0, 10, 10, 0, 0);
        EXPECT_NEAR(pts[i].x, x, 1e-12) << i;
        EXPECT_NEAR(pts[i].y, y, 1e-12) << i;
    }

    // Closer than 0.01 counts as closed, yet the points span the true sweep.
    std::vector<Tpointdbl> many(11);
    EXPECT_TRUE(ArcDivide(many, 0, 0, 10, 1, 10, 10.005, 0));
    double x, y;
    EllipsePoint(x, y, 10.005, 0, 10, 10, 0, 0);
    EXPECT_NEAR(many.back().x, x, 1e-12);
    EXPECT_NEAR(many.back().y, y, 1e-12);
    // The two directions differ by the sweep that was asked for, 10.005 - 10, so the last point
    // has not been pulled onto the first although the figure counts as closed.
    EXPECT_NEAR(directionOf(0, 0, many.back().x, many.back().y)
                    - directionOf(0, 0, many.front().x, many.front().y),
                0.005, 1e-9);
}

TEST(ArcDivide, EmptyAndSingleElementArrays)
{
    std::vector<Tpointdbl> none;
    // An empty array still gets the closed answer for equal angles, and there is no element that
    // could be written.
    EXPECT_TRUE(ArcDivide(none, 0, 0, 10, 1, 20, 20, 0));

    // One element has no step to divide by: it receives the start point.
    std::array<Tpointdbl, 1> one{};
    EXPECT_FALSE(ArcDivide(one, 0, 0, 10, 0.5, 20, 80, 10));
    double x, y;
    EllipsePoint(x, y, 20, 10, 10, 5, 0, 0);
    EXPECT_EQ(one[0].x, x);
    EXPECT_EQ(one[0].y, y);
}

// --- LineCircleKouten --------------------------------------------------------

TEST(LineCircleKouten, LineFarFromTheCircleIsMissingEitherWay)
{
    // The line y = 10 passes 10 from the centre of a circle of radius 5. The second call reverses
    // the line, since direction decides the order of the points but not whether they exist.
    expectMissing(LineCircleKouten(-1, 10, 1, 10, 0, 0, 5));
    expectMissing(LineCircleKouten(1, 10, -1, 10, 0, 0, 5));
    expectMissing(LineCircleKouten(3, 3, 3, 3, 0, 0, 5)); // no direction
}

TEST(LineCircleKouten, FirstPointLiesAlongTheLinesDirection)
{
    struct Case {
        double x1, y1, x2, y2, cx, cy, r;
        double ex1, ey1, ex2, ey2;
    };
    // The two given points define an endless line: the segment from -1 to 1 ends far inside the
    // radius of 5 and still yields both crossings. In the chord case the line lies 3 from the
    // centre, so half the chord is sqrt(25 - 9) = 4, and as the line runs towards +x, (4, 3) comes
    // first. The vertical case has the same 3 and 4 about the centre (10, 20), and running upwards
    // puts y = 24 first.
    const Case cases[] = {
        {-1, 0, 1, 0, 0, 0, 5, 5, 0, -5, 0},         // through the centre
        {1, 0, -1, 0, 0, 0, 5, -5, 0, 5, 0},         // reversed
        {-7, 3, 2, 3, 0, 0, 5, 4, 3, -4, 3},         // a chord
        {-1, 5, 1, 5, 0, 0, 5, 0, 5, 0, 5},          // tangent: the same point twice
        {13, 0, 13, 1, 10, 20, 5, 13, 24, 13, 16},   // vertical, centre elsewhere
        {0, 0, 3, 4, 0, 0, 10, 6, 8, -6, -8},        // slanted
    };
    for (const Case& c : cases) {
        const TpointDblDbl p = LineCircleKouten(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy, c.r);
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        EXPECT_NEAR(p.x1, c.ex1, 1e-12);
        EXPECT_NEAR(p.y1, c.ey1, 1e-12);
        EXPECT_NEAR(p.x2, c.ex2, 1e-12);
        EXPECT_NEAR(p.y2, c.ey2, 1e-12);
    }
}

// --- LineEnNearKouten --------------------------------------------------------

TEST(LineEnNearKouten, CircleKeepsThePointNearerTheMouseWhateverTheArc)
{
    // The arc runs from 0 to 90 only; the point at 180 is returned all the same.
    TpointDblDbl p = LineEnNearKouten(-1, 0, 1, 0, 5, 0, 0, 0, 90, 0, 1, -4, 1, 1);
    // The mouse at (-4, 1) is about 1.4 from (-5, 0) and about 9.1 from (5, 0). The chosen
    // crossing goes into the first point whichever side it came from, and the second is marked
    // missing.
    EXPECT_NEAR(p.x1, -5, 1e-12);
    EXPECT_NEAR(p.y1, 0, 1e-12);
    EXPECT_EQ(p.x2, kMiss);
    EXPECT_EQ(p.y2, kMiss);

    p = LineEnNearKouten(-1, 0, 1, 0, 5, 0, 0, 0, 90, 0, 1, 4, 1, 5);
    EXPECT_NEAR(p.x1, 5, 1e-12);
    EXPECT_EQ(p.x2, kMiss);

    // Equally near: the second point (behind the line's direction) wins.
    p = LineEnNearKouten(-1, 0, 1, 0, 5, 0, 0, 0, 0, 0, 1, 0, 7, 1);
    // Both crossings are sqrt(74), about 8.6, from the mouse at (0, 7), while the tolerance is 1:
    // on a circle the tolerance does not reject a distant point.
    EXPECT_NEAR(p.x1, -5, 1e-12);
    EXPECT_NEAR(p.y1, 0, 1e-12);
}

TEST(LineEnNearKouten, NothingFound)
{
    // The first two calls give a line without direction, once for a circle and once for an
    // ellipse. In the third the mouse lies on the line, but the line misses the circle.
    expectMissing(LineEnNearKouten(2, 2, 2, 2, 5, 0, 0, 0, 0, 0, 1, 0, 0, 1));
    expectMissing(LineEnNearKouten(2, 2, 2, 2, 5, 0, 0, 0, 0, 0, 0.5, 0, 0, 1));
    expectMissing(LineEnNearKouten(-1, 10, 1, 10, 5, 0, 0, 0, 0, 0, 1, 0, 10, 1));
    // Ellipse crossed far from the mouse's direction.
    expectMissing(LineEnNearKouten(6, -10, 6, 10, 10, 0, 0, 0, 0, 0, 0.5, 0, 9, 1));
}

TEST(LineEnNearKouten, EllipseSearchesAlongTheSegmentNearTheMouse)
{
    // x radius 10, y radius 5: the line x = 6 meets the ellipse at y = +-4.
    for (double tol : {1.0, 5.0}) {
        // At x = 6 the outline has y = 5 * sqrt(1 - 0.36) = 4, and the mouse at y = 4.2 selects
        // the upper crossing. The arc from 200 to 210 does not contain it, so the range is ignored
        // for ellipses too. The crossing comes from a search, hence the wider tolerance on y than
        // on x.
        const TpointDblDbl p =
            LineEnNearKouten(6, -10, 6, 10, 10, 0, 0, 200, 210, 0, 0.5, 6, 4.2, tol);
        EXPECT_NEAR(p.x1, 6, 1e-9);
        EXPECT_NEAR(p.y1, 4, 1e-4);
        EXPECT_EQ(p.x2, kMiss);
        EXPECT_EQ(p.y2, kMiss);
    }
    // Within 0.001 of 1 the circle formula answers with radius r.
    const TpointDblDbl c = LineEnNearKouten(-1, 0, 1, 0, 5, 0, 0, 0, 0, 0, 1.0009, 4, 1, 1);
    EXPECT_NEAR(c.x1, 5, 1e-12);
}

// --- CircleCircleKouten ------------------------------------------------------

TEST(CircleCircleKouten, WorkedCases)
{
    // Two unit circles whose centres are 1 apart meet halfway between them, at a height of sqrt(1
    // - 0.25) = sqrt(3) / 2.
    const double h = std::sqrt(3.0) / 2;
    // With centres 5 apart and unit radii, the squared height is 1 - 6.25 = -5.25, and its size
    // without the sign is used. Separate circles thus give ordinary numbers and not kMiss, so a
    // caller has to compare the distance with the radii itself.
    const double far = std::sqrt(5.25);
    struct Case {
        double x1, y1, r1, x2, y2, r2;
        double ex1, ey1, ex2, ey2;
    };
    // The first point lies to the left when looking from the base circle to the other one. The
    // base is the circle with the smaller x, which is why exchanging the circles in the second row
    // changes nothing. With equal x the base is circle 2, so exchanging them there swaps the
    // points.
    const Case cases[] = {
        {0, 0, 1, 1, 0, 1, 0.5, h, 0.5, -h},
        {1, 0, 1, 0, 0, 1, 0.5, h, 0.5, -h},     // exchanged: same order
        {0, 0, 1, 0, 1, 1, h, 0.5, -h, 0.5},     // same x: base is circle 2
        {0, 1, 1, 0, 0, 1, -h, 0.5, h, 0.5},
        {0, 0, 1, 5, 0, 1, 2.5, -far, 2.5, far}, // apart: off both circles
    };
    for (const Case& c : cases) {
        const TpointDblDbl p = CircleCircleKouten(c.x1, c.y1, c.r1, c.x2, c.y2, c.r2);
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ") (" << c.x2 << ","
                                        << c.y2 << ")");
        EXPECT_NEAR(p.x1, c.ex1, 1e-6);
        EXPECT_NEAR(p.y1, c.ey1, 1e-6);
        EXPECT_NEAR(p.x2, c.ex2, 1e-6);
        EXPECT_NEAR(p.y2, c.ey2, 1e-6);
    }
}

TEST(CircleCircleKouten, ConcentricGivesTopAndBottomOfCircleTwo)
{
    // Concentric circles have no direction between their centres. The answer uses the radius of
    // circle 2 alone, 4 + 5 = 9 and 4 - 5 = -1, and again there is no missing mark.
    const TpointDblDbl p = CircleCircleKouten(3, 4, 2, 3, 4, 5);
    EXPECT_EQ(p.x1, 3);
    EXPECT_EQ(p.y1, 9);
    EXPECT_EQ(p.x2, 3);
    EXPECT_EQ(p.y2, -1);
}

TEST(CircleCircleKouten, DifferentRadiiMeetOnBothCircles)
{
    const TpointDblDbl p = CircleCircleKouten(-2, 1, 5, 4, 3, 3);
    for (const auto& [x, y] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}}) {
        EXPECT_NEAR(std::hypot(x + 2, y - 1), 5, 1e-12);
        EXPECT_NEAR(std::hypot(x - 4, y - 3), 3, 1e-12);
    }
    // The first lies to the left of the direction from circle 1 (smaller x) to circle 2.
    const double cross = (4 - -2) * (p.y1 - 1) - (3 - 1) * (p.x1 - -2);
    // The cross product of the direction between the centres, (6, 2), with the way from centre 1
    // to the point is positive when the point lies to the left.
    EXPECT_GT(cross, 0);
}

} // namespace geometry_arcs_test

// --- ArcExtent -----------------------------------------------------------------

namespace geometry_arcs_test {

// Hand-worked boxes: an arc's ends and the quarter points it sweeps, never
// the whole circle's reach unless it is whole.
TEST(ArcExtent, ArcsByTheirEndsAndTheQuarterPointsTheySweep)
{
    const double c20 = 2065 * std::cos(20 * kDegToRad), s20 = 2065 * std::sin(20 * kDegToRad);
    // Going from 80 to 100 sweeps the quarter point at 90, so the top is the full radius 10, while
    // the bottom is the height of the ends, 10 sin 80. The angles 800 and -260 fold to 80 and 100
    // and must give the same box. From 30 to 750 is two whole turns, which counts as a full circle
    // and not as an empty arc.
    const struct {
        const char* what;
        double r, tilt, start, end;
        ArcBox box; // about the centre (0, 0)
    } cases[] = {
        {"20 degrees from +x: no quarter point", 2065, 0, 0, 20, {c20, 0, 2065, s20}},
        {"20 degrees ending at +x", 2065, 0, 340, 0, {c20, -s20, 2065, 0}},
        {"80 to 100 degrees: the top", 10, 0, 80, 100,
         {-10 * std::cos(80 * kDegToRad), 10 * std::sin(80 * kDegToRad), 10 * std::cos(80 * kDegToRad), 10}},
        {"a half circle below its chord", 10, 0, 180, 0, {-10, -10, 10, 0}},
        {"a quarter, tilted a quarter turn", 10, 90, 0, 90, {-10, 0, 0, 10}},
        {"a whole circle", 10, 0, 30, 30, {-10, -10, 10, 10}},
        {"a whole number of turns apart", 10, 0, 30, 750, {-10, -10, 10, 10}},
        {"angles beyond a turn", 10, 0, 720 + 80, -260, {-10 * std::cos(80 * kDegToRad), 10 * std::sin(80 * kDegToRad),
                                                         10 * std::cos(80 * kDegToRad), 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ArcBox b = ArcExtent(0, 0, c.r, 1, c.tilt, c.start, c.end);
        EXPECT_NEAR(b.x0, c.box.x0, 1e-9);
        EXPECT_NEAR(b.y0, c.box.y0, 1e-9);
        EXPECT_NEAR(b.x1, c.box.x1, 1e-9);
        EXPECT_NEAR(b.y1, c.box.y1, 1e-9);
    }
    // A quarter point is exactly a radius off the centre.
    const ArcBox b = ArcExtent(3, 4, 7, 1, 0, 0, 0);
    EXPECT_EQ(b.x0, -4);
    EXPECT_EQ(b.x1, 10);
    EXPECT_EQ(b.y0, -3);
    EXPECT_EQ(b.y1, 11);
}

// Ellipses and elliptic arcs at a tilt: the box of ten thousand points along
// the figure lies inside the exact box and reaches it.
TEST(ArcExtent, TiltedEllipsesReachTheirSampledBox)
{
    // The shapes include one taller than wide (flattening 3), an arc that passes zero (300 to 40)
    // and a short arc around the end of a thin ellipse.
    const struct {
        double r, henpei, tilt, start, end;
    } cases[] = {
        {20, 0.5, 30, 0, 0}, {20, 0.5, 30, 10, 200}, {5, 3, 75, 300, 40}, {8, 0.1, 135, 170, 190},
        {8, 0.25, 0, 45, 135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.henpei << " " << c.tilt << " " << c.start << " " << c.end);
        std::vector<Tpointdbl> pts(10001);
        // ArcDivide takes the tilt last, whereas ArcExtent below takes it before the start and
        // end. Both orders compile, so a swapped pair would only show up as wrong numbers.
        ArcDivide(pts, 1, 2, c.r, c.henpei, c.start, c.end, c.tilt);
        // The box starts from the first sample and not from zero, which would otherwise count as a
        // point of the figure.
        ArcBox sampled{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
        for (const Tpointdbl& p : pts) {
            sampled.x0 = std::min(sampled.x0, p.x);
            sampled.y0 = std::min(sampled.y0, p.y);
            sampled.x1 = std::max(sampled.x1, p.x);
            sampled.y1 = std::max(sampled.y1, p.y);
        }
        const ArcBox b = ArcExtent(1, 2, c.r, c.henpei, c.tilt, c.start, c.end);
        // The allowed gap scales with the larger radius, 0.002 for radius 20. Samples are at most
        // 2 pi / 10000 apart in angle, so an extreme between two of them is missed by only about
        // 5e-8 of that radius.
        const double step = 1e-4 * c.r * std::max(1.0, c.henpei);
        // The one-sided checks catch a box that cuts off part of the figure; the two-sided ones
        // after them catch a box that is too large.
        EXPECT_LE(b.x0, sampled.x0 + 1e-12);
        EXPECT_LE(b.y0, sampled.y0 + 1e-12);
        EXPECT_GE(b.x1, sampled.x1 - 1e-12);
        EXPECT_GE(b.y1, sampled.y1 - 1e-12);
        EXPECT_NEAR(b.x0, sampled.x0, step);
        EXPECT_NEAR(b.y0, sampled.y0, step);
        EXPECT_NEAR(b.x1, sampled.x1, step);
        EXPECT_NEAR(b.y1, sampled.y1, step);
    }
}

} // namespace geometry_arcs_test
