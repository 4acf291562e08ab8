// The regular polygon object: the six ways of fixing a polygon, the corner
// count's bounds, the exact corners on the axes and the emptying.

#include "commands/tangent_polygon/regular_polygon.h"

#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tangent_polygon_regular_polygon_test {

namespace {

// Checks the polygon calculation without a canvas: Keisan gets a corner count, centre, second
// point, size, tilt and way, and the tests read back the radius r, the count kakusu and the sides
// in FTakData. A table of cases covers the ways, with ExpectClosedRing checking that the sides
// join up around the centre. The remaining tests take the limits: bounded counts, an unknown way,
// a zero radius, and angles close to the axes in QuarterExactPoint.
struct Corner {
    double x, y;
};

// The radius and side ways work from size, the other four from the distance to the second point. A
// case fills in what its way uses; the tilt of 33 in a free case shows that this way ignores it.
struct WayCase {
    const char* name;
    int32_t count;
    double px2, py2; // second point (centre at the origin)
    double size;
    double tilt;
    uint8_t way;
    double radius;                // expected R
    std::vector<Corner> corners;  // expected corners in order, empty: not checked
    bool exact;                   // corners compared exactly
};

// The expected values are rounded decimals, so the tolerance has to be wider than their rounding.
constexpr double kTol = 1e-4;

// Neighbouring sides must share exactly equal corner values, with the last wrapping round to the
// first, while the distance from the centre may differ from r by rounding. Colour and line type
// are 0 here; the placed figures carry the canvas's pen.
void ExpectClosedRing(const TTakakukeiobj& p)
{
    const size_t n = p.FTakData.size();
    ASSERT_EQ(n, static_cast<size_t>(p.kakusu));
    for (size_t i = 0; i < n; ++i) {
        const Rdata& a = p.FTakData[i];
        const Rdata& b = p.FTakData[(i + 1) % n];
        EXPECT_EQ(a.ztyp, DrSen);
        EXPECT_EQ(a.col, 0);
        EXPECT_EQ(a.typ, 0);
        EXPECT_EQ(a.x2, b.x1) << "side " << i << " ends where the next starts";
        EXPECT_EQ(a.y2, b.y1);
        EXPECT_NEAR(std::hypot(a.x1 - p.px1, a.y1 - p.py1), p.r, 1e-9);
    }
}

} // namespace

TEST(RegularPolygon, EachWayGivesItsCornersInOrder)
{
    const double h = 7.0710678118654755;
    // A side of 10 gives the radius 10 / (2 sin(180 / n)): 5.7735 for the triangle and 10 for the
    // hexagon. The point (6, -8) is 10 away, so the circumscribed square has radius 10 / cos(45) =
    // 14.1421 and corners at plus and minus 10.
    const std::vector<WayCase> cases = {
        {"radius, square", 4, 0, 0, 10, 0, TakakuRadius, 10,
         {{-h, -h}, {h, -h}, {h, h}, {-h, h}}, false},
        {"inscribed fixed, triangle: top corner exact", 3, 3, 4, 0, 0, TakakuInscribedFixed, 5,
         {{-4.330127, -2.5}, {4.330127, -2.5}, {0, 5}}, false},
        {"side, triangle", 3, 0, 0, 10, 0, TakakuSide, 5.7735027, {}, false},
        {"side, hexagon", 6, 0, 0, 10, 0, TakakuSide, 10, {}, false},
        {"circumscribed fixed, square", 4, 6, -8, 0, 0, TakakuCircumscribedFixed, 14.1421356,
         {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, false},
        {"inscribed free, square on the axes", 4, 10, 0, 0, 33, TakakuInscribedFree, 10,
         {{10, 0}, {0, 10}, {-10, 0}, {0, -10}}, true},
        {"circumscribed free, square", 4, 10, 0, 0, 0, TakakuCircumscribedFree, 14.1421356,
         {{14.1421356, 0}, {0, 14.1421356}, {-14.1421356, 0}, {0, -14.1421356}}, false},
    };
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTakakukeiobj p;
        p.Keisan(c.count, 0, 0, c.px2, c.py2, c.size, c.tilt, c.way);
        EXPECT_NEAR(p.r, c.radius, kTol);
        ExpectClosedRing(p);
        // Runs over the expected corners, so a case with an empty list is checked by radius and
        // ring alone.
        for (size_t i = 0; i < c.corners.size(); ++i) {
            const Rdata& d = p.FTakData[i];
            // Corners on the axes are compared without tolerance, since 10 * cos(90 degrees) in
            // floating point leaves a tiny remainder instead of 0.
            if (c.exact) {
                EXPECT_EQ(d.x1, c.corners[i].x) << "corner " << i;
                EXPECT_EQ(d.y1, c.corners[i].y) << "corner " << i;
            } else {
                EXPECT_NEAR(d.x1, c.corners[i].x, kTol) << "corner " << i;
                EXPECT_NEAR(d.y1, c.corners[i].y, kTol) << "corner " << i;
            }
        }
    }
}

TEST(RegularPolygon, WayOneTopCornerOfTheTriangleIsExact)
{
    TTakakukeiobj p;
    p.Keisan(3, 0, 0, 0, -5, 0, 0, TakakuInscribedFixed);
    // The corners lie at 210, 330 and 450 degrees, so index 2 is the top one at 90. The second
    // point (0, -5) supplies only the distance 5.
    EXPECT_EQ(p.FTakData[2].x1, 0.0);
    EXPECT_EQ(p.FTakData[2].y1, 5.0);
}

TEST(RegularPolygon, CircumscribedSidesTouchTheCircle)
{
    // The fixed way puts the bottom side on y = -d; the free way touches the
    // circle of radius d, though not at the second point.
    TTakakukeiobj p;
    p.Keisan(4, 0, 0, 0, 10, 0, 0, TakakuCircumscribedFixed);
    EXPECT_NEAR(p.FTakData[0].y1, -10, 1e-9);
    EXPECT_NEAR(p.FTakData[0].y2, -10, 1e-9);
    p.Keisan(4, 0, 0, 10, 0, 0, 0, TakakuCircumscribedFree);
    for (const Rdata& d : p.FTakData) {
        // A side touches the circle at its middle: corners (14.142, 0) and (0, 14.142) give
        // (7.071, 7.071), which is 10 from the centre.
        const double mx = (d.x1 + d.x2) / 2, my = (d.y1 + d.y2) / 2;
        EXPECT_NEAR(std::hypot(mx, my), 10, 1e-9);
    }
}

TEST(RegularPolygon, CornerCountIsBoundedBothWays)
{
    struct CountCase {
        int32_t given;
        int32_t kept;
    };
    // Counts below 3 become 3 and counts above kMaxDivisions become that limit, so a huge input
    // cannot ask for a billion sides.
    for (const CountCase c : {CountCase{2, 3}, {0, 3}, {-5, 3}, {7, 7},
                              {kMaxDivisions + 1, kMaxDivisions}, {1000000000, kMaxDivisions}}) {
        SCOPED_TRACE(c.given);
        TTakakukeiobj p;
        p.Keisan(c.given, 1, 2, 0, 0, 5, 0, TakakuRadius);
        EXPECT_EQ(p.kakusu, c.kept);
        EXPECT_EQ(p.FTakData.size(), static_cast<size_t>(c.kept));
    }
}

TEST(RegularPolygon, UnknownWayKeepsThePreviousResultAndClsEmptiesIt)
{
    TTakakukeiobj p;
    EXPECT_EQ(p.kakusu, 3);
    EXPECT_TRUE(p.FTakData.empty());
    p.Keisan(5, 0, 0, 0, 0, 10, 0, TakakuRadius);
    // A copy, because the next Keisan works on the same object.
    const std::vector<Rdata> before = p.FTakData;
    p.Keisan(8, 0, 0, 3, 3, 20, 0, 6);
    // Still five sides, not the eight asked for: an unknown way must leave the list as it was.
    ASSERT_EQ(p.FTakData.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(p.FTakData[i].x1, before[i].x1);
        EXPECT_EQ(p.FTakData[i].y1, before[i].y1);
    }
    p.cls();
    EXPECT_TRUE(p.FTakData.empty());
}

TEST(RegularPolygon, SecondPointOnTheCentreGivesZeroRadius)
{
    for (const uint8_t way : {TakakuInscribedFixed, TakakuCircumscribedFixed, TakakuInscribedFree,
                              TakakuCircumscribedFree}) {
        SCOPED_TRACE(static_cast<int>(way));
        TTakakukeiobj p;
        // The size 99 must have no effect in these four ways. The result still has four sides, all
        // shrunk to the centre (2, 3), so a caller cannot recognise this case by an empty list.
        p.Keisan(4, 2, 3, 2, 3, 99, 0, way);
        EXPECT_EQ(p.r, 0.0);
        ASSERT_EQ(p.FTakData.size(), 4u);
        for (const Rdata& d : p.FTakData) {
            EXPECT_EQ(d.x1, 2.0);
            EXPECT_EQ(d.y1, 3.0);
            EXPECT_EQ(d.x2, 2.0);
            EXPECT_EQ(d.y2, 3.0);
        }
    }
}

TEST(QuarterExactPoint, AxesAreExactElsewhereCosAndSin)
{
    struct Q {
        double angle, x, y;
    };
    // Angles within about 0.001 degrees of an axis give the exact axis point, for example 90.0009
    // gives (2, 2 + 10). The value 359.999 covers the approach to 0 from below a full turn.
    for (const Q q : {Q{0.0005, 12, 2}, {359.999, 12, 2}, {90.0009, 2, 12}, {179.9995, -8, 2},
                      {270, 2, -8}}) {
        SCOPED_TRACE(q.angle);
        const Tpointdbl p = QuarterExactPoint(2, 2, q.angle, 10);
        EXPECT_EQ(p.x, q.x);
        EXPECT_EQ(p.y, q.y);
    }
    // At 0.002 degrees off the axis plain cosine applies: x is about -0.00035 and y differs from
    // 10 by far less than the tolerance.
    const Tpointdbl p = QuarterExactPoint(0, 0, 90.002, 10);
    EXPECT_NE(p.x, 0.0);
    EXPECT_NEAR(p.y, 10, 1e-6);
}

} // namespace tangent_polygon_regular_polygon_test
