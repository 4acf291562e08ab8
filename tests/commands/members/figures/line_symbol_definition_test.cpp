// Reading line-symbol definition texts: titles and comments, separators,
// the kinds of rows, the tokens' defaults, point codes that join a label's
// frame, connection lines, arcs, labels with their anchors, the scale row
// and symbols past the count.

#include "commands/members/figures/line_symbol_definition.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace line_symbol_definition_test {

namespace {

// Style 3: characters 2 mm wide, 3 mm high, no gap.
TSenkigouobj Reader()
{
    TSenkigouobj s(1);
    s.MoziRetu[3].Haba = 20;
    s.MoziRetu[3].takasa = 30;
    s.MoziRetu[3].Pitch = 0;
    return s;
}

// A collection of `count` symbols: the title, the count row, then the rows.
QStringList Text(int count, const QStringList& rows)
{
    QStringList t{QStringLiteral("#線記号 テスト"), QString::number(count)};
    t += rows;
    return t;
}

} // namespace

TEST(LineSymbolDefinition, SymbolsAreNumberedBySeparatorsAndNamedByTheirFirstRow)
{
    const QStringList text = Text(2, {
                                         "999",
                                         "3 窓 記号",
                                         "0 0 0 0 10 0 1 1 0",
                                         "999",
                                         "1 扉",
                                         "# a comment with 99",
                                         "0 0 0 0 0 10 3 2 4",
                                         "0 0 0 10 5 10 3 2 4",
                                     });
    TSenkigouobj s = Reader();
    s.Senkiview(text, 2, 0, 1, 1, 0);
    EXPECT_EQ(s.ZenMeisyou(), QStringLiteral("#線記号 テスト"));
    EXPECT_EQ(s.Sousu(), 2);
    EXPECT_EQ(s.Meisyou(), QStringLiteral("扉"));
    EXPECT_EQ(s.Sizikaisu(), 1);
    ASSERT_EQ(s.kazu, 2);
    ASSERT_EQ(s.TSenkiData.size(), 2u);
    const Rdata& r = s.TSenkiData[0];
    EXPECT_EQ(r.ztyp, DrSen);
    EXPECT_EQ(r.y2, 10);
    EXPECT_EQ(r.col, 3);
    EXPECT_EQ(r.typ, 2);
    EXPECT_EQ(r.lay, 4);

    TSenkigouobj first = Reader();
    first.Senkiview(text, 1, 0, 1, 1, 0);
    EXPECT_EQ(first.Meisyou(), QStringLiteral("窓 記号"));
    EXPECT_EQ(first.Sizikaisu(), 3);
    ASSERT_EQ(first.TSenkiData.size(), 1u);
    EXPECT_EQ(first.TSenkiData[0].x2, 10);
}

TEST(LineSymbolDefinition, RowsThatSeparateAndRowsThatDoNot)
{
    struct Case {
        const char* row;
        bool separates;
    };
    const Case cases[] = {
        {"999", true},
        {"99 1 2", true},
        {"-99 1", true},
        {"199 0", true},
        {"0 99 1 1 2 2", true}, // "99" at the third character
        {"12 99 0", true},
        {"123 99 0 0 1 1", false},
        {" #0 0 0 0 1 1", false}, // a blank before "#": an ordinary row
    };
    for (const Case& c : cases) {
        // Symbol 1 is the row itself, then a line; a separating row opens
        // symbol 1 with nothing of its own before the line.
        TSenkigouobj s = Reader();
        s.Senkiview(Text(5, {"999", "1 ab", c.row, "0 0 0 0 7 7"}), 1, 0, 1, 1, 0);
        EXPECT_EQ(s.count9, c.separates ? 2 : 1) << c.row;
        EXPECT_EQ(s.TSenkiData.size(), c.separates ? 0u : 2u) << c.row;
    }
}

TEST(LineSymbolDefinition, MissingTokensReadAsZero)
{
    TSenkigouobj s = Reader();
    s.Senkiview(Text(1, {"999", "1 a", "0 0 1 2 3 4"}), 1, 0, 1, 1, 0);
    ASSERT_EQ(s.TSenkiData.size(), 1u);
    const Rdata& r = s.TSenkiData[0];
    EXPECT_EQ(r.col, 2); // colour 0 becomes 2
    EXPECT_EQ(r.typ, 0);
    EXPECT_EQ(r.lay, 0);
    EXPECT_EQ(r.x1, 1);
    EXPECT_EQ(r.y2, 4);
}

TEST(LineSymbolDefinition, ALabelsFrameAnchorsTheLinesAfterIt)
{
    const QStringList rows = {
        "999",
        "1 lab",
        "0 0 10 20 20 20 0 800 0 \"AB\"$ xyz",
        "305 0 -5 0 5 0 1 1 0",
        "316 320 0 0 0 0 1 1 0",
        "0 0 1 1 1 1 0 8 0 \"CD",
    };
    TSenkigouobj s = Reader();
    s.Senkiview(Text(1, rows), 1, 0, 1, 1, 0);
    ASSERT_EQ(s.StrData(), (QStringList{"AB", "CD"}));
    ASSERT_EQ(s.TSenkiData.size(), 4u);
    const Rdata& t = s.TSenkiData[0];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.no, 3);
    EXPECT_EQ(t.kakudo, 0);
    EXPECT_EQ(t.s, 0);
    // Anchor 8 (top right) on (10, 20): the box 2 x 3 runs from (8, 17).
    EXPECT_EQ(t.mx1, 8);
    EXPECT_EQ(t.my1, 17);
    EXPECT_EQ(t.mx2, 10);
    // Anchor point 5 (middle right) is (10, 18.5): the line starts there
    // moved by (-5, 0) and ends at (5, 0), colour 1.
    const Rdata& l = s.TSenkiData[1];
    EXPECT_EQ(l.x1, 5);
    EXPECT_EQ(l.y1, 18.5);
    EXPECT_EQ(l.x2, 5);
    EXPECT_EQ(l.y2, 0);
    EXPECT_EQ(l.col, 1);
    EXPECT_EQ(l.sflg1, 255);
    // 316: the x of point 6 (top left); 320: the y of point 0.
    const Rdata& m = s.TSenkiData[2];
    EXPECT_EQ(m.x1, 8);
    EXPECT_EQ(m.y1, 0);
    EXPECT_EQ(m.x2, 0);
    EXPECT_EQ(m.y2, 17);
    // A one-character anchor token counts as 0; the label runs to the end.
    const Rdata& t2 = s.TSenkiData[3];
    EXPECT_EQ(t2.mx1, 1);
    EXPECT_EQ(t2.my1, 1);
}

TEST(LineSymbolDefinition, ConnectionLinesStartAtTheFartherEnd)
{
    TSenkigouobj s = Reader();
    s.Senkiview(Text(1, {"999", "1 a", "100 0 1 1 10 10 1 1 0", "100 0 10 10 1 1 1 1 0",
                          "0 229 3 4 -4 -3 1 1 0"}),
                1, 0, 1, 1, 0);
    ASSERT_EQ(s.TSenkiData.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        const Rdata& r = s.TSenkiData[i];
        EXPECT_EQ(r.col, 11);
        EXPECT_EQ(r.x1, 10) << i;
        EXPECT_EQ(r.x2, 1) << i;
    }
    // A tie: the second written point starts.
    EXPECT_EQ(s.TSenkiData[2].x1, -4);
    EXPECT_EQ(s.TSenkiData[2].col, 11);
}

TEST(LineSymbolDefinition, ArcRowsLabelsWithAnEAndPoints)
{
    const QStringList rows = {
        "999",
        "1 a",
        "0 0 5 5 0 360 3 2 1 e 2.5 0",
        "0 0 5 5 -90 400 3 2 1 e 2.5 0",
        "8 0 0 0 90 180 1 1 1 e 1 0.5",
        "0 0 0 0 0 0 7 1 1 e 1",
        "0 0 1 1 2 2 0 0 0 \"some text",
        "0 0 7 8 30000",
    };
    TSenkigouobj s = Reader();
    s.Senkiview(Text(1, rows), 1, 0, 1, 1, 0);
    ASSERT_EQ(s.TSenkiData.size(), 6u);
    const Rdata& a = s.TSenkiData[0];
    EXPECT_EQ(a.ztyp, Dren);
    EXPECT_EQ(a.r, 2.5);
    EXPECT_EQ(a.henpei, 1); // 0 becomes 1
    // Angles folded once into (0, 360]: 0 is 360, 360 itself 0.
    EXPECT_EQ(a.kaisikaku, 360);
    EXPECT_EQ(a.syurokaku, 0);
    EXPECT_EQ(s.TSenkiData[1].kaisikaku, 270);
    EXPECT_EQ(s.TSenkiData[1].syurokaku, 40);
    EXPECT_EQ(a.col, 3);
    EXPECT_EQ(s.TSenkiData[2].col, 11); // first code 8: auxiliary
    EXPECT_EQ(s.TSenkiData[2].henpei, 0.5);
    EXPECT_EQ(s.TSenkiData[3].col, 11); // colour 7: auxiliary
    EXPECT_EQ(s.TSenkiData[4].ztyp, Dren); // "text" holds an e
    const Rdata& p = s.TSenkiData[5];
    EXPECT_EQ(p.ztyp, DrTen);
    EXPECT_EQ(p.tx1, 7);
    EXPECT_EQ(p.ty1, 8);
    EXPECT_TRUE(s.StrData().isEmpty());
}

TEST(LineSymbolDefinition, AScaleRowGivesNoRecord)
{
    TSenkigouobj s = Reader();
    s.Senkiview(Text(1, {"999", "1 a", "762 2.5 x", "0 0 0 0 1 1"}), 1, 0, 1, 1, 0);
    EXPECT_EQ(s.BaiSyori(), 762);
    EXPECT_EQ(s.Bpoint.x, 2.5);
    EXPECT_EQ(s.Bpoint.y, 1);
    EXPECT_EQ(s.TSenkiData.size(), 1u);
}

TEST(LineSymbolDefinition, SymbolsPastTheCountOrMissingGiveNothing)
{
    const QStringList text = Text(1, {"999", "1 a", "0 0 0 0 1 1", "999", "1 b", "0 0 0 0 2 2"});
    TSenkigouobj beyond = Reader();
    beyond.Senkiview(text, 2, 0, 1, 1, 0);
    EXPECT_TRUE(beyond.TSenkiData.empty());
    EXPECT_TRUE(beyond.Meisyou().isEmpty());
    TSenkigouobj missing = Reader();
    missing.Senkiview(Text(9, {"999", "1 a", "0 0 0 0 1 1"}), 5, 0, 1, 1, 0);
    EXPECT_TRUE(missing.TSenkiData.empty());
    EXPECT_EQ(missing.kazu, 0);
    // Without a title only symbol 0 can be read.
    TSenkigouobj untitled = Reader();
    untitled.Senkiview({"0 0 0 0 3 3", "999", "1 a", "0 0 0 0 1 1"}, 0, 0, 1, 1, 0);
    ASSERT_EQ(untitled.TSenkiData.size(), 1u);
    EXPECT_EQ(untitled.TSenkiData[0].x2, 3);
}

TEST(LineSymbolDefinition, ValuesOutsideTheirBytesTakeOne)
{
    TSenkigouobj s = Reader();
    s.Senkiview(Text(1, {"999", "1 a", "250 0 0 0 1 1 300 -2 77", "0 0 0 0 1 1 x y"}), 1, 0, 1, 1, 0);
    ASSERT_EQ(s.TSenkiData.size(), 2u);
    EXPECT_EQ(s.TSenkiData[0].col, 1);
    EXPECT_EQ(s.TSenkiData[0].typ, 1);
    EXPECT_EQ(s.TSenkiData[0].lay, 0);
    EXPECT_EQ(s.TSenkiData[0].sflg1, 250);
    // Words where numbers belong: the defaults.
    EXPECT_EQ(s.TSenkiData[1].col, 1);
    EXPECT_EQ(s.TSenkiData[1].typ, 1);
}

} // namespace line_symbol_definition_test
