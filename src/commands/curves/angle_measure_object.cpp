/*
 * Turns an origin and two points into a signed sweep angle and the arc that shows it, with a
 * direction latch that the caller hands back in on each call.
 */
#include "commands/curves/angle_measure_object.h"

#include "kernel/geometry/points.h"

#include <cmath>

void TKakuSokuteiobj::Han_Hantei(double a, double b)
{
    // The two tests shifted by 360 cover directions on either side of zero: start 1, end 359 gives
    // d = -358 and d + 360 = 2, so clockwise. Outside the 4 degree band FHan keeps the caller's
    // value.
    const double d = a - b;
    if (0 <= d && d <= 4)
        FHan = false;
    else if (-4 <= d && d <= 0)
        FHan = true;
    else if (0 <= d + 360 && d + 360 <= 4)
        FHan = false;
    else if (-4 <= d - 360 && d - 360 <= 0)
        FHan = true;
}

void TKakuSokuteiobj::Keisan(double _x1, double _y1, double _x2, double _y2, double _x3,
                             double _y3, bool _han)
{
    FHan = _han;
    const double A2 = VectorAngleDeg(_x1, _y1, _x2, _y2);
    const double A3 = VectorAngleDeg(_x1, _y1, _x3, _y3);
    Han_Hantei(A2, A3);

    FEnData.ztyp = Dren;
    FEnData.typ = FEnData.col = FEnData.glp = FEnData.lay = 1;
    FEnData.ex1 = _x1;
    FEnData.ey1 = _y1;
    FEnData.r = std::hypot(_x2 - _x1, _y2 - _y1);
    // The arc follows the direction the caller tracks; only the sign of the
    // result follows the latch.
    FEnData.kaisikaku = _han ? A2 : A3;
    FEnData.syurokaku = _han ? A3 : A2;
    FEnData.katamuki = 0;
    FEnData.henpei = 1.0;

    // A sweep across zero comes out negative and is wrapped: from 350 to 20 is -330, so 30.
    FKakudokeka = FEnData.syurokaku - FEnData.kaisikaku;
    if (FKakudokeka < 0)
        FKakudokeka += 360;
    if (!FHan)
        FKakudokeka = -FKakudokeka;
}
