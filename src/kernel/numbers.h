#pragma once
// Number rules shared by the whole program: rounding, truncation and guarded
// conversions from double to integer. C++ leaves an out-of-range conversion
// undefined; the drawing code relies on it being caught instead.

#include "platform/truncation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

// The error a conversion or an index out of range raises. Routines that let it
// reach their caller say so; event handlers catch it at their boundary.
class RangeError : public std::range_error {
public:
    explicit RangeError(const std::string& what) : std::range_error(what) {}
};

// Cuts toward zero. Throws RangeError for NaN and values outside int64.
int64_t Trunc(double x);

// Rounds halves to even (banker's rounding). Throws RangeError for NaN and
// values outside int64.
int64_t Round(double x);

// x rounded to `decimals` decimals, halves away from zero, judged on the
// decimal value the user reads rather than on the binary one: 1.005 is held
// as 1.00499999999999989..., yet rounds to 1.01 as written. The scaled value
// is first taken to 12 significant digits, which removes the binary noise
// of the value and of the scaling while leaving every digit a drawing's
// value texts show. NaN and the infinities come back as they are.
double RoundShownDecimal(double x, int decimals);

// x taken to 12 significant digits, as RoundShownDecimal takes its scaled
// value: what arithmetic on decimal values leaves below them (3.5 times
// 1.14285714285714 is 3.99999999999999) is gone, so that a value cut to a
// whole number is cut as written. NaN and the infinities come back as they
// are.
double ShownDigits(double x);

// Non-throwing forms: false (and `out` untouched) when x is NaN or its integer
// part lies outside the target type. The 32-bit cut lives in the platform,
// where the page canvas cuts its curves' points by it too.
bool TryTrunc(double x, int64_t& out);
using platform::TryTrunc32;
bool TryRound(double x, int64_t& out);

// Cuts toward zero into a 32-bit integer; throws RangeError outside int32.
int32_t Trunc32(double x);

// Narrows an integer; throws RangeError when it does not fit int32.
int32_t CheckedInt32(int64_t v);

// World to pixel: floor, then saturated to the int range (NaN gives 0), so a
// far-away point never wraps round to the other side of the screen. Inline
// and without the library's floor: every point drawn passes through it.
inline int FloorToPixel(double x)
{
    if (std::isnan(x))
        return 0;
    if (x < -2147483647.0) // the floor is INT_MIN or below
        return INT32_MIN;
    if (x >= 2147483647.0)
        return INT32_MAX;
    const int i = static_cast<int>(x); // towards zero, exact within the range
    return i > x ? i - 1 : i;
}

// The saturated truncation used where a value only has to stay in range.
int SaturatedTrunc(double x);

// True when none of the values is NaN or infinite: what a drawing routine
// asks of a record's coordinates before it turns them into pixels. Kept
// inline and without a branch a value: the readers ask it of every figure
// of a file, and a call there costs more than the test.
[[gnu::always_inline]] inline bool AllFinite(std::initializer_list<double> values)
{
    bool finite = true;
    for (double v : values)
        finite &= std::isfinite(v);
    return finite;
}

// The divisor of a write group's scale. A drawing file can give a group the
// scale 0; a scale within 1e-7 of 0 then divides by 1, so a real length never
// becomes an infinite paper length.
inline double ScaleDivisor(double scale)
{
    return std::fabs(scale) <= 1e-7 ? 1.0 : scale;
}
