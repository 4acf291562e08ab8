#pragma once
// The parametric figure family: the point input of a figure's script and the
// placements along one line and between two lines.

class CommandRegistry;

void RegisterParametricFamily(CommandRegistry& registry);
