/*
 * Connects the curve modes to the canvas by filling the command registry and the curve services
 * with function pointers; no drawing happens here. The registry gets mouse handlers, bands,
 * cancels and overlays by mode or slot, while the services get the step-back and commit functions.
 */
#include "commands/curves/curves_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/curve_slots.h"
#include "commands/curves/angle_measure_command.h"
#include "commands/curves/continuous_arc_command.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/curves/free_curve_command.h"
#include "commands/curves/pending_outline.h"
#include "commands/curves/sine_line_command.h"

#include <memory>

void RegisterCurvesFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtSupuLine, {SupuLine_Down, SupuLine_Move, SupuLine_Up});
    registry.setModeBand(dtSupuLine, SupuLine_Band);
    registry.setCancel(CancelSlot::SupuLine_Esc, SupuLine_Esc);
    registry.setOverlay(OverlaySlot::SupuLine_Redraw, SupuLine_Redraw);
    // SupuLine() finds the point object by casting the canvas's MySpline to TSupuLineobj, so this
    // factory must keep creating that class; with another one the cast gives null and the
    // free-curve commit returns at once.
    registry.setResident(ResidentSlot::MySpline, [](TcadBox&) { return std::make_unique<TSupuLineobj>(); });
    services.curve().SupuLine_Back = SupuLine_Back;
    services.curve().SupuLine_Zikou = SupuLine_Zikou;

    registry.setHandlers(dtkyokusen3ten, {kyokusen3ten_Down, kyokusen3ten_Move, kyokusen3ten_Up});
    registry.setCancel(CancelSlot::kyokusen3ten_Esc, kyokusen3ten_Esc);
    registry.setOverlay(OverlaySlot::kyokusen3ten_Redraw, kyokusen3ten_Redraw);
    registry.setModeBand(dtkyokusen3ten, kyokusen3ten_Band);
    services.curve().kyokusen3ten_Zikou = kyokusen3ten_Zikou;
    services.curve().kyokusen3ten_Back = kyokusen3ten_Back;

    // Its cancel is the circle family's arc cancel (En_Saisakuga).
    registry.setHandlers(dtKakudoSokutei, {KakudoSokutei_Down, KakudoSokutei_Move, KakudoSokutei_Up});
    registry.setModeBand(dtKakudoSokutei, KakudoSokutei_Band);

    // Its cancel is the double line's (Wsen_esc): the band lives in its fields.
    registry.setHandlers(dtsinko, {sinko_Down, sinko_Move, sinko_Up});
    registry.setModeBand(dtsinko, sinko_Band);
    services.curve().All_RandomHen = All_RandomHen;
}
