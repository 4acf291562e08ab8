#pragma once
// The line-editing family: the angle pick (dtkakudo) and the line and circle
// picks that the canvas's grid-angle mode and drag-menu picks read through.

class CommandRegistry;
struct CanvasServices;

void RegisterLineEditFamily(CommandRegistry& registry, CanvasServices& services);
