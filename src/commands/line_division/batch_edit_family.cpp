/*
 * Connects the two batch line edits to the registry for mouse input and to the line-build slots
 * for their executions, so a caller can run an edit through its slot.
 */
#include "commands/line_division/batch_edit_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/line_build_slots.h"
#include "commands/line_division/batch_line_picks.h"
#include "commands/line_division/batch_partial_erase_command.h"
#include "commands/line_division/batch_stretch_command.h"

void RegisterBatchEditFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtiikatusin, {Iikatusin_Down, Iikatusin_Move, Iikatusin_Up});
    registry.setHandlers(dtiikatuBubun, {IikatuBubun_Down, IikatuBubun_Move, IikatuBubun_Up});
    // One cancel and one band serve both modes, since each checks FButonType itself.
    registry.setCancel(CancelSlot::iikatu_esc, iikatu_esc);
    for (Sbuttontype mode : {dtiikatusin, dtiikatuBubun})
        registry.setModeBand(mode, iikatu_Band);
    services.lineBuild().iikatusinexe = iikatusinexe;
    services.lineBuild().iikatuBubunexe = iikatuBubunexe;
}
