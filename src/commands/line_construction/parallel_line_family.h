#pragma once
// The commands of the parallel-line panel built on the offset line: the
// double line, the offset circle, the spacing pick and the offset between
// given end points. One registration.

class CommandRegistry;
struct CanvasServices;

void RegisterParallelLineFamily(CommandRegistry& registry, CanvasServices& services);
