// The corner of two picked figures on the canvas: what replaces them, the
// journal it leaves, and the pairs that change nothing.

#include "commands/line_edit/corner_commands.h"
#include "commands/undo/undo_delete.h"

#include "line_edit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace line_edit_corner_test {

using storetest::Circle;
using storetest::Line;

// Checks how two picked figures are joined at a corner: first by calling the command directly with
// figure indexes, then through clicks in its canvas mode. This fixture supplies the direct call
// and a search for a resulting line; the mode's fixture builds on it and adds clicks and prompts.
// A test draws figures, picks them, then compares the store, the highlight flags and often the
// journal. The point given with a pick matters as much as the figure, because it tells which arm
// survives. Cases that share a loop clear the store first, so that index 0 is again the first
// figure drawn.
class CornerOnCanvas : public lineedittest::LineEditCanvas {
protected:
    // The command reads the two figures from the box and takes just the points as arguments. It
    // leaves both indexes at -100, so they have to be set again before another call.
    void corner(int32_t first, double x1, double y1, int32_t second, double x2, double y2)
    {
        box->DelsenNo = first;
        box->DelsenNo2 = second;
        Treming_Zikou(*box, x1, y1, x2, y2);
    }
    // Either direction counts as the same line, so a test does not depend on which end the command
    // stores first. The coordinates are compared without tolerance.
    bool hasLine(double x1, double y1, double x2, double y2)
    {
        for (const Rdata& r : store().Fdata)
            if (r.ztyp == DrSen && ((r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2) ||
                                    (r.x1 == x2 && r.y1 == y2 && r.x2 == x1 && r.y2 == y1)))
                return true;
        return false;
    }
};

TEST_F(CornerOnCanvas, AnXBecomesTheTwoPickedArmsAndOneUndoRestoresIt)
{
    draw({Line(20, 20, 80, 80), Line(20, 80, 80, 20)});
    store().Fdata[0].flg = 1; // the first pick's highlight
    // The lines cross at (50, 50). The pick at (70, 70) keeps the arm to (80, 80), and the pick at
    // (30, 70) keeps the arm to (20, 80).
    corner(0, 70, 70, 1, 30, 70);
    ASSERT_EQ(2, store().Fdata.Count());
    EXPECT_TRUE(hasLine(80, 80, 50, 50));
    EXPECT_TRUE(hasLine(20, 80, 50, 50));
    for (const Rdata& r : store().Fdata)
        EXPECT_EQ(FlgNone, r.flg);
    EXPECT_EQ((std::vector<int>{8, 8, 5, 5}), journalTags());
    EXPECT_EQ(-100, box->DelsenNo);
    EXPECT_EQ(-100, box->DelsenNo2);

    Undo2(*box);
    ASSERT_EQ(2, store().Fdata.Count());
    EXPECT_TRUE(hasLine(20, 20, 80, 80));
    EXPECT_TRUE(hasLine(20, 80, 80, 20));
}

TEST_F(CornerOnCanvas, CollinearLinesMergeInTheFirstPicksPen)
{
    Rdata a = Line(10, 10, 30, 10);
    a.col = 3;
    a.typ = 2;
    Rdata b = Line(50, 10, 90, 10);
    b.col = 5;
    draw({a, b});
    // Index 1 is picked first, so b's pen 5 must win although a comes first in the store. The
    // result runs from 10 to 90, bridging the gap between 30 and 50.
    corner(1, 60, 10, 0, 20, 10);
    ASSERT_EQ(1, store().Fdata.Count());
    EXPECT_TRUE(hasLine(10, 10, 90, 10));
    EXPECT_EQ(5, store().Fdata[0].col);
    EXPECT_EQ(1, store().Fdata[0].typ);
    // There is one 5 where the crossing lines leave two, in step with the single line that
    // replaces the pair.
    EXPECT_EQ((std::vector<int>{8, 8, 5}), journalTags());
}

TEST_F(CornerOnCanvas, PairsThatMeetNowhereLeaveTheStoreAndTheJournal)
{
    struct Case {
        const char* name;
        Rdata a, b;
    } const cases[] = {
        {"parallel lines", Line(10, 10, 90, 10), Line(10, 30, 90, 30)},
        {"a line missing a circle", Line(10, 90, 90, 90), Circle(50, 30, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().All_clear();
        draw({c.a, c.b});
        // Drawing writes to the journal too, so the state to preserve is taken after it.
        const std::vector<int> before = journalTags();
        // The direct call skips the click that would highlight the pick, so the flag is set by
        // hand.
        store().Fdata[0].flg = 1;
        corner(0, 50, c.a.y1, 1, 50, 40);
        ASSERT_EQ(2, store().Fdata.Count());
        EXPECT_EQ(FlgNone, store().Fdata[0].flg) << "highlight ended";
        EXPECT_EQ(before, journalTags()) << "the previous operation stays undoable";
        EXPECT_EQ(-100, box->DelsenNo);
    }
}

TEST_F(CornerOnCanvas, ALineAndACircleGiveTheSameCornerInEitherOrder)
{
    for (const bool lineFirst : {true, false}) {
        SCOPED_TRACE(lineFirst);
        store().All_clear();
        // The arc is the left half of the circle, with its leftmost point at (30, 50). The line
        // stops at x = 20 and must grow by 10 to reach it.
        Rdata arc = Circle(50, 50, 20);
        arc.kaisikaku = 90;
        arc.syurokaku = 270;
        draw({Line(0, 50, 20, 50), arc});
        // Line picked at (10, 50), the arc at its left (180 degrees).
        if (lineFirst)
            corner(0, 10, 50, 1, 30, 50);
        else
            corner(1, 30, 50, 0, 10, 50);
        ASSERT_EQ(2, store().Fdata.Count());
        EXPECT_TRUE(hasLine(0, 50, 30, 50));
        // The arc is looked up by type, so its place in the store does not matter in either order.
        const auto arcIt = std::find_if(store().Fdata.begin(), store().Fdata.end(),
                                        [](const Rdata& r) { return r.ztyp == Dren; });
        ASSERT_NE(arcIt, store().Fdata.end());
        EXPECT_NEAR(180, arcIt->kaisikaku, 1e-9);
        EXPECT_NEAR(270, arcIt->syurokaku, 1e-9);
    }
}

// ---- The corner mode: clicks, prompts and the cuts of its first step ----

class CornerMode : public CornerOnCanvas {
protected:
    void SetUp() override
    {
        CornerOnCanvas::SetUp();
        box->FButonType = dttreming;
    }
    void click(uint8_t shift, double x, double y) { clickIn(dttreming, shift, x, y); }
    QString prompt() { return promptIn(dttreming); }
    int lines() const
    {
        int n = 0;
        // Each comparison adds 1 or 0, so circles and arcs do not count.
        for (const Rdata& r : box->MyDraw1->Fdata)
            n += r.ztyp == DrSen;
        return n;
    }
};

// Prompts are compared whole, including the run of spaces before the bracket; hints are trimmed
// first.
const QString kCornerFirst = QStringLiteral(u"1線目指示    [左クリック（1線目）：右クリック（線切断）]");
const QString kCornerSecond = QStringLiteral(u"2線目指示    [左クリック（2線目）]");

TEST_F(CornerMode, TwoClicksOnAnXMakeTheCornerAndTheStepsSayWhatTheyWant)
{
    draw({Line(20, 20, 80, 80), Line(20, 80, 80, 20)});
    EXPECT_EQ(kCornerFirst, prompt());

    click(ssLeft, 150, 50); // empty space
    EXPECT_EQ(QStringLiteral(u"線がありません"), box->Hint.trimmed());
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    EXPECT_EQ(kCornerFirst, prompt());

    click(ssLeft, 70, 70);
    EXPECT_EQ(QStringLiteral(u"1線目ヒット"), box->Hint.trimmed());
    EXPECT_EQ(1, store().Fdata[0].flg) << "the first pick is highlighted";
    EXPECT_EQ(kCornerSecond, prompt());

    // In the second step: the first figure again, right and Shift clicks,
    // and empty space change nothing.
    for (uint8_t s : {uint8_t(ssLeft), uint8_t(ssRight), uint8_t(ssLeft | ssShift),
                      uint8_t(ssRight | ssShift)})
        click(s, 60, 60);
    click(ssLeft, 150, 50);
    // This point lies on the second line, so a middle click taken as a pick would already finish
    // the corner.
    click(ssMiddle, 30, 70); // no input: its release repeats nothing
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(2, store().Fdata.Count());
    EXPECT_EQ(kCornerSecond, prompt());

    click(ssLeft, 30, 70);
    ASSERT_EQ(2, store().Fdata.Count());
    EXPECT_TRUE(hasLine(80, 80, 50, 50));
    EXPECT_TRUE(hasLine(20, 80, 50, 50));
    EXPECT_EQ((std::vector<int>{8, 8, 5, 5}), journalTags());
    EXPECT_EQ(47, box->FKomand_ichi) << "the layer bar is refreshed";
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    EXPECT_EQ(kCornerFirst, prompt());
    Undo2(*box);
    EXPECT_TRUE(hasLine(20, 20, 80, 80));
    EXPECT_TRUE(hasLine(20, 80, 80, 20));
}

TEST_F(CornerMode, ALineAndACirclePickedInEitherOrderMeet)
{
    for (const bool lineFirst : {true, false}) {
        SCOPED_TRACE(lineFirst);
        store().All_clear();
        // The line ends 10 short of the circle's left side, so it must be extended from x = 20 to
        // x = 30.
        draw({Line(0, 50, 20, 50), Circle(50, 50, 20)});
        if (lineFirst) {
            click(ssLeft, 10, 50);
            // The point is about 0.02 outside the circle and just off the line's height, so it
            // falls clearly to one side of the corner at (30, 50).
            click(ssLeft, 30, 51);
        } else {
            click(ssLeft, 30, 51);
            click(ssLeft, 10, 50);
        }
        ASSERT_EQ(2, store().Fdata.Count());
        EXPECT_TRUE(hasLine(0, 50, 30, 50));
        for (const Rdata& r : store().Fdata)
            if (r.ztyp == Dren) {
                EXPECT_NE(r.syurokaku - r.kaisikaku, 360) << "the circle became an arc";
            }
    }
}

TEST_F(CornerMode, ARightClickCutsTheFigureAtTheClickAndShiftLeftAtTheIntersection)
{
    draw({Line(0, 10, 100, 10)});
    click(ssRight, 150, 80); // nothing there
    EXPECT_EQ(1, store().Fdata.Count());
    click(ssRight, 40, 10);
    // A cut is complete in one click: the mode stays in its first step and waits for no second
    // figure.
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    ASSERT_EQ(2, lines());
    // A gap of 0.8 screen mm on either side of the click.
    EXPECT_TRUE(hasLine(0, 10, 39.2, 10) || hasLine(39.2, 10, 0, 10));
    EXPECT_TRUE(hasLine(40.8, 10, 100, 10) || hasLine(100, 10, 40.8, 10));

    store().All_clear();
    draw({Line(20, 20, 80, 80), Line(20, 80, 80, 20)});
    // The click is 1 to the right of the crossing at (50, 50), so the cut has to find the
    // intersection itself. Each line splits in two there, which gives four.
    click(ssLeft | ssShift, 51, 50);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    EXPECT_EQ(4, lines()) << "both lines cut where they cross";
}

TEST_F(CornerMode, AFirstPickDeletedBeforeTheSecondClickStartsAgain)
{
    draw({Line(20, 20, 80, 80), Line(20, 80, 80, 20), Line(0, 5, 100, 5)});
    click(ssLeft, 70, 70);
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    // Something else removed the picked line; another took its slot.
    store().BeginOperation();
    store().data_del(0);
    store().cdata_add(Line(0, 95, 100, 95), 0);
    cull();
    // Counted after the swap, so that only a change made by the next click can show.
    const auto before = store().Fdata.Count();
    // With the first pick still in place this click would complete the corner. A remembered index
    // alone is not enough, since it may now name a different figure.
    click(ssLeft, 30, 70);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    EXPECT_EQ(before, store().Fdata.Count());
    EXPECT_TRUE(hasLine(20, 80, 80, 20)) << "nothing joined";
}

TEST_F(CornerMode, TheCancelEndsTheHighlightOfTheFirstPick)
{
    draw({Line(20, 20, 80, 80), Line(20, 80, 80, 20)});
    click(ssLeft, 70, 70);
    ASSERT_EQ(1, store().Fdata[0].flg);
    box->All_Esc(true);
    EXPECT_NE(FlgMarked, store().Fdata[0].flg);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    // The cancel undoes the pick but does not leave the corner mode, so the next click is a first
    // pick again.
    EXPECT_EQ(dttreming, box->FButonType);
}

} // namespace line_edit_corner_test
