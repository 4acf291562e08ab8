#include "calc/floor_area_ratio.h"

#include "kernel/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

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
// within the share, else the share. Both in whole hundredths; the result
// in square metres.
double Exclusion(double part, double whole, double share)
{
    if (part == 0)
        return 0;
    if (whole / part < share)
        return TruncHundredths(whole / share / 100);
    return part / 100;
}

} // namespace

float TruncHundredths(double x)
{
    const float single = static_cast<float>(x);
    if (!std::isfinite(single))
        return single;
    // Cut on the shortest decimal that reads back as this single value: a
    // value typed with two decimals keeps them whatever its binary form
    // (12.35 is 12.3499994 in single precision), and no value is lifted
    // into the next hundredth however close it comes (66.009 gives 66.00).
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, single, std::chars_format::fixed);
    if (written.ec != std::errc())
        return single;
    const char* end = written.ptr;
    if (const char* point = std::find(static_cast<const char*>(text), end, '.'); point != end)
        end = std::min(end, point + 3);
    double cut = 0;
    std::from_chars(text, end, cut);
    return static_cast<float>(cut);
}

QString FormatArea10(double x) { return x == 0 ? QString() : Format(QStringLiteral("%10.2f"), x); }

FloorAreaResult ComputeFloorArea(const FloorAreaInput& in)
{
    // Areas are cut to hundredths as they are read and then carried as whole
    // hundredths, so that sums and quotients hold the decimals the user gave
    // and only the last division brings a binary error, which the cut of
    // its single-precision value absorbs.
    FloorAreaResult r;
    std::array<float, kSiteParts> areas{};
    double S = 0; // hundredths
    for (int i = 0; i < kSiteParts; ++i) {
        areas[i] = TruncHundredths(in.site[i].area);
        S += Hundredths(areas[i]);
    }
    r.S = S / 100;
    if (S == 0)
        return r;
    double floorSum = 0, coverSum = 0;
    for (int i = 0; i < kSiteParts; ++i) {
        floorSum += static_cast<float>(in.site[i].floorRatio) * Hundredths(areas[i]);
        coverSum += static_cast<float>(in.site[i].coverRatio) * Hundredths(areas[i]);
    }
    r.F = TruncHundredths(floorSum / S);
    r.C = TruncHundredths(coverSum / S);

    r.building = true;
    std::array<double, kFloorAreaRows> totals{}; // hundredths
    for (int row = 0; row < kFloorAreaRows; ++row) {
        totals[row] = Hundredths(TruncHundredths(in.areas[row][0])) +
                      Hundredths(TruncHundredths(in.areas[row][1]));
        r.totals[row] = totals[row] / 100;
    }
    r.G = Exclusion(totals[Garage], totals[TotalFloor], 5);
    r.B = Exclusion(totals[BasementDwelling], totals[Dwelling], 3);
    const double counted =
        totals[TotalFloor] - Hundredths(r.G) - Hundredths(r.B) - totals[SharedParts];
    r.V = counted / 100;
    r.coverage = TruncHundredths(totals[BuildingArea] / S * 100);
    r.floorRatio = TruncHundredths(counted / S * 100);
    r.coverageOk = WithinLimit(totals[BuildingArea], areas, in.site, &SitePart::coverRatio);
    r.floorRatioOk = WithinLimit(counted, areas, in.site, &SitePart::floorRatio);
    return r;
}

} // namespace calc
