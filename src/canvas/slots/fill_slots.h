#pragma once
// Colour fills and the kept hatch boundary, filled by the hatching and fills
// family.

#include "canvas/slots/slot_types.h"

class QDeadlineTimer;

// Works on a long drawing until the deadline has passed (a step at least);
// true when it is done.
using FillStepper = std::function<bool(const QDeadlineTimer&)>;

struct FillSlots {
    // Colour fills: kind 0 the screen form, 1 the print form of range `a`,
    // 2 the metafile form; Ironuri_Draw2 the screen form that the Direct2D
    // redraw runs on the GDI canvas, Ironuri_Drawd the fills on a Direct2D
    // canvas.
    std::function<void(TcadBox&, platform::GdiCanvas&, int kind, int a)> Ironuri_Draw =
        [](TcadBox&, platform::GdiCanvas&, int, int) {};
    std::function<void(TcadBox&, platform::GdiCanvas&, int kind, int a)> Ironuri_Draw2 =
        [](TcadBox&, platform::GdiCanvas&, int, int) {};
    std::function<void(TcadBox&, platform::Direct2DCanvas&, int kind, int a)> Ironuri_Drawd =
        [](TcadBox&, platform::Direct2DCanvas&, int, int) {};
    // Ironuri_Draw's forms 1 and 2 in steps, for a print that goes on
    // answering while a sheet of many fills is composed.
    std::function<FillStepper(TcadBox&, platform::GdiCanvas&, int kind, int a)> Ironuri_Steps =
        [](TcadBox&, platform::GdiCanvas&, int, int) {
            return FillStepper([](const QDeadlineTimer&) { return true; });
        };
    // Rebuilds the colour-fill regions from the lines and arcs on the
    // editable paint layers 13, 14 and 15 of every group whose ironuri_Typ
    // is not 2.
    std::function<void(Tdrawinp&)> iro_out = [](Tdrawinp&) {};
    // Drops the hatch boundary that is kept between commands (erased and
    // freed with `all`); nothing is kept until it is filled.
    std::function<void(TcadBox&, bool all)> Hachiten_esc = [](TcadBox&, bool) {};
    // The hatch panel's buttons: one step back on the boundary, and the
    // commits of the point and rectangle boundary and of the range.
    std::function<void(TcadBox&)> HachitenBack = [](TcadBox&) {};
    std::function<void(TcadBox&)> Hachiten_keisan = [](TcadBox&) {};
    std::function<void(TcadBox&)> HachiHani_keisan = [](TcadBox&) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Ironuri_Draw", Ironuri_Draw);
        f("Ironuri_Draw2", Ironuri_Draw2);
        f("Ironuri_Drawd", Ironuri_Drawd);
        f("Ironuri_Steps", Ironuri_Steps);
        f("iro_out", iro_out);
        f("Hachiten_esc", Hachiten_esc);
        f("HachitenBack", HachitenBack);
        f("Hachiten_keisan", Hachiten_keisan);
        f("HachiHani_keisan", HachiHani_keisan);
    }
};
