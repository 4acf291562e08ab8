/*
 * Connects the press, move, release and cancel of dtSenDel to the registry; the canvas services
 * are not used.
 */
#include "commands/erase/erase_family.h"

#include "canvas/command_registry.h"
#include "commands/erase/erase_command.h"

void RegisterEraseFamily(CommandRegistry& registry, CanvasServices&)
{
    registry.setHandlers(dtSenDel, {SenDel_Down, SenDel_Move, SenDel_Up});
    registry.setCancel(CancelSlot::SenDel_Esc, [](TcadBox& b) { SenDel_Esc(b); });
}
