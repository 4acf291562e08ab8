#pragma once
// The erase family: erasing the figure at a point, or one line by its index.

class CommandRegistry;
struct CanvasServices;

// The family's rows of the canvas. It has none yet: the erase panel and the
// placement of deformed figures call Zukei_Sakuzyo and Sen_Kesi2 directly,
// and no mode, cancel routine, overlay or service slot of the canvas is the
// family's. Its rows go here when its mode comes.
void RegisterEraseFamily(CommandRegistry& registry, CanvasServices& services);
