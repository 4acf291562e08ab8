/*
 * Resets the press state, so the next left click sets a first corner.
 */
#include "commands/figure_library/saving_steps.h"

#include "canvas/tcadbox.h"

namespace figure_library {

void BackToRangeSelection(TcadBox& box)
{
    box.FButonType = dtTateguHani;
    box.S_Switch = false;
    box.S_button = _M_button::none;
    box.T_button = _M_button::none;
}

} // namespace figure_library
