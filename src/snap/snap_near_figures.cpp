#include "snap/snap_near_figures.h"

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_candidates.h"
#include "snap/snap_point.h"
#include "snap/snap_records.h"

namespace snap {

void Candidates::operator()(const Rdata& r)
{
    hz.Add(r);
    ++n;
}

namespace {

bool LinePasses(LineTest test, const Rdata& r, double x, double y, double a)
{
    switch (test) {
    case LineTest::None: return false;
    case LineTest::Near: return SegNearSquare(r.x1, r.y1, r.x2, r.y2, x, y, a);
    case LineTest::Crossing:
        return SegCrossesRect(r.x1, r.y1, r.x2, r.y2, x - a, y - a, x + a, y + a);
    case LineTest::Every: return true;
    }
    return false;
}

void AddTextPoints(const Rdata& r, double x, double y, double a, const NearFigureTests& tests,
                   std::span<const Rmoziretu2> styles, Candidates& add)
{
    TpointDblDbl top{};
    if (tests.textTop || tests.textCentre)
        top = MoziUeSen(r.mx1, r.my1, r.mx2, r.my2, TextStyleHeight(styles, r.no));
    if (tests.textTop && SegNearSquare(top.x1, top.y1, top.x2, top.y2, x, y, a, false)) {
        add(MadeUpPoint(top.x1, top.y1));
        add(MadeUpPoint(top.x2, top.y2));
    }
    const bool base =
        (tests.textBase == TextBaseTest::LineNear &&
         SegNearSquare(r.mx1, r.my1, r.mx2, r.my2, x, y, a, false)) ||
        (tests.textBase == TextBaseTest::StartInSquare && InClosedSquare(r.mx1, r.my1, x, y, a));
    if (base) {
        add(MadeUpPoint(r.mx1, r.my1));
        add(MadeUpPoint(r.mx2, r.my2));
    }
    if (tests.textCentre) {
        const double cx = (top.x1 + r.mx2) / 2, cy = (top.y1 + r.my2) / 2;
        if (InClosedSquare(cx, cy, x, y, a))
            add(MadeUpPoint(cx, cy));
    }
}

} // namespace

void AddNearFigures(Tdrawinp& store, double x, double y, double a, double bairitu,
                    const NearFigureTests& tests, std::span<const Rmoziretu2> styles,
                    Candidates& add)
{
    Point_kei(store, x - a, y - a, x + a, y + a, bairitu);
    AddGatheredFigures(store, x, y, a, tests, styles, add);
}

void AddGatheredFigures(const Tdrawinp& store, double x, double y, double a,
                        const NearFigureTests& tests, std::span<const Rmoziretu2> styles,
                        Candidates& add)
{
    const TRsakuga& gathered = store.M_SakugaData;
    add.hz.ZaSakugaData.reserve(add.hz.ZaSakugaData.size() + gathered.size());
    for (const Rsakuga& e : gathered) {
        const Rdata& r = store.Fdata.at(e.DataBan);
        switch (r.ztyp) {
        case DrSen:
            if (LinePasses(tests.lines, r, x, y, a))
                add(r);
            break;
        case Dren:
            if (tests.circles && ArcHitTest2(r.ex1, r.ey1, r.r, r.kaisikaku, r.syurokaku,
                                             r.katamuki, r.henpei, x, y, a))
                add(r);
            break;
        case DrTen:
            if (tests.points && InClosedSquare(r.tx1, r.ty1, x, y, a))
                add(r);
            break;
        case DrMozi: AddTextPoints(r, x, y, a, tests, styles, add); break;
        default: break;
        }
    }
}

bool TakeSnapPoint(Candidates& c, double& x, double& y, double a, bool centreAnywhere)
{
    if (c.n == 0)
        return false;
    c.hz.Zakeisancalc(false);
    if (!c.hz.Hitaru())
        return false;
    const Tpointdbl P = c.hz.HitKeka();
    const double d = PointDistance(x, y, P.x, P.y);
    if ((d > 0 && d <= a) || (c.hz.ENcenterhan() && centreAnywhere)) {
        x = P.x;
        y = P.y;
        return true;
    }
    return false;
}

} // namespace snap
