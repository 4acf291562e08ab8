#pragma once
// The text family: the text command (dtMozi, dtMozi_caption) with its
// cancel and leave erase, and the preview frame the temporary point picks
// take away before they hand their point back to it.

class CommandRegistry;
struct CanvasServices;

void RegisterTextFamily(CommandRegistry& registry, CanvasServices& services);
