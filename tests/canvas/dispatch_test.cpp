/*
 * Feeds mouse presses, moves, releases and keys to a TcadBox and checks which callbacks run, in
 * what order, and what state they leave behind. The fixture registers fake mode handlers, pick
 * hooks, service slots and events that append their names to one shared log, so an order check is
 * a single vector comparison. Tests that compare the log after several calls clear it in between,
 * because it keeps growing for the life of the fixture. Slots and modes may change after the box
 * is built, and the next call is expected to see the change.
 */
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/gesture_slots.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dispatch_test {

namespace {

// The free functions below have no fixture to capture, so they reach the log through this pointer.
// It is dereferenced without a null check and is valid only between SetUp and TearDown.
std::vector<std::string>* g_log = nullptr;

void logCall(const char* what) { g_log->push_back(what); }

// A family whose handlers only record that they ran.
void Rec_Down(TcadBox&, ShiftState, double, double) { logCall("Down"); }
void Rec_Move(TcadBox&, ShiftState, double, double) { logCall("Move"); }
void Rec_Up(TcadBox&, ShiftState, double, double) { logCall("Up"); }
void Pick_SenZyouTen2_Down(TcadBox&, ShiftState, double, double) { logCall("SenZyouTen2_Down"); }
void Pick_SenZyouTen2_Up(TcadBox&, ShiftState, double, double) { logCall("SenZyouTen2_Up"); }
void Pick_Hitsuru_Down(TcadBox&, ShiftState, double, double) { logCall("Hitsuru_Down"); }
void Pick_Hitsuru_Up(TcadBox&, ShiftState, double, double) { logCall("Hitsuru_Up"); }
void Other_Up(TcadBox&, ShiftState, double, double) { logCall("Other_Up"); }

// Members are destroyed in reverse order, so box goes first, while the registry, services and host
// it was given and the log its callbacks write to still exist.
struct DispatchTest : ::testing::Test {
    std::vector<std::string> log;
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;

    void SetUp() override
    {
        g_log = &log;
        registry.setHandlers(dtSen, {Rec_Down, Rec_Move, Rec_Up});
        // Only the release handler is filled in, so Other_Up in a log proves that dtBox was the
        // mode looked up at release.
        registry.setHandlers(dtBox, {nullptr, nullptr, Other_Up});
        registry.setPickHook(PickHookSlot::SenZyouTen2, {Pick_SenZyouTen2_Down, Pick_SenZyouTen2_Up});
        registry.setPickHook(PickHookSlot::Hitsuru, {Pick_Hitsuru_Down, Pick_Hitsuru_Up});
        auto hook = [this](const char* name) {
            // The lambda copies the bare pointer, not the text, so name has to be a string literal
            // or something else that outlives the slot.
            return [this, name](TcadBox&, ShiftState, double, double) { log.push_back(name); };
        };
        services.ring().Ring_Move = hook("Ring_Move");
        services.ring().Ring_Up = hook("Ring_Up");
        services.ring().Cursor_Set = hook("Cursor_Set");
        services.gesture().Gesture_Move = hook("Gesture_Move");
        services.gesture().Gesture_Up = hook("Gesture_Up");
        // The one slot here that also changes the box: FMclick_Han becomes true only when left and
        // right are both in the shift state, the press that BothButtonsRunNoHandler makes.
        services.gesture().Gesture_Down = [this](TcadBox& b, ShiftState s, double, double) {
            log.push_back("Gesture_Down");
            b.FMclick_Han = s.has(ssLeft) && s.has(ssRight);
        };
        services.gesture().HitCommand_Up = [this](TcadBox&, MouseButton, ShiftState, double, double) {
            log.push_back("HitCommand_Up");
        };
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(400, 300);
        box->FButonType = dtSen;
        box->FMouse_dwn = [this](TcadBox&, MouseButton, ShiftState, double, double) { log.push_back("Mouse_dwn"); };
        box->FMouse_move = [this](TcadBox&, ShiftState, double, double) { log.push_back("Mouse_move"); };
        box->FMouse_up = [this](TcadBox&, MouseButton, ShiftState, double, double) { log.push_back("Mouse_up"); };
        box->FBanGo_Click = [this](TcadBox&, Sbuttontype, int32_t& n, int, int) {
            log.push_back("BanGo_Click");
            n = 0;
        };
    }
    void TearDown() override { g_log = nullptr; }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(DispatchTest, PressMoveReleaseRunInTheFixedOrder)
{
    box->MouseDown(MouseButton::Left, ssLeft, 10, 10);
    // The mode's own Down comes before the pick hooks, and the Mouse_dwn event closes the
    // sequence.
    EXPECT_EQ(log, (V{"Gesture_Down", "Down", "SenZyouTen2_Down", "Hitsuru_Down", "Mouse_dwn"}));
    log.clear();
    box->MouseMove(ssLeft, 12, 12);
    EXPECT_EQ(log, (V{"Ring_Move", "Gesture_Move", "Move", "Cursor_Set", "Mouse_move"}));
    log.clear();
    box->MouseUp(MouseButton::Left, 0, 12, 12);
    EXPECT_EQ(log, (V{"Ring_Up", "Hitsuru_Up", "SenZyouTen2_Up", "HitCommand_Up", "Up", "BanGo_Click",
                      "Mouse_up"}))
        << "pick hooks run reversed on release";
}

TEST_F(DispatchTest, BothButtonsRunNoHandler)
{
    // 7 is just a marker that the release has to leave alone.
    box->FMhan1 = 7;
    box->FUpsensentaku = true;
    box->MouseDown(MouseButton::Right, ssLeft | ssRight, 10, 10);
    EXPECT_EQ(log, (V{"Gesture_Down"}));
    EXPECT_EQ(box->S_button, _M_button::none);
    log.clear();
    // The fake Gesture_Down does not touch M_button, so the running gesture is set by hand. The
    // move must then skip the mode handler, Cursor_Set and the Mouse_move event.
    box->M_button = _M_button::Move;
    box->MouseMove(ssLeft | ssRight, 20, 20);
    EXPECT_EQ(log, (V{"Ring_Move", "Gesture_Move"}));
    log.clear();
    box->MouseUp(MouseButton::Right, ssLeft, 20, 20);
    EXPECT_EQ(log, (V{"Ring_Up", "Gesture_Up", "BanGo_Click"}));
    EXPECT_EQ(box->FMhan1, 7) << "a gesture release leaves FMhan1";

    log.clear();
    // With FUpsensentaku cleared and no button left in the shift state, BanGo_Click drops out of
    // the release.
    box->FUpsensentaku = false;
    box->MouseUp(MouseButton::Right, 0, 20, 20);
    EXPECT_EQ(log, (V{"Ring_Up", "Gesture_Up"}));
}

TEST_F(DispatchTest, AModeSwitchedOnReleaseGetsTheNewUpHandler)
{
    // Changes the mode in the middle of the release. Other_Up in the log instead of Up means the
    // handler is looked up after HitCommand_Up has run; a lookup at the start would still find
    // dtSen. The replacement writes no log entry of its own.
    services.gesture().HitCommand_Up = [](TcadBox& b, MouseButton, ShiftState, double, double) { b.FButonType = dtBox; };
    box->MouseUp(MouseButton::Left, 0, 5, 5);
    EXPECT_EQ(log, (V{"Ring_Up", "Hitsuru_Up", "SenZyouTen2_Up", "Other_Up", "BanGo_Click", "Mouse_up"}));
}

TEST_F(DispatchTest, NoModeStillFiresEventsAndModesPastTheTableSelectNothing)
{
    box->FButonType = dtNo;
    box->MouseUp(MouseButton::Left, 0, 5, 5);
    EXPECT_EQ(log, (V{"Ring_Up", "Hitsuru_Up", "SenZyouTen2_Up", "HitCommand_Up", "BanGo_Click", "Mouse_up"}));
    log.clear();
    // Mode 200 has to find no Down handler without disturbing the rest: the pick hooks and
    // Mouse_dwn still run.
    box->FButonType = static_cast<Sbuttontype>(200);
    box->MouseDown(MouseButton::Left, ssLeft, 10, 10);
    EXPECT_EQ(log, (V{"Gesture_Down", "SenZyouTen2_Down", "Hitsuru_Down", "Mouse_dwn"}));
}

TEST_F(DispatchTest, CtrlWithOneButtonSetsShiftHan)
{
    struct Case { uint8_t shift; bool expected; };
    // Ctrl counts together with left or right; adding Shift, or using the middle button, gives
    // false. The box is shared by the cases, so the third one also shows that a press resets a
    // flag left true by the second.
    const Case cases[] = {{ssCtrl | ssLeft, true}, {ssCtrl | ssRight, true},
                          {ssCtrl | ssShift | ssLeft, false}, {ssLeft, false}, {ssCtrl | ssMiddle, false}};
    for (const auto& c : cases) {
        box->MouseDown(MouseButton::Left, c.shift, 10, 10);
        EXPECT_EQ(box->Shift_Han, c.expected) << int(c.shift);
    }
    EXPECT_EQ(box->HintPt, host.cursorPos);
}

TEST_F(DispatchTest, PressStoresTheWorldPoint)
{
    // Pixel y grows downward and world y upward, so pixel (0, Height) is the bottom left corner,
    // which is the world point (left_x, left_y).
    box->MouseDown(MouseButton::Left, ssLeft, 0, box->Height);
    EXPECT_DOUBLE_EQ(box->DNstart.x, box->left_x);
    EXPECT_DOUBLE_EQ(box->DNstart.y, box->left_y);
}

TEST_F(DispatchTest, MiddleReleaseStepsTheWheelMode)
{
    box->FWheel_typ = 0;
    // With FWheel_typ 0 a middle release cycles 0, 1, 2, 0. The first expected value is 1, so the
    // test relies on a new box starting at 0.
    const uint8_t expected[] = {1, 2, 0, 1};
    for (uint8_t e : expected) {
        box->MouseUp(MouseButton::Middle, 0, 5, 5);
        EXPECT_EQ(box->Wheel_UD_LR, e);
    }
    box->Wheel_UD_LR = 7;
    box->MouseUp(MouseButton::Middle, 0, 5, 5);
    EXPECT_EQ(box->Wheel_UD_LR, 7) << "other values stay";
    // With FWheel_typ 1 a left release puts the value back to 0, here from 2.
    box->FWheel_typ = 1;
    box->Wheel_UD_LR = 2;
    box->MouseUp(MouseButton::Left, 0, 5, 5);
    EXPECT_EQ(box->Wheel_UD_LR, 0);
}

TEST_F(DispatchTest, ReleaseHidesTheHint)
{
    box->Hint_Hantei = true;
    box->MouseUp(MouseButton::Left, 0, 5, 5);
    EXPECT_FALSE(box->Hint_Hantei);
    EXPECT_EQ(host.hideHintCount, 1);
}

TEST_F(DispatchTest, SubCommandKeepsTheRunningMode)
{
    box->FButonType = dtNo;
    box->S_Switch = true;
    // The running mode is parked in FlgButonType while FButonType takes the sub-command.
    box->dtcommand_Stock(dtkakudo);
    EXPECT_EQ(box->FlgButonType, dtNo);
    EXPECT_EQ(box->FButonType, dtkakudo);
    EXPECT_FALSE(box->S_Switch);

    int erased = 0;
    services.copy().CopyData_Kesi = [&](TcadBox&, int, int flag, double, double, double, double, double, double, double) {
        EXPECT_EQ(flag, 10);
        ++erased;
    };
    box->FButonType = dtCopyFree;
    // P_Switch false together with on1 stands for a copy preview on screen. The third round
    // differs only in P_Switch, and there the count must stay at 1.
    box->P_Switch = false;
    box->FB_Switch = _Bswitch::on1;
    box->dtcommand_Stock(dtkakudo);
    EXPECT_EQ(erased, 1) << "the copy preview goes before the angle pick";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->FlgButonType, dtCopyFree);

    box->FButonType = dtCopyFree;
    box->P_Switch = true;
    box->FB_Switch = _Bswitch::on1;
    box->dtcommand_Stock(dtkakudo);
    EXPECT_EQ(erased, 1) << "nothing on screen, nothing erased";
}

TEST_F(DispatchTest, ArrowKeysPanTwentyFiveScreenMillimetres)
{
    const double before = box->left_x;
    EXPECT_TRUE(box->ChildKey(39));
    // Dividing by Fbairitu turns screen millimetres into world units, so the pan looks equally
    // long at any scale.
    EXPECT_NEAR(box->left_x - before, 25 / box->Fbairitu, 1e-9);
    box->Fkey_kasoku = 1;
    const double y = box->left_y;
    box->ChildKey(40);
    // Fkey_kasoku 1 lengthens the step by 15 percent: 25 * 1.15 = 28.75. Key 40 lowers left_y,
    // hence the swapped subtraction.
    EXPECT_NEAR(y - box->left_y, 28.75 / box->Fbairitu, 1e-9);
    EXPECT_EQ(box->FButonType, dtSen) << "the running command stays";
    EXPECT_FALSE(box->ChildKey(32));
    EXPECT_FALSE(box->ChildKey(41));
}

} // namespace dispatch_test
