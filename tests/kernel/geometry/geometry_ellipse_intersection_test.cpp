#include <gtest/gtest.h>

#include <cmath>

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/ellipse_intersection.h"
#include "kernel/geometry/points.h"

namespace geometry_ellipse_intersection_test {

namespace {

// The ellipse of most cases: centre (0, 0), x radius 10, y radius 5, no tilt.
constexpr double kR = 10;
constexpr double kHenpei = 0.5;

TDaenKoten lineQuery(double x1, double y1, double x2, double y2, double mx, double my,
                     double skaku = 0, double ekaku = 0, double kyoyoukaku = 10)
{
    TDaenKoten dk;
    dk.DaenSenKeisan(x1, y1, x2, y2, kR, 0, 0, skaku, ekaku, 0, kHenpei, mx, my, kyoyoukaku);
    return dk;
}

} // namespace

TEST(TDaenKoten, NewObjectHoldsNothing)
{
    const TDaenKoten dk;
    EXPECT_EQ(dk.Fkoten_x, 0);
    EXPECT_EQ(dk.Fkoten_y, 0);
    EXPECT_FALSE(dk.FKotenHan);
}

// --- DaenSenKeisan -----------------------------------------------------------

TEST(DaenSenKeisan, FindsTheCrossingNearThePointersDirection)
{
    // x = 6 meets the ellipse at (6, 4), direction 33.7; the pointer looks at 35.
    const TDaenKoten dk = lineQuery(6, -10, 6, 10, 6, 4.2);
    ASSERT_TRUE(dk.FKotenHan);
    EXPECT_NEAR(dk.Fkoten_x, 6, 1e-9);
    EXPECT_NEAR(dk.Fkoten_y, 4, 1e-4);
}

TEST(DaenSenKeisan, CrossingOutsideTheWindowIsNotSeen)
{
    // The pointer at direction 45 sees 40 to 50 only; the crossing is at 33.7.
    const TDaenKoten dk = lineQuery(6, -10, 6, 10, 6, 6);
    EXPECT_FALSE(dk.FKotenHan);
    // The segment ends before the ellipse: no extension.
    EXPECT_FALSE(lineQuery(6, -10, 6, 3.9, 6, 4.2).FKotenHan);
}

TEST(DaenSenKeisan, SmallerDirectionWinsOverTheNearerCrossing)
{
    // y = 4.999 cuts the top of the ellipse at x = +-0.2 (directions 87.7 and
    // 92.3), both inside the window; the pointer lies nearer the one at -0.2.
    const TDaenKoten dk = lineQuery(-5, 4.999, 5, 4.999, -0.1, 6);
    ASSERT_TRUE(dk.FKotenHan);
    EXPECT_NEAR(dk.Fkoten_x, 0.2, 1e-3);
    EXPECT_NEAR(dk.Fkoten_y, 4.999, 1e-12);
}

TEST(DaenSenKeisan, ArcAnglesAndToleranceAreNotRead)
{
    const TDaenKoten a = lineQuery(6, -10, 6, 10, 6, 4.2, 0, 0, 10);
    const TDaenKoten b = lineQuery(6, -10, 6, 10, 6, 4.2, 180, 270, 1);
    ASSERT_TRUE(a.FKotenHan);
    ASSERT_TRUE(b.FKotenHan);
    EXPECT_EQ(a.Fkoten_x, b.Fkoten_x);
    EXPECT_EQ(a.Fkoten_y, b.Fkoten_y);
}

TEST(DaenSenKeisan, WindowRunsAcrossTheSeam)
{
    // The pointer at direction 2 samples -3 to 7; the crossing lies at about -1.3.
    const double mx = 12;
    const double my = 12 * std::tan(2 * kDegToRad);
    const TDaenKoten dk = lineQuery(9.99, -1, 9.99, -0.1, mx, my);
    ASSERT_TRUE(dk.FKotenHan);
    EXPECT_NEAR(dk.Fkoten_x, 9.99, 1e-9);
    // The segment meets the outline at a shallow angle near the vertex, so the
    // chord's sagitta shows more in y.
    EXPECT_NEAR(dk.Fkoten_y, -5 * std::sqrt(1 - 0.9990 * 0.9990), 1e-3);
}

TEST(DaenSenKeisan, SegmentEndOnASampledPointCounts)
{
    // Rebuild the 51st sample the search makes and start a segment there that
    // leaves the ellipse outward: it only touches the outline at that sample.
    const double mx = 3;
    const double my = 7;
    const double theta = VectorAngleDeg(0, 0, mx, my);
    double px, py;
    EllipsePointFlat(px, py, theta - 5 + 50 * 0.1, 0, kR, kR * kHenpei, 0, 0);
    const TDaenKoten dk = lineQuery(px, py, px * 1.5, py * 1.5, mx, my);
    ASSERT_TRUE(dk.FKotenHan);
    EXPECT_NEAR(dk.Fkoten_x, px, 1e-12);
    EXPECT_NEAR(dk.Fkoten_y, py, 1e-12);
}

TEST(DaenSenKeisan, MissClearsAnEarlierFind)
{
    TDaenKoten dk;
    dk.DaenSenKeisan(6, -10, 6, 10, kR, 0, 0, 0, 0, 0, kHenpei, 6, 4.2, 10);
    ASSERT_TRUE(dk.FKotenHan);
    dk.DaenSenKeisan(6, -10, 6, 10, kR, 0, 0, 0, 0, 0, kHenpei, 0, 9, 10);
    EXPECT_FALSE(dk.FKotenHan);
}

TEST(DaenSenKeisan, TiltedEllipse)
{
    // The ellipse turned by 90: x radius 5, y radius 10. y = 6 meets it at (+-4, 6).
    TDaenKoten dk;
    dk.DaenSenKeisan(-10, 6, 10, 6, kR, 0, 0, 0, 0, 90, kHenpei, -4.2, 6, 10);
    ASSERT_TRUE(dk.FKotenHan);
    EXPECT_NEAR(dk.Fkoten_x, -4, 1e-4);
    EXPECT_NEAR(dk.Fkoten_y, 6, 1e-9);
}

// --- DaenDaenKeisan ----------------------------------------------------------

namespace {

// Ellipse 1 with radii 10 and 5 and ellipse 2 with radii 5 and 10, both centred
// on the origin: they cross at (+-sqrt(20), +-sqrt(20)), directions 45, 135, ...
TDaenKoten crossQuery(double mx, double my, double bairitu)
{
    TDaenKoten dk;
    dk.DaenDaenKeisan(10, 0, 0, 0, 0, 0, 0.5, 5, 0, 0, 0, 0, 0, 2, mx, my, bairitu);
    return dk;
}

} // namespace

TEST(DaenDaenKeisan, FindsTheCrossingAtThePointer)
{
    const double c = std::sqrt(20.0);
    TDaenKoten dk = crossQuery(5, 5, 100);
    ASSERT_TRUE(dk.FKotenHan);
    EXPECT_NEAR(dk.Fkoten_x, c, 1e-3);
    EXPECT_NEAR(dk.Fkoten_y, c, 1e-3);

    dk = crossQuery(-5, -4, 100);
    ASSERT_TRUE(dk.FKotenHan);
    EXPECT_NEAR(dk.Fkoten_x, -c, 1e-3);
    EXPECT_NEAR(dk.Fkoten_y, -c, 1e-3);
}

TEST(DaenDaenKeisan, MagnificationChoosesTheWindow)
{
    // The pointer looks along 65 from both centres: 20 degrees from the crossing.
    const double mx = 7 * std::cos(65 * kDegToRad);
    const double my = 7 * std::sin(65 * kDegToRad);
    EXPECT_FALSE(crossQuery(mx, my, 9999.9).FKotenHan); // +-10 degrees

    const TDaenKoten wide = crossQuery(mx, my, 10000); // +-30 degrees
    ASSERT_TRUE(wide.FKotenHan);
    EXPECT_NEAR(wide.Fkoten_x, std::sqrt(20.0), 0.01);
    EXPECT_NEAR(wide.Fkoten_y, std::sqrt(20.0), 0.01);
}

TEST(DaenDaenKeisan, NearerOfTwoCrossingsInTheWindowWins)
{
    // Ellipse 2 (radii 12 and 6, centre (0, -1.001)) is flatter than ellipse 1 at
    // the top and crosses it twice, at x of about +-0.49.
    for (double side : {1.0, -1.0}) {
        TDaenKoten dk;
        dk.DaenDaenKeisan(10, 0, 0, 0, 0, 0, 0.5, 12, 0, -1.001, 0, 0, 0, 0.5, 0.3 * side, 7,
                          100);
        ASSERT_TRUE(dk.FKotenHan) << side;
        EXPECT_NEAR(dk.Fkoten_x, 0.49 * side, 0.02) << side;
        EXPECT_NEAR(dk.Fkoten_y, 4.994, 0.005) << side;
    }
}

TEST(DaenDaenKeisan, MissClearsAnEarlierFind)
{
    TDaenKoten dk;
    dk.DaenDaenKeisan(10, 0, 0, 0, 0, 0, 0.5, 5, 0, 0, 0, 0, 0, 2, 5, 5, 100);
    ASSERT_TRUE(dk.FKotenHan);
    // Concentric, one inside the other: no crossing at all.
    dk.DaenDaenKeisan(10, 0, 0, 0, 0, 0, 0.5, 2, 0, 0, 0, 0, 0, 0.5, 5, 5, 100);
    EXPECT_FALSE(dk.FKotenHan);
}

} // namespace geometry_ellipse_intersection_test
