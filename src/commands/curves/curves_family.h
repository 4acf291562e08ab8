#pragma once
// The curve family: free curves (splines, Bezier curves, cloud marks),
// continuous arcs, and the pending outline of every mode that collects points in the canvas's
// point-sequence object.

class CommandRegistry;
struct CanvasServices;

void RegisterCurvesFamily(CommandRegistry& registry, CanvasServices& services);
