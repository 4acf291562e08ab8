#pragma once
// Placed pictures, filled by the pictures family.

#include "canvas/slots/slot_types.h"

struct PictureSlots {
    // Placed pictures into the view.
    std::function<void(TcadBox&, platform::GdiCanvas&)> Picture_Draw =
        [](TcadBox&, platform::GdiCanvas&) {};
    // Placed pictures into print range bun_No.
    std::function<void(TcadBox&, platform::GdiCanvas&, uint8_t bun_No)> Picture_Print =
        [](TcadBox&, platform::GdiCanvas&, uint8_t) {};
    // True when a placed picture lies in the view window.
    std::function<bool(TcadBox&)> Picture_ViewCheck = [](TcadBox&) { return false; };
    // Adds an image file as a placed picture at the world origin on the write
    // group and layer, picked for moving, and announces it. Empty in a canvas
    // without the pictures family; callers then add nothing.
    std::function<void(TcadBox&, const QString& fname)> pictureAdd;

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Picture_Draw", Picture_Draw);
        f("Picture_Print", Picture_Print);
        f("Picture_ViewCheck", Picture_ViewCheck);
        f("pictureAdd", pictureAdd);
    }
};
