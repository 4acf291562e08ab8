#pragma once
// Fills the printer-primitive slots of the canvas services (the canvas's
// metafile of the print frame draws through them). The print layer stands
// above the command families, so the program calls this beside
// register_all_families.

struct CanvasServices;

namespace print {

void RegisterPrintPrimitives(CanvasServices& services);

} // namespace print
