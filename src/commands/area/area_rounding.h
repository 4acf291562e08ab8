#pragma once
// The one rounding of the area family's shown numbers. A value is first
// moved onto the nearest half of its last kept unit when it lies within
// kAreaSnap of it, so that binary noise (0.29 held as 0.28999...) never
// decides a digit; the mode then acts on the magnitude and keeps the sign.

#include <QString>

#include <cstdint>

enum class AreaRounding : uint8_t {
    Truncate = 0, // "切り捨て"
    RoundUp = 1,  // "切り上げ": 0.99 of the last kept unit is added first
    Nearest = 2,  // "四捨五入": halves away from zero
};

// Distance, in units of the last kept decimal, within which a value counts
// as lying on a multiple of one half.
inline constexpr double kAreaSnap = 1e-6;

// The setting byte as stored; any value other than 0 and 1 rounds to nearest.
AreaRounding AreaRoundingOf(uint8_t taniMarume);

// The number of decimals a decimals code of the settings gives: 5 for code 0
// down to 0 for code 5 and above.
int AreaDecimals(uint8_t tanikazu);

// v rounded to `decimals` decimals by the mode.
double AreaRound(double v, int decimals, AreaRounding mode);

// The text of AreaRound(v, decimals, mode) with exactly `decimals` decimals.
QString AreaNumberText(double v, int decimals, AreaRounding mode);

// The rounding of the site and floor areas by their setting byte (0
// truncate, 1 round up, any other value to nearest): as AreaRound, except
// that a truncated value within 0.1 of the next unit of its last kept
// decimal counts as that unit (not with no decimals).
double SiteAreaRound(double v, int decimals, uint8_t kiri_age);

// The rounding of formula results in the tabulation: `down` truncates after
// adding 0.01 of the last kept unit, otherwise 0.99999 of it is added before
// truncating (up, away from zero); on the magnitude, the sign kept, as the
// calculation sheet rounds.
double FormulaRound(double v, int decimals, bool down);

// The number texts of the site and floor areas, by the area settings
// (RFirstData22), read at every call. Lengths get Sikichi_hyouziketa
// decimals (0-2, any other value 3), areas two more; no unit, no thousands
// separators, "." as the decimal point.
int SiteLengthDecimals();
int SiteAreaDecimals();
// The text of a paper length: times `scale` in millimetres, or in metres
// with Sikichi_tani 1, rounded by kiri_age.
QString SiteLengthText(double paperLength, double scale);
// The text of an area, rounded by kiri_age.
QString SiteAreaText(double area);
// The number a shown text holds; 0 when it reads as none.
double SiteTextNumber(const QString& s);
