// The construction mode of the chain driven through the canvas as a user
// drives it: centre lines between two picked lines or points, with
// boundary lines named by Shift+right; a circle divided in four clicks; two
// sides of a triangle in three; the presses each step refuses, the prompts
// and the band, the right click handed to the panel, and a cancel halfway.

#include "commands/dimension/centre_line_picking.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/undo/undo_delete.h"
#include "dimension_fixture.h"
#include "model/command_settings.h"
#include "model/layer_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace centre_line_picking_test {

using namespace dimensiontest;

namespace {

// Drives the canvas through the real mouse handlers and checks progress by two signs: FB_Switch,
// which goes from _off through on1, on2 and on3 as clicks are taken and back to _off at the
// commit, and chain(), which is null while no construction is running. A test calls start() after
// placing its figures, then moves and clicks in world coordinates.
class CentreLinePicking : public DimensionCanvas {
protected:
    void SetUp() override
    {
        DimensionCanvas::SetUp();
        // KomandSet1 and KomandSet2 live outside the fixture, so they are copied before the first
        // change. TearDown puts them back, otherwise one test's settings would leak into the next.
        kept1 = KomandSet1;
        kept2 = KomandSet2;
        // Ratio 0.5 puts the line midway: references at y = 20 and y = 40 give a centre line at y
        // = 30, the value the tests below expect.
        KomandSet2.Cyusin_wariai = 0.5;
        KomandSet2.Zensu_han = false;
        KomandSet2.Bun_atumi = 0;
        KomandSet2.Bun_tansen = false;
        box->FSentakucol = kSilver;
        box->FSentakucol2 = kGray;
        box->FPencol = 1;
        box->FPentyp = 1;
        // FMhan1 is back to 0 once the release is over, so its value has to be caught inside this
        // callback. One entry is added per call, which lets a test check the number of releases as
        // well.
        box->FMouse_up = [this](TcadBox& b, MouseButton, ShiftState, double, double) {
            handedToPanel.push_back(b.FMhan1);
        };
    }
    void TearDown() override
    {
        KomandSet1 = kept1;
        KomandSet2 = kept2;
        DimensionCanvas::TearDown();
    }

    // As the panels start a sub-function: the running command cancelled,
    // the mode, the sub-function and the chain sub-type set.
    void start(uint8_t subFunction, uint8_t subType)
    {
        // The cancel comes first, so that a construction left running ends under its own mode
        // before the mode and the sub-function change.
        box->All_Esc(false);
        box->FButonType = dtRenSunpoCyusin;
        box->SunPo.Ebunkatu_Typ = subFunction;
        KomandSet1.RenSunpoKinou = subType;
        // Emptied here so that a test that starts several times sees just the releases since its
        // latest start.
        handedToPanel.clear();
    }
    TRenSunpoSenobj* chain() { return RenSunpoSenOf(*box); }

    // Two horizontal lines 20 apart, as the references of the centre line.
    void twoParallels()
    {
        lower = placeLine(10, 20, 90, 20);
        upper = placeLine(10, 40, 90, 40);
        // The baseline for the later count checks: taken after both references are stored, so
        // fixtureCount + 1 means exactly one new figure.
        fixtureCount = count();
        box->Paint_original(false);
    }

    RKomandSet1 kept1;
    RKomandSet2 kept2;
    std::vector<int> handedToPanel; // FMhan1 as the window sees it after each release
    int32_t lower = -1, upper = -1, fixtureCount = 0;
};

// ---- Centre lines ----

TEST_F(CentreLinePicking, TwoLinesAndTwoClicksStoreTheCentreLineAsOneUndoStep)
{
    // The clicks lie off the lines and off the result on purpose. The references are picked 0.3
    // and 0.2 away, and the start (20, 33) and end (80, 27) drop square onto y = 30, which gives
    // (20, 30) and (80, 30).
    twoParallels();
    start(0, 6);
    move(30, 25);
    EXPECT_EQ(status(), QStringLiteral(u"1点目: 線指示[左クリック]  点指示[右クリック]"));
    moveAndClick(L, 30, 20.3);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(box->DelsenNo, lower);
    EXPECT_EQ(fig(lower).flg, 1) << "the first reference is highlighted";
    move(40, 30);
    EXPECT_EQ(status(),
              QStringLiteral(u"2点目: 線指示(左クリック)  点指示(右クリック) 間隔寸法W=0.000"));
    moveAndClick(L, 50, 39.8);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(box->DelsenNo2, upper);
    move(22, 33);
    EXPECT_EQ(status(), QStringLiteral(u"線開始点位置指示    左クリック：（自由）  右クリック：（点読取り） 間隔寸法W=0.000"))
        << "W is the spacing of the computation before the move";
    moveAndClick(L, 20, 33);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on3);
    move(70, 28);
    // The move to (22, 33) has computed the line by now, so W shows its distance from the first
    // reference: 0.5 of the gap of 20 is 10.
    EXPECT_EQ(status(), QStringLiteral(u"線終了点位置指示    左クリック：（自由）  右クリック：（点読取り 間隔寸法W=10.000"));
    // An assertion that stops the test, since the next line dereferences the pointer.
    ASSERT_NE(chain(), nullptr);
    ASSERT_EQ(chain()->SenData.size(), 1u) << "the band: one line to the cursor";
    EXPECT_EQ(count(), fixtureCount) << "nothing is stored before the end click";
    moveAndClick(L, 80, 27);

    ASSERT_EQ(count(), fixtureCount + 1);
    const Rdata& c = fig(count() - 1);
    EXPECT_EQ(c.ztyp, DrSen);
    EXPECT_EQ(EndsOf(c), (Ends{20, 30, 80, 30}));
    EXPECT_EQ(c.col, box->FPencol);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->FButonType, dtRenSunpoCyusin) << "ready for the next centre line";
    EXPECT_NE(fig(lower).flg, 1) << "the highlights end with the commit";
    EXPECT_NE(fig(upper).flg, 1);

    // A single Undo2 must bring the count back to the two references.
    Undo2(*box);
    EXPECT_EQ(count(), fixtureCount) << "the centre line is one undo step";
}

TEST_F(CentreLinePicking, TheSameLineTwiceIsRefusedAndAPointWithALineIsTaken)
{
    twoParallels();
    start(0, 6);
    moveAndClick(L, 30, 20);
    moveAndClick(L, 60, 20.2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "the first line again is no second reference";
    ASSERT_NE(chain(), nullptr);
    // kazu is the number of picks taken so far; the refused click leaves it at 1, so the next good
    // reference still counts as the second.
    EXPECT_EQ(chain()->kazu, 1);
    moveAndClick(L, 50, 55);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "a click on nothing takes nothing";

    // A point read with the right button (the upper line's end) as the
    // second reference: the centre line lies midway between it and the
    // lower line.
    moveAndClick(R, 10.3, 40.2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(box->DelsenNo2, -1) << "a point names no figure";
    moveAndClick(L, 20, 25);
    moveAndClick(L, 60, 25);
    ASSERT_EQ(count(), fixtureCount + 1);
    // The point read is the line end (10, 40) and not the click (10.3, 40.2). Midway between it
    // and the lower line at y = 20 is 30; the click's own y would give 30.1 and miss the
    // tolerance.
    const Rdata& c = fig(count() - 1);
    EXPECT_NEAR(c.y1, 30, 1e-9);
    EXPECT_NEAR(c.y2, 30, 1e-9);
}

TEST_F(CentreLinePicking, AReferenceOnADisplayOnlyLayerIsTakenAndUnmarkedAtTheEnd)
{
    lower = placeLine(10, 20, 90, 20, 0, 1);
    upper = placeLine(10, 40, 90, 40);
    // Set after the line is placed and before the repaint, so the lower line is drawn and picked
    // as a display-only figure while the upper one stays on an ordinary layer.
    store().FRead_Check[0][1] = LayerDisplayOnly;
    fixtureCount = count();
    box->Paint_original(false);
    start(0, 6);
    moveAndClick(L, 30, 20);
    ASSERT_EQ(box->DelsenNo, lower);
    EXPECT_EQ(fig(lower).flg, 1);
    moveAndClick(L, 30, 40);
    moveAndClick(L, 20, 33);
    moveAndClick(L, 80, 33);
    ASSERT_EQ(count(), fixtureCount + 1);
    EXPECT_NE(fig(lower).flg, 1) << "no mark is left on the display-only line";
    EXPECT_NE(fig(upper).flg, 1);
}

TEST_F(CentreLinePicking, ShiftRightNamesTheBoundariesTheLinesStartAndEndOn)
{
    twoParallels();
    // The boundaries at x = 25 and x = 75 run across both references and beyond them, which leaves
    // stretches where a click is near the boundary alone. At (25.2, 50) the upper line is 10 away
    // and the boundary's end 5.
    placeLine(25, 5, 25, 55);
    placeLine(75, 5, 75, 55);
    fixtureCount = count();
    box->Paint_original(false);
    start(0, 6);
    moveAndClick(L, 50, 20);
    moveAndClick(L, 50, 40);
    // Emptied so that the last hint found below can only come from the press that follows.
    c.host.hints.clear();
    // Shift+right on each boundary, away from every end and crossing.
    box->MouseMove(ShiftState(0), box->WorldToPixelX(25.2), box->WorldToPixelY(50));
    const int px = box->WorldToPixelX(25.2), py = box->WorldToPixelY(50);
    // Press and release are sent separately here because the hint exists only between them. The
    // release carries just the Shift flag, as the right button is already up.
    box->MouseDown(MouseButton::Right, ShiftState(SR), px, py);
    EXPECT_TRUE(box->Hint_Hantei);
    ASSERT_FALSE(c.host.hints.empty());
    EXPECT_EQ(c.host.hints.back(), QStringLiteral(u"線ﾋｯﾄ"));
    box->MouseUp(MouseButton::Right, ShiftState(ssShift), px, py);
    EXPECT_FALSE(box->Hint_Hantei) << "the hint goes with the release";
    EXPECT_EQ(box->FB_Switch, _Bswitch::on3);
    move(60, 12);
    click(SR, 74.8, 12);
    ASSERT_EQ(count(), fixtureCount + 1);
    // The ends are crossings with the boundaries, not feet of the clicks: a plain click at 25.2
    // and 74.8 would have given those x values in place of 25 and 75.
    EXPECT_EQ(EndsOf(fig(count() - 1)), (Ends{25, 30, 75, 30}));
}

TEST_F(CentreLinePicking, ShiftRightOnNoLineIsAPlainClickAtItsPoint)
{
    twoParallels();
    start(0, 6);
    moveAndClick(L, 50, 20);
    moveAndClick(L, 50, 40);
    // The point is 5 below the upper line and 15 above the lower one, so no boundary is found and
    // the click's foot (30, 30) becomes the start.
    moveAndClick(SR, 30, 35); // nothing under it
    moveAndClick(SR, 70, 35);
    ASSERT_EQ(count(), fixtureCount + 1);
    EXPECT_EQ(EndsOf(fig(count() - 1)), (Ends{30, 30, 70, 30}));
}

TEST_F(CentreLinePicking, ARightClickThatReadsNothingGoesToThePanelOnlyAtTheCentreLinesFirstStep)
{
    twoParallels();
    // Both cases make the same empty right click as their first step. Only the centre line,
    // sub-function 0, marks the release for the panel with 1; the two sides, sub-function 2, leave
    // the mark at 0.
    struct Case {
        uint8_t subFunction, subType;
        int handed;
    } const cases[] = {{0, 6, 1}, {2, 11, 0}};
    for (const Case& k : cases) {
        start(k.subFunction, k.subType);
        moveAndClick(R, 50, 60);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off) << int(k.subFunction);
        EXPECT_EQ(chain(), nullptr);
        ASSERT_EQ(handedToPanel.size(), 1u);
        EXPECT_EQ(handedToPanel[0], k.handed) << int(k.subFunction);
        EXPECT_EQ(box->FMhan1, 0) << "cleared after the release";
    }
}

TEST_F(CentreLinePicking, AButtonHeldOrAnUndecodedShiftStateShowsNoPromptAndLeavesTheBand)
{
    twoParallels();
    start(0, 6);
    moveAndClick(L, 50, 20);
    moveAndClick(L, 50, 40);
    moveAndClick(L, 20, 33);
    move(60, 28);
    // A copy, not a reference, since a later move may rebuild SenData and the comparison needs the
    // old ends.
    const std::vector<Rdata> band = chain()->SenData;
    const QString shown = box->Hint;
    move(65, 26, ssShift | ssCtrl);
    EXPECT_EQ(box->Hint, shown);
    // If this move had been followed, the band's end would have gone from x = 60 to x = 65, so
    // equal ends show that the band was left alone.
    EXPECT_EQ(EndsOf(chain()->SenData.at(0)), EndsOf(band.at(0)));
    // Alt with the left button keeps the button of the press before.
    box->MouseDown(MouseButton::Left, ShiftState(ssLeft | ssAlt), box->WorldToPixelX(80),
                   box->WorldToPixelY(27));
    EXPECT_EQ(box->S_button, _M_button::L);
}

TEST_F(CentreLinePicking, EscHalfwayStoresNothingAndLeavesTheCanvasAsItWas)
{
    twoParallels();
    // A deep copy of the canvas with the references alone, taken before any highlight or band is
    // drawn; the last check compares pixels with it.
    const QImage before = box->backBuffer.copy();
    start(0, 6);
    moveAndClick(L, 50, 20);
    moveAndClick(L, 50, 40);
    moveAndClick(L, 20, 33);
    move(60, 28);
    // Without this check the final comparison could pass simply because nothing had ever been
    // drawn.
    ASSERT_NE(box->backBuffer, before) << "band and highlights are on the canvas";
    box->All_Esc(false);
    EXPECT_EQ(count(), fixtureCount);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(fig(lower).flg == 1 || fig(upper).flg == 1, false);
    EXPECT_EQ(box->backBuffer, before);
}

// ---- Circle division ----

class CircleDivisionPicking : public CentreLinePicking {
protected:
    void SetUp() override
    {
        // The base goes first: it saves KomandSet2 before the division settings below change it,
        // so the inherited TearDown restores those too.
        CentreLinePicking::SetUp();
        line = placeLine(10, 60, 90, 60);
        circle = placeCircle(50, 30, 15);
        fixtureCount = count();
        box->Paint_original(false);
        KomandSet2.Enbun_Typ = 0;
        KomandSet2.Bunkatu = 4;
        // The number of divisions is held in two places, and the tests set both to the same value.
        box->SunPo.Bunkatu = 4;
    }
    int32_t line = -1, circle = -1;
};

TEST_F(CircleDivisionPicking, FourClicksStoreThePointsAndRepaintSoNoBandRemains)
{
    start(1, 10);
    move(50, 40);
    EXPECT_EQ(status(), QStringLiteral(u"円・円弧指示"));
    moveAndClick(L, 64.8, 30);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(fig(circle).flg, 1);
    moveAndClick(L, 65, 30); // the start, on the +x ray
    // The pass point fixes the direction of travel. Seen from the centre (50, 30) it lies about 11
    // degrees above the start ray, so the division runs counter-clockwise.
    moveAndClick(L, 65, 33); // a pass point a little counter-clockwise
    EXPECT_EQ(box->FB_Switch, _Bswitch::on3);
    ASSERT_TRUE(chain()->SenData.empty()) << "no band before or after the pass point";
    move(50, 46);
    EXPECT_FALSE(chain()->SenData.empty()) << "the band from the first move on";
    moveAndClick(L, 65, 30); // the end on the start ray: the whole circle

    const std::vector<Rdata> points = figuresOf(DrTen);
    // A whole circle in four parts steps by 90 degrees from the start: (65, 30), (50, 45), (35,
    // 30), (50, 15). A fifth point at 360 degrees would fall on the first, hence the count of
    // four.
    ASSERT_EQ(points.size(), 4u) << "four divisions: four points, none doubled on the start";
    EXPECT_NEAR(points.front().tx1, 65, 1e-9);
    EXPECT_NEAR(points.front().ty1, 30, 1e-9);
    EXPECT_NEAR(points[1].tx1, 50, 1e-9);
    EXPECT_NEAR(points[1].ty1, 45, 1e-9) << "counter-clockwise, as the pass point chose";
    EXPECT_NEAR(points.back().tx1, 50, 1e-9);
    EXPECT_NEAR(points.back().ty1, 15, 1e-9) << "the last a quarter short of the start";
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_NE(fig(circle).flg, 1);

    // The canvas was repainted in full: a fresh repaint shows the same.
    const QImage after = box->backBuffer.copy();
    // Any trace of the band left on the canvas would vanish in this repaint and make the two
    // images differ.
    box->Paint_original(false);
    EXPECT_EQ(box->backBuffer, after);
    Undo2(*box);
    EXPECT_EQ(count(), fixtureCount) << "one undo step";
}

TEST_F(CircleDivisionPicking, ALineNearerThanTheCircleNothingOrShiftRightTakeNothing)
{
    start(1, 10);
    // The line at y = 60 lies nearer than the circle's top at y = 45 ... but
    // both within the aperture only where they come close: a second circle
    // touching the line makes the test.
    const int32_t touching = placeCircle(50, 61.5, 1.5);
    box->Paint_original(false);
    // The click is 0.2 from the line. From the small circle's centre it is about 2.39 away, so
    // about 0.89 from its edge, and the line wins. A line cannot be divided here, so the pick is
    // dropped and does not fall back to the circle.
    moveAndClick(L, 52, 60.2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off) << "the line is nearer than the small circle";
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->DelsenNo, -1);
    EXPECT_NE(fig(touching).flg, 1);
    moveAndClick(R, 5, 5);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off) << "nothing under the click";
    moveAndClick(R, 50, 15.1);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "either button picks the circle";
    moveAndClick(SR, 60, 20);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "Shift+right takes no start point";
    EXPECT_EQ(chain()->kazu, 1);
}

TEST_F(CircleDivisionPicking, TooManyDivisionsBuildNothingAndTheStatusSaysWhy)
{
    // The count is raised after SetUp and before start(), in both places that hold it.
    KomandSet2.Bunkatu = 10001;
    box->SunPo.Bunkatu = 10001;
    start(1, 10);
    moveAndClick(L, 64.8, 30);
    moveAndClick(L, 65, 30);
    moveAndClick(L, 65, 33);
    move(35, 30);
    EXPECT_TRUE(chain()->SenData.empty());
    EXPECT_FALSE(chain()->FKeisanMsg.isEmpty());
    EXPECT_EQ(status(), chain()->FKeisanMsg);
    // The end click still finishes the construction although there is nothing to store: the chain
    // is gone and the count unchanged.
    moveAndClick(L, 35, 30);
    EXPECT_EQ(count(), fixtureCount);
    EXPECT_EQ(chain(), nullptr);
}

// ---- Two sides ----

TEST_F(CentreLinePicking, ThreeClicksStoreTwoSidesWithTheRightAngleOnTheClickSide)
{
    // Sides 30 and 40 on a base of 50 make a 3-4-5 triangle with its right angle at the apex. The
    // apex's foot is 30 * 30 / 50 = 18 from the first point and its height is 30 * 40 / 50 = 24,
    // so a base from (10, 10) gives (28, 34).
    KomandSet2.Nihen_Typ = 0;
    KomandSet2.Nihen_B = 30;
    KomandSet2.Nihen_H = 40;
    KomandSet2.Nihen_SenHihyozi = 0;
    fixtureCount = count();
    start(2, 11);
    move(10, 10);
    EXPECT_EQ(status(), QStringLiteral(u"1点目指示"));
    moveAndClick(L, 10, 10);
    move(40, 10);
    EXPECT_EQ(status(), QStringLiteral(u"2点目指示"));
    moveAndClick(L, 60, 10);
    move(30, 20);
    EXPECT_EQ(status(), QStringLiteral(u"2点目指示または、方向指示"));
    EXPECT_EQ(chain()->SenData.size(), 2u) << "the sides follow the cursor";
    // The third click only chooses the side of the base: at y = 20 it is above y = 10, and the
    // apex goes above, though not to the click.
    moveAndClick(L, 30, 20);

    ASSERT_EQ(count(), fixtureCount + 2);
    const Rdata& a = fig(count() - 2);
    const Rdata& b = fig(count() - 1);
    EXPECT_EQ(a.ztyp, DrSen);
    EXPECT_EQ(b.ztyp, DrSen);
    // Each side from its base point to the apex (28, 34).
    const Ends want[] = {{10, 10, 28, 34}, {60, 10, 28, 34}};
    // Compared with a tolerance, end by end, because the apex is computed; the order also matters,
    // with the side from the first base point stored first.
    const Ends got[] = {EndsOf(a), EndsOf(b)};
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[side][k], want[side][k], 1e-9) << side << ' ' << k;
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    Undo2(*box);
    EXPECT_EQ(count(), fixtureCount) << "both sides are one undo step";

    // A click below the base puts the apex below it.
    moveAndClick(L, 10, 30);
    // No new start() is needed, as the mode stays on after a commit. The base now lies at y = 30
    // and the click at y = 20, so the apex is at 30 - 24 = 6.
    moveAndClick(L, 60, 30);
    moveAndClick(L, 30, 20);
    ASSERT_EQ(count(), fixtureCount + 2);
    EXPECT_NEAR(fig(count() - 1).y2, 30 - 24, 1e-9);
}

TEST_F(CentreLinePicking, ShiftRightTakesNothingInTheTwoSides)
{
    KomandSet2.Nihen_Typ = 0;
    KomandSet2.Nihen_B = 30;
    KomandSet2.Nihen_H = 40;
    start(2, 11);
    moveAndClick(L, 10, 10);
    moveAndClick(L, 60, 10);
    // The same position commits the sides with a plain left click, so the refusal here comes from
    // the button and Shift alone; the step and both base points are kept.
    moveAndClick(SR, 30, 20);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(count(), 0) << "no sides committed by Shift+right";
    ASSERT_NE(chain(), nullptr);
    EXPECT_EQ(chain()->kazu, 2);
}

} // namespace

} // namespace centre_line_picking_test
