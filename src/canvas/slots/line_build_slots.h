#pragma once
// Batch line edits, filled by the line construction family.

#include "canvas/slots/slot_types.h"

struct LineBuildSlots {
    // The routines of the families that the hit commands run.
    std::function<void(TcadBox&)> iikatusinexe = [](TcadBox&) {};
    std::function<void(TcadBox&)> iikatuBubunexe = [](TcadBox&) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("iikatusinexe", iikatusinexe);
        f("iikatuBubunexe", iikatuBubunexe);
    }
};
