#include "commands/area/area_rounding.h"

#include "kernel/format.h"

#include <cmath>

AreaRounding AreaRoundingOf(uint8_t taniMarume)
{
    switch (taniMarume) {
    case 0: return AreaRounding::Truncate;
    case 1: return AreaRounding::RoundUp;
    default: return AreaRounding::Nearest;
    }
}

int AreaDecimals(uint8_t tanikazu)
{
    return tanikazu <= 5 ? 5 - tanikazu : 0;
}

double AreaRound(double v, int decimals, AreaRounding mode)
{
    if (!std::isfinite(v)) return v;
    const double p = std::pow(10.0, decimals);
    double m = std::fabs(v) * p;
    const double half = std::round(m * 2.0) / 2.0;
    if (std::fabs(m - half) <= kAreaSnap) m = half;
    switch (mode) {
    case AreaRounding::Truncate: m = std::trunc(m); break;
    case AreaRounding::RoundUp: m = std::trunc(m + 0.99); break;
    case AreaRounding::Nearest: m = std::round(m); break;
    }
    return std::copysign(m / p, v);
}

QString AreaNumberText(double v, int decimals, AreaRounding mode)
{
    return FormatFixed(AreaRound(v, decimals, mode), decimals);
}
