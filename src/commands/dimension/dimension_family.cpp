/*
 * Connects the dimension commands to the canvas. A canvas mode gets its three pointer handlers in
 * the order down, move, up, while cancel actions and the redraw overlay go into named slots of the
 * registry. Functions wanted outside that dispatch are assigned to the dimension slots of the
 * services instead.
 */
#include "commands/dimension/dimension_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/dimension_slots.h"
#include "commands/dimension/centre_line_picking.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/dimension_value_commands.h"
#include "commands/dimension/leader_command.h"
#include "commands/dimension/linear_dimension_command.h"
#include "commands/dimension/range_offset_command.h"

void RegisterDimensionFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtsunposen, {Sunposen_Down, Sunposen_Move, Sunposen_Up});
    registry.setCancel(CancelSlot::Sunposen_esc, Sunposen_esc);
    registry.setPickHandBack(dtsunposen, Sunposen_PickHandBack);
    services.dimension().Sunposen_View = Sunposen_View;
    registry.setHandlers(dtSunpochi, {Sunpochi_Down, Sunpochi_Move, Sunpochi_Up});
    registry.setHandlers(dtSunpochiHen, {SunpochiHen_Down, SunpochiHen_Move, SunpochiHen_Up});

    // The slot's callable takes only the canvas, so the lambda fixes the second argument to false.
    registry.setCancel(CancelSlot::RenSunpo_Zikou, [](TcadBox& b) { RenSunpo_Zikou(b, false); });
    registry.setCancel(CancelSlot::RenSunpo_Esc, RenSunpo_Esc);
    // Cancel, redraw and the drag function are set once for the chain commands, not per mode as
    // the pointer handlers are.
    registry.setOverlay(OverlaySlot::RenSunpo_Redraw, RenSunpo_Redraw);
    services.dimension().RenSunpo_ZikouDraggu = RenSunpo_ZikouDraggu;
    registry.setHandlers(dtRenSunpo, {RenSunpo_Down, RenSunpo_Move, RenSunpo_Up});
    registry.setHandlers(dtRenSunpokaku, {RenSunpokaku_Down, RenSunpokaku_Move, RenSunpokaku_Up});
    registry.setHandlers(dtRenSunpoKei, {RenSunpoKei_Down, RenSunpoKei_Move, RenSunpoKei_Up});
    // This mode serves several chain sub-types (6, 8, 10, 11 and 12); the leader line, 9, has its
    // own mode below.
    registry.setHandlers(dtRenSunpoCyusin,
                         {RenSunpoCyusin_Down, RenSunpoCyusin_Move, RenSunpoCyusin_Up});
    registry.setHandlers(dtRenSunpoCyusin2,
                         {RenSunpoCyusin2_Down, RenSunpoCyusin2_Move, RenSunpoCyusin2_Up});
    registry.setHandlers(dtFukusenHaniSen,
                         {FukusenHaniSen_Down, FukusenHaniSen_Move, FukusenHaniSen_Up});
    services.dimension().FukusenHaniKakutei = FukusenHaniKakutei;
}
