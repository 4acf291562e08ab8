#include "commands/trim/range_points_object.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segment_box_grid.h"
#include "kernel/geometry/segments.h"
#include "kernel/selection_order.h"
#include "model/command_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace {

// Two line ends closer than this in x and in y are one point.
constexpr double kRangeLineEndTol = 0.004;
// Two arc ends closer than this in x and in y are one point.
constexpr double kRangeArcEndTol = 0.0004;

bool RangeNear(double ax, double ay, double bx, double by, double tol)
{
    return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
}

TpointDblDbl RangeArcEnds(const Rdata& a)
{
    return ArcEndPoints(a.ex1, a.ey1, a.r, a.kaisikaku, a.syurokaku, a.katamuki, a.henpei);
}

// Whether each item's start and end lie within `tol` in x and in y of an end
// of an item after it in the list: an end shared with a later item is not a
// point of its own. The grid holds each end as a box of half the tolerance
// round it, so only ends that can be that close are compared.
void FlagSharedEnds(const std::vector<TpointDblDbl>& items, double tol,
                    std::vector<uint8_t>& startShared, std::vector<uint8_t>& endShared)
{
    const size_t n = items.size();
    startShared.assign(n, 0);
    endShared.assign(n, 0);
    const double h = tol / 2;
    std::vector<TpointDblDbl> ends;
    ends.reserve(2 * n);
    for (const TpointDblDbl& s : items) {
        ends.push_back({s.x1 - h, s.y1 - h, s.x1 + h, s.y1 + h});
        ends.push_back({s.x2 - h, s.y2 - h, s.x2 + h, s.y2 + h});
    }
    SegmentBoxGrid grid(ends);
    for (size_t e = 0; e < 2 * n; ++e) {
        const size_t i = e / 2;
        const double x = e % 2 ? items[i].x2 : items[i].x1;
        const double y = e % 2 ? items[i].y2 : items[i].y1;
        for (size_t k : grid.candidates(e, true)) {
            const size_t j = k / 2;
            if (j <= i)
                break;
            const double ox = k % 2 ? items[j].x2 : items[j].x1;
            const double oy = k % 2 ? items[j].y2 : items[j].y1;
            if (RangeNear(x, y, ox, oy, tol)) {
                (e % 2 ? endShared : startShared)[i] = 1;
                break;
            }
        }
    }
}

} // namespace

void TTenHaniobj::Add(const Rdata& _SenData)
{
    Rdata r = _SenData;
    if (r.ztyp == DrSen) {
        r.sflg1 = 0;
        r.sflg2 = 0;
        r.sflg10 = 0;
        r.sflg11 = 0;
    } else if (r.ztyp == Dren) {
        r.eflg1 = 0;
        r.eflg2 = 0;
        r.eflg3 = 0;
    }
    MyData.push_back(r);
    ++Fichi;
}

bool TTenHaniobj::Emit(double x, double y, double radius)
{
    if (FTenData.size() >= kMaxRangeResults) {
        FTooMany = true;
        return false;
    }
    Rdata o;
    if (FTen_en == 1) {
        o.ztyp = Dren;
        o.ex1 = x;
        o.ey1 = y;
        o.r = radius;
        o.henpei = 1;
    } else {
        o.ztyp = DrTen;
        o.tx1 = x;
        o.ty1 = y;
    }
    FTenData.push_back(o);
    return true;
}

void TTenHaniobj::KeiSan()
{
    FTenData.clear();
    FTooMany = false;
    const uint8_t typ = KomandSet2.TenHani_Ichi;
    FTen_en = KomandSet2.TenHani_Zukei;
    const double radius = KomandSet2.TenHani_Hankei;
    const size_t n = MyData.size();

    if (typ == 1) {
        const int parts = KomandSet2.TenHani_Bunkatu < 2 ? 2 : KomandSet2.TenHani_Bunkatu;
        for (const Rdata& l : MyData) {
            if (l.ztyp != DrSen)
                continue;
            const double sx = (l.x2 - l.x1) / parts;
            const double sy = (l.y2 - l.y1) / parts;
            for (int k = 1; k < parts && !FTooMany; ++k)
                Emit(l.x1 + k * sx, l.y1 + k * sy, radius);
            if (FTooMany)
                break;
        }
    } else if (typ == 2) {
        for (const Rdata& c : MyData)
            if (c.ztyp == Dren && !Emit(c.ex1, c.ey1, radius))
                break;
    } else if (typ == 3) {
        std::vector<size_t> arcs;
        std::vector<TpointDblDbl> ends;
        for (size_t i = 0; i < n; ++i)
            if (MyData[i].ztyp == Dren) {
                arcs.push_back(i);
                ends.push_back(RangeArcEnds(MyData[i]));
            }
        std::vector<uint8_t> startShared, endShared;
        FlagSharedEnds(ends, kRangeArcEndTol, startShared, endShared);
        for (size_t k = 0; k < arcs.size() && !FTooMany; ++k) {
            Rdata& a = MyData[arcs[k]];
            const double span = std::fabs(a.kaisikaku - a.syurokaku);
            if (!(span > 1e-6) || span == 360)
                continue;
            a.eflg1 = startShared[k];
            a.eflg2 = endShared[k];
            if (!a.eflg1)
                Emit(ends[k].x1, ends[k].y1, radius);
            if (!a.eflg2)
                Emit(ends[k].x2, ends[k].y2, radius);
        }
    } else if (typ == 4) {
        std::vector<TpointDblDbl> lines;
        for (const Rdata& l : MyData)
            if (l.ztyp == DrSen)
                lines.push_back({l.x1, l.y1, l.x2, l.y2});
        SegmentBoxGrid grid(lines);
        for (size_t i = 0; i < lines.size() && !FTooMany; ++i) {
            const TpointDblDbl& l = lines[i];
            for (size_t j : grid.candidates(i, true)) {
                if (FTooMany)
                    break;
                const TpointDblDbl& m = lines[j];
                double x = 0, y = 0;
                if (SegIntersectTol(x, y, l.x1, l.y1, l.x2, l.y2, m.x1, m.y1, m.x2, m.y2))
                    Emit(x, y, radius);
            }
        }
    } else {
        std::vector<Rdata*> lines;
        std::vector<TpointDblDbl> ends;
        for (Rdata& l : MyData)
            if (l.ztyp == DrSen) {
                lines.push_back(&l);
                ends.push_back({l.x1, l.y1, l.x2, l.y2});
            }
        std::vector<uint8_t> startShared, endShared;
        FlagSharedEnds(ends, kRangeLineEndTol, startShared, endShared);
        for (size_t i = 0; i < lines.size() && !FTooMany; ++i) {
            Rdata& l = *lines[i];
            l.sflg1 = startShared[i];
            l.sflg11 = endShared[i];
            if (!l.sflg1)
                Emit(l.x1, l.y1, radius);
            if (!l.sflg11)
                Emit(l.x2, l.y2, radius);
        }
    }

    if (FTooMany)
        FTenData.clear();
    MyData.clear();
    Fichi = 0;
}

namespace {

// Two segment ends closer than this in x and in y meet at a wall joint;
// the segments are lengthened by as much before they are intersected.
constexpr double kWallJointTol = 0.02;
// An end on the middle of another segment: a T joint.
constexpr uint16_t kWallTJoint = 20000;

struct WallPoint {
    double x, y;
};

// The point at distance d from P towards Q (along +x when they coincide).
WallPoint PointTowards(double px, double py, double qx, double qy, double d)
{
    WallPoint r{};
    PolarPoint(r.x, r.y, VectorAngleDeg(px, py, qx, qy), d, px, py);
    return r;
}

// The segment lengthened by `extra` at both ends, each end placed from the
// other along the segment's direction.
TpointDblDbl WallLengthened(double x1, double y1, double x2, double y2, double extra)
{
    const double len = PointDistance(x1, y1, x2, y2);
    const WallPoint e = PointTowards(x1, y1, x2, y2, len + extra);
    const WallPoint s = PointTowards(x2, y2, x1, y1, len + extra);
    return {s.x, s.y, e.x, e.y};
}

Rdata WallLine(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrSen;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

Rdata WallLine(const TpointDblDbl& p) { return WallLine(p.x1, p.y1, p.x2, p.y2); }

bool WallNear(double x, double y, double px, double py)
{
    return std::fabs(x - px) < kWallJointTol && std::fabs(y - py) < kWallJointTol;
}

// The start (end 0) or end (end 1) of a line record.
double& WallEndX(Rdata& r, int end) { return end == 0 ? r.x1 : r.x2; }
double& WallEndY(Rdata& r, int end) { return end == 0 ? r.y1 : r.y2; }

// Moves the free start and/or end of the line outward by d (inward when
// negative), keeping its direction; the start goes first.
void WallMoveEnds(Rdata& r, bool start, bool end, double d)
{
    if (start) {
        const double len = PointDistance(r.x1, r.y1, r.x2, r.y2);
        const WallPoint s = PointTowards(r.x2, r.y2, r.x1, r.y1, len + d);
        r.x1 = s.x;
        r.y1 = s.y;
    }
    if (end) {
        const double len = PointDistance(r.x1, r.y1, r.x2, r.y2);
        const WallPoint e = PointTowards(r.x1, r.y1, r.x2, r.y2, len + d);
        r.x2 = e.x;
        r.y2 = e.y;
    }
}

// The first line taken as infinite against the second as a segment (ends
// included); the point lies on the first line.
bool WallLineMeetsSegment(const Rdata& a, const Rdata& b, double& x, double& y)
{
    const double d = (a.x2 - a.x1) * (b.y2 - b.y1) - (a.y2 - a.y1) * (b.x2 - b.x1);
    if (std::fabs(d) <= 1e-7)
        return false;
    const double u = ((a.y1 - b.y1) * (a.x2 - a.x1) - (a.x1 - b.x1) * (a.y2 - a.y1)) / d;
    if (u < 0 || u > 1)
        return false;
    const double t = ((a.y1 - b.y1) * (b.x2 - b.x1) - (a.x1 - b.x1) * (b.y2 - b.y1)) / d;
    x = a.x1 + t * (a.x2 - a.x1);
    y = a.y1 + t * (a.y2 - a.y1);
    return true;
}

uint16_t& WallJoint(Rdata& seg, int end) { return end == 0 ? seg.sflg2 : seg.sflg10; }
uint8_t& WallSide(Rdata& seg, int end) { return end == 0 ? seg.sflg1 : seg.sflg11; }

bool WallEndFree(const Rdata& seg, int end)
{
    return end == 0 ? seg.sflg2 == 0 && seg.sflg1 == 0 : seg.sflg10 == 0 && seg.sflg11 == 0;
}

// A centre line SegOffset treats as a point, both its walls copies of it:
// it has no direction to share with another.
bool WallIsPoint(const Rdata& s)
{
    return std::fabs(s.x2 - s.x1) < 1e-4 && std::fabs(s.y2 - s.y1) < 1e-4;
}

// The position of (px, py) along a's line, in lengths of a from its start.
double WallPosition(const Rdata& a, double px, double py)
{
    const double dx = a.x2 - a.x1, dy = a.y2 - a.y1;
    return (dx * (px - a.x1) + dy * (py - a.y1)) / (dx * dx + dy * dy);
}

// Both ends of b lie on a's line, within the one tolerance in lengths of a.
bool WallEndsOnLine(const Rdata& a, const Rdata& b)
{
    const double dx = a.x2 - a.x1, dy = a.y2 - a.y1;
    // The cross product is the distance from the line times a's length.
    const double limit = kOnSegmentTolerance * (dx * dx + dy * dy);
    const auto on = [&](double px, double py) {
        return std::fabs(dx * (py - a.y1) - dy * (px - a.x1)) <= limit;
    };
    return on(b.x1, b.y1) && on(b.x2, b.y2);
}

// Centre lines on one straight line that touch or overlap are one wall: a
// row drawn in pieces, or an edge two rooms share and both drew. Taken
// apart, each piece would end freely where the next begins, and a wall
// meeting the row there would be joined to one piece as at a corner, the
// far face stopping where that piece ends. Each run of such lines becomes
// its first line, in that line's direction, reaching the two ends farthest
// apart (their own points, not projections); the others are dropped.
void MergeCollinearWalls(std::vector<Rdata>& segs)
{
    const size_t n = segs.size();
    std::vector<TpointDblDbl> boxes;
    boxes.reserve(n);
    for (const Rdata& s : segs)
        boxes.push_back({s.x1, s.y1, s.x2, s.y2});
    // A run's root is its lowest index: a union keeps the lower root.
    std::vector<size_t> root(n);
    for (size_t i = 0; i < n; ++i)
        root[i] = i;
    const auto find = [&](size_t i) {
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    SegmentBoxGrid grid(boxes);
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        const Rdata& a = segs[i];
        if (WallIsPoint(a))
            continue;
        for (size_t j : grid.candidates(i, true)) {
            const Rdata& b = segs[j];
            // Each on the other's line: a short piece is held to its own
            // length too, so one turned a little off a long line stays apart.
            if (WallIsPoint(b) || find(i) == find(j) || !WallEndsOnLine(a, b) ||
                !WallEndsOnLine(b, a))
                continue;
            // Touching or overlapping: b's stretch along a reaches a's, an
            // end on the other's end counting within the tolerance.
            const double t1 = WallPosition(a, b.x1, b.y1), t2 = WallPosition(a, b.x2, b.y2);
            if (!(std::max(t1, t2) >= -kOnSegmentTolerance &&
                  std::min(t1, t2) <= 1 + kOnSegmentTolerance))
                continue;
            const size_t ra = find(i), rb = find(j);
            root[std::max(ra, rb)] = std::min(ra, rb);
            any = true;
        }
    }
    if (!any)
        return;

    // Each run's farthest ends along its root's line, the root's own ends
    // standing at 0 and 1.
    std::vector<double> lo(n, 0), hi(n, 1);
    std::vector<Rdata> merged = segs;
    for (size_t j = 0; j < n; ++j) {
        const size_t r = find(j);
        if (r == j)
            continue;
        Rdata& m = merged[r];
        const Rdata& s = segs[j];
        for (const auto& [px, py] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            const double t = WallPosition(segs[r], px, py);
            if (t < lo[r]) {
                lo[r] = t;
                m.x1 = px;
                m.y1 = py;
            }
            if (t > hi[r]) {
                hi[r] = t;
                m.x2 = px;
                m.y2 = py;
            }
        }
    }
    segs.clear();
    for (size_t i = 0; i < n; ++i)
        if (find(i) == i)
            segs.push_back(merged[i]);
}

} // namespace

void TTenHaniobj::KeiSan2()
{
    FTenData.clear();
    FTooMany = false;
    const double w = KomandSet2.Nisenka_kankaku / scale();
    const double p = KomandSet2.Nisenka_desunpo / scale();
    const uint8_t m = KomandSet2.Nisenka_syori;
    const bool separate = m == 0 || m == 2;

    std::vector<Rdata> segs;
    for (const Rdata& r : MyData)
        if (r.ztyp == DrSen)
            segs.push_back(r);
    MyData.clear();
    MergeCollinearWalls(segs);
    const size_t n = segs.size();

    // Index 2k: the right line of segment k; 2k + 1 its left line.
    std::vector<Rdata> work;
    work.reserve(2 * n);
    for (const Rdata& s : segs) {
        work.push_back(WallLine(SegOffset(0, s.x1, s.y1, s.x2, s.y2, w)));
        work.push_back(WallLine(SegOffset(1, s.x1, s.y1, s.x2, s.y2, w)));
    }

    // The lengthened copies the joint search intersects: the segments never
    // move, so each is made once rather than once per pair.
    std::vector<TpointDblDbl> longer;
    longer.reserve(n);
    for (const Rdata& s : segs)
        longer.push_back(WallLengthened(s.x1, s.y1, s.x2, s.y2, kWallJointTol));

    SegmentBoxGrid jointGrid(longer);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j : jointGrid.candidates(i, true)) {
            if (j <= i)
                break;
            Rdata& si = segs[i];
            Rdata& sj = segs[j];
            const TpointDblDbl& li = longer[i];
            const TpointDblDbl& lj = longer[j];
            double px = 0, py = 0;
            if (!SegIntersectTol(px, py, li.x1, li.y1, li.x2, li.y2, lj.x1, lj.y1, lj.x2, lj.y2))
                continue;
            const bool is = WallNear(si.x1, si.y1, px, py);
            const bool ie = WallNear(si.x2, si.y2, px, py);
            const bool js = WallNear(sj.x1, sj.y1, px, py);
            const bool je = WallNear(sj.x2, sj.y2, px, py);
            int ei = -1, ej = -1;
            if (is && js) {
                ei = 0;
                ej = 0;
            } else if (is && je) {
                ei = 0;
                ej = 1;
            } else if (ie && js) {
                ei = 1;
                ej = 0;
            } else if (ie && je) {
                ei = 1;
                ej = 1;
            }
            if (ei < 0) {
                if (is)
                    si.sflg2 = kWallTJoint;
                else if (ie)
                    si.sflg10 = kWallTJoint;
                else if (js)
                    sj.sflg2 = kWallTJoint;
                else if (je)
                    sj.sflg10 = kWallTJoint;
                continue;
            }
            if (WallJoint(si, ei) == 0) {
                WallJoint(si, ei) = 1;
                WallJoint(sj, ej) = 1;
            }

            // Which side of i the segment j lies on: i's right line, run on
            // past both ends, meets j when j leaves to the right, as far as
            // w |cot a| past the corner (a the angle between the walls). The
            // reach grows with the spacing; where two starts meet it is never
            // less than 15, but a fixed 15 fell short of a wall that wide at
            // an obtuse corner and lost both outer faces.
            const TpointDblDbl ri = SegOffset(0, si.x1, si.y1, si.x2, si.y2, w);
            const double extra = (ei == 0 && ej == 0) ? std::max(15.0, 15.0 * w) : 15.0 * w;
            const TpointDblDbl rl = WallLengthened(ri.x1, ri.y1, ri.x2, ri.y2, extra);
            double sx = 0, sy = 0;
            const bool meets =
                SegIntersectTol(sx, sy, rl.x1, rl.y1, rl.x2, rl.y2, sj.x1, sj.y1, sj.x2, sj.y2);

            // The outer line of each wall at the joint: 0 right, 1 left.
            const int outerI = meets ? 1 : 0;
            const int outerJ = ((ei == ej) == meets) ? 0 : 1;
            if (WallSide(si, ei) == 0)
                WallSide(si, ei) = uint8_t(outerI + 1);
            if (WallSide(sj, ej) == 0)
                WallSide(sj, ej) = uint8_t(outerJ + 1);
            Rdata& oi = work[2 * i + outerI];
            Rdata& oj = work[2 * j + outerJ];
            double mx = 0, my = 0;
            if (LineIntersect(mx, my, oi.x1, oi.y1, oi.x2, oi.y2, oj.x1, oj.y1, oj.x2, oj.y2)) {
                WallEndX(oi, ei) = mx;
                WallEndY(oi, ei) = my;
                WallEndX(oj, ej) = mx;
                WallEndY(oj, ej) = my;
            }

            if (separate) {
                Rdata& ii = work[2 * i + 1 - outerI];
                Rdata& ij = work[2 * j + 1 - outerJ];
                double x = 0, y = 0;
                if (WallLineMeetsSegment(ii, oj, x, y)) {
                    WallEndX(ii, ei) = x;
                    WallEndY(ii, ei) = y;
                } else if (ei == 1 && ej == 0 && !meets) {
                    continue;
                }
                if (WallLineMeetsSegment(ij, oi, x, y)) {
                    WallEndX(ij, ej) = x;
                    WallEndY(ij, ej) = y;
                }
            }
        }
    }

    std::vector<Rdata> ends;
    for (size_t k = 0; k < n; ++k) {
        const bool fs = WallEndFree(segs[k], 0);
        const bool fe = WallEndFree(segs[k], 1);
        Rdata& right = work[2 * k];
        Rdata& left = work[2 * k + 1];
        if (separate) {
            if (m == 2)
                WallMoveEnds(right, fs, fe, w);
            else if (p != 0)
                WallMoveEnds(right, fs, fe, p);
            FTenData.push_back(WallLine(right.x1, right.y1, right.x2, right.y2));
            if (m == 2) {
                if (fs) {
                    WallMoveEnds(left, true, false, w);
                    FTenData.push_back(WallLine(right.x1, right.y1, left.x1, left.y1));
                }
                if (fe) {
                    WallMoveEnds(left, false, true, w);
                    FTenData.push_back(WallLine(right.x2, right.y2, left.x2, left.y2));
                }
            } else if (p != 0) {
                WallMoveEnds(left, fs, fe, p);
            }
            FTenData.push_back(WallLine(left.x1, left.y1, left.x2, left.y2));
        } else {
            right.sflg2 = left.sflg2 = segs[k].sflg2;
            right.sflg10 = left.sflg10 = segs[k].sflg10;
            if (m == 1 && p != 0) {
                WallMoveEnds(right, fs, fe, p);
                WallMoveEnds(left, fs, fe, p);
            } else if (m == 3) {
                WallMoveEnds(right, fs, fe, w);
                if (fs) {
                    WallMoveEnds(left, true, false, w);
                    ends.push_back(WallLine(right.x1, right.y1, left.x1, left.y1));
                }
                if (fe) {
                    WallMoveEnds(left, false, true, w);
                    ends.push_back(WallLine(right.x2, right.y2, left.x2, left.y2));
                }
            }
        }
    }
    if (!separate)
        KotenSetu(work, ends, m);
}

void TTenHaniobj::KotenSetu(const std::vector<Rdata>& _SenData,
                            const std::vector<Rdata>& _TanbuSen, uint8_t _Han)
{
    struct Cut {
        double x, y, dist;
    };
    FTenData.clear();
    std::vector<Cut> pts;
    const size_t n = _SenData.size();
    std::vector<TpointDblDbl> boxes;
    boxes.reserve(n);
    for (const Rdata& r : _SenData)
        boxes.push_back({r.x1, r.y1, r.x2, r.y2});
    SegmentBoxGrid grid(boxes, SegmentBoxGrid::Filing::Crossings);
    for (size_t a = 0; a < n; ++a) {
        const Rdata& l = _SenData[a];
        // The candidates' ends from the compact copy: the records lie far
        // apart in memory.
        for (size_t b : grid.candidatesAlong(a)) {
            const TpointDblDbl& mm = boxes[b];
            double x = 0, y = 0;
            if (SegIntersectTol(x, y, l.x1, l.y1, l.x2, l.y2, mm.x1, mm.y1, mm.x2, mm.y2))
                pts.push_back({x, y, PointDistance(l.x1, l.y1, x, y)});
        }
        if (l.sflg2 == 0)
            pts.push_back({l.x1, l.y1, 0});
        if (l.sflg10 == 0)
            pts.push_back({l.x2, l.y2, PointDistance(l.x1, l.y1, l.x2, l.y2)});
        // In a selection sort's order: equal distances keep the order that
        // sort leaves them in, which decides how coincident crossings pair
        // up. A line crossing many others no longer costs their square.
        kernel::SelectionSortFrom(pts, 0, [](const Cut& c) { return c.dist; });
        for (size_t k = 0; k + 1 < pts.size(); k += 2)
            FTenData.push_back(WallLine(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y));
        pts.clear();
    }
    if (_Han == 3)
        FTenData.insert(FTenData.end(), _TanbuSen.begin(), _TanbuSen.end());
}
