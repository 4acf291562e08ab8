#include "commands/dimension/dimension_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/dimension_slots.h"
#include "commands/dimension/dimension_value_commands.h"
#include "commands/dimension/linear_dimension_command.h"

void RegisterDimensionFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtsunposen, {Sunposen_Down, Sunposen_Move, Sunposen_Up});
    registry.setCancel(CancelSlot::Sunposen_esc, Sunposen_esc);
    registry.setPickHandBack(dtsunposen, Sunposen_PickHandBack);
    services.dimension().Sunposen_View = Sunposen_View;
    registry.setHandlers(dtSunpochi, {Sunpochi_Down, Sunpochi_Move, Sunpochi_Up});
    registry.setHandlers(dtSunpochiHen, {SunpochiHen_Down, SunpochiHen_Move, SunpochiHen_Up});
}
