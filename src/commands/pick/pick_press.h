#pragma once
// The button of a press as the pick modes count it.

#include "canvas/shift_state.h"
#include "canvas/tcadbox.h"

namespace pick {

// Left or right alone, with Shift or with Ctrl; a press that is neither (a
// double click's second press, Alt held, both buttons) counts as the
// previous one.
inline _M_button ButtonOfPress(ShiftState Shift, _M_button kept)
{
    if (Shift.is(ssLeft) || Shift.is(ssShift | ssLeft) || Shift.is(ssCtrl | ssLeft))
        return _M_button::L;
    if (Shift.is(ssRight) || Shift.is(ssShift | ssRight) || Shift.is(ssCtrl | ssRight))
        return _M_button::R;
    return kept;
}

} // namespace pick
