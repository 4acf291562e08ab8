#pragma once
// Continuous drawing, filled by the drawing family.

#include "canvas/slots/slot_types.h"

struct DrawSlots {
    std::function<void(TcadBox&, bool _Tan_ren)> DrafRen_ZikouDraggu = [](TcadBox&, bool) {};
    // Paints the records of the pending continuous line (MyRenZokuSen) with
    // the pen the caller set.
    std::function<void(TcadBox&)> RenZokuSen_Paint = [](TcadBox&) {};
    // The convex rounding of the corner between two lines (the corner-trim
    // computation of the trimming commands, rounding kind 2): both lines,
    // picked at their midpoints, are cut back from their crossing by `size`
    // and joined by the arc tangent to both there. True with the shortened
    // lines in a and b and the arc (centre, radius, start and end angle,
    // tilt) in `arc`; false when no rounding came out.
    std::function<bool(Rdata& a, Rdata& b, Rdata& arc, double size)> KeisanMentori_Round =
        [](Rdata&, Rdata&, Rdata&, double) { return false; };

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("DrafRen_ZikouDraggu", DrafRen_ZikouDraggu);
        f("RenZokuSen_Paint", RenZokuSen_Paint);
        f("KeisanMentori_Round", KeisanMentori_Round);
    }
};
