#include "commands/area/area_family.h"

#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/area/floor_area_family.h"
#include "commands/area/measurement_command.h"
#include "commands/area/measurement_result_text.h"
#include "commands/area/site_area_family.h"
#include "commands/text/text_frame.h"
#include "commands/text/text_placement.h"

void RegisterAreaFamily(CommandRegistry& registry)
{
    registry.setHandlers(dtSokuteiMen, {SokuteiMen_Down, SokuteiMen_Move, SokuteiMen_Up});
    registry.setOverlay(OverlaySlot::SokuteiMen_View, SokuteiMen_View);
    registry.setCancel(CancelSlot::SokuteiMen_esc, SokuteiMen_esc);

    // The result text is the text command's pending text: its frame is the
    // text command's, drawn again over a repaint and taken away when the
    // pointer leaves (the canvas sets the XOR pen and notes that none is
    // shown).
    registry.setHandlers(dtSokuteiKeka, {SokuteiKeka_Down, SokuteiKeka_Move, SokuteiKeka_Up});
    registry.setModeBand(dtSokuteiKeka, MoziWaku_Band);
    registry.setLeaveErase(dtSokuteiKeka, [](TcadBox& b) {
        if (!b.P_Switch)
            MoziWaku_Again(b);
    });

    RegisterSiteAreaCommands(registry);
    RegisterFloorAreaCommands(registry);
}
