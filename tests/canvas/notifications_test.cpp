/*
 * Posts notices from a canvas and compares what a receiving hook gets: the target name and the
 * message number of each delivery. The fixture's hook appends to a list, and posting only queues,
 * so a test posts first, flushes the bus and then compares the whole list, order included.
 */
#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "platform/notification_bus.h"
#include "support/canvas_with_bus.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace notifications_test {

namespace {

using platform::WM_USER;
using Received = std::vector<std::pair<QString, int>>;

struct NotificationsTest : ::testing::Test, canvastest::CanvasWithBus {
    Received received;

    void SetUp() override
    {
        EnsureGuiApp();
        MakeCanvas(
            [this](const QString& target, int message) { received.emplace_back(target, message); });
    }

    void TearDown() override { FreeCanvas(); }
};

} // namespace

TEST_F(NotificationsTest, ANewCanvasTellsNobody)
{
    // Under this name posts are dropped before they are queued, so pending() is 0 even ahead of
    // the flush.
    EXPECT_EQ(box->Fmessage_name, QStringLiteral("FNO"));
    for (int n = 100; n <= 122; ++n)
        box->PostNotification(n);
    box->PostAnglePickNotification(dtDraf); // would address "TFrame3"
    box->PostAnglePickNotification(dtDrafRen);
    box->PostAnglePickNotification(dtkakudo);
    EXPECT_EQ(bus->pending(), 0);
    bus->flush();
    EXPECT_TRUE(received.empty());
}

TEST_F(NotificationsTest, MessagesReachTheHookAfterTheRoutineInPostingOrder)
{
    // No window has this class: the message still reaches the hook.
    box->Fmessage_name = QStringLiteral("TNoSuchWindow");
    box->PostNotification(canvas_notice::StepDone);
    box->PostAnglePickNotification(dtDraf);
    box->PostAnglePickNotification(dtSenkankaku);
    box->PostNotification(canvas_notice::PicturePlaced);
    EXPECT_TRUE(received.empty()) << "posted, not sent";
    bus->flush();
    // A notice arrives as WM_USER plus its number. Both angle picks carry 101, but dtDraf goes to
    // TFrame3 and dtSenkankaku to the canvas's own target.
    const Received expected = {
        {QStringLiteral("TNoSuchWindow"), WM_USER + 100},
        {QStringLiteral("TFrame3"), WM_USER + 101},
        {QStringLiteral("TNoSuchWindow"), WM_USER + 101},
        {QStringLiteral("TNoSuchWindow"), WM_USER + 122},
    };
    EXPECT_EQ(received, expected);
}

TEST_F(NotificationsTest, OnlyTheCanvasNumbersArePosted)
{
    box->Fmessage_name = QStringLiteral("TFRycad1");
    // 99 and 123 lie just outside 100 to 122, while 104 and 108 are refused inside it. 1124 is
    // WM_USER + 100, a number with the offset already added.
    for (int n : {99, 104, 108, 123, -1, 1124})
        box->PostNotification(n);
    box->PostAnglePickNotification(dtDrafRen);
    box->PostNotification(107);
    bus->flush();
    const Received expected = {
        {QStringLiteral("TFrame3"), WM_USER + 101},
        {QStringLiteral("TFRycad1"), WM_USER + 107},
    };
    EXPECT_EQ(received, expected);
}

} // namespace notifications_test
