// The cut-out range modes and the range cut-and-delete: two clicks give a
// range whose contents go to the copy data (lines cut at its border) or are
// held for the erase panel, which then deletes inside and keeps outside.

#include "canvas/slots/selection_slots.h"
#include "commands/cut_range/cut_out_range.h"
#include "commands/cut_range/delete_inside_range.h"
#include "commands/undo/undo_delete.h"

#include "commands/select/select_fixture.h"

#include <algorithm>

namespace cut_range_test {

namespace {

using namespace selecttest;

// The hint shown while no first corner is set; the canvas puts two spaces before it, so the
// comparison adds them.
const QString kAwaitingFirst = QStringLiteral(u"範囲指示 [始点左->終点左ｸﾘｯｸ(範囲選択)/始点左->終点右ｸﾘｯｸ(範囲ｷｬﾝｾﾙ)/個別選択 右ｸﾘｯｸで選択・解除]");

// Drives the canvas through its mouse handlers in drawing coordinates. A test sets FButonType
// before its first click, since the mode decides what the second click does with the range.
struct CutRange : SelectFixture {
    // Clicks reach the canvas as whole pixels, yet the tests compare the held corners exactly (20,
    // 60). New coordinates must survive the way to pixels and back unchanged, or such comparisons
    // fail.
    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }

    // The button follows from the shift state: ssRight gives the right button, anything else the
    // left. The move comes first so that the canvas has the pointer at the spot before the button
    // goes down.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        const MouseButton b = s.has(ssRight) ? MouseButton::Right : MouseButton::Left;
        box->MouseMove(0, px(x), py(y));
        box->MouseDown(b, s, px(x), py(y));
        box->MouseUp(b, 0, px(x), py(y));
    }
    // The first corner is a plain left click; pass ssRight as the last argument to let the second
    // one snap. The move between the clicks gives the band a chance to be drawn, as with a real
    // pointer.
    void range(double x1, double y1, double x2, double y2, ShiftState second = ssLeft)
    {
        click(x1, y1);
        box->MouseMove(0, px(x2), py(y2));
        click(x2, y2, second);
    }
    // A line's ends, the lesser first: clipping may turn a piece round.
    static Ends Ordered(const Rdata& r)
    {
        Ends e = EndsOf(r);
        // Compares x first and y on a tie, so (60, 30)-(20, 30) comes out as (20, 30)-(60, 30),
        // and an upright line starts at its lower y.
        if (std::make_pair(e[2], e[3]) < std::make_pair(e[0], e[1]))
            e = {e[2], e[3], e[0], e[1]};
        return e;
    }
    // Keeps the order of the copy data, unlike drawingLines, so a test can also tell that a later
    // range appends behind an earlier one.
    std::vector<Ends> copyLines()
    {
        std::vector<Ends> out;
        for (const Rdata& r : store().FCopydata)
            if (r.ztyp == DrSen)
                out.push_back(Ordered(r));
        return out;
    }
    int copyCount() { return store().FCopydata.Count(); }
    // The lines of the drawing, each with its ends in ascending order.
    std::vector<Ends> drawingLines()
    {
        std::vector<Ends> out;
        for (const Rdata& r : store().Fdata)
            if (r.ztyp == DrSen)
                out.push_back(Ordered(r));
        // Sorted because cutting deletes and adds records, so the place of a line in the figure
        // list says nothing about which line it is.
        std::sort(out.begin(), out.end());
        return out;
    }
    // A deep copy: later drawing into the back buffer leaves the earlier picture as it was, which
    // makes a before-and-after comparison possible.
    QImage shot() const { return box->backBuffer.copy(); }
};

// ---- The two modes driven by the mouse ----

TEST_F(CutRange, ARangeInTheCutOutModeCopiesWhatLiesInsideAndTellsThePanel)
{
    box->FButonType = dtKiritoriHani;
    const int across = add(Line(0, 30, 100, 30));
    add(Line(150, 30, 190, 30));               // wholly outside
    add(Line(30, 40, 50, 40));               // wholly inside
    const int countBefore = store().Fdata.Count();
    range(20, 20, 60, 50);

    // The line from x = 0 to 100 is clipped to the range's 20 to 60; the one from 30 to 50 goes
    // over whole, and the one starting at 150 is left out.
    EXPECT_EQ(copyLines(), (std::vector<Ends>{{20, 30, 60, 30}, {30, 40, 50, 40}}));
    for (const Rdata& r : store().FCopydata)
        EXPECT_EQ(r.flg, FlgMarked);
    EXPECT_EQ(store().FCopydata[0].col, fig(across).col) << "the pen stays";
    EXPECT_EQ(store().Fdata.Count(), countBefore) << "the drawing is not changed";
    EXPECT_EQ(EndsOf(fig(across)), (Ends{0, 30, 100, 30}));
    // Comparing the whole list also fails if one range posts its message twice.
    EXPECT_EQ(flush(), std::vector<int>{106});
    EXPECT_EQ(box->Kiri_sen1.x1, 20);
    EXPECT_EQ(box->Kiri_sen1.y2, 50);
    // No corner is pending after the second click, so the next click opens a new range.
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(box->FButonType, dtKiritoriHani) << "one range follows another";

    // Crosses the same long line again, which works because the cut-out left it whole in the
    // drawing. The short line ends at x = 50 and adds nothing this time.
    range(70, 20, 90, 50);
    EXPECT_EQ(copyLines().size(), 3u) << "a second range appends";
    EXPECT_EQ(copyLines()[2], (Ends{70, 30, 90, 30}));
}

TEST_F(CutRange, TheCutAndDeleteModeOnlyHoldsTheRange)
{
    box->FButonType = dtKiritorisakuzyo;
    add(Line(0, 30, 100, 30));
    range(20, 20, 60, 50);
    // Unlike the cut-out mode, the second click neither copies nor deletes; it stores the corners
    // in Kiri_sen1 for Kiritori_Sakuzyo to use later.
    EXPECT_EQ(copyCount(), 0);
    EXPECT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(flush(), std::vector<int>{106});
    const TpointDblDbl& k = box->Kiri_sen1;
    EXPECT_EQ((Ends{k.x1, k.y1, k.x2, k.y2}), (Ends{20, 20, 60, 50}));
}

TEST_F(CutRange, ARightClickThatSnapsToNothingOpensNoRange)
{
    box->FButonType = dtKiritorisakuzyo;
    // The drawing is empty, so the right click has no point to snap to. The hint after the next
    // move shows that the mode still waits for its first corner.
    click(40, 40, ssRight);
    EXPECT_FALSE(box->S_Switch);
    box->MouseMove(0, px(50), py(50));
    EXPECT_EQ(box->Hint, "  " + kAwaitingFirst);
    EXPECT_TRUE(flush().empty());
}

TEST_F(CutRange, APreviewCanvasPostsNothing)
{
    box->FButonType = dtKiritoriHani;
    box->Fmessage_name = QStringLiteral("FNO");
    add(Line(0, 30, 100, 30));
    range(20, 20, 60, 50);
    // Changing Fmessage_name silences the message but not the work: the line is still cut out.
    EXPECT_EQ(copyCount(), 1);
    EXPECT_TRUE(flush().empty());
}

TEST_F(CutRange, TheHeldRangeShowsUntilTheNextRangeOrTheCancelTakesItAway)
{
    box->FButonType = dtKiritorisakuzyo;
    // Taken before anything is drawn, so the final comparison catches a leftover pixel anywhere,
    // not just at the probed spots.
    const QImage clean = shot();
    range(20, 20, 60, 50);
    EXPECT_EQ(at(40, 20), kRed) << "the range stays on the screen";
    // Starts at x = 100, so its own outline cannot cover the probe at (40, 20) on the first
    // range's edge.
    range(100, 20, 150, 60);
    EXPECT_NE(at(40, 20), kRed) << "the earlier range is erased";
    EXPECT_EQ(at(120, 20), kRed);
    box->All_Esc(true);
    EXPECT_EQ(shot(), clean);
    EXPECT_EQ(box->Kiri_sen1.x2, 0);
}

TEST_F(CutRange, ASnappedSecondCornerLeavesNoBandBehind)
{
    // The band follows the pointer to (61, 41); the range ends on the line's
    // end at (60, 40). The screen shows the range, and the cancel erases it.
    box->FButonType = dtKiritorisakuzyo;
    add(Line(60, 40, 90, 40));
    click(20, 20);
    box->MouseMove(0, px(61), py(41));
    // The right click lands one unit off the line's end in x and y, so the band's edges (x = 61, y
    // = 41) and the range's edges (x = 60, y = 40) fall on different pixels and can be probed
    // apart.
    click(61, 41, ssRight);
    ASSERT_EQ(box->Kiri_sen1.x2, 60) << "the second corner snapped";
    EXPECT_EQ(box->Kiri_sen1.y2, 40);
    EXPECT_EQ(at(40, 40), kRed) << "the range itself is shown";
    EXPECT_NE(at(40, 41), kRed) << "the band to the pointer is gone";
    EXPECT_NE(at(61, 30), kRed);
    box->All_Esc(true);
    EXPECT_NE(at(40, 40), kRed);
    EXPECT_NE(at(40, 20), kRed);
}

TEST_F(CutRange, AFullRedrawShowsTheHeldRangeOnlyInTheTwoModes)
{
    // The range is set directly, without clicks, so nothing but KiritoriHani_View can have drawn
    // it.
    box->Kiri_sen1 = {20, 20, 60, 50};
    box->FButonType = dtHani;
    KiritoriHani_View(*box);
    EXPECT_NE(at(40, 20), kRed);
    box->FButonType = dtKiritoriHani;
    KiritoriHani_View(*box);
    EXPECT_EQ(at(40, 20), kRed);
    KiritoriHani_esc(*box);
    EXPECT_NE(at(40, 20), kRed);
    EXPECT_EQ(box->Kiri_sen1.x2, 60) << "the cancel routine keeps the range";
}

// ---- The cut-out itself ----

TEST_F(CutRange, CutOutTakesOnlyWhatLiesWhollyInsideBesideLines)
{
    struct Case {
        const char* what;
        Rdata figure;
        bool taken;
    };
    Rdata ellipse = Circle(40, 35, 8);
    ellipse.henpei = 3; // its own extent leaves the range; its square does not
    ellipse.katamuki = 30;
    // The ends lie near (49.9, 9.9) and (30.1, 9.9), inside the range, while the full circle would
    // reach down to y = -14, below the border at -10.
    Rdata arc = Arc(40, 0, 14, 45, 135); // square sticks out, both ends inside
    // Reaches from -45 to 55 on both axes, so it passes the border at -10 although its centre is
    // inside.
    Rdata wholeAtOrigin = Circle(5, 5, 50);
    Rdata hidden = Line(30, 30, 40, 30, 0, 3);
    const Case cases[] = {
        {"ellipse by the square of r", ellipse, true},
        {"arc by its ends", arc, true},
        {"circle sticking out", Circle(40, 35, 20), false},
        {"point inside", Point(40, 30), true},
        {"point outside", Point(70, 30), false},
        {"whole circle over the origin", wholeAtOrigin, false},
        {"line on a display-only layer", hidden, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().All_clear();
        store().FRead_Check[0][3] = 1;
        add(c.figure);
        KiritoriHani_Zikou(*box, -10, -10, 60, 50, 0);
        EXPECT_EQ(copyCount(), c.taken ? 1 : 0);
        // Empties the copy data so that the next case counts its own figure alone.
        store().CopyData_cls();
    }
}

TEST_F(CutRange, CutOutTakesATextOnlyWithBothEndsInsideAndCopiesItsStringEachTime)
{
    addText(30, 30, 50, 30, QStringLiteral("in"));
    addText(50, 40, 80, 40, QStringLiteral("out"));
    KiritoriHani_Zikou(*box, 20, 20, 60, 50, 0);
    // The second run must add a string of its own: s is the index into FDDStrList, so the two
    // copies hold 0 and 1 rather than sharing one entry.
    KiritoriHani_Zikou(*box, 20, 20, 60, 50, 0);
    ASSERT_EQ(copyCount(), 2);
    EXPECT_EQ(store().FDDStrList, (QStringList{"in", "in"}));
    EXPECT_EQ(store().FCopydata[0].s, 0);
    EXPECT_EQ(store().FCopydata[1].s, 1);
}

TEST_F(CutRange, CutOutOnATurnedRangeFollowsTheRangeNotItsBox)
{
    // Clicks (0, 0) and (30, 10) on 45 degrees: the corners (0, 0), (20, 20),
    // (30, 10), (10, -10); the box reaches (0, 20), where the range does not.
    add(Line(1, 18, 3, 18));
    // At y = 5 the range's left edge, from (0, 0) to (20, 20), lies at x = 5 and its right edge,
    // from (10, -10) to (30, 10), at x = 25. The results pass through a rotation, hence the
    // tolerance.
    add(Line(-10, 5, 40, 5));
    KiritoriHani_Zikou(*box, 0, 0, 30, 10, 45);
    const std::vector<Ends> got = copyLines();
    ASSERT_EQ(got.size(), 1u) << "the line in the box's corner is not taken";
    EXPECT_NEAR(got[0][0], 5, 1e-9);
    EXPECT_NEAR(got[0][2], 25, 1e-9);
    EXPECT_NEAR(got[0][1], 5, 1e-9);
}

TEST_F(CutRange, CutOutLeavesTheDrawingAndTheJournalAlone)
{
    add(Line(0, 30, 100, 30));
    // Adding the line may itself be journalled, so the count is compared with this value and not
    // with zero.
    const int journal = store().FDdata.Count();
    KiritoriHani_Zikou(*box, 20, 20, 60, 50, 0);
    EXPECT_EQ(store().FDdata.Count(), journal);
    EXPECT_EQ(store().Fdata.Count(), 1);
}

// ---- The range cut-and-delete ----

struct CutDelete : CutRange {
    // Puts the range where the second click would leave it and calls the slot directly. The slot
    // uses up the range, so a further run has to set it again, as this does.
    void run(double x1, double y1, double x2, double y2)
    {
        box->FButonType = dtKiritorisakuzyo;
        box->Kiri_sen1 = {x1, y1, x2, y2};
        box->services.selection().Kiritori_Sakuzyo(*box);
    }
};

TEST_F(CutDelete, LinesCrossingTheEdgeKeepTheirPartsOutside)
{
    Rdata across = Line(0, 30, 100, 30);
    across.typ = 2;
    across.col = 3;
    add(across);
    add(Line(40, 40, 40, 80));   // one end inside
    add(Line(30, 25, 50, 25));   // wholly inside
    add(Line(0, 80, 100, 80));   // outside
    run(20, 20, 60, 50);
    // The long line leaves 0 to 20 and 60 to 100, the upright one keeps its part from y = 50 on,
    // the inner one disappears and the outer one is untouched.
    EXPECT_EQ(drawingLines(), (std::vector<Ends>{
                                  {0, 30, 20, 30},
                                  {0, 80, 100, 80},
                                  {40, 50, 40, 80},
                                  {60, 30, 100, 30},
                              }));
    for (const Rdata& r : store().Fdata)
        if (r.y1 == 30) {
            EXPECT_EQ(r.typ, 2);
            EXPECT_EQ(r.col, 3);
            EXPECT_EQ(r.flg, 0);
            // The left piece is stored as (20, 30)-(0, 30), opposite to the line it came from;
            // drawingLines hides this by ordering the ends.
            EXPECT_TRUE(r.x1 == 20 || r.x1 == 60) << "the crossing comes first";
        }
    EXPECT_EQ(copyCount(), 0) << "the copy data served only as a buffer";
    EXPECT_EQ(box->Kiri_sen1.x2, 0);
}

TEST_F(CutDelete, WhatIsDeletedFollowsTheKindOfFigure)
{
    struct Case {
        const char* what;
        Rdata figure;
        bool deleted;
    };
    // The arc's ends (50, 45) and (30, 45) are inside though its top reaches y = 55, and it goes.
    // The point at 20.0005 is just inside the left edge, and it stays.
    const Case cases[] = {
        {"circle whose box is inside", Circle(40, 35, 5), true},
        {"circle crossing the edge", Circle(40, 35, 20), false},
        {"arc by its chord, bulge outside", Arc(40, 45, 10, 0, 180), true},
        {"point inside", Point(40, 30), true},
        {"point near the edge", Point(20.0005, 30), false},
        {"line on a display-only layer", Line(30, 30, 40, 30, 0, 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().All_clear();
        store().FRead_Check[0][3] = 1;
        add(c.figure);
        run(20, 20, 60, 50);
        EXPECT_EQ(store().Fdata.Count(), c.deleted ? 0 : 1);
    }
}

TEST_F(CutDelete, ATextGoesWholeWhenItsBaseLineTouchesTheRange)
{
    // Here one touching part is enough to delete the text, whereas the cut-out needs both of its
    // ends inside.
    addText(50, 40, 90, 40);  // crosses the edge
    addText(70, 40, 90, 40);  // outside
    run(20, 20, 60, 50);
    ASSERT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(fig(0).mx1, 70);
}

TEST_F(CutDelete, TheFilterDecidesWhichFiguresTakePart)
{
    add(Line(30, 30, 40, 30));
    add(Point(40, 40));
    // Takes lines out of the filter: the line inside the range stays while the point beside it is
    // deleted.
    box->SunPo.SyoukyoTyp.reset(SakSen);
    run(20, 20, 60, 50);
    ASSERT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(fig(0).ztyp, DrSen);
}

TEST_F(CutDelete, OneUndoBringsEverythingBack)
{
    add(Line(0, 30, 100, 30));
    add(Circle(40, 35, 5));
    addText(30, 40, 50, 40);
    add(Line(0, 80, 100, 80));
    const std::vector<Ends> before = drawingLines();
    run(20, 20, 60, 50);
    // Two pieces of the cut line and the outer line remain; the circle and the text are gone. Undo
    // has to remove the pieces as well as restore what was deleted.
    ASSERT_EQ(store().Fdata.Count(), 3);
    Undo2(*box);
    EXPECT_EQ(store().Fdata.Count(), 4);
    EXPECT_EQ(drawingLines(), before);
}

TEST_F(CutDelete, TheAxisAngleIsNotApplied)
{
    box->SunPo.Zikukaku = 30;
    // Turned by 30 degrees about (20, 20), the range would have its lower edge at about y = 40
    // where x = 55, well above this line.
    add(Line(55, 22, 58, 22)); // inside the axis rectangle, outside the turned one
    run(20, 20, 60, 50);
    EXPECT_EQ(store().Fdata.Count(), 0);
}

TEST_F(CutDelete, ARangeWithNothingInsideOrNoExtentChangesNothing)
{
    add(Line(0, 80, 100, 80));
    const int journal = store().FDdata.Count();
    run(20, 20, 60, 50);
    EXPECT_EQ(store().Fdata.Count(), 1);
    // A run that takes nothing must not start a journal step, or the next undo would be spent on
    // it.
    EXPECT_EQ(store().FDdata.Count(), journal) << "the earlier operation stays undoable";

    add(Line(30, 30, 40, 30));
    // No width and a height of 1e-7 count as no range, even though the spot is exactly the new
    // line's end.
    run(30, 30, 30, 30.0000001);
    EXPECT_EQ(store().Fdata.Count(), 2);
}

// Faults of the straightforward reading, each with the figure that shows it.

TEST_F(CutDelete, ALineLeavingThroughACornerLosesItsPartInside)
{
    // The first line meets x = 60 and y = 50 at the same point, so both edges give one crossing,
    // and a single piece must remain. The second leaves through the right edge at (60, 40). The
    // third shares just the corner point with the range and must not be split there.
    add(Line(40, 35, 80, 65));  // from inside out through the corner (60, 50)
    add(Line(20, 20, 80, 50));  // from the corner (20, 20) across to the right edge
    add(Line(50, 60, 70, 40));  // touches the corner (60, 50) from outside only
    run(20, 20, 60, 50);
    EXPECT_EQ(drawingLines(), (std::vector<Ends>{
                                  {50, 60, 70, 40},
                                  {60, 40, 80, 50},
                                  {60, 50, 80, 65},
                              }));
}

TEST_F(CutDelete, FiguresMarkedElsewhereSurviveTheTextDelete)
{
    const int marked = add(Line(100, 80, 150, 80));
    // The line lies outside the range but already carries the mark. Deleting the text must not
    // sweep up marked figures in general.
    fig(marked).flg = FlgMarked;
    addText(30, 40, 50, 40);
    run(20, 20, 60, 50);
    ASSERT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(fig(0).ztyp, DrSen);
}

TEST_F(CutDelete, ATextThatCannotChangeKeepsItsLook)
{
    Rdata t = storetest::Text(store(), QStringLiteral("x"), 0, 3);
    t.mx1 = 30;
    t.my1 = 40;
    t.mx2 = 50;
    t.my2 = 40;
    add(t);
    // Makes layer 3 of group 0 display only. The text lies wholly inside the range, so the layer
    // is what protects it, and it must not be left marked either.
    store().FRead_Check[0][3] = 1;
    run(20, 20, 60, 50);
    ASSERT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(fig(0).flg, 0);
}

TEST_F(CutDelete, FiguresDeletedWholeLeaveTheScreen)
{
    add(Point(40, 30));
    add(Line(30, 40, 50, 40));
    box->Drawit(false, false);
    // Proves the line was on the screen first; without this the last check would pass even if
    // nothing had been drawn. No redraw is requested after the run, so the deletion itself has to
    // clear the pixels.
    ASSERT_EQ(at(40, 40), kGreen);
    run(20, 20, 60, 50);
    EXPECT_EQ(store().Fdata.Count(), 0);
    EXPECT_NE(at(40, 40), kGreen);
}

} // namespace

} // namespace cut_range_test
