/*
 * Binds the print-frame handlers, cancel and band to the registry, and offers the frame geometry
 * to other code through the print slots.
 */
#include "commands/print_frame/print_frame_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/print_slots.h"
#include "canvas/tcadbox.h"
#include "commands/print_frame/print_frame_command.h"
#include "commands/print_frame/print_frame_geometry.h"

void RegisterPrintFrameFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtprintsen, {PrintSen_Down, PrintSen_Move, PrintSen_Up});
    registry.setCancel(CancelSlot::PrintSen_Esc, PrintSen_Esc);
    registry.setModeBand(dtprintsen, PrintSen_Band);
    // The box argument selects the overload that reads the print settings at each call, so later
    // changes count.
    services.print().PrintWaku_Keisan = [](TcadBox& box, double& x1, double& y1, double& x2,
                                           double& y2) { PrintWaku_Keisan(box, x1, y1, x2, y2); };
}
