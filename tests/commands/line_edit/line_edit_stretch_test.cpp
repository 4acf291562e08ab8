// The stretch of one picked figure on the canvas: the replaced figure, its
// undo, and the figures a stretch leaves as they were.

#include "commands/draw/line_commands.h"
#include "commands/line_edit/stretch_commands.h"
#include "commands/undo/undo_delete.h"

#include "line_edit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace line_edit_stretch_test {

using storetest::Circle;
using storetest::Line;

// Stretches a picked line or arc to a target and checks the figure that replaces it. The first
// tests call SenSinsyuku_Zikou directly with a pick point and a target point; the later ones drive
// the same stretch through the clicks of the mode. A pick is held in box->DelsenNo, with -100 for
// none, and a finished or refused stretch has to clear it together with the figure's highlight. A
// successful stretch erases the old figure and adds the new one in one operation, so one undo
// restores the original.
class StretchOnCanvas : public lineedittest::LineEditCanvas {
protected:
    // The index has to be set again for every stretch, because the command resets DelsenNo to -100
    // when it is done.
    void stretch(int32_t index, double px, double py, double tx, double ty)
    {
        box->DelsenNo = index;
        Stretch(px, py, tx, ty);
    }
    void Stretch(double px, double py, double tx, double ty)
    {
        SenSinsyuku_Zikou(*box, px, py, tx, ty);
    }
};

// The target counts by its foot on the line, so (150, 13) moves the end to (150, 10). A target
// inside the line leaves the part on the side of the pick: with the foot at 40, a pick at 80 keeps
// 40 to 100 and a pick at 20 keeps 0 to 40.
TEST_F(StretchOnCanvas, ALineGrowsOrShrinksOnTheTargetsSideAndOneUndoBringsItBack)
{
    struct Case {
        const char* name;
        double px, py, tx, ty;
        double x1, y1, x2, y2;
    } const cases[] = {
        {"beyond the end", 80, 10, 150, 13, 0, 10, 150, 10},
        {"inside, picked right", 80, 10, 40, 11, 40, 10, 100, 10},
        {"inside, picked left", 20, 10, 40, 11, 0, 10, 40, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().All_clear();
        Rdata line = Line(0, 10, 100, 10);
        line.col = 4;
        draw({Circle(150, 80, 5), line});
        store().Fdata[1].flg = 1;
        stretch(1, c.px, c.py, c.tx, c.ty);
        ASSERT_EQ(2, store().Fdata.Count());
        const Rdata& m = store().Fdata[1];
        EXPECT_EQ(DrSen, m.ztyp);
        EXPECT_NEAR(c.x1, m.x1, 1e-9);
        EXPECT_NEAR(c.y1, m.y1, 1e-9);
        EXPECT_NEAR(c.x2, m.x2, 1e-9);
        EXPECT_NEAR(c.y2, m.y2, 1e-9);
        EXPECT_EQ(4, m.col);
        EXPECT_EQ(FlgNone, m.flg);
        // The same two journal tags remain when Sen_Kesi1 is followed by cdata_add, as a later
        // test shows: erase and replacement share one operation.
        EXPECT_EQ((std::vector<int>{8, 5}), journalTags());
        EXPECT_EQ(-100, box->DelsenNo);

        Undo2(*box);
        ASSERT_EQ(2, store().Fdata.Count());
        // Searched by shape instead of by index, since the restored line need not return to its
        // old place.
        bool back = false;
        for (const Rdata& r : store().Fdata)
            back |= r.ztyp == DrSen && r.x1 == 0 && r.x2 == 100;
        EXPECT_TRUE(back);
    }
}

// The target lies at (-10, 17.32) from the centre, which is 120 degrees. The end angle goes from
// 90 to 120 and the start angle stays at 0.
TEST_F(StretchOnCanvas, AnArcMovesTheEndTowardsTheTarget)
{
    Rdata arc = Circle(50, 50, 20);
    arc.kaisikaku = 0;
    arc.syurokaku = 90;
    draw({arc});
    // Picked at 45 degrees, target at 120: the end angle follows.
    stretch(0, 50 + 20 * 0.7071, 50 + 20 * 0.7071, 40, 50 + 10 * std::sqrt(3.0));
    EXPECT_NEAR(120, store().Fdata[0].syurokaku, 1e-6);
    EXPECT_EQ(0, store().Fdata[0].kaisikaku);
}

// A circle from 0 to 360 has no end to move. The pick and highlight are still cleared, but the
// journal must not change, or the next undo would no longer reach the drawing of these figures.
TEST_F(StretchOnCanvas, AFullCircleIsLeftAndThePreviousOperationStays)
{
    Rdata circle = Circle(50, 50, 20);
    circle.kaisikaku = 0;
    circle.syurokaku = 360;
    draw({circle, Line(0, 0, 10, 0)});
    const std::vector<int> before = journalTags();
    store().Fdata[0].flg = 1;
    stretch(0, 70, 50, 90, 90);
    ASSERT_EQ(2, store().Fdata.Count());
    EXPECT_EQ(360, store().Fdata[0].syurokaku);
    EXPECT_EQ(FlgNone, store().Fdata[0].flg);
    EXPECT_EQ(before, journalTags());
    EXPECT_EQ(-100, box->DelsenNo);

    // No figure picked: nothing at all.
    stretch(-100, 5, 0, 20, 0);
    EXPECT_EQ(10, store().Fdata[1].x2);
}

// Selection flags must not survive in the journal. The line is erased while marked, with extra
// values in sflg10 and sflg11, and has to return with all three cleared.
TEST_F(StretchOnCanvas, AnErasedLineComesBackUnmarkedWithOneUndo)
{
    draw({Line(0, 10, 100, 10), Circle(150, 80, 5), Line(0, 50, 100, 50)});
    // This reference is good just until the erase, which takes the element out of the store.
    Rdata& marked = store().Fdata[0];
    marked.flg = 1;
    marked.sflg10 = 3;
    marked.sflg11 = 2;
    Sen_Kesi1(*box, 0);
    ASSERT_EQ(2, store().Fdata.Count());
    // The draw list names only figures that are still there.
    for (const Rsakuga& entry : store().FSakugaData)
        EXPECT_LT(entry.DataBan, store().Fdata.Count());
    // Added without a new BeginOperation, so it joins the erase. The undo below therefore removes
    // this longer line and restores the old one together.
    store().cdata_add(Line(0, 10, 150, 10), 0);
    EXPECT_EQ((std::vector<int>{8, 5}), journalTags());

    Undo2(*box);
    ASSERT_EQ(3, store().Fdata.Count());
    bool back = false;
    for (const Rdata& r : store().Fdata)
        if (r.ztyp == DrSen && r.y1 == 10) {
            EXPECT_EQ(100, r.x2);
            EXPECT_EQ(FlgNone, r.flg);
            EXPECT_EQ(0, r.sflg10);
            EXPECT_EQ(0, r.sflg11);
            back = true;
        }
    EXPECT_TRUE(back);
}

// ---- The stretch mode: clicks, targets, prompts and the right click ----

class StretchMode : public StretchOnCanvas {
protected:
    // The mode is set after the base class has built the canvas; the clicks and prompts of these
    // tests belong to dtSenSinsyuku.
    void SetUp() override
    {
        StretchOnCanvas::SetUp();
        box->FButonType = dtSenSinsyuku;
    }
    void click(uint8_t shift, double x, double y) { clickIn(dtSenSinsyuku, shift, x, y); }
    QString prompt() { return promptIn(dtSenSinsyuku); }
    // The figure kept at index i, as its four coordinates.
    void expectLine(size_t i, double x1, double y1, double x2, double y2)
    {
        ASSERT_LT(i, store().Fdata.size());
        const Rdata& r = store().Fdata[i];
        EXPECT_EQ(DrSen, r.ztyp);
        EXPECT_NEAR(x1, r.x1, 1e-9);
        EXPECT_NEAR(y1, r.y1, 1e-9);
        EXPECT_NEAR(x2, r.x2, 1e-9);
        EXPECT_NEAR(y2, r.y2, 1e-9);
    }
    // Compares y exactly, so it suits horizontal lines whose y the stretch does not alter. The
    // first match is returned, or nullptr. The pointer leads into the store and must be fetched
    // again after an undo or another edit.
    const Rdata* lineWithY(double y)
    {
        for (const Rdata& r : store().Fdata)
            if (r.ztyp == DrSen && r.y1 == y && r.y2 == y)
                return &r;
        return nullptr;
    }
};

const QString kStretchTarget =
    QStringLiteral(u"伸縮位置指示 [左クリック（自由）：右クリック（点読取り）]");

// FSinsikuTyp decides what the right click of the first step does, and the prompt has to say so: 0
// moves the line end, 1 cuts the line. Once a figure is picked, the prompt asks for the target in
// either case.
TEST_F(StretchMode, APickedLineReachesAFreeOrASnappedPointAndThePromptsFollowTheSteps)
{
    draw({Line(10, 10, 100, 10), Line(150, 40, 160, 60)});
    box->FSinsikuTyp = 0;
    EXPECT_EQ(QStringLiteral(u"伸縮線指示 [左クリック（線指定）：右クリック（線端移動）]"),
              prompt());
    box->FSinsikuTyp = 1;
    EXPECT_EQ(QStringLiteral(u"伸縮線指示 [左クリック（線指定）：右クリック（線切断）]"),
              prompt());

    click(ssLeft, 150, 80); // empty space
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    click(ssLeft, 50, 11);
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(1, store().Fdata[0].flg);
    EXPECT_EQ(kStretchTarget, prompt());

    // A middle press is no input: its release must not stretch the line
    // to the last point handled (the pick point).
    click(ssMiddle, 70, 60);
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(100, store().Fdata[0].x2);

    click(ssLeft, 130, 14); // beyond the end: the foot on the line
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    ASSERT_NE(nullptr, lineWithY(10));
    // Taking the larger and smaller x keeps the check free of the direction in which the new line
    // is stored.
    EXPECT_NEAR(130, std::max(lineWithY(10)->x1, lineWithY(10)->x2), 1e-9);
    EXPECT_NEAR(10, std::min(lineWithY(10)->x1, lineWithY(10)->x2), 1e-9);
    Undo2(*box);

    // A right click snaps to the other line's end: the foot of (150, 40).
    click(ssLeft, 50, 11);
    click(ssRight, 151, 41);
    ASSERT_NE(nullptr, lineWithY(10));
    EXPECT_NEAR(150, std::max(lineWithY(10)->x1, lineWithY(10)->x2), 1e-9);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
}

// The reference line counts as endless: from (160, 30) towards (140, 70) it reaches y = 10 at x =
// 170, outside its own segment. The circle crosses y = 10 at 130 and 170, and the click at (131,
// 21) selects 130.
TEST_F(StretchMode, ARightClickOnAReferenceFigureGivesTheCrossing)
{
    struct Case {
        const char* name;
        Rdata picked, reference;
        double pickX, pickY, refX, refY;
        double x1, y1, x2, y2; // the picked line afterwards
    } const cases[] = {
        // The reference segment ends short of the picked line's own line.
        {"crossing line", Line(10, 10, 100, 10), Line(160, 30, 140, 70), 50, 10, 155, 40,
         10, 10, 170, 10},
        {"reference circle, nearer crossing", Line(10, 10, 100, 10), Circle(150, 10, 20), 50,
         10, 131, 21, 10, 10, 130, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().All_clear();
        draw({c.picked, c.reference});
        click(ssLeft, c.pickX, c.pickY);
        ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
        click(ssRight, c.refX, c.refY);
        EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
        ASSERT_EQ(2, store().Fdata.Count());
        // The picked line was drawn at index 0, but its replacement stands behind the reference
        // figure, at index 1.
        expectLine(1, c.x1, c.y1, c.x2, c.y2);
        for (const Rdata& r : store().Fdata)
            EXPECT_NE(FlgMarked, r.flg);
    }
}

// The vertical through the centre meets the full circle at 90 and at 270 degrees, both outside the
// arc from 0 to 45. The click at y = 82 is nearer the top crossing, so the end angle becomes 90.
TEST_F(StretchMode, APickedArcReachesTheCrossingOfAReferenceLineNearerTheClick)
{
    Rdata arc = Circle(50, 50, 20);
    arc.kaisikaku = 0;
    arc.syurokaku = 45;
    draw({arc, Line(50, 76, 50, 100)}); // on the vertical through the centre
    click(ssLeft, 50 + 20 * std::cos(0.3), 50 + 20 * std::sin(0.3));
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    click(ssRight, 50.5, 82);
    ASSERT_EQ(2, store().Fdata.Count());
    const Rdata& m = store().Fdata[1];
    ASSERT_EQ(Dren, m.ztyp);
    EXPECT_NEAR(0, m.kaisikaku, 1e-9);
    EXPECT_NEAR(90, m.syurokaku, 1e-6) << "the top crossing, not the bottom one";
}

// Two outcomes are kept apart. With a parallel line or an empty place the pick stays, so the user
// can click another target. With two arcs the step ends and the pick is dropped. Neither may write
// to the journal or change the figure.
TEST_F(StretchMode, WhatGivesNoTargetLeavesThePickOrEndsTheStep)
{
    // A parallel reference: nothing, the pick stays.
    draw({Line(10, 10, 100, 10), Line(10, 60, 100, 60)});
    click(ssLeft, 50, 10);
    click(ssRight, 50, 61);
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(1, store().Fdata[0].flg);
    // A right click that finds neither a point nor a figure: nothing.
    click(ssRight, 150, 90);
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(100, store().Fdata[0].x2);
    // Drops the pick that is still held, so the second half starts from the first step.
    box->All_Esc(true);

    // Two arcs have no crossing rule: the step ends, the highlight too.
    store().All_clear();
    Rdata a = Circle(50, 50, 20);
    a.kaisikaku = 0;
    a.syurokaku = 90;
    draw({a, Circle(120, 50, 20)});
    const std::vector<int> before = journalTags();
    click(ssLeft, 70, 50);
    // The click lies 21 from the centre (120, 50), just outside the rim of radius 20, so it finds
    // the second circle.
    click(ssRight, 138.19, 60.5);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    EXPECT_EQ(90, store().Fdata[0].syurokaku);
    EXPECT_NE(FlgMarked, store().Fdata[0].flg);
    EXPECT_EQ(before, journalTags());
}

// Both meanings of the right click are run on the same line. The cut stays in this mode, while
// moving an end hands over to dtSen and returns when the new end point has been given.
TEST_F(StretchMode, TheRightClickOfTheFirstStepCutsOrMovesTheLineEnd)
{
    Rdata arc = Circle(150, 50, 20);
    arc.kaisikaku = 0;
    arc.syurokaku = 90;
    Rdata line = Line(10, 10, 100, 10);
    line.col = 5;
    draw({line, arc});

    box->FSinsikuTyp = 1;
    click(ssRight, 40, 10);
    EXPECT_EQ(3, store().Fdata.Count()) << "the line cut in two";
    EXPECT_EQ(0, box->FMhan1);
    EXPECT_EQ(dtSenSinsyuku, box->FButonType);
    // The right-click pick takes lines only: an arc is no figure here.
    SenSinsyuku_Down(*box, ShiftState(ssRight), 170, 50);
    SenSinsyuku_Up(*box, 0, 170, 50);
    EXPECT_EQ(QStringLiteral(u"図形がありません"), box->Hint.trimmed());
    EXPECT_EQ(1, box->FMhan1) << "the panel's right-click list opens";
    // The failed pick opened no operation, so this undo takes back the cut and leaves the line and
    // the arc.
    Undo2(*box);

    box->FSinsikuTyp = 0;
    ASSERT_EQ(2, store().Fdata.Count());
    // The click at x = 90 is near the end at 100. That end is let go, and the new line starts from
    // the opposite one at x = 10.
    click(ssRight, 90, 11);
    ASSERT_EQ(dtSen, box->FButonType);
    EXPECT_EQ(10, box->Dstart.x) << "the band runs from the far end";
    const ModeHandlers& sen = registry.handlers(dtSen);
    sen.Down(*box, ShiftState(ssLeft), 130, 10);
    sen.Up(*box, 0, 130, 10);
    EXPECT_EQ(dtSenSinsyuku, box->FButonType);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    const Rdata* moved = lineWithY(10);
    ASSERT_NE(nullptr, moved);
    EXPECT_NEAR(130, std::max(moved->x1, moved->x2), 1e-9);
    EXPECT_EQ(5, moved->col);
    // One undo has to cover the whole move, although the erase and the new line come from two
    // different modes.
    Undo2(*box);
    const Rdata* back = lineWithY(10);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(100, back->x2);
    EXPECT_EQ(FlgNone, back->flg) << "the old line comes back unmarked";
    EXPECT_EQ(2, store().Fdata.Count());
}

// The hand-back acts on a point chosen in another mode. Without a pick it changes nothing. With
// one it restores dtSenSinsyuku and stretches to the foot of (120, 30) on the line, which is x =
// 120.
TEST_F(StretchMode, APointHandedBackStretchesOnlyInTheSecondStep)
{
    draw({Line(10, 10, 100, 10)});
    const auto& handBack = registry.pickHandBack(dtSenSinsyuku);
    ASSERT_TRUE(handBack);
    handBack(*box, 120, 30);
    EXPECT_EQ(100, store().Fdata[0].x2) << "nothing picked yet";
    click(ssLeft, 50, 10);
    box->FButonType = dtsencyuten; // the temporary pick runs
    handBack(*box, 120, 30);
    EXPECT_EQ(dtSenSinsyuku, box->FButonType);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    ASSERT_NE(nullptr, lineWithY(10));
    EXPECT_NEAR(120, std::max(lineWithY(10)->x1, lineWithY(10)->x2), 1e-9);
}

// One line is deleted and another added between the clicks, so the count is two again and index 0
// is still in range, but it names a different figure. Trusting the remembered index would stretch
// the wrong line to 130; instead the step ends and every line still reaches to 100.
TEST_F(StretchMode, AFigureDeletedBetweenTheClicksIsNotStretched)
{
    draw({Line(10, 10, 100, 10), Line(10, 50, 100, 50)});
    click(ssLeft, 50, 10);
    store().BeginOperation();
    store().data_del(0);
    store().cdata_add(Line(10, 80, 100, 80), 0);
    cull();
    click(ssLeft, 130, 10);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    for (const Rdata& r : store().Fdata)
        EXPECT_EQ(100, std::max(r.x1, r.x2));
}

} // namespace line_edit_stretch_test
