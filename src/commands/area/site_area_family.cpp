/*
 * Connects the site-area modes to the canvas, with one set of mouse handlers for the three
 * triangle modes and another for boundary corners.
 */
#include "commands/area/site_area_family.h"

#include "canvas/command_registry.h"
#include "commands/area/site_area_commands.h"

void RegisterSiteAreaCommands(CommandRegistry& registry)
{
    for (Sbuttontype mode : {dtSikichi, dtSikichi2, dtSikichi3})
        registry.setHandlers(mode, {Sikichi_Down, Sikichi_Move, Sikichi_Up});
    registry.setHandlers(dtSikichi4, {Sikichi4_Down, Sikichi4_Move, Sikichi4_Up});
    // Both overlays can be registered together, since each returns at once unless its own mode is
    // active.
    registry.setOverlay(OverlaySlot::SikichiMen_View, SikichiMen_View);
    registry.setOverlay(OverlaySlot::SikichiZa_View, SikichiZa_View);
    registry.setCancel(CancelSlot::SikichiMen_esc, SikichiMen_esc);
}
