/*
 * Plugs the circle commands into the canvas by handing their functions to the command registry and
 * the pick services; no figure is drawn or stored here. For each mode the registry receives press,
 * move and release handlers, a taker for picked points and a redraw of the rubber figure.
 */
#include "commands/circle/circle_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/pick_slots.h"
#include "commands/circle/circle_cancel.h"
#include "commands/circle/circle_point_input.h"
#include "commands/circle/circle_reference_points.h"
#include "commands/circle/fixed_circle.h"
#include "commands/circle/free_arc.h"
#include "commands/circle/free_circle.h"
#include "commands/circle/half_circle.h"
#include "commands/circle/three_point_arc.h"

#include <memory>

void RegisterCircleFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setResident(ResidentSlot::MyEnKiten1,
                         [](TcadBox&) { return std::make_unique<TEnKitenobj>(); });
    services.pick().En4_Point = En4PointOf;

    // One cancel serves several modes: En_Saisakuga switches on FButonType itself, so a mode
    // without a case there keeps its rubber figure on the screen.
    registry.setCancel(CancelSlot::En_Saisakuga, [](TcadBox& b) { En_Saisakuga(b); });

    registry.setHandlers(dtEnFree, {EnFree_Down, EnFree_Move, EnFree_Up});
    registry.setPickHandBack(dtEnFree, EnFree_PickHandBack);
    registry.setHandlers(dtEnko, {Enko_Down, Enko_Move, Enko_Up});
    registry.setPickHandBack(dtEnko, Enko_PickHandBack);
    // The same handlers as dtEnko; they look at FButonType to decide where the radius comes from.
    registry.setHandlers(dtEnkoKotei, {Enko_Down, Enko_Move, Enko_Up});
    registry.setPickHandBack(dtEnkoKotei, Enko_PickHandBack);
    registry.setHandlers(dtEn3ten, {En3ten_Down, En3ten_Move, En3ten_Up});
    registry.setPickHandBack(dtEn3ten, En3ten_PickHandBack);
    registry.setHandlers(dthanEn, {HanEn_Down, HanEn_Move, HanEn_Up});
    registry.setPickHandBack(dthanEn, HanEn_PickHandBack);
    registry.setHandlers(dtEnKotei, {EnKotei_Down, EnKotei_Move, EnKotei_Up});
    registry.setPickHandBack(dtEnKotei, EnKotei_PickHandBack);

    registry.setModeBand(dtEnFree, EnFree_Band);
    registry.setModeBand(dtEnko, Enko_Band);
    registry.setModeBand(dtEnkoKotei, Enko_Band);
    // SunPoArc_Band redraws whatever arc SunPo holds, so it fits both modes.
    registry.setModeBand(dtEn3ten, SunPoArc_Band);
    registry.setModeBand(dthanEn, SunPoArc_Band);
    registry.setModeBand(dtEnKotei, EnKotei_Band);
}
