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

namespace {

// `truncateGuard`: the share of the last kept unit that truncation adds
// before it cuts.
double RoundMagnitude(double v, int decimals, AreaRounding mode, double truncateGuard)
{
    if (!std::isfinite(v)) return v;
    const double p = std::pow(10.0, decimals);
    double m = std::fabs(v) * p;
    const double half = std::round(m * 2.0) / 2.0;
    if (std::fabs(m - half) <= kAreaSnap) m = half;
    switch (mode) {
    case AreaRounding::Truncate: m = std::trunc(m + truncateGuard); break;
    case AreaRounding::RoundUp: m = std::trunc(m + 0.99); break;
    case AreaRounding::Nearest: m = std::round(m); break;
    }
    return std::copysign(m / p, v);
}

} // namespace

double AreaRound(double v, int decimals, AreaRounding mode)
{
    return RoundMagnitude(v, decimals, mode, 0.0);
}

double SiteAreaRound(double v, int decimals, uint8_t kiri_age)
{
    const AreaRounding mode = AreaRoundingOf(kiri_age);
    return RoundMagnitude(v, decimals, mode,
                          mode == AreaRounding::Truncate && decimals > 0 ? 0.1 : 0.0);
}

QString AreaNumberText(double v, int decimals, AreaRounding mode)
{
    return FormatFixed(AreaRound(v, decimals, mode), decimals);
}
