/*
 * Checks the plain geometry behind circles and arcs, with figures small enough to verify by hand.
 * The first tests turn a record and a press point into one of eight points on the circle, and the
 * next two turn a reference number into a point on a flattened, tilted circle. The last ones go
 * the other way, from points to a radius, a centre and arc angles. CircleRecord supplies the
 * records, and nothing is shared between tests.
 */
#include "commands/circle/circle_geometry.h"
#include "commands/circle/circle_reference_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace circle_geometry_test {

// Value-initialising the record leaves the fields not set here at zero. The default angles 0 and 0
// stand for a whole circle, and henpei 1 means no flattening.
Rdata CircleRecord(double cx, double cy, double r, double start = 0, double end = 0, double henpei = 1)
{
    Rdata en{};
    en.ztyp = Dren;
    en.ex1 = cx;
    en.ey1 = cy;
    en.r = r;
    en.kaisikaku = start;
    en.syurokaku = end;
    en.henpei = henpei;
    return en;
}

// The point at `deg` degrees from the origin, 5 mm out: the press point.
Tpointdbl Towards(double deg)
{
    return {5 * std::cos(deg * kDegToRad), 5 * std::sin(deg * kDegToRad)};
}

TEST(CircleEighthPoint, TheSectorOfThePressPointChoosesThePoint)
{
    const double d = 7.0710678118654755;
    struct Case {
        double deg;
        double x, y;
    } cases[] = {
        {22.5, d, d},   {67.5, 0, 10},   {100, 0, 10},  {135, -d, d},   {157.5, -10, 0},
        {225, -d, -d},  {270, 0, -10},   {300, d, -d},  {337.5, 10, 0}, {0, 10, 0},
        {22.4, 10, 0},
    };
    const Rdata en = CircleRecord(0, 0, 10);
    for (const Case& c : cases) {
        TEn4obj pick(en);
        const Tpointdbl p = Towards(c.deg);
        pick.Keisan(p.x, p.y, false);
        EXPECT_NEAR(pick.fx1, c.x, 1e-4) << c.deg;
        EXPECT_NEAR(pick.fy1, c.y, 1e-4) << c.deg;
    }
}

// EXPECT_EQ instead of a tolerance: a point on an axis must carry no rounding residue from a
// cosine. A press on the centre has no direction, so it falls to 0 degrees and gives 3 + 10 = 13.
TEST(CircleEighthPoint, AxisPointsAreExactAndTheCentreCountsAsDirectionZero)
{
    TEn4obj pick(CircleRecord(3, 4, 10));
    pick.Keisan(3, 14, false);
    EXPECT_EQ(pick.fx1, 3);
    EXPECT_EQ(pick.fy1, 14);
    pick.Keisan(3, 4, false);
    EXPECT_EQ(pick.fx1, 13);
    EXPECT_EQ(pick.fy1, 4);
}

TEST(CircleEighthPoint, ArcsGiveTheirCentreOnlyWhenAsked)
{
    TEn4obj arc(CircleRecord(0, 0, 10, 0, 90));
    EXPECT_TRUE(arc.FEnko_han);
    arc.Keisan(0, -5, true);
    EXPECT_EQ(arc.fx1, 0);
    EXPECT_EQ(arc.fy1, 0);
    // Without the flag the sector point, though the arc does not pass there.
    arc.Keisan(0, -5, false);
    EXPECT_EQ(arc.fx1, 0);
    EXPECT_EQ(arc.fy1, -10);

    // A sweep of 0 to 360 counts as a whole circle, so the flag that gives an arc's centre has no
    // effect here.
    TEn4obj full(CircleRecord(0, 0, 10, 0, 360));
    EXPECT_FALSE(full.FEnko_han);
    full.Keisan(0, -5, true);
    EXPECT_EQ(full.fy1, -10);

    // Flattening and tilt are not applied: the point lies on the circle.
    TEn4obj ellipse(CircleRecord(0, 0, 10, 0, 0, 0.5));
    ellipse.Keisan(0, 5, true);
    EXPECT_EQ(ellipse.fy1, 10);
}

TEST(CircleEighthPoint, TheDragMenuPickReachesTheSameObject)
{
    // The record is a whole circle, yet the flag gives its centre here, unlike Keisan above.
    // Without it, the press straight above the centre gives 1 + 10 = 11.
    const Rdata en = CircleRecord(1, 1, 10);
    const Tpointdbl centre = En4PointOf(en, 1, 20, true);
    EXPECT_EQ(centre.x, 1);
    EXPECT_EQ(centre.y, 1);
    const Tpointdbl top = En4PointOf(en, 1, 20, false);
    EXPECT_EQ(top.x, 1);
    EXPECT_EQ(top.y, 11);
}

// Number 0 is the centre; the other numbers tried lie at (number - 3) * 45 degrees. Flattening
// comes before tilt: number 5 at 0.5 and 90 degrees goes from (0, 10) to (0, 5) and then to (-5,
// 0). A tilt of 0.00005 must count as none, since it would shift y by about 9e-6, more than the
// tolerance.
TEST(CircleReferencePoint, NumberChoosesAngleWithFlatteningAndTilt)
{
    struct Case {
        double henpei, katamuki;
        uint8_t kiten;
        double x, y;
    } cases[] = {
        {1, 0, 0, 0, 0},        {1, 0, 1, 0, -10},     {1, 0, 3, 10, 0},
        {1, 0, 7, -10, 0},      {0.5, 0, 5, 0, 5},     {1, 90, 3, 0, 10},
        {0.5, 90, 5, -5, 0},    {1, 0.00005, 3, 10, 0}, {1, 0, 4, 7.0710678, 7.0710678},
    };
    for (const Case& c : cases) {
        TEnKitenobj k;
        k.KitenHen(0, 0, 10, c.henpei, c.katamuki, c.kiten);
        EXPECT_NEAR(k.x1, c.x, 1e-6) << int(c.kiten) << " tilt " << c.katamuki;
        EXPECT_NEAR(k.y1, c.y, 1e-6) << int(c.kiten) << " tilt " << c.katamuki;
    }
}

// The result stays in the object, so a caller that reuses one gets the earlier point back for an
// unknown number.
TEST(CircleReferencePoint, NumbersAboveEightKeepTheLastResult)
{
    TEnKitenobj k;
    k.KitenHen(2, 3, 10, 1, 0, 0);
    k.KitenHen(100, 100, 10, 1, 0, 9);
    EXPECT_EQ(k.x1, 2);
    EXPECT_EQ(k.y1, 3);
}

// The offset across the flattened axis is divided by henpei: (3, 4) at 0.5 becomes (3, 8), whose
// length is 8.544. A tilt of 90 turns (0, 4) onto the long axis, so it stays 4. A factor of 0 or
// one very close to 1 leaves the plain distance.
TEST(EllipseRadius, DistanceTimesTheFactorMakesTheEllipsePassThroughThePoint)
{
    struct Case {
        double tx, ty, henpei, katamuki, radius;
    } cases[] = {
        {3, 4, 1, 0, 5},
        {4, 0, 0.5, 0, 4},
        {0, 2, 0.5, 0, 4},
        {3, 4, 0.5, 0, 8.54400374531753},
        {0, 4, 0.5, 90, 4},
        {0, 2, 1.00005, 0, 2},
        {0, 2, 0, 0, 2},
        {0, 0, 0.5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EllipseRadiusThrough(0, 0, c.tx, c.ty, c.henpei, c.katamuki), c.radius, 1e-9)
            << c.tx << "," << c.ty << " h " << c.henpei << " k " << c.katamuki;
}

// Angles run counterclockwise from start to end, and the third point picks the half: above gives 0
// to 180, below 180 to 0. Swapping the two end points changes nothing.
TEST(ArcThroughThreePoints, CentreRadiusAndTheHalfThePointChooses)
{
    struct Case {
        Tpointdbl p1, p2, p3;
        double start, end;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, 5}, 0, 180},
        {{0, 0}, {10, 0}, {5, -5}, 180, 0},
        {{10, 0}, {0, 0}, {5, 5}, 0, 180},
    };
    for (const Case& c : cases) {
        Tpointdbl centre{};
        double r = 0;
        ASSERT_TRUE(En3ten_Keisan(c.p1, c.p2, c.p3, centre, r));
        EXPECT_NEAR(centre.x, 5, 1e-12);
        EXPECT_NEAR(centre.y, 0, 1e-12);
        EXPECT_NEAR(r, 5, 1e-12);
        double s = -1, e = -1;
        ArcAnglesThrough(centre, c.p1, c.p2, c.p3, s, e);
        EXPECT_NEAR(s, c.start, 1e-9);
        EXPECT_NEAR(e, c.end, 1e-9);
    }
}

// Points 0.01 apart already count as one. The second and fourth rows are not collinear, so there
// it is the distance alone that rules the circle out.
TEST(ArcThroughThreePoints, CoincidentOrCollinearPointsGiveNoCircle)
{
    const struct {
        Tpointdbl p1, p2, p3;
    } cases[] = {
        {{0, 0}, {10, 0}, {20, 0}},
        {{0, 0}, {10, 0}, {0.005, 0.005}},
        {{0, 0}, {10, 0}, {10.01, 0}},
        {{0, 0}, {0, 0.01}, {5, 5}},
    };
    for (const auto& c : cases) {
        Tpointdbl centre{7, 7};
        double r = 7;
        EXPECT_FALSE(En3ten_Keisan(c.p1, c.p2, c.p3, centre, r)) << c.p3.x << "," << c.p3.y;
    }
}

} // namespace circle_geometry_test
