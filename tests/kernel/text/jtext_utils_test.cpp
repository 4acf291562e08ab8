/*
 * Checks the character routines for text held as UTF-16: counting and copying by character, width
 * classes, UCS-4 and code page conversion, and the change between half and full width. Most edge
 * cases sit in one table whose rows turn a result into text through str or hexUnits, and a single
 * test runs them all. The remaining tests cover what a row cannot: range errors, long texts, and
 * properties that must hold over a whole run of characters. Positions in these routines count from
 * 1.
 */
#include "kernel/numbers.h"
#include "kernel/text/jtext_utils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace jtext_utils_test {

namespace {

// Builds a text unit by unit, so it can hold what a well-formed literal does not: unpaired
// surrogates and a zero unit in the middle. Nothing is checked or joined on the way.
QString units(std::initializer_list<char16_t> us)
{
    QString s;
    for (char16_t u : us)
        s += QChar(u);
    return s;
}

// The overloads are picked by the exact type of the result. An unsigned value would fit int and
// bool equally well and not compile, so such a result needs a cast to int in its row.
QString str(int v) { return QString::number(v); }
QString str(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
// A scoped enumeration does not convert to int by itself. The number printed is the one the width
// rows expect, for example 3 for a wide character.
QString str(EastAsianWidth c) { return QString::number(static_cast<int>(c)); }
// Prints first unit, last unit and unit count. For A, a surrogate pair and B, character 2 alone
// gives "2,3,2", since the pair takes units 2 and 3; asking for ten characters stops at the end
// with "2,4,3". An empty text is not clamped: start 3 and count 4 give "3,6,4", the last being 3 +
// 4 - 1.
QString str(const CharUnitRange& r)
{
    return QStringLiteral("%1,%2,%3").arg(r.FirstUnit).arg(r.LastUnit).arg(r.UnitCount);
}
// Shows units as capital hexadecimal without leading zeros, so B is "42" and a zero unit is "0".
// This keeps unpaired surrogates and look-alike dashes apart in a failure message, where the
// characters themselves could not be told from each other.
QString hexUnits(const QString& s)
{
    QStringList parts;
    for (QChar c : s)
        parts << QString::number(c.unicode(), 16).toUpper();
    return parts.join(u' ');
}

struct Case {
    const char* what;
    // Held as a function so that the routine runs inside the test and not while the table is built
    // at program start. An exception from one would otherwise end the program before a test could
    // report it.
    std::function<QString()> actual;
    QString expected;
};

// The pair follows from the UTF-16 rule: 20B9F less 10000 is 10B9F, whose upper bits 42 give D842
// and whose lower ten bits 39F give DF9F. The character is a wide kanji, so it serves the width
// rows as well as the counting ones.
const QString kPair = units({0xD842, 0xDF9F}); // U+20B9F
// A second pair with other halves, D83D and DE00, for rows where the two must not be mixed up.
const QString kSmile = units({0xD83D, 0xDE00}); // U+1F600

// The edge cases of the character routines in one table; each row renders its
// result as text so that a failure shows the routine and what it gave.
const Case kCases[] = {
    // CharKindAt
    {"CharKindAt empty text, position 5", [] { return str(CharKindAt(QString(), 5)); }, "1"},
    {"CharKindAt position 0", [] { return str(CharKindAt(QStringLiteral("ab"), 0)); }, "1"},
    {"CharKindAt negative position", [] { return str(CharKindAt(QStringLiteral("ab"), -3)); }, "1"},
    {"CharKindAt high surrogate of a pair", [] { return str(CharKindAt(QStringLiteral("a") + kPair, 2)); }, "2"},
    {"CharKindAt lone high surrogate at the end",
     [] { return str(CharKindAt(units({u'a', 0xD800}), 2)); }, "2"},
    {"CharKindAt low surrogate", [] { return str(CharKindAt(kPair, 2)); }, "1"},
    // CharCount
    {"CharCount a pair b", [] { return str(CharCount(QStringLiteral("a") + kSmile + QStringLiteral("b"))); }, "3"},
    {"CharCount lone low surrogate adds nothing",
     [] { return str(CharCount(units({u'a', 0xDC00, u'b'}))); }, "2"},
    {"CharCount lone high surrogate adds one",
     [] { return str(CharCount(units({u'a', 0xD800, u'b'}))); }, "3"},
    {"CharCount stops at unit 0", [] { return str(CharCount(units({u'a', u'b', 0, u'c'}))); }, "2"},
    {"CharCount empty", [] { return str(CharCount(QString())); }, "0"},
    // CharRangeToUnits
    {"CharRangeToUnits empty text keeps the preset",
     [] { return str(CharRangeToUnits(QString(), 3, 4)); }, "3,6,4"},
    {"CharRangeToUnits pair in the middle",
     [] { return str(CharRangeToUnits(QStringLiteral("A") + kPair + QStringLiteral("B"), 2, 1)); }, "2,3,2"},
    {"CharRangeToUnits run passing the end",
     [] { return str(CharRangeToUnits(QStringLiteral("A") + kPair + QStringLiteral("B"), 2, 10)); }, "2,4,3"},
    {"CharRangeToUnits lone high surrogate at the end",
     [] { return str(CharRangeToUnits(units({u'a', 0xD800}), 2, 1)); }, "2,2,1"},
    // CopyByChar
    {"CopyByChar the pair as one character",
     [] { return hexUnits(CopyByChar(QStringLiteral("A") + kPair + QStringLiteral("B"), 2, 1)); }, "D842 DF9F"},
    {"CopyByChar first character 0", [] { return CopyByChar(QStringLiteral("A") + kPair + QStringLiteral("B"), 0, 2); }, ""},
    {"CopyByChar one past the last character", [] { return CopyByChar(QStringLiteral("A") + kPair + QStringLiteral("B"), 4, 1); }, ""},
    {"CopyByChar count past the end", [] { return hexUnits(CopyByChar(QStringLiteral("A") + kPair + QStringLiteral("B"), 2, 99)); },
     "D842 DF9F 42"},
    {"CopyByChar count 0", [] { return CopyByChar(QStringLiteral("ABC"), 2, 0); }, ""},
    {"CopyByChar negative count", [] { return CopyByChar(QStringLiteral("ABC"), 2, -1); }, ""},
    {"CopyByChar huge count takes the rest",
     [] { return CopyByChar(QStringLiteral("ABCD"), 2, INT32_MAX); }, "BCD"},
    {"CopyByChar of the empty text", [] { return CopyByChar(QString(), 1, INT32_MAX); }, ""},
    {"CopyByChar kanji", [] { return CopyByChar(QStringLiteral("東京都"), 2, 2); }, "京都"},
    // IsWideCharAt / IsWideCharAtEx
    {"IsWideCharAt 漢", [] { return str(IsWideCharAt(QStringLiteral("漢"), 1)); }, "true"},
    {"IsWideCharAt Ａ", [] { return str(IsWideCharAt(QStringLiteral("Ａ"), 1)); }, "true"},
    {"IsWideCharAt A", [] { return str(IsWideCharAt(QStringLiteral("A"), 1)); }, "false"},
    {"IsWideCharAt ｱ", [] { return str(IsWideCharAt(QStringLiteral("ｱ"), 1)); }, "false"},
    {"IsWideCharAt α (ambiguous)", [] { return str(IsWideCharAt(QStringLiteral("α"), 1)); }, "true"},
    {"IsWideCharAt ① (ambiguous)", [] { return str(IsWideCharAt(QStringLiteral("①"), 1)); }, "true"},
    {"IsWideCharAtEx α with ambiguous narrow",
     [] { return str(IsWideCharAtEx(QStringLiteral("α"), 1, false)); }, "false"},
    {"IsWideCharAt index 0", [] { return str(IsWideCharAt(QStringLiteral("漢"), 0)); }, "false"},
    {"IsWideCharAt past the last", [] { return str(IsWideCharAt(QStringLiteral("漢"), 2)); }, "false"},
    {"IsWideCharAt empty text", [] { return str(IsWideCharAt(QString(), 1)); }, "false"},
    {"IsWideCharAt counts code points", [] { return str(IsWideCharAt(kPair + QStringLiteral("A"), 2)); }, "false"},
    {"IsWideCharAt skips unpaired surrogates",
     [] { return str(IsWideCharAt(units({0xDC00, u'A', 0x6F22}), 2)); }, "true"},
    {"IsWideCharAt only unpaired surrogates", [] { return str(IsWideCharAt(units({0xD800}), 1)); }, "false"},
    // IsWideFirstChar
    {"IsWideFirstChar pair", [] { return str(IsWideFirstChar(kPair + QStringLiteral("A"))); }, "true"},
    {"IsWideFirstChar lone D842", [] { return str(IsWideFirstChar(units({0xD842}))); }, "true"},
    {"IsWideFirstChar lone DF9F", [] { return str(IsWideFirstChar(units({0xDF9F}))); }, "false"},
    {"IsWideFirstChar empty", [] { return str(IsWideFirstChar(QString())); }, "false"},
    {"IsWideFirstChar ・", [] { return str(IsWideFirstChar(QStringLiteral("・"))); }, "true"},
    {"IsWideFirstChar ･", [] { return str(IsWideFirstChar(QStringLiteral("･"))); }, "false"},
    // EastAsianWidthClass (N 0, F 1, H 2, W 3, Na 4, A 5)
    {"width U+20A9", [] { return str(EastAsianWidthClass(0x20A9)); }, "2"},
    {"width U+3000", [] { return str(EastAsianWidthClass(0x3000)); }, "1"},
    {"width U+FFFD", [] { return str(EastAsianWidthClass(0xFFFD)); }, "5"},
    {"width U+E0100", [] { return str(EastAsianWidthClass(0xE0100)); }, "5"},
    {"width U+F0000", [] { return str(EastAsianWidthClass(0xF0000)); }, "0"},
    {"width U+4DB6", [] { return str(EastAsianWidthClass(0x4DB6)); }, "0"},
    {"width U+115A", [] { return str(EastAsianWidthClass(0x115A)); }, "0"},
    {"width U+0000", [] { return str(EastAsianWidthClass(0x0000)); }, "0"},
    {"width U+0020", [] { return str(EastAsianWidthClass(0x0020)); }, "4"},
    {"width U+007E", [] { return str(EastAsianWidthClass(0x007E)); }, "4"},
    {"width U+007F", [] { return str(EastAsianWidthClass(0x007F)); }, "0"},
    {"width U+00A0", [] { return str(EastAsianWidthClass(0x00A0)); }, "0"},
    {"width U+1100", [] { return str(EastAsianWidthClass(0x1100)); }, "3"},
    {"width U+115F", [] { return str(EastAsianWidthClass(0x115F)); }, "3"},
    {"width U+9FC3", [] { return str(EastAsianWidthClass(0x9FC3)); }, "3"},
    {"width U+9FC4", [] { return str(EastAsianWidthClass(0x9FC4)); }, "0"},
    {"width U+FF60", [] { return str(EastAsianWidthClass(0xFF60)); }, "1"},
    {"width U+FF61", [] { return str(EastAsianWidthClass(0xFF61)); }, "2"},
    {"width U+FFBF", [] { return str(EastAsianWidthClass(0xFFBF)); }, "0"},
    {"width U+20000", [] { return str(EastAsianWidthClass(0x20000)); }, "3"},
    {"width U+2FFFE", [] { return str(EastAsianWidthClass(0x2FFFE)); }, "0"},
    {"width U+3FFFD", [] { return str(EastAsianWidthClass(0x3FFFD)); }, "3"},
    {"width U+10FFFF", [] { return str(EastAsianWidthClass(0x10FFFF)); }, "0"},
    {"width U+FFFFFFFF", [] { return str(EastAsianWidthClass(0xFFFFFFFF)); }, "0"},
    // TextToUcs4 / Ucs4ToText
    {"TextToUcs4 pair and terminator", [] {
         QStringList out;
         // The closing zero is part of the array, so it is printed too: two characters give three
         // values, the pair having become the single value 1F600.
         for (uint32_t v : TextToUcs4(QStringLiteral("A") + kSmile))
             out << QString::number(v, 16).toUpper();
         return out.join(u' ');
     }, "41 1F600 0"},
    {"TextToUcs4 drops unpaired surrogates", [] {
         // Both unpaired halves are dropped, so the size of 2 is the letter A plus the closing
         // zero. An empty text, in the next row, gets no zero and has size 0.
         return QString::number(TextToUcs4(units({0xDC00, u'A', 0xD800})).size());
     }, "2"},
    {"TextToUcs4 empty gives no terminator", [] { return QString::number(TextToUcs4(QString()).size()); }, "0"},
    {"Ucs4ToText (A, 0)", [] { return Ucs4ToText({0x41, 0}); }, "A"},
    {"Ucs4ToText (0, A, 0)", [] { return Ucs4ToText({0, 0x41, 0}); }, ""},
    {"Ucs4ToText (1F600, 0)", [] { return hexUnits(Ucs4ToText({0x1F600, 0})); }, "D83D DE00"},
    {"Ucs4ToText zero inside", [] { return hexUnits(Ucs4ToText({0x41, 0, 0x42})); }, "41 0 42"},
    {"Ucs4ToText empty array", [] { return Ucs4ToText({}); }, ""},
    // Cp932SafeText
    {"Cp932SafeText minus sign between digits",
     [] { return hexUnits(Cp932SafeText(units({u'1', 0x2212, u'2'}))); }, "31 FF0D 32"},
    {"Cp932SafeText dashes", [] { return hexUnits(Cp932SafeText(units({0x2011, 0x2012, 0x2013, 0x2014}))); },
     "2D 2D 2D 2015"},
    {"Cp932SafeText overline and small dashes",
     [] { return hexUnits(Cp932SafeText(units({0x203E, 0xFE58, 0xFE63}))); }, "FFE3 FF0D FF0D"},
    {"Cp932SafeText variant kanji",
     [] { return hexUnits(Cp932SafeText(units({0x525D, 0x5861, 0x9830}))); }, "5265 586B 982C"},
    {"Cp932SafeText U+20B9F becomes one unit",
     [] { return hexUnits(Cp932SafeText(QStringLiteral("a") + kPair + QStringLiteral("b"))); }, "61 53F1 62"},
    {"Cp932SafeText drops an unpaired surrogate",
     [] { return Cp932SafeText(units({u'a', 0xD800, u'b'})); }, "ab"},
    {"Cp932SafeText leaves other text", [] { return Cp932SafeText(QStringLiteral("図面－1 ｱ")); }, "図面－1 ｱ"},
    {"Cp932SafeText empty", [] { return Cp932SafeText(QString()); }, ""},
    // ToHalfWidth / ToFullWidth
    {"ToHalfWidth voiced kana, letter, ideographic space",
     [] { return ToHalfWidth(QStringLiteral("ガＡ　")); }, "ｶﾞA "},
    {"ToHalfWidth katakana and signs", [] { return ToHalfWidth(QStringLiteral("パヴァー・「。」、")); },
     "ﾊﾟｳﾞｧｰ･｢｡｣､"},
    {"ToHalfWidth digits and symbols", [] { return ToHalfWidth(QStringLiteral("１２３＋－（＄）～")); },
     "123+-($)~"},
    {"ToHalfWidth quotes and yen", [] { return ToHalfWidth(QStringLiteral("’”‘“￥＂＇＼")); }, "'\"`\"\\\"'\\"},
    {"ToHalfWidth keeps hiragana, kanji and kana without a half form",
     [] { return ToHalfWidth(QStringLiteral("あ漢ヰヵ①")); }, "あ漢ヰヵ①"},
    {"ToFullWidth letters, digits, space, minus",
     [] { return ToFullWidth(QStringLiteral("A1 -z")); }, "Ａ１　－ｚ"},
    {"ToFullWidth composes voiced kana", [] { return ToFullWidth(QStringLiteral("ｶﾞﾊﾟｳﾞｱﾞﾞ")); }, "ガパヴア゛゛"},
    {"ToFullWidth Japanese quotes and yen", [] { return ToFullWidth(QStringLiteral("'\"`\\")); }, "’”‘￥"},
    // MultiByteToUnicodeCP / TextCodePage
    {"MultiByteToUnicodeCP empty, code page 0",
     [] { return MultiByteToUnicodeCP(AnsiText{}, 0); }, ""},
    {"MultiByteToUnicodeCP empty, code page 1252",
     [] { return MultiByteToUnicodeCP(AnsiText{QByteArray(), 932}, 1252); }, ""},
    {"MultiByteToUnicodeCP cp932 bytes, text's own code page",
     [] { return MultiByteToUnicodeCP(AnsiText{QByteArray("\x82\xa0\x8a\xbf", 4), 932}, 0); }, "あ漢"},
    {"MultiByteToUnicodeCP code page 0 without one of its own is 932",
     [] { return MultiByteToUnicodeCP(AnsiText{QByteArray("\x83\x41", 2), 0}, 0); }, "ア"},
    {"MultiByteToUnicodeCP code page 1252",
     [] { return MultiByteToUnicodeCP(AnsiText{QByteArray("caf\xe9", 4), 0}, 1252); }, "café"},
    {"MultiByteToUnicodeCP utf-8",
     [] { return MultiByteToUnicodeCP(AnsiText{QByteArray("\xe5\x9b\xb3", 3), 65001}, 0); }, "図"},
    {"MultiByteToUnicodeCP unknown code page",
     [] { return MultiByteToUnicodeCP(AnsiText{QByteArray("abc"), 0}, 4242); }, ""},
    {"TextCodePage empty", [] { return str(int(TextCodePage(AnsiText{QByteArray(), 1252}))); }, "932"},
    {"TextCodePage own", [] { return str(int(TextCodePage(AnsiText{QByteArray("a"), 1252}))); }, "1252"},
};

TEST(JTextUtils, HalfWidthKeepsEveryUnitBelowTheFirstQuotationMark)
{
    // Such a text is handed back as it is; the first unit that converts
    // still converts wherever it stands in the text.
    QString below;
    // Starts at 1, so the zero unit is left out, and ends at 2017, one below the first quotation
    // mark that has a half-width form.
    for (char16_t c = 1; c < 0x2018; ++c)
        below += QChar(c);
    EXPECT_EQ(ToHalfWidth(below), below);
    // The long unchanged run comes first, so this fails if the routine decides from the start of
    // the text alone that there is nothing to convert.
    EXPECT_EQ(ToHalfWidth(below + QChar(0x2018)), below + u'`');
    EXPECT_EQ(ToHalfWidth(QStringLiteral("X１")), QStringLiteral("X1"));
}

TEST(JTextUtils, EdgeCases)
{
    // A failing row does not stop the loop, so one run lists all the rows that differ, each with
    // its description.
    for (const Case& c : kCases)
        EXPECT_EQ(c.actual(), c.expected) << c.what;
}

// Only a text that has units refuses a position past its end. For an empty text the table expects
// the plain answer 1, as it does for position 0 and negative positions.
TEST(JTextUtils, CharKindAtPastTheEndIsARangeError)
{
    EXPECT_THROW(CharKindAt(QStringLiteral("ab"), 3), RangeError);
}

// With an empty text the last unit is worked out from the arguments alone: 2 + 2147483647 - 1 is
// 2147483648, one more than a 32-bit int can hold. It must be reported and not wrap round to a
// negative unit.
TEST(JTextUtils, CharRangeToUnitsOverflowingPresetIsARangeError)
{
    EXPECT_THROW(CharRangeToUnits(QString(), 2, INT32_MAX), RangeError);
}

TEST(JTextUtils, HalfWidthOfALongTextConvertsWhole)
{
    // Far past the 1024 units a fixed buffer would have held.
    QString full, half;
    // Each round adds two full-width units but three half-width ones, because ガ splits into ｶ and
    // a separate voicing mark. The output is therefore longer than the input, 4500 units against
    // 3000, and a buffer sized by the input would be too small.
    for (int i = 0; i < 1500; ++i) {
        full += QStringLiteral("ガＡ");
        half += QStringLiteral("ｶﾞA");
    }
    const QString out = ToHalfWidth(full);
    EXPECT_EQ(out.size(), 4500);
    EXPECT_EQ(out, half);
    // The way back has to join each ｶ with the mark behind it, which brings the text down to 3000
    // units again.
    EXPECT_EQ(ToFullWidth(out), full);
}

// Widening is not one fixed shift for all of ASCII: the quotes, the backquote and the backslash
// become ’ ” ‘ and ￥. These have to narrow back to the same signs. The round trip is promised only
// from this side, since ＂ and “ also narrow to a plain double quote and would widen to ”.
TEST(JTextUtils, HalfAndFullWidthRoundTripOverPrintableAscii)
{
    QString ascii;
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        ascii += QChar(c);
    const QString full = ToFullWidth(ascii);
    // Looks at the widened characters one by one, so a sign that was passed through unchanged is
    // named by its code.
    for (QChar c : full)
        EXPECT_TRUE(IsWideFirstChar(QString(c))) << QString::number(c.unicode(), 16).toStdString();
    EXPECT_EQ(ToHalfWidth(full), ascii);
}

TEST(JTextUtils, EveryHalfWidthKanaWidensAndNarrowsBack)
{
    // The range holds the 63 half-width forms from ｡ to ﾟ: punctuation, small and large kana, the
    // long mark, and the two voicing marks.
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) {
        // The braces matter: with round ones the line would declare a function named half that
        // takes a QChar.
        const QString half(QChar{c});
        const QString full = ToFullWidth(half);
        // A kana alone has no mark to join with, and a voicing mark alone has no kana before it,
        // so one unit must stay one unit. Later checks look only at the first character and rely
        // on this.
        ASSERT_EQ(full.size(), 1);
        EXPECT_TRUE(IsWideFirstChar(full)) << QString::number(c, 16).toStdString();
        EXPECT_EQ(ToHalfWidth(full), half) << QString::number(c, 16).toStdString();
    }
}

// Ties two routines to one idea of a character: whatever CharCount counts, CopyByChar must be able
// to fetch by number.
TEST(JTextUtils, CopyByCharAgreesWithCharCountOnMixedText)
{
    const QString s = QStringLiteral("a") + kSmile + QStringLiteral("漢") + kPair + QStringLiteral("z");
    // Five characters in seven units, as both pairs count once. The loop below runs to 5 on the
    // strength of this, so a wrong count stops the test.
    ASSERT_EQ(CharCount(s), 5);
    QString joined;
    for (int i = 1; i <= 5; ++i)
        joined += CopyByChar(s, i, 1);
    // Equal only if no pair was split, skipped or fetched twice: character 2 must bring both D83D
    // and DE00, and character 4 both D842 and DF9F.
    EXPECT_EQ(joined, s);
}

} // namespace

} // namespace jtext_utils_test
