#include "calccore/round_up.h"

#include <cmath>

namespace calccore {

double RoundUp100(double x)
{
    // The truncation is done in floating point: a value too large for an
    // integer has no hundredths left to round.
    if (x >= 0)
        return std::trunc(100.0 * x + 0.9) / 100.0;
    return std::trunc(100.0 * x - 0.9) / 100.0;
}

} // namespace calccore
