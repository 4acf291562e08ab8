#pragma once
// The cursor ring, filled by the canvas's ring.

#include "canvas/slots/slot_types.h"

struct RingSlots {
    // Cursor ring.
    std::function<void(TcadBox&)> Ring_Esc = [](TcadBox&) {};
    std::function<void(TcadBox&)> Ring_Draw = [](TcadBox&) {};
    PointSlot Ring_Move = [](TcadBox&, ShiftState, double, double) {};
    PointSlot Ring_Up = [](TcadBox&, ShiftState, double, double) {};
    PointSlot Cursor_Set = [](TcadBox&, ShiftState, double, double) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Ring_Esc", Ring_Esc);
        f("Ring_Draw", Ring_Draw);
        f("Ring_Move", Ring_Move);
        f("Ring_Up", Ring_Up);
        f("Cursor_Set", Cursor_Set);
    }
};
