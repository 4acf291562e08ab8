/*
 * Computes a point from picks made through the drag menu and writes it into the interrupted
 * command's fields with ApplyRow. For the two-point midpoint, the press snaps a point into Dhitten
 * and the release applies it; Hit_Switch links the two.
 */
#include "commands/pick/two_pick_midpoint.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/pick/midpoint_table.h"
#include "commands/pick/pick_press.h"

#include <span>

void Hitsuru_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.FButonType != dthitsuru)
        return;
    box.S_button = pick::ButtonOfPress(Shift, box.S_button);
    // A point already held blocks further presses until Hit_Switch is cleared.
    if ((box.S_button != _M_button::L && box.S_button != _M_button::R) || box.Hit_Switch)
        return;
    double x = X, y = Y;
    if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.GridLines(),
                                      std::span<const Rmoziretu2>(box.FMyMoziRetu), false)) {
        box.S_button = _M_button::none;
        return;
    }
    const Tpointdbl o = box.PlacementOffset();
    // The stored point carries the placement offset, while the mark below shows the point actually
    // snapped.
    box.Dhitten = {x + o.x, y + o.y};
    box.services.prompt().HitTen_Mark(box, x, y, 0);
    box.Hit_Switch = true;
}

void Hitsuru_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.FButonType != dthitsuru || box.S_button == _M_button::none || !box.Hit_Switch)
        return;
    pick::ApplyRow(box, pick::TwoPickRows(), {}, box.Dhitten, false);
}

void SenCyuTen_Up(TcadBox& box, double X, double Y)
{
    if (box.FButonType != dtsencyuten || box.M_button != _M_button::none)
        return;
    // The row is applied as if the right button had been used.
    box.S_button = _M_button::R;
    // The point is given once, at this release: a step that waits for
    // another button has nothing to wait for.
    if (pick::ApplyRow(box, pick::GivenPointRows(), pick::TwoPickRows(), {X, Y}, true) ==
        pick::Applied::Waiting) {
        // No later click will supply the missing step, so the saved command gets control back
        // here.
        box.Hit_Switch = false;
        box.FButonType = box.FlgButonType;
        box.S_button = _M_button::none;
    }
}
