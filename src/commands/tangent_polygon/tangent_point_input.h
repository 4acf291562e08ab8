#pragma once
// The button and the read point of the tangent panel's modes.

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"

#include <QString>

// The button of a press; other shift states keep the one decoded last.
inline void DecodeTangentButton(TcadBox& box, ShiftState Shift)
{
    const _M_button b = DrawButton(Shift);
    if (b != _M_button::none)
        box.S_button = b;
}

// The point read near (x, y); with none, "点無" on the canvas and the press
// made void.
inline bool ReadTangentPoint(TcadBox& box, double& x, double& y)
{
    if (ReadPoint(box, x, y))
        return true;
    box.S_button = _M_button::none;
    box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点無"), false);
    return false;
}
