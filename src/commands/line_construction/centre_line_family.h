#pragma once
// The centre-line and line-division commands: one registration.

class CommandRegistry;
struct CanvasServices;

void RegisterCentreLineFamily(CommandRegistry& registry, CanvasServices& services);
