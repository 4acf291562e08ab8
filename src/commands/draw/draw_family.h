#pragma once
// The basic drawing commands: their mode handlers, cancel routines and
// pick hand-backs.

class CommandRegistry;

void RegisterDrawFamily(CommandRegistry& registry);

struct CanvasServices;

// The routines of the family that the canvas core and its hit commands
// call through the canvas services.
void InstallDrawFamilyServices(CanvasServices& services);
