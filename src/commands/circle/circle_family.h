#pragma once
// The circle family: circles, ellipses and arcs drawn free, through three
// points or at a set size, and the circle reference points the canvas uses.

class CommandRegistry;
struct CanvasServices;

void RegisterCircleFamily(CommandRegistry& registry, CanvasServices& services);
