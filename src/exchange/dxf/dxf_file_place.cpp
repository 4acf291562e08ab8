#include "exchange/dxf/dxf_file_place.h"

#include "kernel/format.h"

#include <cmath>
#include <cstring>

namespace dxf {

namespace {

// Half a unit of the fifteenth significant digit of x (x not 0, finite).
double HalfUnitOfFifteenth(double x)
{
    const double e = std::floor(std::log10(std::fabs(x)));
    return 0.5 * std::pow(10.0, e - 14);
}

} // namespace

bool SameText(double a, double b)
{
    char ta[GeneralNumberBytes], tb[GeneralNumberBytes];
    const int na = FloatToStrG(a, ta), nb = FloatToStrG(b, tb);
    return na == nb && std::memcmp(ta, tb, size_t(na)) == 0;
}

// Whether y goes out as x does: surely where it lies nearer x than half a
// unit of x's last digit, less the step of a double (x stands for the
// decimal it was read from, within half a step); surely not where it lies
// farther than that and a step; between, the texts decide.
bool GoesOutAs(double y, double x)
{
    if (y == x)
        return std::signbit(y) == std::signbit(x);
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

double FilePlace::paperFor(double paper, double file, Axis axis) const
{
    return ValueGoingOutAs(paper, file, [this, axis](double v) { return out(v, axis); });
}

FilePlace PlaceOf(const DxfPlacement& p, double K)
{
    return {K / p.unit, p.originX / p.unit, p.originY / p.unit};
}

} // namespace dxf
