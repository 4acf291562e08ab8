// The right-click snap of point-taking steps, and what the other snaps of
// the family share with it.

#include "snap/snap_point.h"

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_candidates.h"
#include "snap/snap_records.h"

#include <cmath>
#include <string>

namespace snap {

Rdata MadeUpLine(double x1, double y1, double x2, double y2, uint8_t flg)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = r.col = r.glp = r.lay = 1;
    r.flg = flg;
    r.Pflg = 0;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.sflg1 = 0;
    r.sflg2 = 0;
    return r;
}

Rdata MadeUpPoint(double x, double y)
{
    Rdata r;
    r.ztyp = DrTen;
    r.typ = r.col = r.glp = r.lay = 1;
    r.tx1 = x;
    r.ty1 = y;
    r.tflg1 = r.tflg2 = 0;
    return r;
}

Rdata MadeUpCircle(double cx, double cy, double radius)
{
    Rdata r;
    r.ztyp = Dren;
    r.typ = r.col = r.glp = r.lay = 1;
    r.ex1 = cx;
    r.ey1 = cy;
    r.r = radius;
    r.kaisikaku = r.syurokaku = r.katamuki = 0;
    r.henpei = 1;
    return r;
}

bool InClosedSquare(double px, double py, double x, double y, double a)
{
    return x - a <= px && px <= x + a && y - a <= py && py <= y + a;
}

double TextStyleHeight(std::span<const Rmoziretu2> styles, uint8_t no)
{
    if (no >= styles.size())
        throw RangeError("text style " + std::to_string(no) + " out of range");
    return styles[no].takasa;
}

} // namespace snap

bool SegNearSquare(double x1, double y1, double x2, double y2, double x, double y, double a,
                   bool fallback)
{
    if (x1 < x - a && x2 < x - a)
        return false;
    if (x1 > x + a && x2 > x + a)
        return false;
    if (y1 < y - a && y2 < y - a)
        return false;
    if (y1 > y + a && y2 > y + a)
        return false;
    if (SegCrossesRectStrict(x1, y1, x2, y2, x - a, y - a, x + a, y + a))
        return true;
    if (!fallback)
        return false;
    const double s = PointDistance(x - a, y - a, x + a, y + a) / 2;
    if (!(s < 1e-4))
        return false;
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0)
        return false;
    const double t = ((x - x1) * dx + (y - y1) * dy) / len2;
    const double d = PointDistance(x1 + t * dx, y1 + t * dy, x, y);
    return s >= d && d > 0;
}

TpointDblDbl MoziUeSen(double x1, double y1, double x2, double y2, double h)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < 1e-4 && std::fabs(dy) < 1e-4)
        return {x1, y1, x2, y2};
    const double L = std::sqrt(dx * dx + dy * dy);
    const double f = h * 0.1 / L;
    return {x1 - dy * f, y1 + dx * f, x2 - dy * f, y2 + dx * f};
}

bool SenTanZa(Tdrawinp& store, double& x, double& y, double bairitu, int hit_typ,
              std::span<const Rdata> _GridData, std::span<const Rmoziretu2> Dmoziretu,
              bool mozihit)
{
    (void)mozihit;
    if (hit_typ < 0 || hit_typ > 255)
        throw RangeError("snap hit kind " + std::to_string(hit_typ) + " out of range");
    const double a = 4.0 / bairitu;
    Point_kei(store, x - a, y - a, x + a, y + a, bairitu);

    THitzakei hz(x, y, a, static_cast<uint8_t>(hit_typ), bairitu);
    int n = 0;
    auto add = [&](const Rdata& r) {
        hz.Add(r);
        ++n;
    };

    snap::AddNearGridLines(_GridData, x, y, a, add);

    for (const Rsakuga& e : store.M_SakugaData) {
        const Rdata r = store.Fdata.at(e.DataBan);
        switch (r.ztyp) {
        case DrSen:
            if (SegNearSquare(r.x1, r.y1, r.x2, r.y2, x, y, a))
                add(r);
            break;
        case Dren:
            if (ArcHitTest2(r.ex1, r.ey1, r.r, r.kaisikaku, r.syurokaku, r.katamuki, r.henpei, x,
                            y, a))
                add(r);
            break;
        case DrMozi: {
            const double h = snap::TextStyleHeight(Dmoziretu, r.no);
            const TpointDblDbl T = MoziUeSen(r.mx1, r.my1, r.mx2, r.my2, h);
            if (SegNearSquare(T.x1, T.y1, T.x2, T.y2, x, y, a, false)) {
                add(snap::MadeUpPoint(T.x1, T.y1));
                add(snap::MadeUpPoint(T.x2, T.y2));
            }
            if (SegNearSquare(r.mx1, r.my1, r.mx2, r.my2, x, y, a, false)) {
                add(snap::MadeUpPoint(r.mx1, r.my1));
                add(snap::MadeUpPoint(r.mx2, r.my2));
            }
            const double cx = (T.x1 + r.mx2) / 2, cy = (T.y1 + r.my2) / 2;
            if (snap::InClosedSquare(cx, cy, x, y, a))
                add(snap::MadeUpPoint(cx, cy));
            break;
        }
        case DrTen:
            if (snap::InClosedSquare(r.tx1, r.ty1, x, y, a))
                add(r);
            break;
        default:
            break;
        }
    }

    snap::AddNearPaperEdges(store.Papa_w, store.Papa_h, x, y, a, add);

    if (n == 0)
        return false;
    hz.Zakeisancalc(false);
    if (!hz.Hitaru())
        return false;
    const Tpointdbl P = hz.HitKeka();
    const double d = PointDistance(x, y, P.x, P.y);
    if ((d > 0 && d <= a) || (hz.ENcenterhan() && hit_typ != 10)) {
        x = P.x;
        y = P.y;
        return true;
    }
    return false;
}
