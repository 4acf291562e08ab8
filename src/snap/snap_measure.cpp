// The snap of the measuring and dimensioning commands: the characteristic
// points of SenTanZa without the points of texts, and a circle centre is
// always accepted.

#include "snap/snap_point.h"

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_candidates.h"
#include "snap/snap_records.h"

bool SenTanZaSokutei(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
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
    if ((d > 0 && d <= a) || hz.ENcenterhan()) {
        x = P.x;
        y = P.y;
        return true;
    }
    return false;
}
