#pragma once
// What the figure library's steps share: the figures the two saves of a
// selection write (as an own figure file and as figure-command text), the
// range selection they return to, and the mouse state in which a move
// draws.

#include "canvas/shift_state.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"

#include <QString>

#include <algorithm>

class TcadBox;

namespace figure_library {

// Every marked figure (mark 1) of an editable layer, in list order from the
// first figure the walking commands see.
template <class F>
void ForEachMarkedEditable(const Tdrawinp& store, F&& f)
{
    const int32_t n = store.Fdata.Count();
    for (int32_t i = std::max(store.Fhihyo_count, 0); i < n; ++i) {
        const Rdata& r = store.Fdata[static_cast<size_t>(i)];
        if (r.flg == FlgMarked && r.glp <= 15 && r.lay <= 15 && store.editable(r.glp, r.lay))
            f(r);
    }
}

// No mouse button held (Shift or Ctrl alone may be): a move draws its
// prompt and its rubber figures only then.
inline bool NoButtonHeld(ShiftState Shift)
{
    return Shift.is(0) || Shift.is(ssShift) || Shift.is(ssCtrl);
}

// The canvas in dtTateguHani with no corner set and no button pressed, so
// that the next selection starts at once.
void BackToRangeSelection(TcadBox& box);

} // namespace figure_library
