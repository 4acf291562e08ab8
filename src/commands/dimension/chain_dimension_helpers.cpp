#include "commands/dimension/chain_dimension_helpers.h"

#include "commands/dimension/chain_value_texts.h"
#include "kernel/geometry/arcs.h"

#include <cmath>
#include <numbers>

namespace {

// The point at `distance` from (x0, y0) in the direction `angle`.
Tpointdbl Polar(double x0, double y0, double angle, double distance)
{
    Tpointdbl p;
    PolarPoint(p.x, p.y, angle, distance, x0, y0);
    return p;
}

void SetLine(Rdata& L, double x1, double y1, double x2, double y2)
{
    L.ztyp = DrSen;
    L.x1 = x1;
    L.y1 = y1;
    L.x2 = x2;
    L.y2 = y2;
}

// The counter-clockwise sweep from a1 to a2.
double Sweep(double a1, double a2)
{
    double sweep = a2 - a1;
    if (sweep < 0)
        sweep += 360;
    return sweep;
}

bool ArrowsWanted(const RSunpoSettei& s) { return s.YaNagasa != 0 && s.Tanbustori == 1; }

// The directions of P1 and P2 about (cx, cy), the text direction, and the
// middle of the arc of radius r about (bx, by) between them.
void ArcAngles(double cx, double cy, double bx, double by, double r, double x1, double y1,
               double x2, double y2, double& dir, double& a1, double& a2, double& mx, double& my)
{
    dir = VectorAngleDeg(x2, y2, x1, y1);
    a1 = VectorAngleDeg(cx, cy, x1, y1);
    a2 = VectorAngleDeg(cx, cy, x2, y2);
    const Tpointdbl m = Polar(bx, by, AngleNormalize(a1 + Sweep(a1, a2) / 2), r);
    mx = m.x;
    my = m.y;
}

// The arrow wings at both ends of a dimension: at T1 about the direction
// `base1`, at T2 about `base2`, each s.YaKakudo either side; only with
// arrows of a length.
bool Wings(double x1, double y1, double x2, double y2, double base1, double base2, double& w1x,
           double& w1y, double& w2x, double& w2y, double& w3x, double& w3y, double& w4x,
           double& w4y, const RSunpoSettei& s)
{
    if (!ArrowsWanted(s))
        return false;
    const double len = s.YaNagasa, half = s.YaKakudo;
    PolarPoint(w1x, w1y, AngleNormalize(base1 + half), len, x1, y1);
    PolarPoint(w2x, w2y, AngleNormalize(base1 - half), len, x1, y1);
    PolarPoint(w3x, w3y, AngleNormalize(base2 - half), len, x2, y2);
    PolarPoint(w4x, w4y, AngleNormalize(base2 + half), len, x2, y2);
    return true;
}

} // namespace

Rdata RenSunpoLine(double x1, double y1, double x2, double y2, uint8_t pen)
{
    Rdata l;
    SetLine(l, x1, y1, x2, y2);
    l.col = pen;
    return l;
}

Rdata RenSunpoDot(double x, double y, uint8_t pen)
{
    Rdata d;
    d.ztyp = DrTen;
    d.col = pen;
    d.tx1 = x;
    d.ty1 = y;
    return d;
}

bool RenSunpoDrawsNothing(const Rdata& r)
{
    if (r.ztyp == DrSen)
        return r.x1 == r.x2 && r.y1 == r.y2;
    return r.ztyp == Dren && r.r == 0;
}

void YaSenKeisan(uint8_t Sakuga_Typ, const Rdata& L, Rdata& W1, Rdata& W2,
                 const RSunpoSettei& s)
{
    double tx = 0, ty = 0, f = 0;
    switch (Sakuga_Typ) {
    case 2:
    case 5:
    case 8:
    case 9:
        tx = L.x1;
        ty = L.y1;
        f = VectorAngleDeg(tx, ty, L.x2, L.y2);
        break;
    case 3:
        tx = L.x2;
        ty = L.y2;
        f = VectorAngleDeg(tx, ty, L.x1, L.y1);
        break;
    default:
        break;
    }
    const double len = s.YaNagasa, half = s.YaKakudo;
    const Tpointdbl e1 = Polar(tx, ty, AngleNormalize(f + half), len);
    const Tpointdbl e2 = Polar(tx, ty, AngleNormalize(f - half), len);
    W1.x1 = tx;
    W1.y1 = ty;
    W1.x2 = e1.x;
    W1.y2 = e1.y;
    W2.x1 = tx;
    W2.y1 = ty;
    W2.x2 = e2.x;
    W2.y2 = e2.y;
}

void HikidasiKeisan(const Rdata& A, const Rdata& B, double px, double py, Rdata& Lover,
                    Rdata& Lplain, const RSunpoSettei& s)
{
    const double f = VectorAngleDeg(A.ex1, A.ey1, px, py);
    const Tpointdbl start = Polar(A.ex1, A.ey1, f, A.r);
    const Tpointdbl over = Polar(B.ex1, B.ey1, f, B.r + s.AtaiDe);
    const Tpointdbl plain = Polar(B.ex1, B.ey1, f, B.r);
    SetLine(Lover, start.x, start.y, over.x, over.y);
    SetLine(Lplain, start.x, start.y, plain.x, plain.y);
}

Tpointdbl RenSunpoEllipsePoint(const Rdata& E, double a)
{
    if (E.henpei == 1)
        return Polar(E.ex1, E.ey1, a, E.r);
    Tpointdbl p{E.ex1, E.ey1};
    // A direction that is no number has no point on the ellipse.
    if (!std::isfinite(a) || !std::isfinite(E.katamuki))
        return p;
    EllipsePointFlat(p.x, p.y, a, E.katamuki, E.r, E.r * E.henpei, E.ex1, E.ey1);
    return p;
}

void HankeiSenKeisan(const Rdata& E, Rdata& L, double px, double py, double& ang)
{
    ang = VectorAngleDeg(E.ex1, E.ey1, px, py);
    const Tpointdbl q = RenSunpoEllipsePoint(E, ang);
    SetLine(L, E.ex1, E.ey1, q.x, q.y);
}

void ChokkeiSenKeisan(const Rdata& E, Rdata& L, double px, double py, double& ang)
{
    ang = VectorAngleDeg(E.ex1, E.ey1, px, py);
    const Tpointdbl q1 = RenSunpoEllipsePoint(E, ang);
    const Tpointdbl q2 = RenSunpoEllipsePoint(E, AngleNormalize(ang + 180));
    SetLine(L, q1.x, q1.y, q2.x, q2.y);
}

double RenSunpoArcLength(const Rdata& A, double a1, double a2)
{
    const double sweep = Sweep(a1, a2);
    if (A.henpei == 1)
        return A.r * 2 * std::numbers::pi * sweep / 360;
    // Along the ellipse between its points in the two directions: their own
    // (parametric) angles, not the directions, bound the arc.
    if (sweep == 0)
        return 0;
    const double t1 = ArcAngleOfDirection(a1, A.henpei, A.katamuki);
    const double t2 = ArcAngleOfDirection(a2, A.henpei, A.katamuki);
    double tsweep = Sweep(t1, t2);
    // Directions apart by a hair can map onto the same own angle; they still
    // mean the short arc, not a whole turn.
    if (tsweep >= 360)
        tsweep = 0;
    return EllipseArcLength(A.r, A.r * A.henpei, t1, tsweep);
}

void EnsyuAtaiKeisan(const Rdata& A, const Rdata& B, double x1, double y1, double x2, double y2,
                     double& dir, double& a1, double& a2, QString& text, double& mx, double& my,
                     double Scale, const RSunpoSettei& s)
{
    ArcAngles(A.ex1, A.ey1, B.ex1, B.ey1, B.r, x1, y1, x2, y2, dir, a1, a2, mx, my);
    text = SunpoAtai_Mozi(RenSunpoArcLength(A, a1, a2) * Scale, s);
}

void KakudoAtaiKeisan(const Rdata& B, double x1, double y1, double x2, double y2, double& dir,
                      double& a1, double& a2, QString& text, double& mx, double& my,
                      const RSunpoSettei& s)
{
    ArcAngles(B.ex1, B.ey1, B.ex1, B.ey1, B.r, x1, y1, x2, y2, dir, a1, a2, mx, my);
    text = KakudoAtai_Mozi(Sweep(a1, a2), s);
}

bool EnYaKeisan(double x1, double y1, double x2, double y2, double ang1, double ang2,
                double& w1x, double& w1y, double& w2x, double& w2y, double& w3x, double& w3y,
                double& w4x, double& w4y, const RSunpoSettei& s)
{
    return Wings(x1, y1, x2, y2, ang1 + 90, ang2 + 270, w1x, w1y, w2x, w2y, w3x, w3y, w4x, w4y,
                 s);
}

bool SenYaKeisan(double x1, double y1, double x2, double y2, double ang, double& w1x,
                 double& w1y, double& w2x, double& w2y, double& w3x, double& w3y, double& w4x,
                 double& w4y, const RSunpoSettei& s)
{
    return Wings(x1, y1, x2, y2, ang + 180, ang + 360, w1x, w1y, w2x, w2y, w3x, w3y, w4x, w4y, s);
}
