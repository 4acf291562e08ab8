#pragma once
// Segments against a turned selection range and against the typed outline of
// a placed copy: which ends lie inside, and the inner or outer pieces.
// Pure free functions: no state, no allocation, safe from any thread.
//
// A range is four TpointDblDbl edges around a convex quadrilateral, each edge
// ending where the next begins; only the first four are read, and fewer than
// four throw RangeError. A point lies inside when the ray from it to
// (px + 50000, py) meets an odd number of edges (SegIntersectTol).

#include <cstdint>
#include <span>

#include "kernel/geometry/points.h"

// What RangeClassify reports, besides its code: the first and the last point
// where the segment met an edge, in edge order. With no crossing at all, first
// is the end that counted as inside (the first end when neither did); with a
// single crossing, last equals first.
struct RangeCrossings {
    Tpointdbl first;
    Tpointdbl last;
    int count;
};

// 1 both ends inside, 2 only the first, 3 only the second, 0 both outside and
// the segment meets an edge, 10 both outside without meeting an edge.
int RangeClassify(std::span<const TpointDblDbl> range, double x1, double y1, double x2,
                  double y2, RangeCrossings* crossings = nullptr);

bool RangePointInside(std::span<const TpointDblDbl> range, double px, double py);

// The inner part of the segment. Shorter than 1e-5: False, outputs unwritten.
// Otherwise the outputs receive the segment first, so False leaves it there.
bool SegClipRange(std::span<const TpointDblDbl> range, double x1, double y1, double x2,
                  double y2, double& ox1, double& oy1, double& ox2, double& oy2);

// The outer pieces, for the range cut-erase: 1 the whole segment lies inside
// (piece 1), 0 one outer piece, 2 two outer pieces, -1 outside without a
// crossing. Outputs a result does not mention are not written.
int32_t SegClipPolygon(std::span<const TpointDblDbl> range, double x1, double y1, double x2,
                       double y2, double& a1x, double& a1y, double& a2x, double& a2y,
                       double& b1x, double& b1y, double& b2x, double& b2y);

// The inner piece, for the envelope and chamfer commands: 1 whole, 0 from the
// inner end to the crossing, 2 between two crossings, -1 none (outputs unwritten).
int32_t SegRangeClip4(std::span<const TpointDblDbl> range, double x1, double y1, double x2,
                      double y2, double& ox1, double& oy1, double& ox2, double& oy2);

// Which end lies inside, for the parametric stretch: kind 1 the first end,
// 2 the second; the outer end goes to (ox, oy), the inner one to (ix, iy).
// A turn angle of exactly 0 tests the axis rectangle instead of the range.
bool SegRangeRelation(std::span<const TpointDblDbl> range, uint8_t& kind, double x1,
                      double y1, double x2, double y2, double rx1, double ry1, double rx2,
                      double ry2, double angle, double& ox, double& oy, double& ix,
                      double& iy);

// The segment meets an edge of the axis rectangle (parallel when |D| <= 1e-8).
bool SegTouchesRectEdges(double x1, double y1, double x2, double y2, double rx1, double ry1,
                         double rx2, double ry2);

// Lengthens A-B by d: mode 1 moves B away from A, mode 0 moves A away from B,
// any other mode changes nothing.
void SegExtendEnd(double& ax, double& ay, double& bx, double& by, double d, uint8_t mode);

// Cuts a segment at a typed outline, for the back-erase under a placed copy.
// -1 no piece, 0 the whole segment as piece A, 1 piece A (ax, ay)-(bx, by),
// 2 pieces A and C (cx, cy)-(dx, dy). An empty outline throws RangeError.
int32_t SegArcClipPolygon(std::span<const TpointDblDbl2> outline, double x1, double y1,
                          double x2, double y2, double& ax, double& ay, double& bx,
                          double& by, double& cx, double& cy, double& dx, double& dy,
                          uint8_t keepWhole, uint8_t lineMode);
