/*
 * Rounds lengths, areas and formula results and turns them into text. The public rounding
 * functions share RoundMagnitude and differ only in the shares they add before cutting. The site
 * functions read RFirstData22 afresh at each call, so a changed setting shows in the next text.
 */
#include "commands/area/area_rounding.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"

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

// `truncateGuard` and `upShare`: the shares of the last kept unit that
// truncation and rounding up add before they cut.
double RoundMagnitude(double v, int decimals, AreaRounding mode, double truncateGuard,
                      double upShare = 0.99)
{
    // Infinity and NaN pass through unrounded.
    if (!std::isfinite(v)) return v;
    const double p = std::pow(10.0, decimals);
    double m = std::fabs(v) * p;
    const double half = std::round(m * 2.0) / 2.0;
    if (std::fabs(m - half) <= kAreaSnap) m = half;
    switch (mode) {
    case AreaRounding::Truncate: m = std::trunc(m + truncateGuard); break;
    case AreaRounding::RoundUp: m = std::trunc(m + upShare); break;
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

// The larger share catches smaller remainders than AreaRound does: rounding 2.10001 up to two
// decimals gives 2.11 here, but 2.10 with the share of 0.99.
double FormulaRound(double v, int decimals, bool down)
{
    return down ? RoundMagnitude(v, decimals, AreaRounding::Truncate, 0.01)
                : RoundMagnitude(v, decimals, AreaRounding::RoundUp, 0.0, 0.99999);
}

QString AreaNumberText(double v, int decimals, AreaRounding mode)
{
    return FormatFixed(AreaRound(v, decimals, mode), decimals);
}

int SiteLengthDecimals()
{
    const uint8_t k = RFirstData22.Sikichi_hyouziketa;
    return k <= 3 ? k : 3;
}

int SiteAreaDecimals() { return SiteLengthDecimals() + 2; }

QString SiteLengthText(double paperLength, double scale)
{
    // The unit changes before the rounding, so the decimals count in the unit shown: 50 at scale
    // 100 is 5000 mm, or 5 m.
    double v = paperLength * scale;
    if (RFirstData22.Sikichi_tani == 1)
        v /= 1000;
    const int n = SiteLengthDecimals();
    return FormatFixed(SiteAreaRound(v, n, RFirstData22.kiri_age), n);
}

QString SiteAreaText(double area)
{
    const int n = SiteAreaDecimals();
    return FormatFixed(SiteAreaRound(area, n, RFirstData22.kiri_age), n);
}

double SiteTextNumber(const QString& s)
{
    double v = 0;
    return TryStrToFloat(s, v) ? v : 0.0;
}
