#pragma once
// The grid: guide lines under the figures, computed afresh for the visible
// window at every full redraw in two (axis-parallel) or four (turned)
// parallel jobs whose results are joined in job order. The same lines serve
// the snap as extra lines to snap to.

#include "canvas/command_object.h"
#include "model/rdata.h"

#include <cstdint>
#include <vector>

class CommandRegistry;
class TcadBox;

// A list of plain line records (kind 0, ends x1, y1, x2, y2; `flg` 0 for a
// main line, 1 for a sub line).
using TRRData = std::vector<Rdata>;

class TGridobj : public CommandObject {
public:
    TGridobj() = default;

    TRRData FGridData;

    void clear();
    // Recomputes FGridData for the base point, the main spacing, the write
    // group's scale, the zoom factor (screen mm per world mm), the window,
    // the subdivision (1-4), the spacing kind (true: paper millimetres), the
    // minimum display spacing and the angle in degrees.
    void gl_set(double _kx1, double _ky1, double _px1, double _py1, double _scale,
                double _bairitu, double _Left_x, double _Left_y, double _Right_x,
                double _Right_y, uint8_t _Gridview, bool _GridType, int32_t _GridviewHaba,
                double _GridKakudo);
    // The axis-parallel grid; called by gl_set only.
    void gl_set1(double _kx1, double _ky1, double _px1, double _py1, double _scale,
                 double _bairitu, double _Left_x, double _Left_y, double _Right_x,
                 double _Right_y, uint8_t _Gridview, bool _GridType, int32_t _GridviewHaba,
                 double _GridKakudo);
};

namespace canvas {

// The grid object of the canvas (null when the canvas has none).
TGridobj* GridObject(TcadBox& box);

// The Down, Move and Up handlers of the base-point and angle modes.
void RegisterGridModes(CommandRegistry& registry);

} // namespace canvas
