#pragma once
// The batch line edits: the batch stretch and the batch partial erase, their
// marking and their cancel; one registration.

class CommandRegistry;
struct CanvasServices;

void RegisterBatchEditFamily(CommandRegistry& registry, CanvasServices& services);
