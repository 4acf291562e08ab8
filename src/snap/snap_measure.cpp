// The snap of the measuring and dimensioning commands: the characteristic
// points of SenTanZa without the points of texts, and a circle centre is
// always accepted.

#include "snap/snap_point.h"

#include "model/tdrawinp.h"
#include "snap/snap_calculator.h"
#include "snap/snap_near_figures.h"

bool SenTanZaSokutei(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
                     std::span<const Rdata> _GridData)
{
    const double a = 4.0 / bairitu;
    THitzakei hz(x, y, a, hit_typ, bairitu);
    snap::Candidates add{hz};
    snap::AddNearGridLines(_GridData, x, y, a, add);
    snap::AddNearFigures(store, x, y, a, bairitu, snap::NearFigureTests{}, {}, add);
    snap::AddNearPaperEdges(store.Papa_w, store.Papa_h, x, y, a, add);
    return snap::TakeSnapPoint(add, x, y, a, true);
}
