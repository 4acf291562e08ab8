// The busy cursor of long steps: what the window system is asked while the
// GUI thread works on one event for longer than a moment, and while a step
// waits in a nested loop for the user.

#include "platform/long_steps.h"
#include "support/gui_app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>

namespace long_steps_test {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What a user's click does on the GUI thread: whatever the object's
// handler runs, from the delivery of one event.
class Target : public QObject {
public:
    std::function<void()> step;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (step)
            step();
        return true;
    }
};

struct LongSteps : ::testing::Test {
    Target target;

    void SetUp() override
    {
        EnsureGuiApp();
        platform::WatchLongSteps();
        // Whatever an earlier case left under way ends at this turn.
        QCoreApplication::processEvents();
        platform::ForgetBusyCursorAsks();
    }

    // Runs `step` as the delivery of one event, then lets the loop turn as
    // it does after every event; the time the event was sent.
    Clock::time_point step(std::function<void()> work)
    {
        target.step = std::move(work);
        QEvent e(QEvent::User);
        const Clock::time_point start = Clock::now();
        QCoreApplication::sendEvent(&target, &e);
        QCoreApplication::processEvents();
        return start;
    }
    // The same, then the window waits for the user a moment.
    Clock::time_point run(std::function<void()> work)
    {
        const Clock::time_point start = step(std::move(work));
        pause();
        return start;
    }
    static void pause()
    {
        QThread::msleep(30);
        QCoreApplication::processEvents();
    }

    static double msBetween(Clock::time_point a, Clock::time_point b)
    {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }
    // The ask shows (or takes away) the busy cursor, `ms` at most after
    // `from` and not before it.
    static void expectAsk(const platform::BusyCursorAsk& ask, bool busy, Clock::time_point from,
                          double ms)
    {
        EXPECT_EQ(ask.busy, busy);
        EXPECT_GE(msBetween(from, ask.at), 0.0);
        EXPECT_LE(msBetween(from, ask.at), ms);
    }
};

} // namespace

// A step of a few milliseconds, thirty of them with the window waiting for
// the user between them, one of 200 ms, and a drag of a second whose moves
// of 4 ms come every 10 ms never ask for the busy cursor: nothing flickers.
TEST_F(LongSteps, QuickStepsLeaveTheCursorAlone)
{
    for (int i = 0; i < 30; ++i)
        run([] { QThread::msleep(2); });
    run([] { QThread::msleep(200); });
    for (int i = 0; i < 100; ++i) {
        step([] { QThread::msleep(4); });
        QThread::msleep(6);
    }
    pause();
    EXPECT_TRUE(platform::BusyCursorAsks().empty());
    EXPECT_FALSE(platform::BusyCursorShown());
}

// A step of 700 ms: the busy cursor asked for after 300 ms (well within the
// first half second), shown while the step works, and taken away once the
// loop turns again.
TEST_F(LongSteps, AStepLongerThanAMomentShowsTheBusyCursorUntilItEnds)
{
    bool shownWhileWorking = false;
    Clock::time_point ended;
    const Clock::time_point start = run([&] {
        QThread::msleep(700);
        shownWhileWorking = platform::BusyCursorShown();
        ended = Clock::now();
    });
    const auto asks = platform::BusyCursorAsks();
    ASSERT_EQ(asks.size(), 2u);
    expectAsk(asks[0], true, start, 500);
    EXPECT_GE(msBetween(start, asks[0].at), double(platform::kBusyAfter.count()));
    EXPECT_TRUE(shownWhileWorking);
    expectAsk(asks[1], false, ended, 100);
    EXPECT_FALSE(platform::BusyCursorShown());
}

// Steps that follow one another with no wait between (the queued work of one
// click: its posted notices, the repaint) are one wait for the user: the
// busy cursor comes 300 ms after the first began and stays until the last
// has ended.
TEST_F(LongSteps, StepsQueuedOneAfterTheOtherShowTheBusyCursorOnce)
{
    const Clock::time_point start = step([] { QThread::msleep(200); });
    step([] { QThread::msleep(200); });
    Clock::time_point ended;
    step([&] {
        QThread::msleep(200);
        ended = Clock::now();
    });
    pause();
    const auto asks = platform::BusyCursorAsks();
    ASSERT_EQ(asks.size(), 2u);
    expectAsk(asks[0], true, start, 500);
    expectAsk(asks[1], false, ended, 100);
}

// What a filter of the whole application does with an event it takes for
// itself (a key it answers as a shortcut), installed after the watch began:
// the step is watched as any other.
TEST_F(LongSteps, AStepAnApplicationFilterTakesIsWatchedToo)
{
    struct Taker : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return false;
            QThread::msleep(500);
            return true;
        }
    } taker;
    QCoreApplication::instance()->installEventFilter(&taker);
    const Clock::time_point start = run([] {});
    QCoreApplication::instance()->removeEventFilter(&taker);
    const auto asks = platform::BusyCursorAsks();
    ASSERT_EQ(asks.size(), 2u);
    expectAsk(asks[0], true, start, 500);
    EXPECT_FALSE(asks[1].busy);
}

// A step works 500 ms, then waits 600 ms in a nested loop (a message box, a
// dialog) and works 500 ms more once it hands back: the busy cursor comes,
// goes as the nested loop begins to wait, stays away while it waits, comes
// again within half a second of the hand back, and goes at the end.
TEST_F(LongSteps, AStepWaitingInANestedLoopGivesTheArrowBackWhileItWaits)
{
    bool shownWhileWaiting = true;
    Clock::time_point waitFrom, waitTo;
    const Clock::time_point start = run([&] {
        QThread::msleep(500);
        QEventLoop loop;
        QTimer::singleShot(300, &loop, [&] { shownWhileWaiting = platform::BusyCursorShown(); });
        QTimer::singleShot(600, &loop, &QEventLoop::quit);
        waitFrom = Clock::now();
        loop.exec();
        waitTo = Clock::now();
        QThread::msleep(500);
    });
    const auto asks = platform::BusyCursorAsks();
    ASSERT_EQ(asks.size(), 4u);
    expectAsk(asks[0], true, start, 500);
    expectAsk(asks[1], false, waitFrom, 100); // the arrow as the wait begins
    EXPECT_FALSE(shownWhileWaiting);
    expectAsk(asks[2], true, waitTo, 500); // not while it waited
    EXPECT_FALSE(asks[3].busy);
    EXPECT_FALSE(platform::BusyCursorShown());
}

} // namespace long_steps_test
