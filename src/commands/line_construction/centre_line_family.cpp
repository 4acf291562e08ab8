/*
 * Connects the mouse handlers, cancels, pick hand-back and mode band of the centre-line and
 * line-division commands to their modes in the registry.
 */
#include "commands/line_construction/centre_line_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "commands/line_construction/centre_line_command.h"
#include "commands/line_division/line_division_command.h"

void RegisterCentreLineFamily(CommandRegistry& registry, CanvasServices&)
{
    registry.setHandlers(dtSencyusin, {Sencyusin_Down, Sencyusin_Move, Sencyusin_Up});
    registry.setHandlers(dtSencyusin2, {Sencyusin2_Down, Sencyusin2_Move, Sencyusin2_Up});
    // One cancel serves both centre-line modes, since Sencyusin_Esc itself checks for dtSencyusin2
    // before it wipes a rubber segment.
    registry.setCancel(CancelSlot::Sencyusin_Esc, Sencyusin_Esc);
    registry.setPickHandBack(dtSencyusin2, Sencyusin2_PickHandBack);
    registry.setModeBand(dtSencyusin2, Sencyusin2_Band);
    // Both divisions take the same clicks; the Up handler chooses by mode.
    for (Sbuttontype mode : {dtsenbunkatu, dtsenbunkatupitch})
        registry.setHandlers(mode, {Senbunkatu_Down, Senbunkatu_Move, Senbunkatu_Up});
    registry.setCancel(CancelSlot::Senbunkatu_Esc, Senbunkatu_Esc);
}
