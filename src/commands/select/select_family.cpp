#include "commands/select/select_family.h"

#include "canvas/command_registry.h"
#include "commands/select/range_modes.h"

void RegisterSelectFamily(CommandRegistry& registry)
{
    for (Sbuttontype mode : {dtHani, dtHaniCopy, dtHaniMove, dtHaniParamet, dtHaniGaibu,
                             dtHachiHani})
        registry.setHandlers(mode, {Hani_Down, Hani_Move, Hani_Up});
    registry.setCancel(CancelSlot::Hani_Esc, [](TcadBox& b) { Hani_Esc(b, false); });
}
