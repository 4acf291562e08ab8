#pragma once
// The print-frame family: the mode dtprintsen with its cancel, and the frame
// geometry the point picks hand their point to.

class CommandRegistry;
struct CanvasServices;

void RegisterPrintFrameFamily(CommandRegistry& registry, CanvasServices& services);
