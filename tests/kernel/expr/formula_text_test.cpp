/*
 * Checks the text written for a calculated formula and the change of letter case in a selection.
 * Each table row holds UTF-16 literals that the loop turns into QStrings, passes to the kernel
 * function and compares with the expected text. A formula's result carries a validity flag beside
 * its text, because a refused formula comes back as it was typed and the text alone would not
 * tell.
 */
#include "kernel/expr/formula_text.h"
#include "kernel/text/text_case.h"

#include <gtest/gtest.h>

namespace formula_text_test {

using kernel::CalcTextForm;

namespace {

TEST(CalculatedText, WritesTheResultBehindTheEqualsSignOrAlone)
{
    struct Case {
        const char16_t* text;
        int decimals;
        CalcTextForm form;
        const char16_t* result; // empty: invalid, the text stays
    };
    // Zero decimals does not mean whole numbers: 10/3 then keeps 15 significant digits. Other
    // counts round, and zeros at the end are dropped, so 6/2 with 2 gives 3. What stands behind an
    // equals sign is replaced, as 4*2=9 becomes 4*2= 8, and a full-width sign stays as typed.
    const Case cases[] = {
        {u"1+2", 0, CalcTextForm::FormulaAndResult, u"1+2= 3"},
        {u"1+2", 0, CalcTextForm::ResultOnly, u"3"},
        {u"10/3", 2, CalcTextForm::FormulaAndResult, u"10/3= 3.33"},
        {u"10/3", 0, CalcTextForm::FormulaAndResult, u"10/3= 3.33333333333333"},
        {u"2/3", 5, CalcTextForm::ResultOnly, u"0.667"}, // at most three decimals shown
        {u"7/2", 3, CalcTextForm::ResultOnly, u"3.5"},
        {u"6/2", 2, CalcTextForm::ResultOnly, u"3"},
        {u"-10/3", 1, CalcTextForm::ResultOnly, u"-3.3"},
        {u"1+1\uFF1D5", 0, CalcTextForm::FormulaAndResult, u"1+1\uFF1D 2"},
        {u"4*2=9", 0, CalcTextForm::FormulaAndResult, u"4*2= 8"},
        {u"2-2", 0, CalcTextForm::FormulaAndResult, u"2-2= 0"},
        {u"\uFF12\uFF0A\uFF13", 0, CalcTextForm::ResultOnly, u"6"},
        {u"SQRT(16)", 0, CalcTextForm::ResultOnly, u"4"},
        {u"abc", 0, CalcTextForm::FormulaAndResult, u""},
        {u"(1)(2)", 0, CalcTextForm::FormulaAndResult, u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const auto r = kernel::CalculatedText(text, c.decimals, c.form);
        const QString expected = QString::fromUtf16(c.result);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(r.valid, !expected.isEmpty());
        EXPECT_EQ(r.text, expected.isEmpty() ? text : expected);
    }
    // An empty text is refused too, not calculated as 0.
    EXPECT_FALSE(kernel::CalculatedText(QString(), 0, CalcTextForm::ResultOnly).valid);
}

TEST(CalculatedText, ConvertsTextsOfAnyLength)
{
    // Longer than any fixed conversion buffer: the formula is read whole.
    QString text = QStringLiteral("\uFF11");
    // The text grows to 3001 full-width characters, 1501 ones joined by 1500 plus signs, so a
    // reading cut short could not reach the sum 1501.
    for (int i = 0; i < 1500; ++i)
        text += QStringLiteral("\uFF0B\uFF11");
    const auto r = kernel::CalculatedText(text, 0, CalcTextForm::ResultOnly);
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.text, QStringLiteral("1501"));
}

// The edit menu's case items, which act on the same text box.
TEST(ChangeLetterCase, ConvertsHalfAndFullWidthSelections)
{
    struct Case {
        const char16_t* text;
        kernel::LetterCase to;
        const char16_t* result;
    };
    // The row that starts with a kanji shows that a character without case still counts as a wide
    // start: it stays unchanged and the wide letter behind it is converted.
    const Case cases[] = {
        {u"abc-Def 1", kernel::LetterCase::Upper, u"ABC-DEF 1"},
        {u"ABC\uFF41", kernel::LetterCase::Lower, u"abc\uFF41"}, // half-width start: ASCII only
        {u"\uFF41\uFF42c", kernel::LetterCase::Upper, u"\uFF21\uFF22\uFF23"}, // wide start: all wide
        {u"\u58C1\uFF41", kernel::LetterCase::Upper, u"\u58C1\uFF21"},
        {u"", kernel::LetterCase::Upper, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kernel::ChangeLetterCase(QString::fromUtf16(c.text), c.to), QString::fromUtf16(c.result))
            << QString::fromUtf16(c.text).toStdString();
}

} // namespace

} // namespace formula_text_test
