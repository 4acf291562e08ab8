#pragma once
// Member figures, filled by the member commands.

#include "canvas/slots/slot_types.h"

struct MemberSlots {
    // The line picked for a line symbol (MyBuzai's SenkiData1); null while
    // no member-figure object exists.
    std::function<const Rdata*(TcadBox&)> SenkiData1 = [](TcadBox&) -> const Rdata* {
        return nullptr;
    };

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("SenkiData1", SenkiData1);
    }
};
