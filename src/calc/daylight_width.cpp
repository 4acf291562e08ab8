/*
 * Turns a zone, a height and a wanted coefficient into a distance, and an area ratio into a
 * coefficient, with the text for each result. The zone's factors drive the distance rule, while
 * the ratio functions need no zone and share the upper bound of 3.
 */
#include "calc/daylight_width.h"

#include "kernel/format.h"
#include "kernel/parse.h"

#include <algorithm>

namespace calc {

namespace {

bool ResidentialOrIndustrial(int zone) { return zone >= 0 && zone <= 9; }

} // namespace

DaylightFactors DaylightFactorsOf(int zone)
{
    if (zone >= 0 && zone <= 6)
        return {6, 1.4, 7};
    if (zone >= 7 && zone <= 9)
        return {8, 1, 5};
    return {10, 1, 4};
}

DaylightWidth ComputeDaylightWidth(int zone, double H, double alpha)
{
    const DaylightFactors f = DaylightFactorsOf(zone);
    DaylightWidth w;
    w.L = H * (alpha + f.c) / f.k;
    // Zone 0 with alpha 1: H = 10 gives L = 4, which stands; H = 20 gives 8, cut to 7.
    if (alpha <= 1 && w.L >= f.Lmax) {
        w.L = f.Lmax;
        w.alpha = 1;
        return w;
    }
    // Above 1 the rule is solved back from L, so a wanted 4 keeps its full L but reports 3.
    const double given = alpha <= 1 ? alpha : f.k * w.L / H - f.c;
    w.alpha = std::clamp(given, 0.0, kMostDaylightCoefficient);
    return w;
}

QString DaylightResultLine(int zone, const DaylightWidth& w)
{
    return Format(ResidentialOrIndustrial(zone)
                      ? QStringLiteral("採光必要巾 L=%6.3f(m)   最終補正係数α=%4.3f")
                      : QStringLiteral("採光必要巾 L=%6.3f(m)  最終補正係数α=%4.3f"),
                  w.L, w.alpha);
}

double RequiredDaylightCoefficient(double requiredArea, double openingArea)
{
    return std::clamp(requiredArea / openingArea, 0.0, kMostDaylightCoefficient);
}

double NeededDaylightCoefficient(double requiredArea, double openingArea)
{
    // Rounding through text makes the later test agree with the number shown: 3.0004 becomes 3.000
    // and passes, 3.0006 becomes 3.001 and is too small.
    return StrToFloatDef(Format(QStringLiteral("%6.3f"), requiredArea / openingArea), 0);
}

bool DaylightOpeningTooSmall(double needed) { return needed > kMostDaylightCoefficient; }

QString DaylightTooSmallLine(double needed)
{
    return Format(QStringLiteral("開口面積が不足しています!　必要補正係数α=%4.3f (最大%4.3f)"), needed,
                  kMostDaylightCoefficient);
}

} // namespace calc
