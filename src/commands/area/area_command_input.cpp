/*
 * Turns a press into a point of the drawing, and draws a text item by lending the canvas that
 * item's style for one call.
 */
#include "commands/area/area_command_input.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/curves/pending_outline.h"
#include "commands/text/text_tidy_items.h"
#include "snap/snap_point.h"

#include <QString>

bool ReadAreaPoint(TcadBox& box, ShiftState Shift, double& x, double& y)
{
    CurveButton(box, Shift);
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return false;
    // x and y go in as the pressed position and come back as the point found.
    if (!SenTanZaSokutei(*box.MyDraw1, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box))) {
        box.S_button = _M_button::none;
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点無し"), false);
        return false;
    }
    return true;
}

void DrawAreaText(TcadBox& box, const Rmoziko& m)
{
    // Put back after the drawing, so the user's current style survives.
    const uint8_t style = box.FMozi_No;
    box.FMozi_No = m.No;
    box.Mozi2(m.mx1, m.my1, m.mx2, m.my2, m.kakudo, m.str, 0, 0, box.FCanvas);
    box.FMozi_No = style;
}
