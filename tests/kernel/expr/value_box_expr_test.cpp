#include "kernel/expr/value_box_expr.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/numbers.h"
#include "kernel/token_strings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace value_box_expr_test {

using kernel::BoxCalcError;
using kernel::BoxSignRule;
using kernel::EvaluateBoxExpression;
using kernel::EvaluateComboCalcText;

namespace {

struct ValueCase {
    const char16_t* text;
    double value;
};

TEST(ComboCalcText, ReadsExpressionsAngleAndDegreeForms)
{
    const ValueCase cases[] = {
        {u"", 0},
        {u"2+3*4", 14},
        {u"(2+3)*4", 20},
        {u"10/4", 2.5},
        {u"-5", -5},
        {u"2*-3", -3}, // 2 * (empty number), then - 3
        {u"(2+3", 5},  // a missing ")" at the end does no harm
        {u"12abc", 12},
        {u"+(2+3)*4", 20},
        {u"8-2-1", 5},   // left to right
        {u"16/4/2", 2},  // left to right
        {u"1 + 2", 1},   // a blank ends the reading
        {u"3,5", 3},
        {u"1.2.3", 1.2}, // a second point ends the number's value
        {u".5*2", 1},
        {u".", 0},
        {u"35@@30@36", 35.51},
        {u"35@@30", 35.5},
        {u"5@@30", 5.5},
        {u"123@@30@36", 123.51},
        {u"@@30", 0}, // the marker at position 1 is not the degree form
        {u"x@@30", 0.5},
        {u"//1", 45},
    };
    for (const ValueCase& c : cases) {
        const auto r = EvaluateComboCalcText(QString::fromUtf16(c.text));
        EXPECT_TRUE(r.ok()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_NEAR(r.value, c.value, 1e-12) << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_NEAR(EvaluateComboCalcText(u"//0.5").value, 26.56505117707799, 1e-12);
    EXPECT_EQ(EvaluateComboCalcText(u"35@@30@36").value, 35.0 + 30.0 / 60 + 36.0 / 3600);
}

TEST(ComboCalcText, RefusesMissingOperandsAndDivisionByZero)
{
    const struct {
        const char16_t* text;
        BoxCalcError error;
    } cases[] = {
        {u"5+", BoxCalcError::MissingOperand},
        {u"5*", BoxCalcError::MissingOperand},
        {u"(", BoxCalcError::MissingOperand},
        {u"5++", BoxCalcError::MissingOperand},
        {u"-", BoxCalcError::MissingOperand},
        {u"+", BoxCalcError::MissingOperand},
        {u"//2+", BoxCalcError::MissingOperand},
        {u"1/0", BoxCalcError::DivisionByZero},
        {u"0/0", BoxCalcError::DivisionByZero},
        {u"1/(2-2)", BoxCalcError::DivisionByZero},
        {u"1/abc", BoxCalcError::DivisionByZero}, // the empty number is 0
    };
    for (const auto& c : cases) {
        const auto r = EvaluateComboCalcText(QString::fromUtf16(c.text));
        EXPECT_EQ(r.error, c.error) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(r.value, 0) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(ComboCalcText, RefusesResultsBeyondTheDoubleRangeAndDeepNesting)
{
    const QString big = QStringLiteral("1") + QString(300, u'0');
    EXPECT_EQ(EvaluateComboCalcText(big + u'*' + big).error, BoxCalcError::Overflow);
    EXPECT_EQ(EvaluateComboCalcText(QString(400, u'9')).error, BoxCalcError::Overflow);
    EXPECT_TRUE(EvaluateComboCalcText(big).ok());

    // A stored text of any length is read without exhausting the stack.
    const QString deep = QString(100000, u'(') + u'1';
    EXPECT_EQ(EvaluateComboCalcText(deep).error, BoxCalcError::TooDeep);
    const QString nested = QString(150, u'(') + u'7' + QString(150, u')');
    EXPECT_EQ(EvaluateComboCalcText(nested).value, 7);
    for (BoxCalcError e : {BoxCalcError::MissingOperand, BoxCalcError::DivisionByZero,
                           BoxCalcError::Overflow, BoxCalcError::TooDeep})
        EXPECT_FALSE(kernel::BoxCalcErrorMessage(e).isEmpty());
}

TEST(BoxExpression, SignRulesDifferOnlyInFrontOfNumbers)
{
    const struct {
        const char16_t* text;
        double plusOnly;
        double bothSigns;
    } cases[] = {
        {u"-5", -5, 5},     {u"3*-2", -2, 6}, {u"3-2", 1, 1},
        {u"-(2+3)", -5, 5}, {u"+4", 4, 4},    {u"2*(1+1", 4, 4},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf16(c.text);
        EXPECT_EQ(EvaluateBoxExpression(t, BoxSignRule::PlusIgnored).value, c.plusOnly)
            << t.toStdString();
        EXPECT_EQ(EvaluateBoxExpression(t, BoxSignRule::SignIgnored).value, c.bothSigns)
            << t.toStdString();
    }
    // The degree and angle forms belong to the single-value box only.
    EXPECT_EQ(EvaluateBoxExpression(u"35@@30", BoxSignRule::PlusIgnored).value, 35);
    EXPECT_EQ(EvaluateBoxExpression(u"5-", BoxSignRule::SignIgnored).error,
              BoxCalcError::MissingOperand);
    const auto stop = EvaluateBoxExpression(u"12abc", BoxSignRule::PlusIgnored);
    EXPECT_EQ(stop.posi, 3);
}

// What a box shows for a value is read back by the box as that value: the
// general format's 15 significant digits, in fixed notation where the general
// format would write an exponent the grammar cannot read.
TEST(BoxValueText, ReadsBackAsTheValueShown)
{
    const struct {
        double value;
        const char16_t* shown;
    } cases[] = {
        {1e-7, u"0.0000001"},
        {-1e-7, u"-0.0000001"},
        {2.5e-9, u"0.0000000025"},
        {1.0 / 3e7, u"0.0000000333333333333333"},
        {1e20, u"100000000000000000000"},
        {-1.5e16, u"-15000000000000000"},
        {1.23456789012345678e17, u"123456789012346000"},
        {0.1 + 0.2, u"0.3"},
        {123456789.123, u"123456789.123"},
        {-123456789.123, u"-123456789.123"},
        {0.00001, u"0.00001"},
        {100, u"100"},
        {0, u"0"},
    };
    for (const auto& c : cases) {
        const QString shown = kernel::BoxValueText(c.value);
        EXPECT_EQ(shown, QString::fromUtf16(c.shown)) << c.value;
        // The value as shown: the general format's rounding of it.
        const double asShown = StrToFloatDef(FloatToStr(c.value), 0);
        const kernel::BoxCalcResult r = EvaluateComboCalcText(shown);
        EXPECT_TRUE(r.ok()) << shown.toStdString();
        EXPECT_EQ(r.value, asShown) << shown.toStdString();
        EXPECT_EQ(EvaluateBoxExpression(shown, BoxSignRule::SignIgnored).value, std::fabs(asShown))
            << shown.toStdString();
        // Shown again, the same text.
        EXPECT_EQ(kernel::BoxValueText(r.value), shown);
    }
    // Where the general format is fixed already, nothing changes.
    for (double v : {0.5, 35.51, -2.25, 99999.125, 123456789012345.0, 0.000123})
        EXPECT_EQ(kernel::BoxValueText(v), FloatToStr(v)) << v;
}

// A fixed text longer than a box holds keeps the exponent, and the box reads
// a whole text in that form (a value an owner put in with the general
// format) as the number it is.
TEST(BoxValueText, ExponentTextsOfTheGeneralFormatReadAsTheirNumber)
{
    EXPECT_EQ(kernel::BoxValueText(1e300), QStringLiteral("1E300"));
    EXPECT_EQ(kernel::BoxValueText(-2.5e-290), QStringLiteral("-2.5E-290"));
    EXPECT_LE(kernel::BoxValueText(9.99e235).size(), kernel::kBoxTextMaxLength);
    const struct {
        const char16_t* text;
        double plusOnly;
        double bothSigns;
    } cases[] = {
        {u"1E-7", 1e-7, 1e-7},
        {u"-1E-7", -1e-7, 1e-7},
        {u"2.5E20", 2.5e20, 2.5e20},
        {u"1E300", 1e300, 1e300},
        {u"3.33333333333333E-8", 3.33333333333333e-8, 3.33333333333333e-8},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf16(c.text);
        EXPECT_EQ(EvaluateComboCalcText(t).value, c.plusOnly) << t.toStdString();
        EXPECT_EQ(EvaluateBoxExpression(t, BoxSignRule::PlusIgnored).value, c.plusOnly)
            << t.toStdString();
        EXPECT_EQ(EvaluateBoxExpression(t, BoxSignRule::SignIgnored).value, c.bothSigns)
            << t.toStdString();
    }
    // Within an expression the grammar reads up to the "E" as before.
    EXPECT_EQ(EvaluateComboCalcText(u"1E5+2").value, 1);
    EXPECT_EQ(EvaluateComboCalcText(u"12abc").value, 12);
}

TEST(TakeToken, YieldsTheFieldsInOrder)
{
    QString s = "a,b,,c";
    QString token = "x";
    QStringList fields;
    while (!s.isEmpty()) {
        TakeToken(s, ",", token);
        fields << token;
    }
    EXPECT_EQ(fields, QStringList({"a", "b", "", "c"}));

    TakeToken(s, ",", token); // empty input: empty token
    EXPECT_TRUE(token.isEmpty());
    EXPECT_TRUE(s.isEmpty());

    s = "a,b";
    TakeToken(s, "", token);
    EXPECT_EQ(token, "a,b");
    EXPECT_TRUE(s.isEmpty());

    s = "100..50..7";
    TakeToken(s, "..", token);
    EXPECT_EQ(token, "100");
    EXPECT_EQ(s, "50..7");
}

TEST(ZenkakuKouhan, CountsLeadBytesBeforeThePosition)
{
    // Characters whose low byte is a code page 932 lead byte (0x82, 0x88).
    const QChar lead1(0x0082);
    const QChar lead2(0x3088); // low byte 0x88
    const QString s = QString("A") + lead1 + QChar(0xA0) + lead1 + lead2 + QChar(0x41);
    EXPECT_FALSE(Zenkaku_Kouhan(s, 1));
    EXPECT_FALSE(Zenkaku_Kouhan(s, 2)); // 'A' before it
    EXPECT_TRUE(Zenkaku_Kouhan(s, 3));  // one lead byte before
    EXPECT_FALSE(Zenkaku_Kouhan(s, 4)); // 0xA0 is not a lead byte
    EXPECT_TRUE(Zenkaku_Kouhan(s, 5));  // one lead byte
    EXPECT_FALSE(Zenkaku_Kouhan(s, 6)); // two lead bytes: a pair, then a new character
    EXPECT_THROW(Zenkaku_Kouhan(s, 0), RangeError);
    EXPECT_THROW(Zenkaku_Kouhan(s, 7), RangeError);
    EXPECT_THROW(Zenkaku_Kouhan(QString(), 1), RangeError);
    try {
        Zenkaku_Kouhan(s, 9);
    } catch (const RangeError& e) {
        EXPECT_STREQ(e.what(), "Illegal Index");
    }
}

} // namespace

} // namespace value_box_expr_test
