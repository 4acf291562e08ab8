#pragma once
// The dimension family: the linear dimension (dtsunposen) with its commit,
// the redraw and cancel of its reference lines and its point-pick hand-back;
// the dimension value (dtSunpochi) and the change of a value
// (dtSunpochiHen); the pending dimension chain with its commit, cancel and
// redraw, and the circumference (dtRenSunpo), angle (dtRenSunpokaku) and
// diameter or radius (dtRenSunpoKei) dimensions built on it.

class CommandRegistry;
struct CanvasServices;

void RegisterDimensionFamily(CommandRegistry& registry, CanvasServices& services);
