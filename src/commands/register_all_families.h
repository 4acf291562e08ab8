#pragma once
// The one place where the program's command families and the canvas parts
// that build on the core are plugged into the canvas: every canvas of the
// program is made with the registry and services filled here.

class CommandRegistry;
struct CanvasServices;

void register_all_families(CommandRegistry& registry, CanvasServices& services);
