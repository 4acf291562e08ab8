#include "platform/notification_bus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include "support/gui_app.h"

#include <optional>
#include <utility>
#include <vector>

namespace notification_bus_test {

using namespace platform;

namespace {


using Seen = std::vector<std::pair<QString, int>>;

class Bus : public ::testing::Test {
protected:
    void SetUp() override { EnsureGuiApp(); }

    NotificationBus::Hook recorder(Seen& seen, const QString& tag = QString())
    {
        return [&seen, tag](const QString& target, int n) {
            seen.push_back({tag.isEmpty() ? target : tag, n});
        };
    }

    NotificationBus bus;
};

} // namespace

TEST_F(Bus, DeliversLaterInPostingOrder)
{
    Seen seen;
    auto token = bus.installHook(recorder(seen));
    bus.post("TFRycad1", WM_USER + 100);
    bus.post("TFrame3", WM_USER + 101);
    bus.post("TFRycad1", WM_USER + 122);
    EXPECT_TRUE(seen.empty()) << "asynchronous";
    EXPECT_EQ(bus.pending(), 3);
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"TFRycad1", 1124}, {"TFrame3", 1125}, {"TFRycad1", 1146}}));
    EXPECT_EQ(bus.pending(), 0);
}

TEST_F(Bus, TheEventLoopDeliversToo)
{
    Seen seen;
    auto token = bus.installHook(recorder(seen));
    bus.post("TFRycad1", WM_USER + 107);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (Seen{{"TFRycad1", 1131}}));
}

TEST_F(Bus, FnoPostsNothing)
{
    Seen seen;
    auto token = bus.installHook(recorder(seen));
    bus.post("FNO", WM_USER + 100);
    EXPECT_EQ(bus.pending(), 0);
    bus.flush();
    EXPECT_TRUE(seen.empty());
}

TEST_F(Bus, ClassNamesWithoutAWindowStillReachTheHook)
{
    Seen seen;
    auto token = bus.installHook(recorder(seen));
    bus.post("NoSuchWindowClass", WM_USER + 120);
    bus.post("", WM_USER + 121);
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"NoSuchWindowClass", 1144}, {"", 1145}}));
}

TEST_F(Bus, HooksStackAndTokensGiveThePreviousOneBack)
{
    Seen seen;
    auto a = bus.installHook(recorder(seen, "A"));
    {
        auto b = bus.installHook(recorder(seen, "B"));
        bus.post("TFRycad1", 1);
        bus.flush();
    }
    bus.post("TFRycad1", 2);
    bus.flush();
    a.release();
    bus.post("TFRycad1", 3);
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"B", 1}, {"A", 2}}));
    EXPECT_FALSE(a.isInstalled());
}

TEST_F(Bus, ReleasingATokenBelowTheTopRemovesOnlyItsHook)
{
    Seen seen;
    auto a = bus.installHook(recorder(seen, "A"));
    auto b = bus.installHook(recorder(seen, "B"));
    auto c = bus.installHook(recorder(seen, "C"));
    b.release();
    bus.post("x", 1);
    bus.flush();
    c.release();
    bus.post("x", 2);
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"C", 1}, {"A", 2}}));
    EXPECT_TRUE(a.isInstalled());
}

TEST_F(Bus, AHookReleasedBeforeDeliveryNeverRuns)
{
    Seen seen;
    auto outer = bus.installHook(recorder(seen, "main"));
    std::optional<NotificationBus::HookToken> panel = bus.installHook(recorder(seen, "panel"));
    bus.post("TFRycad1", WM_USER + 106);
    panel.reset(); // the panel is freed before the message is handed over
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"main", 1130}}));

    outer.release();
    bus.post("TFRycad1", WM_USER + 106);
    bus.flush(); // no hook at all: the message is dropped
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Bus, AHookMayReleaseItselfOrInstallAnotherWhileRunning)
{
    Seen seen;
    auto base = bus.installHook(recorder(seen, "base"));
    std::optional<NotificationBus::HookToken> self;
    std::optional<NotificationBus::HookToken> next;
    self = bus.installHook([&](const QString&, int n) {
        seen.push_back({"self", n});
        self.reset();
        next = bus.installHook(recorder(seen, "next"));
    });
    bus.post("x", 1);
    bus.post("x", 2);
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"self", 1}, {"next", 2}}));
}

TEST_F(Bus, MovedTokensKeepTheirHookAndOutliveTheBus)
{
    Seen seen;
    NotificationBus::HookToken kept;
    {
        auto t = bus.installHook(recorder(seen, "moved"));
        kept = std::move(t);
    }
    bus.post("x", 5);
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"moved", 5}}));

    NotificationBus::HookToken late;
    {
        NotificationBus other;
        late = other.installHook(recorder(seen));
        other.post("x", 6); // dropped with the bus
    }
    EXPECT_FALSE(late.isInstalled());
    late.release();
}

TEST_F(Bus, AnExceptionInAHookDoesNotEscapeTheEventHandler)
{
    Seen seen;
    auto base = bus.installHook(recorder(seen));
    auto thrower = bus.installHook([](const QString&, int) { throw std::runtime_error("boom"); });
    bus.post("x", 1);
    EXPECT_NO_THROW(bus.flush());
    thrower.release();
    bus.post("x", 2);
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"x", 2}}));
}

TEST_F(Bus, ADecliningHookPassesTheNoticesItDoesNotWantToTheHookBelow)
{
    Seen panel, window;
    auto below = bus.installHook(recorder(panel, "panel"));
    bool taking = true;
    auto top = bus.installDecliningHook([&](const QString&, int n) {
        if (n != WM_USER + 121 || !taking)
            return false;
        window.push_back({"window", n});
        return true;
    });
    bus.post("x", WM_USER + 106);
    bus.post("x", WM_USER + 121);
    bus.flush();
    EXPECT_EQ(panel, (Seen{{"panel", WM_USER + 106}}));
    EXPECT_EQ(window, (Seen{{"window", WM_USER + 121}})) << "a taking hook keeps its notice";
    taking = false;
    bus.post("x", WM_USER + 121);
    bus.flush();
    EXPECT_EQ(panel.back(), (std::pair<QString, int>{"panel", WM_USER + 121}));
    top.release();
    bus.post("x", WM_USER + 100);
    bus.flush();
    EXPECT_EQ(panel.back(), (std::pair<QString, int>{"panel", WM_USER + 100}));
}

TEST_F(Bus, AHookReleasedByTheOneAboveItIsPassedOver)
{
    Seen seen;
    auto bottom = bus.installHook(recorder(seen, "bottom"));
    auto middle = bus.installHook(recorder(seen, "middle"));
    auto top = bus.installDecliningHook([&](const QString&, int) {
        middle.release();
        return false;
    });
    bus.post("x", 3);
    bus.flush();
    EXPECT_EQ(seen, (Seen{{"bottom", 3}}));
}

TEST_F(Bus, TheProgramsBusIsOne)
{
    EXPECT_EQ(&NotificationBus::instance(), &NotificationBus::instance());
}

} // namespace notification_bus_test
