// The value text of a linear dimension: the number by the settings, its
// width in the value style, and its two placements.

#include "commands/dimension/dimension_values.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace dimension_values_test {

namespace {

// Checks the functions that turn a measured length into text, give the width of that text and
// place it. Numbers and Style build the settings and the style, and tables pair inputs with
// expected results. The two placement functions take the base point in the variables that return
// the text's start, so each case fills a fresh Placed. The expected ends rest on the width rule
// checked here: "100" at Haba 20 is 3 x 2 / 2 = 3 mm.
RSunpoSettei Numbers(uint8_t syosuTen, uint8_t syosuKeta, uint8_t kanma, uint8_t tani = 0)
{
    RSunpoSettei s;
    s.SyosuTen = syosuTen;
    s.SyosuKeta = syosuKeta;
    s.Kanma = kanma;
    s.Tani = tani;
    return s;
}

// Haba and takasa are in tenths of a millimetre; the height equals the width here.
Rmoziretu2 Style(uint16_t haba, int16_t pitch)
{
    Rmoziretu2 st;
    st.Haba = haba;
    st.takasa = haba;
    st.Pitch = pitch;
    return st;
}

TEST(DimensionValueText, NumberBySettings)
{
    struct Case {
        const char* what;
        RSunpoSettei s;
        double scale, length;
        const char* text;
    };
    // Item 0 gives up to two decimals without trailing zeros, while items 1 to 4 give exactly that
    // many. Tani 1 divides by 1000: 100 x 35 = 3500 is written as 3.5, or as 4 without decimals. A
    // double holds 1.005, 2.675 and 0.145 slightly below the written number, so rounding the held
    // value alone would give 1.00, 2.67 and 0.14.
    const Case cases[] = {
        {"no decimals shown, whatever the item", Numbers(0, 3, 1), 1, 1234.567, "1,235"},
        {"no decimals, no separators", Numbers(0, 2, 0), 1, 1234.567, "1235"},
        {"item 0: a whole number", Numbers(1, 0, 0), 1, 125, "125"},
        {"item 0: one decimal", Numbers(1, 0, 0), 1, 0.5, "0.5"},
        {"item 0: 3.1", Numbers(1, 0, 0), 1, 3.1, "3.1"},
        {"item 0: 12.5", Numbers(1, 0, 0), 1, 12.5, "12.5"},
        {"item 0: rounds to nothing", Numbers(1, 0, 0), 1, 0.004, "0"},
        {"item 0: two decimals at most", Numbers(1, 0, 0), 1, 3.14159, "3.14"},
        {"item 0 with separators", Numbers(1, 0, 1), 1, 1234.5, "1,234.5"},
        {"item 0: zeros left of the point stay", Numbers(1, 0, 1), 1, 1000, "1,000"},
        {"item 1", Numbers(1, 1, 0), 1, 3.14159, "3.1"},
        {"item 2 keeps its zeros", Numbers(1, 2, 0), 1, 125, "125.00"},
        {"item 3", Numbers(1, 3, 0), 1, 3.14159, "3.142"},
        {"item 4", Numbers(1, 4, 0), 1, 3.14159, "3.1416"},
        {"items beyond 4 as 4", Numbers(1, 9, 0), 1, 3.14159, "3.1416"},
        {"metres at scale 100", Numbers(1, 0, 0, 1), 100, 35, "3.5"},
        {"metres, no decimals: halves away from zero", Numbers(0, 0, 0, 1), 100, 35, "4"},
        {"scale times paper length", Numbers(0, 0, 1), 50, 25, "1,250"},
        {"1.005 m, the written half", Numbers(1, 2, 0, 1), 1, 1005, "1.01"},
        {"2.675 m, the written half", Numbers(1, 2, 0, 1), 1, 2675, "2.68"},
        {"0.145 at scale 1", Numbers(1, 2, 0), 1, 0.145, "0.15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The segment starts at the origin and lies on the x axis, so its distance is c.length
        // itself.
        EXPECT_EQ(AtaiMozi(0, 0, c.length, 0, c.scale, c.s), QString::fromUtf8(c.text));
    }
    // The distance, not a coordinate difference.
    EXPECT_EQ(AtaiMozi(1, 1, 4, 5, 1, Numbers(0, 0, 0)), "5");
}

TEST(DimensionValueText, SeparatorsWhateverTheLocale)
{
    // A QLocale made without arguments takes the current default, which is what has to be put
    // back.
    const QLocale before;
    // German swaps the two signs; a text made by the default locale would read "1.234,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = AtaiMozi(0, 0, 1234.5, 0, 1, Numbers(1, 0, 1));
    // Put back before the check, so that the other tests never see the German default.
    QLocale::setDefault(before);
    EXPECT_EQ(text, "1,234.5");
}

// With pitch 5 a gap is 0.5 / 2 = 0.25 mm, and five characters have four of them: 6.25 + 1 = 7.25.
TEST(DimensionValueText, WidthIsTheProgramsTextWidth)
{
    // Five half-width characters: 5 x 2.5 / 2.
    EXPECT_DOUBLE_EQ(ValueTextWidth("1,250", Style(25, 0)), 6.25);
    // The gap follows every character but the last, halved like them.
    EXPECT_DOUBLE_EQ(ValueTextWidth("1,250", Style(25, 5)), 7.25);
    // A full-width letter takes the whole 2 mm and the digit half of it: 2 + 1 = 3.
    EXPECT_DOUBLE_EQ(ValueTextWidth(QStringLiteral(u"Ｒ1"), Style(20, 0)), 3.0);
}

// Start and end of a text's base line, with its angle in degrees.
struct Placed {
    double x1, y1, x2, y2, angle;
};

// Angles are compared as plain numbers, so 360 and 0 count as different; the cases rely on that.
void ExpectPlaced(const Placed& got, const Placed& want)
{
    EXPECT_NEAR(got.x1, want.x1, 1e-9);
    EXPECT_NEAR(got.y1, want.y1, 1e-9);
    EXPECT_NEAR(got.x2, want.x2, 1e-9);
    EXPECT_NEAR(got.y2, want.y2, 1e-9);
    EXPECT_NEAR(got.angle, want.angle, 1e-9);
}

TEST(DimensionValueText, CentredAboveTheSegment)
{
    RSunpoSettei s;
    s.Ataiaki = 0.5;
    const Rmoziretu2 style = Style(20, 0); // "100" is 3 mm wide
    struct Case {
        double kakudo;
        Placed want;
    };
    // At 90 degrees the start goes 1.5 down to y 8.5 and 0.5 left to x 49.5, and the end lies 3
    // further up at y 11.5.
    const Case cases[] = {
        // Half the width back along the direction, the gap to its left.
        {0, {48.5, 10.5, 51.5, 10.5, 0}},
        {90, {49.5, 8.5, 49.5, 11.5, 90}},
        {180, {51.5, 9.5, 48.5, 9.5, 180}},
        {360, {48.5, 10.5, 51.5, 10.5, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kakudo);
        Placed p{50, 10, 0, 0, c.kakudo};
        // The end comes back with y before x, so p.y2 is passed first. The angle goes in by
        // itself, and p.angle keeps the case's value.
        AtaiIchi(p.x1, p.y1, "100", p.y2, p.x2, c.kakudo, style, s);
        ExpectPlaced(p, c.want);
    }
    // A horizontal value ends exactly on its base point's y.
    Placed p{50, 10, 0, 0, 0};
    AtaiIchi(p.x1, p.y1, "100", p.y2, p.x2, 0, style, s);
    // Compared exactly, without a tolerance: a tiny slope would tilt a horizontal value.
    EXPECT_EQ(p.y2, p.y1);
}

TEST(DimensionValueText, AlongTheExtensionReadsUpright)
{
    RSunpoSettei s;
    s.Ataiaki = 0.5;
    const Rmoziretu2 style = Style(20, 0); // "100" is 3 mm wide
    struct Case {
        double angle;
        Placed want;
    };
    // At 270 the text takes up y 9.5 down to 6.5. It is turned to 90, so its start is the lower
    // end, 6.5. In the same way 315 becomes 135, and 180 becomes 360 rather than 0. On the slanted
    // cases 0.5 is the gap, 3.5 the gap plus the width, and 0.7071 the cosine of 45 degrees.
    const Case cases[] = {
        // Away from the measured point: starts the gap beyond Q.
        {90, {10, 10.5, 10, 13.5, 90}},
        {0, {10.5, 10, 13.5, 10, 0}},
        {135, {10 - 0.5 * 0.7071067811865476, 10 + 0.5 * 0.7071067811865476,
               10 - 3.5 * 0.7071067811865476, 10 + 3.5 * 0.7071067811865476, 135}},
        // Turned round: ends the gap beyond Q.
        {270, {10, 6.5, 10, 9.5, 90}},
        {180, {6.5, 10, 9.5, 10, 360}},
        {315, {10 + 3.5 * 0.7071067811865476, 10 - 3.5 * 0.7071067811865476,
               10 + 0.5 * 0.7071067811865476, 10 - 0.5 * 0.7071067811865476, 135}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Placed p{10, 10, 0, 0, c.angle};
        // The angle goes in as the extension's direction and comes back as the reading direction;
        // the end is again passed y first.
        AtaiIchi2(p.x1, p.y1, p.angle, "100", p.y2, p.x2, style, s);
        ExpectPlaced(p, c.want);
    }
}

} // namespace

} // namespace dimension_values_test
