#pragma once
// The basic drawing commands: their mode handlers, cancel routines and pick
// hand-backs, and the routines of the family that the canvas core and its
// hit commands call through the canvas services.

class CommandRegistry;
struct CanvasServices;

void RegisterDrawFamily(CommandRegistry& registry, CanvasServices& services);
