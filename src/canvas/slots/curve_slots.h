#pragma once
// Curves and the polygon outline, filled by the curve family.

#include "canvas/slots/slot_types.h"

struct CurveSlots {
    std::function<void(TcadBox&, bool _Han)> SupuLine_Zikou = [](TcadBox&, bool) {};
    // Removes the last vertex of the polygon outline being entered. Nothing
    // until the curve family fills it.
    std::function<void(TcadBox&)> SupuLine_Back = [](TcadBox&) {};
    std::function<void(TcadBox&)> kyokusen3ten_Zikou = [](TcadBox&) {};
    // Takes the last pending arc of the continuous arcs back.
    std::function<void(TcadBox&)> kyokusen3ten_Back = [](TcadBox&) {};
    // Replaces the marked lines by their hand-drawn pieces (the curve
    // panel's 実行).
    std::function<void(TcadBox&)> All_RandomHen = [](TcadBox&) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("SupuLine_Zikou", SupuLine_Zikou);
        f("SupuLine_Back", SupuLine_Back);
        f("kyokusen3ten_Zikou", kyokusen3ten_Zikou);
        f("kyokusen3ten_Back", kyokusen3ten_Back);
        f("All_RandomHen", All_RandomHen);
    }
};
