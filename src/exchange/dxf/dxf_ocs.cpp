#include "exchange/dxf/dxf_ocs.h"

#include <cmath>

namespace dxf {

namespace {

struct Vec {
    double x, y, z;
};

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// False for a vector of no length (or one that is not finite).
bool Unit(Vec& v)
{
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(n > 0) || !std::isfinite(n))
        return false;
    v = {v.x / n, v.y / n, v.z / n};
    return true;
}

} // namespace

bool PlanOfNormal(double nx, double ny, double nz, PlanMap& out)
{
    if (nx == 0 && ny == 0) {
        // Straight up is the world; straight down its mirror, exactly.
        if (nz > 0 && std::isfinite(nz))
            return false;
        if (nz < 0 && std::isfinite(nz)) {
            out = PlanMap{};
            out.m11 = -1;
            out.mirror = true;
            return true;
        }
        return false;
    }
    Vec n{nx, ny, nz};
    if (!Unit(n))
        return false;
    // The arbitrary-axis rule: a normal within 1/64 of the world's z axis
    // takes its x axis across the world's y axis, any other across the z axis.
    constexpr double kNearZ = 1.0 / 64;
    Vec ax = std::fabs(n.x) < kNearZ && std::fabs(n.y) < kNearZ ? Cross({0, 1, 0}, n) : Cross({0, 0, 1}, n);
    if (!Unit(ax))
        return false;
    Vec ay = Cross(n, ax);
    if (!Unit(ay))
        return false;
    out = PlanMap{ax.x, ay.x, ax.y, ay.y, n.x, n.y, false};
    return true;
}

} // namespace dxf
