#pragma once
// The cut of a double to a whole 32-bit number: the printer's mapping of a
// point (through Trunc32 of kernel/numbers.h) and the page's curves
// (stroke_runs.cpp) cut by this one routine, so that a curve's point lands on
// the pixel a line's point lands on.

#include <cstdint>

namespace platform {

// Cuts toward zero into `out`; false (and `out` untouched) when x is NaN or
// its integer part lies outside int32.
bool TryTrunc32(double x, std::int32_t& out);

} // namespace platform
