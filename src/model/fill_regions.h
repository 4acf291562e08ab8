#pragma once
// The colour-fill regions: closed outlines on the paint layers 13, 14 and 15
// joined into polygons (Tdrawinp::iro_out, defined in fill_regions.cpp), and
// the sampling of an arc into the points of such an outline.

#include "kernel/geometry/points.h"

#include <span>

// How many segments an arc of an outline is sampled into, whatever its size.
inline constexpr int kFillArcSegments = 50;

// Writes count + 1 points of the elliptic arc with centre (cx, cy), radius
// r, flattening henpei, start and end angle and tilt (degrees) into
// pts[0 .. count]; pts must hold them. Equal angles give the whole ellipse.
// True when start and end differ by less than 1e-4 degrees (a full circle).
bool iro_ArcPoints(std::span<Tpointdbl> pts, int count, double cx, double cy, double r,
                   double henpei, double start, double end, double tilt);

// Whether a chain point p meets a candidate point q of an outline: for x
// and for y separately within 0.018 % of q's coordinate, and never closer
// than 1e-6 mm counts as apart, so outlines through the paper's axes close.
bool FillPointsMeet(Tpointdbl p, Tpointdbl q);
