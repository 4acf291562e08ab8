#pragma once
// The curve computations behind TSupuLineobj::Keisan, pure functions of the
// picked points. Each returns the records with the all-zero placeholder at
// index 0, or an empty vector when the input builds no curve. The records
// are lines and arcs with type, pen, group and layer 1: the caller writes
// its own in.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>
#include <vector>

// A line record of a computed curve: type, pen, group and layer 1.
Rdata CurveLineRecord(Tpointdbl a, Tpointdbl b);

// Interpolating cubic spline through the points, natural ends (open) or
// periodic (closed), cut into points x `bunkatu` equal parameter steps and
// drawn with lines or with arcs through consecutive samples. Consecutive
// points closer than 1e-6 are merged first; fewer than two points, or a
// count below 1, build nothing.
std::vector<Rdata> SplineCurve(const std::vector<Tpointdbl>& points, int32_t bunkatu, bool closed,
                               bool arcs);

// Quadratic spans between the leg midpoints, `samples` per span (at least
// 3). Open kinds: 1 (the points are the control points) and 8 (the inner
// control points smoothed); they need three points. Closed kinds: 3 (lines),
// 4 (cloud mark: each piece an arc bulging left of the drawing direction by
// `ratio` x its chord) and 5 (the zigzag from each piece's ends to the
// centre of that arc).
std::vector<Rdata> MidpointCurve(const std::vector<Tpointdbl>& points, int32_t samples, uint8_t kind,
                                 double ratio);

// Clamped uniform cubic B-spline from the first to the last point, 21
// samples per span; three points at least.
std::vector<Rdata> ClampedBSpline(const std::vector<Tpointdbl>& points);
