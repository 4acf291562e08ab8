/*
 * Binds the Down, Move and Up handlers of four canvas modes to the command registry, together with
 * the cancels and mode bands that these modes bring along.
 */
#include "commands/line_construction/parallel_line_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "commands/line_construction/double_line_command.h"
#include "commands/line_construction/offset_circle_command.h"
#include "commands/line_construction/offset_line_between_ends.h"
#include "commands/line_construction/spacing_pick.h"

void RegisterParallelLineFamily(CommandRegistry& registry, CanvasServices&)
{
    registry.setHandlers(dtwsen, {Wsen_Down, Wsen_Move, Wsen_Up});
    registry.setCancel(CancelSlot::Wsen_esc, Wsen_esc);
    registry.setModeBand(dtwsen, Wsen_Band);
    registry.setHandlers(dtFukuen, {Fukuen_Down, Fukuen_Move, Fukuen_Up});
    registry.setCancel(CancelSlot::Fukuen_esc, Fukuen_esc);
    registry.setModeBand(dtFukuen, Fukuen_Band);
    // The spacing pick registers no band, because its handlers draw no rubber line that would have
    // to be drawn again.
    registry.setHandlers(dtSenkankaku, {Senkankaku_Down, Senkankaku_Move, Senkankaku_Up});
    // Its cancel is the offset-line mode's Fukusen_esc, which serves both.
    registry.setHandlers(dtFukuSenTanbu,
                         {FukuSenTanbu_Down, FukuSenTanbu_Move, FukuSenTanbu_Up});
    registry.setModeBand(dtFukuSenTanbu, FukuSenTanbu_Band);
}
