// The figure-command executor: the single-figure commands, the attribute and
// unit rules, the entry points for placement and preview, and how a run
// that fails ends.

#include "figures/parametric_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parametric_executor_test {

using parametric::RunStatus;
using parametric_test::Direct;
using parametric_test::ExpectLine;
using parametric_test::Place;
using parametric_test::PlacementCanvas;
using parametric_test::PlacementResults;
using parametric_test::Preview;

TEST(ParametricExecutor, LineTurnsAboutTheOriginThenMoves)
{
    // Turned by 90 degrees, 10,0 to 20,0 becomes 0,10 to 0,20; the move by 5,5 then gives 5,15 to
    // 5,25. Moving first would end at -5,15 instead.
    const Preview p({"zusun_set", "line:10:0:20:0:90:1:1:0:5:5"});
    ASSERT_TRUE(p.result.done());
    ASSERT_EQ(p.size(), 1u);
    ExpectLine(p.at(0), 5, 15, 5, 25);
}

TEST(ParametricExecutor, AnglesFoldOnceForLinesAndTextsAndTwiceForArcs)
{
    // 725 is two full turns and 5 degrees, so one fold leaves 365 and a second leaves 5.
    const Preview p({"zusun_set", "line:10:0:20:0:725:1:1:0", "moji:0:0:725:1:0:0:\"A\"",
                     "arc:0:0:5:1:725:725:725:1:1"});
    ASSERT_TRUE(p.result.done());
    ASSERT_EQ(p.size(), 3u);
    // 365 degrees turn the line as 5 do.
    const double a = 5 * kDegToRad;
    EXPECT_NEAR(p.at(0).x1, 10 * std::cos(a), 1e-12);
    EXPECT_NEAR(p.at(0).y1, 10 * std::sin(a), 1e-12);
    // Only a stored angle tells one fold from two: the line's end points come out the same for 365
    // as for 5.
    EXPECT_DOUBLE_EQ(p.at(1).kakudo, 365);
    EXPECT_DOUBLE_EQ(p.at(2).kaisikaku, 5);
    EXPECT_DOUBLE_EQ(p.at(2).syurokaku, 5);
    EXPECT_DOUBLE_EQ(p.at(2).katamuki, 5);
}

TEST(ParametricExecutor, ArcOfNegativeRadiusIsAWholeCircleOfItsSize)
{
    // The radius of -50 is made positive and divided by the scale of 100, which gives 0.5.
    const Preview p({"arc:0:0:-50:1:0:0:0:1:1"});
    ASSERT_EQ(p.size(), 1u);
    const Rdata& r = p.at(0);
    EXPECT_EQ(r.ztyp, Dren);
    EXPECT_DOUBLE_EQ(r.ex1, 0);
    EXPECT_DOUBLE_EQ(r.ey1, 0);
    EXPECT_DOUBLE_EQ(r.r, 0.5);
    EXPECT_DOUBLE_EQ(r.henpei, 1);
    // Equal start and end angles stand for the whole circle, so the test compares the two with
    // each other and not with a fixed value.
    EXPECT_EQ(r.kaisikaku, r.syurokaku);
}

TEST(ParametricExecutor, TextAnchorsPlaceTheBoxPointOnTheGivenPoint)
{
    // "AB" in style 1 (width 30, height 40, pitch 0): w 3, h 4.
    struct Case {
        int anchor;
        double x1, y1;
    };
    // Anchors 0 to 7 go round the box from its lower left corner: lower centre, lower right, right
    // middle, upper right, upper centre, then 6 the centre and 7 the upper left; 8 is the left
    // middle. Anchor 4 subtracts the whole box, 10 - 3 and 10 - 4. Values from 9 up to 255 act
    // like 0.
    const Case cases[] = {
        {0, 10, 10},   {1, 8.5, 10},  {2, 7, 10},  {3, 7, 8},   {4, 7, 6},
        {5, 8.5, 6},   {6, 8.5, 8},   {7, 10, 6},  {8, 10, 8},  {9, 10, 10},
        {255, 10, 10},
    };
    for (const Case& c : cases) {
        const Preview p({"zusun_set", QStringLiteral("moji:10:10:0:1:%1:0:\"AB\"").arg(c.anchor)});
        ASSERT_EQ(p.size(), 1u) << c.anchor;
        EXPECT_DOUBLE_EQ(p.at(0).mx1, c.x1) << c.anchor;
        EXPECT_DOUBLE_EQ(p.at(0).my1, c.y1) << c.anchor;
        // The second point is the other end of the text's lower edge, one text width along, not
        // the opposite corner of the box.
        EXPECT_DOUBLE_EQ(p.at(0).mx2, c.x1 + 3) << c.anchor;
        EXPECT_DOUBLE_EQ(p.at(0).my2, c.y1) << c.anchor;
    }
    const Preview bad({"zusun_set", "moji:10:10:0:1:256:0:\"AB\""});
    EXPECT_EQ(bad.result.status, RunStatus::Failed) << "an anchor beyond a byte";
}

TEST(ParametricExecutor, TextRecordTakesStyleDirectionAndString)
{
    // The fields after the position are angle, style, anchor and direction, then the text and an
    // optional layer. The three texts use style 5, style 0 and style 61.
    const Preview p({"zusun_set", "moji:0:0:30:5:0:1:\"縦書き##30/40/5/0/0/0\":3",
                     "moji:0:0:0:0:0:0:\"A\"", "moji:0:0:0:61:0:0:\"B\""});
    ASSERT_TRUE(p.result.done());
    ASSERT_EQ(p.size(), 3u);
    const Rdata& v = p.at(0);
    EXPECT_EQ(v.ztyp, DrMozi);
    EXPECT_EQ(v.no, 5);
    EXPECT_EQ(v.col, 5) << "the style field's value in the pen byte";
    EXPECT_EQ(v.y_t, YtVertical);
    EXPECT_EQ(v.lay, 3);
    EXPECT_DOUBLE_EQ(v.kakudo, 30);
    EXPECT_EQ(p.textOf(0), QStringLiteral("縦書き##30/40/5/0/0/0")) << "the suffix is kept";
    // Measured without its suffix: three full-width characters in style 5.
    EXPECT_NEAR(PointDistance(v.mx1, v.my1, v.mx2, v.my2), 3 * 3.5 + 2 * 0.5, 1e-12);
    // Style 0 and styles beyond 60 take the current style; the pen byte
    // keeps the field.
    EXPECT_EQ(p.at(1).no, 1);
    EXPECT_EQ(p.at(1).col, 0);
    EXPECT_EQ(p.at(2).no, 1);
    EXPECT_EQ(p.at(2).col, 61);
}

TEST(ParametricExecutor, SurrogatePairIsMeasuredAsOneFullWidthCharacter)
{
    // U+20BB7 and "A" in style 2 (width 30, pitch 10): 3 + 1 + 1.5, not the
    // 3 + 1.5 + 0.5 + 1.5 of two units measured apart.
    const QString text = QString::fromUcs4(U"\U00020BB7A");
    const Preview p({"zusun_set", "moji:0:0:0:2:2:0:\"" + text + "\""});
    ASSERT_EQ(p.size(), 1u);
    // The right end is on x 0, so the left end shows the whole measured width of 5.5; measured as
    // two units the pair would give -6.5.
    EXPECT_DOUBLE_EQ(p.at(0).mx1, -5.5) << "anchor 2: the lower right corner on the point";
    EXPECT_DOUBLE_EQ(p.at(0).mx2, 0);
}

TEST(ParametricExecutor, EmptyTextMakesNothingAndTakesNoIndex)
{
    const Preview p({"moji:0:0:0:1:0:0:\"\"", "moji:0:0:0:1:0:0:\"B\""});
    ASSERT_EQ(p.size(), 1u);
    // s is the text's place in MyStrList. Had the empty text been stored, "B" would have index 1.
    EXPECT_EQ(p.at(0).s, 0);
    EXPECT_EQ(p.run.MyStrList, QStringList{"B"});
}

TEST(ParametricExecutor, PaperSizeHoldsFromItsLineToTheEndOfTheRun)
{
    // The run object is used directly, because the test needs the same one for several scripts, to
    // see what carries over between them.
    TParaGaibuobj run;
    run._Scale = 100;
    run.Gaibustr = QStringList{"line:0:0:1000:0:0:1:1:0", "zusun_set", "line:0:0:1000:0:0:1:1:0",
                               "zisun_set", "line:0:0:1000:0:0:1:1:0"};
    ASSERT_TRUE(run.Gaibu_keisan(0, 0).done());
    ASSERT_EQ(run.Copydata.size(), 3u);
    EXPECT_DOUBLE_EQ(run.Copydata[0].x2, 10);
    // "zusun_set" stops the division by 100 from its line on, and "zisun_set" brings it back: the
    // same 1000 gives 10, 1000 and 10.
    EXPECT_DOUBLE_EQ(run.Copydata[1].x2, 1000);
    EXPECT_DOUBLE_EQ(run.Copydata[2].x2, 10);
    // With the list emptied, index 0 below can only be a figure of the last run.
    run.Copydata.clear();
    run.Gaibustr = QStringList{"zusun_set", "line:0:0:1000:0:0:1:1:0"};
    ASSERT_TRUE(run.Gaibu_keisan(0, 0).done());
    // The second script leaves paper size switched on, which is what gives the check after the
    // third script its meaning.
    EXPECT_TRUE(run.zu_sun());
    run.Copydata.clear();
    run.Gaibustr = QStringList{"line:0:0:1000:0:0:1:1:0"};
    ASSERT_TRUE(run.Gaibu_keisan(0, 0).done());
    EXPECT_FALSE(run.zu_sun()) << "every run starts in real size";
    EXPECT_DOUBLE_EQ(run.Copydata[0].x2, 10);
}

TEST(ParametricExecutor, LinesAreRecognisedByTheirKeyword)
{
    // Upper case, a keyword followed by more letters, blanks around fields;
    // a comment, an unknown word and the frame lines make nothing.
    const Direct p({"LINE:0:0:1000:0:0:1:1:0", "  lineA : 0 : 0 : 0 : 1000 : 0 : 1 : 1 : 0 ",
                     "#line:0:0:1:1:0:1:1:0", "lien:0:0:1:1:0:1:1:0"});
    ASSERT_TRUE(p.result.done());
    // Only the first two make figures. The comment and the misspelt word are passed over without
    // failing the run.
    ASSERT_EQ(p.size(), 2u);
    ExpectLine(p.at(0), 0, 0, 10, 0);
    ExpectLine(p.at(1), 0, 0, 0, 10);
}

TEST(ParametricExecutor, TooFewFieldsFailALineAndSkipABox)
{
    // One field short of the eight a box needs. The same shortage in "line" below ends the run as
    // failed.
    const Preview box({"box:0:0:10:10:0:1:1", "line:0:0:1000:0:0:1:1:0"});
    ASSERT_TRUE(box.result.done());
    ASSERT_EQ(box.size(), 1u) << "the box is skipped, the run goes on";

    const Preview line({"line:0:0:1000:0:0:1:1:0", "line:0:0:10:10:0:1:1"});
    EXPECT_EQ(line.result.status, RunStatus::Failed);
    // The result carries the failing line as it was written, and the message repeats it under its
    // heading.
    EXPECT_EQ(line.result.line, QStringLiteral("line:0:0:10:10:0:1:1"));
    EXPECT_EQ(line.result.Message(),
              QStringLiteral("変形図形データーを実行できません。\nline:0:0:10:10:0:1:1"));
    EXPECT_EQ(line.size(), 1u) << "a preview keeps the figures made before the failure";
}

TEST(ParametricExecutor, FieldKindsConvertOrFailTheRun)
{
    struct Case {
        const char* line;
        bool done;
    };
    const Case cases[] = {
        {"line:100*2:0:1000/2:0:0:1:1:0", true},      // R evaluates
        {"line:\"1\"&\"5\":0:1000:0:0:1:1:0", true}, // joined parts make 15
        {"line:abc:0:1000:0:0:1:1:0", false},         // no number
        {"line:0:0:1000:0:0:1+1:1:0", false},        // I must be a plain integer
        {"line:0:0:1000:0:0:-1:1:0", true},           // any integer, the rule decides
        {"line:0:0:1000:0:0:1:1:0:", false},          // an empty cx field
        {"dot:1e400:0:1", false},                     // beyond the double range
        {"dot:1e308*10:0:1", false},                  // an expression beyond it
        {"arc:0:0:5:1:0:0:0:1:1:0", true},
        {"sarc:0:0:5:1.5.1:0:1:\"A\":1:1", false},    // N: a decimal number
        {"sarc:0:0:5:1/2:0:1:\"A\":1:1", false},      // N is not evaluated
    };
    for (const Case& c : cases) {
        const Preview p({QString::fromUtf8(c.line)});
        EXPECT_EQ(p.result.done(), c.done) << c.line;
    }
    const Preview joined({"dot:\"1\"&\"5\":0:1"});
    ASSERT_EQ(joined.size(), 1u);
    // The quoted parts are joined as text before they are read as a number: 15, divided by 100, is
    // 0.15, where a sum would give 0.06.
    EXPECT_DOUBLE_EQ(joined.at(0).tx1, 0.15);
}

TEST(ParametricExecutor, BlanksAroundIntegersFailOnlyInTextCommands)
{
    // The blank follows the style number here; the same blank after the colour in "line" is
    // accepted.
    EXPECT_FALSE(Direct({"moji:0:0:0:1 :0:0:\"A\""}).result.done());
    EXPECT_FALSE(Direct({"moline:0:0:1000:0:1 :\"A\":1:1:0"}).result.done());
    EXPECT_TRUE(Direct({"line:0:0:1000:0:0:1 :1:0"}).result.done());
    // Text fields keep their blanks.
    const Direct kept({"moji:0:0:0:1:0:0:\" A \""});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.textOf(0), QStringLiteral(" A "));
    // A ":" inside a text ends its field; the layer then falls back.
    const Preview cut({"moji:0:0:0:1:0:0:\"A:B\":2"});
    ASSERT_EQ(cut.size(), 1u);
    // The rest, B with its quote, lands in the layer field. It is no integer, yet it gives layer 0
    // and does not fail the run.
    EXPECT_EQ(cut.textOf(0), QStringLiteral("A"));
    EXPECT_EQ(cut.at(0).lay, 0);
}

TEST(ParametricExecutor, PointsTakeColourAndLayer)
{
    const Preview p({"dot:500:-500:105:7", "dot:0:0:0"});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p.at(0).ztyp, DrTen);
    EXPECT_DOUBLE_EQ(p.at(0).tx1, 5);
    EXPECT_DOUBLE_EQ(p.at(0).ty1, -5);
    // Colour 105 is stored as 5, since 101 to 110 stand for 1 to 10; colour 0 in the second point
    // takes the current pen.
    EXPECT_EQ(p.at(0).col, 5);
    EXPECT_EQ(p.at(0).typ, 1);
    EXPECT_EQ(p.at(0).lay, 7);
    EXPECT_EQ(p.at(1).col, 1) << "the preview's pen";
}

TEST(ParametricExecutor, PlacementTakesTheCanvasSettingsAndFillsItsCopyData)
{
    // The scale of 50 differs from the 100 of the previews, so a result of 10 from 500 shows that
    // the canvas's own scale was used.
    PlacementCanvas c(50);
    ASSERT_TRUE(Place(c, {"line:0:0:500:0:0:0:0:-1", "line:0:0:0:500:0:105:9:15",
                          "arc:0:0:100:0.5:0:90:30:11:10:16", "moji:0:0:0:0:0:0:\"文字\"",
                          "moji:0:50:0:5:0:0:\"AB\":8"})
                    .done());
    const FigureList& cd = c.copyData();
    ASSERT_EQ(cd.size(), 5u);
    const Rdata& a = cd[0];
    EXPECT_DOUBLE_EQ(a.x2, 10) << "divided by the write group's scale";
    // The first line gives 0 for colour and type and -1 for the layer, so all three come from the
    // canvas: 3, 2 and 4.
    EXPECT_EQ(a.col, 3);
    EXPECT_EQ(a.typ, 2);
    EXPECT_EQ(a.lay, 4);
    EXPECT_EQ(a.glp, 1);
    EXPECT_EQ(a.sflg2, 0);
    const Rdata& b = cd[1];
    EXPECT_EQ(b.col, 5);
    EXPECT_EQ(b.sflg2, Sflg2Generated) << "colours 101-110 mark the line";
    // Type 9 and layer 15 are still taken as given, while type 10 and layer 16 in the arc below
    // fall back.
    EXPECT_EQ(b.typ, 9);
    EXPECT_EQ(b.lay, 15);
    const Rdata& e = cd[2];
    // Colour 11, type 10 and layer 16 are each just past what is accepted, and each is replaced on
    // its own by the canvas's value.
    EXPECT_EQ(e.col, 3);
    EXPECT_EQ(e.typ, 2);
    EXPECT_EQ(e.lay, 4);
    EXPECT_DOUBLE_EQ(e.r, 2);
    EXPECT_DOUBLE_EQ(e.henpei, 0.5);
    EXPECT_EQ(cd[3].no, 2) << "the canvas's text style";
    EXPECT_EQ(cd[4].lay, 8);
    EXPECT_EQ(cd[4].glp, 1);
    EXPECT_EQ(c.copyStrings(), (QStringList{"文字", "AB"}));
    // The indices count texts, not figures: the texts are figures 3 and 4 but strings 0 and 1.
    EXPECT_EQ(cd[3].s, 0);
    EXPECT_EQ(cd[4].s, 1);
}

TEST(ParametricExecutor, ScaleOfZeroDividesByOne)
{
    PlacementCanvas c(0);
    ASSERT_TRUE(Place(c, {"line:0:0:1000:0:0:1:1:0"}).done());
    ASSERT_EQ(c.copyData().size(), 1u);
    // The coordinate stays 1000: a scale of 0 neither divides by zero nor falls back to 100.
    EXPECT_DOUBLE_EQ(c.copyData()[0].x2, 1000);
}

TEST(ParametricExecutor, FailedPlacementAppendsNothing)
{
    PlacementCanvas c;
    PlacementResults out;
    const parametric::RunResult r =
        Place(c, {"gpoint_read2", "line:0:0:1000:0:0:1:1:0", "line:0:0:x:0:0:1:1:0"}, out);
    EXPECT_EQ(r.status, RunStatus::Failed);
    EXPECT_EQ(r.line, QStringLiteral("line:0:0:x:0:0:1:1:0"));
    // The good line before the bad one is dropped too: a placement hands over its figures only
    // when the whole script succeeds, whereas a preview keeps those made so far.
    EXPECT_TRUE(c.copyData().empty());
    EXPECT_EQ(out.kitencount, 2) << "the interpreter's results stand";
}

TEST(ParametricExecutor, ScriptWithoutLinesLeavesEverythingAsItWas)
{
    PlacementCanvas c;
    PlacementResults out;
    EXPECT_TRUE(Place(c, {"", ""}, out).done());
    // 77 and -1 are what the results held before the call. A script with a line but no settings
    // would have overwritten them with 0 and 999.
    EXPECT_EQ(out.kitencount, 77);
    EXPECT_DOUBLE_EQ(out.kakudo, -1);
    EXPECT_TRUE(c.copyData().empty());
}

TEST(ParametricExecutor, CopyDataHoldingTextsKeepsThemAndShiftsTheNewIndices)
{
    PlacementCanvas c(1);
    // A reference, so that the old text goes into the very store the placement appends to.
    Tdrawinp& store = *c.box->MyDraw1;
    Rdata old;
    old.ztyp = DrMozi;
    old.no = 1;
    old.s = 0;
    store.Copydata_add(old, 200);
    // The string list has to match the record added above, whose s of 0 points at its first entry.
    store.FDDStrList = QStringList{"old"};
    ASSERT_TRUE(Place(c, {"moji:0:0:0:1:0:0:\"new\""}).done());
    ASSERT_EQ(c.copyData().size(), 2u);
    EXPECT_EQ(c.copyStrings(), (QStringList{"old", "new"}));
    EXPECT_EQ(c.copyData()[0].s, 0);
    // In its own run the new text has index 0. The one string already stored shifts it to 1;
    // without the shift it would show "old".
    EXPECT_EQ(c.copyData()[1].s, 1);
}

TEST(ParametricExecutor, CopyDataDropsTinyLinesAndRecomputesTextEnds)
{
    PlacementCanvas c(1);
    c.box->FMyMoziRetu[1].Haba = 60; // the canvas's style is wider than the run measured
    // The line is only 0.000001 long and is left out on the way into the copy data, so the text
    // becomes figure 0.
    ASSERT_TRUE(Place(c, {"line:0:0:0.000001:0:0:1:1:0", "moji:0:0:0:1:0:0:\"AB\""}).done());
    ASSERT_EQ(c.copyData().size(), 1u);
    // At width 30 the run measures "AB" as 3. The end point is worked out again with the canvas's
    // 60, which doubles it to 6.
    EXPECT_DOUBLE_EQ(c.copyData()[0].mx2, 6);
}

TEST(ParametricExecutor, PlacementResultsComeFromTheScript)
{
    PlacementCanvas c;
    PlacementResults out;
    ASSERT_TRUE(Place(c, {"gsen_read1b", "$readkakudo_set:45", "$readkakudogoto_set:15",
                          "$bairitu_set:2:0", "$motolayer_set", "$urasen_set:3:20",
                          "$group_set:7", "line:0:0:1000:0:0:1:1:0"},
                      out)
                    .done());
    EXPECT_EQ(out.kitencount, 101);
    EXPECT_DOUBLE_EQ(out.kakudo, 45);
    EXPECT_DOUBLE_EQ(out.kakudogoto, 15);
    EXPECT_DOUBLE_EQ(out.x_bai, 2);
    // The script sets the factors 2 and 0; a factor of 0 is taken as 1.
    EXPECT_DOUBLE_EQ(out.y_bai, 1);
    EXPECT_EQ(out.motolayerHan, 1);
    EXPECT_EQ(out.urasenHan, 11);
    EXPECT_EQ(out.urasentyp, 3);

    PlacementCanvas d;
    PlacementResults none;
    // Handed to Place so that the group flag, which is read from the run itself, can be checked
    // afterwards.
    TParaGaibuobj run;
    ASSERT_TRUE(Place(d, {"line:0:0:1000:0:0:1:1:0"}, none, &run).done());
    EXPECT_EQ(none.kitencount, 0);
    EXPECT_DOUBLE_EQ(none.kakudo, 999) << "no reading angle set";
    EXPECT_DOUBLE_EQ(none.kakudogoto, 0);
    // Different from a factor given as 0, which becomes 1 as in the first half.
    EXPECT_DOUBLE_EQ(none.x_bai, 0) << "factors stay 0 until set";
    EXPECT_FALSE(run.group_han());
}

TEST(ParametricExecutor, ScriptOffsetMovesEveryCoordinateField)
{
    PlacementCanvas c(1);
    ASSERT_TRUE(Place(c, {"$offset:10:20", "line:0:0:5:0:0:1:1:0", "dot:1:1:1"}).done());
    ASSERT_EQ(c.copyData().size(), 2u);
    // The offset is subtracted: 0 - 10, 0 - 20 and 5 - 10 for the line, 1 - 10 for the point. At
    // scale 1 the figures show the script's units directly.
    ExpectLine(c.copyData()[0], -10, -20, -5, -20);
    EXPECT_DOUBLE_EQ(c.copyData()[1].tx1, -9);
}

} // namespace parametric_executor_test
