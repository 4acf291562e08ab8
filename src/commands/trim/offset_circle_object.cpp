/*
 * Offsets a round figure by comparing the point's distance from the centre with the base radius.
 */
#include "commands/trim/offset_circle_object.h"

#include <cmath>

TFukuenobj::TFukuenobj(double _ax, double _ay, double _ar, double _henpei, double _kaisikaku,
                       double _syurokaku, double _katamuki)
{
    FKizyunendata = EnRecord(_ax, _ay, _ar, _henpei, _kaisikaku, _syurokaku, _katamuki, 0, 0, 0, 0);
    Fkekaendata = FKizyunendata;
}

void TFukuenobj::EnKeisan(double _mx, double _my, double _whaba)
{
    const double dx = _mx - FKizyunendata.x, dy = _my - FKizyunendata.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double r = FKizyunendata.r;
    Fkekaendata = FKizyunendata;
    // With radius 10 and spacing 3, a point 4 from the centre gives 7; one at the centre or on the
    // circle gives 13.
    Fkekaendata.r = (d > 0 && d < r) ? r - _whaba : r + _whaba;
}
