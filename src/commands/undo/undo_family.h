#pragma once
// The undo family: taking the last operation back (or repeating it) and
// deleting the marked figures as one operation.

class CommandRegistry;
struct CanvasServices;

// The family's rows of the canvas. It has none: the window's edit menu and
// the range erase panel call Undo2 and Sakuzyo directly, and no mode, cancel
// routine, overlay or service slot of the canvas is the family's.
void RegisterUndoFamily(CommandRegistry& registry, CanvasServices& services);
