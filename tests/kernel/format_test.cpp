#include "kernel/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace format_test {

TEST(Format, GeneralFormatFifteenDigits)
{
    struct Case { double in; const char* out; };
    const Case cases[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {-12.5, "-12.5"},
        {0.1 + 0.2, "0.3"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {999999999999999.5, "1E15"},
        {0.1234567890123456789, "0.123456789012346"},
        {2.5, "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.in), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(FloatToStr(NAN), "NAN");
    EXPECT_EQ(FloatToStr(-INFINITY), "-INF");
}

// Fifteen digits taken from the shortest digits must be the number's own
// fifteen rounded digits: each result equals that of the fifteen-digit
// decimal the C library rounds the number to (which reads back with those
// digits exactly), over random numbers of every size and sums that leave
// binary noise in the sixteenth and seventeenth digits.
TEST(Format, FifteenDigitsOfLongNumbersAreTheRoundedOnes)
{
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> mant(1, 10);
    std::uniform_int_distribution<int> exp(-30, 30);
    auto roundedBack = [](double x) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14e", x);
        return std::strtod(buf, nullptr);
    };
    for (int i = 0; i < 40000; ++i) {
        double x = mant(rng) * std::pow(10.0, exp(rng));
        if (i % 3 == 0)
            x = (i % 1000) * 0.1 + (i % 77) * 0.01; // sums of short decimals
        if (i % 2)
            x = -x;
        // An exact half rounds away from zero here and to even in the C
        // library: those are the general format's own table above.
        char exact[80];
        std::snprintf(exact, sizeof exact, "%.60e", x);
        const char* tail = std::strchr(exact, '.') + 15;
        if (tail[0] == '5' && std::strspn(tail + 1, "0") == 45)
            continue;
        ASSERT_EQ(FloatToStrG(x), FloatToStrG(roundedBack(x))) << std::hexfloat << x;
        ASSERT_EQ(FloatToStr(x), FloatToStr(roundedBack(x))) << std::hexfloat << x;
    }
    // Carries through every digit.
    EXPECT_EQ(FloatToStrG(9.9999999999999995), "10");
    EXPECT_EQ(FloatToStrG(0.99999999999999989), "1");
}

TEST(Format, FixedRoundsExactHalvesAwayFromZero)
{
    struct Case { const char* fmt; double in; const char* out; };
    const Case cases[] = {
        {"%2.2f", 12.125, "12.13"},   // an exact half: away from zero
        {"%2.2f", -12.125, "-12.13"},
        {"%1.0f", 0.5, "1"},
        {"%1.0f", 2.5, "3"},
        {"%1.0f", -2.5, "-3"},
        {"%.1f", 0.25, "0.3"},
        {"%.2f", 1.005, "1.00"},      // 1.005 is 1.00499999... as a double
        {"%.2f", -0.001, "0.00"},     // no minus sign on a zero
        {"%8.3f", 3.14159, "   3.142"},
        {"%-8.3f|", 3.14159, "3.142   |"},
        {"%f", 2.0, "2.00"},
        {"%.0f", 1e20, "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromLatin1(c.fmt), c.in), QString::fromLatin1(c.out)) << c.fmt << " " << c.in;
}

TEST(Format, IntegersTextsAndItems)
{
    EXPECT_EQ(Format("%d", -42), "-42");
    EXPECT_EQ(Format("%5d|%-5d|", 42, 42), "   42|42   |");
    EXPECT_EQ(Format("%.4d", 7), "0007");
    EXPECT_EQ(Format("%x", 255), "FF");
    EXPECT_EQ(Format("%x", -1), "FFFFFFFF");
    EXPECT_EQ(Format("%s=%s", "a", QString::fromUtf8("値")), QString::fromUtf8("a=値"));
    EXPECT_EQ(Format("[%-6S]", "ab"), "[ab    ]");
    EXPECT_EQ(Format("%.2s", "abcdef"), "ab");
    EXPECT_EQ(Format("%1:s %0:s", "world", "hello"), "hello world");
    EXPECT_EQ(Format("%*d", 4, 7), "   7");
    EXPECT_EQ(Format("100%%"), "100%");
    EXPECT_EQ(Format("%g,%g", 1.5, 2.0), "1.5,2");
    EXPECT_EQ(Format("%e", 12345.678), "1.23456780000000E+004");
    EXPECT_EQ(Format("%.3e", -0.00012345), "-1.23E-004");
    EXPECT_EQ(Format("%n", 1234567.891), "1,234,567.89");
    EXPECT_EQ(Format("%n", -123.0), "-123.00") << "no separator after the sign";
    EXPECT_EQ(Format("%n", -123456.0), "-123,456.00");
    EXPECT_EQ(Format("%.0n", -1234567.0), "-1,234,567");
    EXPECT_EQ(Format("%d %d", 1), "1 %d") << "a missing argument leaves the item";
    EXPECT_EQ(Format("^@BM%s,%2.2f,%d", "a.png", 1.0, 3), "^@BM" "a.png,1.00,3");
}

TEST(Format, DecimalPointIgnoresTheLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locales-all provides it";
    EXPECT_EQ(FloatToStr(1.25), "1.25");
    EXPECT_EQ(Format("%2.2f", 12.125), "12.13");
    std::setlocale(LC_ALL, "C");
}

} // namespace format_test
