// The figure command language: every command and its fields, the text-style
// slots, malformed lines that end the loading, and the built-in figure of
// the RC beam section.

#include "calc/figure_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace figure_text_test {

using namespace calc;

// Feeds one line of each command through the parser in a single call, so a field landing in the
// wrong member or list shows up here. The values within a line mostly differ, which exposes
// swapped fields.
TEST(FigureText, EachCommandFillsItsItem)
{
    FigureTextItems items;
    // The unknown command XX and the empty line must be passed over without making the parse fail.
    ASSERT_TRUE(ParseFigureText({"MO,1,3,20,24,5", "L2,0,1.5,2,3,4.25,2,6", "ST,1,5,6,30,1,ＲＣ梁",
                                 "RP,0,7,8,4", "CC,2,1,2,3,4,5,6,7,9,1", "XX,anything", ""},
                                items));
    EXPECT_EQ(items.moCount, 1);
    EXPECT_EQ(items.MyMoziRetu[0].col, 3);
    // Label 1 sits at index 0.
    EXPECT_EQ(items.MyMoziRetu[0].height, 24);
    ASSERT_EQ(items._Lsen.size(), 1u);
    EXPECT_FLOAT_EQ(items._Lsen[0].y2, 4.25f);
    EXPECT_EQ(items._Lsen[0].typ, 2);
    EXPECT_EQ(items._Lsen[0].col, 6);
    ASSERT_EQ(items._Lmozi.size(), 1u);
    EXPECT_EQ(items._Lmozi[0].s, QStringLiteral("ＲＣ梁"));
    EXPECT_FLOAT_EQ(items._Lmozi[0].kakudo, 30);
    EXPECT_EQ(items._Lmozi[0].lay, 1);
    ASSERT_EQ(items._Lten.size(), 1u);
    EXPECT_EQ(items._Lten[0].col, 4);
    ASSERT_EQ(items._Lenko.size(), 1u);
    EXPECT_FLOAT_EQ(items._Lenko[0].katamuki, 7);
    EXPECT_EQ(items._Lenko[0].typ, 9);
}

TEST(FigureText, TheEleventhStyleLineOverwritesSlotTen)
{
    QStringList lines;
    // Heights are ten times the label, so a slot's height tells which line filled it: index 9
    // first takes 100, then 110 from line eleven, while index 8 keeps 90.
    for (int i = 1; i <= 11; ++i)
        lines << QStringLiteral("MO,%1,2,10,%2,0").arg(i).arg(10 * i);
    FigureTextItems items;
    ASSERT_TRUE(ParseFigureText(lines, items));
    EXPECT_EQ(items.MyMoziRetu[8].height, 90);
    EXPECT_EQ(items.MyMoziRetu[9].label, 11);
    EXPECT_EQ(items.MyMoziRetu[9].height, 110);
}

TEST(FigureText, AMalformedLineEndsTheLoadingAndKeepsTheItemsBefore)
{
    const char* bad[] = {
        "L2,0,1,2,3,4,1",         // a field short
        "L2,0,1,2,3,4,1,2,3",     // a field too many
        "L2,256,1,2,3,4,1,2",     // a layer beyond a byte
        "L2,-1,1,2,3,4,1,2",      // negative layer
        "L2,0,1,x,3,4,1,2",       // no number
        "MO,1,1,20,65536,0",      // beyond 16 bits
        "ST,0,1,2,0,8,a,b",       // a comma in the text
        "ST,0,1,2,0,8",           // no text
        "RP,0,1e40,2,1",          // beyond single precision
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        FigureTextItems items;
        // Starts at -1, so the 1 checked below, a zero-based line index, can only come from the
        // parser.
        int at = -1;
        // A good line stands on either side of the bad one: the first must survive, the RP after
        // it must never be read.
        EXPECT_FALSE(ParseFigureText({"L2,0,0,0,1,1,1,2", QString::fromUtf8(line), "RP,0,1,1,1"},
                                     items, &at));
        EXPECT_EQ(at, 1);
        EXPECT_EQ(items._Lsen.size(), 1u);
        EXPECT_TRUE(items._Lten.empty());
    }
}

TEST(FigureText, TheRcBeamFigureHasItsStylesLinesTextsAndPoints)
{
    const QStringList lines = RcBeamFigureLines();
    EXPECT_EQ(lines.size(), 393);
    FigureTextItems items;
    ASSERT_TRUE(ParseFigureText(lines, items));
    // 10 + 359 + 17 + 7 = 393, the number of lines, so no line of the figure is silently ignored.
    EXPECT_EQ(items.moCount, 10);
    EXPECT_EQ(items._Lsen.size(), 359u);
    EXPECT_EQ(items._Lmozi.size(), 17u);
    EXPECT_EQ(items._Lten.size(), 7u);
    EXPECT_TRUE(items._Lenko.empty());
    int perLayer[16] = {};
    for (const Rsen& s : items._Lsen) {
        // Must stay fatal and come before the increment: a layer may go up to 255, past the end of
        // perLayer.
        ASSERT_LT(s.lay, 16);
        ++perLayer[s.lay];
        EXPECT_GE(s.x1, 0);
        EXPECT_LE(s.x2, 150.2f);
        EXPECT_LE(s.y2, 100.6f);
    }
    // 170 + 185 + 4 = 359, which leaves no line on another layer.
    EXPECT_EQ(perLayer[0], 170);
    EXPECT_EQ(perLayer[1], 185);
    EXPECT_EQ(perLayer[15], 4);
    EXPECT_EQ(items.MyMoziRetu[9].height, 50);
    EXPECT_EQ(items._Lmozi[4].s, QStringLiteral("ＲＣ梁断面図"));
}

} // namespace figure_text_test
