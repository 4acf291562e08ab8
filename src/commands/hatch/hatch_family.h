#pragma once
// The hatch family: the boundary modes of the hatch command (points,
// rectangles, base point, range), the boundary's overlay and cancel, and the
// hatch panel's back and commit buttons.

class CommandRegistry;
struct CanvasServices;

void RegisterHatchFamily(CommandRegistry& registry, CanvasServices& services);
