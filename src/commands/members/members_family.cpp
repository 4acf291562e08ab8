#include "commands/members/members_family.h"

#include "canvas/command_registry.h"
#include "commands/members/member_placement.h"

void RegisterMembersFamily(CommandRegistry& registry, CanvasServices&)
{
    // The cancel of both modes is the member preview's (TakakuBuzai_Esc),
    // which erases the preview and frees the member object.
    for (Sbuttontype mode : {dtBuzaikotei, dtBuzaikotei2}) {
        registry.setHandlers(mode, {Buzaikotei_Down, Buzaikotei_Move, Buzaikotei_Up});
        registry.setModeBand(mode, Buzaikotei_Band);
    }
}
