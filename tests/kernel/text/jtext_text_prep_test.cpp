/*
 * Checks the steps that turn a drawing text into what gets laid out: placeholders filled from a
 * clock, script markers taken out and listed, and a trailing middle dot turned into wider spacing.
 * The clock is pinned with a ScopedClock, so the date placeholders give fixed answers.
 * TextAutoPrepare joins the steps: a replaced placeholder ends the work, otherwise markers go
 * first and the spread is tried on what is left. Its result says whether a placeholder or a spread
 * was made, and the layout length is written only when neither was.
 */
#include "kernel/text/clock.h"
#include "kernel/text/text_prep.h"

#include <gtest/gtest.h>

#include <array>

namespace jtext_text_prep_test {

namespace {

// The clock is local time, as CurrentLocalDateTime is; hour and minute matter only to the $H and
// $h style placeholders, so other tests leave them at noon.
QDateTime at(int y, int mo, int d, int h = 12, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

// Works on a copy and returns it even when the replacement is refused, so a failure shows both the
// refusal and the text that came out.
QString placeholder(const QString& text)
{
    QString s = text;
    EXPECT_TRUE(TextPlaceholderReplace(s)) << text.toStdString();
    return s;
}

TEST(JTextEra, EraYearsAtTheEraBoundaries)
{
    struct Row {
        QDate date;
        int year;
    };
    // An era's first day already counts as year 1, even in the middle of a calendar year: 30 April
    // 2019 is 31 and the next day is 1. The last row lies before the earliest era in the table and
    // gives the calendar year itself, 1867.
    const Row rows[] = {
        {QDate(2019, 4, 30), 31}, {QDate(2019, 5, 1), 1},   {QDate(2024, 1, 1), 6},
        {QDate(1989, 1, 7), 64},  {QDate(1989, 1, 8), 1},   {QDate(1926, 12, 24), 15},
        {QDate(1926, 12, 25), 1}, {QDate(1912, 7, 29), 45}, {QDate(1912, 7, 30), 1},
        {QDate(1868, 1, 1), 1},   {QDate(1867, 12, 31), 1867},
    };
    for (const Row& r : rows)
        EXPECT_EQ(kernel::JapaneseEraYear(r.date), r.year) << r.date.toString(Qt::ISODate).toStdString();
}

TEST(JTextClock, ScopedClocksNestAndRestore)
{
    const QDateTime a = at(2024, 3, 1);
    const QDateTime b = at(2005, 6, 2);
    {
        kernel::ScopedClock outer(a);
        EXPECT_EQ(kernel::CurrentLocalDateTime(), a);
        {
            // The inner clock hides the outer one only until its block closes; the outer value
            // must then be back, not the real time.
            kernel::ScopedClock inner(b);
            EXPECT_EQ(kernel::CurrentLocalDateTime(), b);
        }
        EXPECT_EQ(kernel::CurrentLocalDateTime(), a);
    }
    // The real clock runs again.
    EXPECT_LT(qAbs(kernel::CurrentLocalDateTime().secsTo(QDateTime::currentDateTime())), 60);
}

// In these rows "$" gives the bare number, while "&" and "%" fill it to two places with a blank.
// The year of the century is the exception: "$y" keeps its zero, so 2005 gives "05", where "&y"
// and "%y" give " 5".
TEST(JTextPlaceholders, ValuesOfTheFixedClock)
{
    {
        kernel::ScopedClock clock(at(2024, 3, 7, 9, 30));
        EXPECT_EQ(placeholder("$Y"), "6");
        EXPECT_EQ(placeholder("&Y"), " 6");
        EXPECT_EQ(placeholder("%Y"), " 6");
        EXPECT_EQ(placeholder("$y"), "24");
        EXPECT_EQ(placeholder("$m"), "3");
        EXPECT_EQ(placeholder("&m"), " 3");
        EXPECT_EQ(placeholder("$d"), "7");
        EXPECT_EQ(placeholder("%d"), " 7");
        EXPECT_EQ(placeholder("$H"), "9");
        EXPECT_EQ(placeholder("$h"), "9");
        EXPECT_EQ(placeholder("&H"), " 9");
        EXPECT_EQ(placeholder("%h"), " 9");
    }
    {
        kernel::ScopedClock clock(at(2005, 11, 23, 21, 5));
        EXPECT_EQ(placeholder("$y"), "05");
        EXPECT_EQ(placeholder("%y"), " 5");
        EXPECT_EQ(placeholder("&y"), " 5");
        EXPECT_EQ(placeholder("$Y"), "17");  // Heisei 17
        EXPECT_EQ(placeholder("&m"), "11");
        EXPECT_EQ(placeholder("$H"), "21");
        EXPECT_EQ(placeholder("%H"), "21");
    }
    {
        // Midnight on an era's first day: the hour is "0", not empty or 24, and the year is
        // already 1.
        kernel::ScopedClock clock(at(2019, 5, 1, 0, 0));
        EXPECT_EQ(placeholder("$Y"), "1");
        EXPECT_EQ(placeholder("$H"), "0");
    }
}

TEST(JTextPlaceholders, OtherTextsStayAsTheyAre)
{
    kernel::ScopedClock clock(at(2024, 3, 7));
    // A placeholder counts only when it is the whole text, so "$Y年" and " $Y" are refused. Letter
    // case matters too: "$m" is known and "$M" is not.
    for (const char* t : {"$Y年", "a&b", "$", "%", "$M", "$D", "%%Y", " $Y", "abc", ""}) {
        QString s = QString::fromUtf8(t);
        EXPECT_FALSE(TextPlaceholderReplace(s)) << t;
        EXPECT_EQ(s, QString::fromUtf8(t));
    }
}

TEST(JTextScriptMarkers, MarkersAreListedAndRemoved)
{
    struct Row {
        const char* text;
        const char* result;
        // Kind 1 stands for ^u and 2 for ^d. Positions count from 1 in the text as it is when that
        // marker is removed, with earlier markers already gone: in "x^u2+y^u2" the second one is
        // at 5, not 7. In "a^^uu" the first removal is at 3 and leaves "a^u", whose marker is at
        // 2, so positions need not rise.
        std::vector<std::pair<int, int>> entries; // (kind, position)
    };
    const Row rows[] = {
        {"H^d2O", "H2O", {{2, 2}}},
        {"x^u2+y^u2", "x2+y2", {{1, 2}, {1, 5}}},
        {"^dA", "A", {{2, 1}}},
        {"a^d1^u2", "a12", {{2, 2}, {1, 3}}},
        // A marker that forms when another goes is taken as well.
        {"a^^uu", "a", {{1, 3}, {1, 2}}},
    };
    for (const Row& r : rows) {
        QString s = QString::fromUtf8(r.text);
        std::array<int32_t, 21> pos{}, kind{};
        EXPECT_TRUE(TextScriptMarkers(s, pos, kind)) << r.text;
        EXPECT_EQ(s, QString::fromUtf8(r.result)) << r.text;
        for (size_t i = 0; i < r.entries.size(); ++i) {
            EXPECT_EQ(kind[i], r.entries[i].first) << r.text << " entry " << i;
            EXPECT_EQ(pos[i], r.entries[i].second) << r.text << " entry " << i;
        }
        // The lists start zeroed and carry no count, so the first kind of 0 marks their end.
        EXPECT_EQ(kind[r.entries.size()], 0) << r.text;
    }
}

// A caret is a marker only with u or d directly behind it; a digit or a blank in between leaves it
// as plain text.
TEST(JTextScriptMarkers, NoMarkerChangesNothing)
{
    QString s = QStringLiteral("x^2 ^ u");
    std::array<int32_t, 4> pos{}, kind{};
    EXPECT_FALSE(TextScriptMarkers(s, pos, kind));
    EXPECT_EQ(s, "x^2 ^ u");
}

TEST(JTextScriptMarkers, MarkersBeyondTheListsAreRemovedWithoutAnEntry)
{
    QString s = QStringLiteral("a^ub^dc^ud");
    // Room for two entries against three markers: the third must still leave the text without
    // being written past the arrays.
    std::array<int32_t, 2> pos{}, kind{};
    EXPECT_TRUE(TextScriptMarkers(s, pos, kind));
    EXPECT_EQ(s, "abcd");
    EXPECT_EQ(kind[0], 1);
    EXPECT_EQ(kind[1], 2);
    EXPECT_EQ(pos[1], 3);
}

struct Prepared {
    bool result;
    QString text;
    double fullPitch;
    double halfPitch;
    int32_t layoutLength;
};

Prepared prepare(const QString& text, double fullAdvance = 10, double halfAdvance = 5,
                 double fullPitch = 1, double halfPitch = 0.5)
{
    // The -7 is a value no length can have, so a test can tell whether TextAutoPrepare wrote the
    // layout length.
    Prepared p{false, text, fullPitch, halfPitch, -7};
    std::array<int32_t, 21> pos{}, kind{};
    p.result = TextAutoPrepare(p.text, p.fullPitch, p.halfPitch, fullAdvance, halfAdvance, p.layoutLength,
                               pos, kind);
    return p;
}

TEST(JTextAutoPrepare, SpreadsATextEndingInAMiddleDot)
{
    const Prepared p = prepare(QStringLiteral("東京・"));
    EXPECT_TRUE(p.result);
    EXPECT_EQ(p.text, "東京");
    EXPECT_DOUBLE_EQ(p.fullPitch, 12);
    EXPECT_DOUBLE_EQ(p.halfPitch, 6);
    EXPECT_EQ(p.layoutLength, -7); // left as the caller set it
    // 東京 with a gap of 12 spans the 32 it had with the dot.
    EXPECT_DOUBLE_EQ(10 + p.fullPitch + 10, 32);
}

// Extent E adds the pitch after each unit before the dot, and the dot's bare advance. Taking off
// the remaining glyphs, 37.5 - 25, leaves v = 12.5 to share. The gap after 東 counts as 1 and the
// one after A as a half, hence the divisor 1.5; the half pitch is half the full one.
TEST(JTextAutoPrepare, SpreadKeepsTheExtentWithHalfWidthCharacters)
{
    // 東A京・: E = (10+1) + (5+0.5) + (10+1) + 10 = 37.5; j = 2, k = 1, ends wide.
    const Prepared p = prepare(QStringLiteral("東A京・"));
    ASSERT_TRUE(p.result);
    EXPECT_EQ(p.text, "東A京");
    EXPECT_DOUBLE_EQ(p.fullPitch, 12.5 / 1.5);
    EXPECT_DOUBLE_EQ(p.halfPitch, 12.5 / 3);
    EXPECT_NEAR(10 + p.fullPitch + 5 + p.halfPitch + 10, 37.5, 1e-12);
}

TEST(JTextAutoPrepare, HalfWidthDotAndTextEndingNarrowUseTheOtherDivisors)
{
    // 東京･: E = 11 + 11 + 5 = 27; v = 7; ended in "･": 7 / 1.5 and 7 / 3.
    Prepared p = prepare(QStringLiteral("東京･"));
    ASSERT_TRUE(p.result);
    EXPECT_EQ(p.text, "東京");
    EXPECT_DOUBLE_EQ(p.fullPitch, 7 / 1.5);
    EXPECT_DOUBLE_EQ(p.halfPitch, 7.0 / 3);
    // 東京A・: ends narrow: E = 11 + 11 + 5.5 + 10 = 37.5; v = 12.5; 12.5 / 2 and 12.5 / 4.
    p = prepare(QStringLiteral("東京A・"));
    ASSERT_TRUE(p.result);
    EXPECT_EQ(p.text, "東京A");
    // Both gaps now follow wide characters, so v is split in two: 10 + 6.25 + 10 + 6.25 + 5 =
    // 37.5, the extent with the dot.
    EXPECT_DOUBLE_EQ(p.fullPitch, 6.25);
    EXPECT_DOUBLE_EQ(p.halfPitch, 3.125);
}

// The last dot sets off the spread, but dots of both widths inside the text go with it.
TEST(JTextAutoPrepare, EveryDotGoesWhenTheSpreadIsMade)
{
    const Prepared p = prepare(QStringLiteral("東･京・西・"));
    ASSERT_TRUE(p.result);
    EXPECT_EQ(p.text, "東京西");
}

// A refusal leaves both pitches alone and sets the layout length to the units left after marker
// removal, so "H^d2O・" gives 4.
TEST(JTextAutoPrepare, RefusedSpreads)
{
    struct Row {
        const char* text;
        const char* result;
        int32_t layoutLength;
    };
    const Row rows[] = {
        {"東京･･", "東京･･", 4},   // ends in two half-width dots
        {"・", "・", 1},            // nothing wide remains
        {"東・", "東・", 2},        // one wide unit remains
        {"AB・", "AB・", 3},        // half-width letters with a dot
        {"東京", "東京", 2},        // no dot at the end
        {"", "", 0},
        {"H^d2O・", "H2O・", 4},   // markers go, the spread is refused
    };
    for (const Row& r : rows) {
        const Prepared p = prepare(QString::fromUtf8(r.text));
        EXPECT_FALSE(p.result) << r.text;
        EXPECT_EQ(p.text, QString::fromUtf8(r.result)) << r.text;
        EXPECT_EQ(p.layoutLength, r.layoutLength) << r.text;
        EXPECT_DOUBLE_EQ(p.fullPitch, 1) << r.text;
        EXPECT_DOUBLE_EQ(p.halfPitch, 0.5) << r.text;
    }
}

TEST(JTextAutoPrepare, PlaceholderIsReplacedAndNothingElseHappens)
{
    kernel::ScopedClock clock(at(2024, 3, 7));
    const Prepared p = prepare(QStringLiteral("&Y"));
    EXPECT_TRUE(p.result);
    EXPECT_EQ(p.text, " 6");
    EXPECT_EQ(p.layoutLength, -7);
}

TEST(JTextAutoPrepare, MarkersAreListedForTheCaller)
{
    QString text = QStringLiteral("H^d2O");
    double fp = 1, hp = 0.5;
    int32_t len = 0;
    std::array<int32_t, 21> pos{}, kind{};
    // Called directly because prepare() drops the two lists. A false result does not mean an
    // unchanged text: the marker is gone here.
    EXPECT_FALSE(TextAutoPrepare(text, fp, hp, 10, 5, len, pos, kind));
    EXPECT_EQ(text, "H2O");
    EXPECT_EQ(len, 3);
    EXPECT_EQ(kind[0], 2);
    EXPECT_EQ(pos[0], 2);
}

TEST(JTextAutoPrepare, SurrogatePairCountsAsOneWideAndOneNarrowUnit)
{
    // U+20B9F 京 ・: units D842 (wide), DF9F (narrow), 京, ・.
    QString s;
    s += QChar(char16_t(0xD842));
    s += QChar(char16_t(0xDF9F));
    s += QStringLiteral("京・");
    // E = 11 + 5.5 + 11 + 10 = 37.5; j = 2, k = 1; v = 12.5; ends wide.
    const Prepared p = prepare(s);
    ASSERT_TRUE(p.result);
    // Both halves of the pair stay and only the dot goes, which leaves three units.
    EXPECT_EQ(p.text.size(), 3);
    EXPECT_DOUBLE_EQ(p.fullPitch, 12.5 / 1.5);
}

} // namespace

} // namespace jtext_text_prep_test
