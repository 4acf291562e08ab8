#pragma once
// The view's world-to-pixel conversion in a form the compiler can inline: the
// canvas's WorldToPixelX/Y are these, and a drawing pass over thousands of
// records takes the scale and origin once and converts every point with the
// same integers as the canvas would.

#include "kernel/numbers.h"

#include <algorithm>
#include <cstdint>

namespace canvas {

struct ViewPixels {
    double scale = 1;       // pixels per world millimetre: mm x zoom
    double leftX = 0, leftY = 0;
    int height = 0;         // the control's height in pixels

    int x(double wx) const { return FloorToPixel(scale * (wx - leftX)); }
    int y(double wy) const
    {
        // Saturate the difference too: height minus a saturated floor must
        // not wrap.
        const int64_t v = static_cast<int64_t>(height) - FloorToPixel(scale * (wy - leftY));
        return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    }
};

} // namespace canvas
