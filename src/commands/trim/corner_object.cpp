#include "commands/trim/corner_object.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/ellipse_intersection.h"
#include "kernel/geometry/points.h"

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
// `tolSecond` is the closeness asked of the second end's direction: the
// two lines differ here and the results rely on it.
bool CornerKeepsFirst(const RSendata& s, double fx, double fy, double ix, double iy,
                      double tolSecond)
{
    const double a1 = VectorAngleDeg(ix, iy, s.x1, s.y1);
    const double a2 = VectorAngleDeg(ix, iy, s.x2, s.y2);
    const double af = VectorAngleDeg(ix, iy, fx, fy);
    if (std::fabs(a1 - af) < 1e-6 && std::fabs(a2 - af) > 15) return true;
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

void Ttremingobj::KeisanSen()
{
    const RSendata& A = sendata[0];
    const RSendata& B = sendata[1];
    double fax = 0, fay = 0, fbx = 0, fby = 0;
    CornerPickFoot(A, ax1, ay1, fax, fay);
    CornerPickFoot(B, ax2, ay2, fbx, fby);

    const double d = (A.x2 - A.x1) * (B.y2 - B.y1) - (A.y2 - A.y1) * (B.x2 - B.x1);
    if (std::fabs(d) <= 1e-7) {
        const double t1 = VectorAngleDeg(A.x1, A.y1, B.x1, B.y1);
        const double t2 = VectorAngleDeg(A.x1, A.y1, B.x2, B.y2);
        const double tb = VectorAngleDeg(B.x1, B.y1, B.x2, B.y2);
        if (!SameDirectionOrOpposite(t1, tb) || !SameDirectionOrOpposite(t2, tb)) {
            FKekaTyp = kKekaNasi;
            return;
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
        return;
    }

    const double t = ((A.y1 - B.y1) * (B.x2 - B.x1) - (A.x1 - B.x1) * (B.y2 - B.y1)) / d;
    const double ix = A.x1 + t * (A.x2 - A.x1);
    const double iy = A.y1 + t * (A.y2 - A.y1);
    CornerCut(A, CornerKeepsFirst(A, fax, fay, ix, iy, 1e-6), ix, iy, FKekasendata[0],
              Delsendata[0]);
    CornerCut(B, CornerKeepsFirst(B, fbx, fby, ix, iy, 1e-5), ix, iy, FKekasendata[1],
              Delsendata[1]);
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
    const double L = PointDistance(s.x1, s.y1, s.x2, s.y2);
    if (L <= 1e-12) return false;
    const double ux = (s.x2 - s.x1) / L, uy = (s.y2 - s.y1) / L;
    const double along = (cx - s.x1) * ux + (cy - s.y1) * uy;
    const double gx = s.x1 + along * ux, gy = s.y1 + along * uy;
    const double delta = PointDistance(cx, cy, gx, gy);
    if (delta > r) return false;
    const double h = std::sqrt(r * r - delta * delta);
    p1x = gx + h * ux;
    p1y = gy + h * uy;
    p2x = gx - h * ux;
    p2y = gy - h * uy;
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
