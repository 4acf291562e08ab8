/*
 * Computes the circle arc through three points and keeps the chain of arcs already fixed. Keisan
 * only fills EnData, the working result; Add runs it and appends the arc and its start and pass
 * points to EnHozonData and PointData. These two lists and kazu change together, so one index
 * serves both. Back and Cls leave EnData as it is.
 */
#include "commands/curves/continuous_arc_object.h"

#include "canvas/tcadbox.h"

#include <cmath>

namespace {

bool ArcChainNear(double xa, double ya, double xb, double yb)
{
    return std::fabs(xa - xb) < 0.01 && std::fabs(ya - yb) < 0.01;
}

} // namespace

bool TRenzokuKoobj::Keisan(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3)
{
    // Points closer than 0.01 on both axes count as one, and two equal points do not fix a circle.
    // Failure returns before EnData is written.
    if (ArcChainNear(_x1, _y1, _x3, _y3) || ArcChainNear(_x2, _y2, _x3, _y3) || ArcChainNear(_x1, _y1, _x2, _y2))
        return false;
    // The centre is where the perpendicular bisectors of P1P2 and P2P3 meet, each given by a
    // midpoint and the chord turned by 90 degrees. For (1,0), (0,1), (-1,0): den = -2, t = 0.5,
    // centre (0,0), radius 1.
    const double m12x = (_x1 + _x2) / 2, m12y = (_y1 + _y2) / 2;
    const double d12x = _y1 - _y2, d12y = _x2 - _x1;
    const double m23x = (_x2 + _x3) / 2, m23y = (_y2 + _y3) / 2;
    const double d23x = _y2 - _y3, d23y = _x3 - _x2;
    const double den = d12y * d23x - d12x * d23y;
    // Zero means parallel bisectors, so the points lie on one line. The test is exact: nearly
    // straight points still pass and give a very large circle.
    if (den == 0)
        return false;
    const double t = ((m23y - m12y) * d23x - (m23x - m12x) * d23y) / den;
    const double cx = m12x + t * d12x, cy = m12y + t * d12y;
    const double r = PointDistance(cx, cy, _x3, _y3);
    if (r == 0)
        return false;
    const double a1 = VectorAngleDeg(cx, cy, _x1, _y1);
    const double a3 = VectorAngleDeg(cx, cy, _x3, _y3);
    const double a2 = VectorAngleDeg(cx, cy, _x2, _y2);
    // The arc from P1 to P3 that holds P2: it starts at P1 when the
    // counter-clockwise sweep from P1 meets P2 before P3.
    bool fromFirst;
    // The later cases handle arcs across zero: a1 = 300, a2 = 350, a3 = 40 fails the first two and
    // meets the third, so the arc runs from 300 to 40 through 350.
    if (a1 <= a2 && a2 <= a3)
        fromFirst = true;
    else if (a3 <= a2 && a2 <= a1)
        fromFirst = false;
    else if (a3 <= a1 && a1 <= a2)
        fromFirst = true;
    else if (a1 < a3 && a3 <= a2)
        fromFirst = false;
    else if (a2 < a3 && a3 <= a1)
        fromFirst = true;
    else
        fromFirst = false;
    EnData.ztyp = Dren;
    EnData.typ = EnData.col = EnData.glp = EnData.lay = 1;
    EnData.ex1 = cx;
    EnData.ey1 = cy;
    EnData.r = r;
    EnData.kaisikaku = fromFirst ? a1 : a3;
    EnData.syurokaku = fromFirst ? a3 : a1;
    EnData.katamuki = 0;
    EnData.henpei = 1.0;
    EnData.eflg1 = EnData.eflg2 = EnData.eflg3 = 0;
    return true;
}

bool TRenzokuKoobj::Add(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3)
{
    if (!Keisan(_x1, _y1, _x2, _y2, _x3, _y3))
        return false;
    Rdata e{};
    e.ztyp = Dren;
    e.typ = e.col = e.glp = e.lay = 1;
    e.ex1 = EnData.ex1;
    e.ey1 = EnData.ey1;
    e.r = EnData.r;
    e.kaisikaku = EnData.kaisikaku;
    e.syurokaku = EnData.syurokaku;
    e.henpei = 1.0;
    EnHozonData.push_back(e);
    PointData.push_back({{_x1, _y1}, {_x2, _y2}});
    ++kazu;
    return true;
}

void TRenzokuKoobj::Back()
{
    // With an empty chain this only clears, as pop_back on an empty vector is undefined.
    if (kazu <= 0) {
        Cls();
        return;
    }
    EnHozonData.pop_back();
    PointData.pop_back();
    --kazu;
}

void TRenzokuKoobj::Cls()
{
    EnHozonData.clear();
    PointData.clear();
    kazu = 0;
}

// Null when the box holds no object or one of another kind. The box keeps ownership, so the
// pointer ends with MyKakuSokutei's reset or replacement.
TRenzokuKoobj* RenzokuKo(TcadBox& box) { return dynamic_cast<TRenzokuKoobj*>(box.MyKakuSokutei.get()); }
