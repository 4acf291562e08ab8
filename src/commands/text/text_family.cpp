#include "commands/text/text_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "commands/text/attribute_pick.h"
#include "commands/text/batch_attribute_change.h"
#include "commands/text/click_attribute_change.h"
#include "commands/text/text_delete_cut.h"
#include "commands/text/text_frame.h"
#include "commands/text/text_join.h"
#include "commands/text/text_numbering.h"
#include "commands/text/text_placement.h"

void RegisterTextFamily(CommandRegistry& registry, CanvasServices& services)
{
    for (Sbuttontype mode : {dtMozi, dtMozi_caption}) {
        registry.setHandlers(mode, {Mozi_Down, Mozi_Move, Mozi_Up});
        registry.setModeBand(mode, MoziWaku_Band);
    }
    registry.setHandlers(dtZokuseiRenHen,
                         {ZokuseiRenHen_Down, ZokuseiRenHen_Move, ZokuseiRenHen_Up});
    registry.setCancel(CancelSlot::MoziWaku_Kesi, [](TcadBox& b) { MoziWaku_Kesi(b); });
    // The canvas sets the XOR pen and notes afterwards that no frame is
    // shown; only a frame on the screen is drawn again, so none is left.
    registry.setLeaveErase(dtMozi, [](TcadBox& b) {
        if (!b.P_Switch)
            MoziWaku_Again(b);
    });
    // A point pick (the midpoint of two points, a point on a line ...)
    // ends as a left click of the text command at its point: the pending
    // text is written there, or the picked text moved there.
    registry.setPickHandBack(dtMozi, [](TcadBox& b, double x, double y) {
        MoziWaku_Erase(b);
        Mozi_Down(b, ShiftState(ssLeft), x, y);
        Mozi_Up(b, ShiftState(), x, y);
    });
    registry.setHandlers(dtnanbering, {nanbering_Down, nanbering_Move, nanbering_Up});
    registry.setHandlers(dtMoziDel, {MoziDel_Down, MoziDel_Move, MoziDel_Up});
    for (Sbuttontype mode :
         {dtzokusei, dtMoziyomu, dtMoziyomu2, dtZokuseiHen, dtzikukaku, dtzikukaku2})
        registry.setHandlers(mode, {zokusei_Down, zokusei_Move, zokusei_Up});
    registry.setHandlers(dtRenKetuMozi, {RenKetuMozi_Down, RenKetuMozi_Move, RenKetuMozi_Up});
    registry.setCancel(CancelSlot::RenKetuMozi_Esc, [](TcadBox& b) { RenKetuMozi_Esc(b); });
    services.text().Mozi_Sakuzyo = [](TcadBox& b, double x, double y) { return Mozi_Sakuzyo(b, x, y); };
    services.text().MoziWaku_Sakuga = [](TcadBox& b, double, double) {
        if (!b.P_Switch)
            MoziWaku_Again(b);
    };
    services.text().All_ZokuSeiHen = All_ZokuSeiHen;
}
