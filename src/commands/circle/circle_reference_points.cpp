/*
 * Finds characteristic points of a circle for two uses: picking a point on an existing figure and
 * placing a new one by a reference point. Both objects leave their result in public fields, which
 * the caller reads after the call. En4PointOf wraps the first in a temporary object, so nothing
 * survives between picks.
 */
#include "commands/circle/circle_reference_points.h"

#include <cmath>

TEn4obj::TEn4obj(const Rdata& endata) : Fendata(endata)
{
    // Equal angles or a span of exactly 360 mean a full circle. 350 to 10 differs by 340 and
    // counts as an arc.
    const double delta = std::fabs(endata.syurokaku - endata.kaisikaku);
    FEnko_han = !(delta < 1e-5 || delta == 360);
}

void TEn4obj::Keisan2(double, double)
{
    // The direction arguments play no part; they only match Keisan's.
    fx1 = Fendata.ex1;
    fy1 = Fendata.ey1;
}

void TEn4obj::Keisan(double _Dstart_x, double _Dstart_y, bool ko_han)
{
    if (ko_han && FEnko_han) {
        Keisan2(_Dstart_x, _Dstart_y);
        return;
    }
    const double cx = Fendata.ex1;
    const double cy = Fendata.ey1;
    const double r = Fendata.r;
    double theta = std::atan2(_Dstart_y - cy, _Dstart_x - cx) * kRadToDeg;
    if (theta < 0)
        theta += 360;
    // The diagonals are turned from the +x point; the axis points stay exact.
    const auto diagonal = [&](double rad) {
        fx1 = cx + r * std::cos(rad);
        fy1 = cy + r * std::sin(rad);
    };
    // Each sector is 45 degrees wide, centred on its point, with its lower bound included: 30
    // degrees gives the 45-degree point and 67.5 already the 90-degree one. The last branch takes
    // both sides of 0, and also a cursor exactly on the centre, where atan2 yields 0.
    if (theta >= 22.5 && theta < 67.5)
        diagonal(0.7853981633974483);
    else if (theta >= 67.5 && theta < 112.5) {
        fx1 = cx;
        fy1 = cy + r;
    } else if (theta >= 112.5 && theta < 157.5)
        diagonal(2.356194490192345);
    else if (theta >= 157.5 && theta < 202.5) {
        fx1 = cx - r;
        fy1 = cy;
    } else if (theta >= 202.5 && theta < 247.5)
        diagonal(3.9269908169872414);
    else if (theta >= 247.5 && theta < 292.5) {
        fx1 = cx;
        fy1 = cy - r;
    } else if (theta >= 292.5 && theta < 337.5)
        diagonal(5.497787143782138);
    else {
        fx1 = cx + r;
        fy1 = cy;
    }
}

void TEnKitenobj::KitenHen(double _ex1, double _ey1, double _er, double _henpei, double _katamuki,
                           uint8_t _Kiten)
{
    static constexpr double kAngles[9] = {0, 270, 315, 0, 45, 90, 135, 180, 225};
    if (_Kiten > 8)
        return;
    if (_Kiten == 0) {
        x1 = _ex1;
        y1 = _ey1;
        return;
    }
    const double alpha = AngleNormalize(kAngles[_Kiten]) * kDegToRad;
    const double u = _er * std::cos(alpha);
    // Flattening is applied along the figure's own axes, before the tilt. Radius 10, flattening
    // 0.5 and point 1 (270 degrees) give an offset of (0, -5), which a tilt of 90 degrees turns
    // into (5, 0).
    const double v = _er * _henpei * std::sin(alpha);
    if (std::fabs(_katamuki) > 1e-4) {
        const double k = _katamuki * kDegToRad;
        x1 = _ex1 + u * std::cos(k) - v * std::sin(k);
        y1 = _ey1 + u * std::sin(k) + v * std::cos(k);
    } else {
        x1 = _ex1 + u;
        y1 = _ey1 + v;
    }
}

Tpointdbl En4PointOf(const Rdata& en, double px, double py, bool centre)
{
    TEn4obj pick(en);
    if (centre)
        pick.Keisan2(px, py);
    else
        pick.Keisan(px, py, false);
    return Tpointdbl{pick.fx1, pick.fy1};
}
