#pragma once
// A canvas on the fake window whose notifications go to a bus of its own,
// handed to the test's hook: the harness of the tests that follow what a
// command tells its panel.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/shift_state.h"
#include "canvas/tcadbox.h"
#include "platform/notification_bus.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>

namespace canvastest {

struct CanvasWithBus {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
    std::unique_ptr<platform::NotificationBus> bus;
    platform::NotificationBus::HookToken token;

    // The bus with `hook` installed, then the canvas posting to it (the
    // registry and services as the test has filled them so far).
    void MakeCanvas(std::function<void(const QString& target, int message)> hook)
    {
        bus = std::make_unique<platform::NotificationBus>();
        token = bus->installHook(std::move(hook));
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->bus = bus.get();
    }

    // A press and its release at world (x, y) through the running mode's
    // handlers, then what they posted delivered.
    void Click(double x, double y, ShiftState s = ssLeft)
    {
        const ModeHandlers& h = registry.handlers(box->FButonType);
        ASSERT_TRUE(h.Down && h.Up);
        h.Down(*box, s, x, y);
        h.Up(*box, 0, x, y);
        bus->flush();
    }
    void Move(double x, double y) { registry.handlers(box->FButonType).Move(*box, 0, x, y); }

    // What the window does next: the area the canvas marked is painted again.
    void Repaint()
    {
        box->RepaintArea(host.invalidated, false);
        host.invalidated = QRegion();
    }

    // The canvas goes before its bus, the hook with the bus.
    void FreeCanvas()
    {
        box.reset();
        token.release();
        bus.reset();
    }
};

} // namespace canvastest
