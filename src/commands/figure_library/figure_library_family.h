#pragma once
// The figure library's commands: the range selection of the figures of a
// new library figure (dtTateguHani), its base point (dtZukeiHozon), and the
// saving and reading of the program's own figure files that the copy family
// reaches through the canvas services.

class CommandRegistry;
struct CanvasServices;

void RegisterFigureLibraryFamily(CommandRegistry& registry, CanvasServices& services);
