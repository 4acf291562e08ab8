#pragma once
// Fills the calculation-sheet slot of the canvas services: the calculation
// of selected texts runs its lines through the sheet. The sheet stands
// above the command families, so the program calls this beside
// register_all_families.

struct CanvasServices;

namespace ui {

// The sheet's notices (a division by zero) and the reason a run stopped are
// shown to the user once the texts are drawn again; a stopped run gives no
// lines back.
void InstallCalculationSheet(CanvasServices& services);

} // namespace ui
