#include "commands/tangent_polygon/inscribed_circle.h"

#include <cmath>

#include "kernel/geometry/points.h"

TEnSeSantenobj::TEnSeSantenobj(double _px1, double _py1, double _px2, double _py2,
                               double _px3, double _py3)
    : px1(_px1), py1(_py1), px2(_px2), py2(_py2), px3(_px3), py3(_py3)
{
}

void TEnSeSantenobj::Keisan()
{
    const double a12 = VectorAngleDeg(px1, py1, px2, py2);
    const double a13 = VectorAngleDeg(px1, py1, px3, py3);
    const double a21 = VectorAngleDeg(px2, py2, px1, py1);
    const double a23 = VectorAngleDeg(px2, py2, px3, py3);
    // The plain mean may point backwards along the bisector; the line is the
    // same, which is all the crossing needs.
    const double B = (a12 + a13) / 2;
    const double C = (a21 + a23) / 2;
    const Tpointdbl q1 = QuarterExactPoint(px1, py1, B, 100);
    const Tpointdbl q2 = QuarterExactPoint(px2, py2, C, 100);
    const double D = (q1.x - px1) * (q2.y - py2) - (q1.y - py1) * (q2.x - px2);
    if (std::fabs(D) <= 1e-7)
        return;
    const double t = ((py1 - py2) * (q2.x - px2) - (px1 - px2) * (q2.y - py2)) / D;
    const double mx = px1 + t * (q1.x - px1);
    const double my = py1 + t * (q1.y - py1);
    double fx = mx, fy = my;
    if (!PerpFoot(fx, fy, px1, py1, px3, py3, mx, my))
        return; // the first and third point all but coincide: no side to measure
    EnHan = true;
    FEnData.ex1 = mx;
    FEnData.ey1 = my;
    FEnData.r = PointDistance(mx, my, fx, fy);
    FEnData.henpei = 1;
    FEnData.kaisikaku = 0;
    FEnData.syurokaku = 0;
    FEnData.katamuki = 0;
}
