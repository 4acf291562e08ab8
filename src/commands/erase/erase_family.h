#pragma once
// The erase family: the erase command (dtSenDel) with its cancel, and
// erasing the figure at a point or one line by its index, which other
// commands call directly.

class CommandRegistry;
struct CanvasServices;

void RegisterEraseFamily(CommandRegistry& registry, CanvasServices& services);
