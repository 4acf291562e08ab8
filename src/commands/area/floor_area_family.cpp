/*
 * Connects the floor-area functions to the command registry: mouse press, move and release under
 * dtYuka, plus the redraw overlay and cancel.
 */
#include "commands/area/floor_area_family.h"

#include "canvas/command_registry.h"
#include "commands/area/floor_area_commands.h"

void RegisterFloorAreaCommands(CommandRegistry& registry)
{
    registry.setHandlers(dtYuka, {Yuka_Down, Yuka_Move, Yuka_Up});
    registry.setOverlay(OverlaySlot::YukaMen_View, YukaMen_View);
    registry.setCancel(CancelSlot::YukaMen_esc, YukaMen_esc);
}
