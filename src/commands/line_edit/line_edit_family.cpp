/*
 * Connects the line-editing commands to the canvas. Modes get their mouse handlers in the
 * registry, some also a cancel, a band or a pick hand-back, while the services receive the picks
 * and range actions that the canvas calls through slots.
 */
#include "commands/line_edit/line_edit_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/selection_slots.h"
#include "commands/line_edit/angle_pick.h"
#include "commands/line_edit/corner_commands.h"
#include "commands/line_edit/cut_at_intersections.h"
#include "commands/line_edit/cut_between_crossings.h"
#include "commands/line_edit/line_pick.h"
#include "commands/line_edit/offset_lines.h"
#include "commands/line_edit/range_actions.h"
#include "commands/line_edit/stretch_commands.h"

void RegisterLineEditFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtkakudo, {Kakudo_Down, Kakudo_Move, Kakudo_Up});
    // The order is down, move, up. The three share one signature, so a swapped pair would still
    // compile.
    registry.setHandlers(dtSennakanuki, {Sennakanuki_Down, Sennakanuki_Move, Sennakanuki_Up});
    registry.setHandlers(dtSenkotensetu,
                         {Senkotensetu_Down, Senkotensetu_Move, Senkotensetu_Up});
    // The cursor square stays on the screen between moves, so this mode needs a cancel to remove
    // it and a band to draw it again.
    registry.setCancel(CancelSlot::Senkotensetu_Esc, Senkotensetu_Esc);
    registry.setModeBand(dtSenkotensetu, Senkotensetu_Band);
    registry.setHandlers(dttreming, {Treming_Down, Treming_Move, Treming_Up});
    registry.setHandlers(dtFukusen, {Fukusen_Down, Fukusen_Move, Fukusen_Up});
    registry.setCancel(CancelSlot::Fukusen_esc, Fukusen_esc);
    registry.setModeBand(dtFukusen, Fukusen_Band);
    registry.setHandlers(dtSenSinsyuku, {SenSinsyuku_Down, SenSinsyuku_Move, SenSinsyuku_Up});
    registry.setPickHandBack(dtSenSinsyuku, SenSinsyuku_PickHandBack);
    // The line pick goes to the canvas without the erase filter.
    services.pick().Sen_HitZahyo = [](TcadBox& b, TpointDblDbl& line, double x, double y) {
        return Sen_HitZahyo(b, line, false, x, y);
    };
    services.pick().Sen_HitZahyo2 = [](TcadBox& b, TpointDblDbl& line, double x, double y) {
        return Sen_HitZahyo2(b, line, x, y);
    };
    // The slot takes the record last and the pick takes it before the coordinates, so the lambda
    // reorders the arguments.
    services.pick().En_HitData = [](TcadBox& b, double x, double y, Rdata& en) {
        return En_HitData(b, en, x, y);
    };
    services.selection().Tenhaniziko = Tenhaniziko;
    services.selection().Wsenziko = Wsenziko;
    services.selection().tentoen_hen = tentoen_hen;
}
