// The right-click snap of point-taking steps, and what the other snaps of
// the family share with it.

#include "snap/snap_point.h"

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_near_figures.h"
#include "snap/snap_records.h"

#include <cmath>
#include <string>

namespace snap {

// Gives a line that is not in the drawing the form of a line record, so that it goes through the
// calculator like a drawn one. The caller's mark travels in flg; SenTanZaSenzyo uses it to tell
// such lines from drawn ones.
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

// Only the common fields and those of a point are filled in, so read the record by its ztyp.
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

// The edges count as inside: with x = 10 and a = 2, px = 8 and px = 12 both pass. A NaN coordinate
// fails every comparison and gives false.
bool InClosedSquare(double px, double py, double x, double y, double a)
{
    return x - a <= px && px <= x + a && y - a <= py && py <= y + a;
}

double TextStyleHeight(std::span<const Rmoziretu2> styles, uint8_t no)
{
    // Numbers index the table from 0, so ten styles accept 0 to 9 and an empty table refuses every
    // number.
    if (no >= styles.size())
        throw RangeError("text style " + std::to_string(no) + " out of range");
    return styles[no].takasa;
}

} // namespace snap

// Tests a single figure by its kind; texts and other kinds are never near here.
bool FigureNearSquare(const Rdata& f, double x, double y, double a)
{
    switch (f.ztyp) {
    case DrTen:
        return f.tx1 >= x - a && f.tx1 <= x + a && f.ty1 >= y - a && f.ty1 <= y + a;
    case Dren:
        return ArcHitTest(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei, x, y, a);
    case DrSen:
        // Crossing the aperture square; a square so small that crossings
        // can no longer be told apart (extreme zoom) takes a line whose
        // distance from the centre lies within half its diagonal.
        return SegNearSquare(f.x1, f.y1, f.x2, f.y2, x, y, a);
    default:
        return false;
    }
}

// Works from cheap to costly: the box test drops lines wholly beyond one side, then the crossing
// test decides, and the distance fallback is reached only for a tiny square.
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
    // Half the diagonal is a times the square root of 2, so the fallback applies only for a below
    // about 0.00007. The negated comparison also turns away NaN.
    const double s = PointDistance(x - a, y - a, x + a, y + a) / 2;
    if (!(s < 1e-4))
        return false;
    const double dx = x2 - x1, dy = y2 - y1;
    // A line of no length has no direction to drop a perpendicular on.
    if (dx * dx + dy * dy == 0)
        return false;
    const Tpointdbl f = LineFoot(x1, y1, x2, y2, x, y);
    const double d = PointDistance(f.x, f.y, x, y);
    return s >= d && d > 0;
}

// Moves the base line sideways by a tenth of h, along (-dy, dx). For (0,0)-(10,0) and h = 30, L is
// 10 and f is 0.3, giving (0,3)-(10,3).
TpointDblDbl MoziUeSen(double x1, double y1, double x2, double y2, double h)
{
    const double dx = x2 - x1, dy = y2 - y1;
    // A base line this short gives no dependable direction and could divide by zero, so it is
    // returned unmoved.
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
    // Checked before the cast to uint8_t, which would silently turn 256 into 0.
    if (hit_typ < 0 || hit_typ > 255)
        throw RangeError("snap hit kind " + std::to_string(hit_typ) + " out of range");
    // The aperture shrinks as bairitu grows: 2 gives a = 2, 8 gives 0.5.
    const double a = 4.0 / bairitu;
    THitzakei hz(x, y, a, static_cast<uint8_t>(hit_typ), bairitu);
    // add refers to hz rather than owning it, so every offer below lands in the calculator that
    // TakeSnapPoint then runs.
    snap::Candidates add{hz};
    snap::AddNearGridLines(_GridData, x, y, a, add);
    snap::NearFigureTests tests;
    tests.textTop = true;
    tests.textBase = snap::TextBaseTest::LineNear;
    tests.textCentre = true;
    snap::AddNearFigures(store, x, y, a, bairitu, tests, Dmoziretu, add);
    snap::AddNearPaperEdges(store.Papa_w, store.Papa_h, x, y, a, add);
    // For hit_typ 10 a circle centre must lie within the aperture like any other point.
    return snap::TakeSnapPoint(add, x, y, a, hit_typ != 10);
}
