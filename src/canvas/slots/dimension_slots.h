#pragma once
// Dimensions, filled by the dimension commands.

#include "canvas/slots/slot_types.h"

struct DimensionSlots {
    // The reference lines of the running dimension-line command, extended to
    // the view and painted on FCanvas (nothing in other modes).
    std::function<void(TcadBox&)> Sunposen_View = [](TcadBox&) {};
    std::function<void(TcadBox&, bool _Tan_ren)> RenSunpo_ZikouDraggu = [](TcadBox&, bool) {};
    // The parallels of the range-selected lines (the parallel-line panel's
    // 確定); the panel offers it only once its mode has handlers.
    std::function<void(TcadBox&)> FukusenHaniKakutei = [](TcadBox&) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Sunposen_View", Sunposen_View);
        f("RenSunpo_ZikouDraggu", RenSunpo_ZikouDraggu);
        f("FukusenHaniKakutei", FukusenHaniKakutei);
    }
};
