// Figure commands left on the clipboard by an external program: the block
// markers, every command's records, the unit switch and the pen rules, and
// the fields that stop a reading.

#include "commands/text/figure_command_reader.h"

#include "model/text_extent_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace figure_command_reader_test {

namespace {

// The table is static because the context keeps only a pointer to it. Widths rise with the index,
// 30 for style 2 and 120 for style 11, so a text measured with the wrong style gets a different
// length.
const TRRmoziretu2& Styles()
{
    static const TRRmoziretu2 styles = [] {
        TRRmoziretu2 s{};
        for (size_t i = 0; i < s.size(); ++i) {
            s[i].Haba = static_cast<uint16_t>(10 * (i + 1));
            s[i].takasa = 30;
            s[i].Pitch = 0;
        }
        return s;
    }();
    return styles;
}

// The current pen, group, layer and style are five different numbers, so a record that falls back
// on them shows which one it took.
FigureCommandContext Context(double scale = 1)
{
    FigureCommandContext c;
    c.scale = scale;
    c.FPentyp = 7;
    c.FPencol = 8;
    c.FWriteGrupe_No = 9;
    c.FWriteReiya_No = 10;
    c.FMozi_No = 11;
    c.styles = &Styles();
    return c;
}

struct Reading {
    bool found = false;
    PlacingFigures f;
    FigureCommandFailure failure;
};

// Keeps the found flag, the figures and the failure of one run together, since a reading can find
// a block and still fail.
Reading Read(const QStringList& lines, const FigureCommandContext& c = Context())
{
    Reading r;
    r.found = Gaibu_Yomi(lines, c, r.f, r.failure);
    return r;
}

// Opens with one marker pair's word and closes with the other's; either begin marker starts a
// block, and write_end closes it.
QStringList Block(const QStringList& commands)
{
    return QStringList{QStringLiteral("read_begin")} + commands + QStringList{QStringLiteral("write_end")};
}

// The ends are compared in order, so a line drawn the other way fails. A failed ASSERT leaves this
// helper alone and the calling check goes on.
void ExpectLine(const Rdata& d, double x1, double y1, double x2, double y2)
{
    ASSERT_EQ(d.ztyp, DrSen);
    EXPECT_NEAR(d.x1, x1, 1e-12);
    EXPECT_NEAR(d.y1, y1, 1e-12);
    EXPECT_NEAR(d.x2, x2, 1e-12);
    EXPECT_NEAR(d.y2, y2, 1e-12);
}

} // namespace

TEST(FigureCommands, TheCasesOfTheBlock)
{
    struct Case {
        const char* name;
        QStringList lines;
        double scale;
        // Each check gets the placed figures after the loop below has made sure that the block was
        // found and no field failed.
        std::function<void(const PlacingFigures&)> check;
    };
    const std::vector<Case> cases{
        {"write_begin without write_end runs to the end",
         {"junk before", "write_begin", "line:0:0:10:0:0:1:1", "dot:1:2:3"},
         1,
         [](const PlacingFigures& f) {
             ASSERT_EQ(f.Copydata.size(), 2u);
             EXPECT_EQ(f.Copydata[1].ztyp, DrTen);
         }},
        {"keywords in capitals, the text as written",
         {"read_begin", "LINE:0:0:100:0:0:1:1", "MOJI:0:0:0:1:0:0:ABC", "write_end"},
         1,
         [](const PlacingFigures& f) {
             // Commands match in either case, but the text field must reach MyStrList with its
             // capitals.
             ASSERT_EQ(f.Copydata.size(), 2u);
             ExpectLine(f.Copydata[0], 0, 0, 100, 0);
             EXPECT_EQ(f.MyStrList, QStringList{"ABC"});
         }},
        {"zusun_set takes paper millimetres",
         Block({"zusun_set", "line:0:0:10:0:0:1:1", "zisun_set", "line:0:0:10:0:0:1:1"}),
         100,
         [](const PlacingFigures& f) {
             // At scale 100 a length of 10 stays 10 while paper sizes are set. After zisun_set it
             // is a real size again and is divided by the scale, giving 0.1.
             ASSERT_EQ(f.Copydata.size(), 2u);
             ExpectLine(f.Copydata[0], 0, 0, 10, 0);
             ExpectLine(f.Copydata[1], 0, 0, 0.1, 0);
         }},
        {"a turned line", Block({"line:0:0:10:0:90:1:1", "line:0:0:10:0:-90:1:1"}), 1,
         [](const PlacingFigures& f) {
             // The end point turns about the start. The comparison is exact on purpose: the cosine
             // of 90 degrees in floating point is not quite 0 and would leave a tiny x behind.
             ASSERT_EQ(f.Copydata.size(), 2u);
             EXPECT_EQ(f.Copydata[0].x2, 0) << "a quarter turn lands on the axis";
             EXPECT_EQ(f.Copydata[0].y2, 10);
             EXPECT_EQ(f.Copydata[1].y2, -10);
         }},
        {"a box on layer 3 of group 2", Block({"box:0:0:20:10:0:1:1:3:2"}), 1,
         [](const PlacingFigures& f) {
             // The sides come as two horizontals, then two verticals, each drawn towards the
             // larger coordinate. The last two fields are layer and group.
             ASSERT_EQ(f.Copydata.size(), 4u);
             ExpectLine(f.Copydata[0], 0, 0, 20, 0);
             ExpectLine(f.Copydata[1], 0, 10, 20, 10);
             ExpectLine(f.Copydata[2], 0, 0, 0, 10);
             ExpectLine(f.Copydata[3], 20, 0, 20, 10);
             for (const Rdata& d : f.Copydata) {
                 EXPECT_EQ(d.lay, 3);
                 EXPECT_EQ(d.glp, 2);
                 EXPECT_EQ(d.col, 1);
                 EXPECT_EQ(d.typ, 1);
             }
         }},
        {"a dimension line with its length", Block({"sline:0:0:1000:0:2:1:1:1"}), 1,
         [](const PlacingFigures& f) {
             ASSERT_EQ(f.Copydata.size(), 2u);
             ExpectLine(f.Copydata[0], 0, 0, 1000, 0);
             EXPECT_EQ(f.MyStrList, QStringList{"1,000.0"});
             const Rdata& t = f.Copydata[1];
             EXPECT_EQ(t.no, 2);
             EXPECT_EQ(t.kakudo, 0);
             // Centred on the midpoint, 0.5 above the line.
             const double L = TextExtentLength(QStringLiteral("1,000.0"), Styles()[2].Haba, 0);
             // Seven characters of style 2 take 10.5, so the label starts at 500 - 5.25 = 494.75.
             EXPECT_NEAR(t.mx1, 500 - L / 2, 1e-12);
             EXPECT_NEAR(t.my1, 0.5, 1e-12);
         }},
        {"the label of a line drawn leftwards", Block({"sline:1000:0:0:0:2:9:1:1"}), 100,
         [](const PlacingFigures& f) {
             ASSERT_EQ(f.Copydata.size(), 2u);
             // The line is 10 long on paper at scale 100, yet the label gives the 1000 of the
             // command. A decimals field of 9 yields no decimals, as 0 does further down.
             EXPECT_EQ(f.MyStrList, QStringList{"1,000"}) << "the real length, no decimals";
             // The label follows the line's own direction and is not turned upright.
             EXPECT_EQ(f.Copydata[1].kakudo, 180);
         }},
        {"an arc through three points", Block({"t3arc:0:0:10:10:20:0:1:1"}), 1,
         [](const PlacingFigures& f) {
             ASSERT_EQ(f.Copydata.size(), 1u);
             const Rdata& a = f.Copydata[0];
             EXPECT_EQ(a.ztyp, Dren);
             EXPECT_NEAR(a.ex1, 10, 1e-12);
             EXPECT_NEAR(a.ey1, 0, 1e-12);
             EXPECT_NEAR(a.r, 10, 1e-12);
             // Angles run counterclockwise from the centre (10, 0): the stored arc starts at the
             // third point, passes the second at 90 degrees and ends at the first.
             EXPECT_NEAR(a.kaisikaku, 0, 1e-9);
             EXPECT_NEAR(a.syurokaku, 180, 1e-9);
             EXPECT_EQ(a.henpei, 1);
         }},
        {"no arc through collinear or equal points",
         Block({"t3arc:0:0:10:0:20:0:1:1", "t3arc:0:0:0.005:0.005:20:0:1:1"}), 1,
         [](const PlacingFigures& f) { EXPECT_TRUE(f.Copydata.empty()); }},
        {"short lines are passed over",
         Block({"sbox:0:0:1:5:0:1:T", "sbox:0:0:1:5:0:1:T:1", "line:0:0:1:1:0:1", "dot:1:2"}), 1,
         [](const PlacingFigures& f) { EXPECT_TRUE(f.Copydata.empty()); }},
        {"comments, later begin markers and what follows write_end",
         {"line:0:0:1:0:0:1:1", "read_begin", "line:0:0:2:0:0:1:1 # note", "write_begin",
          "Unknown:1", "line:0:0:3:0:0:1:1", "write_end", "line:0:0:4:0:0:1:1"},
         1,
         [](const PlacingFigures& f) {
             // The line with a note is skipped whole, not just from the # on. A second begin
             // marker neither restarts nor ends the block, and an unknown command is passed over.
             ASSERT_EQ(f.Copydata.size(), 1u);
             EXPECT_EQ(f.Copydata[0].x2, 3);
         }},
        {"a polyline ending on the last line keeps every point",
         {"read_begin", "polyline_begin:2:3", "point:0:0", "point:10:0", "point:10:10", "polyline_end"},
         1,
         [](const PlacingFigures& f) {
             // Three points make two lines. The closing command is also the last line of the
             // input, with no write_end after it.
             ASSERT_EQ(f.Copydata.size(), 2u);
             ExpectLine(f.Copydata[0], 0, 0, 10, 0);
             ExpectLine(f.Copydata[1], 10, 0, 10, 10);
             EXPECT_EQ(f.Copydata[1].col, 2);
             EXPECT_EQ(f.Copydata[1].typ, 3);
         }},
        {"polylines apart, points only in an open one",
         Block({"point:5:5", "polyline_begin:1:1", "point:0:0", "point:1:0", "polyline_end",
                "polyline_begin:1:1:4:5", "point:2:2", "point:3:3", "line:0:0:9:9:0:1:1",
                "polyline_end", "polyline_begin:1:1", "point:7:7", "polyline_end",
                "polyline_begin:1:1", "point:8:8"}),
         1,
         [](const PlacingFigures& f) {
             // The point before the first polyline, the polyline of a single point and the one
             // never closed add nothing.
             ASSERT_EQ(f.Copydata.size(), 3u);
             ExpectLine(f.Copydata[0], 0, 0, 1, 0);
             // A command inside the polyline runs at once.
             ExpectLine(f.Copydata[1], 0, 0, 9, 9);
             // A polyline's lines are added at polyline_end, so this one comes after the line
             // command written inside it.
             ExpectLine(f.Copydata[2], 2, 2, 3, 3);
             EXPECT_EQ(f.Copydata[2].lay, 4);
             EXPECT_EQ(f.Copydata[2].glp, 5);
         }},
        {"scale 0 divides by 1", Block({"line:0:0:10:0:0:1:1", "sline:0:0:10:0:1:0:1:1"}), 0,
         [](const PlacingFigures& f) {
             // A division by the given 0 would send the end point to infinity; the checks for
             // finite values below cover the label's record too.
             ExpectLine(f.Copydata[0], 0, 0, 10, 0);
             EXPECT_EQ(f.MyStrList, QStringList{"10"});
             for (const Rdata& d : f.Copydata)
                 EXPECT_TRUE(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) &&
                             std::isfinite(d.y2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Reading r = Read(c.lines, Context(c.scale));
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.failure.kind, FigureCommandFailure::Kind::None)
            << r.failure.line.toStdString();
        c.check(r.f);
    }
}

TEST(FigureCommands, PensGroupsLayersAndStylesOutOfRangeTakeTheCurrentOnes)
{
    // The first line steps outside each range, with colour 11, type 0, layer 16 and group -1. The
    // second sits on the upper limits, 10, 9, 15 and 15, which are still accepted.
    const Reading r = Read(Block({"line:0:0:1:0:0:11:0:16:-1", "line:0:0:1:0:0:10:9:15:15",
                                  "moji:0:0:0:51:0:1:V", "moji:0:0:0:0:9:0:W:2:3",
                                  "sarc:0:0:2:0.5:30:55:C:1:1", "sarc:0:0:2:1:0:70:D:1:1",
                                  "sbox:0:0:1:5:0:11:E:1:1", "dot:0:0:0"}));
    ASSERT_EQ(r.failure.kind, FigureCommandFailure::Kind::None) << r.failure.line.toStdString();
    const std::vector<Rdata>& d = r.f.Copydata;
    // Two lines, two texts, an arc and its text twice over, a box of four lines with its text, and
    // a dot. The indexes below count on this order.
    ASSERT_EQ(d.size(), 2u + 2u + 2u + 2u + 5u + 1u);
    EXPECT_EQ(d[0].col, 8);
    EXPECT_EQ(d[0].typ, 7);
    EXPECT_EQ(d[0].lay, 10);
    EXPECT_EQ(d[0].glp, 9);
    EXPECT_EQ(d[1].col, 10);
    EXPECT_EQ(d[1].typ, 9);
    EXPECT_EQ(d[1].lay, 15);
    EXPECT_EQ(d[1].glp, 15);
    // moji: the style falls back, the colour byte keeps the field.
    EXPECT_EQ(d[2].no, 11);
    EXPECT_EQ(d[2].col, 51);
    EXPECT_EQ(d[2].y_t, YtVertical);
    EXPECT_EQ(d[3].no, 11);
    EXPECT_EQ(d[3].col, 0);
    EXPECT_EQ(d[3].lay, 2);
    EXPECT_EQ(d[3].glp, 3);
    EXPECT_EQ(d[3].y_t, 0);
    // sarc: the radius is never scaled, the flattening as written; style
    // 51-60 the current one, others style 1.
    EXPECT_EQ(d[4].ztyp, Dren);
    EXPECT_EQ(d[4].r, 2);
    EXPECT_EQ(d[4].henpei, 0.5);
    EXPECT_EQ(d[4].katamuki, 30);
    EXPECT_EQ(d[5].no, 11);
    EXPECT_EQ(d[5].kakudo, 30);
    // Style 70 lies outside 51 to 60, so it becomes style 1 and not the current 11.
    EXPECT_EQ(d[7].no, 1);
    // sbox: styles 1-10 only.
    EXPECT_EQ(d[12].no, 11);
    // One character of style 11 takes 6, and the box is 2 wider, so 8; its height of 5 comes
    // straight from the command.
    const double W = TextExtentLength(QStringLiteral("E"), Styles()[11].Haba, 0) + 2;
    EXPECT_NEAR(d[8].x2 - d[8].x1, W, 1e-12);
    EXPECT_NEAR(d[10].y2 - d[10].y1, 5, 1e-12);
    EXPECT_EQ(d[13].ztyp, DrTen);
    // A dot with colour 0 takes the current colour, but its type is 1, not the current 7.
    EXPECT_EQ(d[13].col, 8);
    EXPECT_EQ(d[13].typ, 1);
}

TEST(FigureCommands, FormulasAreEvaluatedInTheirFields)
{
    const Reading r = Read(Block({"line:2*3:0:10/4:1+1:0:1:1", "arc:0:0:5:1:0:450-90:0:1:1"}));
    ASSERT_EQ(r.failure.kind, FigureCommandFailure::Kind::None);
    ASSERT_EQ(r.f.Copydata.size(), 2u);
    // 2*3 gives 6, 10/4 gives 2.5 and not a whole-number 2, and 1+1 gives 2.
    ExpectLine(r.f.Copydata[0], 6, 0, 2.5, 2);
    EXPECT_EQ(r.f.Copydata[1].syurokaku, 0) << "360 folds to 0";
}

TEST(FigureCommands, ABadFieldStopsTheReadingAndPlacesNothing)
{
    // Besides the kind, a failure names the offending field, or the whole line when the figure is
    // too large. Among the cases, a layer without its group is a wrong field count, a colour of
    // 300 does not fit a byte, and the flattening of sarc takes a plain number but no formula.
    struct Case {
        const char* line;
        FigureCommandFailure::Kind kind;
        const char* field;
    } const cases[] = {
        {"line:0:0:x:0:0:1:1", FigureCommandFailure::Kind::Real, "x"},
        {"line:0:0:1:0:0:1.5:1", FigureCommandFailure::Kind::Integer, "1.5"},
        {"line:0:0:1:0:0:1:1:3", FigureCommandFailure::Kind::Fields, "3"},
        {"moji:0:0:0:300:0:0:T", FigureCommandFailure::Kind::Range, "300"},
        {"moji:0:0:0:1:-1:0:T", FigureCommandFailure::Kind::Range, "-1"},
        {"sarc:0:0:2:1+1:0:1:C:1:1", FigureCommandFailure::Kind::Real, "1+1"},
        {"line:1e308:0:-1e308:0:0:1:1", FigureCommandFailure::Kind::None, ""},
        {"sline:1e308:0:1e308:0:1:0:1:1", FigureCommandFailure::Kind::TooLarge,
         "sline:1e308:0:1e308:0:1:0:1:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        PlacingFigures f;
        // The list starts out filled, and a good line precedes the bad one, so the test sees both
        // that the caller's string survives and that figures already read are not handed over.
        f.MyStrList.push_back(QStringLiteral("before"));
        FigureCommandFailure failure;
        EXPECT_TRUE(Gaibu_Yomi(Block({"line:0:0:5:5:0:1:1", c.line, "dot:0:0:1"}), Context(), f,
                               failure));
        EXPECT_EQ(failure.kind, c.kind);
        // The ends 1e308 and -1e308 are each finite, so the line is placed with its two
        // neighbours. In the sline case the two x values add up to 2e308, past what a double
        // holds.
        if (c.kind == FigureCommandFailure::Kind::None) {
            EXPECT_EQ(f.Copydata.size(), 3u) << "large but finite";
            continue;
        }
        EXPECT_EQ(failure.field, QString::fromLatin1(c.field));
        EXPECT_EQ(failure.line, QString::fromLatin1(c.line));
        EXPECT_TRUE(f.Copydata.empty());
        EXPECT_EQ(f.MyStrList, QStringList{"before"});
    }
    // A point with a missing coordinate is an error inside an open polyline, whereas a dot that is
    // too short is merely passed over.
    const Reading p = Read(Block({"polyline_begin:1:1", "point:1"}));
    EXPECT_EQ(p.failure.kind, FigureCommandFailure::Kind::Fields);
}

TEST(FigureCommands, TextWithoutABeginMarkerIsNoBlock)
{
    // The line command is well formed and an end marker follows, but without a begin marker
    // nothing is read, so other clipboard text is not mistaken for figures.
    const Reading r = Read({QStringLiteral("a\tb"), QStringLiteral("line:0:0:1:0:0:1:1"),
                            QStringLiteral("write_end")});
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(r.f.Copydata.empty());
    const Reading empty = Read(Block({}));
    EXPECT_TRUE(empty.found) << "a block that builds nothing is still a block";
    EXPECT_TRUE(empty.f.Copydata.empty());
    // Blanks and a carriage return around the marker are ignored; ClipboardRows leaves that
    // carriage return on rows split from CR LF text.
    EXPECT_TRUE(Read({QStringLiteral("  write_begin \r")}).found);
}

} // namespace figure_command_reader_test
