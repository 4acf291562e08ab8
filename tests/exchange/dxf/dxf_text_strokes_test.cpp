// The underline, overline and strike-through codes of an MTEXT: which of
// its characters each covers, and the lines drawn for them beside the text,
// on files python3-ezdxf wrote (tests/data/dxf/make_text_fixtures.py) and
// built here, their ends worked by hand from the text's height and the
// width this program draws its characters (a full-width one as wide as the
// height, a half-width one half as wide, no gap between them).

#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "model/text_extent_length.h"

#include <cmath>
#include <vector>

namespace dxf_text_strokes_test {

using namespace exchangetest;

namespace {

constexpr uint8_t U = dxf::StrokeUnder, O = dxf::StrokeOver, K = dxf::StrokeThrough;

struct Ends {
    double x1, y1, x2, y2;
};

struct DxfTextStrokes : DxfFileTest {};

void ExpectLines(const std::vector<Rdata>& got, const std::vector<Ends>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x1, want[i].x1, 1e-9);
        EXPECT_NEAR(got[i].y1, want[i].y1, 1e-9);
        EXPECT_NEAR(got[i].x2, want[i].x2, 1e-9);
        EXPECT_NEAR(got[i].y2, want[i].y2, 1e-9);
    }
}

} // namespace

// Each code covers the characters from where it is turned on to where it
// is turned off, or to the end of its braces; one never turned off runs to
// the end of the text, across its paragraphs; codes combine; a code turned
// off that was never on, and an escaped backslash before a letter, change
// nothing. A line wrapped in its column keeps the strokes of the
// characters it holds.
TEST(DxfMTextStrokeCodes, StrokesCoverTheirCharacters)
{
    const dxf::TextRunWidth width = [](const QString& run) { return TextExtentLength(run, 10, 0); };
    const struct {
        const char16_t* value;
        double column;
        std::vector<std::pair<QString, std::vector<uint8_t>>> lines;
    } cases[] = {
        {u"a\\Lbc\\ld", 0, {{"abcd", {0, U, U, 0}}}},
        {u"{\\Lab}cd", 0, {{"abcd", {U, U, 0, 0}}}},
        {u"a\\Kb\\P{\\H2x;c}", 0, {{"ab", {0, K}}, {"c", {K}}}},
        {u"\\L\\Oab\\lc\\o\\Kd", 0, {{"abcd", {U | O, U | O, O, K}}}},
        {u"  \\Lab", 0, {{"  ab", {0, 0, U, U}}}},
        {u"\\Oa\\~b", 0, {{"a b", {O, O, O}}}},
        {u"ab", 0, {{"ab", {}}}},
        {u"\\l\\o\\kab\\L", 0, {{"ab", {}}}},
        {u"a\\\\Lb", 0, {{"a\\Lb", {}}}},
        {u"\\Laa bb\\l cc", 1, {{"aa", {U, U}}, {"bb", {U, U}}, {"cc", {}}}},
        {u"\\Laa b\\lb cc", 2.5, {{"aa bb", {U, U, U, U, 0}}, {"cc", {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.value).toStdString() << " in " << c.column);
        const std::vector<dxf::MTextLine> got = dxf::MTextLines(c.value, 2.5, c.column, width);
        ASSERT_EQ(got.size(), c.lines.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.lines[i].first) << i;
            EXPECT_EQ(got[i].strokes, c.lines[i].second) << i;
        }
    }
}

// "柱 \LC1\l 梁 \OB1\o \K取消\k", 5 high: 柱 5 wide, each blank and each of
// C, 1, B 2.5, 取 and 消 5; so C1 runs from 7.5 to 12.5 along the base line,
// B1 from 22.5 to 27.5, 取消 from 30 to 40. The underline lies a fifth of
// the height below the base line (-1), the overline a fifth over the top
// (6), the strike-through through the middle (2.5): at (100, 200) by its
// bottom left; turned 90 degrees at (300, 100), across to the left of the
// base line; by its bottom centre at (400, 300), from 380, the text 40 long.
// "{\Lab}cd \Kef\Pgh" at (100, 100) by its bottom left: its first line's
// base 5 * 5/3 above the second's, on the point; ab from 0 to 5, ef from
// 12.5 to 17.5, and gh, struck through too, from 0 to 5. "\LAB\l", 2.5
// high, in a block inserted at (500, 100) turned 90 degrees: 2.5 long, half
// a unit to the right. Each line in the text's pen (red, pen 5, on the
// layer NOTES; green, pen 3), group and layer, solid though the text's line
// type is dashed. In both releases.
TEST_F(DxfTextStrokes, LinesUnderOverAndThroughWorkedByHand)
{
    for (const char* name : {"ezdxf_r2000_mtext_strokes.dxf", "ezdxf_r2018_mtext_strokes.dxf"}) {
        SCOPED_TRACE(name);
        boxes.clear();
        ASSERT_TRUE(fixture(name));
        EXPECT_EQ(reader->k, 1);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(' ').toStdString();
        const double s = 5.0 * 5 / 3;
        ExpectLines(of(DrSen), {
                                     {107.5, 199, 112.5, 199},
                                     {122.5, 206, 127.5, 206},
                                     {130, 202.5, 140, 202.5},
                                     {301, 107.5, 301, 112.5},
                                     {294, 122.5, 294, 127.5},
                                     {297.5, 130, 297.5, 140},
                                     {387.5, 299, 392.5, 299},
                                     {402.5, 306, 407.5, 306},
                                     {410, 302.5, 420, 302.5},
                                     {100, 100 + s - 1, 105, 100 + s - 1},
                                     {112.5, 100 + s + 2.5, 117.5, 100 + s + 2.5},
                                     {100, 102.5, 105, 102.5},
                                     {500.5, 100, 500.5, 102.5},
                                 });
        // Each text followed by its lines.
        const auto& all = store().Fdata;
        const Rdata* text = nullptr;
        std::vector<uint8_t> pens;
        for (const Rdata& d : all) {
            if (d.isText()) {
                text = &d;
                continue;
            }
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(d.typ, 1);
            EXPECT_EQ(d.col, text->col);
            EXPECT_EQ(d.glp, text->glp);
            EXPECT_EQ(d.lay, text->lay);
            pens.push_back(d.col);
        }
        ASSERT_EQ(pens.size(), 13u);
        EXPECT_EQ(pens[0], 5);
        EXPECT_EQ(pens[3], 3);
    }
}

// A drawing three A2 sheets wide opens at 1/3: an MTEXT 3.5 high stands
// 3.5 / 3 = 1.1667 high on paper, in the style of 1.2 mm this program
// gives it (its sizes to the nearest tenth). Its underlined "AB" at
// (300, 300) is drawn 2 * 0.6 = 1.2 long from (100, 100): the line under it
// runs as far, 0.24 below the base line; not 2 * 0.5833 = 1.1667 long, as
// the file's size would make it, short of the text's end. The text takes
// the pen of its layer "0", which no table lists (colour 7, pen 2), and so
// does the line.
TEST_F(DxfTextStrokes, LinesAsLongAsTheTextDrawn)
{
    ASSERT_TRUE(read("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0\n20\n0\n9\n$EXTMAX\n10\n1782\n20\n1260\n"
                     "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                     "0\nMTEXT\n8\n0\n10\n300\n20\n300\n40\n3.5\n71\n7\n1\n\\LAB\\l\n"
                     "0\nENDSEC\n0\nEOF\n"));
    EXPECT_EQ(reader->k, 3);
    ASSERT_EQ(textStrings(), QStringList{"AB"});
    EXPECT_EQ(cad->FMyMoziRetu[of(DrMozi)[0].no].takasa, 12);
    ExpectLines(of(DrSen), {{100, 100 - 0.24, 101.2, 100 - 0.24}});
    EXPECT_EQ(of(DrSen).at(0).col, 2);
}

} // namespace dxf_text_strokes_test
