#include "commands/tangent_polygon/tangent_circle.h"

#include <cmath>
#include <vector>

#include "commands/circle/circle_geometry.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

namespace {

constexpr double kPreviewTolerance = 0.1;
constexpr double kFinalTolerance = 0.0001;

// A line's contact point as the circle meets it: the midpoint of the chord,
// and whether the chord has shrunk below the tolerance (the line touched).
bool TangentLineContact(int it, const Rdata& d, const TEnSeSanSenobj::Maru& m, double& x,
                        double& y, double tol)
{
    if (it == 0) {
        // The first step only puts the pick point on the line. A slanted line
        // too short to project onto leaves it where it is.
        double fx = x, fy = y;
        if (PerpFoot(fx, fy, d.x1, d.y1, d.x2, d.y2, x, y)) {
            x = fx;
            y = fy;
        }
        return false;
    }
    const double L = PointDistance(d.x1, d.y1, d.x2, d.y2);
    if (L <= 1e-12)
        return false;
    const double ux = (d.x2 - d.x1) / L;
    const double uy = (d.y2 - d.y1) / L;
    // Signed distance of the centre, positive on the right along E1 -> E2.
    const double N = uy * (m.x - d.x1) - ux * (m.y - d.y1);
    if (N > m.r)
        return false;
    const double q = m.r * m.r - N * N;
    const double h = q >= 0 ? std::sqrt(q) : -std::sqrt(-q);
    x = m.x - N * uy;
    y = m.y + N * ux;
    return std::fabs(2 * h * ux) < tol && std::fabs(2 * h * uy) < tol;
}

// A circle's contact point: its point toward the foot of the radical axis of
// it and the current circle, and whether the two crossings have merged.
bool TangentCircleContact(int it, const Rdata& d, const TEnSeSanSenobj::Maru& m, double& x,
                          double& y, double tol)
{
    const double fx = d.ex1, fy = d.ey1, rf = d.r;
    auto toward = [&](double qx, double qy) {
        const Tpointdbl p = QuarterExactPoint(fx, fy, VectorAngleDeg(fx, fy, qx, qy), rf);
        x = p.x;
        y = p.y;
    };
    if (it == 0) {
        toward(x, y);
        return false;
    }
    // The current circle second: it is the base of the crossing when the x
    // of the centres agree.
    const TpointDblDbl q = CircleCircleKouten(fx, fy, rf, m.x, m.y, m.r);
    toward((q.x1 + q.x2) / 2, (q.y1 + q.y2) / 2);
    return std::fabs(q.x1 - q.x2) < tol && std::fabs(q.y1 - q.y2) < tol;
}

} // namespace

TEnSeSanSenobj::TEnSeSanSenobj(const Rdata* _Ddata1, const Rdata* _Ddata2, const Rdata* _Ddata3,
                               double _x1, double _y1, double _x2, double _y2, double _x3,
                               double _y3, double _r)
    : xx1(_x1), yy1(_y1), xx2(_x2), yy2(_y2), xx3(_x3), yy3(_y3), rr1(_r)
{
    ZuData1.ztyp = ZuData2.ztyp = ZuData3.ztyp = Drno;
    if (_Ddata1)
        ZuData1 = *_Ddata1;
    if (_Ddata2)
        ZuData2 = *_Ddata2;
    if (_Ddata3 && _r == 0.0)
        ZuData3 = *_Ddata3;
}

void TEnSeSanSenobj::Kakikomi(const Maru& m)
{
    FEnData.ex1 = m.x;
    FEnData.ey1 = m.y;
    FEnData.r = m.r;
    FEnData.henpei = 1.0;
    FEnData.kaisikaku = 0;
    FEnData.syurokaku = 0;
    FEnData.katamuki = 0;
}

void TEnSeSanSenobj::EnKeisan(Maru& m, const Setten& a, const Setten& b, const Setten& c) const
{
    if (rr1 == 0) {
        // The circle through the three contact points; where they give none
        // the circle stays as it was.
        Tpointdbl centre{};
        double r = 0;
        if (En3ten_Keisan({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, centre, r))
            m = {centre.x, centre.y, r};
        return;
    }
    const double d = PointDistance(a.x, a.y, b.x, b.y);
    if (d > 2 * rr1) {
        // Too far apart for the radius: a stand-in circle that touches
        // nothing keeps the iteration going until its limit.
        m.x = (a.x + b.x) / 2;
        m.y = (a.y + b.y) / 2;
        m.r = d + 3.0;
        return;
    }
    const TpointDblDbl k = CircleCircleKouten(a.x, a.y, rr1, b.x, b.y, rr1);
    const double e1 = PointDistance(c.x, c.y, k.x1, k.y1);
    const double e2 = PointDistance(c.x, c.y, k.x2, k.y2);
    if (e1 == 0 || e2 == 0)
        return;
    if (e2 < e1) {
        m.x = k.x2;
        m.y = k.y2;
    } else {
        m.x = k.x1;
        m.y = k.y1;
    }
    m.r = rr1;
}

bool TEnSeSanSenobj::SenSetten(int it, const Rdata& d, const Maru& m, double& x, double& y) const
{
    return TangentLineContact(it, d, m, x, y, kPreviewTolerance);
}

bool TEnSeSanSenobj::SenSetten_up(int it, const Rdata& d, const Maru& m, double& x,
                                  double& y) const
{
    return TangentLineContact(it, d, m, x, y, kFinalTolerance);
}

bool TEnSeSanSenobj::EnSetten(int it, const Rdata& d, const Maru& m, double& x, double& y) const
{
    return TangentCircleContact(it, d, m, x, y, kPreviewTolerance);
}

bool TEnSeSanSenobj::EnSetten_up(int it, const Rdata& d, const Maru& m, double& x,
                                 double& y) const
{
    return TangentCircleContact(it, d, m, x, y, kFinalTolerance);
}

void TEnSeSanSenobj::Keisan() { Keisan_main(false); }

void TEnSeSanSenobj::Keisan_up() { Keisan_main(true); }

void TEnSeSanSenobj::Keisan_main(bool up)
{
    const Setten el[3] = {{&ZuData1, xx1, yy1}, {&ZuData2, xx2, yy2}, {&ZuData3, xx3, yy3}};
    std::vector<int> sen, en, ten; // element numbers by kind, in order
    for (int i = 0; i < 3; ++i) {
        switch (el[i].zu->ztyp) {
        case DrSen: sen.push_back(i); break;
        case Dren: en.push_back(i); break;
        case Drno: ten.push_back(i); break;
        default: return; // a text or a point figure: nothing to touch
        }
    }
    if (ten.size() == 3) {
        Maru m;
        EnKeisan(m, el[0], el[1], el[2]);
        Kakikomi(m);
        return;
    }

    int A, B, C, limit;
    const size_t nl = sen.size(), nc = en.size(), np = ten.size();
    if (!up) {
        // The preview's third figure is the cursor.
        if (el[2].zu->ztyp != Drno)
            return;
        C = 2;
        limit = 60;
        if (nl == 2 || nc == 2) {
            A = 0;
            B = 1;
        } else if (nl == 1 && nc == 1) {
            A = sen[0];
            B = en[0];
        } else if (nc == 1) {
            A = ten[0];
            B = en[0];
        } else {
            A = sen[0];
            B = ten[0];
        }
    } else {
        limit = 120;
        if (nl == 2 && np == 1) {
            A = sen[1], B = sen[0], C = ten[0], limit = 60;
        } else if (nc == 2 && np == 1) {
            A = en[1], B = en[0], C = ten[0];
        } else if (nc == 2 && nl == 1) {
            A = sen[0], B = en[0], C = en[1];
        } else if (nc == 3 || nl == 3) {
            A = 0, B = 1, C = 2;
        } else if (nc == 1 && nl == 2) {
            A = sen[0], B = en[0], C = sen[1];
        } else if (nl == 1 && nc == 1) {
            A = sen[0], B = en[0], C = ten[0];
        } else if (nc == 1) {
            A = ten[0], B = en[0], C = ten[1];
        } else {
            A = sen[0], B = ten[0], C = ten[1];
        }
    }

    Setten slot[3] = {el[A], el[B], el[C]};
    Maru m;
    for (int it = 0; it < limit; ++it) {
        EnKeisan(m, slot[0], slot[1], slot[2]);
        bool all = true;
        for (Setten& s : slot) {
            bool touched = true;
            if (s.zu->ztyp == DrSen)
                touched = up ? SenSetten_up(it, *s.zu, m, s.x, s.y)
                             : SenSetten(it, *s.zu, m, s.x, s.y);
            else if (s.zu->ztyp == Dren)
                touched = up ? EnSetten_up(it, *s.zu, m, s.x, s.y)
                             : EnSetten(it, *s.zu, m, s.x, s.y);
            all = all && touched;
        }
        if (all) {
            Kakikomi(m);
            return;
        }
    }
}
