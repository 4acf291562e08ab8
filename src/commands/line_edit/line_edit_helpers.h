#pragma once
// Small tests the line-editing commands share.

#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cmath>
#include <cstdint>

namespace line_edit {

// A line whose direction, folded into [0, 180), lies within 0.1 degree of
// an axis. Such a line can be drawn over in place; a slanted one leaves its
// old pixels showing between the new ones and is painted out or left to a
// repaint of its region.
inline bool LineAlongAxis(const Rdata& f)
{
    double d = std::atan2(f.y2 - f.y1, f.x2 - f.x1) * kRadToDeg;
    if (d < 0)
        d += 180;
    if (d == 180)
        d = 0;
    return std::fabs(d) < 0.1 || std::fabs(d - 90) < 0.1 || std::fabs(d - 180) < 0.1;
}

// The two line records cover the same segment, in either direction.
inline bool SameSegment(const Rdata& a, const Rdata& b)
{
    return (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) ||
           (a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1);
}

// The button of a press as the line-editing modes read it: the left or the
// right button alone, with Shift or with Ctrl. Any other press leaves
// S_button as it was.
inline void DecodeButton(TcadBox& box, ShiftState Shift)
{
    for (uint8_t mod : {uint8_t(0), uint8_t(ssShift), uint8_t(ssCtrl)}) {
        if (Shift.is(ssLeft | mod))
            box.S_button = _M_button::L;
        else if (Shift.is(ssRight | mod))
            box.S_button = _M_button::R;
    }
}

// Calls fn(figure, index) for every figure of the view's draw list on an
// editable layer, in the list's order; entries that name no figure are
// passed over.
template <class Fn>
void ForEachEditableDrawn(Tdrawinp& store, Fn&& fn)
{
    const int32_t count = store.Fdata.Count();
    for (const Rsakuga& entry : store.FSakugaData) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= count)
            continue;
        Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
            continue;
        fn(f, i);
    }
}

} // namespace line_edit
