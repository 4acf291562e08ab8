// The snaps of the commands that add figures of their own to the candidates:
// the two lines of a dimension or of the line being drawn, and the two
// circles of an arc or angle dimension. Their ends and their crossings with
// what is drawn near the cursor become snap points.

#include "snap/snap_point.h"

#include "kernel/geometry/arc_hit.h"
#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_near_figures.h"
#include "snap/snap_records.h"

bool SenTanZa_Sunpo(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
                    double ax1, double ay1, double ax2, double ay2, double bx1, double by1,
                    double bx2, double by2, std::span<const Rdata> _GridData)
{
    const double a = 4.0 / bairitu;
    THitzakei hz(x, y, a, hit_typ, bairitu);
    snap::Candidates add{hz};
    if (SegNearSquare(ax1, ay1, ax2, ay2, x, y, a))
        add(snap::MadeUpLine(ax1, ay1, ax2, ay2));
    if (SegNearSquare(bx1, by1, bx2, by2, x, y, a))
        add(snap::MadeUpLine(bx1, by1, bx2, by2));
    snap::AddNearGridLines(_GridData, x, y, a, add);
    // The drawing's lines by their crossing of the square alone.
    snap::NearFigureTests tests;
    tests.lines = snap::LineTest::Crossing;
    snap::AddNearFigures(store, x, y, a, bairitu, tests, {}, add);
    return snap::TakeSnapPoint(add, x, y, a, true);
}

bool SenTanZa_Kaku(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
                   double _ex1, double _ey1, double _er1, double _ex2, double _ey2, double _er2,
                   std::span<const Rdata> _GridData)
{
    const double a = 4.0 / bairitu;
    THitzakei hz(x, y, a, hit_typ, bairitu);
    snap::Candidates add{hz};
    if (ArcHitTest(_ex1, _ey1, _er1, 0, 0, 0, 1, x, y, a))
        add(snap::MadeUpCircle(_ex1, _ey1, _er1));
    if (ArcHitTest2(_ex2, _ey2, _er2, 0, 0, 0, 1, x, y, 2 * a))
        add(snap::MadeUpCircle(_ex2, _ey2, _er2));
    snap::AddNearGridLines(_GridData, x, y, a, add);
    snap::NearFigureTests tests;
    tests.textBase = snap::TextBaseTest::StartInSquare;
    snap::AddNearFigures(store, x, y, a, bairitu, tests, {}, add);
    return snap::TakeSnapPoint(add, x, y, a, true);
}
