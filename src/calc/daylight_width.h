#pragma once
// The daylight-opening width without its dialog: the distance L a window
// needs to the site boundary for its daylight correction coefficient to
// reach α, by the zone's rule α = k·L/H − c.

#include <QString>

namespace calc {

// The factor k, the offset c and the distance beyond which the rule gives
// at least 1 (m), by the zone's list position: 0-6 residential, 7-9
// industrial, 10-12 commercial or without a zone (also no zone chosen).
struct DaylightFactors {
    double k, c, Lmax;
};
DaylightFactors DaylightFactorsOf(int zone);

struct DaylightWidth {
    double L = 0;     // m
    double alpha = 0; // the final coefficient, 0-3
};

// L = H·(α + c)/k. A required α of at most 1 is met at the cap too, so L
// stops there with the coefficient 1; a larger α is not, so L is not
// capped and the coefficient is what the rule gives at L.
DaylightWidth ComputeDaylightWidth(int zone, double H, double alpha);

// The result label, with three blanks before the coefficient for zones
// 0-9 and two for the others.
QString DaylightResultLine(int zone, const DaylightWidth& w);

// The required coefficient of the automatic method: the required opening
// area (floor / n) over the opening area, kept within 0-3.
double RequiredDaylightCoefficient(double requiredArea, double openingArea);

// The largest coefficient a distance can give.
inline constexpr double kMostDaylightCoefficient = 3;

// The coefficient the opening needs, required area over opening area, to
// three decimals as the coefficient box shows it. Above 3 no distance to
// the boundary makes up for the opening: it is too small.
double NeededDaylightCoefficient(double requiredArea, double openingArea);
bool DaylightOpeningTooSmall(double needed);
// The result label for an opening that is too small, with the coefficient
// it would need.
QString DaylightTooSmallLine(double needed);

} // namespace calc
