// How the calculators read typed numbers and print judged values, and the
// polygon, earth-pressure and interpolation routines of the retaining wall.

#include "calccore/report_number_helpers.h"

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <cmath>
#include <vector>

namespace report_number_helpers_test {

using namespace calccore;

// Blanks are dropped before parsing, even between digits, and a text with nothing left counts as a
// successful 0. The number passes through a float and is widened again, which later results
// inherit.
TEST(ParseFloatText, BlanksGoAnywhereAndValuesKeepSinglePrecision)
{
    struct Case {
        const char16_t* text;
        double value;
    };
    const Case cases[] = {
        {u" 1 2.5 ", 12.5},
        {u"", 0},
        {u"   ", 0},
        {u"24.0", 24},
        {u"-3", -3},
        {u"0.45", 0.449999988079071},
        {u"1e2", 100},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the zeros for empty text are really written.
        double v = -1;
        ASSERT_TRUE(ParseFloatText(QString::fromUtf16(c.text), v)) << QString::fromUtf16(c.text).toStdString();
        // The float nearest to 0.45 lies about 1.2e-8 below it, so this tolerance fails a parser
        // that keeps double precision.
        EXPECT_NEAR(v, c.value, 1e-15) << QString::fromUtf16(c.text).toStdString();
    }
    double v = 0;
    ASSERT_TRUE(ParseFloatText(QStringLiteral("0.45"), v));
    EXPECT_EQ(v, static_cast<double>(0.45f));
    EXPECT_NE(v, 0.45);
}

TEST(ParseFloatText, TextThatIsNoNumberFailsAndLeavesTheValue)
{
    // 1e50 would fit a double but exceeds the float range. The full-width digit and the
    // ideographic space U+3000 are refused, so just ordinary blanks are forgiven; a comma is no
    // decimal sign.
    for (const char16_t* text : {u"x", u"1.5.2", u"1e50", u"１", u"1\u30002", u"1,5"}) {
        double v = 7;
        EXPECT_FALSE(ParseFloatText(QString::fromUtf16(text), v)) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(v, 7);
    }
}

TEST(ParseIntText, WholeNumbersOnly)
{
    int32_t v = -1;
    ASSERT_TRUE(ParseIntText(QStringLiteral(" 1 0 "), v));
    EXPECT_EQ(v, 10);
    ASSERT_TRUE(ParseIntText(QStringLiteral(" "), v));
    EXPECT_EQ(v, 0);
    // The three failures share this value, and the check after them shows that none of them
    // touched it. 99999999999 is a whole number but exceeds the int32_t maximum of 2147483647.
    v = 4;
    EXPECT_FALSE(ParseIntText(QStringLiteral("1.5"), v));
    EXPECT_FALSE(ParseIntText(QStringLiteral("a"), v));
    EXPECT_FALSE(ParseIntText(QStringLiteral("99999999999"), v));
    EXPECT_EQ(v, 4);
}

TEST(FormatJudge, KindsOneAndTwoPrintTheLimitAndTheVerdict)
{
    struct Case {
        uint8_t kind;
        double a, b;
        const char16_t* text;
    };
    // The roles of a and b swap with the kind. In kind 1, a is the limit and b the judged value:
    // 50 against 40 prints the 40 and NG. In kind 2, b is the limit and a must reach it: 1.2
    // against 1.5 prints the 1.50 and NG. Equality passes in both, and other kinds leave the text
    // alone.
    const Case cases[] = {
        {1, 50, 50, u" < 50.00(KN/m2) 判定 OK"},
        {1, 40, 50, u" > 40.00(KN/m2) 判定 NG"},
        {2, 1.5, 1.5, u" >  1.50 判定 OK"},
        {2, 1.2, 1.5, u" <  1.50 判定 NG"},
        {3, 1, 2, u"unchanged"},
        {0, 1, 2, u"unchanged"},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("unchanged");
        FormatJudge(c.kind, text, c.a, c.b);
        EXPECT_EQ(text, QString::fromUtf16(c.text)) << int(c.kind) << " " << c.a;
    }
}

TEST(FormatNonZero, TwoDecimalsOrNothing)
{
    // The text is reused so that the final zero has to clear "123.46" rather than leave it
    // standing.
    QString t = QStringLiteral("x");
    FormatNonZero(t, 1.65);
    EXPECT_EQ(t, "1.65");
    FormatNonZero(t, 123.456);
    EXPECT_EQ(t, "123.46");
    FormatNonZero(t, 0);
    EXPECT_EQ(t, "");
}

TEST(PolygonCentroid, TheUnitSquareAndItsEdges)
{
    // The first argument of the call is the index of the last corner, not the count. The result
    // arrays need one slot more than there are corners, since the total goes behind the parts.
    // Each part is the strip between an edge and the x axis, so here the top edge alone
    // contributes.
    const std::array<double, 4> x = {0, 0, 1, 1}, y = {0, 1, 1, 0};
    std::array<double, 5> a{}, gx{}, gy{};
    double cx = -1, cy = -1;
    ASSERT_TRUE(PolygonCentroid(3, x, y, a, gx, gy, cx, cy));
    EXPECT_EQ(a[4], 1);
    EXPECT_DOUBLE_EQ(cx, 0.5);
    EXPECT_DOUBLE_EQ(cy, 0.5);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[2], 0);
    EXPECT_EQ(a[3], 0);
}

TEST(PolygonCentroid, NoAreaOrShortArraysLeaveTheCentroid)
{
    // The corners lie on one line: the strips 0.5 and 1.5 are cancelled by -2 from the closing
    // edge. With a zero total there is nothing to divide by, so the call fails and the centroid
    // stays 9.
    const std::array<double, 3> x = {0, 1, 2}, y = {0, 1, 2};
    std::array<double, 4> a{}, gx{}, gy{};
    double cx = 9, cy = 9;
    EXPECT_FALSE(PolygonCentroid(2, x, y, a, gx, gy, cx, cy));
    EXPECT_EQ(cx, 9);
    EXPECT_EQ(cy, 9);
    // Three slots hold the parts of three corners but leave no room for the total.
    std::array<double, 3> shortSums{};
    EXPECT_FALSE(PolygonCentroid(2, x, y, shortSums, gx, gy, cx, cy));
    EXPECT_FALSE(PolygonCentroid(-1, x, y, a, gx, gy, cx, cy));
}

TEST(EarthPressureAndInterpolation, WorkedValues)
{
    // The angle is in degrees: (1 - sin 30°) / (1 + sin 30°) = 0.5 / 1.5.
    EXPECT_NEAR(ActiveEarthCoef(30), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(ActiveEarthCoef(0), 1.0, 1e-12);
    // The arguments are the two end values, the length and the position: 120 + (40 - 120) · 0.5 /
    // 2 = 100. A length of zero gives the first end value instead of dividing by it.
    EXPECT_DOUBLE_EQ(LinearInterp(120, 40, 2, 0.5), 100);
    EXPECT_DOUBLE_EQ(LinearInterp(120, 40, 2, 2), 40);
    EXPECT_DOUBLE_EQ(LinearInterp(120, 40, 2, 3), 0); // beyond len: along the line
    EXPECT_DOUBLE_EQ(LinearInterp(120, 40, 0, 1), 120);
}

} // namespace report_number_helpers_test
