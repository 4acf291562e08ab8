/*
 * Checks the input probes that answer Windows-style polling of buttons, keys and the cursor. The
 * scripted probe is driven directly, either by setting a standing state or by giving a list of
 * states used up one per query. The event-driven probes are never handed the object the events go
 * to: the fixture sends Qt mouse and key events to a bare QObject, and the probe has to pick them
 * up through the application. A probe must therefore exist before the events it is to report, and
 * the application before both.
 */
#include "platform/input_probe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include "support/gui_app.h"
#include <QKeyEvent>
#include <QMouseEvent>

namespace input_probe_test {

using namespace platform;

namespace {


using State = ScriptedInputProbe::State;

} // namespace

TEST(ScriptedProbe, StandingStateReadsBack)
{
    ScriptedInputProbe probe;
    EXPECT_FALSE(probe.isDown(VK_LBUTTON));
    probe.setDown(VK_LBUTTON, true);
    probe.setDown(VK_RBUTTON, true);
    probe.setDown(VK_ESCAPE, true);
    probe.setCursorPos(QPoint(120, 80));
    EXPECT_TRUE(probe.isDown(VK_LBUTTON));
    EXPECT_TRUE(probe.isDown(VK_RBUTTON));
    EXPECT_FALSE(probe.isDown(VK_MBUTTON));
    // Windows reports a held key in the high bit of a 16-bit result, so that bit is masked out
    // before comparing; the test of an untouched key below wants the whole result to be 0.
    EXPECT_EQ(probe.GetAsyncKeyState(VK_ESCAPE) & 0x8000, 0x8000);
    EXPECT_EQ(probe.GetAsyncKeyState(VK_SCROLL), 0);
    EXPECT_EQ(probe.cursorPos(), QPoint(120, 80));
    probe.setDown(VK_LBUTTON, false);
    EXPECT_FALSE(probe.isDown(VK_LBUTTON));
    EXPECT_FALSE(probe.isDown(0)) << "out of range";
    EXPECT_FALSE(probe.isDown(1000));
    probe.releaseAll();
    EXPECT_FALSE(probe.isDown(VK_RBUTTON));
    // Each read counts, setters do not: nine isDown and GetAsyncKeyState calls before releaseAll,
    // the two out-of-range codes among them, one cursorPos and one isDown after it make 11.
    EXPECT_EQ(probe.queries(), 11);
}

TEST(ScriptedProbe, ScriptGivesOneStatePerQueryAndKeepsTheLast)
{
    ScriptedInputProbe probe;
    // Queries 1 and 2 use up the two empty states, so the third and all later ones meet the state
    // with both buttons down and the cursor at (3, 4).
    probe.setScript({State::of({}), State::of({}), State::of({VK_LBUTTON, VK_RBUTTON}, QPoint(3, 4))});
    // An entry test reading both buttons sees them up ...
    EXPECT_FALSE(probe.isDown(VK_LBUTTON));
    EXPECT_FALSE(probe.isDown(VK_RBUTTON));
    // ... and every later poll sees them held.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(probe.isDown(VK_LBUTTON));
        EXPECT_TRUE(probe.isDown(VK_RBUTTON));
    }
    EXPECT_EQ(probe.cursorPos(), QPoint(3, 4));
    // Setting a key ends the script, keeping what it reached.
    probe.setDown(VK_RBUTTON, false);
    EXPECT_TRUE(probe.isDown(VK_LBUTTON));
    EXPECT_FALSE(probe.isDown(VK_RBUTTON));
}

class EventFilterProbe : public ::testing::Test {
protected:
    void SetUp() override { EnsureGuiApp(); }

    // The local position stays at (1, 1) while the global one varies, so a cursor check passes
    // only if the probe reads the global position. As in Qt, buttons is the state after the event:
    // a press includes its own button, a release leaves it out.
    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint global)
    {
        QMouseEvent e(type, QPointF(1, 1), QPointF(global), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &e);
    }

    void key(QEvent::Type type, int qtKey, bool autoRepeat = false)
    {
        QKeyEvent e(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&target, &e);
    }

    QObject target;
};

TEST_F(EventFilterProbe, FollowsButtonPressesReleasesAndTheCursor)
{
    EventFilterInputProbe probe;
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(100, 50));
    EXPECT_TRUE(probe.isDown(VK_LBUTTON));
    EXPECT_FALSE(probe.isDown(VK_RBUTTON));
    EXPECT_EQ(probe.cursorPos(), QPoint(100, 50));

    mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, QPoint(101, 50));
    EXPECT_TRUE(probe.isDown(VK_LBUTTON));
    EXPECT_TRUE(probe.isDown(VK_RBUTTON));

    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, QPoint(140, 70));
    EXPECT_EQ(probe.cursorPos(), QPoint(140, 70));

    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, QPoint(140, 70));
    EXPECT_FALSE(probe.isDown(VK_LBUTTON));
    EXPECT_TRUE(probe.isDown(VK_RBUTTON));

    mouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::RightButton | Qt::MiddleButton, QPoint(1, 2));
    EXPECT_TRUE(probe.isDown(VK_MBUTTON));
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::MiddleButton, QPoint(1, 2));
    EXPECT_FALSE(probe.isDown(VK_RBUTTON));
}

TEST_F(EventFilterProbe, FollowsThePolledKeysThroughAutoRepeat)
{
    EventFilterInputProbe probe;
    const std::pair<int, int> keys[] = {
        {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
        {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},        {Qt::Key_Right, VK_RIGHT},
        {Qt::Key_Down, VK_DOWN},     {Qt::Key_ScrollLock, VK_SCROLL},
    };
    for (const auto& [qtKey, vk] : keys) {
        EXPECT_FALSE(probe.isDown(vk)) << vk;
        key(QEvent::KeyPress, qtKey);
        EXPECT_TRUE(probe.isDown(vk)) << vk;
        // Auto-repeat arrives as flagged release and press pairs while the key is physically down;
        // only the unflagged release further on lets it go.
        key(QEvent::KeyRelease, qtKey, true);
        key(QEvent::KeyPress, qtKey, true);
        EXPECT_TRUE(probe.isDown(vk)) << "auto-repeat keeps it held: " << vk;
        key(QEvent::KeyRelease, qtKey);
        EXPECT_FALSE(probe.isDown(vk)) << vk;
    }
    key(QEvent::KeyPress, Qt::Key_A);
    // The sweep covers the codes of the eight keys above too, so it relies on each having been
    // released in its turn.
    for (int vk = 0; vk < 256; ++vk)
        EXPECT_FALSE(probe.isDown(vk)) << "other keys are not tracked: " << vk;
}

TEST_F(EventFilterProbe, LeavingTheApplicationForgetsHeldButtons)
{
    EventFilterInputProbe probe;
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    key(QEvent::KeyPress, Qt::Key_Escape);
    // Once another application is active, the releases go there, so a button or key still marked
    // as held would stay down for good.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(&target, &deactivate);
    EXPECT_FALSE(probe.isDown(VK_LBUTTON));
    EXPECT_FALSE(probe.isDown(VK_ESCAPE));
}

TEST_F(EventFilterProbe, StopsWatchingWhenDestroyed)
{
    {
        EventFilterInputProbe probe;
    }
    // Would crash under the sanitizers if the filter were still installed.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    // Built after the press, so it must start with the button up: nothing carries over from the
    // earlier probe or from events sent before it existed.
    EventFilterInputProbe fresh;
    EXPECT_FALSE(fresh.isDown(VK_LBUTTON));
}

TEST_F(EventFilterProbe, SystemProbeAnswersFromEventsAwayFromX11)
{
    SystemInputProbe probe;
    // On X11 the answers come from the server's real pointer and keyboard, which events sent
    // inside the process do not change.
    if (probe.isLive())
        GTEST_SKIP() << "running on X11: the probe asks the X server";
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(7, 9));
    key(QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(probe.isDown(VK_LBUTTON));
    EXPECT_TRUE(probe.isDown(VK_ESCAPE));
    EXPECT_EQ(probe.cursorPos(), QPoint(7, 9));
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(7, 9));
    EXPECT_FALSE(probe.isDown(VK_LBUTTON));
}

} // namespace input_probe_test
