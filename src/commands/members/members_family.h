#pragma once
// The member family: placing the member figures of the member and fitting
// panels (modes dtBuzaikotei and dtBuzaikotei2).

class CommandRegistry;
struct CanvasServices;

void RegisterMembersFamily(CommandRegistry& registry, CanvasServices& services);
