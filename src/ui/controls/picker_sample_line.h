#pragma once
// The sample stroke of a line type: a fixed pixel dash pattern walked from
// one end of a pixel segment to the other with the canvas's current pen.
// The pickers, the pen button and the pitch dialog show line types this way;
// the pictures do not follow the editable dash pitches with which the
// drawing itself is drawn.

#include <array>

namespace platform {
class GdiCanvas;
}

namespace ui {

// Long dash, gap, short dash, second short dash (pixels, 0 = none).
struct SampleDash {
    int D1 = 0, G = 0, D2 = 0, D3 = 0;
};
// Patterns of line types 1-9 (index type - 1); an all-zero entry is solid.
using SampleDashTable = std::array<SampleDash, 9>;

// The line-type box and the pitch dialog.
inline constexpr SampleDashTable LineBoxDashes{{
    {}, {3, 4}, {6, 6}, {16, 6}, {16, 4, 2}, {40, 4, 2}, {16, 4, 2, 2}, {40, 4, 2, 2}, {1, 3},
}};
// The pen button.
inline constexpr SampleDashTable PenButtonDashes{{
    {}, {2, 4}, {6, 4}, {12, 4}, {12, 4, 2}, {30, 4, 2}, {12, 4, 2, 2}, {30, 4, 2, 2}, {1, 4},
}};

// Draws (x1, y1)-(x2, y2) in the pattern of line type `typ`; a type without
// a pattern (0, 1, above 9) is one solid line.
void DrawSampleLine(int x1, int y1, int x2, int y2, int typ, platform::GdiCanvas& canvas,
                    const SampleDashTable& table = LineBoxDashes);

} // namespace ui
