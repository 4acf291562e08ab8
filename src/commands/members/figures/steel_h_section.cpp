// The H-section (kind 0): depth H, flange width B, web tw, flange tf and
// root fillet r; symmetric, so it is never mirrored.

#include "commands/members/figures/member_figure_object.h"

void TBuzaidanmenobj::Sub0_H(uint8_t _hyozityp)
{
    const double H = sh, B = sb, tw = stw, tf = stf;
    if (SteelName(u"Ｈ-%g×%g×%g×%g", {H, B, tw, tf}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {(B - tw) / 2, 2}, {(B + tw) / 2, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(H, {{0, 0}, {H, 0}, {tf, 0}, {H - tf, 0}});
        return;
    }
    // The outline once round, clockwise from the lower-left corner, then the
    // fillets between web and flanges.
    const bool fillets = sr >= 1e-4;
    const double r = fillets ? sr : 0;
    const double a = (B - tw) / 2, b = (B + tw) / 2;
    Outline o;
    o.line(0, 0, 0, tf);
    o.line(0, tf, a - r, tf);
    o.line(a, tf + r, a, H - tf - r);
    o.line(a - r, H - tf, 0, H - tf);
    o.line(0, H - tf, 0, H);
    o.line(0, H, B, H);
    o.line(B, H, B, H - tf);
    o.line(B, H - tf, b + r, H - tf);
    o.line(b, H - tf - r, b, tf + r);
    o.line(b + r, tf, B, tf);
    o.line(B, tf, B, 0);
    o.line(B, 0, 0, 0);
    if (fillets) {
        o.arc(a - r, tf + r, r, 270, 359.999999);
        o.arc(a - r, H - tf - r, r, 0, 90);
        o.arc(b + r, tf + r, r, 180, 270);
        o.arc(b + r, H - tf - r, r, 90, 180);
    }
    SteelSection(o, false);
}
