#pragma once
// The external transformation's canvas side: the picks of its point modes,
// with their cancel, outline redraw and rubber band.

class CommandRegistry;
struct CanvasServices;

void RegisterTransformFamily(CommandRegistry& registry, CanvasServices& services);
