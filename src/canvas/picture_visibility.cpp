/*
 * Sorts an outline against a fixed window into outside, partly inside or covering it all. The
 * constructor fixes the window, points are then collected in order, and one classifying call runs
 * from cheap bounding-box tests to a walk along the edges. The points stay until they are cleared,
 * so an object reused for another figure must be cleared first.
 */
#include "canvas/picture_visibility.h"

#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace {

// The test ray leaves the window's upper right corner to the right.
constexpr double kRayLength = 80000;

} // namespace

// A turned window is replaced by the upright box round its corners, turned by minus the angle
// about the first corner. With 90 degrees, 0,0 to 10,5 becomes 0,-10 to 5,0.
TZukeiHaninaiobj::TZukeiHaninaiobj(double _left_x, double _left_y, double _Right_x,
                                   double _Right_y, int32_t _cadbox_width,
                                   int32_t _cadbox_Height, double _kakudo)
    : cadbox_Width(_cadbox_width), cadbox_Height(_cadbox_Height)
{
    if (!(std::fabs(_kakudo) > 0)) {
        Dleft_x = _left_x;
        Dleft_y = _left_y;
        DRight_x = _Right_x;
        DRight_y = _Right_y;
        return;
    }
    double a = -_kakudo;
    if (a >= 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    const double rad = a * M_PI / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const Tpointdbl q0{_left_x, _left_y};
    const Tpointdbl corners[3] = {{_Right_x, _left_y}, {_Right_x, _Right_y}, {_left_x, _Right_y}};
    Dleft_x = DRight_x = q0.x;
    Dleft_y = DRight_y = q0.y;
    for (const Tpointdbl& q : corners) {
        const double dx = q.x - q0.x, dy = q.y - q0.y;
        const double x = q0.x + dx * c - dy * s, y = q0.y + dx * s + dy * c;
        Dleft_x = std::min(Dleft_x, x);
        DRight_x = std::max(DRight_x, x);
        Dleft_y = std::min(Dleft_y, y);
        DRight_y = std::max(DRight_y, y);
    }
}

void TZukeiHaninaiobj::Add(double _x, double _y)
{
    Dpoints.push_back({_x, _y});
    ++Kazu;
}

void TZukeiHaninaiobj::cls()
{
    Dpoints.clear();
    ZukeiPoints.clear();
    Kazu = 0;
}

void TZukeiHaninaiobj::KeiSan(double _min_x, double _min_y, double _max_x, double _max_y)
{
    const auto result = [this](int32_t r) {
        BetuSakuga = r;
        if (r == 1)
            ZukeiPoints = {QPoint(0, 0), QPoint(0, cadbox_Height),
                           QPoint(cadbox_Width, cadbox_Height), QPoint(cadbox_Width, 0)};
    };
    // Boxes that merely touch along a side count as outside.
    if (_max_x <= Dleft_x || _max_y <= Dleft_y || DRight_x <= _min_x || DRight_y <= _min_y) {
        result(-1);
        return;
    }
    if (_min_x >= Dleft_x && _min_x <= DRight_x && _max_x >= Dleft_x && _max_x <= DRight_x &&
        _min_y >= Dleft_y && _min_y <= DRight_y && _max_y >= Dleft_y && _max_y <= DRight_y) {
        result(0);
        return;
    }
    const double wx1 = std::min(Dleft_x, DRight_x), wx2 = std::max(Dleft_x, DRight_x);
    const double wy1 = std::min(Dleft_y, DRight_y), wy2 = std::max(Dleft_y, DRight_y);
    const double rdx = kRayLength, rdy = 0;
    int crossings = 0;
    // Edges join neighbouring points only, so an unclosed outline lacks its last side; fewer than
    // two points give no edge and end as outside.
    for (size_t i = 0; i + 1 < Dpoints.size(); ++i) {
        const Tpointdbl& p = Dpoints[i];
        const Tpointdbl& q = Dpoints[i + 1];
        if (p.x >= wx1 && p.x <= wx2 && p.y >= wy1 && p.y <= wy2) {
            result(0);
            return;
        }
        if (SegCrossesRectStrict(p.x, p.y, q.x, q.y, Dleft_x, Dleft_y, DRight_x, DRight_y)) {
            result(0);
            return;
        }
        // The edge against the ray from the window's corner. The ray is
        // unbounded: an outline whose far edges lie more than the ray's unit
        // length beyond the window still encloses it.
        const double edx = q.x - p.x, edy = q.y - p.y;
        // Zero for a horizontal edge, which runs parallel to the ray and is skipped before the
        // division.
        const double d = edx * rdy - edy * rdx;
        if (!(std::fabs(d) > 1e-12))
            continue;
        const double wx = DRight_x - p.x, wy = DRight_y - p.y;
        const double t = (wx * rdy - wy * rdx) / d;  // along the edge
        // Measured in ray lengths: for corner 10,10 and an edge from 50,0 to 50,40, t is 0.25 and
        // u is 0.0005, a crossing.
        const double u = (wx * edy - wy * edx) / d;  // along the ray
        if (t >= 0 && t <= 1 && u >= 0)
            ++crossings;
    }
    // No edge enters the window by now, so its one corner answers for all of it: an odd count
    // means enclosed.
    result(crossings % 2 == 1 ? 1 : -1);
}
