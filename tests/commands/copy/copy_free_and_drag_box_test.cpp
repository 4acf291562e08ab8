// Free copy and free move of the marked figures through the canvas (base
// point, targets, typed and repeated offsets, back-erase and hatch routes,
// cancel, change of base point, rescaling), and the drag box of "包絡".

#include "commands/copy/free_copy.h"
#include "commands/copy/copy_preview.h"
#include "commands/cut_range/drag_rectangle.h"
#include "commands/undo/undo_delete.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/line_build_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace copy_free_and_drag_box_test {

namespace {

using Seg = std::array<double, 4>;

class FreeCopy : public ::testing::Test {
protected:
    // The order matters: the test's own slots are filled after the families register, so nothing
    // registered overwrites them, and the canvas is made after both. The view is set before the
    // final paint, so the back buffer matches it when a test takes its first snapshot.
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        fillTestSlots();
        // Notices are stored relative to WM_USER, which lets the tests compare them directly with
        // the canvas_notice constants.
        c.MakeCanvas([this](const QString&, int message) { posted.push_back(message - platform::WM_USER); });
        box().Fmessage_name = QStringLiteral("TFrame9");
        box().Resize(400, 300);
        box().All_Esc(false);
        box().Color = 0x000000;
        box().FRing_han = 0;
        box().FGridview = 0;
        box().Pen_color[1] = 0x3040F0;
        box().FPencol = 1;
        box().FPentyp = 1;
        box().FWriteGrupe_No = 0;
        box().FWriteReiya_No = 0;
        box().FGrupe_Scale[0] = 1;
        box().SunPo.b_x = box().SunPo.b_y = 1;
        canvastest::SetView(box(), 4, 1, -20, -20);
        box().Paint_original(false);
    }
    // The notification callback captures this fixture, so the canvas is freed while the fixture
    // still exists.
    void TearDown() override { c.FreeCanvas(); }

    // Slots a later family fills: here they record and act in a small way.
    virtual void fillTestSlots() {}

    TcadBox& box() { return *c.box; }
    Tdrawinp& store() { return *box().MyDraw1; }

    // Two marked lines of an L at the origin and one unmarked line apart.
    void drawL()
    {
        // Only these two carry FlgMarked, so a take yields two figures. The drawing holds three
        // after drawL, and the counts in the tests build on that: one placed copy makes 3 + 2 = 5.
        for (Rdata r : {storetest::Line(0, 0, 10, 0), storetest::Line(0, 0, 0, 10)}) {
            r.typ = 1;
            r.col = 1;
            r.flg = FlgMarked;
            store().data_add(r);
        }
        Rdata apart = storetest::Line(30, 30, 40, 30);
        apart.typ = 1;
        apart.col = 1;
        store().data_add(apart);
        store().Dcls();
        rebuild();
    }
    // Reads the canvas's current bounds and scale, so the view must be set before it is called.
    void rebuild()
    {
        store().sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                               box().Fbairitu, false);
    }

    // Sorting makes two snapshots comparable even if an undo puts the figures back in another
    // order. Only the end points are kept, so a change of colour or group would not show.
    std::vector<Seg> drawing()
    {
        std::vector<Seg> out;
        for (const Rdata& f : store().Fdata)
            out.push_back({f.x1, f.y1, f.x2, f.y2});
        std::sort(out.begin(), out.end());
        return out;
    }
    // Direction counts: a line stored from (10, 0) to (0, 0) does not match one asked for from (0,
    // 0) to (10, 0).
    bool has(double x1, double y1, double x2, double y2)
    {
        for (const Seg& s : drawing())
            if (std::fabs(s[0] - x1) < 1e-9 && std::fabs(s[1] - y1) < 1e-9 &&
                std::fabs(s[2] - x2) < 1e-9 && std::fabs(s[3] - y2) < 1e-9)
                return true;
        return false;
    }
    // The L shifted by (dx, dy) is in the drawing.
    bool hasL(double dx, double dy) { return has(dx, dy, 10 + dx, dy) && has(dx, dy, dx, 10 + dy); }

    // Writes the mode and step straight into the canvas without running a cancel, so copy data
    // taken earlier stays in the store. P_Switch true means that no preview is on the screen.
    void start(Sbuttontype mode)
    {
        box().FButonType = mode;
        box().FB_Switch = _Bswitch::_off;
        box().P_Switch = true;
    }
    void click(double x, double y, ShiftState s = ssLeft) { c.Click(x, y, s); }
    void move(double x, double y) { c.Move(x, y); }

    canvastest::CanvasWithBus c;
    // The notices in the order they were posted, gathered over the whole test.
    std::vector<int> posted;
};

// ---- Base point and targets ----

TEST_F(FreeCopy, ACopyLandsAtTheTargetTellsThePanelAndEveryFurtherClickPlacesAgain)
{
    drawL();
    box().FGrupe_Scale[0] = 50;
    start(dtCopyFree);
    click(0, 0);
    EXPECT_EQ(box().FB_Switch, _Bswitch::on1);
    EXPECT_EQ(store().FCopydata.Count(), 2) << "the marked figures only";
    move(50, 20);
    click(50, 20);
    EXPECT_TRUE(hasL(50, 20));
    EXPECT_TRUE(hasL(0, 0)) << "a copy keeps the originals";
    // The panel shows real size, the drawn offset times the group scale: 50 * 50 = 2500 and 20 *
    // 50 = 1000.
    EXPECT_DOUBLE_EQ(box().SunPo.Fm_x, 50 * 50);
    EXPECT_DOUBLE_EQ(box().SunPo.Fm_y, 20 * 50);
    // The base click posts the first notice and the placement the second; moving the cursor posts
    // none.
    EXPECT_EQ(posted, (std::vector<int>{canvas_notice::SourceTaken, canvas_notice::StepDone}));
    EXPECT_EQ(box().FB_Switch, _Bswitch::on1);

    // A second target from the same base point; each plain copy is its own
    // operation, so one undo takes only the second away.
    move(-30, 5);
    click(-30, 5);
    EXPECT_TRUE(hasL(-30, 5));
    // Three drawn figures and two copies of two lines each: 3 + 2 + 2 = 7.
    EXPECT_EQ(store().Fdata.Count(), 7);
    Undo2(box());
    EXPECT_FALSE(hasL(-30, 5));
    EXPECT_TRUE(hasL(50, 20));
}

// The segment runs from Eold (0, 20) to the click at (10, 20). At a pitch of 3 the copies land at
// 3, 6 and 9, and a fourth at 12 would pass the end. The count of 3 + 3 * 2 = 9 shows that neither
// end gets a copy of its own. The segment's direction is 0 degrees, so turning the copies with it
// leaves them upright.
TEST_F(FreeCopy, PitchCopiesRunFromTheArmedPointToTheClick)
{
    drawL();
    start(dtCopyFree);
    click(0, 0);
    auto& S = box().SunPo;
    S.Bun_typ = 0;
    S.BunPitch = 3;
    S.Bunika_izyo = 2; // laid out from the start
    S.SenKaku_Han = true; // each copy turned by the segment's direction
    // The right press that opened the drag menu read (0, 20); the midpoint
    // pick's left click armed the pitch copy.
    box().Eold = {0, 20};
    box().RenzokucopyHan = true;
    click(10, 20);
    for (double x : {3, 6, 9})
        EXPECT_TRUE(hasL(x, 20)) << x;
    EXPECT_EQ(store().Fdata.Count(), 3 + 3 * 2);
    EXPECT_FALSE(box().RenzokucopyHan);
    // The next click is a plain placement again.
    click(20, 40);
    EXPECT_TRUE(hasL(20, 40));
}

TEST_F(FreeCopy, AMoveTakesTheMarkedFiguresAwayAndOneUndoBringsTheDrawingBack)
{
    drawL();
    // Taken before the move so that the undo can be compared with the whole drawing, the unmarked
    // line included.
    const auto before = drawing();
    start(dtIdoFree);
    click(0, 0);
    move(50, 20);
    click(50, 20);
    EXPECT_TRUE(hasL(50, 20));
    EXPECT_FALSE(has(0, 0, 10, 0));
    EXPECT_FALSE(has(0, 0, 0, 10));
    // Still three: the two originals are gone and their two shifted lines have come in. Removal
    // and placement share one operation, which is why a single undo below reverses both.
    EXPECT_EQ(store().Fdata.Count(), 3);
    EXPECT_EQ(posted, (std::vector<int>{canvas_notice::SourceTaken})) << "a move posts no placement";
    Undo2(box());
    EXPECT_EQ(drawing(), before);
}

// The extra shift is given in real size, so it is divided by the scale before it joins the target:
// 50 + 100 / 50 = 52. The panel keeps the clicked offset, 50 * 50 = 2500, not 2600.
TEST_F(FreeCopy, TheExtraShiftMovesTheCopyButNotThePanelsOffset)
{
    drawL();
    box().FGrupe_Scale[0] = 50;
    box().SunPo.zuzure_x = 100; // 2 mm at 1:50
    start(dtCopyFree);
    click(0, 0);
    move(50, 20);
    click(50, 20);
    EXPECT_TRUE(hasL(52, 20));
    EXPECT_DOUBLE_EQ(box().SunPo.Fm_x, 2500);
}

// If the second base click added to the copy data instead of replacing it, four figures would be
// held and the placement would bring the drawing to 7 instead of 5.
TEST_F(FreeCopy, ACancelAfterTheBaseDoesNotTakeTheFiguresTwice)
{
    drawL();
    start(dtCopyFree);
    click(0, 0);
    move(5, 5);
    CopyFree_Esc(box());
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
    click(0, 0);
    EXPECT_EQ(store().FCopydata.Count(), 2);
    move(20, 0);
    click(20, 0);
    EXPECT_EQ(store().Fdata.Count(), 5);
}

TEST_F(FreeCopy, ShiftRightAtTheBaseReadsAPointOnALineOrTakesNothing)
{
    drawL();
    start(dtCopyFree);
    // The click lies 0.3 above the line from (0, 0) to (10, 0), and the base point must land on
    // the line itself, at (5, 0).
    click(5, 0.3, ShiftState(ssRight | ssShift));
    EXPECT_EQ(box().FB_Switch, _Bswitch::on1);
    EXPECT_NEAR(box().Dstart.x, 5, 1e-9);
    EXPECT_NEAR(box().Dstart.y, 0, 1e-9);

    start(dtCopyFree);
    // start() does not empty the copy data taken in the first half, so it is cleared here;
    // otherwise the count of 0 below could not tell whether the failed read took anything. The odd
    // Dstart plays the part of a base point left from earlier.
    store().CopyData_cls();
    box().Dstart = {-7, -7};
    click(20, -15, ShiftState(ssRight | ssShift)); // nothing near
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off) << "no figures taken with a stale base point";
    EXPECT_EQ(store().FCopydata.Count(), 0);
}

TEST_F(FreeCopy, ARightClickOnNothingAtTheTargetHidesThePreviewAndAsksForTheChooser)
{
    drawL();
    start(dtCopyFree);
    click(0, 0);
    // Taken after the base click and before the first move, so the preview is the one thing that
    // can differ from it.
    const QImage clean = box().backBuffer.copy();
    move(25, -12);
    ASSERT_NE(box().backBuffer, clean);
    // Press and release are sent to the handlers separately, so the state between them can be
    // checked: the preview must be gone and FMhan1 set before the button comes up.
    c.registry.handlers(dtCopyFree).Down(box(), ssRight, 25, -12);
    EXPECT_EQ(box().FMhan1, 1);
    EXPECT_EQ(box().backBuffer, clean);
    c.registry.handlers(dtCopyFree).Up(box(), 0, 25, -12);
    EXPECT_EQ(store().Fdata.Count(), 3) << "nothing placed";
}

// ---- Typed and repeated offsets ----

TEST_F(FreeCopy, TheRepeatedCopyStepsOnAndLeavesTheOffsetSwitchAsItWas)
{
    drawL();
    // Set to true so that a repeat which changes the switch for its own use and does not restore
    // it would be noticed.
    box().FOfsetRen = true;
    start(dtCopyFree);
    click(0, 0);
    move(50, 20);
    click(50, 20);
    // Each repeat adds the last offset to the last placement: (50, 20), then (100, 40), then (150,
    // 60).
    CopyFree_Renzoku(box());
    EXPECT_TRUE(hasL(100, 40));
    CopyFree_Renzoku(box());
    EXPECT_TRUE(hasL(150, 60));
    EXPECT_TRUE(box().FOfsetRen);

    // With an axis angle the step turns with it, the switch untouched either way.
    for (bool ofs : {false, true}) {
        SCOPED_TRACE(ofs);
        store().cls();
        drawL();
        box().FOfsetRen = ofs;
        box().SunPo.Zikukaku = 0;
        start(dtCopyFree);
        click(0, 0);
        move(10, 0);
        click(10, 0);
        // The axis changes after the placement, so only the repeated step is turned: (10, 0)
        // becomes (0, 10), and from the copy at (10, 0) that leads to (10, 10).
        box().SunPo.Zikukaku = 90;
        CopyFree_Renzoku(box());
        EXPECT_TRUE(hasL(10, 10));
        EXPECT_EQ(box().FOfsetRen, ofs);
    }
}

// The typed offset (10, 0) is turned by the axis angle, so 90 degrees gives (0, 10). An axis of
// 0.00005 must count as zero: turning by it would move y by about 9e-6, far more than the
// tolerance of 1e-9. The group scale is 1, so typed and drawn lengths agree.
TEST_F(FreeCopy, TheTypedOffsetTurnsWithTheAxisAngleAndWaitsForAnOffset)
{
    struct Case {
        double axis, dx, dy;
    } const cases[] = {{90, 0, 10}, {0.00005, 10, 0}, {0, 10, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.axis);
        store().cls();
        drawL();
        box().SunPo.Zikukaku = k.axis;
        start(dtCopyFree);
        click(0, 0);
        box().SunPo.Fm_x = 10;
        box().SunPo.Fm_y = 0;
        CopyFree_suchi(box());
        EXPECT_EQ(store().Fdata.Count(), 3) << "no placement offset yet";
        // The first move is what makes the typed offset usable. The copy still lands at the typed
        // offset and not at (5, 5), so the cursor position does not replace the typed values.
        move(5, 5);
        CopyFree_suchi(box());
        // Asserted because the next lines index the first added figure. That figure copies the
        // line starting at the origin, so its start point equals the offset itself.
        ASSERT_EQ(store().Fdata.Count(), 5);
        EXPECT_NEAR(store().Fdata[3].x1, k.dx, 1e-9);
        EXPECT_NEAR(store().Fdata[3].y1, k.dy, 1e-9);
    }
}

TEST_F(FreeCopy, TheTypedOffsetMovesTheMarkedFiguresInTheMoveMode)
{
    drawL();
    start(dtIdoFree);
    click(0, 0);
    // Needed for the same reason as with the typed copy: without a move there is no placement
    // offset. The figures go to (0, 7), not to the cursor.
    move(3, 3);
    box().SunPo.Fm_x = 0;
    box().SunPo.Fm_y = 7;
    CopyFree_suchi(box());
    EXPECT_TRUE(hasL(0, 7));
    EXPECT_FALSE(has(0, 0, 10, 0));
    EXPECT_EQ(store().Fdata.Count(), 3);
}

// ---- Back-erase and range hatch ----

class FreeCopyPlacements : public FreeCopy {
protected:
    // Replaces the back-erase and hatch routines with recorders that note their arguments.
    // Returning true tells the placement that the routine did its work.
    void fillTestSlots() override
    {
        auto& s = c.services.copy();
        s.SenUrakesi_Zikou = [this](TcadBox& b, int, double x0, double y0, double kx, double ky,
                                    double, double, double) {
            calls.push_back("cut " + std::to_string(x0) + "," + std::to_string(y0) + " at " +
                            std::to_string(kx) + "," + std::to_string(ky));
            // The cut's operation: one new line stands for its pieces.
            b.MyDraw1->BeginOperation();
            // Added after BeginOperation, so it belongs to the operation that the cut opened. Its
            // place well away from the L keeps it from being mistaken for a copied line.
            Rdata piece = storetest::Line(-10, -10, -5, -10);
            piece.typ = 1;
            piece.col = 1;
            b.MyDraw1->data_add(piece);
            return true;
        };
        // Adds no figure, so whatever the drawing gains in a hatch case would have to come from
        // the placement itself.
        s.UrakesiHachi_Zikou = [this](TcadBox&, int, double x0, double y0, double, double, double,
                                      double, double) {
            calls.push_back("hatch " + std::to_string(x0) + "," + std::to_string(y0));
            return true;
        };
        s.UrakesiHachi_Zikou2 = [this](TcadBox&, int, double, double, double, double, double,
                                       double, double) {
            calls.push_back("held hatch");
            return true;
        };
    }
    // One entry for each routine run, in order. std::to_string writes six decimals, hence strings
    // such as 50.000000 in the expected calls.
    std::vector<std::string> calls;
};

TEST_F(FreeCopyPlacements, BackEraseAndHatchRouteTheCopyAndAMoveIgnoresThem)
{
    // Setting 1 cuts and then places the copy: 3 drawn + 1 piece + 2 copied = 6. Setting 2 runs a
    // hatch routine in place of the copy, so 3 remain, and the held flag picks which routine. A
    // move runs neither and ends with 3 because its originals leave.
    struct Case {
        Sbuttontype mode;
        uint8_t setting;
        bool held;
        const char* call; // null: no routine runs
        int figures;      // after the placement
    } const cases[] = {
        {dtCopyFree, 1, false, "cut 50.000000,20.000000 at 50.000000,20.000000", 6},
        {dtCopyFree, 2, false, "hatch 50.000000,20.000000", 3},
        {dtCopyFree, 2, true, "held hatch", 3},
        {dtIdoFree, 1, false, nullptr, 3},
        {dtIdoFree, 2, false, nullptr, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.mode) + " setting " + std::to_string(k.setting));
        store().cls();
        store().Dcls();
        calls.clear();
        drawL();
        box().FSenUrakesi = k.setting;
        box().FhatchHozi = k.held;
        start(k.mode);
        click(0, 0);
        move(50, 20);
        click(50, 20);
        EXPECT_EQ(calls, k.call ? std::vector<std::string>{k.call} : std::vector<std::string>{});
        EXPECT_EQ(store().Fdata.Count(), k.figures);
        // The shifted L is expected after a move or a back-erase, but not after a hatch.
        EXPECT_EQ(hasL(50, 20), k.mode == dtIdoFree || k.setting == 1);
    }
    // The copy after a back-erase joins the cut's operation: one undo takes
    // both away.
    store().cls();
    drawL();
    box().FSenUrakesi = 1;
    start(dtCopyFree);
    click(0, 0);
    move(50, 20);
    click(50, 20);
    ASSERT_EQ(store().Fdata.Count(), 6);
    // Goes from 6 back to 3, so the cut's piece and the two copied lines leave together.
    Undo2(box());
    EXPECT_EQ(store().Fdata.Count(), 3);
}

TEST_F(FreeCopy, WithoutTheirRoutinesBackEraseAndHatchPlaceThePlainCopy)
{
    // Routines that decline, as slots left at their defaults.
    auto& s = c.services.copy();
    const auto decline = [](TcadBox&, int, double, double, double, double, double, double,
                            double) { return false; };
    // The three slots share one signature, so a single lambda serves them all.
    s.SenUrakesi_Zikou = s.UrakesiHachi_Zikou = s.UrakesiHachi_Zikou2 = decline;
    s.CopyPitch_Add = [](TcadBox&, double, double, double, double) { return false; };
    for (uint8_t setting : {1, 2}) {
        store().cls();
        drawL();
        box().FSenUrakesi = setting;
        // Arms the pitch copy too, so that a placement meets a declining routine on that route as
        // well. It must still end in one plain copy and leave the pitch copy disarmed.
        box().RenzokucopyHan = true;
        start(dtCopyFree);
        click(0, 0);
        move(50, 20);
        click(50, 20);
        EXPECT_TRUE(hasL(50, 20)) << int(setting);
        EXPECT_FALSE(box().RenzokucopyHan);
    }
}

// ---- Cancel and change of base point ----

TEST_F(FreeCopy, TheCancelErasesThePreviewByModeAndStep)
{
    drawL();
    start(dtCopyFree);
    click(0, 0);
    const QImage clean = box().backBuffer.copy();
    move(20, 10);
    ASSERT_NE(box().backBuffer, clean);
    CopyFree_Esc(box());
    EXPECT_EQ(box().backBuffer, clean);
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box().S_button, _M_button::none);

    // The figure placement erases its preview while at its first step only.
    for (_Bswitch step : {_Bswitch::_off, _Bswitch::on1}) {
        box().FButonType = dtCopyZukei;
        box().FB_Switch = step;
        const QImage before = box().backBuffer.copy();
        // The cancel erases from the canvas's fields, not from arguments, so these must describe
        // the same preview as the CopyData_Sakuga call below: offset (20, 10), angle 0 and factors
        // of 1.
        box().HHeikoEncyoku = 0;
        box().su_x = 20;
        box().su_y = 10;
        box().Dold = {20, 10};
        box().HHkakudo = 0;
        box().Hb_x = box().Hb_y = 1;
        CopyData_Sakuga(box(), 0, 20, 10, 20, 10, 0, 1, 1);
        // Marks the preview as shown. The fixture starts with it true, and this code draws the
        // preview directly instead of through a mouse move, so the flag is set by hand.
        box().P_Switch = false;
        box().RingSakuYameSwitch = true;
        CopyFree_Esc(box());
        EXPECT_FALSE(box().RingSakuYameSwitch);
        // At the first step the picture returns to the one taken before drawing; at the second the
        // preview must still be there.
        EXPECT_EQ(box().backBuffer == before, step == _Bswitch::_off);
        CopyData_Kesi(box(), 0, 20, 10, 20, 10, 0, 1, 1); // tidy up for the next step
        box().P_Switch = true;
    }
}

TEST_F(FreeCopy, TheBaseChangeEmptiesTheCopyDataAndErasesOnlyAShownPreview)
{
    drawL();
    start(dtCopyFree);
    click(0, 0);
    const QImage clean = box().backBuffer.copy();
    move(20, 10);
    // With a preview on the screen, the change has to erase it, drop the copy data and go back to
    // waiting for a base point.
    CopyKitenHenko(box());
    EXPECT_EQ(box().backBuffer, clean);
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
    EXPECT_EQ(store().FCopydata.Count(), 0);

    // A preview a full redraw wiped is not drawn once more.
    click(0, 0);
    move(20, 10);
    box().Paint_original(false);
    // The redraw must have marked the preview as not shown. If it had not, this part would test
    // the first case again instead of a preview that is already gone.
    ASSERT_TRUE(box().P_Switch);
    const QImage redrawn = box().backBuffer.copy();
    CopyKitenHenko(box());
    EXPECT_EQ(box().backBuffer, redrawn);
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
    // The next base click takes the still-marked figures again.
    click(0, 0);
    EXPECT_EQ(store().FCopydata.Count(), 2);
}

// ---- Rescaling ----

TEST_F(FreeCopy, TheScaleChangeRescalesByModeAndThePendingBaseFollows)
{
    struct Case {
        Sbuttontype mode;
        bool otherGroupItemScaled; // the copy-data item of group 1
        bool clipboardRead;
    } const cases[] = {
        {dtCopyTazuMen, false, true},
        {dtCopyZukei, true, false},
        {dtCopyFree, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        store().cls();
        store().CopyData_cls();
        int clipReads = 0;
        // Counts clipboard reads in place of doing one. The counter belongs to one pass of the
        // loop, so the slot is filled again in each pass.
        c.services.copy().Clip_Scale_hen = [&clipReads](TcadBox&) { ++clipReads; };
        store().data_add(storetest::Line(10, 0, 20, 0));
        store().FCopydata.push_back(storetest::Line(1, 1, 2, 1, 0));
        store().FCopydata.push_back(storetest::Line(1, 1, 2, 1, 1));
        box().FGrupe_Scale[0] = 50;
        box().FGrupe_Scale[1] = 100;
        box().FButonType = k.mode;
        box().Dstart = {3, 4};
        CopyData_Kiten_henkou(box(), 2);
        EXPECT_DOUBLE_EQ(store().Fdata[0].x2, 40);
        EXPECT_DOUBLE_EQ(store().FCopydata[0].x2, 4) << "the write group's item";
        EXPECT_DOUBLE_EQ(store().FCopydata[1].x2, k.otherGroupItemScaled ? 4 : 2);
        EXPECT_EQ(clipReads, k.clipboardRead ? 1 : 0);
        EXPECT_DOUBLE_EQ(box().Dstart.x, 6);
        EXPECT_DOUBLE_EQ(box().Dstart.y, 8);
    }
}

// ---- The drag box ----

class DragBox : public FreeCopy {
protected:
    void fillTestSlots() override
    {
        auto& s = c.services.selection();
        // Builds a recorder for either range edit; the name is captured so that one list can hold
        // both kinds of call.
        auto record = [this](const char* what) {
            return [this, what](TcadBox&, bool all, double x1, double y1, double x2, double y2,
                                double a) {
                calls.push_back(Call{what, all, x1, y1, x2, y2, a});
            };
        };
        s.Houraku_Hani = record("envelope");
        s.Hani_Kiritorikesi = record("cut");
    }
    // The arguments of one range edit: the flag that Shift sets, the two corners and the axis
    // angle.
    struct Call {
        std::string what;
        bool all;
        double x1, y1, x2, y2, a;
    };

    // "包絡" chosen in `saved`, released at (x, y): the box's first corner.
    void enter(Sbuttontype saved, double x, double y)
    {
        // Puts the canvas in the state of a drag menu choice about to be released. With Hit_Switch
        // false, the release sets the first corner instead of finishing a box; from then on the
        // box counts as open.
        box().FlgButonType = saved;
        box().FButonType = dtDraggu;
        box().Hit_Switch = false;
        box().DNstart = {x, y};
        Draggu_Up(box(), 0, x, y);
    }
    // The release gets no shift state, so which edit runs can depend only on what the press left
    // behind.
    void boxClick(double x, double y, ShiftState s)
    {
        Draggu_Down(box(), s, x, y);
        Draggu_Up(box(), 0, x, y);
    }
    // The box as it should show, drawn once more: it takes a shown box away.
    void xorExpectedBox(double x1, double y1, double x2, double y2, double a)
    {
        // XOR drawing restores the pixels when the same shape is drawn twice, so the pen's colour,
        // width and style must match the real box exactly. The mode goes back to pmCopy so that
        // later drawing is not XORed.
        auto& pen = box().FCanvas.Pen;
        pen.Mode = platform::pmXor;
        pen.Style = platform::psSolid;
        pen.Width = 1;
        pen.Color = box().XorPenColor(0x00FF00);
        box().BoxSenTod4a(x1, y1, x2, y2, a);
        pen.Mode = platform::pmCopy;
    }
    std::vector<Call> calls;
};

TEST_F(DragBox, TheLimeBoxSitsAFractionOffTheCursorAndTurnsWithTheAxis)
{
    // The view scale of 2 sets the size of the gap to the cursor: 0.3 / 2 = 0.15, so a cursor at
    // (40, 30) gives the corner (39.85, 30.15).
    canvastest::SetView(box(), 4, 2, 0, 0);
    box().Paint_original(false);
    for (double axis : {0.0, 30.0}) {
        SCOPED_TRACE(axis);
        calls.clear();
        box().SunPo.Zikukaku = axis;
        const QImage clean = box().backBuffer.copy();
        enter(dtDraf, 10, 10);
        EXPECT_EQ(box().backBuffer, clean) << "nothing shows before a move";
        Draggu_Move(box(), 0, 40, 30);
        ASSERT_NE(box().backBuffer, clean);
        // If the shown box had other corners or another angle, this would leave pixels behind and
        // the comparison would fail.
        xorExpectedBox(10, 10, 39.85, 30.15, axis);
        EXPECT_EQ(box().backBuffer, clean) << "the box runs to (39.85, 30.15)";
        xorExpectedBox(10, 10, 39.85, 30.15, axis); // shown again for the click

        boxClick(40, 30, ssLeft);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].what, "envelope");
        EXPECT_FALSE(calls[0].all);
        EXPECT_DOUBLE_EQ(calls[0].x1, 10);
        EXPECT_DOUBLE_EQ(calls[0].y1, 10);
        // The edit receives the shifted corner, the same one the box was drawn to, and not the raw
        // cursor position.
        EXPECT_DOUBLE_EQ(calls[0].x2, 40 - 0.3 / 2);
        EXPECT_DOUBLE_EQ(calls[0].y2, 30 + 0.3 / 2);
        EXPECT_DOUBLE_EQ(calls[0].a, axis);
        EXPECT_EQ(box().backBuffer, clean) << "the box is gone";
        // The mode kept in FlgButonType comes back and that field is emptied, so the next box
        // starts from a fresh choice.
        EXPECT_EQ(box().FButonType, dtDraf);
        EXPECT_EQ(box().FlgButonType, dtNo);
        EXPECT_EQ(box().FKomand_ichi, 46);
    }
}

TEST_F(DragBox, EachButtonDoesItsEditOrWaitsOrEndsTheBox)
{
    int chamfers = 0;
    // Left runs the envelope even on a flat box, while a right click on a flat box leaves it open,
    // with or without Ctrl. Shift only changes the flag passed on. Ctrl tries the chamfer, and if
    // that routine declines the box ends without an edit, as it does for the middle button and for
    // a right click in the figure placement.
    struct Case {
        const char* name;
        Sbuttontype saved;
        ShiftState shift;
        double y;             // of the click; 10 is the first corner's
        bool chamferBuilt;
        const char* call;     // null: no range edit
        bool all;
        bool waits;           // the box mode stays
        int chamfered;
    } const cases[] = {
        {"left", dtDraf, ssLeft, 30, false, "envelope", false, false, 0},
        {"shift left", dtDraf, ShiftState(ssLeft | ssShift), 30, false, "envelope", true, false, 0},
        {"left, flat", dtDraf, ssLeft, 10, false, "envelope", false, false, 0},
        {"right", dtDraf, ssRight, 30, false, "cut", false, false, 0},
        {"shift right", dtSen, ShiftState(ssRight | ssShift), 30, false, "cut", true, false, 0},
        {"right, flat", dtDraf, ssRight, 10, false, nullptr, false, true, 0},
        {"right in the figure placement", dtCopyZukei, ssRight, 30, false, nullptr, false, false, 0},
        {"ctrl left", dtDraf, ShiftState(ssLeft | ssCtrl), 30, true, nullptr, false, false, 1},
        {"ctrl right, flat", dtDraf, ShiftState(ssRight | ssCtrl), 10, true, nullptr, false, true, 0},
        {"ctrl, no chamfer yet", dtDraf, ShiftState(ssRight | ssCtrl), 30, false, nullptr, false, false, 0},
        {"middle", dtDraf, ssMiddle, 30, false, nullptr, false, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        calls.clear();
        chamfers = 0;
        // Filled in every pass, so a chamfer routine from an earlier case cannot answer for a
        // later one.
        if (k.chamferBuilt)
            c.services.lineBuild().Mentori_Hani = [&chamfers](TcadBox&, double, double, double,
                                                              double, double) {
                ++chamfers;
                return true;
            };
        else
            c.services.lineBuild().Mentori_Hani = [](TcadBox&, double, double, double, double,
                                                     double) { return false; };
        box().Paint_original(false);
        const QImage clean = box().backBuffer.copy();
        // Cleared so that the last check of the loop can tell a position set by this click from
        // one left by the case before.
        box().FKomand_ichi = 0;
        enter(k.saved, 10, 10);
        Draggu_Move(box(), 0, 40, k.y);
        boxClick(40, k.y, k.shift);
        EXPECT_EQ(chamfers, k.chamfered);
        if (k.call) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].what, k.call);
            EXPECT_EQ(calls[0].all, k.all);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        // A waiting box keeps its mode and its first corner at y = 10. It has to be cancelled
        // here, because the next case begins with a new box and compares against an empty screen.
        if (k.waits) {
            EXPECT_EQ(box().FButonType, dtDraggu);
            EXPECT_TRUE(box().Hit_Switch);
            EXPECT_EQ(box().DFNstart.y, 10);
            Draggu_Esc(box());
            EXPECT_EQ(box().backBuffer, clean) << "the cancel takes the box away";
            EXPECT_EQ(box().FButonType, k.saved);
            continue;
        }
        EXPECT_EQ(box().FButonType, k.saved);
        EXPECT_FALSE(box().Hit_Switch);
        EXPECT_EQ(box().backBuffer, clean) << "no box left on the screen";
        // The position is set after a range edit, after a chamfer and on the return to the figure
        // placement. A box that ends in another way leaves the 0 from above.
        EXPECT_EQ(box().FKomand_ichi, k.call || k.chamfered || k.saved == dtCopyZukei ? 46 : 0);
    }
}

TEST_F(DragBox, TheReturnResetsTheModesLeftoversAndACancelAtOnceChangesNothing)
{
    enter(dtMozi, 10, 10);
    Draggu_Move(box(), 0, 40, 30);
    boxClick(40, 30, ssLeft);
    EXPECT_EQ(box().FButonType, dtMozi);
    // The values are compared exactly because they are assigned as constants on the return, not
    // computed from the box that was just closed.
    EXPECT_EQ(box().Dstart.x, -90000);
    EXPECT_EQ(box().Dstart.y, 90000);
    EXPECT_EQ(box().su_x, 0.0001);
    EXPECT_EQ(box().Hb_x, 0.01);
    EXPECT_EQ(box().HHEn_r, 0.001);
    EXPECT_TRUE(box().P_Switch);

    box().Paint_original(false);
    const QImage clean = box().backBuffer.copy();
    enter(dtDraf, 10, 10);
    // No move came after the first corner, so no box was drawn. Erasing by XOR here would paint
    // one instead, which the comparison with the clean picture would catch.
    box().All_Esc(true); // the central cancel, the mode kept
    EXPECT_EQ(box().backBuffer, clean);
    EXPECT_EQ(box().FButonType, dtDraf);
    EXPECT_FALSE(box().Hit_Switch);
}

TEST_F(DragBox, TheClickEventAfterTheBoxCarriesItsCommandPosition)
{
    // Goes through the canvas's mouse events instead of the handlers, since the click event comes
    // from there. The position has to be in place before that event is raised. A single entry also
    // shows that the first corner, set by calling the handler directly, raised none.
    std::vector<int32_t> positions;
    box().FBanGo_Click = [&positions](TcadBox&, Sbuttontype, int32_t& ichi, int, int) {
        positions.push_back(ichi);
    };
    enter(dtDraf, 10, 10);
    // Mouse events take pixels, so the world point is converted with the view in force.
    const int px = box().WorldToPixelX(40), py = box().WorldToPixelY(30);
    box().MouseMove(0, px, py);
    box().MouseDown(MouseButton::Left, ssLeft, px, py);
    box().MouseUp(MouseButton::Left, 0, px, py);
    EXPECT_EQ(positions, (std::vector<int32_t>{46}));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(box().FButonType, dtDraf);
}

} // namespace

} // namespace copy_free_and_drag_box_test
