// The text display preprocessor: suffix, placeholders, inline codes, middle
// dots, shrink code and the run layout.

#include "canvas/text/text_preprocessor.h"
#include "kernel/text/clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace text_preprocessor_test {

namespace {

Rmoziretu2 Style(uint16_t w, uint16_t h, int16_t pitch)
{
    Rmoziretu2 s;
    s.Haba = w;
    s.takasa = h;
    s.Pitch = pitch;
    return s;
}

struct Anchor {
    const char16_t* text;
    uint8_t kind;
    double x, y;
};

void ExpectRuns(const TMoziViewobj& v, std::initializer_list<Anchor> want)
{
    ASSERT_GE(v.FMoziv.size(), want.size() + 1);
    size_t i = 0;
    for (const Anchor& a : want) {
        const RMoziview_data& r = v.FMoziv[i++];
        EXPECT_EQ(r.MoziMei, QString::fromUtf16(a.text)) << "run " << i - 1;
        EXPECT_EQ(r.MoziType, a.kind) << "run " << i - 1;
        EXPECT_NEAR(r.mx, a.x, 1e-9) << "run " << i - 1;
        EXPECT_NEAR(r.my, a.y, 1e-9) << "run " << i - 1;
    }
    EXPECT_TRUE(v.FMoziv[i].MoziMei.isEmpty()); // the closing entry
}

TEST(TextMoziViewLayout, SuperscriptAnchorsAtZeroAndNinety)
{
    TMoziViewobj v;
    v.inp(0, 0, QStringLiteral("m^u2"), 0, Style(20, 20, 1), 0);
    ExpectRuns(v, {{u"m", 0, 0, 2}, {u"2", 1, 1.05, 2}});
    v.inp(10, 0, QStringLiteral("m^u2"), 90, Style(20, 20, 1), 0);
    ExpectRuns(v, {{u"m", 0, 8, 0}, {u"2", 1, 8, 1.05}});
}

TEST(TextMoziViewLayout, CodesGiveKindsAndOffsets)
{
    TMoziViewobj v;
    // wf 2, wh 1, h 2, pf 0.1, ph 0.05.
    v.inp(0, 0, QStringLiteral("H^d2O"), 0, Style(20, 20, 1), 0);
    ExpectRuns(v, {{u"H", 0, 0, 2}, {u"2", 2, 1.05, 1.2}, {u"O", 0, 2.1, 2}});

    // "^d" on the first character: small but not lowered; "^c" there: kind 5.
    v.inp(0, 0, QStringLiteral("^dAB"), 0, Style(20, 20, 0), 0);
    ExpectRuns(v, {{u"A", 2, 0, 2}, {u"B", 0, 1, 2}});
    v.inp(0, 0, QStringLiteral("^cAB"), 0, Style(20, 20, 0), 0);
    ExpectRuns(v, {{u"A", 5, 0, 2}, {u"B", 0, 1, 2}});

    // "^c" later on a wide character: a second pitch, lowered to 0.8 h, kind 2.
    v.inp(0, 0, QStringLiteral("亜^c亜"), 0, Style(20, 20, 1), 0);
    ExpectRuns(v, {{u"亜", 0, 0, 2}, {u"亜", 2, 2.2, 1.6}});

    // The later code of the fixed order wins; a code at the end is dropped;
    // "^" before another letter is text.
    v.inp(0, 0, QStringLiteral("A^B^uB^x^u"), 0, Style(20, 20, 0), 0);
    ExpectRuns(v, {{u"A", 0, 0, 2}, {u"B", 3, -0.5, 2}, {u"^", 0, 0.5, 2}, {u"x", 0, 1.5, 2}});
}

TEST(TextMoziViewLayout, BackCodesOverThePreviousCell)
{
    TMoziViewobj v;
    // Wide after wide with ^B: on the previous cell.
    v.inp(0, 0, QStringLiteral("亜^B亜"), 0, Style(20, 20, 1), 0);
    ExpectRuns(v, {{u"亜", 0, 0, 2}, {u"亜", 3, 0, 2}});
    // Narrow after wide: centred in its cell (0.5 of a half width in).
    v.inp(0, 0, QStringLiteral("〇^B1"), 0, Style(20, 20, 1), 0);
    ExpectRuns(v, {{u"〇", 0, 0, 2}, {u"1", 3, 0.5, 2}});
    // Narrow after narrow: half a half width left of the previous one.
    v.inp(0, 0, QStringLiteral("A^BB"), 0, Style(20, 20, 1), 0);
    ExpectRuns(v, {{u"A", 0, 0, 2}, {u"B", 3, -0.5, 2}});
    // ^O on a narrow character after a wide one: 0.3 of the width inside the
    // cell at 0.85 h, and the next character a full width further.
    v.inp(0, 0, QStringLiteral("〇^O1A"), 0, Style(20, 20, 0), 0);
    ExpectRuns(v, {{u"〇", 0, 0, 2}, {u"1", 10, 0.6, 1.7}, {u"A", 0, 2.6, 2}});
    // ^b on a wide character.
    v.inp(0, 0, QStringLiteral("亜^b亜"), 0, Style(20, 20, 0), 0);
    ExpectRuns(v, {{u"亜", 0, 0, 2}, {u"亜", 4, 0.4, 2}});
}

TEST(TextMoziViewLayout, MiddleDotsSpreadTheText)
{
    TMoziViewobj v;
    v.inp(0, 0, QStringLiteral("ABC・・・"), 0, Style(20, 20, 0), 0);
    ExpectRuns(v, {{u"A", 0, 0, 2}, {u"B", 0, 4, 2}, {u"C", 0, 8, 2}});

    // Two half-width dots at the end, and a text of two units, stay as typed.
    v.inp(0, 0, QStringLiteral("AB･･"), 0, Style(20, 20, 0), 0);
    EXPECT_EQ(v.FMoziv.size(), 5u);
    EXPECT_EQ(v.FMoziv[3].MoziMei, QStringLiteral("･"));
    v.inp(0, 0, QStringLiteral("A・"), 0, Style(20, 20, 0), 0);
    ExpectRuns(v, {{u"A", 0, 0, 2}, {u"・", 0, 1, 2}});

    // Only dots: nothing is left and nothing divides by zero.
    v.inp(0, 0, QStringLiteral("・・・"), 0, Style(20, 20, 0), 0);
    ASSERT_EQ(v.FMoziv.size(), 1u);
    EXPECT_TRUE(std::isfinite(v.FMoziv[0].mx));
}

TEST(TextMoziViewLayout, ShrinkCode)
{
    TMoziViewobj v;
    v.inp(0, 0, QStringLiteral("ABCD^2"), 0, Style(20, 20, 2), 0);
    EXPECT_NEAR(v.FMozi_bairitu, 2.3 / 4.3, 1e-12);
    ASSERT_EQ(v.FMoziv.size(), 5u);
    const double k = 2.3 / 4.3;
    EXPECT_NEAR(v.FMoziv[3].mx + 1 * k, 2.3, 1e-9); // D ends at 2.3 mm
    EXPECT_NEAR(v.FMoziv[3].my, 2, 1e-12);          // the height stays

    v.inp(0, 0, QStringLiteral("AB^2"), 0, Style(20, 20, 0), 0);
    EXPECT_LT(v.FMozi_bairitu, 1);
    v.inp(0, 0, QStringLiteral("A^2"), 0, Style(20, 20, 0), 0);
    EXPECT_EQ(v.FMozi_bairitu, 1);
    EXPECT_EQ(v.FMoziv.size(), 4u); // "A", "^", "2" and the closing entry

    // A style of no width gives the text no length: no shrink, no 0/0.
    v.inp(0, 0, QStringLiteral("ABCD^2"), 0, Style(0, 20, 0), 0);
    EXPECT_EQ(v.FMozi_bairitu, 1);
    for (const RMoziview_data& r : v.FMoziv)
        EXPECT_TRUE(std::isfinite(r.mx) && std::isfinite(r.my));
}

TEST(TextMoziViewLayout, VerticalExchangesWidthAndHeight)
{
    TMoziViewobj v;
    v.inp(0, 0, QStringLiteral("AB"), 0, Style(20, 50, 0), 32);
    EXPECT_EQ(v.MoziRetu.Haba, 50);
    EXPECT_EQ(v.MoziRetu.takasa, 20);
    ExpectRuns(v, {{u"A", 0, 0, 2}, {u"B", 0, 2.5, 2}});
}

TEST(TextMoziViewLayout, EmptyTextKeepsThePreviousRuns)
{
    TMoziViewobj v;
    v.inp(0, 0, QStringLiteral("AB"), 0, Style(20, 20, 0), 0);
    v.FMozi_bairitu = 0.5;
    v.inp(5, 5, QString(), 0, Style(20, 20, 0), 0);
    EXPECT_EQ(v.FMoziv.size(), 3u);
    EXPECT_EQ(v.FMozi_bairitu, 0.5);
    v.cls();
    EXPECT_TRUE(v.FMoziv.empty());
}

TEST(TextMoziViewPlaceholders, DateTimeAndFileNames)
{
    const kernel::ScopedClock clock(QDateTime(QDate(2005, 3, 7), QTime(8, 30)));
    struct Case {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"&y", u" 5"}, {u"%y", u"05"}, {u"$y", u"05"}, {u"$m", u"3"},   {u"&m", u" 3"},
        {u"%m", u"03"}, {u"$d", u"7"},  {u"%d", u"07"}, {u"$H", u"8"},   {u"&h", u" 8"},
        {u"%h", u"08"}, {u"$Y", u"17"}, {u"&Y", u"17"}, {u"%Y", u"17"},  {u"$Y年", u"$Y年"},
        {u"$F", u"$F"}, {u"$f", u"$f"}, {u"x$Y", u"x$Y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas::TextPlaceholderValue(QString::fromUtf16(c.in), {}, {}),
                  QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();

    // Heisei 1 was 1989: a one-digit era year is padded or zero-filled.
    const kernel::ScopedClock early(QDateTime(QDate(1990, 1, 1), QTime(0, 0)));
    EXPECT_EQ(canvas::TextPlaceholderValue(QStringLiteral("&Y"), {}, {}), QStringLiteral(" 2"));
    EXPECT_EQ(canvas::TextPlaceholderValue(QStringLiteral("%Y"), {}, {}), QStringLiteral("02"));

    TMoziViewobj v;
    v.Filemei_Yomu(QStringLiteral("/d/plan.ryj"), QStringLiteral("plan.ryj"));
    v.inp(0, 0, QStringLiteral("$f"), 0, Style(20, 20, 0), 0);
    ASSERT_EQ(v.FMoziv.size(), 9u);
    EXPECT_EQ(v.FMoziv[0].MoziMei, QStringLiteral("p"));
}

TEST(TextMoziViewSuffix, ReadsTheFields)
{
    TMoziViewobj v;
    const Rmoziretu2 st = Style(20, 30, 1);
    EXPECT_TRUE(v.wh_check(QStringLiteral("A##25/25/2/4/0/0"), st));
    EXPECT_TRUE(v.FMoziwhKobetu);
    EXPECT_EQ(v.FHenMozi, QStringLiteral("A "));
    EXPECT_EQ(v.HenMozikazu, 1);
    EXPECT_EQ(v.FMoziw, 25);
    EXPECT_EQ(v.FMozih, 25);
    EXPECT_EQ(v.FMoziAki, 2);
    EXPECT_EQ(v.FMfutosa, 4);

    EXPECT_FALSE(v.wh_check(QStringLiteral("Text##0/0/0/0/0/0"), st));
    EXPECT_FALSE(v.FMoziwhKobetu);
    EXPECT_EQ(v.FHenMozi, QStringLiteral("Text"));
    EXPECT_EQ(v.FMoziw, 20);
    EXPECT_EQ(v.FMozih, 30);
    EXPECT_EQ(v.FMoziAki, 1);

    // Seven units or fewer are never read; no "##" is no suffix.
    EXPECT_FALSE(v.wh_check(QStringLiteral("A##5/5/"), st));
    EXPECT_EQ(v.FHenMozi, QStringLiteral("A##5/5/"));
    EXPECT_FALSE(v.wh_check(QStringLiteral("ABCDEFGHIJ"), st));

    // Zero or negative sizes keep the style's; later fields may be missing;
    // blanks around a field do not matter.
    EXPECT_TRUE(v.wh_check(QStringLiteral("Text## -5 / 0 /3.5"), st));
    EXPECT_EQ(v.FMoziw, 20);
    EXPECT_EQ(v.FMozih, 30);
    EXPECT_EQ(v.FMoziAki, 3.5);
    EXPECT_EQ(v.FMfont, 0);

    // Values beyond their fields are cut to them; unreadable ones count as 0.
    EXPECT_TRUE(v.wh_check(QStringLiteral("Text##99999/1e9/40000/300/x/7"), st));
    EXPECT_EQ(v.FMoziw, 65535);
    EXPECT_EQ(v.FMozih, 65535);
    EXPECT_EQ(v.FMoziAki, 32767);
    EXPECT_EQ(v.FMfutosa, 255);
    EXPECT_EQ(v.FMitalic, 0);
    EXPECT_EQ(v.FMfont, 7);

    // An empty text changes nothing.
    v.FHenMozi = QStringLiteral("kept");
    EXPECT_FALSE(v.wh_check(QString(), st));
    EXPECT_EQ(v.FHenMozi, QStringLiteral("kept"));
}

} // namespace

} // namespace text_preprocessor_test
