/*
 * Checks the reading of whole and real numbers from text, the trimming of blanks, and the writing
 * of string lists as one comma-separated line that reads back to the same list. The number tables
 * cover refusals as well as values, since a refused text must leave the caller's variable as it
 * was. One test changes the locale of the whole process and has to put it back before others run.
 */
#include "kernel/parse.h"
#include "kernel/strings.h"

#include <gtest/gtest.h>

#include <clocale>

namespace parse_strings_test {

TEST(Parse, WholeNumberRule)
{
    struct Case { const char16_t* in; bool ok; int32_t value; };
    // The sign comes before the hex prefix, so -$10 is -16. A value one past INT32_MAX is refused,
    // not wrapped.
    const Case cases[] = {
        {u"42", true, 42},
        {u"   -17", true, -17},
        {u"+5", true, 5},
        {u"$1F", true, 31},
        {u"x10", true, 16},
        {u"0X7fffffff", true, INT32_MAX},
        {u"-2147483648", true, INT32_MIN},
        {u"2147483648", false, 0},
        {u"-$10", true, -16},
        {u"12 ", false, 0},     // nothing may follow
        {u"", false, 0},
        {u"  ", false, 0},
        {u"-", false, 0},
        {u"0x", false, 0},
        {u"1.5", false, 0},
        {u"\u3000" u"1", false, 0}, // only half-width blanks lead
        {u"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects -99, so finding it afterwards shows that a refused text wrote nothing.
        int32_t v = -99;
        EXPECT_EQ(TryStrToInt(QStringView(c.in), v), c.ok) << QString::fromUtf16(c.in).toStdString();
        EXPECT_EQ(v, c.ok ? c.value : -99) << QString::fromUtf16(c.in).toStdString();
    }
    EXPECT_EQ(StrToIntDef(u"zz", 3), 3);
}

TEST(Parse, RealNumberRule)
{
    struct Case { const char16_t* in; bool ok; double value; };
    // Blanks may also follow here, unlike in the whole number rule. Too large an exponent is
    // refused, while one too small gives 0.
    const Case cases[] = {
        {u"1.5", true, 1.5},     {u" -2.25 ", true, -2.25}, {u".5", true, 0.5},
        {u"3.", true, 3.0},      {u"1e5", true, 1e5},       {u"1E-2", true, 0.01},
        {u"+7", true, 7.0},      {u"1e", false, 0},         {u"1,5", false, 0},
        {u".", false, 0},        {u"", false, 0},           {u"abc", false, 0},
        {u"1e999", false, 0},    {u"1e-999", true, 0.0},    {u"inf", false, 0},
        {u"0x10", false, 0},     {u"1..2", false, 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_EQ(TryStrToFloat(QStringView(c.in), v), c.ok) << QString::fromUtf16(c.in).toStdString();
        EXPECT_EQ(v, c.ok ? c.value : -99) << QString::fromUtf16(c.in).toStdString();
    }
}

TEST(Parse, DecimalPointIgnoresTheLocale)
{
    // setlocale returns null and changes nothing when the locale is not installed, so stopping
    // here leaves nothing to restore.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(u"2.5", v));
    EXPECT_EQ(v, 2.5);
    EXPECT_FALSE(TryStrToFloat(u"2,5", v));
    // The checks above are EXPECTs, which carry on after a failure, so this reset is still
    // reached.
    std::setlocale(LC_ALL, "C");
}

TEST(Strings, TrimKeepsIdeographicSpace)
{
    EXPECT_EQ(Trim(QString::fromUtf8(" \t\u3000あ\u3000 \r\n")), QString::fromUtf8("\u3000あ\u3000"));
    EXPECT_EQ(TrimLeft(QString::fromUtf8("  a ")), "a ");
    // The control character goes along with the blank before it.
    EXPECT_EQ(TrimRight(QString::fromUtf8("  a \x01")), "  a");
    EXPECT_EQ(Trim(QString::fromUtf8("   ")), "");
}

TEST(Strings, CommaTextQuotesWhatWouldSplitAndReadsItBack)
{
    // A quote inside a quoted entry is doubled, and a trailing comma stands for an empty last
    // entry.
    const struct {
        QStringList items;
        const char* text;
    } cases[] = {
        {{"1", "ABC", "XYZ"}, "1,ABC,XYZ"},
        {{" 1", "A,B", "C D"}, "\" 1\",\"A,B\",\"C D\""},
        {{"say \"hi\"", ""}, "\"say \"\"hi\"\"\","},
        {{"a", "", "c"}, "a,,c"},
        {{"漢字", "\u3000"}, "漢字,\u3000"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CommaText(c.items), text);
        EXPECT_EQ(FromCommaText(text), c.items) << c.text;
    }
    // As the platform reads it: blanks around entries go, an unquoted blank
    // ends an entry.
    EXPECT_EQ(FromCommaText(QStringLiteral("  a , b c")), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(FromCommaText(QString()), QStringList());
}

// A settings value may hold a zero character (a damaged or hand-edited
// file): outside quotes it ends the text, inside them it is kept, and what
// CommaText writes of it reads back.
TEST(Strings, CommaTextEndsAtAZeroOutsideQuotes)
{
    const QChar zero(u'\0');
    EXPECT_EQ(FromCommaText(QStringLiteral("a,b") + zero + QStringLiteral("c,d")),
              (QStringList{"a", "b"}));
    // A zero at the very start still yields one empty entry, whereas a null string yields an empty
    // list.
    EXPECT_EQ(FromCommaText(QString(zero) + QStringLiteral("x")), QStringList{QString()});
    // The comma has already promised another entry, so the zero ends it as an empty one.
    EXPECT_EQ(FromCommaText(QStringLiteral("a, ") + zero), (QStringList{"a", ""}));
    const QStringList quoted{QStringLiteral("x") + zero + QStringLiteral("y"), QStringLiteral("z")};
    // This holds only if CommaText quotes the entry with the zero; unquoted, reading would stop
    // after x and lose both y and z.
    EXPECT_EQ(FromCommaText(CommaText(quoted)), quoted);
}

} // namespace parse_strings_test
