#pragma once
// Hands the snap routines to the canvas core, which calls them through its
// service slots and so never includes this layer.

struct CanvasServices;

namespace snap {

void RegisterSnapServices(CanvasServices& services);

} // namespace snap
