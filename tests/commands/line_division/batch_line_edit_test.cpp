// The batch line edits on the canvas: the marking of lines by click and by
// range line with its cancel, the batch stretch to a line or circle and the
// batch partial erase between two lines, each as one undo step, and the
// picks a deletion has moved.

#include "commands/line_division/batch_line_picks.h"
#include "commands/line_division/batch_partial_erase_command.h"
#include "commands/line_division/batch_stretch_command.h"
#include "commands/undo/undo_delete.h"

#include "canvas/slots/line_build_slots.h"
#include "commands/line_edit/line_edit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace batch_line_edit_test {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

using Seg = std::array<double, 4>;

// Marks live in the flg of the figures: the picks set them and the two execute calls use them up.
// Deleting a figure moves the last one into its place, so results are compared through the sorted
// lines() unless a test is about the indexes themselves.
class BatchEdit : public lineedittest::LineEditCanvas {
protected:
    int flg(int32_t i) { return store().Fdata[static_cast<size_t>(i)].flg; }

    // Sets the mode before the click, so a step can be sent no matter which mode the previous call
    // has left.
    void press(Sbuttontype mode, uint8_t shift, double x, double y)
    {
        box->FButonType = mode;
        clickIn(mode, shift, x, y);
    }
    void moveTo(Sbuttontype mode, double x, double y)
    {
        registry.handlers(mode).Move(*box, 0, x, y);
    }
    // Batch stretch: the reference at (rx, ry), then a range line.
    void stretchRange(double rx, double ry, Tpointdbl a, Tpointdbl b)
    {
        // Reference, range start and range end. The command then stands at on3, with the marks set
        // and the kept side given by where the range was drawn.
        press(dtiikatusin, ssLeft, rx, ry);
        press(dtiikatusin, ssLeft, a.x, a.y);
        moveTo(dtiikatusin, b.x, b.y);
        press(dtiikatusin, ssLeft, b.x, b.y);
    }
    // Batch partial erase: two references, then a range line.
    void eraseRange(Tpointdbl r1, Tpointdbl r2, Tpointdbl a, Tpointdbl b)
    {
        // One press more than the stretch, because two references bound the part in question; the
        // command ends at on4.
        press(dtiikatuBubun, ssLeft, r1.x, r1.y);
        press(dtiikatuBubun, ssLeft, r2.x, r2.y);
        press(dtiikatuBubun, ssLeft, a.x, a.y);
        moveTo(dtiikatuBubun, b.x, b.y);
        press(dtiikatuBubun, ssLeft, b.x, b.y);
    }
};

// ---- Marking ----

TEST_F(BatchEdit, AClickTogglesTheNearestEditableLine)
{
    // The click at (50, 50.1) lies on every figure but the two editable lines.
    draw({Line(10, 50, 90, 50), Line(10, 53, 90, 53), Line(10, 50.1, 90, 50.1, 0, 1),
          Line(10, 50.1, 90, 50.1, 0, 2), Circle(50, 55.1, 5), Point(50, 50.1)});
    store().FRead_Check[0][1] = LayerDisplayOnly;
    store().FRead_Check[0][2] = LayerHidden;

    EXPECT_TRUE(KizyunSen_Hit(*box, 50, 50.1));
    EXPECT_EQ(flg(0), FlgMarked) << "the nearest of the editable lines";
    EXPECT_EQ(flg(1), 0);
    for (int32_t i : {2, 3, 4, 5})
        EXPECT_NE(flg(i), FlgMarked) << "figure " << i << " is never picked";
    EXPECT_TRUE(box->FHaniAka_Cyu) << "a cancel takes single marks off too";

    EXPECT_TRUE(KizyunSen_Hit(*box, 50, 50.1)) << "a second click unmarks, still a hit";
    EXPECT_EQ(flg(0), 0);
    EXPECT_TRUE(KizyunSen_Hit(*box, 50, 50.1));
    EXPECT_EQ(flg(0), FlgMarked);

    EXPECT_FALSE(KizyunSen_Hit(*box, 150, 90)) << "nothing there";
    // An empty drawing must answer with a miss as well.
    store().Fdata.clear();
    EXPECT_FALSE(KizyunSen_Hit(*box, 50, 50));
}

// Touching counts as crossing, at the line's end as well as at the range's end (50, 40); one unit
// further, at y 41, it does not. A parallel line has no crossing point even when it overlaps the
// range.
TEST_F(BatchEdit, ARangeLineMarksEveryCrossingLineOfTheDrawing)
{
    // The range runs from (50, 10) to (50, 40).
    struct Case {
        const char* name;
        Rdata line;
        uint8_t layerState;
        bool filtered;
        bool marked;
    } const cases[] = {
        {"crossing", Line(40, 20, 60, 20), LayerEditable, false, true},
        {"outside the view", Line(40, 20, 60, 20), LayerEditable, false, true},
        {"an end on the range", Line(50, 25, 70, 25), LayerEditable, false, true},
        {"meeting the range's end", Line(40, 40, 60, 40), LayerEditable, false, true},
        {"beyond the range's end", Line(40, 41, 60, 41), LayerEditable, false, false},
        {"parallel, overlapping", Line(50, 0, 50, 60), LayerEditable, false, false},
        {"display-only layer", Line(40, 20, 60, 20, 0, 1), LayerDisplayOnly, false, false},
        {"hidden layer", Line(40, 20, 60, 20, 0, 1), LayerHidden, false, false},
        {"off the erase filter", Line(40, 20, 60, 20), LayerEditable, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().Fdata.clear();
        Rdata l = c.line;
        // The row is recognised by its name, and its line and range are replaced here. Renaming
        // the row alone would quietly turn it into a second copy of the plain crossing case.
        if (std::string(c.name) == "outside the view") {
            // Far beyond the window: not in the draw list, yet a range marks it.
            l = Line(40, 2000, 60, 2000);
            draw({l});
            HaniSen_Sentaku(*box, 50, 1990, 50, 2010);
        } else {
            draw({l});
            // Affects the rows whose line was built on layer 1; the others lie on layer 0.
            store().FRead_Check[0][1] = c.layerState;
            // The filter is filled again for each case, since the filtered row empties it and the
            // setting would otherwise last.
            box->SunPo.SyoukyoTyp.set();
            if (c.filtered)
                box->SunPo.SyoukyoTyp.reset();
            HaniSen_Sentaku(*box, 50, 10, 50, 40);
        }
        EXPECT_EQ(flg(0) == FlgMarked, c.marked);
        if (c.filtered) {
            EXPECT_TRUE(KizyunSen_Hit(*box, 45, 20)) << "a click ignores the filter";
            EXPECT_EQ(flg(0), FlgMarked);
        }
    }
    box->SunPo.SyoukyoTyp.set();
    store().Fdata.clear();
    draw({Line(40, 20, 60, 20)});
    // The range's single point lies on the line itself, so it is the missing length and not the
    // position that prevents the mark.
    HaniSen_Sentaku(*box, 50, 20, 50, 20);
    EXPECT_NE(flg(0), FlgMarked) << "a range of no length marks nothing";
    // Run twice on the same line: a click would toggle the mark off the second time.
    HaniSen_Sentaku(*box, 50, 10, 50, 40);
    HaniSen_Sentaku(*box, 50, 10, 50, 40);
    EXPECT_EQ(flg(0), FlgMarked) << "a range never takes a mark away";
}

TEST_F(BatchEdit, EscClearsTheMarksOfTheBatchModesOnly)
{
    // The mode dtSen is the counter-check: the same call must leave the marks alone there. One
    // line is marked by a range and the other by a click, so both ways of marking are covered.
    for (Sbuttontype mode : {dtiikatusin, dtiikatuBubun, dtSen}) {
        SCOPED_TRACE(mode);
        store().Fdata.clear();
        draw({Line(40, 20, 60, 20), Line(40, 60, 60, 60)});
        box->FButonType = mode;
        HaniSen_Sentaku(*box, 50, 10, 50, 30);
        box->FHaniAka_Cyu = false; // only the click's flag decides below
        ASSERT_TRUE(KizyunSen_Hit(*box, 45, 60));
        iikatu_esc(*box);
        const bool batch = mode != dtSen;
        EXPECT_EQ(flg(0) == FlgMarked, !batch);
        EXPECT_EQ(flg(1) == FlgMarked, !batch);
    }
}

TEST_F(BatchEdit, EachStepPromptsAndTheRangeStepIgnoresARightClick)
{
    draw({Line(10, 0, 10, 90), Line(20, 0, 20, 90), Line(0, 10, 30, 10), Line(0, 20, 30, 20)});
    struct Step {
        Sbuttontype mode;
        uint8_t shift;
        Tpointdbl at;
        const char16_t* prompt; // shown after the click
    } const steps[] = {
        {dtiikatuBubun, 0, {0, 0}, u"基準線1本目指示"},
        {dtiikatuBubun, ssLeft, {10, 50}, u"基準線2本目指示"},
        {dtiikatuBubun, ssLeft, {20, 50}, u"範囲始点指示"},
        {dtiikatuBubun, ssLeft, {15, 5}, u"範囲終点指示"},
        {dtiikatuBubun, ssRight, {15, 15}, u"範囲終点指示"}, // ignored
        {dtiikatuBubun, ssLeft, {15, 15}, u"右クリック（個別）"},
    };
    for (const Step& s : steps) {
        // The first row has no button and only reads the opening prompt, which is why the mode is
        // also set separately below.
        if (s.shift)
            press(s.mode, s.shift, s.at.x, s.at.y);
        box->FButonType = s.mode;
        EXPECT_EQ(promptIn(s.mode), QString::fromUtf16(s.prompt));
    }
    // The range at x 15 ends at y 15, so it crosses the line at y 10 and not the one at y 20. The
    // second range crosses just the latter, which shows that the marks add up.
    EXPECT_EQ(flg(2), FlgMarked);
    // A left click in the last step starts another range; the marks stay.
    press(dtiikatuBubun, ssLeft, 25, 15);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on3);
    moveTo(dtiikatuBubun, 25, 25);
    press(dtiikatuBubun, ssLeft, 25, 25);
    EXPECT_EQ(flg(2), FlgMarked);
    EXPECT_EQ(flg(3), FlgMarked);

    box->FB_Switch = _Bswitch::_off;
    EXPECT_EQ(promptIn(dtiikatusin), QStringLiteral(u"基準線、または基準円指示"));
}

// ---- Batch stretch ----

TEST_F(BatchEdit, StretchBringsTheMarkedLinesToALineOrACircleAsOneUndoStep)
{
    Rdata pen = Line(0, 30, 10, 30, 0, 3);
    pen.col = 5;
    pen.typ = 3;
    draw({Line(20, 0, 20, 90), Line(0, 10, 10, 10), Line(0, 20, 30, 20), pen,
          Line(0, 70, 10, 70)});
    // Taken before the run. A single undo has to restore this exact list, although three lines
    // were replaced.
    const std::vector<Seg> before = lines();
    // The range runs at x 5, left of the reference, so the left part is kept: the line ending at x
    // 10 is lengthened to 20 and the one ending at x 30 is cut back to 20. The line at y 70 is not
    // crossed.
    stretchRange(20, 50, {5, 5}, {5, 35});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on3);
    iikatusinexe(*box);
    EXPECT_EQ(lines(), sorted({{20, 0, 20, 90},
                               {0, 10, 20, 10},
                               {0, 20, 20, 20},
                               {0, 30, 20, 30},
                               {0, 70, 10, 70}}));
    bool kept = false;
    // Searched for by its values, because the replaced line does not keep its index.
    for (const Rdata& f : store().Fdata)
        if (f.y1 == 30 && f.col == 5 && f.typ == 3 && f.lay == 3 && f.flg == 0)
            kept = true;
    EXPECT_TRUE(kept) << "pen, line type and layer of the line kept";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->FButonType, dtiikatusin);
    Undo2(*box);
    EXPECT_EQ(lines(), before) << "one undo takes the whole run back";

    // A circle of radius 10 round (100, 50), lines through and beside the
    // centre: each stops where it first meets the circle.
    store().Fdata.clear();
    draw({Circle(100, 50, 10), Line(70, 50, 80, 50), Line(70, 44, 80, 44)});
    // The circle is picked on its far side at x 110, yet the lines stop on the near side. At y 44,
    // 6 below the centre, half the chord is the root of 100 - 36 = 8, and 100 - 8 = 92.
    stretchRange(110, 50, {75, 30}, {75, 55});
    iikatusinexe(*box);
    const std::vector<Seg> got = lines();
    ASSERT_EQ(got.size(), 2u);
    const Seg want[] = {{70, 44, 92, 44}, {70, 50, 90, 50}};
    for (size_t i = 0; i < 2; ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(got[i][k], want[i][k], 1e-6) << i << "," << k;
}

TEST_F(BatchEdit, StretchWithNothingMarkedChangesNothingAndKeepsTheUndo)
{
    draw({Line(20, 0, 20, 90), Line(0, 10, 10, 10)});
    const std::vector<Seg> before = lines();
    press(dtiikatusin, ssLeft, 20, 50);
    // The reference carries the same mark as the lines to be changed, so the execution has to
    // leave it out.
    EXPECT_EQ(flg(0), FlgMarked);
    iikatusinexe(*box);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(flg(0), FlgWasMarked) << "the reference back in its own colour";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    // An empty undo step for the idle run would be taken back here instead, and the two lines
    // would stay.
    Undo2(*box);
    EXPECT_EQ(store().Fdata.Count(), 0) << "the drawing of the lines is still undoable";
}

// The side is remembered once for the whole run. The click at x 25 keeps the right parts, so the
// line clicked at x 5 also becomes 20 to 30; after two ranges at x 5 and x 25 the second decides
// for both lines.
TEST_F(BatchEdit, TheFirstMarkingDecidesTheKeptSideUntilARangeLineReplacesIt)
{
    draw({Line(20, 0, 20, 90), Line(0, 10, 30, 10), Line(0, 20, 30, 20), Line(0, 30, 30, 30)});
    press(dtiikatusin, ssLeft, 20, 50);
    press(dtiikatusin, ssRight, 25, 10); // right of the reference
    EXPECT_EQ(box->FB_Switch, _Bswitch::on3);
    press(dtiikatusin, ssRight, 5, 20);  // another line, clicked left
    iikatusinexe(*box);
    EXPECT_EQ(lines(), sorted({{20, 0, 20, 90}, {20, 10, 30, 10}, {20, 20, 30, 20},
                               {0, 30, 30, 30}}))
        << "the first click's side holds for every marked line";

    // Two range lines: the marks of both, the side of the second.
    store().Fdata.clear();
    draw({Line(20, 0, 20, 90), Line(0, 10, 30, 10), Line(0, 20, 30, 20)});
    stretchRange(20, 50, {5, 5}, {5, 15});
    press(dtiikatusin, ssLeft, 25, 15);
    moveTo(dtiikatusin, 25, 25);
    press(dtiikatusin, ssLeft, 25, 25);
    iikatusinexe(*box);
    EXPECT_EQ(lines(), sorted({{20, 0, 20, 90}, {20, 10, 30, 10}, {20, 20, 30, 20}}));
}

TEST_F(BatchEdit, TheDragMenusCommitExecutesTheStretch)
{
    draw({Line(20, 0, 20, 90), Line(0, 10, 10, 10)});
    stretchRange(20, 50, {5, 5}, {5, 15});
    // These two fields stand for a drag menu entry that is armed; the release then runs the
    // command without a direct call to iikatusinexe.
    box->Hit_Hantei = true;
    box->HitButonType = dtiikatusin;
    box->HitCommand_Up(MouseButton::Left, ssLeft, 5, 50);
    EXPECT_EQ(lines(), sorted({{20, 0, 20, 90}, {0, 10, 20, 10}}));
    EXPECT_EQ(box->FButonType, dtiikatusin);
}

TEST_F(BatchEdit, StretchLeavesDisplayOnlyLinesAndFollowsAMovedReference)
{
    draw({Line(0, 10, 10, 10), Line(0, 20, 10, 20, 0, 1), Line(20, 0, 20, 90)});
    store().FRead_Check[0][1] = LayerDisplayOnly;
    stretchRange(20, 50, {5, 5}, {5, 25});
    store().Fdata[1].flg = FlgMarked; // marked before its layer became display-only
    iikatusinexe(*box);
    // The walk deleted line 0, and the reference, last, took its place.
    EXPECT_EQ(store().Fdata[0].x1, 20);
    EXPECT_EQ(flg(0), FlgWasMarked) << "the reference is drawn where it lies now";
    EXPECT_EQ(box->DelsenNo, 0);
    EXPECT_EQ(flg(1), FlgMarked) << "a display-only line stays marked";
    EXPECT_EQ(store().Fdata[1].x2, 10);
    EXPECT_EQ(flg(2), 0) << "the result is a plain new line";
    EXPECT_EQ(store().Fdata[2].x2, 20);
}

// The picks are held as indexes. After the removal another line sits at the reference's index, so
// the index is still in range but names the wrong figure; the run has to notice this and drop the
// picks instead of cutting to that line.
TEST_F(BatchEdit, ADeletionAfterThePicksMakesTheExecutionChangeNothing)
{
    draw({Line(20, 0, 20, 90), Line(0, 10, 10, 10), Line(50, 80, 60, 80)});
    stretchRange(20, 50, {5, 5}, {5, 15});
    store().Fdata.swapRemove(0); // the last figure takes the reference's index
    const std::vector<Seg> before = lines();
    iikatusinexe(*box);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->DelsenNo, -1);

    store().Fdata.clear();
    draw({Line(10, 0, 10, 90), Line(20, 0, 20, 90), Line(0, 10, 30, 10), Line(50, 80, 60, 80)});
    eraseRange({10, 50}, {20, 50}, {15, 5}, {15, 15});
    // This time the second reference is removed, and the short line at y 80 lands on its index 1.
    store().Fdata.swapRemove(1);
    const std::vector<Seg> before2 = lines();
    iikatuBubunexe(*box);
    EXPECT_EQ(lines(), before2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

// ---- Batch partial erase ----

TEST_F(BatchEdit, PartialEraseKeepsThePiecesTheRangeLineCrosses)
{
    struct Case {
        const char* name;
        double rangeX;
        std::vector<Seg> want;
    } const cases[] = {
        {"between the references", 15,
         {{10, 0, 10, 90}, {20, 0, 20, 90}, {10, 10, 20, 10}}},
        {"outside them", 25,
         {{10, 0, 10, 90}, {20, 0, 20, 90}, {0, 10, 10, 10}, {20, 10, 30, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().Fdata.clear();
        draw({Line(10, 0, 10, 90), Line(20, 0, 20, 90), Line(0, 10, 30, 10)});
        const std::vector<Seg> before = lines();
        eraseRange({10, 50}, {20, 50}, {c.rangeX, 5}, {c.rangeX, 15});
        EXPECT_EQ(box->FB_Switch, _Bswitch::on4);
        iikatuBubunexe(*box);
        EXPECT_EQ(lines(), sorted(c.want));
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        Undo2(*box);
        EXPECT_EQ(lines(), before) << "one undo";
    }

    // A line between the references vanishes; a marked reference is only
    // unmarked.
    store().Fdata.clear();
    draw({Line(10, 0, 10, 90), Line(20, 0, 20, 90), Line(10, 40, 20, 40)});
    // The range at x 25 sets the outside as the part to keep but does not reach the short line,
    // which ends at x 20, so that line is marked by hand below. It has nothing outside the
    // references, so no piece remains.
    eraseRange({10, 50}, {20, 50}, {25, 30}, {25, 50});
    store().Fdata[0].flg = FlgMarked;
    store().Fdata[2].flg = FlgMarked;
    iikatuBubunexe(*box);
    EXPECT_EQ(lines(), sorted({{10, 0, 10, 90}, {20, 0, 20, 90}}));
}

TEST_F(BatchEdit, PartialEraseNeedsBothReferences)
{
    draw({Line(10, 0, 10, 90), Line(20, 0, 20, 90), Line(0, 10, 30, 10)});
    const std::vector<Seg> before = lines();
    press(dtiikatuBubun, ssLeft, 10, 50);
    // Marks the line directly, without the command's own steps, so there is something to erase
    // while the step still waits for the second reference.
    HaniSen_Sentaku(*box, 5, 5, 5, 15);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    // Goes through the service slot instead of calling the function directly, so the slot's
    // connection is tested too.
    box->services.lineBuild().iikatuBubunexe(*box);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "nothing happens without the second line";
    // The mark survives, so the user can still pick the second reference and carry on.
    EXPECT_EQ(flg(2), FlgMarked);
}

} // namespace batch_line_edit_test
