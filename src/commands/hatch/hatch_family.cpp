/*
 * Connects the hatch functions to the canvas through two tables: the registry receives mouse
 * handlers, band, cancel and overlay by mode or slot, and services.fill() receives the functions
 * called by name. The slots have to be filled here before they are used.
 */
#include "commands/hatch/hatch_family.h"

#include "canvas/canvas_services.h"
#include "canvas/colour_fills.h"
#include "canvas/command_registry.h"
#include "canvas/slots/fill_slots.h"
#include "commands/hatch/hatch_commands.h"

void RegisterHatchFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtHachiTen, {HachiTen_Down, HachiTen_Move, HachiTen_Up});
    registry.setHandlers(dtHachi2ten, {Hachi2ten_Down, Hachi2ten_Move, Hachi2ten_Up});
    // The base point is fixed at the press, and that press switches to dtHachiTen, so this mode
    // has no release handler.
    registry.setHandlers(dtHachitenHen, {HachiTen_Down, Hachi2ten_Move, nullptr});
    for (Sbuttontype mode : {dtHachi2ten, dtHachitenHen})
        registry.setModeBand(mode, Hachi2ten_Band);
    // False limits the cancel to the hatch modes; callers of the fill slot choose the flag
    // themselves.
    registry.setCancel(CancelSlot::Hachiten_esc, [](TcadBox& box) { Hachiten_esc(box, false); });
    registry.setOverlay(OverlaySlot::Hachiten_View, Hachiten_View);
    services.fill().Hachiten_esc = Hachiten_esc;
    services.fill().HachitenBack = HachitenBack;
    services.fill().Hachiten_keisan = Hachiten_keisan;
    services.fill().HachiHani_keisan = HachiHani_keisan;
    services.fill().Ironuri_Draw = canvas::Ironuri_Draw;
    services.fill().Ironuri_Draw2 = canvas::Ironuri_Draw2;
    services.fill().Ironuri_Drawd = canvas::Ironuri_Drawd;
    services.fill().Ironuri_Steps = canvas::Ironuri_Steps;
    services.fill().iro_out = [](Tdrawinp& store) { store.iro_out(); };
}
