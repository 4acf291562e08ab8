/*
 * Adds nothing to the registry or services; both parameters stay unnamed, being unused.
 */
#include "commands/undo/undo_family.h"

void RegisterUndoFamily(CommandRegistry&, CanvasServices&) {}
