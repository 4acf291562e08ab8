#pragma once
// The point family: the one-click point placing and origin pick modes.

class CommandRegistry;
struct CanvasServices;

void RegisterPointsFamily(CommandRegistry& registry, CanvasServices& services);
