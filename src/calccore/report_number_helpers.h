#pragma once
// The small routines the calculators share: how a typed number is read,
// how a checked value is printed with its verdict, and three numeric
// routines of the retaining wall (area and centroid of a polygon, the
// active earth-pressure coefficient, a linear interpolation). None keeps
// state.

#include <QString>

#include <cstdint>
#include <span>

namespace calccore {

// The judgement written after a value of a report: kind 1 compares an
// allowable value a with a value b (in kN/m²) and prints a, kind 2 a value
// a with a required minimum b and prints b; equality passes in both. Any
// other kind leaves `text` as it was.
void FormatJudge(uint8_t kind, QString& text, double a, double b);

// A typed number: every half-width blank is removed wherever it stands,
// an empty remainder is 0, and the value is kept in single precision (0.45
// reads as 0.449999988079071), as the calculators' worked values rely on.
// False, with `out` untouched, when the remainder is no number or lies
// beyond what single precision holds.
bool ParseFloatText(const QString& text, double& out);
// The same blank rule for a whole number (the program's whole-number rule).
bool ParseIntText(const QString& text, int32_t& out);

// Two decimals, left-aligned, at least three characters; 0 gives an empty
// text.
void FormatNonZero(QString& text, double x);

// Area and centroid of the polygon of vertices 0..k (x, y), closed from k
// back to 0. Per edge i the signed trapezoid area to the x axis goes to
// a[i] and its first moments about the x and y axes to gx[i] and gy[i];
// their sums are added to element k + 1, which the caller clears (the
// retaining-wall report prints the rows). False, with cx and cy untouched,
// when the sum of areas is 0 or the arrays are too short.
bool PolygonCentroid(int k, std::span<const double> x, std::span<const double> y,
                     std::span<double> a, std::span<double> gx, std::span<double> gy, double& cx,
                     double& cy);

// The Rankine coefficient of active earth pressure for a level backfill and
// a vertical back: tan²(45° − φ/2).
double ActiveEarthCoef(double phi);

// The value at distance x on the line that has `first` at 0 and `last` at
// `len` (extrapolated beyond); a length of 0 gives `first`.
double LinearInterp(double first, double last, double len, double x);

} // namespace calccore
