#include "kernel/geometry/ellipse_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

bool EllipseUnitWindow::outsideUnitCircle() const
{
    if (!usable)
        return false;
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
    // The origin inside the window: not clear, however far its sides.
    if (allLeft || allRight)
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
