/*
 * Exercises the two-button mouse gesture and the wheel of TcadBox against a fake host, with a
 * fresh canvas for each test. A press, a move and a release run through Gesture_Down, Gesture_Move
 * and Gesture_Up: the move sorts the drag into a click or a direction class, and the release acts
 * on it. The fixture's recorders stand in for the prompt, status and redraw services, so the tests
 * read back texts, a redraw count and the view fields. SetView writes those fields directly, which
 * gives a known scale and centre to start from.
 */
#include "canvas/drag_menu.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "platform/notification_bus.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace gestures_test {

namespace {

constexpr uint8_t kBoth = ssLeft | ssRight;

// One millimetre a pixel; a square 400 x 400 canvas showing -200 .. 200.
struct GestureTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
    // Members are destroyed in reverse order, so these vectors would go before box does; that is
    // why TearDown must reset box first.
    std::vector<QString> prompts, status;
    int drawits = 0;
    // Becomes the return value of Drawit, where true stands for a redraw that was interrupted.
    bool interruptDraw = false;

    void SetUp() override
    {
        // The recorders are assigned after the install, so they are what the slots hold when the
        // canvas is built.
        InstallGestureServices(services);
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& t, bool) { prompts.push_back(t); };
        services.prompt().Msg = [this](TcadBox&, const QString& t) { status.push_back(t); };
        services.redraw().Drawit = [this](TcadBox&, bool, bool) {
            ++drawits;
            return interruptDraw;
        };
        box = std::make_unique<TcadBox>(registry, services, &host, 25.4, 96.0);
        box->Resize(400, 400);
        SetView(1, 0, 0);
    }

    // The canvas calls back into the recorders while it is destroyed.
    void TearDown() override { box.reset(); }

    void SetView(double bairitu, double cx, double cy)
    {
        box->Fbairitu = bairitu;
        // Half the visible width: 400 pixels at scale 1 show 200 mm to either side, at scale 4
        // only 50 mm. Centre, edges and scale have to agree, so they are set together here.
        const double h = 200 / bairitu;
        box->center_x = cx;
        box->center_y = cy;
        box->left_x = cx - h;
        box->Right_x = cx + h;
        box->left_y = cy - h;
        box->Right_y = cy + h;
    }

    // A both-button press at p, a move to q, and the release of both.
    void Gesture(Tpointdbl p, Tpointdbl q)
    {
        box->Gesture_Down(kBoth, p.x, p.y);
        box->Gesture_Move(kBoth, q.x, q.y);
        box->Gesture_Up(0, q.x, q.y);
    }

    // A point 100 mm from the origin whose drag angle is exactly `deg`.
    static Tpointdbl AtAngle(double deg)
    {
        const double r = deg * std::acos(-1.0) / 180.0;
        const double dx = 100 * std::cos(r);
        double dy = 100 * std::sin(r);
        // The rounding in cos and sin can leave the angle a hair off, which would put a boundary
        // case in the wrong class. dy is moved by one representable double at a time until
        // DragAngle returns deg exactly. Raising dy raises the angle right of the origin and
        // lowers it left of it, hence the test on dx. The step limit turns an unreachable angle
        // into a failed check instead of an endless loop.
        for (int i = 0; i < 100000 && canvas::DragAngle(0, 0, dx, dy) != deg; ++i)
            dy = std::nextafter(dy, canvas::DragAngle(0, 0, dx, dy) < deg ? (dx > 0 ? 1e9 : -1e9)
                                                                         : (dx > 0 ? -1e9 : 1e9));
        EXPECT_EQ(canvas::DragAngle(0, 0, dx, dy), deg);
        return {dx, dy};
    }
};

} // namespace

TEST_F(GestureTest, DirectionClassesAtTheirBoundaries)
{
    // A boundary angle belongs to the class that begins there: 80 is already class 2 while 79.5 is
    // still 1, and 359 is class 0 while 358.5 is still 6. Class 0 spans the wrap, from 359 through
    // 0 up to just below 1.
    const std::pair<double, int> cases[] = {{80, 2},    {359, 0},   {270, 6},  {0.5, 0},
                                            {1, 1},     {79.5, 1},  {100, 3},  {157.5, 4},
                                            {202.5, 5}, {269.5, 5}, {358.5, 6}};
    for (auto [deg, cls] : cases) {
        const Tpointdbl q = AtAngle(deg);
        // No release follows, so the next press may find the gesture still open. Pressing at the
        // origin each time keeps the start point the same either way.
        box->Gesture_Down(kBoth, 0, 0);
        box->Gesture_Move(kBoth, q.x, q.y);
        EXPECT_EQ(box->M_button, _M_button::Dbl);
        EXPECT_EQ(box->FMDra_ichi, cls) << deg;
    }
    // The last row, 358.5 degrees, is class 6, so this is the prompt of that class.
    EXPECT_EQ(prompts.back(), QStringLiteral(u" 拡　大 "));
    EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
}

TEST_F(GestureTest, ClickUpTo15PixelsDragFrom16)
{
    box->Gesture_Down(kBoth, 50, 50);
    EXPECT_TRUE(box->FMclick_Han);
    // 15 pixels off on both axes is about 21 pixels in a straight line and still a click, so the
    // limit applies to x and y separately. The next two moves reach 16 on one axis alone and
    // become drags.
    box->Gesture_Move(kBoth, 65, 35);
    EXPECT_EQ(box->M_button, _M_button::Move);
    EXPECT_EQ(prompts.back(), QStringLiteral(u" 移　動 "));
    box->Gesture_Move(kBoth, 66, 50);
    EXPECT_EQ(box->M_button, _M_button::Dbl);
    box->Gesture_Move(kBoth, 50, 34);
    EXPECT_EQ(box->M_button, _M_button::Dbl);
    box->Gesture_Move(kBoth, 64, 36);
    EXPECT_EQ(box->M_button, _M_button::Move) << "back within 16 pixels is a click again";

    // Released as a click: the view moves 80% of the way to the press point.
    prompts.clear();
    // The press point (50, 50) counts, not the release point: 0.8 * 50 = 40 on both axes, and the
    // left edge follows at 40 - 200 = -160. Using the release point would give 51.2 and 28.8.
    box->Gesture_Up(0, 64, 36);
    EXPECT_DOUBLE_EQ(box->center_x, 40);
    EXPECT_DOUBLE_EQ(box->center_y, 40);
    EXPECT_DOUBLE_EQ(box->left_x, -160);
    EXPECT_EQ(drawits, 1);
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u" 移　動 ")});
    EXPECT_FALSE(box->FMclick_Han);
}

TEST_F(GestureTest, OneButtonReleasedKeepsTheStartPoint)
{
    box->Gesture_Down(kBoth, 10, 10);
    // The shift state names the buttons still held, so ssLeft means that just the right one came
    // up. The gesture stays open, and the second press must not replace its start point (10, 10).
    box->Gesture_Up(ssLeft, 10, 10);
    EXPECT_TRUE(box->Mc_Switch);
    EXPECT_EQ(drawits, 0);
    box->Gesture_Down(kBoth, 30, 30);
    EXPECT_DOUBLE_EQ(box->start.x, 10);
    // A move with no button held means the release was missed; it drops the gesture's state.
    box->Gesture_Move(0, 30, 30);
    EXPECT_EQ(box->M_button, _M_button::none);
    EXPECT_FALSE(box->Mc_Switch);
    EXPECT_FALSE(box->FMclick_Han);
}

TEST_F(GestureTest, StepwiseZoomOutWidensBy10_20_30)
{
    const double widen[] = {10, 20, 30};
    double edge = 200;
    for (double d : widen) {
        const double before = box->left_x;
        // A drag straight to the left, 180 degrees, is a stepwise zoom out. The edges go from 200
        // to 210, 230 and 260, as the step grows with bai_kaisu.
        Gesture({0, 0}, {-100, 0});
        edge += d;
        EXPECT_NEAR(box->left_x, before - d, 1e-9);
        EXPECT_NEAR(box->Right_x, edge, 1e-9);
        EXPECT_NEAR(box->left_y, -edge, 1e-9);
    }
    EXPECT_EQ(box->bai_kaisu, 3);
    EXPECT_EQ(drawits, 3);

    box->Gesture_Down(kBoth, 0, 0);
    box->Gesture_Up(0, 0, 0); // a click keeps the step
    EXPECT_EQ(box->bai_kaisu, 3);
    Gesture({0, 0}, {100, 100}); // whole view resets it
    EXPECT_EQ(box->bai_kaisu, 0);
}

TEST_F(GestureTest, SecondWholeViewDoesNotRedrawUntilAPan)
{
    Gesture({0, 0}, {100, 50});
    EXPECT_EQ(drawits, 1);
    EXPECT_EQ(box->dai_kaisu, 1);
    const double fitted = box->Fbairitu;
    // The first fit left dai_kaisu at 1, so repeating it changes nothing and skips the redraw.
    // View_Pan lifts that mark, and the following fit redraws again.
    Gesture({0, 0}, {100, 50});
    EXPECT_EQ(drawits, 1);
    EXPECT_DOUBLE_EQ(box->Fbairitu, fitted);
    box->View_Pan(5, 5);
    Gesture({0, 0}, {100, 50});
    EXPECT_EQ(drawits, 2);

    // Cleared by hand so that this fit does redraw; as Drawit reports an interruption, the mark
    // must stay 0 and the next fit may try again.
    box->dai_kaisu = 0;
    interruptDraw = true;
    Gesture({0, 0}, {100, 50});
    EXPECT_EQ(box->dai_kaisu, 0) << "an interrupted redraw does not count";
}

TEST_F(GestureTest, AFitAfterTheViewMovedOtherwiseRedraws)
{
    // Keys and zooms move the view without touching the marks of the two
    // fits; a fit that moves the view back must still show it.
    struct Case {
        const char* what;
        Tpointdbl drag; // in pixels: the gesture is told by its length on the screen
        std::function<void(TcadBox&)> move;
    };
    // The first drag points at about 27 degrees, in class 1; the second sits on the lower boundary
    // of class 3.
    const Tpointdbl whole{100, 50}, out = AtAngle(100);
    const std::vector<Case> cases{
        {"Page Up, whole view", whole, [](TcadBox& b) { b.ChildKey(33); }},
        {"Page Down, whole view", whole, [](TcadBox& b) { b.ChildKey(34); }},
        {"End, whole view", whole, [](TcadBox& b) { b.ChildKey(35); }},
        {"zoom, whole view", whole, [](TcadBox& b) { b.Hani_Zoom(-10, 10, 10, -10); }},
        {"Page Up, zoomed out", out, [](TcadBox& b) { b.ChildKey(33); }},
        {"zoom, zoomed out", out, [](TcadBox& b) { b.Hani_Zoom(-10, 10, 10, -10); }},
    };
    // Dividing by the current scale keeps the drag the same length in pixels at any zoom, so it
    // cannot shrink into a click.
    auto fit = [this](Tpointdbl drag) {
        const double k = box->Fbairitu;
        Gesture({box->center_x, box->center_y},
                {box->center_x + drag.x / k, box->center_y + drag.y / k});
    };
    for (const Case& c : cases) {
        fit(c.drag);
        const double fitted = box->Fbairitu;
        c.move(*box);
        // Without a real change of scale the second fit would have nothing to undo and the row
        // would prove nothing.
        ASSERT_NE(box->Fbairitu, fitted) << c.what;
        // Read after the move, so that redraws made by the move itself are not counted.
        const int before = drawits;
        fit(c.drag);
        EXPECT_EQ(box->Fbairitu, fitted) << c.what;
        EXPECT_EQ(drawits, before + 1) << c.what;
    }
}

TEST_F(GestureTest, PreviousViewSwitchesBetweenTheLastTwo)
{
    Gesture({0, 0}, {100, -100}); // zoom window A: 0 .. 100
    ASSERT_NEAR(box->left_x, 0, 1e-9);
    Gesture({10, -10}, {40, -40}); // zoom window B: 10 .. 40
    ASSERT_NEAR(box->left_x, 10, 1e-9);
    ASSERT_NEAR(box->Right_x, 40, 1e-9);

    const Tpointdbl back = {box->center_x, box->center_y};
    // At window B the scale is 400 / 30, so this drag is about 67 by 267 pixels at 256 degrees,
    // within class 5. The same direction used again returns to B: the two views are swapped, not
    // popped from a list.
    Gesture(back, {back.x - 5, back.y - 20}); // previous view
    EXPECT_EQ(box->FMDra_ichi, 5);
    EXPECT_NEAR(box->left_x, 0, 1e-9);
    EXPECT_NEAR(box->Right_x, 100, 1e-9);
    Gesture({50, -50}, {40, -90});
    EXPECT_NEAR(box->left_x, 10, 1e-9);
    EXPECT_NEAR(box->Right_x, 40, 1e-9);
}

TEST_F(GestureTest, LongUpwardDragHandsCommand38ToTheHost)
{
    box->FUpsensentaku = true;
    box->Gesture_Down(kBoth, 0, 0);
    // Straight up is 90 degrees, between the boundaries at 80 and 100. With FUpsensentaku set,
    // this length selects a command instead of a view change, so the release leaves view and
    // redraw count alone.
    box->Gesture_Move(kBoth, 0, 121);
    EXPECT_EQ(prompts.back(), QStringLiteral(u"線色線種"));
    const double lx = box->left_x;
    box->Gesture_Up(0, 0, 121);
    EXPECT_EQ(box->FKomand_ichi, 38);
    EXPECT_EQ(box->left_x, lx);
    EXPECT_EQ(drawits, 0);
    EXPECT_TRUE(box->Me_han);
}

TEST_F(GestureTest, ShiftWheelPostsOncePerNotchAndNothingForFNO)
{
    EnsureGuiApp();
    platform::NotificationBus bus;
    std::vector<int> got;
    auto token = bus.installHook([&](const QString&, int n) { got.push_back(n); });
    box->bus = &bus;
    box->Fmessage_name = QStringLiteral("TFRycad1");
    const double lx = box->left_x;
    // Both directions post the same number, and the false result goes with an untouched view. The
    // flush comes before the comparison so that pending posts have reached the hook.
    EXPECT_FALSE(box->DoMouseWheel(ssShift, 120, {}));
    EXPECT_FALSE(box->DoMouseWheel(ssShift, -120, {}));
    bus.flush();
    EXPECT_EQ(got, (std::vector<int>{1131, 1131}));
    EXPECT_EQ(box->left_x, lx);
    EXPECT_EQ(drawits, 0);

    box->Fmessage_name = QStringLiteral("FNO");
    box->DoMouseWheel(ssShift, 120, {});
    bus.flush();
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(GestureTest, WheelZoomKeepsThePointUnderTheCursorHorizontally)
{
    box->Mouseichi_x = 100;
    box->Mouseichi_y = 0;
    // The cursor is 300 pixels from the left edge. After zooming in by 1.2 that distance is 250
    // mm, so left_x must become -150 to keep it at 300 pixels.
    const double px = (100 - box->left_x) * box->Fbairitu;
    EXPECT_TRUE(box->DoMouseWheel(0, -120, {}));
    EXPECT_NEAR(box->Fbairitu, 1.2, 1e-12);
    EXPECT_NEAR((100 - box->left_x) * box->Fbairitu, px, 1e-9);
    EXPECT_EQ(status.back(), QStringLiteral(u"拡大表示"));
    EXPECT_EQ(drawits, 1);

    EXPECT_TRUE(box->DoMouseWheel(0, 120, {}));
    EXPECT_NEAR(box->Fbairitu, 1.0, 1e-12);
    EXPECT_EQ(status.back(), QStringLiteral(u"縮小表示"));
}

TEST_F(GestureTest, WheelFactorsAndSmallDeltas)
{
    struct Case { int32_t kasoku; bool scl; int delta; double factor; };
    // Acceleration 9 gives the same 1.2 as 0. A delta of 2 either way is ignored unless Fscl_han
    // is set; then the sign alone decides, and reversed: +1 zooms in, whereas -120 does so for a
    // normal wheel.
    const Case cases[] = {
        {0, false, -120, 1.2},  {9, false, -120, 1.2}, {1, false, -120, 1.25}, {6, false, -120, 1.5},
        {0, false, 2, 1.0},     {0, false, -2, 1.0},   {0, true, 1, 1.2},      {0, true, -3, 1 / 1.2},
        {0, true, 0, 1.0},      {0, false, 0, 1.0},
    };
    for (const Case& c : cases) {
        SetView(1, 0, 0);
        drawits = 0;
        box->FWheel_kasoku = c.kasoku;
        box->Fscl_han = c.scl;
        box->Mouseichi_x = box->Mouseichi_y = 0;
        EXPECT_TRUE(box->DoMouseWheel(0, c.delta, {}));
        EXPECT_NEAR(box->Fbairitu, c.factor, 1e-12) << c.kasoku << " " << c.delta;
        EXPECT_EQ(drawits, c.factor == 1.0 ? 0 : 1) << c.delta;
    }
}

TEST_F(GestureTest, WheelAtTheZoomLimitKeepsCentreAndWindowTogether)
{
    SetView(4e6, 0, 0); // 1e-4 mm wide: the next step in is refused
    // Off centre on purpose: if the refused step still shifted the centre towards the cursor, the
    // exact comparisons below would show it.
    box->Mouseichi_x = 3e-5;
    box->Mouseichi_y = 3e-5;
    drawits = 0;
    box->DoMouseWheel(0, -120, {});
    EXPECT_EQ(box->center_x, 0);
    EXPECT_EQ(box->center_y, 0);
    EXPECT_EQ(box->left_x, -200 / 4e6);
    EXPECT_EQ(box->Fbairitu, 4e6);
    EXPECT_EQ(drawits, 1) << "a refused step still redraws";
}

TEST_F(GestureTest, WheelScrollsInTheScrollModes)
{
    box->Wheel_UD_LR = 1;
    box->DoMouseWheel(0, 120, {});
    EXPECT_DOUBLE_EQ(box->center_y, 50);
    EXPECT_DOUBLE_EQ(box->Right_y, 250);
    EXPECT_EQ(status.back(), QStringLiteral(u"↑上移動"));
    box->DoMouseWheel(0, -120, {});
    EXPECT_DOUBLE_EQ(box->center_y, 0);
    EXPECT_EQ(status.back(), QStringLiteral(u"↓下移動"));

    box->Wheel_UD_LR = 2;
    box->DoMouseWheel(0, 120, {});
    EXPECT_DOUBLE_EQ(box->center_x, -50);
    EXPECT_EQ(status.back(), QStringLiteral(u"←左移動"));
    // A delta of 2 is not ignored here as it is when zooming: it scrolls a full 50 to the right,
    // although 120, of the same sign, goes left.
    box->DoMouseWheel(0, 2, {});
    EXPECT_DOUBLE_EQ(box->center_x, 0);
    EXPECT_EQ(status.back(), QStringLiteral(u"→右移動"));
    EXPECT_EQ(drawits, 4);
}

TEST_F(GestureTest, DispatcherHandsBothButtonPressesToTheGesture)
{
    // Through the mouse dispatchers: pixels in, the gesture's view out.
    box->MouseDown(MouseButton::Left, kBoth, 250, 150); // world (50, 50)
    EXPECT_TRUE(box->FMclick_Han);
    // The left button is still held at this release, so the gesture stays open until the second
    // one arrives with an empty state.
    box->MouseUp(MouseButton::Right, ssLeft, 250, 150);
    box->MouseUp(MouseButton::Left, 0, 250, 150);
    EXPECT_DOUBLE_EQ(box->center_x, 40);
    EXPECT_DOUBLE_EQ(box->center_y, 40);
}

} // namespace gestures_test
