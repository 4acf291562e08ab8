// A selection written as figure-command text runs back to its figures,
// relative to the base point, with only the differences the format has:
// everything in the write group, attributes written as 0 or -1 taken from
// the running canvas, texts placed back by their anchor.

#include "commands/parametric/figure_command_writer.h"
#include "figures/parametric_fixture.h"

#include <gtest/gtest.h>

namespace parametric_round_trip_test {

using parametric_test::Place;
using parametric_test::PlacementCanvas;

namespace {

// The figures together with the string table they refer to: a text record holds only an index, its
// s, into strings.
struct Written {
    std::vector<Rdata> figures;
    QStringList strings;
};

// One figure of each kind the writer is tested with. The order of the push_backs is fixed, because
// the tests address the results by position: line, circle, dot, text.
Written Selection()
{
    Written w;
    Rdata line;
    line.ztyp = DrSen;
    line.col = 2;
    line.typ = 3;
    line.glp = 7; // another group: it comes back in the write group
    line.lay = 5;
    // The writer's base point is (100, 200), so this end comes back as (10, 20) and the other one
    // as (30.25, 5).
    line.x1 = 110;
    line.y1 = 220;
    line.x2 = 130.25;
    line.y2 = 205;
    w.figures.push_back(line);
    Rdata circle;
    circle.ztyp = Dren;
    circle.col = 4;
    circle.typ = 1;
    circle.lay = 2;
    circle.ex1 = 150;
    circle.ey1 = 250;
    circle.r = 12.5;
    circle.henpei = 0.5;
    circle.kaisikaku = 360; // a whole ellipse kept with equal angles
    circle.syurokaku = 360;
    circle.katamuki = 30;
    w.figures.push_back(circle);
    Rdata dot;
    dot.ztyp = DrTen;
    dot.col = 6;
    dot.typ = 1;
    dot.lay = 9;
    // Left of and below the base point, so that negative coordinates, (-10, -20), are written and
    // read as well.
    dot.tx1 = 90;
    dot.ty1 = 180;
    w.figures.push_back(dot);
    Rdata text;
    text.ztyp = DrMozi;
    text.no = 5;
    text.lay = 11;
    text.mx1 = 120;
    text.my1 = 230;
    text.kakudo = 30;
    text.s = 0;
    w.figures.push_back(text);
    // The last character lies beyond the basic plane and takes two UTF-16 units. A width counted
    // in units instead of characters would shift the text for anchors away from its start.
    w.strings = {QStringLiteral("通り芯") + QString::fromUcs4(U"\U00020BB7")};
    return w;
}

// Runs the selection through one writer, figure by figure; the command lines gather in SList. Only
// the two settings under test and the scale vary, while the base point and the other settings stay
// fixed.
QStringList Write(const Written& w, uint8_t suchi, uint8_t mozikiten, double scale)
{
    TParamefileobj writer(100, 200, scale, parametric_test::Styles(), 0, 0, 0, 0, suchi, 0, 1, 1,
                          1, mozikiten);
    for (const Rdata& r : w.figures)
        writer.DataInput(r, w.strings);
    return writer.SList;
}

} // namespace

TEST(ParametricRoundTrip, WrittenSelectionRunsBackToItsFigures)
{
    const Written w = Selection();
    // Neither setting may change the figures that come back, so the eight combinations share one
    // set of expectations. The writer and the canvas both use 50, which leaves lengths such as
    // 12.5 unchanged.
    for (uint8_t suchi : {0, 1}) {
        for (uint8_t anchor : {0, 4, 6, 8}) {
            PlacementCanvas c(50);
            ASSERT_TRUE(Place(c, Write(w, suchi, anchor, 50)).done());
            const FigureList& cd = c.copyData();
            // Stops the test here if a figure is missing, since the checks below index the list
            // directly.
            ASSERT_EQ(cd.size(), 4u);
            const std::string what = "suchi " + std::to_string(suchi) + " anchor " + std::to_string(anchor);

            EXPECT_NEAR(cd[0].x1, 10, 1e-12) << what;
            EXPECT_NEAR(cd[0].y1, 20, 1e-12) << what;
            EXPECT_NEAR(cd[0].x2, 30.25, 1e-12) << what;
            EXPECT_NEAR(cd[0].y2, 5, 1e-12) << what;
            EXPECT_EQ(cd[0].col, 2);
            EXPECT_EQ(cd[0].typ, 3);
            EXPECT_EQ(cd[0].lay, 5);
            EXPECT_EQ(cd[0].glp, 1) << "the write group";

            EXPECT_NEAR(cd[1].ex1, 50, 1e-12);
            EXPECT_NEAR(cd[1].ey1, 50, 1e-12);
            EXPECT_NEAR(cd[1].r, 12.5, 1e-12);
            EXPECT_DOUBLE_EQ(cd[1].henpei, 0.5);
            EXPECT_EQ(cd[1].kaisikaku, 0) << "an end angle of 360 comes back as 0";
            EXPECT_EQ(cd[1].kaisikaku, cd[1].syurokaku) << "and stays whole";
            EXPECT_DOUBLE_EQ(cd[1].katamuki, 30);

            EXPECT_NEAR(cd[2].tx1, -10, 1e-12);
            EXPECT_NEAR(cd[2].ty1, -20, 1e-12);
            EXPECT_EQ(cd[2].col, 6);
            EXPECT_EQ(cd[2].lay, 9);

            // The anchored text lands where it was, measured by character.
            EXPECT_NEAR(cd[3].mx1, 20, 1e-9) << what;
            // The tolerance is wider than for the line because the 30 degree text has to be moved
            // to its anchor and back.
            EXPECT_NEAR(cd[3].my1, 30, 1e-9) << what;
            EXPECT_DOUBLE_EQ(cd[3].kakudo, 30);
            EXPECT_EQ(cd[3].no, 5);
            EXPECT_EQ(cd[3].lay, 11);
            // The index belongs to the canvas's own string table, so the text is looked up there
            // and not in the selection's.
            EXPECT_EQ(c.copyStrings().value(cd[3].s), w.strings[0]);
        }
    }
}

TEST(ParametricRoundTrip, AttributesWrittenAsZeroTakeTheRunningCanvas)
{
    const Written w = Selection();
    // Other settings than in Write: here the attributes go out as 0 or -1 instead of their own
    // values.
    TParamefileobj writer(100, 200, 50, parametric_test::Styles(), 1, 1, 2, 0, 0, 1, 1, 1, 0, 0);
    for (const Rdata& r : w.figures)
        writer.DataInput(r, w.strings);
    PlacementCanvas c(50);
    ASSERT_TRUE(Place(c, writer.SList).done());
    const FigureList& cd = c.copyData();
    ASSERT_EQ(cd.size(), 4u);
    // The selection has colours 2, 4 and 6 and layers 5, 2 and 9, so an attribute that was wrongly
    // kept could not pass for the canvas's 3 and 4. The text is checked apart, by its style and
    // layer.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cd[i].col, 3) << i;
        EXPECT_EQ(cd[i].lay, 4) << i;
    }
    EXPECT_EQ(cd[0].typ, 2);
    EXPECT_EQ(cd[3].no, 2) << "style 0 written: the canvas's style";
    EXPECT_EQ(cd[3].lay, 4);
}

} // namespace parametric_round_trip_test
