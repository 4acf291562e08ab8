#include "commands/members/grid_sign_range.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/line_division/batch_line_picks.h"
#include "commands/line_edit/line_edit_helpers.h"

#include <QString>

void Iikatufugo_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // A press outside the left and right buttons (with Shift or Ctrl at
    // most) is none: its release does nothing.
    box.S_button = _M_button::none;
    line_edit::DecodeButton(box, Shift);
    const bool left = box.S_button == _M_button::L;
    const bool right = box.S_button == _M_button::R;
    if (!left && !right)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (left) {
            box.Dstart = box.Sold = box.Dold = {X, Y};
        } else {
            box.Kold = {X, Y};
            box.FB_Switch = _Bswitch::on2;
        }
        break;
    case _Bswitch::on1:
        // A right press ends the range where the cursor was last seen.
        if (left)
            box.Dold = {X, Y};
        break;
    case _Bswitch::on2:
        if (left) {
            // A new range line; the marks made so far stay.
            box.Dstart = box.Sold = box.Dold = {X, Y};
            box.FB_Switch = _Bswitch::_off;
        } else {
            box.Kold = {X, Y};
        }
        break;
    default: break;
    }
}

void Iikatufugo_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    static const QString prompts[] = {QStringLiteral(u"範囲開始点指示"),
                                      QStringLiteral(u"範囲終了点指示"),
                                      QStringLiteral(u"右クリックで個別選択・解除")};
    batch_edit::MoveWithPrompts(box, Shift, X, Y, prompts, _Bswitch::on1);
}

void Iikatufugo_Up(TcadBox& box, ShiftState, double, double)
{
    const _M_button b = box.S_button;
    if (b != _M_button::L && b != _M_button::R)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.FB_Switch = _Bswitch::on1; break;
    case _Bswitch::on1:
        batch_edit::EndRangeLine(box, _Bswitch::on2);
        box.PostNotification(canvas_notice::AreaConfirmed);
        break;
    case _Bswitch::on2:
        if (b == _M_button::R)
            KizyunSen_Hit(box, box.Kold.x, box.Kold.y);
        break;
    default: break;
    }
}
