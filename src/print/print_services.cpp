/*
 * Puts the print layer's drawing functions into the print slots of the canvas services, where
 * canvas code can call them without depending on the print headers.
 */
#include "print/print_services.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/print_slots.h"
#include "print/print_arcs.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

namespace print {

void RegisterPrintPrimitives(CanvasServices& services)
{
    PrintSlots& p = services.print();
    p.SenTodPrint = SenTodPrint;
    p.RectangledPrint = RectangledPrint;
    p.TendPrint = TendPrint;
    p.Arcd2Print = Arcd2Print;
    p.Arcd2PrintDot = Arcd2PrintDot;
    p.MoziPrint2 = MoziPrint2;
}

} // namespace print
