#pragma once
// The mirror move and copy commands.

struct CanvasServices;
class CommandRegistry;

void RegisterMirrorFamily(CommandRegistry& registry, CanvasServices& services);
