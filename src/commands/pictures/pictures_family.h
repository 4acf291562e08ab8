#pragma once
// The pictures family: the placed pictures on screen and paper, adding and
// picking them, and the picture modes of the image panel.

class CommandRegistry;
struct CanvasServices;

void RegisterPicturesFamily(CommandRegistry& registry, CanvasServices& services);
