// The snaps that can answer with a point on a line: the snap with a start
// point of the continuous drawing and the arrows, and the snap of the
// placement commands that takes only points on lines.

#include "snap/snap_point.h"

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_candidates.h"
#include "snap/snap_records.h"

namespace {

// Grid lines and paper sides made up by SenTanZaSenzyo carry this mark,
// which keeps them out of the point-on-line pass: only a line figure of the
// drawing offers a point on it there.
constexpr uint8_t MadeUpLineMark = 60;

} // namespace

uint8_t SenTanZaSenzyo(Tdrawinp& store, double _sx, double _sy, double& x, double& y,
                       double bairitu, uint8_t hit_typ, std::span<const Rdata> _GridData,
                       bool _kaisiten, bool& _encenterhan, Rdata& _Encdata,
                       std::span<const Rmoziretu2> DMoziretu)
{
    const double a = 4.0 / bairitu;
    Point_kei(store, x - a, y - a, x + a, y + a, bairitu);

    THitzakei hz(x, y, a, hit_typ, bairitu);
    hz.SenZyoutenZainp(_sx, _sy, x, y, _kaisiten);
    int n = 0;
    auto add = [&](const Rdata& r) {
        hz.Add(r);
        ++n;
    };

    snap::AddNearGridLines(_GridData, x, y, a, add, MadeUpLineMark);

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
        case DrMozi: {
            const double h = snap::TextStyleHeight(DMoziretu, r.no);
            const TpointDblDbl S = MoziUeSen(r.mx1, r.my1, r.mx2, r.my2, h);
            if (SegNearSquare(S.x1, S.y1, S.x2, S.y2, x, y, a, false)) {
                add(snap::MadeUpPoint(S.x1, S.y1));
                add(snap::MadeUpPoint(S.x2, S.y2));
            }
            if (snap::InClosedSquare(r.mx1, r.my1, x, y, a)) {
                add(snap::MadeUpPoint(r.mx1, r.my1));
                add(snap::MadeUpPoint(r.mx2, r.my2));
            }
            const double cx = (S.x1 + r.mx2) / 2, cy = (S.y1 + r.my2) / 2;
            if (snap::InClosedSquare(cx, cy, x, y, a))
                add(snap::MadeUpPoint(cx, cy));
            break;
        }
        default:
            break;
        }
    }

    const double w = store.Papa_w, h = store.Papa_h;
    const Tpointdbl corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    for (const Tpointdbl& c : corners)
        if (snap::InClosedSquare(c.x, c.y, x, y, 2 * a))
            add(snap::MadeUpPoint(c.x, c.y));
    const TpointDblDbl edges[4] = {{0, 0, w, 0}, {0, h, w, h}, {0, 0, 0, h}, {w, 0, w, h}};
    for (const TpointDblDbl& s : edges)
        if (SegNearSquare(s.x1, s.y1, s.x2, s.y2, x, y, a))
            add(snap::MadeUpLine(s.x1, s.y1, s.x2, s.y2, MadeUpLineMark));

    if (n == 0)
        return SnapNone;
    hz.Zakeisancalc(false);
    _encenterhan = hz.ENcenterhan();
    _Encdata = hz.ENCData();
    if (hz.Hitaru()) {
        const Tpointdbl P = hz.HitKeka();
        const double d = PointDistance(x, y, P.x, P.y);
        if ((d > 0 && d <= a) || hz.ENcenterhan()) {
            x = P.x;
            y = P.y;
            return SnapPoint;
        }
        return SnapNone;
    }
    if (hz.HitSenzyou()) {
        const Tpointdbl P = hz.HitKeka();
        x = P.x;
        y = P.y;
        return SnapOnLine;
    }
    return SnapNone;
}

uint8_t SenTanZaSenzyo2(Tdrawinp& store, double _sx, double _sy, double& x, double& y,
                        double _x1, double _y1, double bairitu, uint8_t hit_typ,
                        std::span<const Rdata> _GridData, std::span<const Rmoziretu2> Dmoziretu,
                        bool _kaisiten)
{
    (void)Dmoziretu;
    const double a = 4.0 / bairitu;
    Point_kei(store, x - a, y - a, x + a, y + a, bairitu);

    THitzakei hz(_x1, _y1, a, hit_typ, bairitu);
    hz.SenZyoutenZainp(_sx, _sy, x, y, _kaisiten);
    int n = 0;
    auto add = [&](const Rdata& r) {
        hz.Add(r);
        ++n;
    };

    snap::AddNearGridLines(_GridData, _x1, _y1, a, add);

    for (const Rsakuga& e : store.M_SakugaData) {
        const Rdata r = store.Fdata.at(e.DataBan);
        if (r.ztyp == DrSen)
            add(r);
    }

    snap::AddNearPaperEdges(store.Papa_w, store.Papa_h, _x1, _y1, a, add);

    if (n == 0)
        return SnapNone;
    hz.Zakeisancalc2(true);
    if (hz.HitSenzyou()) {
        const Tpointdbl P = hz.HitKeka();
        x = P.x;
        y = P.y;
        return SnapOnLine;
    }
    return SnapNone;
}
