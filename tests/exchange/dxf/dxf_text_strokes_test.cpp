// The underline, overline and strike-through codes of an MTEXT and the
// toggles of a TEXT: which of its characters each covers, and the lines
// drawn for them beside the text, on files python3-ezdxf wrote
// (tests/data/dxf/make_text_fixtures.py) and built here, their ends worked
// by hand from the text's height and the width this program draws its
// characters (a full-width one as wide as the height, a half-width one half
// as wide, no gap between them).

#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/dxf/dxf_writer.h"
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

// Where a text starts on the paper and the angle of its base line.
struct Start {
    double x, y, angle;
};

void ExpectStarts(const std::vector<Rdata>& got, const std::vector<Start>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].mx1, want[i].x, 1e-9);
        EXPECT_NEAR(got[i].my1, want[i].y, 1e-9);
        EXPECT_NEAR(got[i].kakudo, want[i].angle, 1e-9);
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

// A TEXT's toggles: "%%u" the underline, "%%o" the overline, "%%k" the
// strike-through (either case), each from where it stands to the next of
// its letter or the text's end; none stays among the characters. A percent
// sign "%%%" before a letter is no toggle; an MTEXT keeps its "%%k" and
// drops its "%%u" and "%%o" without a line, as before.
TEST(DxfTextToggleCodes, TogglesCoverTheirCharacters)
{
    const struct {
        const char16_t* value;
        QString text;
        std::vector<uint8_t> strokes;
    } cases[] = {
        {u"%%uC1%%u X", "C1 X", {U, U, 0, 0}},
        {u"%%kAB%%k", "AB", {K, K}},
        {u"%%oA%%uB", "AB", {O, O | U}},
        {u"%%Ua%%Ob%%uc%%o", "abc", {U, U | O, O}},
        {u"%%u%%u", "", {}},
        {u"a%%ub%%u", "ab", {0, U}},
        {u"100%%%u", "100%u", {}},
        {u"%%d%%ux", QStringLiteral("°x"), {0, U}},
        {u"plain", "plain", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        const dxf::MTextLine got = dxf::TextLine(c.value, 2.5);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.strokes, c.strokes);
        EXPECT_EQ(got.height, 2.5);
        EXPECT_EQ(dxf::PlainText(c.value), c.text);
    }
    const std::vector<dxf::MTextLine> mtext = dxf::MTextLines(u"%%uA%%u%%kB%%k", 2.5);
    ASSERT_EQ(mtext.size(), 1u);
    EXPECT_EQ(mtext[0].text, "A%%kB%%k");
    EXPECT_TRUE(mtext[0].strokes.empty());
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

// TEXTs 5 high on A2 at 1/1 (tests/data/dxf/make_text_fixtures.py), each
// character 2.5 wide: "%%uC1%%u X" by its bottom left at (100, 200) opens as
// "C1 X", the line under C1 a fifth of the height below the base line, from
// (100, 199) to (105, 199), in the text's pen, group and layer (red, on
// NOTES), solid though the text is dashed. "%%kAB%%k" at (100, 150): "AB"
// struck through half way up, (100, 152.5) to (105, 152.5). "%%oA%%uB" at
// (100, 100), neither closed: AB under the overline a fifth over the top,
// (100, 106) to (105, 106); B underlined, (102.5, 99) to (105, 99); the
// underline first, as an MTEXT's. "a%%ub%%u", 4 high at a width factor of 2,
// by its right end at (300, 200): each character 4 wide, the text from 292,
// b underlined from (296, 199.2) to (300, 199.2). "%%uC1" turned 90 degrees
// at (400, 100): the line a unit to its right, (401, 100) to (401, 105).
// "%%uAB%%uCD" written backward at (100, 300) reads forward over the area the
// writer's covers, from (90, 300): its AB from (90, 299) to (95, 299). An
// attribute "%%uA-101%%u" 2.5 high at (500, 300): its five characters 6.25
// long, the line half a unit below, (500, 299.5) to (506.25, 299.5).
TEST_F(DxfTextStrokes, TextTogglesDrawTheirLinesWorkedByHand)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_text_toggles.dxf"));
    EXPECT_EQ(reader->k, 1);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(' ').toStdString();
    EXPECT_EQ(textStrings(), (QStringList{"C1 X", "AB", "AB", "ab", "C1", "ABCD", "A-101"}));
    ExpectStarts(of(DrMozi),
                 {{100, 200, 0}, {100, 150, 0}, {100, 100, 0}, {292, 200, 0}, {400, 100, 90}, {90, 300, 0}, {500, 300, 0}});
    ExpectLines(of(DrSen), {
                               {100, 199, 105, 199},
                               {100, 152.5, 105, 152.5},
                               {102.5, 99, 105, 99},
                               {100, 106, 105, 106},
                               {296, 199.2, 300, 199.2},
                               {401, 100, 401, 105},
                               {90, 299, 95, 299},
                               {500, 299.5, 506.25, 299.5},
                           });
    const auto& all = store().Fdata;
    ASSERT_EQ(all.size(), 15u);
    EXPECT_TRUE(all[0].isText());
    EXPECT_EQ(all[1].ztyp, DrSen) << "each text followed by its lines";
    EXPECT_EQ(all[1].typ, 1);
    EXPECT_EQ(all[1].col, all[0].col);
    EXPECT_EQ(all[1].glp, all[0].glp);
    EXPECT_EQ(all[1].lay, all[0].lay);
    EXPECT_NE(all[1].col, all[3].col) << "red, not the next text's colour";
}

// A DXF save writes a text read with its toggles as the text it opened as
// and each of its lines as a line beside it: read back, the drawing is the
// same, the text "C1 X" and the line under C1 from (100, 199) to (105, 199)
// where they were; the written TEXT holds no toggle.
TEST_F(DxfTextStrokes, TogglesSavedAndReadBack)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_text_toggles.dxf"));
    const QStringList texts = textStrings();
    const std::vector<Rdata> lines = of(DrSen), starts = of(DrMozi);
    dxf::TDXF1 writer(cad->FPapa_No, cad->FWriteGrupe_No, cad->FGrupe_Scale, store(), cad->FMyMoziRetu);
    writer.DxfRead_Check = store().FRead_Check;
    writer.Pen_color = cad->Pen_color;
    writer.placement = cad->FDxfPlacement;
    const QString back = at("back.dxf");
    ASSERT_TRUE(writer.DataOut(back, store().Fdata));
    EXPECT_FALSE(ReadFile(back).contains("%%")) << "no toggle written";
    const std::map<QString, QString> first = FirstDxfEntity(ReadFile(back), QStringLiteral("TEXT"));
    ASSERT_TRUE(first.contains(QStringLiteral("1")));
    EXPECT_EQ(first.at(QStringLiteral("1")), QStringLiteral("C1 X"));

    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    ASSERT_TRUE(reader->Datain(back, *cad, 2));
    EXPECT_EQ(textStrings(), texts);
    ExpectLines(of(DrSen), [&] {
        std::vector<Ends> e;
        for (const Rdata& d : lines)
            e.push_back({d.x1, d.y1, d.x2, d.y2});
        return e;
    }());
    ASSERT_FALSE(of(DrSen).empty());
    EXPECT_NEAR(of(DrSen)[0].x1, 100, 1e-9);
    EXPECT_NEAR(of(DrSen)[0].y1, 199, 1e-9);
    EXPECT_NEAR(of(DrSen)[0].x2, 105, 1e-9);
    std::vector<Start> want;
    for (const Rdata& d : starts)
        want.push_back({d.mx1, d.my1, d.kakudo});
    ExpectStarts(of(DrMozi), want);
}

// MTEXTs "\LAB\lCD" 5 high by their bottom left, each mirrored another way
// (tests/data/dxf/make_text_fixtures.py), on A2 at 1/1. A text of this
// program cannot be mirrored: it stays upright along its mirrored base line,
// reads forward from the far end of the area the writer's text covers, and
// its underline runs under the AB it reads, 5 long, a fifth of the height
// below its base line on the side away from its top.
// - Seen from below along the world's x at (100, 200): the writer's text
//   runs right, hanging below its base line; here it runs back from (110,
//   200) at 180 degrees, AB under the line from (110, 201) to (105, 201).
// - Turned half round at (300, 200), no mirror: from (300, 200) at 180, AB
//   from (300, 201) to (295, 201).
// - Seen from below and turned half round at (100, 100), the text mirrored
//   across the world's y axis: the writer's text runs left of its point,
//   upright; here it reads from (90, 100) at 0, AB from (90, 99) to (95, 99).
// - Seen from below at the rotation 0 at (300, 100), an angle of the plane's
//   own axes: as the one before, from (290, 100), AB from (290, 99) to (295,
//   99).
// - "\LAB\l\PCD" seen from below by its top left at (100, 300): its lines
//   stack upward, as its top is down; "AB" from (105, 305) at 180, its line
//   from (105, 306) to (100, 306); "CD" 5 * 5/3 further up, from (105, 305 +
//   25/3).
// - The block of the MTEXT inserted at (500, 100) with an x scale of -1:
//   from (490, 100) at 0, AB from (490, 99) to (495, 99).
TEST_F(DxfTextStrokes, MirroredMTextStrokesStandWithTheirCharacters)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_mtext_mirrored_strokes.dxf"));
    EXPECT_EQ(reader->k, 1);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(' ').toStdString();
    EXPECT_EQ(textStrings(), (QStringList{"ABCD", "ABCD", "ABCD", "ABCD", "AB", "CD", "ABCD"}));
    ExpectStarts(of(DrMozi), {{110, 200, 180},
                              {300, 200, 180},
                              {90, 100, 0},
                              {290, 100, 0},
                              {105, 305, 180},
                              {105, 305 + 25.0 / 3, 180},
                              {490, 100, 0}});
    ExpectLines(of(DrSen), {
                               {110, 201, 105, 201},
                               {300, 201, 295, 201},
                               {90, 99, 95, 99},
                               {290, 99, 295, 99},
                               {105, 306, 100, 306},
                               {490, 99, 495, 99},
                           });
}

} // namespace dxf_text_strokes_test
