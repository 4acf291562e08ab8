// The shear of a slanted text, worked by hand: a point h pixels above the
// base line moves h tan(slant) along the writing direction, a point on the
// base line stays, and a text that does not slant gets the identity itself.

#include "platform/text_slant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace text_slant_test {

namespace {

double TanDeg(double d) { return std::tan(d * std::numbers::pi / 180); }

void ExpectAt(const QTransform& m, QPointF from, QPointF to)
{
    const QPointF got = m.map(from);
    EXPECT_NEAR(got.x(), to.x(), 1e-9) << from.x() << "," << from.y();
    EXPECT_NEAR(got.y(), to.y(), 1e-9) << from.x() << "," << from.y();
}

} // namespace

TEST(TextSlantShear, PointsAboveTheBaseLineMoveAlongIt)
{
    const double t = TanDeg(15);
    struct Case {
        double slant, angle;
        QPointF base, from, to;
    } cases[] = {
        // Level: 100 pixels up (y downward) moves 100 t to the right.
        {15, 0, {100, 200}, {100, 100}, {100 + 100 * t, 100}},
        {15, 0, {100, 200}, {300, 200}, {300, 200}},
        {15, 0, {100, 200}, {100, 210}, {100 - 10 * t, 210}}, // below the line: backward
        {-15, 0, {100, 200}, {100, 100}, {100 - 100 * t, 100}},
        // Up the screen: the letters' tops to the left; 10 left moves 10 t up.
        {15, 90, {0, 0}, {-10, 0}, {-10, -10 * t}},
        // Down the screen (a vertical text's column): 10 right moves 10 t down.
        {15, 270, {0, 0}, {10, 0}, {10, 10 * t}},
        {15, -90, {0, 0}, {10, 0}, {10, 10 * t}},
        // Upside down: 10 below (its top) moves 10 t to the left.
        {15, 180, {0, 0}, {0, 10}, {-10 * t, 10}},
        // At 30 degrees: the point 20 above the base point moves 20 t along
        // (cos 30, -sin 30).
        {15, 30, {5, 5}, {5 - 20 * std::sin(std::numbers::pi / 6), 5 - 20 * std::cos(std::numbers::pi / 6)},
         {5 - 20 * std::sin(std::numbers::pi / 6) + 20 * t * std::cos(std::numbers::pi / 6),
          5 - 20 * std::cos(std::numbers::pi / 6) - 20 * t * std::sin(std::numbers::pi / 6)}},
        // Beyond the steepest slant drawn, at it.
        {89, 0, {0, 0}, {0, -1}, {TanDeg(85), -1}},
        {-120, 0, {0, 0}, {0, -1}, {-TanDeg(85), -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slant << " at " << c.angle);
        const QTransform m = platform::TextSlantShear(c.slant, c.angle, c.base);
        ExpectAt(m, c.from, c.to);
        ExpectAt(m, c.base, c.base);
        EXPECT_NEAR(m.determinant(), 1, 1e-12); // a shear keeps the letters' area
    }
}

TEST(TextSlantShear, AnUprightTextGetsTheIdentityItself)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double slant : {0.0, -0.0, nan, inf, -inf}) {
        EXPECT_FALSE(platform::Slants(slant)) << slant;
        const QTransform m = platform::TextSlantShear(slant, 30, QPointF(12.5, 7));
        EXPECT_TRUE(m.isIdentity()) << slant;
        EXPECT_EQ(m.type(), QTransform::TxNone) << slant;
    }
    // Nor does a slant at an angle or a point that is not a number slant.
    EXPECT_TRUE(platform::TextSlantShear(15, nan, QPointF(0, 0)).isIdentity());
    EXPECT_TRUE(platform::TextSlantShear(15, 0, QPointF(inf, 0)).isIdentity());
    EXPECT_TRUE(platform::Slants(15));
    // At the axis angles the along and across parts are exact.
    const QTransform level = platform::TextSlantShear(15, 360, QPointF(0, 0));
    EXPECT_EQ(level.m11(), 1);
    EXPECT_EQ(level.m12(), 0);
    EXPECT_EQ(level.m22(), 1);
    EXPECT_EQ(level.m21(), -TanDeg(15));
}

} // namespace text_slant_test
