#include "exchange/dxf/dxf_file_place.h"

#include "kernel/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace dxf {

namespace {

// The powers of ten from 1e-330 to 1e310, near enough for the bounds below,
// which leave a step of a double to spare.
constexpr int kLeastTen = -330, kMostTen = 310;
const std::array<double, kMostTen - kLeastTen + 1>& PowersOfTen()
{
    static const auto table = [] {
        std::array<double, kMostTen - kLeastTen + 1> t{};
        for (int e = kLeastTen; e <= kMostTen; ++e)
            t[size_t(e - kLeastTen)] = std::pow(10.0, e);
        return t;
    }();
    return table;
}

// Half a unit of the fifteenth significant digit of x (x not 0, finite):
// its decade from its binary exponent, without a logarithm, as a file's
// millions of numbers ask.
double HalfUnitOfFifteenth(double x)
{
    const auto& ten = PowersOfTen();
    const double a = std::fabs(x);
    int e2 = 0;
    std::frexp(a, &e2); // a in [2^(e2 - 1), 2^e2)
    int e = int(std::floor((e2 - 1) * 0.30102999566398120));
    if (e + 1 <= kMostTen && a >= ten[size_t(e + 1 - kLeastTen)])
        ++e;
    const int unit = std::clamp(e - 14, kLeastTen, kMostTen);
    return 0.5 * ten[size_t(unit - kLeastTen)];
}

} // namespace

bool SameText(double a, double b)
{
    char ta[GeneralNumberBytes], tb[GeneralNumberBytes];
    const int na = FloatToStrG(a, ta), nb = FloatToStrG(b, tb);
    return na == nb && std::memcmp(ta, tb, size_t(na)) == 0;
}

// Surely the same text where y lies nearer x than half a unit of x's last
// digit, less the step of a double (x stands for the decimal it was read
// from, within half a step); surely not where it lies farther than that and
// a step; between, the texts decide.
bool GoesOutAsByItsDigits(double y, double x)
{
    if (y == x)
        return true;
    if (x == 0 || !std::isfinite(x) || !std::isfinite(y))
        return false;
    const double half = HalfUnitOfFifteenth(x);
    const double step = std::fabs(std::nextafter(x, 0.0) - x) * 2;
    const double d = std::fabs(y - x);
    if (d <= half - step)
        return true;
    if (d > half + step)
        return false;
    return SameText(x, y);
}

double FilePlace::paperNear(double paper, double file, Axis axis) const
{
    return ValueGoingOutAs(paper, file, [this, axis](double v) { return out(v, axis); });
}

FilePlace PlaceOf(const DxfPlacement& p, double K)
{
    return {K / p.unit, p.originX / p.unit, p.originY / p.unit};
}

} // namespace dxf
