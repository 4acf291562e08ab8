#pragma once
// The copy family: the copy data's XOR preview and its erase, the drawing of
// a placed copy before it is added, the images of single items, and the free
// copy and move modes.

class CommandRegistry;
struct CanvasServices;

// Sets the handlers of dtCopyFree and dtIdoFree and their cancel, and fills
// the canvas's copy slots that erase the copy-data preview and fill the copy
// data from the marked figures.
void RegisterCopyFamily(CommandRegistry& registry, CanvasServices& services);
