/*
 * Cuts lines where they cross other figures, in two separate forms. In the first, the constructor
 * splits the picked line at the foot of the click, Add pulls each side's bound towards the foot
 * and counts crossings, and KeiSan turns bounds and counts into pieces; arcs go through
 * SenEnKouten. In the second, KoAdd collects and marks lines, then kosetuKeiSan cuts the marked
 * ones. Both leave their results in FNSenData, while LLx and LLy are a side's end in one form and
 * the click in the other.
 */
#include "commands/trim/cut_out_object.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Pieces shorter than this are no figure a user could see or pick: they are
// never handed back.
constexpr double kShortestCutPiece = 1e-6;

// A crossing behind the foot lies on the other side of the click: the
// position on the side from the foot is below 0 by more than rounding.
bool CutBehindFoot(double ax, double ay, double bx, double by, double x, double y)
{
    // t is the position along the side, 0 at the foot and 1 at the far end: from (0, 0) to (10,
    // 0), the point (-2, 0) gives -0.2. A side without length would divide by zero, so SenEnKouten
    // rules that out first.
    const double dx = bx - ax, dy = by - ay;
    const double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    return t < -1e-9;
}

Rdata CutPiece(const Rdata& base, double x1, double y1, double x2, double y2)
{
    Rdata r = base;
    r.ztyp = DrSen;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

} // namespace

TSennakanukiobj::TSennakanukiobj(double _x, double _y, const Rdata& _MotosenData, uint8_t _LR)
{
    // This form returns before Motosen is set, so Hantei stays false although KoAdd and
    // kosetuKeiSan can be used.
    if (_LR >= 2) {
        LLx = _x;
        LLy = _y;
        MoKazu = -1;
        return;
    }
    Motosen = _MotosenData;
    // An arc as the picked figure is not cut: the commands pick lines only.
    if (Motosen.ztyp != DrSen)
        return;
    double fx = 0, fy = 0;
    if (!PerpFoot(fx, fy, Motosen.x1, Motosen.y1, Motosen.x2, Motosen.y2, _x, _y))
        return;
    FHantei = true;
    LR = _LR;
    ox = fx;
    oy = fy;
    // Both bounds start at the line's own ends, so Add can compare distances from the first
    // crossing on, and an uncrossed side still gives KeiSan a valid end.
    Lx1 = Rx1 = fx;
    Ly1 = Ry1 = fy;
    Lx2 = LLx = Motosen.x1;
    Ly2 = LLy = Motosen.y1;
    Rx2 = RRx = Motosen.x2;
    Ry2 = RRy = Motosen.y2;
    En_han = 0;
}

bool TSennakanukiobj::SenEnKouten(double ax, double ay, double bx, double by, const Rdata& arc,
                                  double& x, double& y)
{
    // A click whose foot falls on an end of the line leaves that side without length or direction.
    if (PointDistance(ax, ay, bx, by) == 0)
        return false;
    const Tpointdbl m = LineFoot(ax, ay, bx, by, arc.ex1, arc.ey1);
    if (arc.r < PointDistance(m.x, m.y, arc.ex1, arc.ey1))
        return false;
    const TpointDblDbl c = LineCircleKouten(ax, ay, bx, by, arc.ex1, arc.ey1, arc.r);
    if (IsMissingPoint(c.x1, c.y1))
        return false;

    std::array<Tpointdbl, 47> pts{};
    const bool closed = ArcDivide(pts, arc.ex1, arc.ey1, arc.r, arc.henpei, arc.kaisikaku,
                                  arc.syurokaku, arc.katamuki);
    int hits = 0;
    Tpointdbl h1{}, h2{};
    for (size_t i = 1; i < pts.size(); ++i) {
        const Tpointdbl k1 = pts[i - 1], k2 = pts[i];
        // A chord counts as met up to 5 % of the side's length beyond
        // either end of the side.
        const kernel::IntersectionParams cross =
            kernel::ComputeIntersectionParams(ax, ay, bx, by, k1.x, k1.y, k2.x, k2.y);
        if (!(std::fabs(cross.d) > 1e-7))
            continue;
        const double s = cross.t, u = cross.u;
        // A crossing at a point where two chords meet belongs to the chord
        // it starts; only the end of an open arc closes its last chord.
        const bool lastEnd = i == pts.size() - 1 && !closed;
        // A line through the point shared by two chords gives u = 1 on the first and u = 0 on the
        // second; dropping the 1 counts it once.
        if (s < -0.05 || s > 1.05 || u < 0 || u > 1 || (u == 1 && !lastEnd))
            continue;
        Tpointdbl h{};
        if (!LineIntersect(h.x, h.y, ax, ay, bx, by, k1.x, k1.y, k2.x, k2.y))
            continue;
        ++hits;
        if (hits == 1)
            h1 = h;
        else if (hits == 2)
            h2 = h;
    }

    const bool circle = arc.henpei == 1;
    const Tpointdbl C1{c.x1, c.y1}, C2{c.x2, c.y2};
    auto onEllipse = [&](const Tpointdbl& mouse) {
        const TpointDblDbl p =
            LineEnNearKouten(ax, ay, bx, by, arc.r, arc.ex1, arc.ey1, arc.kaisikaku,
                             arc.syurokaku, arc.katamuki, arc.henpei, mouse.x, mouse.y, 0);
        return Tpointdbl{p.x1, p.y1};
    };
    // The crossing nearer the foot first; with two hits the other one next.
    std::array<Tpointdbl, 2> tries{};
    size_t count = 0;
    // Chord crossings are approximate, so h1 just selects the answer: C1 or C2, whichever is
    // nearer, for a circle, otherwise the ellipse crossing searched for near it.
    if (hits == 1) {
        if (circle)
            tries[count++] = PointDistance(h1.x, h1.y, C2.x, C2.y) >
                                     PointDistance(h1.x, h1.y, C1.x, C1.y)
                                 ? C1
                                 : C2;
        else
            tries[count++] = onEllipse(h1);
    } else if (hits == 2) {
        if (circle) {
            const bool first = PointDistance(C2.x, C2.y, ax, ay) > PointDistance(C1.x, C1.y, ax, ay);
            tries[count++] = first ? C1 : C2;
            tries[count++] = first ? C2 : C1;
        } else {
            const bool first = PointDistance(h2.x, h2.y, ax, ay) > PointDistance(h1.x, h1.y, ax, ay);
            tries[count++] = onEllipse(first ? h1 : h2);
            tries[count++] = onEllipse(first ? h2 : h1);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const Tpointdbl X = tries[i];
        // The slack in the chord test also lets in crossings slightly behind the foot: on a side
        // from 0 to 10 with crossings at -0.2 and 4, the nearer one is dropped and 4 is returned.
        // The missing point is exempt because its position means nothing.
        if (!IsMissingPoint(X) && CutBehindFoot(ax, ay, bx, by, X.x, X.y))
            continue;
        x = X.x;
        y = X.y;
        return true;
    }
    return false;
}

void TSennakanukiobj::Add(const Rdata& _atariData)
{
    const Rdata& c = _atariData;
    if (c.ztyp == DrSen) {
        double x = 0, y = 0;
        // The test runs against the full side, not the current bound, so a farther crossing still
        // counts: distances 8, 3 and 5 give a count of 3 and a bound at 3.
        if (SegIntersectStrict(x, y, Lx1, Ly1, LLx, LLy, c.x1, c.y1, c.x2, c.y2)) {
            ++L_atari;
            if (PointDistance(Lx1, Ly1, Lx2, Ly2) >= PointDistance(Lx1, Ly1, x, y)) {
                Lx2 = x;
                Ly2 = y;
            }
        } else if (SegIntersectStrict(x, y, Rx1, Ry1, RRx, RRy, c.x1, c.y1, c.x2, c.y2)) {
            ++R_atari;
            if (PointDistance(Rx1, Ry1, Rx2, Ry2) >= PointDistance(Rx1, Ry1, x, y)) {
                Rx2 = x;
                Ry2 = y;
            }
        }
        return;
    }
    if (c.ztyp != Dren)
        return;
    double x = 0, y = 0;
    if (SenEnKouten(Lx1, Ly1, LLx, LLy, c, x, y)) {
        ++L_atari;
        // A missing point, or a crossing slightly beyond the far end, raises the count but leaves
        // the bound where it is; KeiSan handles a bound still at the line's end through lAtEnd and
        // rAtEnd.
        if (!IsMissingPoint(x, y) &&
            PointDistance(Lx1, Ly1, Lx2, Ly2) > PointDistance(Lx1, Ly1, x, y)) {
            Lx2 = x;
            Ly2 = y;
        }
    }
    if (SenEnKouten(Rx1, Ry1, RRx, RRy, c, x, y)) {
        ++R_atari;
        if (!IsMissingPoint(x, y) &&
            PointDistance(Rx1, Ry1, Rx2, Ry2) > PointDistance(Rx1, Ry1, x, y)) {
            Rx2 = x;
            Ry2 = y;
        }
    }
}

void TSennakanukiobj::KeiSan()
{
    FNSenData.clear();
    const double x1 = Motosen.x1, y1 = Motosen.y1, x2 = Motosen.x2, y2 = Motosen.y2;
    // The whole line (in either direction) is always handed back; a piece
    // only when it is long enough to be a figure.
    auto whole = [&](double ax, double ay, double bx, double by) {
        FNSenData.push_back(CutPiece(Motosen, ax, ay, bx, by));
    };
    auto piece = [&](double ax, double ay, double bx, double by) {
        if (PointDistance(ax, ay, bx, by) >= kShortestCutPiece)
            FNSenData.push_back(CutPiece(Motosen, ax, ay, bx, by));
    };
    const bool L = L_atari != 0, R = R_atari != 0;
    // On a line from 0 to 10 clicked at 5, crossings at 2 and 7 keep 2 to 7. With the crossing at
    // 2 alone the piece runs from 10 to 2, against the line's direction.
    if (LR == 0) {
        if (!L && !R)
            whole(x1, y1, x2, y2);
        else if (L && R)
            piece(Lx2, Ly2, Rx2, Ry2);
        else
            piece(Rx2, Ry2, Lx2, Ly2);
        return;
    }
    const bool lAtEnd = PointDistance(Lx2, Ly2, x1, y1) <= kShortestCutPiece;
    const bool rAtEnd = PointDistance(Rx2, Ry2, x2, y2) <= kShortestCutPiece;
    // Without crossings the clicked part is the whole line, so cutting it out leaves no result.
    if (!L && !R)
        return;
    if (!L) {
        // A counted crossing whose bound sits at the line's end cuts nothing off, so the whole
        // line comes back, here with its ends swapped.
        if (rAtEnd)
            whole(x2, y2, Lx2, Ly2);
        else
            piece(x2, y2, Rx2, Ry2);
    } else if (!R) {
        if (lAtEnd)
            whole(x1, y1, Rx2, Ry2);
        else
            piece(x1, y1, Lx2, Ly2);
    } else if (lAtEnd && rAtEnd) {
        whole(x1, y1, x2, y2);
    } else {
        // If one bound sits at an end, its piece is too short and is dropped, leaving the other.
        piece(Lx2, Ly2, x1, y1);
        piece(Rx2, Ry2, x2, y2);
    }
}

void TSennakanukiobj::KoAdd(const Rdata& _atariData)
{
    if (_atariData.ztyp != DrSen)
        return;
    ++MoKazu;
    motoData.push_back(_atariData);
    Rdata& l = motoData.back();
    // KoHani_a is read at each call, so it must be set before the first line is offered.
    const double a = KoHani_a;
    const double lox = std::min(LLx - a, LLx + a), hix = std::max(LLx - a, LLx + a);
    const double loy = std::min(LLy - a, LLy + a), hiy = std::max(LLy - a, LLy + a);
    const double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
    if (x1 == x2 && y1 == y2) {
        l.flg = 1;
        return;
    }
    if ((x1 < lox && x2 < lox) || (x1 > hix && x2 > hix) || (y1 < loy && y2 < loy) ||
        (y1 > hiy && y2 > hiy)) {
        l.flg = 1;
        return;
    }
    if ((x1 > lox || x2 > lox) && (x1 < hix || x2 < hix) && (y1 > loy || y2 > loy) &&
        (y1 < hiy || y2 < hiy)) {
        l.flg = 0;
        return;
    }
    // An end exactly on an edge: only a box too small to tell crossings
    // apart takes a line passing within its half diagonal.
    const double half = PointDistance(lox, loy, hix, hiy) / 2;
    l.flg = 1;
    if (half < 1e-4) {
        const double len = PointDistance(x1, y1, x2, y2);
        const double D = std::fabs((x2 - x1) * (LLy - y1) - (y2 - y1) * (LLx - x1)) / len;
        if (D > 0 && D <= half)
            l.flg = 0;
    }
}

void TSennakanukiobj::kosetuKeiSan()
{
    FNSenData.clear();
    const int32_t n = static_cast<int32_t>(motoData.size());
    // With up to 11 lines each marked line is tried against all the others, from the last
    // collected backwards; with 12, the partners run from index 11 down to 4.
    const int32_t lowest = n - 1 > 10 ? (n - 1) / 2 - 1 : 0;
    for (int32_t j = 0; j < n; ++j) {
        Rdata& lj = motoData[static_cast<size_t>(j)];
        if (lj.flg == 1 || lj.flg == 10)
            continue;
        const double ux = lj.x2 - lj.x1, uy = lj.y2 - lj.y1;
        const double len = std::hypot(ux, uy);
        for (int32_t k = n - 1; k >= lowest; --k) {
            const Rdata& lk = motoData[static_cast<size_t>(k)];
            if (k == j || lk.ztyp != DrSen)
                continue;
            const kernel::IntersectionParams cross = kernel::ComputeIntersectionParams(
                lj.x1, lj.y1, lj.x2, lj.y2, lk.x1, lk.y1, lk.x2, lk.y2);
            if (std::fabs(cross.d) < 1e-8)
                continue;
            const double t = cross.t;
            // A crossing beyond line j, or so near an end that one piece
            // would be no figure, does not cut it: the next partner is tried.
            if (t < 0 || t > 1 || t * len < kShortestCutPiece || (1 - t) * len < kShortestCutPiece)
                continue;
            const double X = lj.x1 + t * ux, Y = lj.y1 + t * uy;
            // The mark 10 keeps this line out of the final loop, and its ends stay as they were,
            // so later lines meet it at full length. A line from 0 to 10 cut at t = 0.3 gives 3 to
            // 10, then 0 to 3.
            lj.flg = 10;
            Rdata first = lj;
            first.x1 = X;
            first.y1 = Y;
            first.flg = 2;
            Rdata second = lj;
            second.x2 = X;
            second.y2 = Y;
            second.flg = 2;
            FNSenData.push_back(first);
            FNSenData.push_back(second);
            break;
        }
    }
    for (const Rdata& l : motoData) {
        if (l.flg != 0 && l.flg != 1)
            continue;
        Rdata r = l;
        r.flg = 0;
        FNSenData.push_back(r);
    }
    MoKazu = -1;
    motoData.clear();
}
