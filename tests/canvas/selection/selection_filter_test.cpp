// The erase and selection filter: pens, line types, text styles, point
// colours and the text-content pattern.

#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

namespace selection_filter_test {

namespace {

// The filter alone is tested, so no view or services are set up. The reference f points into box
// and must stay declared after it.
struct SelectionFilterTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};
    TSyoukyoTyp& f = box.SunPo.SyoukyoTyp;

    // Turns every member on, including SakMoziMei, so each test starts from a filter that excludes
    // nothing by pen, type, style or point colour and then takes members out.
    void SetUp() override { f.set(); }
};

TEST_F(SelectionFilterTest, PenAndLineType)
{
    // Pen and line type must both pass. Pen 0 is exempt, yet with SakLStyle(1) taken out pen 0
    // with type 1 fails on its type.
    struct Case {
        int clear; // member taken out, -1 none
        uint8_t col, typ;
        bool pass;
    } cases[] = {
        {-1, 0, 0, true},
        {-1, 3, 2, true},
        {SakLcol(3), 3, 1, false},
        {SakLcol(3), 3, 0, false},
        {SakLcol(3), 4, 1, true},
        {SakLStyle(2), 3, 2, false},
        {SakLStyle(2), 3, 3, true},
        {SakLStyle(1), 0, 1, false},
        {SakLcol(10), 10, 1, false},
        {SakLcol(1), 11, 1, true},  // pens above 10 always pass
        {SakLcol(1), 0, 1, true},   // and so does pen 0
        {SakLStyle(1), 11, 2, true},
        {SakLStyle(9), 5, 9, false},
        {SakLStyle(10), 5, 10, true}, // types above 9 are never consulted
    };
    for (const Case& c : cases) {
        // Refilled for each row so that exactly one member is missing; otherwise the removals
        // would add up.
        f.set();
        if (c.clear >= 0)
            f.reset(static_cast<size_t>(c.clear));
        EXPECT_EQ(box.SyoukyoCol_Check(c.col, c.typ), c.pass)
            << c.clear << " " << int(c.col) << " " << int(c.typ);
    }
    f.reset(); // with nothing set, pen 0 with type 0 still passes
    EXPECT_TRUE(box.SyoukyoCol_Check(0, 0));
    // Pen 11 and type 10 lie just above the ranges that are looked up, so they pass even an empty
    // filter, while pen 1 below needs its member.
    EXPECT_TRUE(box.SyoukyoCol_Check(11, 10));
    EXPECT_FALSE(box.SyoukyoCol_Check(1, 0));
}

TEST_F(SelectionFilterTest, TextStyleAndPointColour)
{
    // Styles are looked up for 1 to 60 only, and anything outside fails even with every member
    // set. This is the opposite of pens, where values out of range pass.
    EXPECT_FALSE(box.SyoukyoStyle_Check(0));
    EXPECT_TRUE(box.SyoukyoStyle_Check(1));
    EXPECT_TRUE(box.SyoukyoStyle_Check(60));
    EXPECT_FALSE(box.SyoukyoStyle_Check(61));
    EXPECT_FALSE(box.SyoukyoStyle_Check(255));
    f.reset(SakLMozi(60));
    EXPECT_FALSE(box.SyoukyoStyle_Check(60));
    EXPECT_TRUE(box.SyoukyoStyle_Check(59));

    // Point colours follow the strict rule too: 1 to 10 are looked up, while 0 and 11 fail.
    EXPECT_FALSE(box.SyoukyoTen_Check(0));
    EXPECT_TRUE(box.SyoukyoTen_Check(1));
    EXPECT_TRUE(box.SyoukyoTen_Check(10));
    EXPECT_FALSE(box.SyoukyoTen_Check(11));
    f.reset(SakLTen(4));
    EXPECT_FALSE(box.SyoukyoTen_Check(4));
    // Point colours are their own members, not the pens'.
    f.set(SakLTen(4));
    f.reset(SakLcol(4));
    EXPECT_TRUE(box.SyoukyoTen_Check(4));
}

TEST_F(SelectionFilterTest, TextContentPatterns)
{
    // A double quote splits the pattern into alternatives, and the text must equal one of them
    // whole, with blanks at both ends ignored and case and character width respected. A last piece
    // "#" turns the list into exclusions: abc"def"# refuses abc and def and takes gh. A leading or
    // closing quote leaves an empty piece, which matches blank text.
    const QString abc = QStringLiteral("abc");
    const QString fullWidthAbc = QStringLiteral("ａｂｃ");
    const QString ideoSpace = QStringLiteral("\u3000");
    struct Case {
        QString pattern;
        QString text;
        bool pass;
    } cases[] = {
        {abc, abc, true},
        {abc, QStringLiteral("  abc\t"), true},
        {abc, QStringLiteral("abcd"), false},
        {abc, QStringLiteral("ABC"), false},
        {abc, fullWidthAbc, false},
        {QStringLiteral(" abc "), abc, true},
        {QStringLiteral("abc\"def"), abc, true},
        {QStringLiteral("abc\"def"), QStringLiteral("def"), true},
        {QStringLiteral("abc\"def"), QStringLiteral("gh"), false},
        {QStringLiteral("abc\"def\"#"), abc, false},
        {QStringLiteral("abc\"def\"#"), QStringLiteral("def"), false},
        {QStringLiteral("abc\"def\"#"), QStringLiteral("gh"), true},
        {QStringLiteral("abc\"def\"#"), QStringLiteral("#"), true},
        {QStringLiteral("abc\"def\" # "), QStringLiteral("xy"), true}, // "#" after trimming
        {QStringLiteral("#"), QStringLiteral("#"), true},              // no quote: no exclusion
        {QStringLiteral("#"), abc, false},
        {QStringLiteral("\"abc\""), abc, true},
        {QStringLiteral("\"abc\""), QString(), true},
        {QStringLiteral("\"abc\""), QStringLiteral("  "), true},
        {QStringLiteral("\"abc\""), QStringLiteral("x"), false},
        {QStringLiteral(" "), QStringLiteral("   "), true},
        {QStringLiteral(" "), abc, false},
        // The full-width space is a character, not a blank.
        {ideoSpace + abc, abc, false},
        {ideoSpace + abc, ideoSpace + abc, true},
        {abc, abc + ideoSpace, false},
    };
    for (const Case& c : cases) {
        // The content test reads its pattern from here, and it is active because SetUp has set
        // SakMoziMei.
        box.SunPo.MoziRetu3 = c.pattern;
        EXPECT_EQ(box.SyoukyoMozi_Check(c.text), c.pass)
            << c.pattern.toStdString() << " | " << c.text.toStdString();
    }
}

TEST_F(SelectionFilterTest, TheContentTestIsOffWithoutItsMemberOrPattern)
{
    // The text zzz never matches abc, so a pass can only mean that the test was skipped. That
    // happens when SakMoziMei is off or the pattern is empty; a pattern of one blank, by contrast,
    // is still applied and refuses abc.
    box.SunPo.MoziRetu3 = QStringLiteral("abc");
    f.reset(SakMoziMei);
    EXPECT_TRUE(box.SyoukyoMozi_Check(QStringLiteral("zzz")));
    f.set(SakMoziMei);
    EXPECT_FALSE(box.SyoukyoMozi_Check(QStringLiteral("zzz")));
    box.SunPo.MoziRetu3.clear();
    EXPECT_TRUE(box.SyoukyoMozi_Check(QStringLiteral("zzz")));
}

} // namespace

} // namespace selection_filter_test
