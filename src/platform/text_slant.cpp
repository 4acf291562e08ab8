#include "platform/text_slant.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// cos and sin of `degrees`, exact at the multiples of 90.
void SlantDirection(double degrees, double& c, double& s)
{
    const double turns = degrees / 90;
    if (turns == std::floor(turns) && std::fabs(turns) < 1e15) {
        static constexpr double kCos[4] = {1, 0, -1, 0};
        static constexpr double kSin[4] = {0, 1, 0, -1};
        const auto q = static_cast<long long>(turns) % 4;
        const int i = static_cast<int>(q < 0 ? q + 4 : q);
        c = kCos[i];
        s = kSin[i];
        return;
    }
    const double r = degrees * std::numbers::pi / 180;
    c = std::cos(r);
    s = std::sin(r);
}

} // namespace

bool Slants(double degrees) { return std::isfinite(degrees) && degrees != 0; }

double SlantReach(double degrees)
{
    if (!Slants(degrees))
        return 0;
    return std::tan(std::clamp(degrees, -kMostTextSlant, kMostTextSlant) * std::numbers::pi / 180);
}

QTransform TextSlantShear(double slantDegrees, double angleDegrees, QPointF basePoint)
{
    if (!Slants(slantDegrees) || !std::isfinite(angleDegrees) || !std::isfinite(basePoint.x()) ||
        !std::isfinite(basePoint.y()))
        return QTransform();
    const double t = SlantReach(slantDegrees);
    double c = 1, s = 0;
    SlantDirection(angleDegrees, c, s);
    // Along the writing direction, and towards the letters' tops (the left
    // normal of that direction as seen, y being downward).
    const double ux = c, uy = -s;
    const double nx = -s, ny = -c;
    // p' = p + t ((p - basePoint) . n) u, in QTransform's rows:
    // x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
    const double m11 = 1 + t * ux * nx, m21 = t * ux * ny;
    const double m12 = t * uy * nx, m22 = 1 + t * uy * ny;
    const double bx = basePoint.x(), by = basePoint.y();
    const double dx = bx - (m11 * bx + m21 * by);
    const double dy = by - (m12 * bx + m22 * by);
    return QTransform(m11, m12, m21, m22, dx, dy);
}

} // namespace platform
