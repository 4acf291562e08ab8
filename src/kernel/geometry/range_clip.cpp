/*
 * Cuts a segment against a four-edged range or a typed outline and hands back the piece inside,
 * the pieces outside or just which end lies in. For ranges, RangeClassify gathers the crossings
 * and has RangeRayCount judge both ends by parity; the clip routines then turn its code 0, 1, 2, 3
 * or 10 into their own outputs and return values. SegArcClipPolygon works apart from that, from
 * the first two crossings in outline order, the edge types and the outline's bounding box.
 * Crossings come in edge order, not in order along the segment, so distances to the ends decide
 * which belongs where.
 */
#include "kernel/geometry/range_clip.h"

#include <cmath>

#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"

namespace kernel {
namespace {

// The ray of the range inside test; a tenth of the rectangle test's ray.
constexpr double kRangeRayLength = 50000.0;

// Has to run before any loop over a range, since those index edges 0 to 3 without looking at the
// size. Edges past the fourth are ignored.
void RequireFourEdges(std::span<const TpointDblDbl> range) {
    if (range.size() < 4) throw RangeError("a turned range needs four edges");
}

// An upright rectangle with its border included. It needs min <= max on both axes, or it contains
// nothing.
struct Box {
    double minX, minY, maxX, maxY;

    bool Contains(double x, double y) const {
        return minX <= x && x <= maxX && minY <= y && y <= maxY;
    }
};

Box OutlineBox(std::span<const TpointDblDbl2> outline) {
    // Reads the first edge unasked, so the outline must not be empty; SegArcClipPolygon throws
    // before it gets here. Both ends of each edge are taken in, so the edges need not join up.
    Box b{outline[0].x1, outline[0].y1, outline[0].x1, outline[0].y1};
    for (const TpointDblDbl2& e : outline) {
        const double xs[2] = {e.x1, e.x2};
        const double ys[2] = {e.y1, e.y2};
        for (int i = 0; i < 2; ++i) {
            if (xs[i] < b.minX) b.minX = xs[i];
            if (xs[i] > b.maxX) b.maxX = xs[i];
            if (ys[i] < b.minY) b.minY = ys[i];
            if (ys[i] > b.maxY) b.maxY = ys[i];
        }
    }
    return b;
}

double Dist(const Tpointdbl& a, const Tpointdbl& b) { return PointDistance(a.x, a.y, b.x, b.y); }

// Two crossings this close are one corner reached through both of its edges.
constexpr double kSameClipPoint = 1e-9;

bool SameCrossing(const Tpointdbl& a, double x, double y) {
    return std::fabs(x - a.x) <= kSameClipPoint && std::fabs(y - a.y) <= kSameClipPoint;
}

// Crossings of the ray from (px, py) to (px + 50000, py) with the four edges.
// A ray through a corner meets both edges there; when they go on to opposite
// sides of the ray it passes into or out of the range only once, so the
// corner counts once. (Counted twice, a point level with the right-hand
// corner of a turned range came out as outside.) A corner the ray only
// grazes keeps its two counts.
int RangeRayCount(std::span<const TpointDblDbl> range, double px, double py) {
    bool met[4] = {false, false, false, false};
    int count = 0;
    for (size_t i = 0; i < 4; ++i) {
        const TpointDblDbl& e = range[i];
        double x = 0.0, y = 0.0;
        // The ray has a finite length, so an edge more than 50000 to the right of the point is not
        // counted.
        met[i] = SegIntersectTol(x, y, px, py, px + kRangeRayLength, py, e.x1, e.y1, e.x2, e.y2);
        if (met[i]) ++count;
    }
    for (size_t i = 0; i < 4; ++i) {
        // Pairs each edge with the next and the last with the first, so the edges must follow one
        // another round the range, end to start.
        const size_t j = (i + 1) % 4;
        const TpointDblDbl& a = range[i];
        const TpointDblDbl& b = range[j];
        if (!met[i] || !met[j]) continue;
        // Compared exactly, without a tolerance: the correction applies only where the two edges
        // share the very same corner and it is level with the point.
        if (a.x2 != b.x1 || a.y2 != b.y1 || a.y2 != py) continue;
        // In a range with corners (10, 0), (0, 10), (-10, 0), (0, -10), the ray from the centre
        // meets two edges at (10, 0). They go on to y = -10 and y = 10, so 2 becomes 1 and the
        // centre is inside. A ray grazing (0, 10) finds both going down and stays at 2, outside.
        if ((a.y1 < py && b.y2 > py) || (a.y1 > py && b.y2 < py)) --count;
    }
    return count;
}

}  // namespace
}  // namespace kernel

using namespace kernel;

// Codes: 1 both ends inside, 2 only the first, 3 only the second, 0 neither but the segment meets
// the range, 10 neither and no meeting. The ends are judged by ray parity alone; the crossing
// count only separates 0 from 10.
int RangeClassify(std::span<const TpointDblDbl> range, double x1, double y1, double x2,
                  double y2, RangeCrossings* crossings) {
    RequireFourEdges(range);
    int c3 = 0;
    bool haveLast = false;
    Tpointdbl first{x1, y1}, last{x1, y1};
    for (size_t i = 0; i < 4; ++i) {
        const TpointDblDbl& e = range[i];
        double px = 0.0, py = 0.0;
        if (!SegIntersectTol(px, py, x1, y1, x2, y2, e.x1, e.y1, e.x2, e.y2)) continue;
        // The second crossing is the latest one that differs from the first, so a corner met
        // through both its edges does not pass for two places. The count still includes every edge
        // met.
        if (c3 == 0) {
            first = {px, py};
        } else if (!SameCrossing(first, px, py)) {
            last = {px, py};
            haveLast = true;
        }
        ++c3;
    }
    const bool in1 = RangeRayCount(range, x1, y1) % 2 == 1;
    const bool in2 = RangeRayCount(range, x2, y2) % 2 == 1;
    int code;
    if (in1 && in2)
        code = 1;
    else if (in1)
        code = 2;
    else if (in2)
        code = 3;
    else
        code = (c3 == 0) ? 10 : 0;

    if (crossings != nullptr) {
        // Without a crossing (parallel tolerance, or an end beyond the ray's
        // reach) the end that counted as inside stands in for it, so the
        // piece outside becomes the whole segment and the piece inside a point.
        if (c3 == 0) first = (code == 3) ? Tpointdbl{x2, y2} : Tpointdbl{x1, y1};
        // A segment that only touches the range: one point serves as both.
        if (!haveLast) last = first;
        crossings->first = first;
        crossings->last = last;
        crossings->count = c3;
    }
    return code;
}

bool RangePointInside(std::span<const TpointDblDbl> range, double px, double py) {
    RequireFourEdges(range);
    return RangeRayCount(range, px, py) % 2 == 1;
}

bool SegClipRange(std::span<const TpointDblDbl> range, double x1, double y1, double x2,
                  double y2, double& ox1, double& oy1, double& ox2, double& oy2) {
    // Too short to clip: refused before any output is written.
    if (PointDistance(x1, y1, x2, y2) < 1e-5) return false;
    // The outputs start as the whole segment. Code 1 returns them as they are, and codes 2 and 3
    // replace only the end that lies outside.
    ox1 = x1;
    oy1 = y1;
    ox2 = x2;
    oy2 = y2;
    const int code = RangeClassify(range, x1, y1, x2, y2);
    if (code == 10) return false;
    if (code == 1) return true;

    bool first = true;
    Tpointdbl firstCrossing{0.0, 0.0};
    for (size_t i = 0; i < 4; ++i) {
        const TpointDblDbl& e = range[i];
        double px = 0.0, py = 0.0;
        if (!SegIntersectStrict(px, py, x1, y1, x2, y2, e.x1, e.y1, e.x2, e.y2)) continue;
        // With one end inside, the first edge crossed settles it: for a square from 0 to 10, (5,
        // 5) to (15, 5) becomes (5, 5) to (10, 5).
        if (code == 2) {
            ox2 = px;
            oy2 = py;
            return true;
        }
        if (code == 3) {
            ox1 = px;
            oy1 = py;
            return true;
        }
        if (first) {
            ox1 = px;
            oy1 = py;
            firstCrossing = {px, py};
            first = false;
        } else if (!SameCrossing(firstCrossing, px, py)) {
            // The first corner met again through its other edge would leave
            // a piece of no length.
            ox2 = px;
            oy2 = py;
        }
    }
    return true;
}

// Gives what lies outside the range. It returns 0 for one outer piece in a, 2 for two pieces in a
// and b, 1 when the whole segment is inside (then a holds all of it), and -1 with the outputs
// untouched when the two do not meet.
int32_t SegClipPolygon(std::span<const TpointDblDbl> range, double x1, double y1, double x2,
                       double y2, double& a1x, double& a1y, double& a2x, double& a2y,
                       double& b1x, double& b1y, double& b2x, double& b2y) {
    RangeCrossings k{};
    const int code = RangeClassify(range, x1, y1, x2, y2, &k);
    switch (code) {
        case 1:
            a1x = x1;
            a1y = y1;
            a2x = x2;
            a2y = y2;
            return 1;
        case 2:
            a1x = x2;
            a1y = y2;
            a2x = k.first.x;
            a2y = k.first.y;
            return 0;
        case 3:
            a1x = x1;
            a1y = y1;
            a2x = k.first.x;
            a2y = k.first.y;
            return 0;
        case 0: {
            // For a square from 0 to 10 and the segment (-5, 5) to (15, 5), the right edge may
            // come first: dA is 15 and dB is 5, so a becomes (10, 5) to (15, 5) and b becomes (0,
            // 5) to (-5, 5).
            const double dA = PointDistance(k.first.x, k.first.y, x1, y1);
            const double dB = PointDistance(k.last.x, k.last.y, x1, y1);
            a1x = k.first.x;
            a1y = k.first.y;
            b1x = k.last.x;
            b1y = k.last.y;
            // Each crossing keeps the end on its own side.
            if (dB >= dA) {
                a2x = x1;
                a2y = y1;
                b2x = x2;
                b2y = y2;
            } else {
                a2x = x2;
                a2y = y2;
                b2x = x1;
                b2y = y1;
            }
            return 2;
        }
        default:
            return -1;
    }
}

// The counterpart of SegClipPolygon with the same return values, giving the piece inside. With one
// end inside, that end comes first, so for code 3 the piece runs against the segment's direction.
int32_t SegRangeClip4(std::span<const TpointDblDbl> range, double x1, double y1, double x2,
                      double y2, double& ox1, double& oy1, double& ox2, double& oy2) {
    RangeCrossings k{};
    const int code = RangeClassify(range, x1, y1, x2, y2, &k);
    switch (code) {
        case 1:
            ox1 = x1;
            oy1 = y1;
            ox2 = x2;
            oy2 = y2;
            return 1;
        case 2:
            ox1 = x1;
            oy1 = y1;
            ox2 = k.first.x;
            oy2 = k.first.y;
            return 0;
        case 3:
            ox1 = x2;
            oy1 = y2;
            ox2 = k.first.x;
            oy2 = k.first.y;
            return 0;
        case 0:
            ox1 = k.first.x;
            oy1 = k.first.y;
            ox2 = k.last.x;
            oy2 = k.last.y;
            return 2;
        default:
            return -1;
    }
}

// Tells which end lies inside when the segment leaves the range: kind 1 for the first, 2 for the
// second, with the inner end in (ix, iy) and the outer in (ox, oy). A turned range is judged by
// its four edges, an upright one by the rectangle's two corners. On false the end points are not
// written.
bool SegRangeRelation(std::span<const TpointDblDbl> range, uint8_t& kind, double x1,
                      double y1, double x2, double y2, double rx1, double ry1, double rx2,
                      double ry2, double angle, double& ox, double& oy, double& ix,
                      double& iy) {
    if (PointDistance(x1, y1, x2, y2) == 0.0) return false;
    if (angle != 0.0) {
        const int code = RangeClassify(range, x1, y1, x2, y2);
        if (code == 2) {
            kind = 1;
        } else if (code == 3) {
            kind = 2;
        } else {
            kind = 0;
            return false;
        }
    } else {
        // This test comes first because the box alone cannot tell a segment wholly inside from one
        // that reaches the border.
        if (!SegTouchesRectEdges(x1, y1, x2, y2, rx1, ry1, rx2, ry2)) {
            kind = 0;
            return false;
        }
        // The corners may come in either order, so each axis is sorted. An end on the border
        // counts as inside, and if both ends do, the first one wins.
        const Box box{rx1 < rx2 ? rx1 : rx2, ry1 < ry2 ? ry1 : ry2, rx1 < rx2 ? rx2 : rx1,
                      ry1 < ry2 ? ry2 : ry1};
        if (box.Contains(x1, y1)) {
            kind = 1;
        } else if (box.Contains(x2, y2)) {
            kind = 2;
        } else {
            kind = 0;
            return false;
        }
    }
    if (kind == 1) {
        ox = x2;
        oy = y2;
        ix = x1;
        iy = y1;
    } else {
        ox = x1;
        oy = y1;
        ix = x2;
        iy = y2;
    }
    return true;
}

// Checks the segment against the four sides with ends included; one lying wholly inside touches
// none of them and gives false.
bool SegTouchesRectEdges(double x1, double y1, double x2, double y2, double rx1, double ry1,
                         double rx2, double ry2) {
    const double edges[4][4] = {
        {rx1, ry1, rx2, ry1},
        {rx1, ry2, rx2, ry2},
        {rx1, ry1, rx1, ry2},
        {rx2, ry1, rx2, ry2},
    };
    for (const auto& e : edges) {
        const IntersectionParams c =
            ComputeIntersectionParams(x1, y1, x2, y2, e[0], e[1], e[2], e[3]);
        // Skips sides parallel to the segment. One running along a side is noticed only through
        // the sides across it: on a square from 0 to 10, (2, 0) to (12, 0) meets the right side at
        // t = 0.8 and u = 0.
        if (!(std::fabs(c.d) > 1e-8)) continue;
        if (c.t >= 0.0 && c.t <= 1.0 && c.u >= 0.0 && c.u <= 1.0) return true;
    }
    return false;
}

// Mode 1 moves B and mode 0 moves A, the other end staying fixed; any other mode changes nothing.
// The moved end is placed afresh at len + d from the fixed one, so a negative d shortens. From (0,
// 0) to (3, 4), d = 5 takes B to about (6, 8).
void SegExtendEnd(double& ax, double& ay, double& bx, double& by, double d, uint8_t mode) {
    const double len = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    if (mode == 1) {
        const double a = VectorAngleDeg(ax, ay, bx, by);
        PolarPoint(bx, by, a, len + d, ax, ay);
    } else if (mode == 0) {
        const double a = VectorAngleDeg(bx, by, ax, ay);
        PolarPoint(ax, ay, a, len + d, bx, by);
    }
}

// Returns -1 when nothing was found, 0 for the whole segment kept, 1 for one piece from a to b,
// and 2 for a second piece from c to d as well. With lineMode 0 just the segment is cut; otherwise
// its endless line is, and `on` records whether a crossing also lies on the segment itself.
int32_t SegArcClipPolygon(std::span<const TpointDblDbl2> outline, double x1, double y1,
                          double x2, double y2, double& ax, double& ay, double& bx,
                          double& by, double& cx, double& cy, double& dx, double& dy,
                          uint8_t keepWhole, uint8_t lineMode) {
    if (outline.empty()) throw RangeError("the outline has no edge");
    const Tpointdbl p1{x1, y1};
    const Tpointdbl p2{x2, y2};
    auto setA = [&](const Tpointdbl& s, const Tpointdbl& e) {
        ax = s.x;
        ay = s.y;
        bx = e.x;
        by = e.y;
    };
    auto setC = [&](const Tpointdbl& s, const Tpointdbl& e) {
        cx = s.x;
        cy = s.y;
        dx = e.x;
        dy = e.y;
    };
    // K1 pushed away from E by `length`, with E fixed.
    auto pushed = [](const Tpointdbl& k, const Tpointdbl& e, double length) {
        // Worked on in copies, since SegExtendEnd changes the points it is given.
        double ex = e.x, ey = e.y, kx = k.x, ky = k.y;
        SegExtendEnd(ex, ey, kx, ky, length, 1);
        return Tpointdbl{kx, ky};
    };

    int32_t result = -1;
    int count = 0;
    Tpointdbl k1{}, k2{}, f{};
    uint8_t t1 = 0, t2 = 0;
    bool on1 = false, on2 = false;

    for (const TpointDblDbl2& e : outline) {
        double kx = 0.0, ky = 0.0;
        bool on;
        if (lineMode == 0) {
            if (!SegIntersectTol(kx, ky, x1, y1, x2, y2, e.x1, e.y1, e.x2, e.y2)) continue;
            on = true;
        } else {
            // The segment's line against the edge: only the edge's parameter counts.
            const IntersectionParams c =
                ComputeIntersectionParams(x1, y1, x2, y2, e.x1, e.y1, e.x2, e.y2);
            if (!(std::fabs(c.d) > 1e-7)) continue;
            if (!(c.u >= 0.0 && c.u <= 1.0)) continue;
            kx = x1 + (x2 - x1) * c.t;
            ky = y1 + (y2 - y1) * c.t;
            double sx = 0.0, sy = 0.0;
            on = SegIntersectTol(sx, sy, x1, y1, x2, y2, e.x1, e.y1, e.x2, e.y2);
        }

        // The first crossing writes a complete answer at once, from K1 to one end of the segment,
        // and that stands if no second one turns up.
        if (count == 0) {
            k1 = {kx, ky};
            t1 = e.typ;
            on1 = on;
            count = 1;
            result = 1;
            ax = k1.x;
            ay = k1.y;
            const Box box = OutlineBox(outline);
            if (lineMode == 0) {
                const Tpointdbl end = box.Contains(x1, y1) ? p2 : p1;
                bx = end.x;
                by = end.y;
            } else {
                if (box.Contains(x1, y1)) {
                    f = p2;
                } else if (box.Contains(x2, y2)) {
                    f = p1;
                } else {
                    // The end farther from K1, or P2 on a tie. F is set in line mode only and is
                    // read only there.
                    f = (Dist(k1, p2) < Dist(k1, p1)) ? p1 : p2;
                }
                // With neither end in the box the piece still needs its second
                // point; the far end is the one a second crossing would keep.
                bx = f.x;
                by = f.y;
            }
            continue;
        }

        k2 = {kx, ky};
        t2 = e.typ;
        on2 = on;
        count = 2;
        // Later crossings are not looked at, so the order of the outline's edges decides which two
        // count.
        break;
    }

    if (count == 0) {
        if (keepWhole != 0) {
            const Box box = OutlineBox(outline);
            // Inside is judged by the bounding box, not by the outline itself.
            if (box.Contains(x1, y1) && box.Contains(x2, y2)) {
                setA(p1, p2);
                result = 0;
            }
        }
        return result;
    }
    if (count == 1) return result;

    const double dA = Dist(k1, p1);
    const double dB = Dist(k2, p1);
    const double dP2 = Dist(k1, p2);
    const double len = Dist(k1, k2);

    // The two outer pieces, each crossing joined to the end on its own side.
    auto outerPieces = [&]() {
        // dB < dA means K2 is the one nearer P1. With P1 = (0, 0), P2 = (10, 0), K1 = (7, 0) and
        // K2 = (2, 0), the pieces are (7, 0) to (10, 0) and (2, 0) to (0, 0).
        if (dB < dA) {
            setA(k1, p2);
            setC(k2, p1);
        } else {
            setA(k1, p1);
            setC(k2, p2);
        }
        return 2;
    };

    if (lineMode == 0) {
        if (t2 == t1) return outerPieces();
        // The piece always starts at K1. If K2 has the higher type, it goes to the end on K1's own
        // side; if the lower, it runs on over K2 to the other end. With the points above that is
        // (7, 0) to (10, 0) or (7, 0) to (0, 0).
        if (t2 > t1)
            setA(k1, dB < dA ? p2 : p1);
        else
            setA(k1, dB < dA ? p1 : p2);
        return 1;
    }

    // a still holds K1 from the loop, so the outputs now span the two crossings; they stay that
    // way if the branch for type 1 below returns -1.
    bx = k2.x;
    by = k2.y;
    // F is a copy of P1 or P2, so the distance to itself is 0 and this picks the opposite end.
    const Tpointdbl otherThanF = (Dist(f, p2) < Dist(f, p1)) ? p1 : p2;
    if (t2 == t1) {
        if (on1 && on2) return outerPieces();
        if (on1 != on2) {
            // With a single crossing on the segment, F is joined to whichever crossing is nearer
            // to it.
            setA(Dist(k2, f) < Dist(k1, f) ? k2 : k1, f);
            return 1;
        }
        if (t1 == 1) return -1;
        // Neither crossing lies on the segment here: type 2 joins F to the nearer one, the types
        // left over to the farther one.
        if (t1 == 2) {
            setA(Dist(k1, f) <= Dist(k2, f) ? k1 : k2, f);
            return 1;
        }
        setA(Dist(k2, f) < Dist(k1, f) ? k1 : k2, f);
        return 1;
    }
    if (t2 > t1) {
        if (t1 == 1 && t2 == 2) {
            if (on1)
                setA(k1, dB < dA ? p2 : p1);
            else
                setA(otherThanF, k2);
        } else if (t1 == 2 && t2 == 3) {
            if (on1)
                setA(k1, dB < dA ? p2 : p1);
            else
                setA(k1, dP2 < dA ? p1 : p2);
        } else {
            const Tpointdbl e = on1 ? (dB < dA ? p2 : p1) : (dP2 < dA ? p1 : p2);
            // K1 moves away from E by twice the gap between the crossings: with E = (0, 0), K1 =
            // (4, 0) and K2 = (7, 0), the gap is 3 and the piece starts at (10, 0). The descending
            // case at the end moves it by the gap once.
            setA(pushed(k1, e, 2.0 * len), e);
        }
        return 1;
    }
    // From here K2 has the lower type. Where K1 lies on the segment, the end is chosen the other
    // way round from the ascending case, so the piece passes over K2.
    if (t1 == 2 && t2 == 1) {
        if (on1)
            setA(k1, dB < dA ? p1 : p2);
        else
            setA(f, otherThanF);
    } else if (t1 == 3 && t2 == 2) {
        if (on1)
            setA(k1, dB < dA ? p1 : p2);
        else
            setA(k1, dP2 < dA ? p1 : p2);
    } else {
        const Tpointdbl e = on1 ? (dB < dA ? p1 : p2) : (dP2 < dA ? p1 : p2);
        setA(pushed(k1, e, len), e);
    }
    return 1;
}
