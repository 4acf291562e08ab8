#pragma once
// The full redraw and the looks of single figures, filled by the redraw and
// the selection looks.

#include "canvas/slots/slot_types.h"

#include <cstddef>
#include <span>

struct RedrawSlots {
    // The full redraw; true when the user interrupted it.
    std::function<bool(TcadBox&, bool _phan, bool waku_han2)> Drawit =
        [](TcadBox&, bool, bool) { return false; };
    // Ends the highlight of a picked figure (nothing for -1).
    std::function<void(TcadBox&, int index)> Zukei_Redraw = [](TcadBox&, int) {};
    // Draws the figure figures[index] in the selected look (`selected`) or in
    // its own look, on the GDI canvas or, when `d2` is given, on that
    // Direct2D canvas. A short line is drawn as the redraw draws it, which
    // looks at its neighbours in `figures` (model::LineTooShortToSee).
    std::function<void(TcadBox&, std::span<const Rdata> figures, std::size_t index, bool selected,
                       platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2)>
        Zukei_Look = [](TcadBox&, std::span<const Rdata>, std::size_t, bool, platform::GdiCanvas*,
                        platform::Direct2DCanvas*) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Drawit", Drawit);
        f("Zukei_Redraw", Zukei_Redraw);
        f("Zukei_Look", Zukei_Look);
    }
};
