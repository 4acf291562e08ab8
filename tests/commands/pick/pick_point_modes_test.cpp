// The temporary point picks of the edit menu (midpoint, point on a line,
// point on a circle) and the hand-back of their point to the command they
// interrupted.

#include "commands/pick/midpoint_table.h"
#include "commands/pick/on_figure_pick.h"
#include "commands/pick/pick_hand_back.h"
#include "commands/pick/point_pick_modes.h"
#include "commands/print_frame/print_frame_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/print_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/layer_tables.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace pick_point_modes_test {

namespace {

// Runs the picks on a real TcadBox with all families registered and a fake host. The helpers look
// up the handlers of the current mode and call them directly with world coordinates, so no
// MouseDown, MouseUp or pixel rounding takes part and results can be compared almost exactly.
// Derived fixtures that need the dispatchers bring their own press helper.
class PointPicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(800, 600);
        box->All_Esc(false);
        box->Color = 0xFFFFFF;
        box->Pen_color[1] = 0x0000FF;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FPenwidth = 1;
        // With a scale of 1, real size and paper size are the same, so an offset such as
        // SunPo.ofs_x can be added to coordinates as it stands in the expected values of the tests
        // below.
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->FDi2D_han = false;
        // At about 3.8 pixels a unit, 800 x 600 pixels show some 210 x 158 units. The origin then
        // lies near the middle, which leaves room for small coordinates of both signs.
        canvastest::SetView(*box, box->mm, 1, -100, -75);
        box->Paint_original(false);
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t figures() { return store().Fdata.Count(); }
    const Rdata& figure(int32_t i) { return store().Fdata[size_t(i)]; }

    // Writes the press point to DNstart itself, because no MouseDown runs here. down, up and move
    // each look the handler up afresh, so when a press changes FButonType its release goes to the
    // handler of the new mode.
    void down(double x, double y, ShiftState s = ssLeft)
    {
        box->DNstart = {x, y};
        registry.handlers(box->FButonType).Down(*box, s, x, y);
    }
    void up(double x, double y) { registry.handlers(box->FButonType).Up(*box, 0, x, y); }
    void move(double x, double y) { registry.handlers(box->FButonType).Move(*box, 0, x, y); }
    // No move comes before the press, so a test that needs a rubber band on the screen has to call
    // move itself.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        down(x, y, s);
        up(x, y);
    }

    // Takes the new figure to be the last one and returns that index. The index holds only while
    // no figure is erased: data_del lets another figure move into the freed place, so a test must
    // not go on using it after a deletion.
    int32_t add(const Rdata& r)
    {
        store().data_add(r);
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu, false);
        return figures() - 1;
    }
    int32_t addLine(double x1, double y1, double x2, double y2)
    {
        // The empty braces clear the fields that are not set below. In particular flg starts at 0,
        // which the tests of the selection mark count on.
        Rdata l{};
        l.ztyp = DrSen;
        l.typ = 1;
        l.col = 1;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        return add(l);
    }
    // henpei is the height of the figure over its width: r 10 with henpei 0.5 reaches 10 sideways
    // but 5 upwards. Angles are in degrees, 0 to the right and 90 up. Both angles 0, the default,
    // mean the whole circle; 0 to 90 draws the upper right quarter.
    int32_t addCircle(double cx, double cy, double r, double henpei = 1, double from = 0, double to = 0)
    {
        Rdata c{};
        c.ztyp = Dren;
        c.typ = 1;
        c.col = 1;
        c.ex1 = cx;
        c.ey1 = cy;
        c.r = r;
        c.henpei = henpei;
        c.kaisikaku = from;
        c.syurokaku = to;
        return add(c);
    }

    // A waiting line command (dtSen before its first point): the point
    // handed back becomes its start.
    void waitingLine()
    {
        // Esc comes first, so that a pick or a step left over from an earlier case in a loop
        // cannot leak into this one. Setting the mode before it would be useless, as Esc resets
        // FButonType to dtNo.
        box->All_Esc(false);
        box->FButonType = dtSen;
    }
    // Reads the result correctly only for a line that had no first point yet. With a first point
    // already set, the new one arrives in Dold and Kold while Dstart keeps the old start.
    Tpointdbl handedBack() const { return box->Dstart; }

    // The box is built with references to registry and services and a pointer to host. Members are
    // destroyed in reverse order of declaration, so keeping box last makes it go first, while the
    // objects it refers to still exist.
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

// ---- The hand-back ----

// Handlers that record the point and the step fields they were called with.
struct Seen {
    int calls = 0;
    Tpointdbl at{};
    Tpointdbl Dstart{}, Dold{}, Kold{};
    _M_button S_button = _M_button::none;
};
// Global, because the recording handlers are plain functions without access to the fixture. SetUp
// clears both records, and a loop over cases has to clear them again before each case, or the call
// counts would add up.
Seen gUp, gDown;

void RecordUp(TcadBox& b, ShiftState, double x, double y)
{
    // The next line replaces the whole record, so the count is raised first and then passed back
    // in. After several calls the remaining fields describe the last one.
    ++gUp.calls;
    gUp = {gUp.calls, {x, y}, b.Dstart, b.Dold, b.Kold, b.S_button};
}
void RecordDown(TcadBox& b, ShiftState, double x, double y)
{
    ++gDown.calls;
    gDown = {gDown.calls, {x, y}, b.Dstart, b.Dold, b.Kold, b.S_button};
}

// Tests TenSitei_Modosu by itself, without running a pick: the tests set the step fields of the
// command, install recording handlers and look at what reached them. Families are not registered
// here, so a mode has just the handlers a test gives it.
class HandBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(200, 200);
        gUp = gDown = {};
    }
    // The picked point goes in through DNold, while the release position is a separate argument.
    // Its default (99, 99) differs from the points in the tests, so a handler called with 99 was
    // given the release and not the picked point.
    void handBack(Sbuttontype saved, Tpointdbl p, Tpointdbl release = {99, 99})
    {
        box->FlgButonType = saved;
        box->FButonType = saved;
        box->DNold = p;
        TenSitei_Modosu(*box, ssLeft, release.x, release.y);
    }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

// Goes through one step of several commands and checks which handler runs and with what
// coordinates. Some steps only store the point, some call the release handler, the text calls the
// press handler, and without a command nothing happens.
TEST_F(HandBack, TheCommandsStepTakesThePointAsAClickOfItsOwn)
{
    struct Case {
        const char* name;
        Sbuttontype mode;
        bool sSwitch;
        _Bswitch fb;
        bool upCalled;
        bool downCalled;
        Tpointdbl upAt; // where the handler was called (99, 99: the release)
    };
    // The point, Dstart, Dold, Kold and the release all hold different values, so the coordinates
    // a handler receives show their source. The box's second corner gets (1, 1), which is Dold;
    // the dimension's second point gets (2, 2), which is Dstart; the free copy gets (99, 99), the
    // release.
    const Tpointdbl P{3, 4};
    const Case cases[] = {
        {"box first corner", dtBoxSen, false, _Bswitch::_off, false, false, {}},
        {"box second corner", dtBoxSen, true, _Bswitch::_off, true, false, {1, 1}},
        {"free copy base", dtCopyFree, false, _Bswitch::_off, true, false, {99, 99}},
        {"free move place", dtIdoFree, false, _Bswitch::on1, true, false, {99, 99}},
        {"dimension first", dtsunposen, false, _Bswitch::_off, false, false, {}},
        {"dimension second", dtsunposen, false, _Bswitch::on1, true, false, {2, 2}},
        {"stretch waiting", dtSenSinsyuku, false, _Bswitch::on1, true, false, {99, 99}},
        {"stretch idle", dtSenSinsyuku, false, _Bswitch::_off, false, false, {}},
        {"text", dtMozi, false, _Bswitch::_off, false, true, {}},
        {"no command", dtNo, false, _Bswitch::_off, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the handlers of this mode alone. The move handler stays null, so these cases
        // must not send a move.
        registry.setHandlers(c.mode, {RecordDown, nullptr, RecordUp});
        gUp = gDown = {};
        box->S_Switch = c.sSwitch;
        box->FB_Switch = c.fb;
        box->Dstart = {2, 2};
        box->Dold = {1, 1};
        box->Kold = {0, 0};
        handBack(c.mode, P);
        EXPECT_EQ(gUp.calls, c.upCalled ? 1 : 0);
        EXPECT_EQ(gDown.calls, c.downCalled ? 1 : 0);
        if (c.upCalled) {
            EXPECT_EQ(gUp.at.x, c.upAt.x);
            EXPECT_EQ(gUp.at.y, c.upAt.y);
            // For the dimension the button is compared with itself, which leaves it unchecked. In
            // the other cases that call the release handler, S_button must already be L when the
            // handler runs.
            EXPECT_EQ(gUp.S_button, c.mode == dtsunposen ? gUp.S_button : _M_button::L);
        }
        // Dstart and Kold still hold the 2 and 0 set before the call, so the point (3, 4) was
        // written to neither.
        if (c.mode == dtNo) {
            EXPECT_EQ(box->Dstart.x, 2) << "the point is dropped";
            EXPECT_EQ(box->Kold.x, 0);
        }
    }
}

// Runs both corners in sequence. The first hand-back finds S_Switch false, stores the point in
// Dstart and Dold and turns S_Switch on; that switch sends the second hand-back down the other
// branch, where the release handler runs.
TEST_F(HandBack, TheBoxSecondCornerKeepsTheCurrentPointAndTheFirstStepOnlyWritesFields)
{
    registry.setHandlers(dtBoxSen, {RecordDown, nullptr, RecordUp});
    box->S_Switch = false;
    handBack(dtBoxSen, {3, 4});
    EXPECT_EQ(gUp.calls, 0);
    EXPECT_EQ(box->Dstart.x, 3);
    EXPECT_EQ(box->Dold.y, 4);
    EXPECT_TRUE(box->S_Switch);

    // After the first corner Dold holds (3, 4). Setting it to 7 makes it possible to see that the
    // second corner (5, 6) goes to Kold and leaves Dold alone.
    box->Dold = {7, 7};
    handBack(dtBoxSen, {5, 6});
    ASSERT_EQ(gUp.calls, 1);
    EXPECT_EQ(gUp.Kold.x, 5);
    EXPECT_EQ(gUp.Dold.x, 7) << "the box takes its corners from Dstart and Kold";
    EXPECT_FALSE(box->P_Switch);
}

// Follows the arc through centre, start and third point, then the half circle through both ends of
// its diameter. FB_Switch counts the steps: _off, on1, on2. Each hand-back relies on the fields
// the one before it wrote, so the order of the calls matters.
TEST_F(HandBack, TheArcsFixTheirAnglesAndSidesAndTheHalfCircleItsDiameter)
{
    registry.setHandlers(dtEnko, {RecordDown, nullptr, RecordUp});
    registry.setHandlers(dthanEn, {RecordDown, nullptr, RecordUp});

    box->FB_Switch = _Bswitch::_off;
    handBack(dtEnko, {0, 0});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    // Cleared first, so that finding both true below shows that this step set them. The start (0,
    // 10) seen from the centre (0, 0) gives the radius 10 and the angle 90, and both angles begin
    // there because the arc has no extent yet.
    box->en_han1 = box->en_han2 = false;
    handBack(dtEnko, {0, 10});
    EXPECT_EQ(gUp.calls, 0);
    EXPECT_DOUBLE_EQ(box->SunPo.En_r, 10);
    EXPECT_DOUBLE_EQ(box->SunPo.En_f_kaku, 90);
    EXPECT_DOUBLE_EQ(box->SunPo.En_e_kaku, 90);
    EXPECT_TRUE(box->en_han1);
    EXPECT_TRUE(box->en_han2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    // Third point 5 degrees clockwise of the start: side 0.
    handBack(dtEnko, {std::sin(5 * 3.141592653589793 / 180), std::cos(5 * 3.141592653589793 / 180)});
    EXPECT_FALSE(box->en_han1);
    EXPECT_EQ(gUp.calls, 1);
    // The handler gets the y of the start point (0, 10). The third point itself has a y just below
    // 1 and the release a y of 99, so neither of those was passed on.
    EXPECT_EQ(gUp.at.y, 10) << "called with Dold";

    box->FB_Switch = _Bswitch::_off;
    // The ends (0, 0) and (10, 0) give the centre (5, 0) and the radius 5. Seen from that centre
    // the first end lies at 180 degrees and the second at 0, which are the two angles expected
    // below.
    handBack(dthanEn, {0, 0});
    handBack(dthanEn, {10, 0});
    EXPECT_DOUBLE_EQ(box->SunPo.En_r, 5);
    EXPECT_DOUBLE_EQ(box->SunPo.Enc_za.x, 5);
    EXPECT_DOUBLE_EQ(box->SunPo.En_f_kaku, 180);
    EXPECT_DOUBLE_EQ(box->SunPo.En_e_kaku, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
}

TEST_F(HandBack, AFamilysOwnHandBackWinsOverTheTable)
{
    // Static, so that the lambda can write to it without a capture. It keeps its value after the
    // test, which does no harm as no other test reads it.
    static Tpointdbl got{};
    registry.setHandlers(dtBoxSen, {RecordDown, nullptr, RecordUp});
    registry.setPickHandBack(dtBoxSen, [](TcadBox&, double x, double y) { got = {x, y}; });
    // With S_Switch on, the general rule for the box would call its release handler, as the test
    // of the second corner shows. No recorded call therefore means that the family's function ran
    // instead, and it received the picked point and not the release.
    box->S_Switch = true;
    handBack(dtBoxSen, {3, 4});
    EXPECT_EQ(got.x, 3);
    EXPECT_EQ(got.y, 4);
    EXPECT_EQ(gUp.calls, 0);
}

// The continuous line keeps its figure between clicks: its own press and
// release take the point, never the plain line's handler.
TEST_F(HandBack, TheContinuousLineTakesThePointThroughItsOwnClick)
{
    registry.setHandlers(dtDrafRen, {RecordDown, nullptr, RecordUp});
    registry.setHandlers(dtDraf, {nullptr, nullptr, [](TcadBox&, ShiftState, double, double) {
                                      ADD_FAILURE() << "the plain line's handler ran";
                                  }});
    // With a first point already set, this is the step at which a line would take its second
    // point. The press and the release must both arrive at the picked (3, 4), not at the release
    // position (99, 99).
    box->S_Switch = true;
    handBack(dtDrafRen, {3, 4});
    EXPECT_EQ(gDown.calls, 1);
    EXPECT_EQ(gDown.at.x, 3);
    EXPECT_EQ(gUp.calls, 1);
    EXPECT_EQ(gUp.at.y, 4);
}

TEST_F(HandBack, APlacedPrintFrameMovesToThePointAndLeavesNoOutlineBehind)
{
    // This fixture registers no families by itself, and here the real print frame handlers have to
    // draw and erase the outline.
    RegisterPrintFrameFamily(registry, services);
    const auto place = [](TcadBox& b, Tpointdbl p) {
        b.FlgButonType = b.FButonType = dtprintsen;
        b.DNold = p;
        TenSitei_Modosu(b, ssLeft, 99, 99);
    };
    // A frame of 60 x 40 on a view of 200 x 200 at one pixel a unit.
    const auto start = [](TcadBox& b) {
        canvastest::SetView(b, 1, 1, 0, 0);
        b.Print_width = 60;
        b.Print_Height = 40;
        b.FPrintbairitu = 1;
        b.FB_Switch = _Bswitch::_off;
        b.P_Switch = true;
    };
    start(*box);
    // copy() makes a deep copy with pixels of its own, so later drawing into backBuffer cannot
    // change the reference image.
    const QImage empty = box->backBuffer.copy();
    place(*box, {10, 10});
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    ASSERT_NE(box->backBuffer, empty) << "the frame is on the screen";
    place(*box, {40, 30});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);

    // The same frame placed straight at the second point.
    TcadBox fresh(registry, services, &host);
    // The second box draws the frame once, directly at (40, 30). If its image equals that of the
    // first box pixel for pixel, the frame drawn earlier at (10, 10) has been removed completely;
    // comparing the corner coordinates alone could not show that.
    fresh.Resize(200, 200);
    start(fresh);
    place(fresh, {40, 30});
    EXPECT_DOUBLE_EQ(box->Pleft_x, fresh.Pleft_x);
    EXPECT_DOUBLE_EQ(box->Pleft_y, fresh.Pleft_y);
    EXPECT_DOUBLE_EQ(box->PRight_x, fresh.PRight_x);
    EXPECT_DOUBLE_EQ(box->PRight_y, fresh.PRight_y);
    EXPECT_EQ(box->backBuffer, fresh.backBuffer) << "the first frame left an outline";
}

// ---- The midpoint of two points ----

TEST_F(PointPicks, MidpointEndsAWaitingLineAtTheExactMidpointWithItsBandGone)
{
    const QImage clean = box->backBuffer.copy();
    box->FButonType = dtSen;
    click(-40, -30);
    move(40, 30);
    ASSERT_NE(box->backBuffer, clean);
    // The pick starts on top of the running line: FButonType changes to the pick while the line's
    // step fields stay as they are. They have to survive, because the line is finished from them
    // when the point comes back.
    box->dtcommand_Stock(dtNitenkan);
    EXPECT_TRUE(box->S_Switch) << "the line keeps its first point";
    click(0.1, 0.3);
    EXPECT_EQ(box->FButonType, dtNitenkan);
    // The midpoint of (0.1, 0.3) and (10.3, 4.1) is (10.4 / 2, 4.4 / 2) = (5.2, 2.2). Left clicks
    // take the points as they are, without snapping.
    click(10.3, 4.1);
    ASSERT_EQ(figures(), 1);
    EXPECT_DOUBLE_EQ(figure(0).x1, -40);
    EXPECT_DOUBLE_EQ(figure(0).x2, 5.2);
    EXPECT_DOUBLE_EQ(figure(0).y2, 2.2);
    EXPECT_EQ(store().FDdata.Count(), 1) << "one undo step";
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off);
    EXPECT_EQ(box->SN_button, _M_button::none);
    // The band's middle shows the background again.
    const int px = box->WorldToPixelX(20), py = box->WorldToPixelY(15);
    // The band ran from (-40, -30) to (40, 30), so (20, 15) was on it. The finished line stops at
    // (5.2, 2.2) and does not reach this pixel, so anything still visible here would be a
    // remainder of the band.
    EXPECT_EQ(box->backBuffer.pixel(px, py), clean.pixel(px, py));
}

TEST_F(PointPicks, TheContinuousLineGoesOnFromTheMidpoint)
{
    box->FButonType = dtDrafRen;
    click(-40, -30);
    move(-20, -20);
    box->dtcommand_Stock(dtNitenkan);
    click(0, 0);
    // The midpoint of (0, 0) and (10, 4) is (5, 2). The continuous line stores it in Dold, from
    // where its next side starts, and S_Switch stays on because the figure is still being entered.
    click(10, 4);
    EXPECT_EQ(box->FButonType, dtDrafRen);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_DOUBLE_EQ(box->Dold.x, 5);
    EXPECT_DOUBLE_EQ(box->Dold.y, 2);
    // Its next click carries on from there.
    move(20, 2);
    click(20, 2);
    EXPECT_DOUBLE_EQ(box->Dold.x, 20);
    EXPECT_EQ(figures(), 0) << "the figure is committed only when it ends";
}

TEST_F(PointPicks, MidpointRightClicksSnapAndOneThatSnapsNowhereDoesNotCount)
{
    addLine(20, 20, 60, 20);
    waitingLine();
    box->dtcommand_Stock(dtNitenkan);
    click(20.3, 20.2, ssRight);
    // on1 means that the first point is taken. The right click snapped from (20.3, 20.2) to the
    // line's end (20, 20); together with the other end (60, 20) that gives exactly (40, 20) below,
    // while the raw click positions would give (40.25, 20.05).
    ASSERT_EQ(box->FN_Switch, _Bswitch::on1);
    click(-70, 50, ssRight); // nothing to snap to
    EXPECT_EQ(box->FButonType, dtNitenkan);
    EXPECT_EQ(box->FN_Switch, _Bswitch::on1);
    click(60.2, 19.9, ssRight);
    EXPECT_EQ(box->FButonType, dtSen);
    EXPECT_DOUBLE_EQ(handedBack().x, 40);
    EXPECT_DOUBLE_EQ(handedBack().y, 20);
}

TEST_F(PointPicks, EscEndsThePickAndTheInterruptedLineWithItsBand)
{
    const QImage clean = box->backBuffer.copy();
    box->FButonType = dtSen;
    click(-40, -30);
    move(40, 30);
    box->dtcommand_Stock(dtNitenkan);
    click(1, 1);
    // A single Esc has to end two things, the pick and the line waiting behind it. Comparing the
    // whole image catches a band or a point mark left anywhere, not just along the line.
    box->All_Esc(false);
    EXPECT_EQ(box->FButonType, dtNo);
    EXPECT_EQ(box->FlgButonType, dtNo);
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off);
    EXPECT_EQ(box->backBuffer, clean);
    EXPECT_EQ(figures(), 0);
}

// One pick chosen while another waits for its point: the point still goes
// to the command both interrupted, and Esc ends them all once.
TEST_F(PointPicks, APickChosenInsteadOfAnotherHandsBackToTheCommandAndEndsWithIt)
{
    const QImage clean = box->backBuffer.copy();
    box->FButonType = dtSen;
    click(-40, -30);
    move(40, 30);
    box->dtcommand_Stock(dtSenZyouTen);
    box->dtcommand_Stock(dtEnZyouTen);
    EXPECT_EQ(box->FButonType, dtEnZyouTen);
    // If the first pick were remembered here, the point would be handed to a pick instead of a
    // command, and Esc would leave a pick as the mode to return to.
    EXPECT_EQ(box->FlgButonType, dtSen) << "the line waits, not the first pick";
    box->dtcommand_Stock(dtNitenkan);
    EXPECT_EQ(box->FlgButonType, dtSen);
    box->All_Esc(false);
    EXPECT_EQ(box->FButonType, dtNo);
    EXPECT_EQ(box->FlgButonType, dtNo);
    EXPECT_EQ(box->backBuffer, clean);
    EXPECT_EQ(figures(), 0);
}

// ---- The point on a line ----

TEST_F(PointPicks, PointOnLineIsTheFootOnTheInfiniteLine)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2; // the line
        double px, py;         // the second point
        double ex, ey;         // the point handed back
    };
    // The foot is not limited to the drawn segment. For the line y = x and the point (30, 20),
    // both coordinates of the foot are (30 + 20) / 2 = 25, well past the end at (10, 10). The
    // vertical case has no finite slope, so it checks that the calculation does without one.
    const Case cases[] = {
        {"vertical", 10, -20, 10, 20, 3, 7, 10, 7},
        {"horizontal", -20, 10, 20, 10, 3, 7, 3, 10},
        {"slanted, beyond the end", 0, 0, 10, 10, 30, 20, 25, 25},
        {"slanted, ends given right to left", 10, 10, 0, 0, 0, 10, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().Fdata.clear();
        const int32_t i = addLine(c.x1, c.y1, c.x2, c.y2);
        waitingLine();
        box->dtcommand_Stock(dtSenZyouTen);
        // Clicks near the middle, away from the ends. On the vertical line the 0.1 is a real
        // distance from the line, so the pick also has to work within a tolerance.
        click((c.x1 + c.x2) / 2 + 0.1, (c.y1 + c.y2) / 2);
        ASSERT_EQ(box->FN_Switch, _Bswitch::on1);
        EXPECT_EQ(box->PointPickNo, i);
        click(c.px, c.py);
        EXPECT_EQ(box->FButonType, dtSen);
        EXPECT_NEAR(handedBack().x, c.ex, 1e-9);
        EXPECT_NEAR(handedBack().y, c.ey, 1e-9);
    }
}

TEST_F(PointPicks, PointOnLinePicksDisplayOnlyLinesButNotHiddenOnesNorWithTheRightButton)
{
    const int32_t i = addLine(-20, 0, 20, 0);
    // The lines made by addLine fall under entry [0][0], so this one setting changes whether they
    // can be picked. Display-only lines can serve as a reference for a point; hidden ones cannot,
    // which the second half checks.
    store().FRead_Check[0][0] = LayerDisplayOnly;
    waitingLine();
    box->dtcommand_Stock(dtSenZyouTen);
    click(0, 0.2, ssRight);
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off) << "the pick needs the left button";
    click(0, 0.2);
    EXPECT_EQ(box->PointPickNo, i);
    EXPECT_EQ(box->FN_Switch, _Bswitch::on1);

    box->All_Esc(false);
    store().FRead_Check[0][0] = LayerHidden;
    waitingLine();
    box->dtcommand_Stock(dtSenZyouTen);
    click(0, 0.2);
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off);
    // -1 stands for no picked figure. 0 would not do, since it is the index of the first figure.
    EXPECT_EQ(box->PointPickNo, -1);
}

TEST_F(PointPicks, PointOnLineGivesBackTheMarkAndLeavesTheCommandsOwnPick)
{
    const int32_t selected = addLine(-20, 0, 20, 0);
    const int32_t plain = addLine(-20, 30, 20, 30);
    // Marked before the pick starts, as a selected figure would be. While picked, both lines have
    // flg 1, so the pick has to remember the earlier value: simply clearing it at the end would
    // deselect this line, and leaving it would select the other.
    store().Fdata[size_t(selected)].flg = 1;
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "hand-over");
        for (int32_t i : {selected, plain}) {
            const uint8_t before = figure(i).flg;
            waitingLine();
            // DelsenNo belongs to the interrupted command and PointPickNo to the pick. The
            // arbitrary 7 must still be there after the hand-over; had the pick used the same
            // field, the command would continue with the wrong figure.
            box->DelsenNo = 7; // the interrupted command's own pick
            box->dtcommand_Stock(dtSenZyouTen);
            click(0, figure(i).y1 + 0.2);
            ASSERT_EQ(box->PointPickNo, i);
            EXPECT_EQ(figure(i).flg, 1) << "marked while picked";
            if (cancel) {
                box->All_Esc(false);
            } else {
                click(5, 5);
                EXPECT_EQ(box->DelsenNo, 7);
            }
            EXPECT_EQ(figure(i).flg, before);
            EXPECT_EQ(box->PointPickNo, -1);
        }
    }
}

TEST_F(PointPicks, AFigureErasedBetweenTheClicksLeavesTheSecondPoint)
{
    // This line has index 0, and after the deletion the other line has it. An index that is still
    // in range therefore does not prove that the picked figure exists. Using the wrong line would
    // give the foot (5, 30); the test expects the clicked (5, 7) unchanged.
    const int32_t i = addLine(-20, 0, 20, 0);
    addLine(-20, 30, 20, 30);
    waitingLine();
    box->dtcommand_Stock(dtSenZyouTen);
    click(0, 0.2);
    ASSERT_EQ(box->PointPickNo, i);
    store().data_del(i); // the other line moves into its place
    click(5, 7);
    EXPECT_DOUBLE_EQ(handedBack().x, 5);
    EXPECT_DOUBLE_EQ(handedBack().y, 7);
    EXPECT_EQ(figure(0).flg, 0) << "the line that took its place keeps its mark";
}

TEST_F(PointPicks, PointOnLineOnACircleGivesThePointOnTheCircle)
{
    addCircle(0, 0, 10);
    waitingLine();
    box->dtcommand_Stock(dtSenZyouTen);
    click(10.1, 0);
    // The point pick for lines also accepts a circle. The result is then where the direction from
    // the centre to the click meets the circle: towards (0, 3) with r 10 that is (0, 10).
    click(0, 3);
    EXPECT_NEAR(handedBack().x, 0, 1e-9);
    EXPECT_NEAR(handedBack().y, 10, 1e-9);
}

// ---- The point on a circle ----

TEST_F(PointPicks, PointOnCircleTowardsTheSecondPoint)
{
    struct Case {
        const char* name;
        double henpei, from, to; // the figure: centre (5, -5), r 10
        double pickX, pickY;     // on its drawn part
        double px, py;
        double ex, ey;
    };
    // Around the centre (5, -5) with r 10, up leads to (5, 5) and down to (5, -15), even where the
    // arc from 0 to 90 degrees is not drawn. With henpei 0.5 the height is 5, so up gives (5, 0).
    // A click on the centre has no direction and counts as direction 0.
    const Case cases[] = {
        {"the centre", 1, 0, 0, 15.1, -5, 5, -5, 15, -5},
        {"direction 0", 1, 0, 0, 15.1, -5, 40, -5, 15, -5},
        {"up", 1, 0, 0, 15.1, -5, 5, 20, 5, 5},
        {"an arc's missing part", 1, 0, 90, 15.1, -5, 5, -30, 5, -15},
        {"an ellipse straight up", 0.5, 0, 0, 15.1, -5, 5, 20, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().Fdata.clear();
        addCircle(5, -5, 10, c.henpei, c.from, c.to);
        waitingLine();
        box->dtcommand_Stock(dtEnZyouTen);
        click(c.pickX, c.pickY);
        ASSERT_EQ(box->FN_Switch, _Bswitch::on1);
        click(c.px, c.py);
        EXPECT_EQ(box->FButonType, dtSen);
        EXPECT_NEAR(handedBack().x, c.ex, 1e-9);
        EXPECT_NEAR(handedBack().y, c.ey, 1e-9);
    }
    // Exactly, not nearly, for the centre.
    waitingLine();
    // The ellipse of the last case is still in the store. Flattening does not change its rightmost
    // point, so direction 0 gives (15, -5) here too.
    box->dtcommand_Stock(dtEnZyouTen);
    click(15.1, -5);
    click(5, -5);
    EXPECT_EQ(handedBack().x, 15);
    EXPECT_EQ(handedBack().y, -5);
}

TEST_F(PointPicks, PointOnCircleTakesTheFirstOfTheDrawListAndKeepsASelectionMark)
{
    const int32_t first = addCircle(0, 0, 10);
    // Its top is at 10.3, exactly where the click goes, while the first circle is 0.3 away. The
    // first is picked nevertheless: order decides, not distance. The result confirms it, being y
    // 10 and not 10.3.
    const int32_t nearer = addCircle(0, 0.3, 10);
    store().Fdata[size_t(first)].flg = 1;
    waitingLine();
    box->dtcommand_Stock(dtEnZyouTen);
    click(0, 10.3);
    EXPECT_EQ(box->PointPickNo, first);
    click(0, 50);
    EXPECT_NEAR(handedBack().y, 10, 1e-9);
    EXPECT_EQ(figure(first).flg, 1) << "a selected circle stays selected";
    EXPECT_EQ(figure(nearer).flg, 0);
}

TEST_F(PointPicks, PointOnCircleWithAnErasedCircleLeavesThePoint)
{
    const int32_t i = addCircle(0, 0, 10);
    waitingLine();
    box->dtcommand_Stock(dtEnZyouTen);
    click(10.1, 0);
    store().data_del(i);
    // With the circle still there, the direction of (3, 4) would lead to (6, 8) on it. Getting (3,
    // 4) back shows that the erased circle was not used and that the hand-over took place all the
    // same.
    click(3, 4);
    EXPECT_EQ(box->FButonType, dtSen);
    EXPECT_DOUBLE_EQ(handedBack().x, 3);
    EXPECT_DOUBLE_EQ(handedBack().y, 4);
}

// ---- The drag menu's midpoint of two picked points ----

// What the interrupted command's release handler finds, in the same release.
struct AtRelease {
    int calls = 0;
    Tpointdbl Dstart{}, Dold{}, Kold{};
    bool S_Switch = false;
    _M_button S_button = _M_button::none;
};
AtRelease gRelease;

void RecordRelease(TcadBox& b, ShiftState, double, double)
{
    gRelease = {gRelease.calls + 1, b.Dstart, b.Dold, b.Kold, b.S_Switch, b.S_button};
}

// Adds what the picks of the drag menu need: figures with ends to snap to, presses sent through
// MouseDown and MouseUp, and lists of the marks and prompts shown. The base SetUp has to run
// first, as it creates the box and registers the families.
class DragPicks : public PointPicks {
protected:
    void SetUp() override
    {
        PointPicks::SetUp();
        gRelease = {};
        // Snappable ends at (10, 4) and (10, 10); nothing near (-60, 60).
        addLine(10, 4, 30, 4);
        addLine(10, 10, 10, 40);
        // Set after the families are registered, so that the registration cannot overwrite these
        // replacements. They capture this, which is valid because services is a member of the same
        // fixture.
        services.prompt().HitTen_Mark = [this](TcadBox&, double x, double y, int) { marks.push_back({x, y}); };
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& t, bool) { prompts.push_back(t); };
    }
    // The canvas after the drag menu entered the two-pick midpoint in `saved`.
    void enterTwoPick(Sbuttontype saved)
    {
        // Esc also clears Hit_Switch, so no point kept from an earlier pick is taken for one of
        // this pick. The modes are set directly, without the drag that would normally lead here.
        box->All_Esc(false);
        box->FlgButonType = saved;
        box->FButonType = dthitsuru;
    }
    // A press and release through the dispatchers, at world (x, y).
    void press(double x, double y, MouseButton b, ShiftState s)
    {
        // The position is converted to pixels and back by the dispatchers, so it can be off by a
        // fraction of a unit. Snapping to a line's end removes that error, which is why the tests
        // using these helpers can still expect exact numbers.
        box->MouseDown(b, s, box->WorldToPixelX(x), box->WorldToPixelY(y));
        box->MouseUp(b, 0, box->WorldToPixelX(x), box->WorldToPixelY(y));
    }
    void right(double x, double y) { press(x, y, MouseButton::Right, ssRight); }
    void left(double x, double y) { press(x, y, MouseButton::Left, ssLeft); }

    std::vector<Tpointdbl> marks;
    std::vector<QString> prompts;
};

TEST_F(DragPicks, TheMidpointGoesWhereTheCommandsRowSaysAndItsReleaseFinishesTheStep)
{
    struct Case {
        const char* name;
        Sbuttontype saved;
        bool sSwitch;
        _Bswitch fb;
        Tpointdbl at; // where the second point is picked
        Sbuttontype after;
        Tpointdbl Dstart, Dold, Kold; // expected
    };
    const Case cases[] = {
        {"line, first point", dtSen, false, _Bswitch::_off, {10.1, 4.1}, dtSen, {5, 2}, {5, 2}, {0, 0}},
        {"line, second point", dtSen, true, _Bswitch::_off, {10.1, 4.1}, dtSen, {0, 0}, {5, 2}, {5, 2}},
        {"range copy goes on as free copy", dtHaniCopy, false, _Bswitch::_off, {10.1, 4.1}, dtCopyFree,
         {5, 2}, {5, 2}, {5, 2}},
        {"range move goes on as free move", dtHaniMove, false, _Bswitch::on1, {10.1, 4.1}, dtIdoFree,
         {5, 2}, {5, 2}, {5, 2}},
        {"three-point arc, second point", dtEn3ten, false, _Bswitch::on1, {10.1, 9.9}, dtEn3ten, {0, 0},
         {0, 0}, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is installed for the mode after the pick, not the one before it: a range
        // copy continues as a free copy, and the release that finishes the pick is then handled by
        // the free copy.
        registry.setHandlers(c.after, {nullptr, nullptr, RecordRelease});
        enterTwoPick(c.saved);
        box->S_Switch = c.sSwitch;
        box->FB_Switch = c.fb;
        // With these fields at zero the first of the two points is the origin. The click near
        // (10.1, 4.1) snaps to (10, 4), giving the midpoint (5, 2); the arc's click snaps to (10,
        // 10), giving (5, 5).
        box->Dstart = box->Dold = box->Kold = {0, 0};
        gRelease = {};
        right(c.at.x, c.at.y);
        EXPECT_EQ(box->FButonType, c.after);
        EXPECT_EQ(box->FlgButonType, c.after);
        EXPECT_FALSE(box->Hit_Switch);
        ASSERT_EQ(gRelease.calls, 1) << "the command's release runs in the same release";
        EXPECT_DOUBLE_EQ(gRelease.Dstart.x, c.Dstart.x);
        EXPECT_DOUBLE_EQ(gRelease.Dstart.y, c.Dstart.y);
        EXPECT_DOUBLE_EQ(gRelease.Dold.x, c.Dold.x);
        EXPECT_DOUBLE_EQ(gRelease.Dold.y, c.Dold.y);
        EXPECT_DOUBLE_EQ(gRelease.Kold.x, c.Kold.x);
        EXPECT_DOUBLE_EQ(gRelease.Kold.y, c.Kold.y);
        EXPECT_EQ(gRelease.S_Switch, c.sSwitch) << "the step is the command's own";
        EXPECT_EQ(gRelease.S_button, _M_button::R);
    }
}

TEST_F(DragPicks, TheOffsetMovesThePointButNotTheMarker)
{
    box->FOfsetRen = true;
    // The offset is applied to the picked point before the midpoint is formed: (10, 4) becomes
    // (12, 4), and halfway from the origin that is (6, 2). Adding it afterwards would give 7. The
    // marker shows the snapped end itself at (10, 4).
    box->SunPo.ofs_x = 2;
    box->SunPo.ofs_y = 0;
    enterTwoPick(dtSen);
    right(10.1, 4.1);
    EXPECT_DOUBLE_EQ(box->Dstart.x, 6);
    EXPECT_DOUBLE_EQ(box->Dstart.y, 2);
    ASSERT_FALSE(marks.empty());
    EXPECT_DOUBLE_EQ(marks.front().x, 10);
    EXPECT_DOUBLE_EQ(marks.front().y, 4);
}

TEST_F(DragPicks, ALeftClickTheRowDoesNotTakeWaitsForARightOneAnywhere)
{
    enterTwoPick(dtSen);
    left(10.1, 4.1);
    EXPECT_EQ(box->FButonType, dthitsuru) << "the first point of a line needs the right button";
    // Hit_Switch records that a point has been found although the command has not accepted it yet.
    // The next right click therefore finishes with the stored (10, 4) and gets (5, 2), wherever it
    // lands.
    EXPECT_TRUE(box->Hit_Switch);
    right(-60, 60); // snaps nowhere, but the point is already taken
    EXPECT_EQ(box->FButonType, dtSen);
    EXPECT_DOUBLE_EQ(box->Dstart.x, 5);
    EXPECT_DOUBLE_EQ(box->Dstart.y, 2);
}

TEST_F(DragPicks, ACopyPlacedWithTheLeftButtonTakesThePointItselfAndRepeats)
{
    // What the row writes, before the copy's own release reads it.
    registry.setHandlers(dtCopyFree, {});
    enterTwoPick(dtCopyFree);
    box->FB_Switch = _Bswitch::on1;
    box->Kold = {0, 0};
    box->RenzokucopyHan = false;
    // Placing with the left button uses the snapped end (10, 4) directly, where the midpoint would
    // have been (5, 2). It also turns RenzokucopyHan on, which was set to false above to make the
    // change visible.
    left(10.1, 4.1);
    EXPECT_EQ(box->FButonType, dtCopyFree);
    EXPECT_DOUBLE_EQ(box->Kold.x, 10);
    EXPECT_DOUBLE_EQ(box->Kold.y, 4);
    EXPECT_EQ(box->su_x, -9000.0);
    EXPECT_TRUE(box->RenzokucopyHan);
}

TEST_F(DragPicks, AStepWithoutABranchReturnsToTheCommandWhichIgnoresTheRelease)
{
    for (Sbuttontype saved : {dtHachiTen, dtpictureMove, dtBox}) {
        SCOPED_TRACE(SbuttontypeNames[saved]);
        registry.setHandlers(saved, {nullptr, nullptr, RecordRelease});
        enterTwoPick(saved);
        box->FB_Switch = _Bswitch::on2;
        // The value 1 marks fields that must not be touched. When the step has no rule for a
        // point, the pick ends and the command gets its mode back, but Dstart, Dold and Kold stay
        // as they were.
        box->Dstart = box->Dold = box->Kold = {1, 1};
        gRelease = {};
        if (saved == dtpictureMove)
            left(10.1, 4.1); // its only branch waits for the right button
        else
            right(10.1, 4.1);
        if (saved == dtpictureMove) {
            EXPECT_EQ(box->FButonType, dthitsuru);
            continue;
        }
        EXPECT_EQ(box->FButonType, saved);
        EXPECT_EQ(box->Dstart.x, 1);
        EXPECT_EQ(box->Dold.x, 1);
        EXPECT_EQ(box->Kold.x, 1);
        EXPECT_FALSE(box->Hit_Switch);
        if (saved == dtHachiTen) {
            EXPECT_EQ(gRelease.S_button, _M_button::none) << "its release is not a click of its own";
        }
    }
}

TEST_F(DragPicks, TheHalfCircleAndThePrintFrameRows)
{
    enterTwoPick(dthanEn);
    box->FB_Switch = _Bswitch::on1;
    box->Dstart = {0, 0};
    box->Kold = {10, 0};
    // Kold (10, 0) is the first point and the click snaps to (10, 10), so Kold becomes (10, 5).
    // The diameter from (0, 0) to (10, 5) has the centre (5, 2.5) and the radius 5.59; its ends
    // are seen from there at 206.565 and 26.565 degrees.
    right(10.1, 9.9);
    EXPECT_DOUBLE_EQ(box->Kold.y, 5);
    EXPECT_NEAR(box->SunPo.En_r, 5.5902, 1e-4);
    EXPECT_DOUBLE_EQ(box->SunPo.Enc_za.x, 5);
    EXPECT_DOUBLE_EQ(box->SunPo.Enc_za.y, 2.5);
    EXPECT_NEAR(box->SunPo.En_f_kaku, 206.565, 1e-3);
    EXPECT_NEAR(box->SunPo.En_e_kaku, 26.565, 1e-3);

    static Tpointdbl framed{};
    // Replaces the frame calculation with a fixed 100 x 50 frame starting at the given point. The
    // corner 5 is thus the midpoint of Mold (0, 0) and the snapped (10, 4), and the right edge is
    // 5 + 100 = 105.
    services.print().PrintWaku_Keisan = [](TcadBox&, double& x1, double& y1, double& x2, double& y2) {
        framed = {x1, y1};
        x2 = x1 + 100;
        y2 = y1 + 50;
    };
    enterTwoPick(dtprintsen);
    box->Mold = {0, 0};
    right(10.1, 4.1);
    EXPECT_EQ(box->Dold.x, -90000.0);
    EXPECT_EQ(box->Kold.x, -90000.0);
    EXPECT_DOUBLE_EQ(framed.x, 5);
    EXPECT_DOUBLE_EQ(box->Pleft_x, 5);
    EXPECT_DOUBLE_EQ(box->PRight_x, 105);
    EXPECT_DOUBLE_EQ(box->Mold.x, 0) << "Mold itself stays";
}

// The drag menu took the command's band off the screen when it entered its
// picks: their cancel must not run the command's, which would draw it back.
TEST_F(DragPicks, OnlyTheEditMenuPicksRunTheInterruptedCommandsCancel)
{
    static int senEsc = 0;
    registry.setCancel(CancelSlot::Sen_Esc, [](TcadBox&) { ++senEsc; });
    const std::pair<Sbuttontype, int> picks[] = {
        {dtNitenkan, 1}, {dtEnZyouTen, 1}, {dthitsuru, 0}, {dtSenzyouten2, 0}};
    for (auto [mode, runs] : picks) {
        SCOPED_TRACE(SbuttontypeNames[mode]);
        // This Esc ends the previous case and may itself call the counted cancel function. The
        // counter is therefore set to zero after it and not before.
        box->All_Esc(false);
        senEsc = 0;
        box->FButonType = dtSen;
        box->dtcommand_Stock(mode);
        box->All_Esc(false);
        EXPECT_EQ(senEsc, runs);
    }
}

TEST_F(DragPicks, EscAfterASnappingPressLetsTheNextPickTakeAPointOfItsOwn)
{
    enterTwoPick(dtSen);
    box->MouseDown(MouseButton::Right, ssRight, box->WorldToPixelX(10.1), box->WorldToPixelY(4.1));
    // The press has snapped to (10, 4) and its release never comes. Without the reset by Esc, the
    // next pick would finish with that old point and give (5, 2); the expected (5, 5) comes from
    // its own click at (10, 10).
    ASSERT_TRUE(box->Hit_Switch);
    box->All_Esc(false);
    EXPECT_FALSE(box->Hit_Switch);
    enterTwoPick(dtSen);
    right(10.1, 9.9);
    EXPECT_DOUBLE_EQ(box->Dstart.x, 5);
    EXPECT_DOUBLE_EQ(box->Dstart.y, 5);
}

TEST(DoubleLineLock, FreeStepsOfFifteenAndAxisWithItsPerpendicular)
{
    struct Case {
        const char* name;
        uint8_t han;
        double axis;
        Tpointdbl P, expect;
    };
    // The point (10, 3) lies at 16.7 degrees, inside the band for 15, and its distance L is kept
    // on the locked direction. Near an axis the coordinate is kept instead: (10, 1) gives (10, 0),
    // not its length of 10.05.
    const double L = std::hypot(10.0, 3.0);
    const double r15 = 15 * 3.141592653589793 / 180, r30 = 30 * 3.141592653589793 / 180;
    const double d10 = 10 * 3.141592653589793 / 180;
    const Case cases[] = {
        {"free", 0, 0, {10, 3}, {10, 3}},
        {"unknown setting counts as free", 7, 0, {10, 3}, {10, 3}},
        {"15: band (7, 22] gives 15 degrees", 1, 0, {10, 3}, {L * std::cos(r15), L * std::sin(r15)}},
        {"15: near the x axis", 1, 0, {10, 1}, {10, 0}},
        {"15: near the y axis", 1, 0, {1, 10}, {0, 10}},
        {"axis 0: along", 2, 0, {10, 3}, {10, 0}},
        {"axis 0: across", 2, 0, {3, 10}, {0, 10}},
        {"axis 30: just below it", 2, 30, {10 * std::cos(d10), 10 * std::sin(d10)},
         {10 * std::cos(r30), 10 * std::sin(r30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tpointdbl r = pick::WsenDirectionLock({0, 0}, c.P, c.han, c.axis);
        EXPECT_NEAR(r.x, c.expect.x, 1e-9);
        EXPECT_NEAR(r.y, c.expect.y, 1e-9);
    }
    // On the axes the result is exact.
    const Tpointdbl r = pick::WsenDirectionLock({0, 0}, {3, 10}, 2, 0);
    EXPECT_EQ(r.x, 0);
    // The two points are only 0.00001 apart, too close for a useful direction, so the result is
    // the start point itself.
    const Tpointdbl same = pick::WsenDirectionLock({2, 2}, {2.00001, 2}, 1, 0);
    EXPECT_EQ(same.x, 2);
}

// ---- A line's midpoint or a circle's point from the drag menu ----

TEST_F(DragPicks, ALinesMidpointWithCtrlGoesToTheCommandAsARightClick)
{
    addLine(0, 0, 10, 0);
    registry.setHandlers(dtSen, {nullptr, nullptr, RecordRelease});
    for (bool offset : {false, true}) {
        SCOPED_TRACE(offset ? "with the offset" : "plain");
        box->All_Esc(false);
        box->FOfsetRen = offset;
        box->SunPo.ofs_x = 1;
        box->SunPo.ofs_y = 0;
        box->FButonType = dtSen;
        // These fields put the box in the state of a drag-menu command about to be released, so
        // the test needs just the MouseUp. DNstart (3, 0.1) lies beside the line and away from
        // both ends, which makes the line the thing that was hit.
        box->FlgButonType = dtSen;
        box->HitButonType = dthitsuru;
        box->Hit_Hantei = true;
        box->DNstart = {3, 0.1};
        marks.clear();
        prompts.clear();
        gRelease = {};
        box->MouseUp(MouseButton::Right, ssCtrl, box->WorldToPixelX(3), box->WorldToPixelY(0.1));
        // The line from (0, 0) to (10, 0) has its midpoint at x 5, and the offset of 1 is added to
        // that result. Unlike in the two-point pick, the marker moves with it.
        const double x = offset ? 6 : 5;
        EXPECT_EQ(box->FButonType, dtSen);
        ASSERT_EQ(gRelease.calls, 1);
        EXPECT_DOUBLE_EQ(gRelease.Dstart.x, x);
        EXPECT_DOUBLE_EQ(gRelease.Dold.x, x);
        EXPECT_EQ(gRelease.S_button, _M_button::R);
        ASSERT_FALSE(marks.empty());
        EXPECT_DOUBLE_EQ(marks.back().x, x);
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.back(), QStringLiteral(u"中点"));
    }
}

TEST_F(DragPicks, APressOnALineEndStartsTheTwoPickMidpointInstead)
{
    addLine(0, 0, 10, 0);
    box->FButonType = dtSen;
    box->FlgButonType = dtSen;
    box->HitButonType = dthitsuru;
    box->Hit_Hantei = true;
    // The same state as in the test before, except that the press is close to the end (10, 0) and
    // Ctrl is not held. The command then stays in the two-point pick and waits for a second point.
    box->DNstart = {10.05, 0.05};
    box->HitCommand_Up(MouseButton::Right, ShiftState(ssRight), 10.05, 0.05);
    EXPECT_EQ(box->FButonType, dthitsuru);
}

TEST_F(DragPicks, AGivenPointFollowsItsOwnRows)
{
    struct Case {
        const char* name;
        Sbuttontype saved;
        _Bswitch fb;
        Sbuttontype after;
    };
    const Case cases[] = {
        {"cut and delete keeps its mode", dtKiritorisakuzyo, _Bswitch::_off, dtKiritorisakuzyo},
        {"range copy goes on as free copy", dtHaniCopy, _Bswitch::_off, dtCopyFree},
        {"free copy placed like a free move", dtCopyFree, _Bswitch::on1, dtCopyFree},
        {"a step without a branch", dtHachiTen, _Bswitch::on2, dtHachiTen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->All_Esc(false);
        box->FlgButonType = c.saved;
        box->FButonType = dtsencyuten;
        box->FB_Switch = c.fb;
        box->Dstart = box->Dold = box->Kold = {0, 0};
        box->RenzokucopyHan = true;
        services.pick().SenCyuTen_Up(*box, 7, 8);
        EXPECT_EQ(box->FButonType, c.after);
        if (c.saved == dtHachiTen) {
            EXPECT_EQ(box->Dstart.x, 0);
            EXPECT_EQ(box->S_button, _M_button::none);
            continue;
        }
        EXPECT_EQ(box->S_button, _M_button::R);
        EXPECT_EQ(box->Kold.x, 7);
        EXPECT_EQ(box->Kold.y, 8);
        // A free copy being placed gets the point in Kold alone. Dstart and Dold are left out of
        // the check for it, while the other commands with a branch receive the point in all three
        // fields.
        if (c.saved != dtCopyFree) {
            EXPECT_EQ(box->Dstart.x, 7);
            EXPECT_EQ(box->Dold.x, 7);
        }
        EXPECT_TRUE(box->RenzokucopyHan) << "left as it was";
    }

    // Only in its own mode and while no both-button gesture runs.
    box->All_Esc(false);
    box->FlgButonType = dtSen;
    box->FButonType = dtSen;
    services.pick().SenCyuTen_Up(*box, 7, 8);
    // Dstart still has the (0, 0) given to the last case, which wrote nothing to it. A zero here
    // therefore shows that the call outside its own mode had no effect.
    EXPECT_EQ(box->Dstart.x, 0);
    box->FButonType = dtsencyuten;
    box->M_button = _M_button::L;
    services.pick().SenCyuTen_Up(*box, 7, 8);
    EXPECT_EQ(box->FButonType, dtsencyuten);
}

// ---- The drag menu's point on a line or crossing ----

class OnFigurePicks : public PointPicks {
protected:
    void SetUp() override
    {
        PointPicks::SetUp();
        gRelease = {};
        registry.setHandlers(dtSen, {nullptr, nullptr, RecordRelease});
        // The reference lies on y = 0 and ends at x = -10. The other figures are placed so that
        // the result has to lie on its extension. The circle is added last, which lets a test find
        // it at figures() - 1.
        reference = addLine(-50, 0, -10, 0);
        addLine(0, 10, 0, 30);     // crosses the reference's extension at the paper's corner
        addLine(25, 15, 40, 35);   // an end to snap to
        addLine(-50, 5, -10, 5);   // parallel to the reference
        addCircle(60, 0, 5);       // crosses the reference's extension twice
        services.prompt().Msg = [this](TcadBox&, const QString& t) { messages.push_back(t); };
    }
    void enterOnFigure(Sbuttontype saved, int32_t ref)
    {
        box->All_Esc(false);
        box->FlgButonType = saved;
        box->FButonType = dtSenzyouten2;
        // Index, serial number and mark have to describe the same figure. The index alone can come
        // to mean another figure after a deletion, and the saved mark is the value the reference
        // must have again when the pick ends.
        box->PointPickNo = ref;
        box->PointPickSerial = store().Fdata.serial(size_t(ref));
        box->PointPickFlg = figure(ref).flg;
    }
    void press(double x, double y, MouseButton b, ShiftState s)
    {
        box->MouseDown(b, s, box->WorldToPixelX(x), box->WorldToPixelY(y));
        box->MouseUp(b, 0, box->WorldToPixelX(x), box->WorldToPixelY(y));
    }

    int32_t reference = -1;
    std::vector<QString> messages;
};

TEST_F(OnFigurePicks, ThePointOnTheReferenceLineByButtonAndNearestFigure)
{
    struct Case {
        const char* name;
        bool right;
        double x, y;   // the click
        double ex, ey; // the point the line command receives
        double tolX;   // a foot keeps the clicked x, to a pixel
    };
    // The right click snaps to the end (25, 15) and drops it to (25, 0). The circle around (60, 0)
    // with r 5 crosses the line at 55 and 65, and 65 is nearer to the click at x 64. A pixel is
    // about 0.26 units wide, hence the tolerance of 0.3 for a foot.
    const Case cases[] = {
        {"right on an end: the foot on the extension", true, 25.1, 15.1, 25, 0, 0},
        {"left near a crossing line: the crossing at the paper's corner", false, 0.1, 20, 0, 0, 0},
        {"left near the circle: the crossing nearest the click", false, 64, 3, 65, 0, 0},
        {"left near the reference itself: the foot", false, -30, 0.1, -30, 0, 0.3},
        {"left near a parallel line: the foot", false, -30, 5.1, -30, 0, 0.3},
        {"left near nothing: the foot", false, -30, 50, -30, 0, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterOnFigure(dtSen, reference);
        box->DelsenNo = 3; // the line command's own pick stays
        gRelease = {};
        press(c.x, c.y, c.right ? MouseButton::Right : MouseButton::Left, c.right ? ssRight : ssLeft);
        EXPECT_EQ(box->FButonType, dtSen);
        ASSERT_EQ(gRelease.calls, 1);
        EXPECT_NEAR(gRelease.Dstart.x, c.ex, c.tolX + 1e-9);
        EXPECT_NEAR(gRelease.Dstart.y, c.ey, 1e-9);
        EXPECT_EQ(box->DelsenNo, 3);
        EXPECT_EQ(figure(reference).flg, 0) << "the reference keeps its mark";
    }
}

TEST_F(OnFigurePicks, ACircleReferenceGivesItsPointTowardsTheClick)
{
    const int32_t circle = figures() - 1;
    enterOnFigure(dtSen, circle);
    press(60, 40, MouseButton::Left, ssLeft);
    ASSERT_EQ(gRelease.calls, 1);
    // Rounding the click to a pixel moves it by up to 0.26 units sideways. At a distance of 40
    // that turns the direction very little: x changes by a few hundredths and y by about 0.0001,
    // well within both tolerances.
    EXPECT_NEAR(gRelease.Dstart.x, 60, 0.3);
    EXPECT_NEAR(gRelease.Dstart.y, 5, 1e-3);
}

TEST_F(OnFigurePicks, ARightPressThatSnapsNowhereSaysSoAndTheModeStays)
{
    enterOnFigure(dtSen, reference);
    press(-30, 60, MouseButton::Right, ssRight);
    EXPECT_EQ(box->FButonType, dtSenzyouten2);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), QStringLiteral(u"図形がありません"));
    EXPECT_EQ(gRelease.calls, 0);
}

TEST_F(OnFigurePicks, AStepWithoutABranchReturnsToItsCommand)
{
    registry.setHandlers(dtHachiTen, {nullptr, nullptr, RecordRelease});
    enterOnFigure(dtHachiTen, reference);
    box->FB_Switch = _Bswitch::on2;
    box->Dstart = {1, 1};
    press(-30, 0.1, MouseButton::Left, ssLeft);
    EXPECT_EQ(box->FButonType, dtHachiTen);
    EXPECT_EQ(box->Dstart.x, 1);
    // The command's release handler does run, but it finds S_button none and Dstart unchanged at
    // 1. This tells it that the release belonged to the pick and is not a click for its own step.
    ASSERT_EQ(gRelease.calls, 1);
    EXPECT_EQ(gRelease.S_button, _M_button::none);
}

// ---- Drags while a temporary pick runs ----

// How a drag is made: the button (or buttons) held and the shift states the
// dispatchers see while it is held.
enum class Held { Left, Right, Both, Middle };

const char* HeldName(Held h)
{
    switch (h) {
    case Held::Left: return "left";
    case Held::Right: return "right";
    case Held::Both: return "both";
    case Held::Middle: return "middle";
    }
    return "?";
}

// How the pick under test was entered before the drag.
enum class Entry { EditMenu, InsideAnother, DragMenu };

struct PickCase {
    Sbuttontype pick;
    Entry entry;
};

class PickDrags : public PointPicks {
protected:
    void SetUp() override
    {
        PointPicks::SetUp();
        // Of the drag lengths used below, 40 pixels stays under both of these values, while 90 and
        // 150 exceed them.
        box->FDridoL1 = 60;
        box->FDridoL2 = 60;
        // A chosen drag-menu command goes to the tool bar, which cancels
        // what runs and starts that command, as the main window does.
        box->FBanGo_Click = [this](TcadBox& b, Sbuttontype, int32_t& n, int, int) {
            // A call with n at 0 is ignored: it neither counts nor cancels anything.
            if (n != 0) {
                ++hostCommands;
                b.All_Esc(false);
            }
        };
        drawing();
    }

    // A circle and a line in the view of the set-up; a drag before may
    // have changed or erased them, or panned or zoomed.
    void drawing()
    {
        canvastest::SetView(*box, box->mm, 1, -100, -75);
        store().Fdata.clear();
        circle = addCircle(20, 20, 10);
        addLine(-50, -30, 50, -30);
    }

    int px(double x) { return int(box->WorldToPixelX(x)); }
    int py(double y) { return int(box->WorldToPixelY(y)); }

    // A drag from world `from` by (dx, dy) pixels, in three moves (the view
    // shows about 3.8 pixels a unit).
    void drag(Held held, Tpointdbl from, int dx, int dy)
    {
        const int x0 = px(from.x), y0 = py(from.y);
        // Multiplying before dividing makes the third move end exactly at the full distance: 40
        // pixels give 13, 26 and 40. Dividing first would stop at 39, short of the release.
        auto moves = [&](ShiftState s) {
            for (int k = 1; k <= 3; ++k)
                box->MouseMove(s, x0 + dx * k / 3, y0 + dy * k / 3);
        };
        switch (held) {
        case Held::Left:
        case Held::Right:
        case Held::Middle: {
            const MouseButton b = held == Held::Left    ? MouseButton::Left
                                  : held == Held::Right ? MouseButton::Right
                                                        : MouseButton::Middle;
            const ShiftState s = held == Held::Left    ? ShiftState(ssLeft)
                                 : held == Held::Right ? ShiftState(ssRight)
                                                       : ShiftState(ssMiddle);
            box->MouseDown(b, s, x0, y0);
            moves(s);
            box->MouseUp(b, 0, x0 + dx, y0 + dy);
            break;
        }
        // The shift state lists the buttons held at that moment. Left goes down first, then right
        // with both set; right is released while left is still held, and the last release has
        // none.
        case Held::Both:
            box->MouseDown(MouseButton::Left, ssLeft, x0, y0);
            box->MouseDown(MouseButton::Right, ssLeft | ssRight, x0, y0);
            moves(ssLeft | ssRight);
            box->MouseUp(MouseButton::Right, ssLeft, x0 + dx, y0 + dy);
            box->MouseUp(MouseButton::Left, 0, x0 + dx, y0 + dy);
            break;
        }
    }

    // The pick under test entered from `command`.
    void enter(Sbuttontype command, PickCase c)
    {
        box->All_Esc(false);
        drawing();
        box->FButonType = command;
        switch (c.entry) {
        case Entry::EditMenu: box->dtcommand_Stock(c.pick); break;
        case Entry::InsideAnother:
            box->dtcommand_Stock(dtSenZyouTen);
            box->dtcommand_Stock(c.pick);
            break;
        case Entry::DragMenu:
            // The right drag of the running command: to the right from the
            // line's end for the two-point pick, to the left from a point of
            // the line for the pick on a figure.
            if (c.pick == dthitsuru)
                drag(Held::Right, {-50, -30}, 90, 0);
            else
                drag(Held::Right, {0, -30}, -90, 0);
            break;
        }
        // A failed ASSERT leaves only this helper and not the test that called it. The caller
        // therefore has to ask HasFatalFailure before it goes on with a pick that never started.
        ASSERT_EQ(box->FButonType, c.pick);
    }

    // The canvas after anything: the mode to return to is a command, never
    // a pick.
    void expectSound(const std::string& where)
    {
        for (Sbuttontype p : {dtNitenkan, dtSenZyouTen, dtEnZyouTen, dthitsuru, dtSenzyouten2,
                              dtsencyuten})
            EXPECT_NE(box->FlgButonType, p) << where;
    }

    int32_t circle = -1;
    int hostCommands = 0;
};

// Every pick, every way into it, every button and every direction at the
// three drag lengths, from a command and from none: the drag does what its
// menu offers or nothing, Esc ends everything once, and a point picked on
// the circle afterwards reaches a line as before.
TEST_F(PickDrags, EveryDragInEveryPickEndsOnceAndThePicksStillWork)
{
    const PickCase cases[] = {
        {dtNitenkan, Entry::EditMenu},    {dtSenZyouTen, Entry::EditMenu},
        {dtEnZyouTen, Entry::EditMenu},   {dtNitenkan, Entry::InsideAnother},
        {dtSenZyouTen, Entry::InsideAnother}, {dtEnZyouTen, Entry::InsideAnother},
        {dthitsuru, Entry::DragMenu},     {dtSenzyouten2, Entry::DragMenu},
    };
    // Both commands, eight entries, four ways to hold the buttons, eight directions and three
    // lengths make 1536 drags. Each starts from a fresh drawing, because the drag before may have
    // changed the figures or the view.
    for (Sbuttontype command : {dtNo, dtSen})
        for (const PickCase& c : cases)
            for (Held held : {Held::Left, Held::Right, Held::Both, Held::Middle})
                for (int sector = 0; sector < 8; ++sector)
                    for (int length : {40, 90, 150}) {
                        const std::string where =
                            "from mode " + std::to_string(command) + ", pick " +
                            std::to_string(c.pick) + " entered " + std::to_string(int(c.entry)) +
                            ", " + HeldName(held) + " drag at " + std::to_string(45 * sector) +
                            " degrees, " + std::to_string(length) + " px";
                        SCOPED_TRACE(where);
                        enter(command, c);
                        if (HasFatalFailure())
                            return;
                        // World y grows upwards and pixel y downwards, hence the minus sign on the
                        // vertical part. Sector 2 with length 90 gives (0, -90), straight up on
                        // the screen.
                        const double a = sector * 45.0 * std::numbers::pi / 180.0;
                        // The drag starts on the circle: the picks' own press
                        // and release see it.
                        drag(held, {30, 20}, int(std::lround(length * std::cos(a))),
                             -int(std::lround(length * std::sin(a))));
                        expectSound(where);
                        // What runs now gets a click beside everything.
                        drag(Held::Left, {90, 70}, 0, 0);
                        expectSound(where);
                        box->All_Esc(false);
                        EXPECT_EQ(box->FButonType, dtNo);
                        EXPECT_EQ(box->FlgButonType, dtNo);
                        EXPECT_EQ(box->FN_Switch, _Bswitch::_off);
                        EXPECT_EQ(figure(circle).flg, 0) << "the circle's highlight ended";
                        // Stops at the first combination that fails. The trace names it, and later
                        // combinations would mostly repeat the same message.
                        if (HasFailure())
                            return;
                    }
    // Makes sure the loop has tested something: if no drag reached a menu command, the checks
    // above would pass without having covered the case they are meant for.
    EXPECT_GT(hostCommands, 0) << "some drags chose a command of the tool bar";

    // The pick still hands the point of the circle to a waiting line.
    waitingLine();
    box->dtcommand_Stock(dtEnZyouTen);
    click(30, 20.2);
    click(20, 50);
    EXPECT_EQ(box->FButonType, dtSen);
    EXPECT_NEAR(handedBack().x, 20, 1e-9);
    EXPECT_NEAR(handedBack().y, 30, 1e-9);
}

// A drag-menu command chosen in a pick runs as from the command the pick
// interrupted, and the pick gives way: its highlight ends and the next pick
// starts at its first step.
TEST_F(PickDrags, AMenuPickChosenInAPickTakesItsPlaceAndEndsIt)
{
    waitingLine();
    box->dtcommand_Stock(dtEnZyouTen);
    click(30, 20);
    // The circle is picked and highlighted at this point, so the pick is halfway through. The drag
    // that follows must undo both the step and the highlight, or the next pick would start at its
    // second step with an old circle.
    ASSERT_EQ(box->FN_Switch, _Bswitch::on1);
    ASSERT_EQ(figure(circle).flg, 1);
    // A right drag to the right from the line's end: the two-point pick.
    drag(Held::Right, {-50, -30}, 90, 0);
    EXPECT_EQ(box->FButonType, dthitsuru);
    EXPECT_EQ(box->FlgButonType, dtSen) << "it hands its point to the line";
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off);
    EXPECT_EQ(figure(circle).flg, 0);
    box->dtcommand_Stock(dtEnZyouTen);
    EXPECT_EQ(box->FlgButonType, dtSen);
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off) << "the new pick waits for its circle";
}

TEST(LineEllipseCrossing, NearestOfTheTwoAndNoneWhenTheLineMisses)
{
    // The two line points only give a direction: they end at x = -90, yet the crossing is found at
    // 10. The last argument before the result chooses between two crossings. With r 10 and a ratio
    // of 0.5 the vertical line meets the ellipse at -5 and 5, or at -10 and 10 after a quarter
    // turn. The line y = 20 passes above the circle and yields false.
    Tpointdbl w{};
    ASSERT_TRUE(LineEllipseCrossingNearest({-100, 0}, {-90, 0}, {0, 0}, 10, 0.5, 0, {20, 1}, w));
    EXPECT_NEAR(w.x, 10, 1e-9);
    ASSERT_TRUE(LineEllipseCrossingNearest({0, -100}, {0, -90}, {0, 0}, 10, 0.5, 0, {0, -20}, w));
    EXPECT_NEAR(w.y, -5, 1e-9) << "across the flattened axis";
    ASSERT_TRUE(LineEllipseCrossingNearest({0, -100}, {0, -90}, {0, 0}, 10, 0.5, 90, {0, 20}, w));
    EXPECT_NEAR(w.y, 10, 1e-9) << "turned a quarter";
    EXPECT_FALSE(LineEllipseCrossingNearest({-100, 20}, {-90, 20}, {0, 0}, 10, 1, 0, {0, 0}, w));
}

} // namespace

} // namespace pick_point_modes_test
