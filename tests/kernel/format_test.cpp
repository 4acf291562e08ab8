#include "kernel/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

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

// The rounded digits at every size of number, against the exact decimal
// expansion the C library prints: `digits` significant digits, rounded up
// in magnitude when the next digit is 5 or more (halves away from zero),
// as "d.ddd" and the exponent of "%e". Exact halves are made on purpose:
// odd multiples of powers of two whose expansion has one digit more than
// asked, ending in 5.
TEST(Format, RoundedDigitsAreThoseOfTheExactExpansion)
{
    const auto expected = [](double x, int digits) {
        char exact[200];
        std::snprintf(exact, sizeof exact, "%.150e", std::fabs(x));
        std::string d;
        for (const char* p = exact; *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                d.push_back(*p);
        int exp10 = std::atoi(std::strchr(exact, 'e') + 1);
        const bool up = d[static_cast<size_t>(digits)] >= '5';
        d.resize(static_cast<size_t>(digits));
        if (up) {
            int i = digits - 1;
            for (; i >= 0 && d[static_cast<size_t>(i)] == '9'; --i)
                d[static_cast<size_t>(i)] = '0';
            if (i >= 0) {
                ++d[static_cast<size_t>(i)];
            } else {
                d.insert(d.begin(), '1');
                d.pop_back();
                ++exp10;
            }
        }
        char out[80];
        std::snprintf(out, sizeof out, "%s%c.%sE%c%03d", x < 0 ? "-" : "", d[0], d.c_str() + 1,
                      exp10 < 0 ? '-' : '+', std::abs(exp10));
        return QString::fromLatin1(out);
    };
    // Whether the exact expansion of x has exactly digits + 1 significant
    // digits, the last a 5: a half at `digits`.
    const auto isHalf = [](double x, int digits) {
        char exact[200];
        std::snprintf(exact, sizeof exact, "%.150e", x);
        const char* tail = exact + 1 + digits; // "d." then digits - 1 more
        return tail[0] == '5' && std::strspn(tail + 1, "0") == 150 - static_cast<size_t>(digits);
    };

    // The "%g" of the exchange files laid out from those digits: no zeros
    // at the end, fixed from 10^-4 to below 10^15.
    const auto general = [](const QString& sci) {
        const qsizetype e = sci.indexOf(u'E');
        const int exp10 = sci.mid(e + 1).toInt();
        const bool negative = sci.startsWith(u'-');
        QString d = sci.left(e).remove(u'-').remove(u'.');
        while (d.size() > 1 && d.endsWith(u'0'))
            d.chop(1);
        QString out = negative ? QStringLiteral("-") : QString();
        if (exp10 >= -4 && exp10 < 15) {
            if (exp10 < 0)
                return out + QStringLiteral("0.") + QString(-exp10 - 1, u'0') + d;
            const QString whole = d.left(exp10 + 1).leftJustified(exp10 + 1, u'0');
            return out + whole + (d.size() > exp10 + 1 ? u'.' + d.mid(exp10 + 1) : QString());
        }
        out += d.left(1) + (d.size() > 1 ? u'.' + d.mid(1) : QString()) + u'E';
        if (exp10 < 0)
            out += u'-';
        return out + QStringLiteral("%1").arg(std::abs(exp10), 3, 10, QChar(u'0'));
    };

    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> mant(1, 10);
    std::uniform_int_distribution<int> exp(-25, 25);
    int halves = 0, smallHalves = 0;
    for (const int digits : {15, 17, 18}) {
        const QString fmt = QStringLiteral("%.%1e").arg(digits);
        for (int i = 0; i < 8000; ++i) {
            double x = mant(rng) * std::pow(10.0, exp(rng));
            if (i % 4 == 1)
                x = (i % 1000) * 0.594 * 100 + (i / 1000) * 0.42; // the sums of drawings
            if (i % 2)
                x = -x;
            ASSERT_EQ(FormatList(fmt, {x}), expected(x, digits)) << std::hexfloat << x;
            if (digits == 15) {
                ASSERT_EQ(FloatToStrG(x), general(expected(x, 15))) << std::hexfloat << x;
            }
        }
        // Exact halves: odd numbers of every length over powers of two,
        // those whose expansion has digits + 1 digits.
        std::uniform_int_distribution<uint64_t> odd(1, (uint64_t(1) << 53) - 1);
        for (int i = 0; i < 8000; ++i) {
            const int k = 1 + (i / 40) % 30;
            const double x = std::ldexp(static_cast<double>((odd(rng) >> (i % 40)) | 1), -k);
            if (!isHalf(x, digits))
                continue;
            ++halves;
            smallHalves += x < 1e15;
            ASSERT_EQ(FormatList(fmt, {x}), expected(x, digits)) << std::hexfloat << x;
        }
    }
    EXPECT_GT(halves, 300) << "the halves were met";
    EXPECT_GT(smallHalves, 100) << "halves below 10^15 were met";
    // The general format takes the same digits: a half at the fifteenth
    // digit goes up.
    EXPECT_EQ(FloatToStrG(500000000000000.5), "500000000000001");
    EXPECT_EQ(FloatToStrG(1234567890123.125), "1234567890123.13");
    EXPECT_EQ(FloatToStrG(-1234567890123.125), "-1234567890123.13");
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
