/*
 * Runs a two-click rectangle as a small state machine shared by the three handlers through the
 * box. S_Switch tells whether a rectangle is open, S_button holds the press until its release, and
 * T_button holds the button that closes the range. Down only stores points and buttons, Move
 * redraws the band, and Up opens the range or carries out the marking.
 */
#include "commands/select/outside_range_mode.h"

#include "canvas/notifications.h"
#include "canvas/selection/range_band.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/select/parametric_and_outside_ranges.h"

#include <QString>

void HaniGai_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    const _M_button b = PickButton(Shift);
    if (b != _M_button::none)
        box.S_button = b;
    // Shift with the left button neither opens nor closes a range.
    if (box.S_button == _M_button::SL || box.S_button == _M_button::none)
        return;
    const Tpointdbl p{X, Y};
    box.Mold = box.Dold = p;
    if (!box.S_Switch) {
        box.Dstart = box.DNstart = p;
        box.FKomand_ichi = 1;
        return;
    }
    // The second corner has its own field, because Dold goes on following the pointer in Move.
    box.Kold = p;
    box.T_button = box.S_button;
    box.FKomand_ichi = 2;
}

void HaniGai_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // The range stays open: the next move draws a fresh band.
        if (box.S_Switch)
            EraseRangeBand(box);
        // With the press voided, the next Up returns before it touches the range.
        box.S_button = _M_button::none;
        return;
    }
    const bool noButton = Shift.is(0) || Shift.is(ssShift) || Shift.is(ssCtrl);
    if (!noButton || !box.S_Switch)
        return;
    // The band on the screen was drawn to the old Dold, so it is erased before Dold moves.
    EraseRangeBand(box);
    box.P_Switch = false;
    box.Dold = {X, Y};
    XorRangeRectangle(box, box.Dstart, box.Dold);
    if (box.T_button == _M_button::L)
        box.Msg(QStringLiteral(u"範 囲 外"));
    else if (box.T_button == _M_button::R)
        box.Msg(QStringLiteral(u"範囲除外"));
}

void HaniGai_Up(TcadBox& box, ShiftState, double, double)
{
    // A press this mode did not decode must not act on an earlier button.
    const _M_button pressed = box.S_button;
    // Cleared ahead of every return, so one press is acted on at most once.
    box.S_button = _M_button::none;
    if (pressed == _M_button::none)
        return;
    if (!box.S_Switch) {
        if (pressed == _M_button::L) {
            box.S_Switch = true;
        } else if (pressed == _M_button::R || pressed == _M_button::SR) {
            if (box.services.selection().HaniSentaku_Hit(box, box.DelsenNo, true, box.Dstart.x,
                                                         box.Dstart.y))
                box.PostNotification(canvas_notice::RangeChosen);
        }
        return;
    }

    // Posted first: the panel reads the marks once this handler is done.
    box.PostNotification(canvas_notice::RangeChosen);
    EraseRangeBand(box);
    const double angle = box.SunPo.Zikukaku;
    // A closing button other than L or R, such as SR, runs neither pass, yet the range still
    // closes below.
    if (box.T_button == _M_button::L)
        HaniGai(box, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, angle);
    else if (box.T_button == _M_button::R)
        box.services.selection().Hani_Sentaku2(box, box.Dstart.x, box.Dstart.y, box.Kold.x,
                                               box.Kold.y, angle, false);
    // With the switch off, the next press counts as a first corner again.
    box.S_Switch = false;
    box.T_button = _M_button::none;
}
