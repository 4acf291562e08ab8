// Lining up and spacing texts in the tidy's working list: the order they are
// taken in, the decimal point, the equal steps, and the end points that
// follow from the width rule.

#include "commands/text/text_tidy_items.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace text_tidy_alignment_test {

namespace {

// Style 0: width 25, height 25, pitch 5 (tenths of a mm): a half-width
// character is 1.25 mm, with 0.25 mm after it.
class TextTidyAlignment : public ::testing::Test {
protected:
    void SetUp() override { model::ResetCommandSettings(); }
    void TearDown() override { model::ResetCommandSettings(); }

    static TStrSeiriobj MakeTidy()
    {
        std::array<Rmoziretu2, TextStyleCount> styles{};
        styles[0].Haba = 25;
        styles[0].takasa = 25;
        styles[0].Pitch = 5;
        return TStrSeiriobj(0, 0, 1.0, styles, 0);
    }

    // A text at angle `kakudo` whose end point lies `length` along it.
    static Rmoziko Text(const char* s, double x, double y, double length = 10,
                        double kakudo = 0)
    {
        Rmoziko m;
        m.mx1 = x;
        m.my1 = y;
        m.kakudo = kakudo;
        m.mx2 = kakudo == 0 ? x + length : x + length * std::cos(kakudo * kDegToRad);
        m.my2 = kakudo == 0 ? y : y + length * std::sin(kakudo * kDegToRad);
        m.str = QString::fromUtf8(s);
        return m;
    }

    static void Set(uint8_t typ, uint8_t ban, bool spacing = false, uint8_t houkou = 0,
                    double pitch = 0)
    {
        MoziSeiriSet.MoziIchi_Typ = typ;
        MoziSeiriSet.MoziIchi_Ban = ban;
        MoziSeiriSet.Kintou_Han = spacing ? 1 : 0;
        MoziSeiriSet.Kintou_Houkou = houkou;
        MoziSeiriSet.Kintou_Pitch = pitch;
    }

    static const Rmoziko& Find(const TStrSeiriobj& tidy, const char* s)
    {
        for (const Rmoziko& m : tidy.KekaData)
            if (m.str == QString::fromUtf8(s))
                return m;
        ADD_FAILURE() << "no item " << s;
        return tidy.KekaData.front();
    }
};

} // namespace

// Where the decimals start, along the text from its base point, and how far
// its end lies.
TEST_F(TextTidyAlignment, DecimalOffsetAndWidthOfAString)
{
    struct Case {
        const char* text;
        double decimal;
        double width;
    };
    const Case cases[] = {
        {"12.5", 3.0, 5.75},
        {"3.25", 1.5, 5.75},
        {"100", 4.25, 4.25},  // no point: the decimals start at the end
        {".5", 2.75, 2.75},   // a point in first place is no point
        {"12.", 4.25, 4.25},  // nor is one in last place
        {"1.2.3", 4.5, 7.25}, // the last point counts
        {"１２．５", 6.0, 11.5},
        {"1\xF0\xA0\xAE\xB7.5", 4.5, 7.25}, // a pair is one full-width character
        // A suffix is text here, at the style's size.
        {"1.5##30/30/5", 1.5, 12 * 1.25 + 11 * 0.25},
    };
    TStrSeiriobj tidy = MakeTidy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double xe = -1, ye = -1;
        tidy.Syosuten_Keisan(xe, ye, 2, 3, 99, 99, 0, QString::fromUtf8(c.text), 0);
        EXPECT_NEAR(xe, 2 + c.decimal, 1e-12);
        EXPECT_EQ(ye, 3);

        double x1 = 2, y1 = 3, x2 = 99, y2 = 99;
        tidy.Soroe_Keisan(x1, y1, x2, y2, 0, 0, 0, 0, 0, QString::fromUtf8(c.text), 0);
        EXPECT_EQ(x1, 2);
        EXPECT_EQ(y1, 3);
        EXPECT_NEAR(x2, 2 + c.width, 1e-12);
        EXPECT_EQ(y2, 3);
    }
}

TEST_F(TextTidyAlignment, DecimalPointsUnderTheFirstTextsPoint)
{
    Set(1, 4);
    TStrSeiriobj tidy = MakeTidy();
    tidy.KekaData = {Text("100", 3, 10), Text("12.5", 0, 30), Text("3.25", 7, 20)};
    tidy.Keisan();

    ASSERT_EQ(tidy.KekaData.size(), 3u);
    EXPECT_EQ(tidy.KekaData[0].str, QStringLiteral("12.5"));
    struct Expect {
        const char* text;
        double x, y, width;
    };
    const Expect expects[] = {
        {"12.5", 0, 30, 5.75},
        {"3.25", 1.5, 20, 5.75},
        {"100", -1.25, 10, 4.25},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.text);
        const Rmoziko& m = Find(tidy, e.text);
        EXPECT_NEAR(m.mx1, e.x, 1e-12);
        EXPECT_EQ(m.my1, e.y);
        EXPECT_NEAR(m.mx2, e.x + e.width, 1e-12);
        EXPECT_EQ(m.my2, e.y);
    }
}

TEST_F(TextTidyAlignment, NegativePitchAddsTheStyleHeight)
{
    Set(0, 0, true, 0, -0.5);
    TStrSeiriobj tidy = MakeTidy();
    tidy.KekaData = {Text("a", 5, 40), Text("b", 8, 50), Text("c", 2, 10)};
    tidy.Keisan();
    ASSERT_EQ(tidy.KekaData.size(), 3u);
    const double ys[] = {50, 47, 44};
    const char* names[] = {"b", "a", "c"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(tidy.KekaData[i].str, QString::fromUtf8(names[i]));
        EXPECT_NEAR(tidy.KekaData[i].my1, ys[i], 1e-12);
    }
    // No alignment: each keeps its x, and its end follows the width rule.
    EXPECT_EQ(tidy.KekaData[0].mx1, 8);
    EXPECT_NEAR(tidy.KekaData[0].mx2, 8 + 1.25, 1e-12);
    EXPECT_NEAR(tidy.KekaData[1].my2, 47, 1e-12);
}

TEST_F(TextTidyAlignment, RowsStepDownFromTheTextFarthestFromTheAxis)
{
    struct Case {
        const char* what;
        uint8_t typ;
        uint8_t houkou;
        std::vector<double> x, y; // by the order below
    };
    const Case cases[] = {
        // Left aligned rows of 4.5 mm from the top text; below the axis the
        // farthest text counts as the top one.
        {"rows", 1, 0, {9, 9, 9}, {-40, -44.5, -49}},
        // Unaligned columns step right from the first text's x, their y
        // kept; the order is still by distance from the x axis.
        {"columns", 0, 1, {9, 13.5, 18}, {-40, 20, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.typ, 1, true, c.houkou, 4.5);
        TStrSeiriobj tidy = MakeTidy();
        tidy.KekaData = {Text("low", 3, -5), Text("far", 9, -40), Text("top", 1, 20)};
        tidy.Keisan();
        ASSERT_EQ(tidy.KekaData.size(), 3u);
        const char* order[] = {"far", "top", "low"};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(order[i]);
            const Rmoziko& m = tidy.KekaData[i];
            EXPECT_EQ(m.str, QString::fromUtf8(order[i]));
            EXPECT_NEAR(m.mx1, c.x[i], 1e-12);
            EXPECT_NEAR(m.my1, c.y[i], 1e-12);
            EXPECT_NEAR(m.mx2, c.x[i] + 3 * 1.25 + 2 * 0.25, 1e-12);
        }
    }
}

TEST_F(TextTidyAlignment, VerticalAlignmentOverridesTheRowsY)
{
    // Vertical texts at 90 degrees, bottoms on the first text's base point.
    Set(2, 1, true, 0, 10);
    TStrSeiriobj tidy = MakeTidy();
    tidy.KekaData = {Text("c", 30, 7, 5, 90), Text("a", 10, 2, 5, 90),
                     Text("b", -20, 12, 5, 90)};
    tidy.Keisan();
    ASSERT_EQ(tidy.KekaData.size(), 3u);
    const char* order[] = {"a", "b", "c"};
    const double xs[] = {10, -20, 30};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(order[i]);
        const Rmoziko& m = tidy.KekaData[i];
        EXPECT_EQ(m.str, QString::fromUtf8(order[i]));
        EXPECT_NEAR(m.mx1, xs[i], 1e-12);
        EXPECT_NEAR(m.my1, 2, 1e-12);
        EXPECT_NEAR(m.mx2, xs[i], 1e-12);
        EXPECT_NEAR(m.my2, 2 + 1.25, 1e-12);
    }
}

TEST_F(TextTidyAlignment, VerticalTextsOnTheirTopsAndCentres)
{
    struct Case {
        uint8_t ban;
        double ab, ay; // base y of "ab" and of "a" (first: "abc" at y 0)
    };
    // "abc" 4.25 mm, "ab" 2.75, "a" 1.25 long.
    const Case cases[] = {
        {2, 0.75, 1.5},
        {3, 1.5, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ban));
        Set(2, c.ban);
        TStrSeiriobj tidy = MakeTidy();
        tidy.KekaData = {Text("a", 20, 9, 1.25, 90), Text("abc", 0, 0, 4.25, 90),
                         Text("ab", 10, -3, 2.75, 90)};
        tidy.Keisan();
        EXPECT_NEAR(Find(tidy, "abc").my1, 0, 1e-12);
        EXPECT_NEAR(Find(tidy, "ab").my1, c.ab, 1e-12);
        EXPECT_NEAR(Find(tidy, "a").my1, c.ay, 1e-12);
        EXPECT_NEAR(Find(tidy, "ab").mx1, 10, 1e-12);
    }
}

TEST_F(TextTidyAlignment, ASingleTextUnderEachChoice)
{
    struct Case {
        uint8_t ban;
        double storedLength; // of the text's base line before the tidy
        double x;            // its base x after it
    };
    // "12.5" is 5.75 mm long by the width rule.
    const Case cases[] = {
        {0, 10, 5},    {1, 10, 5},    {4, 10, 5},    {2, 5.75, 5},
        {3, 5.75, 5},  {2, 10, 7.125}, {3, 10, 9.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.ban) << " " << c.storedLength);
        Set(1, c.ban, true, 0, 4.5);
        TStrSeiriobj tidy = MakeTidy();
        tidy.KekaData = {Text("12.5", 5, 7, c.storedLength)};
        tidy.Keisan();
        const Rmoziko& m = tidy.KekaData[0];
        EXPECT_NEAR(m.mx1, c.x, 1e-12);
        EXPECT_EQ(m.my1, 7);
        EXPECT_NEAR(m.mx2, c.x + 5.75, 1e-12);
        EXPECT_EQ(m.my2, 7);
    }
}

} // namespace text_tidy_alignment_test
