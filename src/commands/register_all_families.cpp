/*
 * Fills the command registry and the service slots in three steps: canvas parts, snapping, then
 * the command families. The registry takes mode handlers, cancels and bands, while the slots hold
 * functions that commands call through the box, as the outside range does for its redraw and its
 * prompt. A slot therefore has to be filled here before a command that uses it runs.
 */
#include "commands/register_all_families.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/cursor_ring.h"
#include "canvas/drag_menu.h"
#include "canvas/grid.h"
#include "canvas/prompts.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text/text_services.h"
#include "commands/area/area_family.h"
#include "commands/circle/circle_family.h"
#include "commands/copy/copy_family.h"
#include "commands/curves/curves_family.h"
#include "commands/cut_range/cut_range_family.h"
#include "commands/dimension/dimension_family.h"
#include "commands/draw/draw_family.h"
#include "commands/erase/erase_family.h"
#include "commands/hatch/hatch_family.h"
#include "commands/line_construction/centre_line_family.h"
#include "commands/line_construction/parallel_line_family.h"
#include "commands/line_division/batch_edit_family.h"
#include "commands/line_division/chamfer_family.h"
#include "commands/line_edit/line_edit_family.h"
#include "commands/members/members_family.h"
#include "commands/mirror/mirror_family.h"
#include "commands/parametric/parametric_family.h"
#include "commands/pick/pick_family.h"
#include "commands/pictures/pictures_family.h"
#include "commands/points/points_family.h"
#include "commands/polygon_range/polygon_range.h"
#include "commands/print_frame/print_frame_family.h"
#include "commands/select/select_family.h"
#include "commands/tangent_polygon/tangent_polygon_family.h"
#include "commands/text/text_family.h"
#include "commands/transform/transform_family.h"
#include "commands/undo/undo_family.h"
#include "snap/snap_services.h"

// Both arguments are filled in place. A new family needs its header above and one call below, or
// its modes stay without handlers.
void register_all_families(CommandRegistry& registry, CanvasServices& services)
{
    // Canvas parts that build on the core.
    canvas::RegisterCanvasResidents(registry);
    canvas::RegisterGridModes(registry);
    RegisterDragMenu(registry);
    canvas::InstallRingServices(services);
    InstallGestureServices(services);
    InstallHitCommandServices(services);
    InstallPromptServices(services);
    // This slot and the next forward to members of the canvas. The box arrives as a parameter and
    // nothing is captured, so one set of services can serve several canvases.
    services.prompt().GridData = [](TcadBox& box) { return box.GridLines(); };
    services.redraw().Drawit = [](TcadBox& box, bool _phan, bool waku_han2) {
        return box.Drawit(_phan, waku_han2);
    };
    canvas::InstallSelectionServices(services);
    canvas::InstallEndingHighlight(services);
    // The text part is plugged in by two calls, one for the registry and one for the services;
    // keep them together.
    canvas::RegisterTextResidents(registry);
    canvas::InstallTextServices(services);

    // Snapping and picking.
    snap::RegisterSnapServices(services);

    // Command families, one registration each.
    RegisterDrawFamily(registry, services);
    RegisterSelectFamily(registry, services);
    RegisterLineEditFamily(registry, services);
    RegisterCutRangeFamily(registry, services);
    RegisterPolygonRangeFamily(registry, services);
    RegisterCurvesFamily(registry, services);
    RegisterEraseFamily(registry, services);
    RegisterUndoFamily(registry, services);
    RegisterPointsFamily(registry, services);
    RegisterCopyFamily(registry, services);
    RegisterMirrorFamily(registry, services);
    // Besides the dtprintsen handlers this sets the PrintWaku_Keisan slot, so dropping the call
    // would also take the frame geometry from code that reaches it through services.print().
    RegisterPrintFrameFamily(registry, services);
    RegisterCircleFamily(registry, services);
    RegisterTangentPolygonFamily(registry, services);
    RegisterCentreLineFamily(registry, services);
    RegisterParallelLineFamily(registry, services);
    RegisterBatchEditFamily(registry, services);
    RegisterChamferFamily(registry, services);
    RegisterHatchFamily(registry, services);
    RegisterPickFamily(registry, services);
    RegisterTextFamily(registry, services);
    RegisterPicturesFamily(registry, services);
    RegisterDimensionFamily(registry, services);
    RegisterTransformFamily(registry, services);
    // Gets the registry alone, so it is handed no service slots to fill; the same holds for the
    // parametric family below.
    RegisterAreaFamily(registry);
    RegisterMembersFamily(registry, services);
    RegisterParametricFamily(registry);
}
