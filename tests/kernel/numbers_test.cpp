/*
 * Checks how doubles become whole numbers or shorter decimals: ties, arithmetic noise, range
 * limits and values that are no number. Most tests call free functions on literal values and share
 * no state, so they can run in any order. Two ways of meeting an unfit value are kept apart:
 * checked conversions throw RangeError or return false, while pixel conversions clamp to the
 * limits of int.
 */
#include "kernel/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace numbers_test {

TEST(Numbers, RoundHalvesToEven)
{
    struct Case { double in; int64_t out; };
    // 1e15 + 0.5 is held exactly in a double, so it is a true tie and goes down to the even 1e15.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999999, 2}, {2.5000001, 3}, {1e15 + 0.5, 1000000000000000}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.in), c.out) << c.in;
}

// Halves of the decimal value the user reads, away from zero, whatever side
// of the half the binary value lies on.
TEST(Numbers, RoundShownDecimalTakesTheWrittenHalf)
{
    struct Case { double in; int decimals; double out; };
    // 1.005 is stored slightly below the half, so plain scaling by 100 and rounding would give
    // 1.00. 1.00499999 must still go down, which limits how far a value may be nudged.
    const Case cases[] = {
        {1.005, 2, 1.01},   {0.145, 2, 0.15},     {2.675, 2, 2.68},   {2.5, 0, 3},
        {-2.5, 0, -3},      {-1.005, 2, -1.01},   {-0.145, 2, -0.15}, {0.5, 0, 1},
        {1.5, 0, 2},        {0.45, 1, 0.5},       {-0.45, 1, -0.5},   {1.0049, 2, 1.0},
        {1.00499999, 2, 1.0}, {2.4999999, 0, 2},  {1234.5, 0, 1235},  {0, 2, 0},
        {1.23456, 4, 1.2346}, {1e15 + 0.5, 0, 1e15 + 1}, {123456789012.5, 0, 123456789013},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundShownDecimal(c.in, c.decimals), c.out) << c.in << " " << c.decimals;
    EXPECT_TRUE(std::isnan(RoundShownDecimal(std::nan(""), 2)));
    EXPECT_EQ(RoundShownDecimal(std::numeric_limits<double>::infinity(), 2),
              std::numeric_limits<double>::infinity());
    // Scaling by 10^20 would give 1e320, past the largest double, so the value comes back
    // unchanged.
    EXPECT_EQ(RoundShownDecimal(1e300, 20), 1e300) << "a scaled value beyond the range";
}

// The noise below 12 significant digits goes, the digits a value shows stay:
// a width cut to tenths is cut as written.
TEST(Numbers, ShownDigitsDropTheNoiseOfArithmetic)
{
    // The product is about 39.9999999999999; at 12 significant digits that reads 40, so the cut
    // keeps the tenth.
    EXPECT_EQ(std::trunc(ShownDigits(3.5 * 1.14285714285714 * 10)), 40);
    EXPECT_EQ(std::trunc(3.5 * 1.14285714285714 * 10), 39) << "without: a tenth lost";
    EXPECT_EQ(ShownDigits(39.99), 39.99);
    EXPECT_EQ(std::trunc(ShownDigits(39.9999999)), 39) << "a value written so";
    EXPECT_EQ(ShownDigits(-0.1 - 0.2), -0.3);
    EXPECT_EQ(ShownDigits(1e300), 1e300);
    EXPECT_EQ(ShownDigits(0), 0);
    EXPECT_TRUE(std::isnan(ShownDigits(std::nan(""))));
    EXPECT_EQ(ShownDigits(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

TEST(Numbers, TruncCutsTowardZero)
{
    EXPECT_EQ(Trunc(2.999), 2);
    EXPECT_EQ(Trunc(-2.999), -2);
    EXPECT_EQ(Trunc(-0.1), 0);
    // The fraction goes before the range is judged: this input lies below INT32_MIN yet cuts to
    // it.
    EXPECT_EQ(Trunc32(-2147483648.9), INT32_MIN);
    EXPECT_EQ(Trunc32(2147483647.9), INT32_MAX);
}

TEST(Numbers, OutOfRangeConversionsRaiseRangeError)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Trunc(nan), RangeError);
    EXPECT_THROW(Trunc(9.3e18), RangeError);
    EXPECT_THROW(Round(-1e300), RangeError);
    EXPECT_THROW(Trunc32(2147483648.0), RangeError);
    EXPECT_THROW(CheckedInt32(int64_t(1) << 31), RangeError);
    // -2^63 is exact in a double and still fits, so the lower bound is inclusive.
    EXPECT_EQ(Trunc(-9223372036854775808.0), INT64_MIN);

    int64_t v = 7;
    EXPECT_FALSE(TryTrunc(INFINITY, v));
    EXPECT_FALSE(TryRound(nan, v));
    EXPECT_EQ(v, 7) << "a failed conversion leaves its output alone";
}

TEST(Numbers, PixelsFloorAndSaturate)
{
    EXPECT_EQ(FloorToPixel(-0.5), -1);
    EXPECT_EQ(FloorToPixel(3.9999), 3);
    EXPECT_EQ(FloorToPixel(1e30), INT_MAX);
    EXPECT_EQ(FloorToPixel(-1e30), INT_MIN);
    EXPECT_EQ(FloorToPixel(std::nan("")), 0);
    EXPECT_EQ(SaturatedTrunc(-3.7), -3);
    EXPECT_EQ(SaturatedTrunc(1e300), INT_MAX);
    // Where the floor and the saturation meet, and either side of zero.
    for (double x : {-0.0, 0.0, -1.0, -1e-300, 1e-300, -2147483647.0, -2147483647.5,
                     -2147483648.0, -2147483648.5, 2147483646.5, 2147483647.0, 2147483647.5,
                     -double(INFINITY), double(INFINITY), 12345.999999999998,
                     -12345.000000000002}) {
        const double f = std::floor(x);
        // The limits are compared as doubles before the cast, because converting an out-of-range
        // double to int is undefined. A NaN would pass both comparisons and reach the cast, so it
        // stays out of this list.
        const int expected = f <= double(INT_MIN) ? INT_MIN : f >= double(INT_MAX) ? INT_MAX : int(f);
        EXPECT_EQ(FloorToPixel(x), expected) << x;
    }
}

} // namespace numbers_test
