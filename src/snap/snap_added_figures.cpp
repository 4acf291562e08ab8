// The snaps of the commands that add figures of their own to the candidates:
// the two lines of a dimension or of the line being drawn, and the two
// circles of an arc or angle dimension. Their ends and their crossings with
// what is drawn near the cursor become snap points.

#include "snap/snap_point.h"

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_candidates.h"
#include "snap/snap_records.h"

namespace {

// Steps 7 to 10 of the family, with a circle centre beyond the aperture
// taken whatever the hit kind.
bool TakeResult(THitzakei& hz, int n, double& x, double& y, double a)
{
    if (n == 0)
        return false;
    hz.Zakeisancalc(false);
    if (!hz.Hitaru())
        return false;
    const Tpointdbl P = hz.HitKeka();
    const double d = PointDistance(x, y, P.x, P.y);
    if ((d > 0 && d <= a) || hz.ENcenterhan()) {
        x = P.x;
        y = P.y;
        return true;
    }
    return false;
}

} // namespace

bool SenTanZa_Sunpo(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
                    double ax1, double ay1, double ax2, double ay2, double bx1, double by1,
                    double bx2, double by2, std::span<const Rdata> _GridData)
{
    const double a = 4.0 / bairitu;
    Point_kei(store, x - a, y - a, x + a, y + a, bairitu);

    THitzakei hz(x, y, a, hit_typ, bairitu);
    int n = 0;
    auto add = [&](const Rdata& r) {
        hz.Add(r);
        ++n;
    };

    if (SegNearSquare(ax1, ay1, ax2, ay2, x, y, a))
        add(snap::MadeUpLine(ax1, ay1, ax2, ay2));
    if (SegNearSquare(bx1, by1, bx2, by2, x, y, a))
        add(snap::MadeUpLine(bx1, by1, bx2, by2));

    snap::AddNearGridLines(_GridData, x, y, a, add);

    for (const Rsakuga& e : store.M_SakugaData) {
        const Rdata r = store.Fdata.at(e.DataBan);
        switch (r.ztyp) {
        case DrSen:
            if (SegCrossesRect(r.x1, r.y1, r.x2, r.y2, x - a, y - a, x + a, y + a))
                add(r);
            break;
        case Dren:
            if (ArcHitTest2(r.ex1, r.ey1, r.r, r.kaisikaku, r.syurokaku, r.katamuki, r.henpei, x,
                            y, a))
                add(r);
            break;
        case DrTen:
            if (snap::InClosedSquare(r.tx1, r.ty1, x, y, a))
                add(r);
            break;
        default:
            break;
        }
    }
    return TakeResult(hz, n, x, y, a);
}

bool SenTanZa_Kaku(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
                   double _ex1, double _ey1, double _er1, double _ex2, double _ey2, double _er2,
                   std::span<const Rdata> _GridData)
{
    const double a = 4.0 / bairitu;
    Point_kei(store, x - a, y - a, x + a, y + a, bairitu);

    THitzakei hz(x, y, a, hit_typ, bairitu);
    int n = 0;
    auto add = [&](const Rdata& r) {
        hz.Add(r);
        ++n;
    };

    if (ArcHitTest(_ex1, _ey1, _er1, 0, 0, 0, 1, x, y, a))
        add(snap::MadeUpCircle(_ex1, _ey1, _er1));
    if (ArcHitTest2(_ex2, _ey2, _er2, 0, 0, 0, 1, x, y, 2 * a))
        add(snap::MadeUpCircle(_ex2, _ey2, _er2));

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
        case DrMozi:
            if (snap::InClosedSquare(r.mx1, r.my1, x, y, a)) {
                add(snap::MadeUpPoint(r.mx1, r.my1));
                add(snap::MadeUpPoint(r.mx2, r.my2));
            }
            break;
        case DrTen:
            if (snap::InClosedSquare(r.tx1, r.ty1, x, y, a))
                add(r);
            break;
        default:
            break;
        }
    }
    return TakeResult(hz, n, x, y, a);
}
