#pragma once
// The line-editing family: the angle pick (dtkakudo), the cut-out between
// crossings (dtSennakanuki), the intersection cut (dtSenkotensetu) with its
// cancel, and the line and circle picks the canvas's own modes read through
// its pick slots.

class CommandRegistry;
struct CanvasServices;

void RegisterLineEditFamily(CommandRegistry& registry, CanvasServices& services);
