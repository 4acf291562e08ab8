// The snaps that can answer with a point on a line: the snap with a start
// point of the continuous drawing and the arrows, and the snap of the
// placement commands that takes only points on lines.

#include "snap/snap_point.h"

#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_near_figures.h"
#include "snap/snap_records.h"

namespace {

// Grid lines and paper sides made up by SenTanZaSenzyo carry this mark,
// which keeps them out of the point-on-line pass: only a line figure of the
// drawing offers a point on it there.
constexpr uint8_t MadeUpLineMark = 60;

// The end of both snaps: the point on a line the calculator found, if any.
uint8_t TakeOnLinePoint(const THitzakei& hz, double& x, double& y)
{
    if (!hz.HitSenzyou())
        return SnapNone;
    const Tpointdbl P = hz.HitKeka();
    x = P.x;
    y = P.y;
    return SnapOnLine;
}

} // namespace

uint8_t SenTanZaSenzyo(Tdrawinp& store, double _sx, double _sy, double& x, double& y,
                       double bairitu, uint8_t hit_typ, std::span<const Rdata> _GridData,
                       bool _kaisiten, bool& _encenterhan, Rdata& _Encdata,
                       std::span<const Rmoziretu2> DMoziretu)
{
    const double a = 4.0 / bairitu;
    THitzakei hz(x, y, a, hit_typ, bairitu);
    hz.SenZyoutenZainp(_sx, _sy, x, y, _kaisiten);
    snap::Candidates add{hz};
    snap::AddNearGridLines(_GridData, x, y, a, add, MadeUpLineMark);
    snap::NearFigureTests tests;
    tests.textTop = true;
    tests.textBase = snap::TextBaseTest::StartInSquare;
    tests.textCentre = true;
    snap::AddNearFigures(store, x, y, a, bairitu, tests, DMoziretu, add);

    const double w = store.Papa_w, h = store.Papa_h;
    const Tpointdbl corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    for (const Tpointdbl& c : corners)
        if (snap::InClosedSquare(c.x, c.y, x, y, 2 * a))
            add(snap::MadeUpPoint(c.x, c.y));
    snap::AddNearPaperEdges(w, h, x, y, a, add, MadeUpLineMark);

    if (add.n == 0)
        return SnapNone;
    hz.Zakeisancalc(false);
    _encenterhan = hz.ENcenterhan();
    _Encdata = hz.ENCData();
    if (hz.Hitaru()) {
        const Tpointdbl P = hz.HitKeka();
        const double d = PointDistance(x, y, P.x, P.y);
        if (d <= a || hz.ENcenterhan()) {
            x = P.x;
            y = P.y;
            return SnapPoint;
        }
        return SnapNone;
    }
    return TakeOnLinePoint(hz, x, y);
}

uint8_t SenTanZaSenzyo2(Tdrawinp& store, double _sx, double _sy, double& x, double& y,
                        double _x1, double _y1, double bairitu, uint8_t hit_typ,
                        std::span<const Rdata> _GridData, std::span<const Rmoziretu2> Dmoziretu,
                        bool _kaisiten)
{
    (void)Dmoziretu;
    const double a = 4.0 / bairitu;
    THitzakei hz(_x1, _y1, a, hit_typ, bairitu);
    hz.SenZyoutenZainp(_sx, _sy, x, y, _kaisiten);
    snap::Candidates add{hz};
    snap::AddNearGridLines(_GridData, _x1, _y1, a, add);
    // Every line gathered round (x, y) is offered; nothing else.
    snap::NearFigureTests tests;
    tests.lines = snap::LineTest::Every;
    tests.circles = tests.points = false;
    snap::AddNearFigures(store, x, y, a, bairitu, tests, {}, add);
    snap::AddNearPaperEdges(store.Papa_w, store.Papa_h, _x1, _y1, a, add);

    if (add.n == 0)
        return SnapNone;
    hz.Zakeisancalc2(true);
    return TakeOnLinePoint(hz, x, y);
}
