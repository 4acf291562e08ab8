/*
 * Hooks the range commands into the canvas: the registry takes mouse handlers by mode and cancel
 * and overlay routines by slot, while the selection services take plain function pointers. Through
 * those pointers the drag box reaches the range edits without including their headers.
 */
#include "commands/cut_range/cut_range_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/selection/range_band.h"
#include "canvas/slots/selection_slots.h"
#include "commands/cut_range/cut_out_range.h"
#include "commands/cut_range/delete_inside_range.h"
#include "commands/cut_range/drag_rectangle.h"
#include "commands/cut_range/range_cut_erase.h"
#include "commands/cut_range/range_envelope.h"

void RegisterCutRangeFamily(CommandRegistry& registry, CanvasServices& services)
{
    for (Sbuttontype mode : {dtKiritoriHani, dtKiritorisakuzyo}) {
        registry.setHandlers(mode, {KiritoriHani_Down, KiritoriHani_Move, KiritoriHani_Up});
        registry.setModeBand(mode, RangeBand);
    }
    // Cancel and overlay are keyed by slot and not by mode, so these routines test the mode
    // themselves and do nothing outside the two.
    registry.setCancel(CancelSlot::KiritoriHani_esc, KiritoriHani_esc);
    registry.setOverlay(OverlaySlot::KiritoriHani_View, KiritoriHani_View);
    services.selection().Kiritori_Sakuzyo = Kiritori_Sakuzyo;
    // The drag box's range edits and the fixed box's envelope.
    services.selection().Hani_Kiritorikesi = Hani_Kiritorikesi;
    services.selection().Houraku_Hani = Houraku_Hani;
    services.selection().Houraku_Box = Houraku_Box;
    registry.setHandlers(dtDraggu, {Draggu_Down, Draggu_Move, Draggu_Up});
    registry.setCancel(CancelSlot::Draggu_Esc, Draggu_Esc);
    registry.setModeBand(dtDraggu, Draggu_Band);
}
