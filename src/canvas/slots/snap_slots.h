#pragma once
// The right-click snap, filled by the snapping family.

#include "canvas/slots/slot_types.h"

struct SnapSlots {
    // The right-click snap of the store (snap/): moves (x, y) to the nearest
    // characteristic point near it; false, with (x, y) unchanged, when there
    // is none. Nothing snaps until it is filled.
    std::function<bool(Tdrawinp&, double& x, double& y, double bairitu, int hit_typ,
                       std::span<const Rdata> gridData, std::span<const Rmoziretu2> styles,
                       bool mozihit)>
        SenTanZa = [](Tdrawinp&, double&, double&, double, int, std::span<const Rdata>,
                      std::span<const Rmoziretu2>, bool) { return false; };

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("SenTanZa", SenTanZa);
    }
};
