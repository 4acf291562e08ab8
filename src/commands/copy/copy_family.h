#pragma once
// The copy family: the copy data's XOR preview and its erase, the drawing of
// a placed copy before it is added, and the images of single items.

class CommandRegistry;
struct CanvasServices;

// Fills the canvas's copy slots that erase the copy-data preview and fill
// the copy data from the marked figures.
void RegisterCopyFamily(CommandRegistry& registry, CanvasServices& services);
