#pragma once
// The floor-area command's part of the area family's registration.

class CommandRegistry;

// The handlers of dtYuka, its overlay and its cancel.
void RegisterFloorAreaCommands(CommandRegistry& registry);
