#pragma once
// Batch line edits (filled by the batch edit family) and the chamfer by range.

#include "canvas/slots/slot_types.h"

struct LineBuildSlots {
    // The routines of the families that the hit commands run.
    std::function<void(TcadBox&)> iikatusinexe = [](TcadBox&) {};
    std::function<void(TcadBox&)> iikatuBubunexe = [](TcadBox&) {};
    // The chamfer of the two lines whose ends lie in the rectangle
    // (x1, y1)-(x2, y2) along kakudo, one undo step; it shows its own
    // refusal. True when it ran, as the chamfer family's always does: the
    // drag box then counts as the last command given (FKomand_ichi). The
    // default, on a canvas no family filled, answers false, and the box
    // ends as after a button it does not know.
    std::function<bool(TcadBox&, double x1, double y1, double x2, double y2, double kakudo)>
        Mentori_Hani = [](TcadBox&, double, double, double, double, double) { return false; };

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("iikatusinexe", iikatusinexe);
        f("iikatuBubunexe", iikatuBubunexe);
        f("Mentori_Hani", Mentori_Hani);
    }
};
