#include "commands/trim/corner_object.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/ellipse_intersection.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/command_settings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

void CheckCornerSlot(uint8_t ichi)
{
    if (ichi > 1) throw std::out_of_range("corner object: input slot outside 0..1");
}

// The foot of the pick on the line's infinite extension. A slanted line too
// short to carry a direction has no foot; its first end stands in, which
// makes the distance rule decide its kept side.
void CornerPickFoot(const RSendata& s, double px, double py, double& fx, double& fy)
{
    if (!PerpFoot(fx, fy, s.x1, s.y1, s.x2, s.y2, px, py)) {
        fx = s.x1;
        fy = s.y1;
    }
}

// Which end of `s` stays when it is brought to the corner (ix, iy), seen
// from the pick's foot: true keeps the first end. A foot on one side of
// the corner keeps that side; a line wholly on one side of the corner (or
// a foot right at it) keeps the end farther away, the first on a tie.
// `tolFirst` and `tolSecond` are the closeness asked of each end's
// direction: the corner and the chamfers differ here and the results rely
// on it.
bool CornerKeepsFirst(const RSendata& s, double fx, double fy, double ix, double iy,
                      double tolFirst, double tolSecond)
{
    const double a1 = VectorAngleDeg(ix, iy, s.x1, s.y1);
    const double a2 = VectorAngleDeg(ix, iy, s.x2, s.y2);
    const double af = VectorAngleDeg(ix, iy, fx, fy);
    if (std::fabs(a1 - af) < tolFirst && std::fabs(a2 - af) > 15) return true;
    if (std::fabs(a1 - af) > 15 && std::fabs(a2 - af) < tolSecond) return false;
    return PointDistance(ix, iy, s.x1, s.y1) >= PointDistance(ix, iy, s.x2, s.y2);
}

void CornerCut(const RSendata& s, bool keepFirst, double ix, double iy, RSendata& kept,
               RSendata& removed)
{
    const double kx = keepFirst ? s.x1 : s.x2, ky = keepFirst ? s.y1 : s.y2;
    const double ox = keepFirst ? s.x2 : s.x1, oy = keepFirst ? s.y2 : s.y1;
    kept.x1 = kx;
    kept.y1 = ky;
    kept.x2 = ix;
    kept.y2 = iy;
    removed.x1 = ox;
    removed.y1 = oy;
    removed.x2 = ix;
    removed.y2 = iy;
}

bool SameDirectionOrOpposite(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 0.01 || std::fabs(d - 180) < 0.01;
}

} // namespace

Ttremingobj::Ttremingobj(double _ax1, double _ay1, double _ax2, double _ay2, double _SikakuHani,
                         uint8_t _typ)
    : ax1(_ax1), ay1(_ay1), ax2(_ax2), ay2(_ay2), SikakuHani(_SikakuHani)
{
    if (_typ != 0) {
        ax = _ax1;
        ay = _ay1;
        bx = _ax2;
        by = _ay2;
    } else {
        ax = _ax2;
        ay = _ay2;
        bx = _ax1;
        by = _ay1;
    }
}

void Ttremingobj::Seninput(double _x1, double _y1, double _x2, double _y2, uint8_t _typ,
                           uint8_t _col, uint8_t _glp, uint8_t _lay, uint8_t ichi)
{
    CheckCornerSlot(ichi);
    const uint8_t marker = sendata[ichi].flg;
    sendata[ichi] = SenRecord(_x1, _y1, _x2, _y2, _typ, _col, _glp, _lay);
    sendata[ichi].flg = marker;
    FKekasendata[ichi] = sendata[ichi];
}

void Ttremingobj::FukuSeninput(double _x1, double _y1, double _x2, double _y2, uint8_t _typ,
                               uint8_t _col, uint8_t _glp, uint8_t _lay, uint8_t ichi,
                               uint8_t _flg)
{
    CheckCornerSlot(ichi);
    sendata[ichi].flg = _flg;
    Seninput(_x1, _y1, _x2, _y2, _typ, _col, _glp, _lay, ichi);
}

void Ttremingobj::Eninput(double _ex, double _ey, double _er, double _henpei, double _kaisikaku,
                          double _syurokaku, double _katamuki, uint8_t _typ, uint8_t _col,
                          uint8_t _glp, uint8_t _lay, uint8_t ichi)
{
    CheckCornerSlot(ichi);
    endata[ichi] = EnRecord(_ex, _ey, _er, _henpei, _kaisikaku, _syurokaku, _katamuki, _typ, _col,
                            _glp, _lay);
    FKekaendata[ichi] = endata[ichi];
}

bool Ttremingobj::JoinedOrParallel(double& ix, double& iy)
{
    const RSendata& A = sendata[0];
    const RSendata& B = sendata[1];
    const kernel::IntersectionParams c =
        kernel::ComputeIntersectionParams(A.x1, A.y1, A.x2, A.y2, B.x1, B.y1, B.x2, B.y2);
    if (std::fabs(c.d) <= 1e-7) {
        const double t1 = VectorAngleDeg(A.x1, A.y1, B.x1, B.y1);
        const double t2 = VectorAngleDeg(A.x1, A.y1, B.x2, B.y2);
        const double tb = VectorAngleDeg(B.x1, B.y1, B.x2, B.y2);
        if (!SameDirectionOrOpposite(t1, tb) || !SameDirectionOrOpposite(t2, tb)) {
            FKekaTyp = kKekaNasi;
            return true;
        }
        // Joined over their whole extent, across any gap: the two ends
        // farthest apart, the first pair on a tie.
        const double dist[6] = {
            PointDistance(A.x1, A.y1, B.x1, B.y1), PointDistance(A.x1, A.y1, B.x2, B.y2),
            PointDistance(A.x2, A.y2, B.x1, B.y1), PointDistance(A.x2, A.y2, B.x2, B.y2),
            PointDistance(A.x1, A.y1, A.x2, A.y2), PointDistance(B.x1, B.y1, B.x2, B.y2)};
        const double ends[6][4] = {{A.x1, A.y1, B.x1, B.y1}, {A.x1, A.y1, B.x2, B.y2},
                                   {B.x1, B.y1, A.x2, A.y2}, {A.x2, A.y2, B.x2, B.y2},
                                   {A.x1, A.y1, A.x2, A.y2}, {B.x1, B.y1, B.x2, B.y2}};
        int best = 0;
        for (int i = 1; i < 6; ++i)
            if (dist[i] > dist[best]) best = i;
        RSendata& out = FKekasendata[0];
        out.x1 = ends[best][0];
        out.y1 = ends[best][1];
        out.x2 = ends[best][2];
        out.y2 = ends[best][3];
        FKekaTyp = kKekaIttyokusen;
        return true;
    }
    ix = A.x1 + c.t * (A.x2 - A.x1);
    iy = A.y1 + c.t * (A.y2 - A.y1);
    return false;
}

void Ttremingobj::KeisanSen()
{
    const RSendata& A = sendata[0];
    const RSendata& B = sendata[1];
    double fax = 0, fay = 0, fbx = 0, fby = 0;
    CornerPickFoot(A, ax1, ay1, fax, fay);
    CornerPickFoot(B, ax2, ay2, fbx, fby);
    double ix = 0, iy = 0;
    if (JoinedOrParallel(ix, iy)) return;
    CornerCut(A, CornerKeepsFirst(A, fax, fay, ix, iy, 1e-6, 1e-6), ix, iy, FKekasendata[0],
              Delsendata[0]);
    CornerCut(B, CornerKeepsFirst(B, fbx, fby, ix, iy, 1e-6, 1e-5), ix, iy, FKekasendata[1],
              Delsendata[1]);
    FKekaTyp = kKekaKado;
}

namespace {

// Whether the diagonal S1-S2 crosses the piece T1-T2, ends included.
bool OffsetCornerCrosses(double s1x, double s1y, double s2x, double s2y, double t1x, double t1y,
                         double t2x, double t2y)
{
    const kernel::IntersectionParams c =
        kernel::ComputeIntersectionParams(s1x, s1y, s2x, s2y, t1x, t1y, t2x, t2y);
    if (std::fabs(c.d) <= 1e-8) return false;
    return kernel::OnBothSegments(c);
}

} // namespace

void Ttremingobj::KeisanFukusen()
{
    const RSendata& A = sendata[0];
    const RSendata& B = sendata[1];
    double fax = 0, fay = 0;
    CornerPickFoot(A, ax1, ay1, fax, fay);
    const kernel::IntersectionParams c =
        kernel::ComputeIntersectionParams(A.x1, A.y1, A.x2, A.y2, B.x1, B.y1, B.x2, B.y2);
    // Parallel, or on one straight line: a run of offsets along one line
    // has no corner to make, and nobody reads a joined extent here.
    if (std::fabs(c.d) <= 1e-7) {
        FKekaTyp = kKekaNasi;
        return;
    }
    const double ix = A.x1 + c.t * (A.x2 - A.x1);
    const double iy = A.y1 + c.t * (A.y2 - A.y1);

    for (RSendata& s : sendata)
        if (s.flg != 0 && s.flg != 2) s.flg = 0;

    bool keepA1 = false;
    if (A.flg == 2) {
        // The second end is held at the older corner: the first end moves.
        keepA1 = false;
    } else {
        const double dI1 = PointDistance(ix, iy, A.x1, A.y1);
        const double dI2 = PointDistance(ix, iy, A.x2, A.y2);
        const double dF1 = PointDistance(fax, fay, A.x1, A.y1);
        const double a1 = VectorAngleDeg(ix, iy, A.x1, A.y1);
        const double a2 = VectorAngleDeg(ix, iy, A.x2, A.y2);
        const double af = VectorAngleDeg(ix, iy, fax, fay);
        const bool footBeyond = dF1 > dI1 && dF1 > dI2;
        if (std::fabs(a1 - a2) < 0.01)
            keepA1 = dI1 >= dI2;
        else if (std::fabs(a1 - af) < 0.01)
            keepA1 = !footBeyond;
        else
            keepA1 = dI2 < 0.4 && footBeyond;
    }
    if (A.flg == 2) {
        RSendata& out = FKekasendata[0];
        out.x1 = ix;
        out.y1 = iy;
        out.x2 = A.x2;
        out.y2 = A.y2;
        Delsendata[0].x1 = A.x1;
        Delsendata[0].y1 = A.y1;
        Delsendata[0].x2 = ix;
        Delsendata[0].y2 = iy;
    } else {
        CornerCut(A, keepA1, ix, iy, FKekasendata[0], Delsendata[0]);
    }
    FKekasendata[0].typ = Delsendata[0].typ = A.typ;
    FKekasendata[0].col = Delsendata[0].col = A.col;
    FKekasendata[0].flg = 0;

    bool keepB1 = false;
    const double b1 = VectorAngleDeg(ix, iy, B.x1, B.y1);
    const double b2 = VectorAngleDeg(ix, iy, B.x2, B.y2);
    if (std::fabs(b1 - b2) < 0.0001) {
        keepB1 = PointDistance(ix, iy, B.x1, B.y1) >= PointDistance(ix, iy, B.x2, B.y2);
    } else {
        double fbx = 0, fby = 0;
        CornerPickFoot(B, bx, by, fbx, fby);
        keepB1 = OffsetCornerCrosses(fbx - 0.1, fby - 0.1, fbx + 0.1, fby + 0.1, B.x1, B.y1, ix,
                                     iy);
    }
    CornerCut(B, keepB1, ix, iy, FKekasendata[1], Delsendata[1]);
    FKekasendata[1].typ = Delsendata[1].typ = B.typ;
    FKekasendata[1].col = Delsendata[1].col = B.col;
    FKekasendata[1].flg = 2;
    FKekaTyp = kKekaKado;
}

namespace {

bool CornerFullCircle(const Renkodata& e, double tol)
{
    return std::fabs(AngleNormalize(e.syurokaku) - AngleNormalize(e.kaisikaku)) < tol;
}

// The two crossings of the infinite line S-E with the circle (c, r); P1 lies
// further along S to E. False when the line has no length or misses.
bool CornerLineCircle(const RSendata& s, double cx, double cy, double r, double& p1x,
                      double& p1y, double& p2x, double& p2y)
{
    const TpointDblDbl p = LineCircleKouten(s.x1, s.y1, s.x2, s.y2, cx, cy, r);
    if (IsMissingPoint(p.x1, p.y1)) return false;
    p1x = p.x1;
    p1y = p.y1;
    p2x = p.x2;
    p2y = p.y2;
    return true;
}

} // namespace

void Ttremingobj::KeisanSenEn()
{
    const RSendata& s = sendata[0];
    const Renkodata& arc = endata[0];
    const bool full = CornerFullCircle(FKekaendata[0], 1e-5);

    double fx = 0, fy = 0;
    if (!PerpFoot(fx, fy, s.x1, s.y1, s.x2, s.y2, bx, by)) return;

    double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    if (arc.henpei == 1) {
        if (!CornerLineCircle(s, arc.x, arc.y, arc.r, p1x, p1y, p2x, p2y)) return;
    } else if (std::fabs(arc.henpei - 1) <= 0.001) {
        // Nearly a circle: the crossing of the circle nearer the arc's pick.
        double q1x, q1y, q2x, q2y;
        if (!CornerLineCircle(s, arc.x, arc.y, arc.r, q1x, q1y, q2x, q2y)) return;
        const bool second = PointDistance(q2x, q2y, ax, ay) <= PointDistance(q1x, q1y, ax, ay);
        p1x = p2x = second ? q2x : q1x;
        p1y = p2y = second ? q2y : q1y;
    } else {
        if (s.x1 == s.x2 && s.y1 == s.y2) return;
        TDaenKoten search;
        search.DaenSenKeisan(s.x1, s.y1, s.x2, s.y2, arc.r, arc.x, arc.y, arc.kaisikaku,
                             arc.syurokaku, arc.katamuki, arc.henpei, ax, ay, 10);
        if (!search.FKotenHan) return;
        p1x = p2x = search.Fkoten_x;
        p1y = p2y = search.Fkoten_y;
    }
    // The search's "missing" point lies far to the left.
    if (p1x <= -8900 && p2x <= -8900) return;

    const bool takeSecond = PointDistance(p2x, p2y, fx, fy) < PointDistance(p1x, p1y, fx, fy);
    const double kx = takeSecond ? p2x : p1x, ky = takeSecond ? p2y : p1y;

    // The line keeps the part that holds the pick's foot.
    const double dF = PointDistance(s.x1, s.y1, fx, fy);
    const double dK = PointDistance(s.x1, s.y1, kx, ky);
    const double aF = VectorAngleDeg(s.x1, s.y1, fx, fy);
    const double aK = VectorAngleDeg(s.x1, s.y1, kx, ky);
    if (dK < dF || std::fabs(aF - aK) > 1) {
        FKekasendata[0].x1 = kx;
        FKekasendata[0].y1 = ky;
    } else {
        FKekasendata[0].x2 = kx;
        FKekasendata[0].y2 = ky;
    }
    if (full) return;

    double thA = VectorAngleDeg(arc.x, arc.y, ax, ay);
    double thK = VectorAngleDeg(arc.x, arc.y, kx, ky);
    if (arc.henpei != 1) {
        thA = EllipseParamAngle(thA, arc.katamuki, arc.r, arc.r * arc.henpei, arc.x, arc.y, ax, ay);
        thK = EllipseParamAngle(thK, arc.katamuki, arc.r, arc.r * arc.henpei, arc.x, arc.y, kx, ky);
    }
    FKekaTyp = kKekaEnKado;
    MoveArcEnd(FKekaendata[0], thA, thK);
}

void Ttremingobj::KeisanEnEn()
{
    if (CornerFullCircle(FKekaendata[0], 1e-4) || CornerFullCircle(FKekaendata[1], 1e-4)) return;
    const Renkodata& e0 = endata[0];
    const Renkodata& e1 = endata[1];
    // Whether the circles meet, judged from the base the crossing is built on.
    const bool base0 = e1.x - e0.x > 0;
    const double rA = base0 ? e0.r : e1.r, rB = base0 ? e1.r : e0.r;
    const double d = PointDistance(e0.x, e0.y, e1.x, e1.y);
    if (d == 0 && rA != rB) return;
    const double o = d == 0 ? 0 : (rA * rA - rB * rB) / (2 * d) + d / 2;
    if (rA * rA - o * o < 0) return;
    const TpointDblDbl p = CircleCircleKouten(e0.x, e0.y, e0.r, e1.x, e1.y, e1.r);

    const bool second = PointDistance(p.x1, p.y1, ax2, ay2) > PointDistance(p.x2, p.y2, ax2, ay2) &&
                        PointDistance(p.x1, p.y1, ax1, ay1) > PointDistance(p.x2, p.y2, ax1, ay1);
    const double xx = second ? p.x2 : p.x1, xy = second ? p.y2 : p.y1;
    MoveArcEnd(FKekaendata[0], VectorAngleDeg(e0.x, e0.y, ax1, ay1),
               VectorAngleDeg(e0.x, e0.y, xx, xy));
    MoveArcEnd(FKekaendata[1], VectorAngleDeg(e1.x, e1.y, ax2, ay2),
               VectorAngleDeg(e1.x, e1.y, xx, xy));
}

namespace {

struct MentoriArc {
    double kaisikaku = 0, syurokaku = 0, angle = 0;
};

// The angle (0 to 180) between the directions P1->P2 and P3->P4, with the
// start and end angles whose counter-clockwise sweep is that angle.
MentoriArc MentoriKakudo(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4)
{
    const double a1 = VectorAngleDeg(x1, y1, x2, y2);
    const double a2 = VectorAngleDeg(x3, y3, x4, y4);
    const double d = std::fabs(a1 - a2);
    const double e = std::fabs(d - 360);
    if (d > e) return {std::max(a1, a2), std::min(a1, a2), e};
    return {std::min(a1, a2), std::max(a1, a2), d};
}

// The point `len` from the corner along the kept side towards its end (the
// corner itself for a side of no length).
void MentoriAlong(double cx, double cy, double ex, double ey, double len, double& tx, double& ty)
{
    const double side = PointDistance(cx, cy, ex, ey);
    if (side == 0) {
        tx = cx;
        ty = cy;
        return;
    }
    tx = cx + (ex - cx) * len / side;
    ty = cy + (ey - cy) * len / side;
}

// Whether a chamfer point lies on the kept piece from the corner to its end.
// Beyond the end the line would run backwards past it; behind the corner
// the chamfer would sit on the wrong side.
bool MentoriFits(double cx, double cy, double ex, double ey, double tx, double ty)
{
    const double side = PointDistance(cx, cy, ex, ey);
    const double along = PointDistance(cx, cy, tx, ty);
    if (along <= 1e-9) return true;
    if (along > side + 1e-9) return false;
    return (tx - cx) * (ex - cx) + (ty - cy) * (ey - cy) >= 0;
}

// Mirror image of (px, py) across the line through the two points.
void MentoriMirror(double x1, double y1, double x2, double y2, double& px, double& py)
{
    double fx = px, fy = py;
    if (!PerpFoot(fx, fy, x1, y1, x2, y2, px, py)) return;
    px = 2 * fx - px;
    py = 2 * fy - py;
}

// The kept end of line `s` by the pick square of half side h round the
// pick's foot: the first end when the piece from it to the corner meets
// the square. A first end on the corner leaves no piece to test and keeps
// the second end.
bool MentoriSquareKeepsFirst(const RSendata& s, double fx, double fy, double cx, double cy,
                             double h)
{
    if (s.x1 == cx && s.y1 == cy) return false;
    const double l = fx - h, r = fx + h, b = fy - h, t = fy + h;
    if ((s.x1 < l && cx < l) || (s.x1 > r && cx > r) || (s.y1 < b && cy < b) ||
        (s.y1 > t && cy > t))
        return false;
    if (SegCrossesRectStrict(s.x1, s.y1, cx, cy, l, b, r, t)) return true;
    const double halfDiag = h * std::sqrt(2.0);
    if (halfDiag >= 1e-4) return false;
    double gx = fx, gy = fy;
    if (!PerpFoot(gx, gy, s.x1, s.y1, cx, cy, fx, fy)) return false;
    const double dist = PointDistance(fx, fy, gx, gy);
    return dist > 0 && dist <= halfDiag;
}

} // namespace

void Ttremingobj::MentoriKeptEnds(double ix, double iy, bool& keep0First, bool& keep1First) const
{
    double f0x = 0, f0y = 0, f1x = 0, f1y = 0;
    CornerPickFoot(sendata[0], ax1, ay1, f0x, f0y);
    CornerPickFoot(sendata[1], ax2, ay2, f1x, f1y);
    keep0First = CornerKeepsFirst(sendata[0], f0x, f0y, ix, iy, 1e-7, 1e-7);
    keep1First = CornerKeepsFirst(sendata[1], f1x, f1y, ix, iy, 1e-7, 1e-6);
}

void Ttremingobj::MentoriCommit(double ix, double iy, bool keep0First, bool keep1First,
                                double t1x, double t1y, double t2x, double t2y)
{
    CornerCut(sendata[0], keep0First, ix, iy, FKekasendata[0], Delsendata[0]);
    CornerCut(sendata[1], keep1First, ix, iy, FKekasendata[1], Delsendata[1]);
    FKekasendata[0].x2 = t1x;
    FKekasendata[0].y2 = t1y;
    FKekasendata[1].x2 = t2x;
    FKekasendata[1].y2 = t2y;
    FKekaTyp = kKekaKado;
}

void Ttremingobj::KeisanMentori(uint8_t _Type, double Size, double _Scale)
{
    double cx = 0, cy = 0;
    if (JoinedOrParallel(cx, cy)) return;
    if (_Type == 4) {
        KeisanMentoriL(cx, cy, _Scale);
        return;
    }
    if (_Type == 5) {
        KeisanMentoriR(cx, cy, Size);
        return;
    }
    bool k0 = true, k1 = true;
    MentoriKeptEnds(cx, cy, k0, k1);
    const double e0x = k0 ? sendata[0].x1 : sendata[0].x2, e0y = k0 ? sendata[0].y1 : sendata[0].y2;
    const double e1x = k1 ? sendata[1].x1 : sendata[1].x2, e1y = k1 ? sendata[1].y1 : sendata[1].y2;

    double L = Size;
    if (_Type == 1) {
        // Equal sides of the isosceles triangle whose base is the face.
        const double theta = MentoriKakudo(cx, cy, e0x, e0y, cx, cy, e1x, e1y).angle;
        const double sinTheta = std::sin(theta * kDegToRad);
        if (std::fabs(sinTheta) < 1e-12) {
            FKekaTyp = kKekaHairanai;
            return;
        }
        L = std::sin((180 - theta) / 2 * kDegToRad) * Size / sinTheta;
    }
    double t1x, t1y, t2x, t2y;
    MentoriAlong(cx, cy, e0x, e0y, L, t1x, t1y);
    MentoriAlong(cx, cy, e1x, e1y, L, t2x, t2y);
    if (!MentoriFits(cx, cy, e0x, e0y, t1x, t1y) || !MentoriFits(cx, cy, e1x, e1y, t2x, t2y)) {
        FKekaTyp = kKekaHairanai;
        return;
    }
    MentoriCommit(cx, cy, k0, k1, t1x, t1y, t2x, t2y);
    FKekasendata[2].x1 = t1x;
    FKekasendata[2].y1 = t1y;
    FKekasendata[2].x2 = t2x;
    FKekasendata[2].y2 = t2y;
    if (Size == 0) return;

    // The concave arc: centred on the mirror image, across the chord, of
    // the centre of the circle touching both lines at T1 and T2.
    const double mx = (t1x + t2x) / 2, my = (t1y + t2y) / 2;
    const double m = PointDistance(cx, cy, mx, my);
    const double h = PointDistance(t1x, t1y, mx, my);
    const double q = m == 0 ? 0 : h / m;
    double ox = 0, oy = 0;
    PolarPoint(ox, oy, VectorAngleDeg(cx, cy, mx, my), m - h * q, cx, cy);
    const double r = PointDistance(ox, oy, t1x, t1y);
    if (r < 1e-7) return;
    MentoriArc angles = MentoriKakudo(ox, oy, t1x, t1y, ox, oy, t2x, t2y);
    if (_Type == 2) {
        // Mirrored across the chord: the arc tangent to both lines. Start
        // and end change places so that it still runs counter-clockwise.
        double s1x, s1y, s2x, s2y;
        PolarPoint(s1x, s1y, angles.kaisikaku, r, ox, oy);
        PolarPoint(s2x, s2y, angles.syurokaku, r, ox, oy);
        MentoriMirror(t1x, t1y, t2x, t2y, s1x, s1y);
        MentoriMirror(t1x, t1y, t2x, t2y, s2x, s2y);
        MentoriMirror(t1x, t1y, t2x, t2y, ox, oy);
        angles.kaisikaku = VectorAngleDeg(ox, oy, s2x, s2y);
        angles.syurokaku = VectorAngleDeg(ox, oy, s1x, s1y);
    }
    FKekaendata[0] = EnRecord(ox, oy, r, 1, angles.kaisikaku, angles.syurokaku, 0, 1, 1, 1, 1);
}

void Ttremingobj::KeisanMentoriL(double cx, double cy, double _Scale)
{
    // A scale too close to 0 to divide by counts as full size.
    const double scale = ScaleDivisor(_Scale);
    double f0x = 0, f0y = 0, f1x = 0, f1y = 0;
    CornerPickFoot(sendata[0], ax1, ay1, f0x, f0y);
    CornerPickFoot(sendata[1], ax2, ay2, f1x, f1y);
    const bool k0 = MentoriSquareKeepsFirst(sendata[0], f0x, f0y, cx, cy, SikakuHani);
    const bool k1 = MentoriSquareKeepsFirst(sendata[1], f1x, f1y, cx, cy, SikakuHani);
    const double e0x = k0 ? sendata[0].x1 : sendata[0].x2, e0y = k0 ? sendata[0].y1 : sendata[0].y2;
    const double e1x = k1 ? sendata[1].x1 : sendata[1].x2, e1y = k1 ? sendata[1].y1 : sendata[1].y2;
    double t1x, t1y, t2x, t2y;
    MentoriAlong(cx, cy, e0x, e0y, KomandSet2.Mentori_L_B / scale, t1x, t1y);
    MentoriAlong(cx, cy, e1x, e1y, KomandSet2.Mentori_L_D / scale, t2x, t2y);
    if (!MentoriFits(cx, cy, e0x, e0y, t1x, t1y) || !MentoriFits(cx, cy, e1x, e1y, t2x, t2y)) {
        FKekaTyp = kKekaHairanai;
        return;
    }
    MentoriCommit(cx, cy, k0, k1, t1x, t1y, t2x, t2y);
    // The fourth corner of the parallelogram on the corner and the two
    // notch points.
    const double qx = t1x + t2x - cx, qy = t1y + t2y - cy;
    FKekasendata[2].x1 = t1x;
    FKekasendata[2].y1 = t1y;
    FKekasendata[2].x2 = qx;
    FKekasendata[2].y2 = qy;
    FKekasendata[3].x1 = t2x;
    FKekasendata[3].y1 = t2y;
    FKekasendata[3].x2 = qx;
    FKekasendata[3].y2 = qy;
}

void Ttremingobj::KeisanMentoriR(double cx, double cy, double Size)
{
    bool k0 = true, k1 = true;
    MentoriKeptEnds(cx, cy, k0, k1);
    const double a0x = k0 ? sendata[0].x1 : sendata[0].x2, a0y = k0 ? sendata[0].y1 : sendata[0].y2;
    const double a1x = k1 ? sendata[1].x1 : sendata[1].x2, a1y = k1 ? sendata[1].y1 : sendata[1].y2;

    double ox = 0, oy = 0;
    bool right = false;
    // The centre lies where the lines of the two offset pieces cross.
    const auto centre = [&](uint8_t left) {
        const TpointDblDbl p = SegOffset(left, cx, cy, a0x, a0y, Size);
        const TpointDblDbl q = SegOffset(left, a1x, a1y, cx, cy, Size);
        return LineIntersect(ox, oy, p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2);
    };
    if (!centre(1)) {
        FKekaTyp = kKekaHairanai;
        return;
    }
    if (PointDistance(a0x, a0y, ox, oy) > PointDistance(a0x, a0y, cx, cy)) {
        // The left centre lies outside the corner: the way turns clockwise.
        right = true;
        if (!centre(0)) {
            FKekaTyp = kKekaHairanai;
            return;
        }
    }
    double t1x = cx, t1y = cy, t2x = cx, t2y = cy;
    PerpFoot(t1x, t1y, a0x, a0y, cx, cy, ox, oy);
    PerpFoot(t2x, t2y, a1x, a1y, cx, cy, ox, oy);
    if (!MentoriFits(cx, cy, a0x, a0y, t1x, t1y) || !MentoriFits(cx, cy, a1x, a1y, t2x, t2y)) {
        FKekaTyp = kKekaHairanai;
        return;
    }
    MentoriCommit(cx, cy, k0, k1, t1x, t1y, t2x, t2y);
    if (Size < 1e-7) return;
    const double toT1 = VectorAngleDeg(ox, oy, t1x, t1y);
    const double toT2 = VectorAngleDeg(ox, oy, t2x, t2y);
    FKekaendata[0] = EnRecord(ox, oy, Size, 1, right ? toT1 : toT2, right ? toT2 : toT1, 0, 1, 1,
                              1, 1);
}
