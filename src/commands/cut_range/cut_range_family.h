#pragma once
// The cut-out range family: the two cut-out range modes with their overlay
// and cancel routines, and the range cut-and-delete the erase panel runs.

class CommandRegistry;
struct CanvasServices;

void RegisterCutRangeFamily(CommandRegistry& registry, CanvasServices& services);
