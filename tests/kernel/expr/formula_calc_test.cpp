#include "kernel/expr/formula_calc.h"
#include "kernel/text/clock.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace formula_calc_test {

using kernel::FormulaStatus;
using kernel::TGPcalc;

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

struct Case {
    const char16_t* formula;
    const char16_t* value; // the value as the evaluator writes it
    bool message;          // a notice goes to the sink
};

// The values are compared as the evaluator writes them, so the rounding to
// 15 significant digits between the steps is checked too.
TEST(FormulaCalc, EvaluatesOperatorsInputFormsAndFunctions)
{
    const Case cases[] = {
        {u"1+2*3", u"7", false},
        {u"(1+2)*3", u"9", false},
        {u"10-2-3", u"5", false},
        {u"2^3^2", u"64", false},
        {u"-2^2", u"-4", false},
        {u"2*-3", u"-6", false},
        {u"2/-4", u"-0.5", false},
        {u"2^-1", u"0.5", false},
        {u"2+-3", u"-1", false},
        {u"2--3", u"5", false},
        {u"-(-3)", u"3", false},
        {u"2*-sqrt(4)", u"-4", false},
        {u"+5", u"5", false},
        {u"\uFF08\uFF11\uFF0B\uFF12\uFF09\u00D7\uFF13", u"9", false},
        {u"12\u00F74", u"3", false},
        {u"3x4", u"12", false},
        {u"3X4", u"12", false},
        {u"1,000+1", u"1001", false},
        {u"1 + 2\u30003", u"24", false}, // blanks are removed, not separators
        {u"50%", u"50", false},
        {u"{1+2}*3", u"9", false},
        {u"\u221A(16)", u"4", false},
        {u"\u03C0", u"3.14159265358979", false},
        {u"2*\u03C0", u"6.28318530717958", false},
        {u"2\u03C0", u"3.14159265358979", false},
        {u"2(3)", u"3", false},
        {u"1+2=", u"3", false},
        {u"1+1\uFF1D5", u"2", false},
        {u"(1+2", u"3", false},
        {u"1+2)", u"3", false},
        {u"(1+2))*3", u"9", false},
        {u"1/0", u"999999", true},
        {u"-1/0", u"-999999", true},
        {u"0/0", u"-999999", true},
        {u"sqrt(-4)", u"2", true},
        {u"-sqrt(-4)", u"-2", true},
        {u"_sin(30)", u"0.5", false},
        {u"SIN(30)", u"-0.988031624092862", false},
        {u"sin(x)", u"", false}, // "x" is a multiplication sign
        {u"round(2.5)", u"2", false},
        {u"round(3.5)", u"4", false},
        {u"round(-2.5)", u"-2", false},
        {u"sin(1)^2+cos(1)^2", u"1", false},
        {u"1e5", u"100000", false},
        {u"1e-5", u"", false},
        {u"2-2", u"0", false},
        {u"999999999", u"999999999", false},
        {u"999999998+1", u"999999999", false},
        {u"a_tan(2)", u"1.10714871779409", false},
        {u"a_tan(1)*4", u"3.14159265358979", false},
        {u"a_sinh(0)", u"0", false},
        {u"a_cosh(1)", u"0", false},
        {u"a_sec(1)", u"0", false},
        {u"a_sech(1)", u"0", false},
        {u"logb(1000)", u"3", false},
        {u"loga(8)", u"3", false},
        {u"lna(e_p(2))", u"2", false},
        {u"radtodeg(degtorad(45))", u"45", false},
        {u"gradtorad(200)", u"3.14159265358979", false},
        {u"cotan(0)", u"", true},
        {u"a_sin(2)", u"", true},
        {u"a_cos(-1.5)", u"", true},
        {u"a_sec(0.5)", u"", true},
        {u"a_cosh(0.5)", u"", true},
        {u"a_tanh(2)", u"", true},
        {u"a_tanh(1)", u"", false}, // infinite: no number to go on with
        {u"lna(0)", u"", false},
        {u"(-8)^0.5", u"", false},
        {u"10^400", u"", false},
        {u"", u"", false},
        {u"a=1+2", u"", false},
        {u"abc", u"", false},
        {u"2^sqrt(4)", u"", false},
        {u"2sin(1)", u"", false},
        {u"2*-(3)", u"", false},
        {u"1+", u"", false},
        {u"*", u"", false},
    };
    for (const Case& c : cases) {
        QStringList messages;
        const TGPcalc calc([&messages](const QString& m) { messages.append(m); });
        const QString formula = QString::fromUtf16(c.formula);
        const kernel::FormulaResult r = calc.Evaluate(formula);
        const QString expected = QString::fromUtf16(c.value);
        SCOPED_TRACE(formula.toStdString());
        if (expected.isEmpty()) {
            EXPECT_EQ(r.status, FormulaStatus::Invalid);
            EXPECT_EQ(calc.GPcalc(formula), 999999999.0);
            EXPECT_EQ(calc.GPcalc2(formula), 0.0);
        } else {
            EXPECT_TRUE(r.valid());
            EXPECT_EQ(calc.TPcalc(formula), expected);
            EXPECT_EQ(calc.GPcalc2(formula), r.value);
        }
        EXPECT_EQ(!messages.isEmpty(), c.message);
    }
}

TEST(FormulaCalc, NoticesCarryTheirWordingAndGoNowhereWithoutASink)
{
    QStringList messages;
    const TGPcalc calc([&messages](const QString& m) { messages.append(m); });
    calc.GPcalc(S(u"5/0"));
    calc.GPcalc(S(u"a_sin(2)"));
    calc.GPcalc(S(u"sqrt(-1)"));
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0], S(u"/ 使用部分に分母が０の計算式が有ります。\n結果は999999の値で処理します"));
    EXPECT_EQ(messages[1], S(u"a_sin(x)関数は-1≦x≧1の範囲内でなければなりません"));
    EXPECT_EQ(messages[2], S(u"√()内にﾏｲﾅｽ値があります。\n結果はﾌﾟﾗｽ値の値で処理します"));

    const TGPcalc silent;
    EXPECT_EQ(silent.GPcalc(S(u"5/0")), 999999.0);
}

// A zero denominator keeps its substitute value for every caller, and the
// result says it met one, however deep the division and whatever the steps
// after it made of its value.
TEST(FormulaCalc, AZeroDenominatorIsNotedBesideItsSubstitute)
{
    struct ZeroCase {
        const char16_t* formula;
        const char16_t* value;
        bool zero;
    };
    const ZeroCase cases[] = {
        {u"100/0", u"999999", true},
        {u"-100/0", u"-999999", true},
        {u"0/0", u"-999999", true},
        {u"(1/0)*0+50", u"50", true},
        {u"10+100/(5-5)", u"1000009", true},
        {u"2*(4/(2-2))", u"1999998", true},
        {u"100\u00F70", u"999999", true},
        {u"100/0.5", u"200", false},
        {u"0/5", u"0", false},
        {u"999999", u"999999", false},
    };
    const TGPcalc calc;
    for (const ZeroCase& c : cases) {
        const QString formula = QString::fromUtf16(c.formula);
        SCOPED_TRACE(formula.toStdString());
        const kernel::FormulaResult r = calc.Evaluate(formula);
        ASSERT_TRUE(r.valid());
        EXPECT_EQ(r.zeroDenominator, c.zero);
        EXPECT_EQ(calc.TPcalc(formula), QString::fromUtf16(c.value));
        EXPECT_EQ(TGPcalc::TPcalc(r), calc.TPcalc(formula));
        EXPECT_EQ(TGPcalc::TPcalc2(formula, r), calc.TPcalc2(formula));
        EXPECT_EQ(TGPcalc::TPcalck(formula, r), calc.TPcalck(formula));
    }
    // A formula that fails notes nothing: its text is what is used.
    const kernel::FormulaResult failed = calc.Evaluate(S(u"1/0+abc"));
    EXPECT_EQ(failed.status, FormulaStatus::Invalid);
    EXPECT_FALSE(failed.zeroDenominator);
    EXPECT_EQ(TGPcalc::TPcalc2(S(u"\"A\"&\"B\""), calc.Evaluate(S(u"\"A\"&\"B\""))), S(u"AB"));
}

TEST(FormulaCalc, AdjacentGroupsGiveZeroWithoutBeingAFailure)
{
    const TGPcalc calc;
    const QString f = S(u"(1+2)(3+4)");
    EXPECT_EQ(calc.Evaluate(f).status, FormulaStatus::AdjacentGroups);
    EXPECT_EQ(calc.GPcalc(f), 0.0);
    EXPECT_EQ(calc.TPcalc2(f), S(u"0"));
    EXPECT_EQ(calc.TPcalc3(f), f);
    // Blanks are removed after the test, so ") (" is two operands side by side.
    EXPECT_EQ(calc.GPcalc(S(u"(1+2) (3+4)")), 7.0);
}

TEST(FormulaCalc, TextVariantsJoinOnlyWhatFailed)
{
    const TGPcalc calc;
    struct TextCase {
        QString (TGPcalc::*variant)(const QString&) const;
        const char16_t* in;
        const char16_t* out;
    };
    const TextCase cases[] = {
        {&TGPcalc::TPcalc, u"abc", u"0"},
        {&TGPcalc::TPcalc, u"10/4", u"2.5"},
        {&TGPcalc::TPcalc2, u"1&2", u"3"},
        {&TGPcalc::TPcalc2, u"\"A\"&\"B\"", u"AB"},
        {&TGPcalc::TPcalc2, u"", u""},
        // A value equal to the old error value is a value, not a text.
        {&TGPcalc::TPcalc2, u"999999999", u"999999999"},
        {&TGPcalc::TPcalc3, u"1+2", u"1+2"},
        {&TGPcalc::TPcalc3, u"\"A\"+\"B\"", u"AB"},
        {&TGPcalc::TPcalc3, u"999999999", u"999999999"},
        {&TGPcalc::TPcalck, u"1+2", u"3"},
        {&TGPcalc::TPcalck, u"\"A\"+\"B\"+\"C\"", u"ABC"},
        {&TGPcalc::TPcalck, u"999999998+1", u"999999999"},
    };
    for (const TextCase& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        EXPECT_EQ((calc.*c.variant)(in), QString::fromUtf16(c.out)) << in.toStdString();
    }
    EXPECT_EQ(TGPcalc::TPcalc4(S(u"\"(0-5)\"")), S(u"-5"));
    EXPECT_EQ(TGPcalc::TPcalc4(S(u"(0.5)")), S(u"(0.5)"));
    EXPECT_EQ(TGPcalc::TPcalc4(S(u"\"A\"&\"B\"")), S(u"A+B"));
}

// A plain number is read without the rewriting of a formula: it must give
// what the same number in parentheses gives through the whole evaluator,
// the rounding of a leading minus and the refusals included.
TEST(FormulaCalc, PlainNumbersReadAsTheirFormulasDo)
{
    const TGPcalc calc;
    for (const char16_t* n : {u"0", u"12.5", u"00012", u"1.", u".5", u"-5", u"-0", u"-.5",
                              u"0.123456789012345678", u"-0.123456789012345678",
                              u"123456789012345678901234", u"999999999", u"-999999999", u".",
                              u"-.", u"1.2.3", u"-1.2.3", u"--5"}) {
        const QString plain = QString::fromUtf16(n);
        const kernel::FormulaResult a = calc.Evaluate(plain);
        const kernel::FormulaResult b = calc.Evaluate(u'(' + plain + u')');
        EXPECT_EQ(a.status, b.status) << plain.toStdString();
        if (a.valid()) {
            EXPECT_EQ(a.value, b.value) << plain.toStdString();
        }
    }
    // Where only the plain form differs: a formula wider than its number.
    EXPECT_EQ(calc.TPcalc2(S(u"-0.123456789012345678")), S(u"-0.123456789012346"));
    EXPECT_EQ(calc.Evaluate(S(u"0.123456789012345678")).value, 0.123456789012345678);
}

TEST(FormulaCalc, DateFunctionsReadTheClock)
{
    const kernel::ScopedClock clock(QDateTime(QDate(2026, 3, 7), QTime(15, 42)));
    const TGPcalc calc;
    EXPECT_EQ(calc.GPcalc(S(u"year(0)")), 2026.0);
    EXPECT_EQ(calc.GPcalc(S(u"year(1)")), 8.0); // the eighth year of the era begun in 2019
    EXPECT_EQ(calc.GPcalc(S(u"month(0)")), 3.0);
    EXPECT_EQ(calc.GPcalc(S(u"day(0)")), 7.0);
    EXPECT_EQ(calc.GPcalc(S(u"hour(0)")), 15.0);
    EXPECT_EQ(calc.GPcalc(S(u"hour(1)")), 3.0);
    EXPECT_EQ(calc.GPcalc(S(u"minutes(0)")), 42.0);
    EXPECT_EQ(calc.GPcalc(S(u"2year(0)")), 2026.0); // the name is split from what stands before
}

} // namespace

} // namespace formula_calc_test
