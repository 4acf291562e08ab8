/*
 * Brings one end of a line or arc to a target and leaves the other end alone. Each input call
 * stores the figure, seeds the result with a copy and computes at once, so the pick and target
 * must be set beforehand.
 */
#include "commands/trim/stretch_object.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

#include <cmath>

void TSinsyukuobj::Seninput(double _x1, double _y1, double _x2, double _y2, uint8_t _typ,
                            uint8_t _col, uint8_t _glp, uint8_t _lay)
{
    sendata = SenRecord(_x1, _y1, _x2, _y2, _typ, _col, _glp, _lay);
    FSentyp = 0;
    // The calculation overwrites one end at most, so an early return leaves this copy as the
    // result.
    FKekasendata = sendata;
    KeisanSen();
}

void TSinsyukuobj::Eninput(double _ex, double _ey, double _er, double _henpei,
                           double _kaisikaku, double _syurokaku, double _katamuki, uint8_t _typ,
                           uint8_t _col, uint8_t _glp, uint8_t _lay)
{
    endata = EnRecord(_ex, _ey, _er, _henpei, _kaisikaku, _syurokaku, _katamuki, _typ, _col, _glp,
                      _lay);
    FSentyp = 1;
    FKekaendata = endata;
    KeisanEn();
}

void TSinsyukuobj::KeisanSen()
{
    const RSendata& s = sendata;
    double f1x = 0, f1y = 0, f2x = 0, f2y = 0;
    if (!PerpFoot(f1x, f1y, s.x1, s.y1, s.x2, s.y2, ax1, ay1) ||
        !PerpFoot(f2x, f2y, s.x1, s.y1, s.x2, s.y2, ax2, ay2))
        return;
    const double D = PointDistance(f1x, f1y, f2x, f2y);
    const double d1 = PointDistance(s.x1, s.y1, f1x, f1y);
    const double d2 = PointDistance(s.x1, s.y1, f2x, f2y);
    bool moveFirst;
    // The end on the target's side of the pick moves. On a line from 0 to 10, pick 4 and target 7
    // give D = 3 and move the second end; pick 2 and target -5 give 5 < 7 and move the first.
    if (d1 > d2)
        moveFirst = PointDistance(f2x, f2y, s.x2, s.y2) >= D;
    else
        moveFirst = !(PointDistance(f2x, f2y, s.x1, s.y1) >= D);
    if (moveFirst) {
        FKekasendata.x1 = f2x;
        FKekasendata.y1 = f2y;
    } else {
        FKekasendata.x2 = f2x;
        FKekasendata.y2 = f2y;
    }
}

void TSinsyukuobj::KeisanEn()
{
    Renkodata& e = FKekaendata;
    const double ka = AngleNormalize(e.kaisikaku);
    const double sy = AngleNormalize(e.syurokaku);
    // Normalizing first makes 0 and 360 compare equal, so a full turn has no end to move.
    if (std::fabs(ka - sy) < 0.01) return;
    double h = VectorAngleDeg(e.x, e.y, ax1, ay1);
    double t = VectorAngleDeg(e.x, e.y, ax2, ay2);
    if (e.henpei != 1) {
        h = EllipseParamAngle(h, e.katamuki, e.r, e.r * e.henpei, e.x, e.y, ax1, ay1);
        t = EllipseParamAngle(t, e.katamuki, e.r, e.r * e.henpei, e.x, e.y, ax2, ay2);
    }
    MoveArcEnd(e, h, t);
}
