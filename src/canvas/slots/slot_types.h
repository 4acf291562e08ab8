#pragma once
// What the slot groups are made of: each slot is a function with a harmless
// default, filled by the family that implements it (see canvas_services.h).

#include "canvas/shift_state.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

class TcadBox;
class Tdrawinp;
namespace platform {
class GdiCanvas;
class Direct2DCanvas;
} // namespace platform

// A mouse step at a world point.
using PointSlot = std::function<void(TcadBox&, ShiftState, double x, double y)>;
