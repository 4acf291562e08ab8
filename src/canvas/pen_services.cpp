// The colour rules of rubber bands and fills, and the turn of placement
// offsets.

#include "canvas/tcadbox.h"

#include <cmath>

TColor TcadBox::XorPenColor(TColor c) const
{
    // Drawn in XOR over the background, c xor background shows as c.
    if (FCanvas.Pen.Mode == platform::pmXor)
        return c ^ Color;
    return c;
}

TColor TcadBox::Color_Same(TColor c) const
{
    return c;
}

Tpointdbl TcadBox::Ofset_Kaiten(double angle, double x, double y) const
{
    if (!FOfsetRen && !Shift_Han)
        return {0, 0};
    if (std::fabs(angle) <= 1e-5)
        return {x, y};
    // One fold only: 750 stays 390, which points the same way as 30.
    double a = angle;
    if (angle >= 360)
        a = angle - 360;
    else if (angle < 0)
        a = angle + 360;
    const double c = std::cos(a * kDegToRad);
    const double s = std::sin(a * kDegToRad);
    return {x * c - y * s, x * s + y * c};
}

Tpointdbl TcadBox::PlacementOffset() const
{
    return Ofset_Kaiten(SunPo.Zikukaku, Grupe_Scalewari(SunPo.ofs_x), Grupe_Scalewari(SunPo.ofs_y));
}
