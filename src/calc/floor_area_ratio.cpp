#include "calc/floor_area_ratio.h"

#include "kernel/format.h"

#include <cmath>

namespace calc {

namespace {

// An area already cut to hundredths as the whole number of hundredths it
// stands for, and a typed ratio (%) as whole ten-thousandths of a percent:
// the decimals the user gave, free of the error of their binary form.
double Hundredths(double cut) { return std::round(static_cast<double>(static_cast<float>(cut)) * 100); }
double RatioUnits(double ratio) { return std::round(static_cast<double>(static_cast<float>(ratio)) * 10000); }

// The building's area (m², cut to hundredths) against the limit of the site,
// the parts' ratios weighted by their areas: area / S · 100 ≤ Σ ratio·part / S,
// that is area · 100 ≤ Σ ratio·part. Compared in whole units and before
// either side is cut to hundredths, a ratio equal to its limit is equal and
// one a little above it (60.004 % against 60 %) stays above it.
bool WithinLimit(double area, const std::array<float, kSiteParts>& parts,
                 const std::array<SitePart, kSiteParts>& site, double SitePart::*ratio)
{
    double limit = 0;
    for (size_t i = 0; i < parts.size(); ++i)
        limit += RatioUnits(site[i].*ratio) * Hundredths(parts[i]);
    return area * 1e6 <= limit; // hundredths · 100 % · 10000 ratio units
}

// An exclusion allowed up to `share` of `whole`: all of `part` while it is
// within the share, else the share.
float Exclusion(float part, float whole, float share)
{
    if (part == 0)
        return 0;
    if (whole / part < share)
        return TruncHundredths(whole / share);
    return part;
}

} // namespace

float TruncHundredths(double x)
{
    const float single = static_cast<float>(x);
    const double cut = std::trunc(static_cast<double>(single) * 100 + 0.1);
    return static_cast<float>(cut / 100);
}

QString FormatArea10(double x) { return x == 0 ? QString() : Format(QStringLiteral("%10.2f"), x); }

FloorAreaResult ComputeFloorArea(const FloorAreaInput& in)
{
    FloorAreaResult r;
    std::array<float, kSiteParts> areas{};
    float S = 0;
    for (int i = 0; i < kSiteParts; ++i) {
        areas[i] = TruncHundredths(in.site[i].area);
        S += areas[i];
    }
    r.S = S;
    if (S == 0)
        return r;
    double floorSum = 0, coverSum = 0;
    for (int i = 0; i < kSiteParts; ++i) {
        floorSum += static_cast<float>(in.site[i].floorRatio) * areas[i];
        coverSum += static_cast<float>(in.site[i].coverRatio) * areas[i];
    }
    r.F = TruncHundredths(floorSum / S);
    r.C = TruncHundredths(coverSum / S);

    r.building = true;
    for (int row = 0; row < kFloorAreaRows; ++row)
        r.totals[row] = TruncHundredths(in.areas[row][0]) + TruncHundredths(in.areas[row][1]);
    const float T = static_cast<float>(r.totals[TotalFloor]);
    r.G = Exclusion(static_cast<float>(r.totals[Garage]), T, 5);
    r.B = Exclusion(static_cast<float>(r.totals[BasementDwelling]),
                    static_cast<float>(r.totals[Dwelling]), 3);
    r.V = T - r.G - r.B - r.totals[SharedParts];
    const float coverQuotient = static_cast<float>(r.totals[BuildingArea]) / S * 100.0f;
    const float floorQuotient = static_cast<float>(r.V) / S * 100.0f;
    r.coverage = TruncHundredths(coverQuotient);
    r.floorRatio = TruncHundredths(floorQuotient);
    const double counted = Hundredths(r.totals[TotalFloor]) - Hundredths(r.G) - Hundredths(r.B) -
                           Hundredths(r.totals[SharedParts]);
    r.coverageOk = WithinLimit(Hundredths(r.totals[BuildingArea]), areas, in.site, &SitePart::coverRatio);
    r.floorRatioOk = WithinLimit(counted, areas, in.site, &SitePart::floorRatio);
    return r;
}

} // namespace calc
