#pragma once
// Tangents and regular polygons: the commands, their resident objects and
// the services they fill.

class CommandRegistry;
struct CanvasServices;
class TcadBox;
class TTakakukeiobj;

void RegisterTangentPolygonFamily(CommandRegistry& registry, CanvasServices& services);

// The canvas's resident polygon object, or null before the family is registered.
TTakakukeiobj* Takakukei(TcadBox& box);
