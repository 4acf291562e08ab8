#pragma once
// Both-button gestures and the commands of the drag-direction menu, filled by
// the canvas's gestures and hit commands.

#include "canvas/slots/slot_types.h"

struct GestureSlots {
    // Both-button gestures.
    PointSlot Gesture_Down = [](TcadBox&, ShiftState, double, double) {};
    PointSlot Gesture_Move = [](TcadBox&, ShiftState, double, double) {};
    PointSlot Gesture_Up = [](TcadBox&, ShiftState, double, double) {};
    // The command chosen in the drag-direction menu, run on the release.
    std::function<void(TcadBox&, MouseButton, ShiftState, double x, double y)> HitCommand_Up =
        [](TcadBox&, MouseButton, ShiftState, double, double) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Gesture_Down", Gesture_Down);
        f("Gesture_Move", Gesture_Move);
        f("Gesture_Up", Gesture_Up);
        f("HitCommand_Up", HitCommand_Up);
    }
};
