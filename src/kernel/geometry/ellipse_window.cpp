#include "kernel/geometry/ellipse_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

bool WindowClearOfEllipseCircle(double cx, double cy, double rx, double ry, double wx1,
                                double wy1, double wx2, double wy2)
{
    const double R = std::max(std::fabs(rx), std::fabs(ry));
    const double xmin = std::min(wx1, wx2), xmax = std::max(wx1, wx2);
    const double ymin = std::min(wy1, wy2), ymax = std::max(wy1, wy2);
    const double dx = std::max({xmin - cx, 0.0, cx - xmax});
    const double dy = std::max({ymin - cy, 0.0, cy - ymax});
    const double reach = R * (1 + 1e-9) + 1e-9 * std::max({1.0, std::fabs(cx), std::fabs(cy)});
    return dx * dx + dy * dy > reach * reach;
}

EllipseUnitWindow::EllipseUnitWindow(double cx, double cy, double rx, double ry,
                                     double katamuki, double turnAbove, double wx1,
                                     double wy1, double wx2, double wy2)
{
    const double ax = std::fabs(rx), ay = std::fabs(ry);
    if (!(ax > 0) || !(ay > 0))
        return;
    const double scale = std::max({std::fabs(cx), std::fabs(cy), std::fabs(wx1), std::fabs(wy1),
                                   std::fabs(wx2), std::fabs(wy2), ax, ay});
    margin = 1e-7 + 1e-9 * scale / std::min(ax, ay);
    if (!(margin < 1e-3))
        return;
    double ck = 1, sk = 0;
    if (std::fabs(katamuki) > turnAbove) {
        const double kr = katamuki * kDegToRad;
        ck = std::cos(kr);
        sk = std::sin(kr);
    }
    const double X[4] = {wx1, wx2, wx2, wx1}, Y[4] = {wy1, wy1, wy2, wy2};
    for (int i = 0; i < 4; ++i) {
        const double dx = X[i] - cx, dy = Y[i] - cy;
        c[static_cast<size_t>(i)] = {(dx * ck + dy * sk) / rx, (dy * ck - dx * sk) / ry};
    }
    usable = true;
}

void EllipseUnitWindow::centreSeen(bool& holds, double& nearest2) const
{
    bool allLeft = true, allRight = true;
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < 4; ++i) {
        const Tpointdbl& p = c[i];
        const Tpointdbl& q = c[(i + 1) % 4];
        const double ex = q.x - p.x, ey = q.y - p.y;
        const double cross = ex * -p.y - ey * -p.x;
        allLeft = allLeft && cross >= 0;
        allRight = allRight && cross <= 0;
        const double ee = ex * ex + ey * ey;
        const double t = ee > 0 ? std::clamp(-(p.x * ex + p.y * ey) / ee, 0.0, 1.0) : 0.0;
        const double fx = p.x + t * ex, fy = p.y + t * ey;
        nearest = std::min(nearest, fx * fx + fy * fy);
    }
    holds = allLeft || allRight;
    nearest2 = nearest;
}

bool EllipseUnitWindow::outsideUnitCircle() const
{
    if (!usable)
        return false;
    bool holds;
    double nearest;
    centreSeen(holds, nearest);
    // The origin inside the window: not clear, however far its sides.
    if (holds)
        return false;
    const double reach = 1 + margin;
    return nearest > reach * reach;
}

int EllipseUnitWindow::nearestSample(double s, double step, int last) const
{
    if (!usable || !(std::fabs(step) > 0))
        return 0;
    const double u = (c[0].x + c[1].x + c[2].x + c[3].x) / 4;
    const double v = (c[0].y + c[1].y + c[2].y + c[3].y) / 4;
    double d = std::fmod(std::atan2(v, u) / kDegToRad - s, 360.0);
    if (d < 0)
        d += 360;
    const double at = d / std::fabs(step);
    if (!(at >= 0))
        return 0;
    if (at <= last)
        return std::clamp(static_cast<int>(std::lround(at)), 0, last);
    // Past the last sample: the nearer end.
    return (d - last * std::fabs(step)) < 360 - d ? last : 0;
}

bool EllipseUnitWindow::insideRing(double step) const
{
    if (!usable || !(std::fabs(step) <= 90))
        return false;
    const double inner = std::cos(std::fabs(step) / 2 * kDegToRad) - margin;
    if (!(inner > 0))
        return false;
    for (const Tpointdbl& p : c)
        if (!(p.x * p.x + p.y * p.y < inner * inner))
            return false;
    return true;
}

EllipseUnitWindow::SampleSpans EllipseUnitWindow::sampleSpans(double s, double step,
                                                            int last) const
{
    SampleSpans out;
    if (!usable || !(step > 0 && step <= 90) || last < 1 || !(last * step <= 720) ||
        !std::isfinite(s))
        return out;
    // Where the window lies from the centre: it must stay clear of it by
    // far more than the rounding, for its directions to be worked out.
    bool holds;
    double nearest;
    centreSeen(holds, nearest);
    const double clear = std::sqrt(nearest);
    const double inner = std::cos(step / 2 * kDegToRad) - margin;
    if (holds || !(clear > 1e-3 && clear > 1e3 * margin) || !(inner > 0.5))
        return out;
    // The window's directions, a convex figure clear of the centre: less
    // than a half turn, bounded by its corners'.
    const double a0 = std::atan2(c[0].y, c[0].x);
    double lo = 0, hi = 0;
    for (size_t i = 1; i < 4; ++i) {
        const double d = std::remainder(std::atan2(c[i].y, c[i].x) - a0, 2 * std::numbers::pi);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    // Widened by far more than the rounding of the corners (seen from at
    // least `clear`), of the sample points (at least `inner` from the
    // centre) and of the angles.
    const double widen = (8 * margin / std::min(clear, inner) + 1e-9) / kDegToRad;
    const double from = (a0 + lo) / kDegToRad - widen;
    const double width = (hi - lo) / kDegToRad + 2 * widen;
    if (!std::isfinite(from + width) || !(width < 270))
        return out;
    // The window's directions as offsets from the first sample, and one
    // turn either side; chord i spans offsets [i * step, (i + 1) * step].
    double d = std::fmod(from - s, 360.0);
    if (d < 0)
        d += 360;
    for (int turn = -1; turn <= 2; ++turn) {
        const double o0 = d + 360.0 * turn, o1 = o0 + width;
        if (o1 < 0 || o0 > last * step)
            continue;
        // The chords that reach into [o0, o1], a chord more either side
        // for the rounding of the division, and their ends.
        const double c0 = std::floor(o0 / step) - 2, c1 = std::floor(o1 / step) + 2;
        const int first = static_cast<int>(std::max(0.0, c0));
        const int lastSample = static_cast<int>(std::min(static_cast<double>(last), c1 + 1));
        if (first > lastSample)
            continue;
        out.span[static_cast<size_t>(out.count++)] = {first, lastSample};
    }
    out.known = true;
    return out;
}
