/*
 * Connects the select commands to the canvas: mouse handlers and bands go into the registry by
 * mode, and the routines called from elsewhere go into the service slots. Hani_Up itself calls two
 * of those slots, so they must be filled before a range mode runs.
 */
#include "commands/select/select_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/selection/range_band.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/selection_slots.h"
#include "commands/select/figure_pick.h"
#include "commands/select/outside_range_mode.h"
#include "commands/select/previous_range.h"
#include "commands/select/range_cancel.h"
#include "commands/select/range_modes.h"

void RegisterSelectFamily(CommandRegistry& registry, CanvasServices& services)
{
    for (Sbuttontype mode : {dtHani, dtHaniCopy, dtHaniMove, dtHaniParamet, dtHaniGaibu,
                             dtHachiHani}) {
        registry.setHandlers(mode, {Hani_Down, Hani_Move, Hani_Up});
        registry.setModeBand(mode, RangeBand);
    }
    for (Sbuttontype mode : {dtHaniGai, dtHaniCopyGai}) {
        registry.setHandlers(mode, {HaniGai_Down, HaniGai_Move, HaniGai_Up});
        registry.setModeBand(mode, RangeBand);
    }
    // The slot hands over the box alone, so _kyousei is fixed to false: ALLCancel then runs only
    // when FHaniAka_Cyu is set.
    registry.setCancel(CancelSlot::Hani_Esc, [](TcadBox& b) { Hani_Esc(b, false); });
    // The previous selection, the right-button unmarking and the single
    // toggle, which the canvas and the panels reach through the services.
    services.selection().Zen_HaniGet = Zen_HaniGet;
    services.selection().Hani_Sentaku2 = Hani_Sentaku2;
    services.selection().HaniSentaku_Hit = HaniSentaku_Hit;
    services.pick().Zukei_Hit = Zukei_Hit;
}
