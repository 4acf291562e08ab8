/*
 * Renders a line type as pen moves on the canvas between two pixel points. A type without a usable
 * pattern becomes a single LineTo. Otherwise s sums the lengths used so far while a fractional
 * position keeps pace, drawing for dashes and moving for gaps. The first dash or gap to pass the
 * segment's length closes the stroke at the exact end point.
 */
#include "ui/controls/picker_sample_line.h"

#include "platform/gdi_canvas.h"

#include <cmath>
#include <cstdlib>

namespace ui {

namespace {

// Bounds the walk on a segment far longer than any control.
constexpr int kMaxPasses = 1000;

} // namespace

void DrawSampleLine(int x1, int y1, int x2, int y2, int typ, platform::GdiCanvas& canvas,
                    const SampleDashTable& table)
{
    const SampleDash* pattern = nullptr;
    // Type 5 reads table[4], for example {16, 4, 2} of the line box. D1 > 0 also makes s grow on
    // each pass.
    if (typ >= 2 && typ <= 9 && table[typ - 1].D1 > 0)
        pattern = &table[typ - 1];
    if (!pattern) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        return;
    }
    canvas.MoveTo(x1, y1);
    canvas.Pen.Style = platform::psSolid;
    const double dx = std::abs(x1 - x2);
    const double dy = std::abs(y1 - y2);
    if (dx == 0 && dy == 0)
        return;
    const double len = std::sqrt(dx * dx + dy * dy);
    // The walk heads from the first end to the second.
    const double sx = x1 <= x2 ? 1.0 : -1.0;
    const double sy = y1 <= y2 ? 1.0 : -1.0;
    double cx = x1, cy = y1, s = 0;
    auto advance = [&](int e) {
        // On a 30 x 40 segment (len 50) a dash of 16 advances 9.6 and 12.8. The fractions stay in
        // cx and cy; only the drawn point is truncated, to 9 and 12, so rounding does not add up.
        cx += sx * (e / len * dx);
        cy += sy * (e / len * dy);
    };
    const int dashes[3] = {pattern->D1, pattern->D2, pattern->D3};
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        for (int d : dashes) {
            if (d <= 0)
                continue;
            s += d;
            if (s > len) {
                canvas.LineTo(x2, y2);
                return;
            }
            advance(d);
            canvas.LineTo(static_cast<int>(std::trunc(cx)), static_cast<int>(std::trunc(cy)));
            s += pattern->G;
            if (s > len) {
                canvas.LineTo(x2, y2);
                return;
            }
            advance(pattern->G);
            canvas.MoveTo(static_cast<int>(std::trunc(cx)), static_cast<int>(std::trunc(cy)));
        }
    }
}

} // namespace ui
