#include "commands/draw/draw_family.h"

#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/draw/line_commands.h"

void RegisterDrawFamily(CommandRegistry& registry)
{
    registry.setHandlers(dtDraf, {Draf_Down, Draf_Move, Draf_Up});
    registry.setHandlers(dtSen, {Sen_Down, Sen_Move, Sen_Up});
    registry.setCancel(CancelSlot::Sen_Esc, [](TcadBox& b) { Sen_Esc(b); });
    for (Sbuttontype mode : {dtDraf, dtSen})
        registry.setPickHandBack(mode, [mode](TcadBox& b, double x, double y) {
            LineCommand_PickHandBack(b, mode, x, y);
        });
}
