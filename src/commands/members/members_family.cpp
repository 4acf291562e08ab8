#include "commands/members/members_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/member_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_division/batch_line_picks.h"
#include "commands/members/figures/member_figure_object.h"
#include "commands/members/arrow_placement.h"
#include "commands/members/grid_sign_range.h"
#include "commands/members/member_placement.h"

void RegisterMembersFamily(CommandRegistry& registry, CanvasServices& services)
{
    // The cancel of the placing and arrow modes is the member preview's
    // (TakakuBuzai_Esc), which erases the preview and frees the member
    // object; the batch signs' range takes the batch edits' (iikatu_esc).
    for (Sbuttontype mode : {dtBuzaikotei, dtBuzaikotei2}) {
        registry.setHandlers(mode, {Buzaikotei_Down, Buzaikotei_Move, Buzaikotei_Up});
        registry.setModeBand(mode, Buzaikotei_Band);
        // A right click places the member at the point it read: the circle
        // there marks a placing done, not a step under way, and goes with
        // the preview when the pointer leaves.
        registry.setLeaveErase(mode, [](TcadBox& b) { b.EraseSnapMarkers(); });
    }
    registry.setHandlers(dtYazirusikotei, {Yazirusikotei_Down, Yazirusikotei_Move, Yazirusikotei_Up});
    registry.setModeBand(dtYazirusikotei, Buzaikotei_Band);
    registry.setHandlers(dtiikatufugo, {Iikatufugo_Down, Iikatufugo_Move, Iikatufugo_Up});
    registry.setModeBand(dtiikatufugo, iikatu_Band);
    services.member().SenkiData1 = [](TcadBox& box) -> const Rdata* {
        const auto* m = member_steps::Member(box);
        return m ? &m->SenkiData1 : nullptr;
    };
}
