/*
 * Gives both mirror modes the same three handlers; the mode itself decides between move and copy
 * at commit.
 */
#include "commands/mirror/mirror_family.h"

#include "canvas/command_registry.h"
#include "commands/mirror/mirror_move_copy.h"

void RegisterMirrorFamily(CommandRegistry& registry, CanvasServices& /*services*/)
{
    for (Sbuttontype mode : {dtIdoHanten, dtCopyHanten})
        registry.setHandlers(mode, {IdoHanten_Down, IdoHanten_Move, IdoHanten_Up});
}
