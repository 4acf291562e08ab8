/*
 * Drops the fraction first and tests the range afterwards, so the cast to 32 bits meets no value
 * it cannot hold.
 */
#include "platform/truncation.h"

#include <cmath>

namespace platform {

namespace {

constexpr double kTwo31 = 2147483648.0;

} // namespace

bool TryTrunc32(double x, std::int32_t& out)
{
    if (std::isnan(x))
        return false;
    const double t = std::trunc(x);
    if (!(t >= -kTwo31 && t < kTwo31))
        return false;
    out = static_cast<std::int32_t>(t);
    return true;
}

} // namespace platform
