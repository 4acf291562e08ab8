// The temporary point picks of the edit menu (midpoint, point on a line,
// point on a circle) and the hand-back of their point to the command they
// interrupted.

#include "commands/pick/pick_hand_back.h"
#include "commands/pick/point_pick_modes.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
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
#include <vector>

namespace pick_point_modes_test {

namespace {

// Drives real clicks through the handlers that register_all_families installs, on a box with a
// fake host. The tests set a mode, click in world coordinates and then read the box's fields or
// the store.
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
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->FDi2D_han = false;
        canvastest::SetView(*box, box->mm, 1, -100, -75);
        box->Paint_original(false);
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t figures() { return store().Fdata.Count(); }
    const Rdata& figure(int32_t i) { return store().Fdata[size_t(i)]; }

    // The handler is looked up by FButonType at the moment of the call. DNstart is written by hand
    // because the handlers are called directly.
    void down(double x, double y, ShiftState s = ssLeft)
    {
        box->DNstart = {x, y};
        registry.handlers(box->FButonType).Down(*box, s, x, y);
    }
    void up(double x, double y) { registry.handlers(box->FButonType).Up(*box, 0, x, y); }
    void move(double x, double y) { registry.handlers(box->FButonType).Move(*box, 0, x, y); }
    // Press and release each look up their handler, so a press that changes the mode sends its
    // release to the new mode. Only the press carries the button, as up passes 0.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        down(x, y, s);
        up(x, y);
    }

    // Returns the index of the figure just added, which is 0 for the first one in an empty store.
    // The sakugaahan_kei call uses the current view bounds and scale, so the view has to be set up
    // before a figure is added.
    int32_t add(const Rdata& r)
    {
        store().data_add(r);
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu, false);
        return figures() - 1;
    }
    int32_t addLine(double x1, double y1, double x2, double y2)
    {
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
    // Leaving both angles at 0 gives a whole circle, while 0 to 90 gives an arc. A henpei of 0.5
    // halves the height: radius 10 then reaches only 5 above the centre.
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
        // The escape has to come first because it sets FButonType to dtNo. It also clears what an
        // earlier loop pass left behind.
        box->All_Esc(false);
        box->FButonType = dtSen;
    }
    Tpointdbl handedBack() const { return box->Dstart; }

    // The box is built with the registry, the services and a pointer to the host. Members are
    // destroyed in reverse order, so the box must stay declared last to go before the things it
    // refers to.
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
    // Copies taken during the call, so a test can check what the handler saw even if the hand-back
    // changes these fields afterwards.
    Tpointdbl Dstart{}, Dold{}, Kold{};
    _M_button S_button = _M_button::none;
};
// Shared by all the HandBack tests, so SetUp clears them and the table test clears them again for
// each row.
Seen gUp, gDown;

void RecordUp(TcadBox& b, ShiftState, double x, double y)
{
    // The count goes up first because the assignment below replaces the whole record and carries
    // the new count over. The values there are positional and must follow the field order of Seen.
    ++gUp.calls;
    gUp = {gUp.calls, {x, y}, b.Dstart, b.Dold, b.Kold, b.S_button};
}
void RecordDown(TcadBox& b, ShiftState, double x, double y)
{
    ++gDown.calls;
    gDown = {gDown.calls, {x, y}, b.Dstart, b.Dold, b.Kold, b.S_button};
}

// Calls TenSitei_Modosu directly, without a pick before it. The registry holds just the recording
// handlers each test installs, so the counts show exactly which step was run.
class HandBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(200, 200);
        gUp = gDown = {};
    }
    // The picked point travels in DNold, while the release position is passed as arguments. The
    // default release (99, 99) matches no other point used here, so a handler called with it is
    // easy to tell apart.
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

// Each row gives a mode with its step switches and says whether the hand-back calls Up, calls Down
// or only writes fields. The coordinates Up receives also depend on the mode.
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
        // Handlers are installed for every row, even those expecting no call, so a count of 0
        // means the hand-back chose not to call them.
        registry.setHandlers(c.mode, {RecordDown, nullptr, RecordUp});
        gUp = gDown = {};
        box->S_Switch = c.sSwitch;
        box->FB_Switch = c.fb;
        // Dstart, Dold and Kold get different values so that upAt reveals the source of the
        // coordinates: (2, 2) is Dstart, (1, 1) is Dold and (99, 99) is the release.
        box->Dstart = {2, 2};
        box->Dold = {1, 1};
        box->Kold = {0, 0};
        handBack(c.mode, P);
        EXPECT_EQ(gUp.calls, c.upCalled ? 1 : 0);
        EXPECT_EQ(gDown.calls, c.downCalled ? 1 : 0);
        if (c.upCalled) {
            EXPECT_EQ(gUp.at.x, c.upAt.x);
            EXPECT_EQ(gUp.at.y, c.upAt.y);
            // The dimension row is exempt, since its value is compared with itself. The other rows
            // that reach Up must see the left button.
            EXPECT_EQ(gUp.S_button, c.mode == dtsunposen ? gUp.S_button : _M_button::L);
        }
        if (c.mode == dtNo) {
            EXPECT_EQ(box->Dstart.x, 2) << "the point is dropped";
            EXPECT_EQ(box->Kold.x, 0);
        }
    }
}

TEST_F(HandBack, TheBoxSecondCornerKeepsTheCurrentPointAndTheFirstStepOnlyWritesFields)
{
    registry.setHandlers(dtBoxSen, {RecordDown, nullptr, RecordUp});
    // With S_Switch off the point counts as the first corner. The hand-back stores it and turns
    // the switch on, which makes the next call the second corner.
    box->S_Switch = false;
    handBack(dtBoxSen, {3, 4});
    EXPECT_EQ(gUp.calls, 0);
    EXPECT_EQ(box->Dstart.x, 3);
    EXPECT_EQ(box->Dold.y, 4);
    EXPECT_TRUE(box->S_Switch);

    // (7, 7) is neither the first corner (3, 4) nor the second (5, 6), so finding it in the
    // handler proves that the second step left Dold alone.
    box->Dold = {7, 7};
    handBack(dtBoxSen, {5, 6});
    ASSERT_EQ(gUp.calls, 1);
    EXPECT_EQ(gUp.Kold.x, 5);
    EXPECT_EQ(gUp.Dold.x, 7) << "the box takes its corners from Dstart and Kold";
    EXPECT_FALSE(box->P_Switch);
}

// FB_Switch counts the steps: off takes the first point, on1 the second, and on2 the third, which
// finishes the arc through Up.
TEST_F(HandBack, TheArcsFixTheirAnglesAndSidesAndTheHalfCircleItsDiameter)
{
    registry.setHandlers(dtEnko, {RecordDown, nullptr, RecordUp});
    registry.setHandlers(dthanEn, {RecordDown, nullptr, RecordUp});

    box->FB_Switch = _Bswitch::_off;
    handBack(dtEnko, {0, 0});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    // Cleared beforehand so that finding them true below shows the second step set them.
    box->en_han1 = box->en_han2 = false;
    // From the centre (0, 0) to (0, 10) the distance is 10 and the direction 90 degrees. Both
    // angles start there until the third point opens the arc.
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
    // The third point's own y is about 0.996, so a 10 here can only come from the second point.
    EXPECT_EQ(gUp.at.y, 10) << "called with Dold";

    // The arc has advanced this switch, so it goes back to the first step before the half circle
    // starts.
    box->FB_Switch = _Bswitch::_off;
    handBack(dthanEn, {0, 0});
    // The diameter from (0, 0) to (10, 0) gives centre x 5 and radius 5. Seen from that centre the
    // first point lies at 180 degrees and the second at 0, which become the start and end angles.
    handBack(dthanEn, {10, 0});
    EXPECT_DOUBLE_EQ(box->SunPo.En_r, 5);
    EXPECT_DOUBLE_EQ(box->SunPo.Enc_za.x, 5);
    EXPECT_DOUBLE_EQ(box->SunPo.En_f_kaku, 180);
    EXPECT_DOUBLE_EQ(box->SunPo.En_e_kaku, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
}

TEST_F(HandBack, AFamilysOwnHandBackWinsOverTheTable)
{
    // Static so that the lambda below can write to it without a capture.
    static Tpointdbl got{};
    registry.setHandlers(dtBoxSen, {RecordDown, nullptr, RecordUp});
    registry.setPickHandBack(dtBoxSen, [](TcadBox&, double x, double y) { got = {x, y}; });
    // With this switch on, the box's usual second-corner step would call Up. The zero count below
    // shows that the registered function replaces that step instead of running beside it.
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
    box->S_Switch = true;
    handBack(dtDrafRen, {3, 4});
    // Press and release both get the picked point (3, 4), not the release position (99, 99).
    EXPECT_EQ(gDown.calls, 1);
    EXPECT_EQ(gDown.at.x, 3);
    EXPECT_EQ(gUp.calls, 1);
    EXPECT_EQ(gUp.at.y, 4);
}

// ---- The midpoint of two points ----

TEST_F(PointPicks, MidpointEndsAWaitingLineAtTheExactMidpointWithItsBandGone)
{
    // A deep copy, so later drawing into the back buffer does not change it.
    const QImage clean = box->backBuffer.copy();
    box->FButonType = dtSen;
    click(-40, -30);
    move(40, 30);
    // Makes sure the band was really drawn. Without this the check for its removal at the end
    // could pass for nothing.
    ASSERT_NE(box->backBuffer, clean);
    box->dtcommand_Stock(dtNitenkan);
    EXPECT_TRUE(box->S_Switch) << "the line keeps its first point";
    // The midpoint of (0.1, 0.3) and (10.3, 4.1) is (5.2, 2.2). The first click only stores its
    // point, so the mode stays dtNitenkan until the second.
    click(0.1, 0.3);
    EXPECT_EQ(box->FButonType, dtNitenkan);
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
    EXPECT_EQ(box->backBuffer.pixel(px, py), clean.pixel(px, py));
}

TEST_F(PointPicks, MidpointRightClicksSnapAndOneThatSnapsNowhereDoesNotCount)
{
    addLine(20, 20, 60, 20);
    waitingLine();
    box->dtcommand_Stock(dtNitenkan);
    // Snaps to the line's end at (20, 20). The last click snaps to (60, 20), giving the midpoint
    // (40, 20).
    click(20.3, 20.2, ssRight);
    ASSERT_EQ(box->FN_Switch, _Bswitch::on1);
    // If this miss counted as the second point, the pick would end here with (-25, 35).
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
    // One escape has to end both the pick, which already holds its first point, and the line
    // command waiting behind it. No figure was stored, so the whole image can be compared with the
    // clean one.
    box->All_Esc(false);
    EXPECT_EQ(box->FButonType, dtNo);
    EXPECT_EQ(box->FlgButonType, dtNo);
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off);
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
    // In the third row the line is y = x and the foot of (30, 20) is ((30 + 20) / 2, same) = (25,
    // 25), past the end at (10, 10). The foot is not cut off at the segment's ends.
    const Case cases[] = {
        {"vertical", 10, -20, 10, 20, 3, 7, 10, 7},
        {"horizontal", -20, 10, 20, 10, 3, 7, 3, 10},
        {"slanted, beyond the end", 0, 0, 10, 10, 30, 20, 25, 25},
        {"slanted, ends given right to left", 10, 10, 0, 0, 0, 10, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous row's line, so the first click can only find the new one.
        store().Fdata.clear();
        const int32_t i = addLine(c.x1, c.y1, c.x2, c.y2);
        waitingLine();
        // Starts the pick on top of the waiting command, whose mode must be back in FButonType
        // after the second click.
        box->dtcommand_Stock(dtSenZyouTen);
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
    store().FRead_Check[0][0] = LayerDisplayOnly;
    waitingLine();
    box->dtcommand_Stock(dtSenZyouTen);
    click(0, 0.2, ssRight);
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off) << "the pick needs the left button";
    click(0, 0.2);
    EXPECT_EQ(box->PointPickNo, i);
    EXPECT_EQ(box->FN_Switch, _Bswitch::on1);

    // Ends the pick made above, so the hidden-layer half starts with nothing picked.
    box->All_Esc(false);
    store().FRead_Check[0][0] = LayerHidden;
    waitingLine();
    box->dtcommand_Stock(dtSenZyouTen);
    click(0, 0.2);
    EXPECT_EQ(box->FN_Switch, _Bswitch::_off);
    // -1 stands for no picked figure, since 0 is a valid index.
    EXPECT_EQ(box->PointPickNo, -1);
}

// The pick borrows flg to mark its figure and must put the old value back: 1 for the selected
// line, 0 for the plain one. This holds both when the point is handed over and when the pick is
// cancelled.
TEST_F(PointPicks, PointOnLineGivesBackTheMarkAndLeavesTheCommandsOwnPick)
{
    const int32_t selected = addLine(-20, 0, 20, 0);
    const int32_t plain = addLine(-20, 30, 20, 30);
    store().Fdata[size_t(selected)].flg = 1;
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "hand-over");
        for (int32_t i : {selected, plain}) {
            const uint8_t before = figure(i).flg;
            waitingLine();
            // 7 is not the index of either line here, so the pick cannot write it by chance.
            // PointPickNo is kept apart from this field so that the command's own choice survives.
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
    const int32_t i = addLine(-20, 0, 20, 0);
    addLine(-20, 30, 20, 30);
    waitingLine();
    box->dtcommand_Stock(dtSenZyouTen);
    click(0, 0.2);
    ASSERT_EQ(box->PointPickNo, i);
    // The stored index 0 now names the line at y = 30. Trusting the index alone would hand back
    // the foot (5, 30) instead of the clicked (5, 7).
    store().data_del(i); // the other line moves into its place
    click(5, 7);
    EXPECT_DOUBLE_EQ(handedBack().x, 5);
    EXPECT_DOUBLE_EQ(handedBack().y, 7);
    EXPECT_EQ(figure(0).flg, 0) << "the line that took its place keeps its mark";
}

// The line pick also accepts a circle and then goes by direction: (0, 3) lies straight above the
// centre, so the result is the top of the circle, (0, 10).
TEST_F(PointPicks, PointOnLineOnACircleGivesThePointOnTheCircle)
{
    addCircle(0, 0, 10);
    waitingLine();
    box->dtcommand_Stock(dtSenZyouTen);
    click(10.1, 0);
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
    // The result lies on the full outline in the direction of the second point. The centre has no
    // direction and counts as 0, giving (15, -5). The arc from 0 to 90 still yields (5, -15),
    // which is not drawn. The ellipse's top is -5 + 10 * 0.5 = 0.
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
        // This lies 0.1 outside the rightmost point (15, -5), which is drawn in every row because
        // the arc starts at angle 0.
        click(c.pickX, c.pickY);
        ASSERT_EQ(box->FN_Switch, _Bswitch::on1);
        click(c.px, c.py);
        EXPECT_EQ(box->FButonType, dtSen);
        EXPECT_NEAR(handedBack().x, c.ex, 1e-9);
        EXPECT_NEAR(handedBack().y, c.ey, 1e-9);
    }
    // Exactly, not nearly, for the centre.
    waitingLine();
    // The ellipse of the last row is still in the store. Its flattening does not matter at
    // direction 0, so x is 5 + 10 = 15 and y stays -5.
    box->dtcommand_Stock(dtEnZyouTen);
    click(15.1, -5);
    click(5, -5);
    EXPECT_EQ(handedBack().x, 15);
    EXPECT_EQ(handedBack().y, -5);
}

TEST_F(PointPicks, PointOnCircleTakesTheFirstOfTheDrawListAndKeepsASelectionMark)
{
    const int32_t first = addCircle(0, 0, 10);
    const int32_t nearer = addCircle(0, 0.3, 10);
    store().Fdata[size_t(first)].flg = 1;
    waitingLine();
    box->dtcommand_Stock(dtEnZyouTen);
    // The second circle passes through (0, 10.3) exactly and the first is 0.3 away, yet the first
    // is taken: order decides, not distance. The result confirms it, with y at 10 rather than
    // 10.3.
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
    // The store is now empty, so the remembered index points past its end. The second click must
    // still resume the line command with the clicked point (3, 4). With the circle still there it
    // would have been (6, 8).
    store().data_del(i);
    click(3, 4);
    EXPECT_EQ(box->FButonType, dtSen);
    EXPECT_DOUBLE_EQ(handedBack().x, 3);
    EXPECT_DOUBLE_EQ(handedBack().y, 4);
}

} // namespace

} // namespace pick_point_modes_test
