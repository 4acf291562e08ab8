#pragma once
// The rounding of the structural checks: moments, shears, ratios and
// allowable stresses go up to the next hundredth unless their excess over a
// hundredth is below 0.001 (1.234 gives 1.24, 1.2305 gives 1.23). Negative
// values go away from zero the same way (-1.235 gives -1.24): a moment or a
// shear is never under-stated by its sign.

namespace calccore {

double RoundUp100(double x);

} // namespace calccore
