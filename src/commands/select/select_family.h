#pragma once
// The range selection family: the rectangle range modes and their cancel,
// and the routines of the range modes that the canvas and the panels call
// through the canvas services (the previous selection, the right-button
// unmarking and the single toggle).

class CommandRegistry;
struct CanvasServices;

void RegisterSelectFamily(CommandRegistry& registry, CanvasServices& services);
