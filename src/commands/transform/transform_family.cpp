#include "commands/transform/transform_family.h"

#include "canvas/command_registry.h"
#include "commands/curves/pending_outline.h"
#include "commands/transform/transform_picks.h"

void RegisterTransformFamily(CommandRegistry& registry, CanvasServices&)
{
    // The chain's polyline comes back after a redraw through the curve
    // family's outline redraw, which serves these modes too.
    for (Sbuttontype mode : {dttenGaibu, dttenGaibuopt}) {
        registry.setHandlers(mode, {tenGaibu_Down, tenGaibu_Move, tenGaibu_Up});
        registry.setModeBand(mode, OutlineBand);
    }
    registry.setCancel(CancelSlot::tenGaibu_esc, tenGaibu_esc);
}
