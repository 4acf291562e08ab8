#include "commands/points/points_family.h"

#include "canvas/command_registry.h"
#include "commands/points/point_placing.h"

void RegisterPointsFamily(CommandRegistry& registry, CanvasServices&)
{
    // No cancel routine: the central cancel resets the phase both modes use.
    for (Sbuttontype mode : {dttenk, dtTenza})
        registry.setHandlers(mode, {Tenk_Down, Tenk_Move, Tenk_Up});
}
