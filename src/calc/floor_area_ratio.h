#pragma once
// Building coverage and floor-area ratios without their dialog: the limits
// of a site of up to four parts weighted by area, the building's areas with
// the garage, basement-dwelling and shared-part exclusions, and the two
// verdicts. Areas and ratios are cut to hundredths in single precision, as
// the boxes show them.

#include <QString>

#include <array>

namespace calc {

// x cut to two decimals in single precision, as its decimal digits read: a
// value of exactly two decimals keeps them whatever its binary form (12.35
// stays 12.35), every other loses the rest (12.345 and 12.3499 give 12.34).
float TruncHundredths(double x);
// Ten characters, two decimals; 0 gives an empty text.
QString FormatArea10(double x);

inline constexpr int kSiteParts = 4;
// The area grid's rows.
enum FloorAreaRow { BuildingArea, TotalFloor, BasementDwelling, SharedParts, Garage, Dwelling };
inline constexpr int kFloorAreaRows = 6;

struct SitePart {
    double area = 0, floorRatio = 0, coverRatio = 0; // m², %, %
};

struct FloorAreaInput {
    std::array<SitePart, kSiteParts> site{};
    // Per row: the applied part and the other parts (m²).
    std::array<std::array<double, 2>, kFloorAreaRows> areas{};
};

struct FloorAreaResult {
    double S = 0, F = 0, C = 0; // site area, floor-area and coverage limits
    bool building = false;      // S is not 0: the rest was computed
    std::array<double, kFloorAreaRows> totals{};
    double G = 0, B = 0, V = 0; // garage and basement exclusions, counted floor area
    double coverage = 0, floorRatio = 0;
    bool coverageOk = false, floorRatioOk = false; // at or below the limit
};

FloorAreaResult ComputeFloorArea(const FloorAreaInput& in);

inline constexpr char16_t kJudgeOk[] = u"判定 *OK";
inline constexpr char16_t kJudgeNg[] = u"判定 *NG";

} // namespace calc
