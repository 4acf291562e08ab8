/*
 * Binds the point picks to the canvas: the full modes get press, move and release handlers, the
 * hooks only press and release, and the remaining routines go into the cancel table and the pick
 * services.
 */
#include "commands/pick/pick_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/pick_slots.h"
#include "commands/pick/on_figure_pick.h"
#include "commands/pick/point_pick_modes.h"
#include "commands/pick/two_pick_midpoint.h"

void RegisterPickFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtNitenkan, {Nitenkan_Down, Nitenkan_Move, Nitenkan_Up});
    registry.setHandlers(dtSenZyouTen, {SenZyouTen_Down, SenZyouTen_Move, SenZyouTen_Up});
    registry.setHandlers(dtEnZyouTen, {EnZyouTen_Down, EnZyouTen_Move, EnZyouTen_Up});
    registry.setCancel(CancelSlot::PointPick_Esc, PointPick_Esc);
    registry.setPickHook(PickHookSlot::Hitsuru, {Hitsuru_Down, Hitsuru_Up});
    registry.setPickHook(PickHookSlot::SenZyouTen2, {SenZyouTen2_Down, SenZyouTen2_Up});
    // Other code reaches these through the service slots, without including the pick headers.
    services.pick().SenCyuTen_Up = SenCyuTen_Up;
    services.pick().PointPick_GiveWay = PointPick_GiveWay;
}
