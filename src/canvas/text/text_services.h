#pragma once
// Hands the text drawers to the redraw: its text painters, the text drawers
// of the incremental redraw and the text box of the figure-array previews.

struct CanvasServices;

namespace canvas {

void InstallTextServices(CanvasServices& services);

} // namespace canvas
