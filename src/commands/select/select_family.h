#pragma once
// The range selection family: the rectangle range modes and their cancel.

class CommandRegistry;
struct CanvasServices;

void RegisterSelectFamily(CommandRegistry& registry);

// Fills the canvas's routines of the range modes that this family owns: the
// previous selection, the right-button unmarking and the single toggle.
void InstallSelectFamilyServices(CanvasServices& services);
