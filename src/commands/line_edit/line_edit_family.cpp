#include "commands/line_edit/line_edit_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/pick_slots.h"
#include "commands/line_edit/angle_pick.h"
#include "commands/line_edit/line_pick.h"

void RegisterLineEditFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtkakudo, {Kakudo_Down, Kakudo_Move, Kakudo_Up});
    // The line pick goes to the canvas without the erase filter.
    services.pick().Sen_HitZahyo = [](TcadBox& b, TpointDblDbl& line, double x, double y) {
        return Sen_HitZahyo(b, line, false, x, y);
    };
    services.pick().En_HitData = [](TcadBox& b, double x, double y, Rdata& en) {
        return En_HitData(b, en, x, y);
    };
}
