// The sheet functions, called as the sheet calls them: on the text of a
// formula with braces, with the sheet's decimals and rounding.

#include "calccore/calc_sheet.h"
#include "calccore/sheet_functions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sheet_functions_test {

using calccore::EvalFunction;
using calccore::Tprogcalc;

namespace {

// The two fields are independent: an unknown function still runs and leaves an empty result, while
// ran turns false when the sheet has to stop.
struct Call {
    bool ran = false;
    QString result;
};

// The sheet comes by reference because some functions answer mainly through its variables, which
// the tests read after the call.
Call CallOn(Tprogcalc& sheet, const char16_t* text)
{
    Call c;
    c.ran = EvalFunction(sheet, QString::fromUtf16(text), c.result);
    return c;
}

// Rounding kind 0 raises to the next step of the last decimal, which the expected values rely on:
// with two decimals 1.234 becomes 1.24 and 2.001 becomes 2.01.
Tprogcalc FreshSheet(int ketasu = 2, int marume = 0)
{
    Tprogcalc sheet;
    sheet.InitVariables();
    sheet.setKetasu(ketasu);
    sheet.setMarume(static_cast<uint8_t>(marume));
    return sheet;
}

} // namespace

TEST(SheetFunctions, GiveTheirResultsAsTheSheetWritesThem)
{
    struct Case {
        const char16_t* text;
        const char16_t* result;
        int ketasu = 2;
    };
    // A wrong number of arguments or an impossible triangle gives 0 and lets the run go on. The
    // selector of case counts from 1 and drops its fraction, so 2.5 picks the second value; one
    // that points past the given values yields 0. heronz takes three corner points as x, y pairs:
    // legs 4 and 3 give 6.
    const Case cases[] = {
        // The smallest and largest argument, whatever its size.
        {u"min{200000,300000}", u"200000"},
        {u"max{-200000}", u"-200000"},
        {u"max{3,7.5,-1}", u"7.5"},
        {u"min{}", u"0"},
        {u"max{}", u"0"},
        {u"min{5,9999999,1}", u"1"},
        {u"hypot{3,4}", u"5"},
        {u"hypot{3,4,5}", u"0"},
        {u"heron{1,1,3}", u"0"},
        {u"heron{3,4,5}", u"6"},
        {u"heron{3,4}", u"0"},
        {u"heronz{0,0,4,0,0,3}", u"6"},
        {u"heronz{0,0,4,0,0}", u"0"},
        {u"case{2,10,20,30}", u"20"},
        {u"case{3,10,20}", u"0"},
        {u"case{0,10}", u"0"},
        {u"case{2.5,10,20,30}", u"20"},
        {u"if{2>1,5,6}", u"5"},
        {u"if{1>=1 and 2<1,5,6}", u"6"},
        {u"if{1>2 or 2>1,5,6}", u"5"},
        {u"if{2>3 or 1>2,5,6}", u"6"},
        {u"if{1>0 and 2>0 and 0>1,5,6}", u"5"},
        {u"if{1=1,5,6}", u"5"},
        {u"if{2<=2,1.234,0}", u"1.24"},
        {u"if{3<2,1,2.001}", u"2.01"},
        {u"if{x,5,6}", u"6"},
        // Arguments are rounded before use.
        {u"min{1.2,1.7}", u"2", 0},
        // The first name decides; the rest of the text does not count.
        {u"2*min{3,4}", u"3"},
        {u"max{min{1,2},3}", u"0"},
        {u"MIN{3,4}", u"3"},
        {u"ｍｉｎ｛３，４｝", u"3"},
        // Not functions: an empty result.
        {u"wbolt_set{1,2,3}", u""},
        {u"foo{1,2}", u""},
        {u"kajyu{1,6}", u"1"},
    };
    for (const Case& c : cases) {
        // A new sheet per case keeps variables written by one function from reaching the next, and
        // lets the decimals differ.
        Tprogcalc sheet = FreshSheet(c.ketasu);
        const Call call = CallOn(sheet, c.text);
        EXPECT_TRUE(call.ran) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(call.result, QString::fromUtf16(c.result)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(SheetFunctions, StopTheRunWhereTheyCannotGoOn)
{
    // These inputs end the run instead of giving 0: more than eleven arguments, too many
    // conditions or comparisons, a case selector below zero or above ten, and missing member or
    // base plate data. The last two texts put a zero where base_xn needs a divisor.
    for (const char16_t* text :
         {u"min{1,2,3,4,5,6,7,8,9,10,11,12}", u"if{1>0 and 2>0 and 3>0 and 4>0,5,6}",
          u"if{1>2>3>4,5,6}", u"if{1<2<3<4 or 0>1,5,6}", u"case{11,1,2,3,4,5,6,7,8,9,10}",
          u"case{-1,5}", u"case{1e12,5}", u"s_member{h,200}", u"s_member{}", u"base_xn{}",
          u"base_xn{10,0,40,50,5,10}", u"base_xn{10,20,0,50,5,10}"}) {
        Tprogcalc sheet = FreshSheet();
        EXPECT_FALSE(CallOn(sheet, text).ran) << QString::fromUtf16(text).toStdString();
    }
    // Eleven arguments are the most a call takes.
    Tprogcalc sheet = FreshSheet();
    EXPECT_EQ(CallOn(sheet, u"max{1,2,3,4,5,6,7,8,9,10,11}").result, QStringLiteral("11"));
    EXPECT_EQ(CallOn(sheet, u"case{10,1,2,3,4,5,6,7,8,9,10}").result, QStringLiteral("10"));
}

TEST(SheetFunctions, LoadCaseFillsTheMomentShearAndDeflectionTerm)
{
    Tprogcalc sheet = FreshSheet();
    // Type 1 is a uniform load of 5 · 2 = 10 on a span of 6: 10 · 36 / 8 = 45, 10 · 6 / 2 = 30,
    // and 5 · 10 · 6⁴ / 384 = 168.75, stored in kN·cm³ scaled by a million.
    EXPECT_EQ(CallOn(sheet, u"kajyu{1,6,5,2}").result, QStringLiteral("1"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[MX]")), QStringLiteral("45"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[QX]")), QStringLiteral("30"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[δEI]")), QStringLiteral("168750000"));
    // The larger shear of the two ends; the type rounded to an integer.
    CallOn(sheet, u"kajyu{2.4,6,10,2}");
    // Type 2 is a point load of 10 placed 2 from one end: 10 · 2 · 4 / 6 = 13.333 and 10 · 4 / 6 =
    // 6.667, both raised to the next hundredth.
    EXPECT_EQ(sheet.Variable(QStringLiteral("[MX]")), QStringLiteral("13.34"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[QX]")), QStringLiteral("6.67"));
    // At mid-span: 10·2·(3·36 − 4·4)/48 = 38.333 kN·m³, as the sheet prints it.
    EXPECT_EQ(sheet.Variable(QStringLiteral("[δEI]")), QStringLiteral("38333333.34"));
    // With fewer than three arguments nothing is computed.
    Tprogcalc fresh = FreshSheet();
    // The call still returns 1, as in the table of results above, so its result alone does not
    // show that the variables were filled.
    CallOn(fresh, u"kajyu{1,6}");
    EXPECT_EQ(fresh.Variable(QStringLiteral("[MX]")), QStringLiteral("0"));
}

TEST(SheetFunctions, MemberFillsTheSectionVariables)
{
    Tprogcalc sheet = FreshSheet();
    EXPECT_EQ(CallOn(sheet, u"s_member{H,200,100}").result, QStringLiteral("1"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[部材]")), QStringLiteral("H -200 x 100 x 5.5 x  8"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[ZX]")), QStringLiteral("181"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[IX]")), QStringLiteral("1810"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[iY]")), QStringLiteral("2.24"));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[A]")), QStringLiteral("26.67"));
    // Rounded to the sheet's decimals.
    Tprogcalc whole = FreshSheet(0);
    // Blanks after the commas do no harm. Rounding reaches the numeric variables but not the name,
    // which keeps its 6.0.
    CallOn(whole, u"s_member{h, 346, 174}");
    EXPECT_EQ(whole.Variable(QStringLiteral("[iX]")), QStringLiteral("15"));
    EXPECT_EQ(whole.Variable(QStringLiteral("[部材]")), QStringLiteral("H -346 x 174 x 6.0 x  9"));
    // No such section: zeros and no name.
    for (const char16_t* text : {u"s_member{h,200,99}", u"s_member{c,200,100}"}) {
        Tprogcalc none = FreshSheet();
        // The section is filled first so that the zeros and the empty name below prove that a
        // failed lookup clears old values.
        CallOn(none, u"s_member{h,200,100}");
        CallOn(none, text);
        EXPECT_EQ(none.Variable(QStringLiteral("[ZX]")), QStringLiteral("0"));
        EXPECT_EQ(none.Variable(QStringLiteral("[部材]")), QString());
    }
}

TEST(SheetFunctions, ColumnBaseNeutralAxisSolvesItsCubicInsideThePlate)
{
    // Seven decimals are needed because the root is put back into the cubic. Near x = 35.7 its
    // slope is about 2500, so an answer with two decimals could miss zero by some 25, far beyond
    // the 0.5 allowed.
    Tprogcalc sheet = FreshSheet(7);
    const Call call = CallOn(sheet, u"base_xn{3000,200,40,50,5,10}");
    ASSERT_TRUE(call.ran);
    const double x = call.result.toDouble();
    // These repeat the arguments of the call in the order 3000, 200, B, D, dt, at; the first two
    // enter just as their quotient e = 15.
    const double e = 3000.0 / 200, D = 50, dt = 5, at = 10, B = 40;
    const double f = x * x * x + 3 * (e - D / 2) * x * x - (90 * at / B) * (e + D / 2 - dt) * (D - dt - x);
    EXPECT_GT(x, 0);
    EXPECT_LT(x, D);
    EXPECT_LT(std::fabs(f), 0.5) << x;
    EXPECT_DOUBLE_EQ(calccore::Heron(3, 4, 5), 6);
    // The sides 1, 2, 3 lie flat on one line, the border case between a triangle and none.
    EXPECT_DOUBLE_EQ(calccore::Heron(1, 2, 3), 0);
}

} // namespace sheet_functions_test
