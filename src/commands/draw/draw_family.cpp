/*
 * Connects the line, rectangle and continuous drawing commands to the canvas by storing callbacks;
 * no drawing happens during registration. The registry receives the mouse handlers, cancels and
 * bands by mode or slot, while the services receive routines called from outside a mode's own
 * handlers. The stored lambdas hold no drawing state: they work on the TcadBox passed at call
 * time.
 */
#include "commands/draw/draw_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/draw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/continuous_commands.h"
#include "commands/draw/continuous_object.h"
#include "commands/draw/line_commands.h"
#include "commands/draw/rectangle_commands.h"
#include "commands/trim/corner_rounding.h"

void RegisterDrawFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtDraf, {Draf_Down, Draf_Move, Draf_Up});
    registry.setHandlers(dtSen, {Sen_Down, Sen_Move, Sen_Up});
    registry.setCancel(CancelSlot::Sen_Esc, [](TcadBox& b) { Sen_Esc(b); });
    registry.setCancel(CancelSlot::Draf_Esc, [](TcadBox& b) { Draf_Esc(b); });
    // The band is drawn once more as the cancel erases it.
    registry.setModeBand(dtSen, Sen_Esc);
    // Draf_Esc returns early unless dtDraf is current, a first point is set and the band is
    // showing, so calling it without a band leaves no stray XOR line.
    registry.setModeBand(dtDraf, Draf_Esc);
    // The mode is captured by value because the callback outlives the loop variable.
    for (Sbuttontype mode : {dtDraf, dtSen})
        registry.setPickHandBack(mode, [mode](TcadBox& b, double x, double y) {
            LineCommand_PickHandBack(b, mode, x, y);
        });

    registry.setHandlers(dtBox, {Box_Down, Box_Move, Box_Up});
    registry.setHandlers(dtBoxSen, {BoxSen_Down, BoxSen_Move, BoxSen_Up});
    registry.setHandlers(dtBoxsunpo, {Boxsunpo_Down, Boxsunpo_Move, Boxsunpo_Up});
    registry.setCancel(CancelSlot::Box_Esc, [](TcadBox& b) { Box_Esc(b); });
    for (Sbuttontype mode : {dtBox, dtBoxSen, dtBoxsunpo})
        registry.setModeBand(mode, Box_Band);

    registry.setHandlers(dtDrafRen, {DrafRen_Down, DrafRen_Move, DrafRen_Up});
    registry.setCancel(CancelSlot::DrafRen_Esc, [](TcadBox& b) { DrafRen_Esc(b); });
    registry.setOverlay(OverlaySlot::DrafRen_Trace, [](TcadBox& b) { DrafRen_Trace(b, false); });
    registry.setResident(ResidentSlot::MyRenZokuSen, [](TcadBox& b) {
        return std::make_unique<TRenzokuSenobj>(&b.services);
    });

    services.draw().DrafRen_ZikouDraggu = [](TcadBox& b, bool _Tan_ren) { DrafRen_ZikouDraggu(b, _Tan_ren); };
    services.draw().RenZokuSen_Paint = [](TcadBox& b) {
        // Without a continuous-drawing object there is no preview, so the paint does nothing.
        if (TRenzokuSenobj* obj = RenZokuSen(b))
            b.Rdata_Draw(obj->PreviewRecords(), 1, 0);
    };
    services.draw().KeisanMentori_Round = KeisanMentoriRound;
}
