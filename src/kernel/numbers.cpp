#include "kernel/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// The integer part of x fits int64 exactly when -2^63 <= trunc(x) < 2^63.
constexpr double kTwo63 = 9223372036854775808.0;

bool fitsInt64(double t) { return t >= -kTwo63 && t < kTwo63; }

[[noreturn]] void raise(const char* what, double x)
{
    throw RangeError(std::string(what) + ": " + std::to_string(x) + " is out of range");
}

} // namespace

bool TryTrunc(double x, int64_t& out)
{
    if (std::isnan(x))
        return false;
    const double t = std::trunc(x);
    if (!fitsInt64(t))
        return false;
    out = static_cast<int64_t>(t);
    return true;
}

bool TryRound(double x, int64_t& out)
{
    if (std::isnan(x))
        return false;
    const double r = std::nearbyint(x); // the default rounding mode: halves to even
    if (!fitsInt64(r))
        return false;
    out = static_cast<int64_t>(r);
    return true;
}

int64_t Trunc(double x)
{
    int64_t v;
    if (!TryTrunc(x, v))
        raise("Trunc", x);
    return v;
}

int64_t Round(double x)
{
    int64_t v;
    if (!TryRound(x, v))
        raise("Round", x);
    return v;
}

double RoundShownDecimal(double x, int decimals)
{
    const double f = std::pow(10.0, decimals);
    double y = x * f;
    if (!std::isfinite(y))
        return x;
    // From 1e11 on, 12 significant digits would cut into the scaled value's
    // own tenths, which decide the half; there the value is rounded as it
    // stands, its binary noise lying far below a tenth.
    if (std::fabs(y) < 1e11)
        y = ShownDigits(y);
    return std::round(y) / f;
}

double ShownDigits(double x)
{
    if (!std::isfinite(x))
        return x;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 11);
    double y = x;
    std::from_chars(text, written.ptr, y);
    return y;
}

int32_t Trunc32(double x)
{
    int32_t v;
    if (!TryTrunc32(x, v))
        raise("Trunc", x);
    return v;
}

int32_t CheckedInt32(int64_t v)
{
    if (v < INT32_MIN || v > INT32_MAX)
        throw RangeError("integer " + std::to_string(v) + " is out of range");
    return static_cast<int32_t>(v);
}

int SaturatedTrunc(double x)
{
    if (std::isnan(x))
        return 0;
    const double t = std::trunc(x);
    if (t <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (t >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(t);
}
