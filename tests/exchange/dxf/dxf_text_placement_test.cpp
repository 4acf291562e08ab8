// Where the texts of a DXF file stand: by their alignment points and
// attachment points, fitted between two points, mirrored, and MTEXTs with
// an embedded object and in columns; the control characters of caret
// notation. The files are python3-ezdxf's
// (tests/data/dxf/make_text_fixtures.py and make_mtext_column_fixtures.py),
// and the places expected are those that reader's text-line helper gives
// when it measures as this program does (the first script prints them),
// those of the columns worked by hand.

#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "canvas/text_extent.h"
#include "model/text_extent_length.h"
#include "support/test_data.h"

#include <QFile>

#include <cmath>
#include <limits>
#include <tuple>

namespace dxf_text_placement_test {

using namespace exchangetest;

namespace {

struct Box {
    double x0, y0, x1, y1;
};

struct DxfTexts : DxfFileTest {
    std::vector<Rdata> texts() const
    {
        std::vector<Rdata> r;
        for (const Rdata& d : cad->MyDraw1->Fdata)
            if (d.isText())
                r.push_back(d);
        return r;
    }
    QString string(const Rdata& d) const { return cad->MyDraw1->FStrList.at(d.s); }
    QStringList strings() const
    {
        QStringList r;
        for (const Rdata& d : texts())
            r << string(d);
        return r;
    }
    const Rmoziretu2& style(const Rdata& d) const { return cad->FMyMoziRetu[d.no]; }
    // Where each text named starts, the file read at its scale 1 and read
    // without a word; `strings` the whole drawing's texts in order.
    struct Start {
        const char* text;
        double x, y, angle;
    };
    void expectStarts(std::initializer_list<Start> starts) const
    {
        EXPECT_EQ(reader->k, 1);
        EXPECT_TRUE(messages().isEmpty());
        QStringList all;
        for (const Start& w : starts)
            all << QLatin1String(w.text);
        ASSERT_EQ(strings(), all);
        const std::vector<Rdata> t = texts();
        size_t i = 0;
        for (const Start& w : starts) {
            SCOPED_TRACE(w.text);
            const Rdata& d = t[i++];
            EXPECT_NEAR(d.mx1, w.x, 0.01);
            EXPECT_NEAR(d.my1, w.y, 0.01);
            EXPECT_NEAR(d.kakudo, w.angle, 1e-9);
            EXPECT_EQ(style(d).takasa, 25);
        }
    }
    // The area a text covers here: from its start along to its end point,
    // as high as its style.
    Box covers(const Rdata& d) const
    {
        const double h = style(d).takasa * 0.1;
        const double a = d.kakudo * M_PI / 180;
        const double ux = -std::sin(a) * h, uy = std::cos(a) * h;
        const double xs[] = {d.mx1, d.mx2, d.mx1 + ux, d.mx2 + ux};
        const double ys[] = {d.my1, d.my2, d.my1 + uy, d.my2 + uy};
        return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                *std::max_element(ys, ys + 4)};
    }
};

void ExpectCovers(const Box& got, const Box& want)
{
    EXPECT_NEAR(got.x0, want.x0, 0.01);
    EXPECT_NEAR(got.y0, want.y0, 0.01);
    EXPECT_NEAR(got.x1, want.x1, 0.01);
    EXPECT_NEAR(got.y1, want.y1, 0.01);
}

} // namespace

// An MTEXT of two columns as the 2018 release writes it: the direction,
// insertion point and column width repeated in its embedded object are not
// the text's, so it stands at its own point, level, 2.5 high; its second
// column one column width and gutter (40 and 5) to the right of the first.
TEST_F(DxfTexts, MTextEmbeddedObjectIsNoPartOfTheText)
{
    ASSERT_TRUE(fixture("ezdxf_r2018_mtext_columns.dxf"));
    EXPECT_EQ(reader->k, 1);
    ASSERT_EQ(strings(), (QStringList{"Column one", "Column two", "Plain"}));
    const std::vector<Rdata> t = texts();
    // Attached at its top left: the first line's base one height below.
    const struct {
        double x, y;
    } want[] = {{100, 47.5}, {145, 47.5}, {100, 17.5}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(t[i].mx1, want[i].x, 0.01);
        EXPECT_NEAR(t[i].my1, want[i].y, 0.01);
        EXPECT_EQ(t[i].kakudo, 0);
        EXPECT_EQ(style(t[i]).takasa, 25);
        EXPECT_EQ(style(t[i]).Haba, 25);
    }
    EXPECT_TRUE(messages().isEmpty());
}

// MTEXTs 2.5 high attached at their top left, in columns 40 wide with a
// gutter of 5 (tests/data/dxf/make_mtext_column_fixtures.py): each column
// starts 45 to the right of the one before it (along the text's direction),
// its first base line level with the first column's, one height below the
// MTEXT's point; a paragraph break within a column is a line 5/3 of the
// height lower. An MTEXT without columns takes its column break for a new
// line. In the block inserted turned 90 degrees at (300, 100), the MTEXT at
// (10, 20) has its second column's start at (55, 17.5), which the insertion
// puts at (300 - 17.5, 100 + 55).
TEST_F(DxfTexts, MTextColumnsOfTheEmbeddedObjectStandSideBySide)
{
    ASSERT_TRUE(fixture("ezdxf_r2018_mtext_column_kinds.dxf"));
    expectStarts({
        {"Column one", 100, 47.5, 0},
        {"Column two", 145, 47.5, 0},
        {"Column three", 190, 47.5, 0},
        {"One", 100, 147.5, 0},
        {"Two", 100, 147.5 - 2.5 * 5 / 3, 0},
        {"Three", 145, 147.5, 0},
        // Columns of heights of their own break where the file breaks them.
        {"Four", 100, 247.5, 0},
        {"Five", 145, 247.5, 0},
        {"Turned one", 402.5, 50, 90},
        {"Turned two", 402.5, 95, 90},
        {"Six", 100, 347.5, 0},
        {"Seven", 100, 347.5 - 2.5 * 5 / 3, 0},
        {"Block one", 282.5, 110, 90},
        {"Block two", 282.5, 155, 90},
    });
}

// The releases before 2018 keep an MTEXT's columns in its XDATA: each
// column a linked MTEXT at its own point (whose first holds a column break
// at its end), or all of them in one MTEXT, its column breaks in its text.
TEST_F(DxfTexts, MTextColumnsOfTheXdataStandSideBySide)
{
    ASSERT_TRUE(fixture("ezdxf_r2007_mtext_columns.dxf"));
    expectStarts({
        {"Linked one", 100, 47.5, 0},
        {"Linked two", 145, 47.5, 0},
        {"Linked three", 190, 47.5, 0},
        {"Column one", 100, 147.5, 0},
        {"Column two", 145, 147.5, 0},
        {"Column three", 190, 147.5, 0},
        {"Four", 100, 247.5, 0},
        {"Five", 145, 247.5, 0},
    });
}

// "ABCD", 5 high (10 long here), by every alignment of a TEXT; FIT and
// ALIGNED between points 50 apart; an MTEXT of two lines ("AB" over "ABCD",
// 4 high) at each attachment point.
TEST_F(DxfTexts, TextsStandByTheirAlignment)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_text_alignment.dxf"));
    EXPECT_EQ(reader->k, 1);
    const std::vector<Rdata> t = texts();
    ASSERT_EQ(t.size(), 13u + 2u + 18u);
    const struct {
        const char* what;
        double x, y, angle;
    } want[] = {
        {"LEFT", 50, 50, 0},
        {"CENTER", 145, 50, 0},
        {"RIGHT", 240, 50, 0},
        {"MIDDLE", 345, 47.5, 0},
        {"BOTTOM_LEFT", 50, 90, 0},
        {"BOTTOM_CENTER", 145, 90, 0},
        {"BOTTOM_RIGHT", 240, 90, 0},
        {"MIDDLE_LEFT", 350, 87.5, 0},
        {"MIDDLE_CENTER turned 30 degrees", 46.919873, 125.334936, 30},
        {"MIDDLE_RIGHT", 140, 127.5, 0},
        {"TOP_LEFT", 250, 125, 0},
        {"TOP_CENTER", 345, 125, 0},
        {"TOP_RIGHT", 40, 165, 0},
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].what);
        EXPECT_NEAR(t[i].mx1, want[i].x, 0.01);
        EXPECT_NEAR(t[i].my1, want[i].y, 0.01);
        EXPECT_EQ(t[i].kakudo, want[i].angle);
        EXPECT_EQ(style(t[i]).takasa, 50);
        EXPECT_EQ(style(t[i]).Haba, 50);
        EXPECT_NEAR(PointDistance(t[i].mx1, t[i].my1, t[i].mx2, t[i].my2), 10, 1e-9);
    }
    {
        SCOPED_TRACE("FIT: from its first point, 50 long, at its height");
        const Rdata& fit = t[13];
        EXPECT_NEAR(fit.mx1, 50, 0.01);
        EXPECT_NEAR(fit.my1, 200, 0.01);
        EXPECT_NEAR(fit.kakudo, std::atan2(30.0, 40.0) * 180 / M_PI, 1e-9);
        EXPECT_EQ(style(fit).Haba, 250);
        EXPECT_EQ(style(fit).takasa, 50);
        EXPECT_NEAR(fit.mx2, 90, 0.01);
        EXPECT_NEAR(fit.my2, 230, 0.01);
    }
    {
        SCOPED_TRACE("ALIGNED: its height grows with its width");
        const Rdata& aligned = t[14];
        EXPECT_NEAR(aligned.mx1, 50, 0.01);
        EXPECT_NEAR(aligned.my1, 250, 0.01);
        EXPECT_NEAR(aligned.kakudo, std::atan2(30.0, 40.0) * 180 / M_PI, 1e-9);
        EXPECT_EQ(style(aligned).Haba, 250);
        EXPECT_EQ(style(aligned).takasa, 250);
    }
    // Attachment points 1-9: top, middle and bottom rows of left, centre and
    // right; each line 4 * 5 / 3 below the one before.
    const double lineStarts[9][2][2] = {
        {{50, 296}, {50, 289.333333}},           {{168, 296}, {166, 289.333333}},
        {{286, 296}, {282, 289.333333}},         {{50, 341.333333}, {50, 334.666667}},
        {{168, 341.333333}, {166, 334.666667}},  {{286, 341.333333}, {282, 334.666667}},
        {{50, 386.666667}, {50, 380}},           {{168, 386.666667}, {166, 380}},
        {{286, 386.666667}, {282, 380}},
    };
    for (int n = 0; n < 9; ++n) {
        for (int line = 0; line < 2; ++line) {
            SCOPED_TRACE(testing::Message() << "attachment " << n + 1 << ", line " << line + 1);
            const Rdata& d = t[size_t(15 + 2 * n + line)];
            EXPECT_EQ(string(d), line == 0 ? "AB" : "ABCD");
            EXPECT_NEAR(d.mx1, lineStarts[n][line][0], 0.01);
            EXPECT_NEAR(d.my1, lineStarts[n][line][1], 0.01);
            EXPECT_EQ(d.kakudo, 0);
            EXPECT_EQ(style(d).takasa, 40);
        }
    }
}

// MTEXTs 2.5 high in columns 50 wide (python3-ezdxf's), each character as
// wide as its height, a half-width one 1.25: a line holds 40 half-width or
// 20 full-width characters. The English paragraph breaks at its blanks into
// lines of 33, 40 (50 wide, the column's width), 37 and 13 characters, as
// the independent reader wraps it too; the Japanese one between its
// full-width characters into lines of 20, 20 and 18 units, its first ending
// in a word "W1" that does not break from the characters it stands between.
// Lines stand 2.5 * 5 / 3 apart; the attachment point places the block of
// them: top left (1) and top right (3) from a line one height below the
// point, middle centre (5) about the block's middle, bottom right (9) with
// the last line on the point.
TEST_F(DxfTexts, MTextsWrapAtTheirColumnWidth)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_mtext_wrap.dxf"));
    EXPECT_EQ(reader->k, 1);
    const std::vector<Rdata> t = texts();
    ASSERT_EQ(t.size(), 4u * 4u + 4u * 3u + 5u * 3u + 1u);
    const double s = 2.5 * 5 / 3;
    const QStringList english = {"The walls of the ground floor are", "concrete, two hundred millimetres thick,",
                                 "with plaster on both faces and a damp", "course below."};
    const QStringList japanese = {QStringLiteral("鉄筋コンクリート造の外壁W1は厚さ二百ミリ"),
                                  QStringLiteral("メートルとし、室内側に断熱材を張り、仕上"),
                                  QStringLiteral("げはせっこうボードの上に塗装とする。")};
    const double englishLengths[] = {41.25, 50, 46.25, 16.25}, japaneseLengths[] = {50, 50, 45};
    size_t at = 0;
    for (const bool isEnglish : {true, false}) {
        const QStringList& lines = isEnglish ? english : japanese;
        const double* lengths = isEnglish ? englishLengths : japaneseLengths;
        const double n = double(lines.size());
        const double Y = isEnglish ? 400 : 300;
        // Where the first line's base starts along and across, for each
        // attachment, and how far left of the point the column begins.
        const struct {
            int attachment;
            double x, y;
            double along;     // of the line's length, back from the point
            double firstBase; // the first line's base above the point
            double columnFrom;
        } places[] = {
            {1, 20, Y, 0, -2.5, 0},
            {3, 200, Y, 1, -2.5, -50},
            {5, 300, Y - 20, 0.5, ((n - 1) * s - 2.5) / 2, -25},
            {9, 450, Y - 50, 1, (n - 1) * s, -50},
        };
        for (const auto& p : places) {
            for (qsizetype i = 0; i < lines.size(); ++i, ++at) {
                SCOPED_TRACE(testing::Message() << (isEnglish ? "English" : "Japanese") << " at " << p.attachment
                                                << ", line " << i + 1);
                const Rdata& d = t[at];
                ASSERT_EQ(string(d), lines[i]);
                const double length = MeasureText(*cad, string(d), style(d), false).length;
                EXPECT_NEAR(length, lengths[i], 1e-9) << "as this program measures it";
                EXPECT_LE(length, 50 + 1e-9);
                EXPECT_NEAR(d.mx1, p.x - p.along * lengths[i], 0.01);
                EXPECT_NEAR(d.my1, p.y + p.firstBase - double(i) * s, 0.01);
                EXPECT_GE(d.mx1, p.x + p.columnFrom - 0.01) << "inside its column";
                EXPECT_LE(d.mx1 + length, p.x + p.columnFrom + 50 + 0.01);
            }
        }
    }
    // A column of width 0: the paragraph is one line.
    at += 5 * 3;
    EXPECT_EQ(string(t[at]), english.join(u' '));
    EXPECT_NEAR(t[at].mx1, 20, 0.01);
    EXPECT_NEAR(t[at].my1, 97.5, 0.01);
    EXPECT_TRUE(messages().isEmpty());
}

// Three-line MTEXTs 2.5 high at the line spacing factors 1, 1.5 and 2, and
// 5, which the format does not know and is taken as 1: line n stands n times
// the factor times 2.5 * 5 / 3 below the first, whose base is one height
// below the point; one at 2 attached by its bottom left has its last line's
// base on the point, its first two line distances above.
TEST_F(DxfTexts, MTextLinesStandAtTheirSpacingFactor)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_mtext_wrap.dxf"));
    std::vector<Rdata> t;
    for (const Rdata& d : texts())
        if (string(d).startsWith(QStringLiteral("Line ")))
            t.push_back(d);
    ASSERT_EQ(t.size(), 5u * 3u);
    const double s = 2.5 * 5 / 3;
    const struct {
        double x, factor, firstBase;
    } spaced[] = {{20, 1, 147.5}, {120, 1.5, 147.5}, {220, 2, 147.5}, {320, 1, 147.5}, {420, 2, 150 + 2 * 2 * s}};
    size_t at = 0;
    for (const auto& sp : spaced) {
        for (int i = 0; i < 3; ++i, ++at) {
            SCOPED_TRACE(testing::Message() << "factor " << sp.factor << " at " << sp.x << ", line " << i + 1);
            const Rdata& d = t[at];
            EXPECT_EQ(string(d), (QStringList{"Line one", "Line two", "Line three"}[i]));
            EXPECT_NEAR(d.mx1, sp.x, 0.01);
            EXPECT_NEAR(d.my1, sp.firstBase - i * sp.factor * s, 0.01);
        }
    }
}

// Paragraphs broken at a column width, measured by the program's width rule
// (a full-width character 1, a half-width one 0.5): at blanks, which the
// break takes, and between two full-width characters; never at a fixed
// blank "\~", nor inside a word of half-width characters among full-width
// ones; a word wider than the column alone on its line; a line exactly as
// wide as the column fits it; an empty paragraph stays an empty line.
TEST(DxfMTextWrap, ParagraphsBreakIntoLinesOfTheColumn)
{
    const dxf::TextRunWidth width = [](const QString& run) { return TextExtentLength(run, 10, 0); };
    const struct {
        const char16_t* value;
        double column;
        QStringList lines;
    } cases[] = {
        {u"aa bb cc", 2.5, {"aa bb", "cc"}},
        {u"aa bb cc", 2.4, {"aa", "bb", "cc"}},
        {u"aa  bb cc", 3, {"aa  bb", "cc"}},
        {u"  aa bb  ", 1, {"aa", "bb"}},
        {u"aaaaaaa bb c", 2, {"aaaaaaa", "bb c"}},
        {u"aa\\~bb cc", 2, {"aa bb", "cc"}},
        {u"日本語の文", 2, {QStringLiteral("日本"), QStringLiteral("語の"), QStringLiteral("文")}},
        {u"壁W1は厚い", 2, {QStringLiteral("壁W1は"), QStringLiteral("厚い")}},
        {u"日本 ab", 2, {QStringLiteral("日本"), "ab"}},
        {u"aa bb\\P\\Pcc^Jdd ee", 1, {"aa", "bb", "", "cc", "dd", "ee"}},
        {u"{\\fArial;aa} bb", 1, {"aa", "bb"}},
        {u"aa bb", 0, {"aa bb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.value).toStdString() << " in " << c.column);
        EXPECT_EQ(dxf::PlainMTextLines(c.value, c.column, width), c.lines);
    }
}

// The height and paragraph codes of an MTEXT 2.5 high: a height code holds
// to the end of its braces (to the text's end without them), relative ones
// multiply, a line takes its first character's height; a paragraph's
// alignment holds, braces or not, until another code or "\pq*;".
TEST(DxfMTextCodes, HeightsAndParagraphAlignments)
{
    using L = dxf::MTextLine;
    const struct {
        const char16_t* value;
        std::vector<L> lines;
    } cases[] = {
        {u"{\\H2x;A}\\PB", {{"A", 5, -1}, {"B", 2.5, -1}}},
        {u"\\H1.5x;A\\PB", {{"A", 3.75, -1}, {"B", 3.75, -1}}},
        {u"{\\H2x;{\\H2x;A}B}\\PC", {{"AB", 10, -1}, {"C", 2.5, -1}}},
        {u"A{\\H2x;B}", {{"AB", 2.5, -1}}},
        {u"  {\\H2x;A}", {{"  A", 5, -1}}},
        {u"\\H5;A\\P{\\H0.5x;B}", {{"A", 5, -1}, {"B", 2.5, -1}}},
        {u"\\Hx;A\\P\\H0;B\\P\\H-2x;C", {{"A", 2.5, -1}, {"B", 2.5, -1}, {"C", 5, -1}}},
        {u"{\\H2x;}\\PA", {{"", 2.5, -1}, {"A", 2.5, -1}}},
        {u"\\pqr;A\\PB\\P\\pq*;C", {{"A", 2.5, 2}, {"B", 2.5, 2}, {"C", 2.5, -1}}},
        {u"\\pxi-3,l3,qc;A\\P\\pqj;B\\P\\pqd;C\\P\\pql;D", {{"A", 2.5, 1}, {"B", 2.5, 0}, {"C", 2.5, 0}, {"D", 2.5, 0}}},
        {u"A\\pqc;\\P\\pi2;B\\P\\pxt4,q8;C", {{"A", 2.5, 1}, {"B", 2.5, 1}, {"C", 2.5, 1}}},
        {u"{\\pqr;A}\\PB", {{"A", 2.5, 2}, {"B", 2.5, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        const std::vector<L> got = dxf::MTextLines(c.value, 2.5);
        ASSERT_EQ(got.size(), c.lines.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.lines[i].text) << i;
            EXPECT_DOUBLE_EQ(got[i].height, c.lines[i].height) << i;
            EXPECT_EQ(got[i].alignment, c.lines[i].alignment) << i;
        }
    }
    // A word measures at its own height where the column breaks it.
    const dxf::TextRunWidth width = [](const QString& run) { return TextExtentLength(run, 10, 0); };
    const std::vector<L> wrapped = dxf::MTextLines(u"{\\H2x;aa bb} cc", 1, 3.5, width);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0].text, "aa");
    EXPECT_EQ(wrapped[1].text, "bb cc");
    EXPECT_EQ(wrapped[1].height, 2);
}

// An MTEXT's width codes, absolute ("\W0.7;") and relative ("\W1.5x;"),
// each to the end of its braces (to the text's end without them): a line
// takes its first character's factor; a code that is no number, or none
// above 0, leaves the factor; a negative one is taken at its size. Where the
// column breaks the text, a word measures at its own factor.
TEST(DxfMTextCodes, WidthCodes)
{
    const struct {
        const char16_t* value;
        std::vector<std::pair<QString, double>> lines;
    } cases[] = {
        {u"{\\W0.7;A}\\PB", {{"A", 0.7}, {"B", 1}}},
        {u"\\W0.8;A\\PB", {{"A", 0.8}, {"B", 0.8}}},
        {u"\\W0.8;{\\W1.5x;A}B\\PC", {{"AB", 1.2000000000000002}, {"C", 0.8}}},
        {u"A{\\W2;B}", {{"AB", 1}}},
        {u"  {\\W0.5;A}", {{"  A", 0.5}}},
        {u"\\Wwide;A\\P\\W0;B\\P\\W-2;C", {{"A", 1}, {"B", 1}, {"C", 2}}},
        {u"{\\W0.5;}\\PA", {{"", 1}, {"A", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        const std::vector<dxf::MTextLine> got = dxf::MTextLines(c.value, 2.5);
        ASSERT_EQ(got.size(), c.lines.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.lines[i].first) << i;
            EXPECT_DOUBLE_EQ(got[i].widthFactor, c.lines[i].second) << i;
            EXPECT_DOUBLE_EQ(got[i].height, 2.5) << i;
        }
    }
    // At 0.5, "aa bb" takes 1.25 of the column of 3.5, the blank and "cc"
    // at 1 another 1.5: one line. Measured at 1, "aa bb" alone is 2.5 and
    // "cc" would go to a line of its own.
    const dxf::TextRunWidth width = [](const QString& run) { return TextExtentLength(run, 10, 0); };
    const std::vector<dxf::MTextLine> wrapped = dxf::MTextLines(u"{\\W0.5;aa bb} cc", 1, 3.5, width);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].text, "aa bb cc");
    EXPECT_EQ(wrapped[0].widthFactor, 0.5);
    const std::vector<dxf::MTextLine> broken = dxf::MTextLines(u"aa {\\W0.5;bb} cc dd", 1, 3.5, width);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0].text, "aa bb cc");
    EXPECT_EQ(broken[1].text, "dd");
    EXPECT_EQ(broken[1].widthFactor, 1);
}

// A column break "\N" starts an MTEXT's next column where it has columns, up
// to their number (a break in the last one is a new line of it), as many as
// its breaks make when the number is open; where it has none, a new line. A
// paragraph break and a wrapped line stay in their column, and a height
// code holds across the break as across a paragraph's.
TEST(DxfMTextCodes, ColumnBreaks)
{
    constexpr int kOpen = std::numeric_limits<int>::max();
    const dxf::TextRunWidth width = [](const QString& run) { return TextExtentLength(run, 10, 0); };
    const struct {
        const char16_t* value;
        int columns;
        double wrap;
        std::vector<std::tuple<QString, int, double>> lines;
    } cases[] = {
        {u"a\\Nb", 0, 0, {{"a", 0, 2.5}, {"b", 0, 2.5}}},
        {u"a\\Nb", 1, 0, {{"a", 0, 2.5}, {"b", 0, 2.5}}},
        {u"a\\Nb", 2, 0, {{"a", 0, 2.5}, {"b", 1, 2.5}}},
        {u"a\\Pb\\Nc", 3, 0, {{"a", 0, 2.5}, {"b", 0, 2.5}, {"c", 1, 2.5}}},
        {u"a\\Nb\\Nc", 2, 0, {{"a", 0, 2.5}, {"b", 1, 2.5}, {"c", 1, 2.5}}},
        {u"a\\Nb\\Nc\\N", kOpen, 0, {{"a", 0, 2.5}, {"b", 1, 2.5}, {"c", 2, 2.5}, {"", 3, 2.5}}},
        {u"aa bb\\Ncc dd", 2, 2, {{"aa", 0, 2.5}, {"bb", 0, 2.5}, {"cc", 1, 2.5}, {"dd", 1, 2.5}}},
        {u"\\H2x;a\\Nb", 2, 0, {{"a", 0, 5}, {"b", 1, 5}}},
        {u"a\\\\Nb", 2, 0, {{"a\\Nb", 0, 2.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.value).toStdString() << " in " << c.columns);
        const std::vector<dxf::MTextLine> got = dxf::MTextLines(c.value, 2.5, c.wrap, width, c.columns);
        ASSERT_EQ(got.size(), c.lines.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, std::get<0>(c.lines[i])) << i;
            EXPECT_EQ(got[i].column, std::get<1>(c.lines[i])) << i;
            EXPECT_DOUBLE_EQ(got[i].height, std::get<2>(c.lines[i])) << i;
        }
    }
}

// MTEXTs 2.5 high in columns 50 wide (tests/data/dxf/make_text_fixtures.py),
// each character as wide as this program draws it (a half-width one 1.25):
// each line starts where its paragraph's alignment puts it in the column
// that its attachment point places (top left: 20 to 70; top right: 150 to
// 200), a right one ending at the column's right edge; the headlines at
// twice, at 5 and at 1.4 times the body's height, each line below the one
// before it by 5/3 of its own height, the first line's top on the point.
TEST_F(DxfTexts, MTextParagraphsAlignInTheirColumn)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_mtext_paragraphs.dxf"));
    EXPECT_EQ(reader->k, 1);
    const double s = 2.5 * 5 / 3;
    const struct {
        const char* text;
        double x, y;  // the start of the base line
        int height;   // of the style, in tenths
        double right; // where a right aligned line ends; 0 for none
    } want[] = {
        // Top left at (20, 300): HEADLINE 8 x 2.5 = 20 long; the body lines
        // 22, 24, 23 and 22 half-width characters, 27.5, 30, 28.75, 27.5.
        {"HEADLINE", 20, 295, 50, 0},
        {"Left aligned paragraph", 20, 295 - s, 25, 0},
        {"Center aligned paragraph", 20 + (50 - 30) / 2., 295 - 2 * s, 25, 0},
        {"Right aligned paragraph", 70 - 28.75, 295 - 3 * s, 25, 70},
        {"Back to the attachment", 20, 295 - 4 * s, 25, 0},
        // Top right at (200, 300): the attachment's lines end at 200.
        {"HEADLINE", 200 - 20, 295, 50, 200},
        {"Left aligned paragraph", 150, 295 - s, 25, 0},
        {"Center aligned paragraph", 150 + (50 - 30) / 2., 295 - 2 * s, 25, 0},
        {"Right aligned paragraph", 200 - 28.75, 295 - 3 * s, 25, 200},
        {"Back to the attachment", 200 - 27.5, 295 - 4 * s, 25, 200},
        // Top left at (300, 300), wrapped: 33 and 39 characters centred,
        // 37 and 13 to the right.
        {"The walls of the ground floor are", 300 + (50 - 41.25) / 2, 297.5, 25, 0},
        {"concrete, two hundred millimetres thick", 300 + (50 - 48.75) / 2, 297.5 - s, 25, 0},
        {"with plaster on both faces and a damp", 350 - 46.25, 297.5 - 2 * s, 25, 350},
        {"course below.", 350 - 16.25, 297.5 - 3 * s, 25, 350},
        // At (400, 300), 5 high: 21 characters are 52.5, wider than the
        // column, so the headline breaks; the body 5/3 of 2.5 below it.
        {"STEEL FRAME", 400, 295, 50, 0},
        {"ELEVATION", 400, 295 - 5 * 5 / 3., 50, 0},
        {"Body", 400, 295 - 5 * 5 / 3. - s, 25, 0},
        // At (500, 300), 3.5 high.
        {"HEADLINE", 500, 296.5, 35, 0},
        {"Body", 500, 296.5 - s, 25, 0},
    };
    const std::vector<Rdata> t = texts();
    ASSERT_EQ(t.size(), std::size(want));
    for (size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(testing::Message() << i << ": " << want[i].text);
        const Rdata& d = t[i];
        EXPECT_EQ(string(d), QString::fromLatin1(want[i].text));
        EXPECT_NEAR(d.mx1, want[i].x, 0.01);
        EXPECT_NEAR(d.my1, want[i].y, 0.01);
        EXPECT_EQ(style(d).takasa, want[i].height);
        if (want[i].right != 0) {
            EXPECT_NEAR(d.mx1 + MeasureText(*cad, string(d), style(d), false).length, want[i].right, 0.05);
        }
    }
    EXPECT_EQ(style(t[0]).takasa, 2 * style(t[1]).takasa) << "the headline twice the body's height";
    EXPECT_TRUE(messages().isEmpty());
}

// Texts that read backward, upside down or both, and labels of a block
// inserted mirrored, straight and turned 90 degrees: each readable, over
// the area the independent reader lays the writer's text out on.
TEST_F(DxfTexts, MirroredTextsCoverTheWritersArea)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_mirrored_texts.dxf"));
    EXPECT_EQ(reader->k, 1);
    const std::vector<Rdata> t = texts();
    ASSERT_EQ(t.size(), 3u + 2u * 4u);
    const struct {
        const char* what;
        Box area;
        double angle;
    } want[] = {
        {"backward", {90, 100, 100, 105}, 0},
        {"upside down", {200, 95, 210, 100}, 0},
        {"both", {290, 95, 300, 100}, 0},
        {"mirrored: left aligned", {182, 200, 190, 204}, 0},
        {"mirrored: right aligned", {190, 210, 194, 214}, 0},
        {"mirrored: top centre", {177, 216, 183, 220}, 0},
        {"mirrored: fit, run back from its second point", {184, 230, 200, 234}, 0},
        {"mirrored and turned: left aligned", {396, 182, 400, 190}, 90},
        {"mirrored and turned: right aligned", {386, 190, 390, 194}, 90},
        {"mirrored and turned: top centre", {380, 177, 384, 183}, 90},
        {"mirrored and turned: fit", {366, 184, 370, 200}, 90},
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].what);
        ExpectCovers(covers(t[i]), want[i].area);
        EXPECT_EQ(t[i].kakudo, want[i].angle);
    }
    EXPECT_EQ(style(t[6]).Haba, 80) << "16 long over two character widths";
    EXPECT_EQ(style(t[6]).takasa, 40);
}

// Control characters in caret notation: a tab, a line feed and a record
// separator show as blanks in a TEXT, "^ " is a caret, this program's own
// "^u" stays; a line feed breaks an MTEXT's line.
TEST_F(DxfTexts, CaretNotationDecoded)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_carets.dxf"));
    EXPECT_EQ(strings(), (QStringList{"A B C D^E^u", "one", "two"}));

    const struct {
        QString text, plain;
    } cases[] = {
        {"^@^A^Z^[^\\^]^^^_", "        "},
        {"^ ", "^"},
        {"a^", "a^"},
        {"^a^1^?^`", "^a^1^?^`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(dxf::PlainText(c.text), c.plain);
    }
    EXPECT_EQ(dxf::PlainMTextLines(u"a^Jb^Ic"), (QStringList{"a", "b c"}));
}

// A text of this program with its own codes and a control character goes
// out in caret notation and comes back as it was.
TEST_F(DxfTexts, CaretsWrittenReadBack)
{
    EXPECT_EQ(dxf::CaretEncoded(u"^Bbold^b^u^ x\tTab\nLF^"), QStringLiteral("^ Bbold^b^u^  x^ITab^JLF^"));
    for (const QString& s : {QStringLiteral("^Bbold^b^u^ x"), QStringLiteral("a^^b^_c^@")}) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(dxf::PlainText(dxf::CaretEncoded(s)), s);
    }
}

} // namespace dxf_text_placement_test
