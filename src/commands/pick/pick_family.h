#pragma once
// The temporary point picks that hand a point to the command they
// interrupt: one registration.

class CommandRegistry;
struct CanvasServices;

void RegisterPickFamily(CommandRegistry& registry, CanvasServices& services);
