#pragma once
// The chamfer commands: the two picks of modes dtMentori and dtMentori2 and
// the chamfer by range that the drag box runs.

class CommandRegistry;
struct CanvasServices;

void RegisterChamferFamily(CommandRegistry& registry, CanvasServices& services);
