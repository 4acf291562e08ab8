#include "commands/erase/erase_family.h"

void RegisterEraseFamily(CommandRegistry&, CanvasServices&) {}
