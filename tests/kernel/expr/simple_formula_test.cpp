/*
 * Pins down what SikiKeisan returns for a formula: a number and a flag that says whether the
 * evaluation was finished. Most tests are tables handed to ExpectCases, which checks both parts
 * for each row. The last two call the evaluator directly, for nesting depth and for independence
 * between calls.
 */
#include "kernel/expr/simple_formula.h"

#include <gtest/gtest.h>

namespace simple_formula_test {

using kernel::SikiKeisan;

namespace {

struct Case {
    const char16_t* formula;
    double value;
    bool valid;
};

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// Both members matter, since 0 occurs as a valid result (12A) and as the value of a refused
// formula (1/0). The formula is added to each message because a failure is reported at the lines
// in this helper, not at the table row.
void ExpectCases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        const auto r = SikiKeisan(S(c.formula));
        EXPECT_DOUBLE_EQ(r.value, c.value) << S(c.formula).toStdString();
        EXPECT_EQ(r.valid, c.valid) << S(c.formula).toStdString();
    }
}

} // namespace

TEST(SimpleFormula, OperatorsAssociateLeftAndProductsBindTighter)
{
    ExpectCases({
        {u"1+2*3", 7, true},
        {u"(1+2)*3", 9, true},
        {u"10-2-3", 5, true},
        {u"8/4/2", 1, true},
        {u"7", 7, true},
        {u".5*4", 2, true},
        {u"5.", 5, true},
    });
}

TEST(SimpleFormula, OtherFormsOfSignsAndSeparators)
{
    ExpectCases({
        {u"1,234.5", 1234.5, true},
        {u"3x4", 12, true},
        {u"3X4", 12, true},
        {u"3×4", 12, true},
        {u"6÷4", 1.5, true},
        {u"{1+2}*2", 6, true},
        {u"5=", 5, true},
        {u"1..5", 0, true},
    });
}

// A minus sign is always a subtraction, never part of a number.
TEST(SimpleFormula, SignsBeforeNumbers)
{
    // In 2*-3 the product finds no number before the minus and takes 0 as its right side, then 3
    // is subtracted: 2*0-3 = -3.
    ExpectCases({
        {u"-5", -5, true},
        {u"2*-3", -3, true},
        {u"+5", 5, true},
        {u"+(2+3)", 5, true},
        {u"-(2+3)", -5, true},
    });
}

TEST(SimpleFormula, LettersAndWhatEndsTheReading)
{
    // A capital letter or half-width katakana turns the whole result into a valid 0, so 1+2*3B
    // gives 0 and not 1. A small letter only ends the reading, and 12a keeps 12.
    ExpectCases({
        {u"12A", 0, true},
        {u"12ｱ", 0, true},
        {u"12ﾝ", 0, true},
        {u"12a", 12, true},
        {u"A", 0, true},
        {u"2*3Z", 0, true},
        {u"1+2*3B", 0, true},
        {u"2 + 3", 5, true},
        {u"2* (3)", 0, true},
        {u"(2+3", 5, true},
        {u"(2+3)4", 5, true},
        {u"2*3 # comment", 6, true},
    });
}

// What the evaluator cannot finish gives 0 and says so, where the callers
// would otherwise take 0 or a partial value for a result.
TEST(SimpleFormula, UnfinishedFormulasAreInvalid)
{
    ExpectCases({
        {u"", 0, false},
        {u"1+", 0, false},
        {u"2*", 0, false},
        {u"+", 0, false},
        {u"(", 0, false},
        {u"1/0", 0, false},
        {u"1/(2-2)", 0, false},
        {u"0/0", 0, false},
        {u"1.2.3", 0, false},
        {u"1+.", 0, false},
    });
}

TEST(SimpleFormula, DeepNestingIsRefusedInsteadOfExhaustingTheStack)
{
    // Twenty open parentheses without a closing one are still accepted, so the refusal below comes
    // from the depth and not from the missing ends.
    EXPECT_EQ(SikiKeisan(QString(20, u'(') + u'7').value, 7);
    const auto deep = SikiKeisan(QString(100000, u'(') + u'1');
    EXPECT_FALSE(deep.valid);
    EXPECT_EQ(deep.value, 0);
}

TEST(SimpleFormula, EvaluationsInTurnDoNotShareState)
{
    // The unfinished formula runs first, so a failure flag or operand left behind by it would show
    // in the second result.
    EXPECT_EQ(SikiKeisan(QStringLiteral("1+")).valid, false);
    const auto r = SikiKeisan(QStringLiteral("2*3"));
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.value, 6);
}

} // namespace simple_formula_test
