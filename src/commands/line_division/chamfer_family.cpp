/*
 * Connects the chamfer code to the canvas: press, move and release handlers go into the command
 * registry, and the range chamfer fills a line-build slot.
 */
#include "commands/line_division/chamfer_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/line_build_slots.h"
#include "commands/line_division/chamfer_command.h"

void RegisterChamferFamily(CommandRegistry& registry, CanvasServices& services)
{
    // Both modes take the same clicks; they differ only for the panel.
    for (Sbuttontype mode : {dtMentori, dtMentori2})
        registry.setHandlers(mode, {Mentori_Down, Mentori_Move, Mentori_Up});
    services.lineBuild().Mentori_Hani = [](TcadBox& box, double x1, double y1, double x2,
                                           double y2, double kakudo) {
        Mentori_Hani(box, x1, y1, x2, y2, kakudo);
        // True is returned even when the range chamfer refused the box and changed nothing.
        return true;
    };
}
