// The hot-rolled sections of the steel dialog: the angle (kind 4), the
// channel with tapered flanges (5), the cut tee (6), the I-section (7) and
// the angle of unequal leg thicknesses (8). The angles and the channel can
// be mirrored; the tee and the I-section are symmetric. A radius of 0 still
// gives its arc, of radius 0.

#include "commands/members/figures/member_figure_object.h"

#include "kernel/geometry/points.h"

#include <cmath>

void TBuzaidanmenobj::Sub4_L(uint8_t _hyozityp)
{
    const double A = sh, B = sb, t = stw, r1 = stf, r2 = sr;
    if (SteelName(u"Ｌ-%g×%g×%g", {A, B, t}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {B - t, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(A, {{0, 0}, {A, 0}, {A - t, 0}});
        return;
    }
    // Leg A upward, leg B to the right; root fillet and two toe roundings.
    Outline o;
    o.line(0, 0, 0, A);
    o.line(t, t + r1, t, A - r2);
    o.line(0, 0, B, 0);
    o.line(t + r1, t, B - r2, t);
    o.line(0, A, t - r2, A);
    o.line(B, 0, B, t - r2);
    o.arc(t + r1, t + r1, r1, 180, 270);
    o.arc(t - r2, A - r2, r2, 0, 90);
    o.arc(B - r2, t - r2, r2, 0, 90);
    SteelSection(o, true);
}

void TBuzaidanmenobj::Sub5_Mizo(uint8_t _hyozityp)
{
    const double H = sh, B = sb, t1 = stw, t2 = stf, r1 = sr, r2 = sr2;
    if (SteelName(u"[-%g×%g×%g×%g", {H, B, t1, t2}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {B - t1, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(H, {{0, 0}, {H, 0}, {t2, 0}, {H - t2, 0}});
        return;
    }
    // The inner flange faces fall by 5 degrees toward the toes and meet the
    // thickness t2 at the middle of the flange's inner width. The fillets
    // and toe roundings end on them with plain quarter angles.
    const double taper = std::tan(5 * kDegToRad);
    const double xm = t1 + (B - t1) / 2;
    auto yT = [&](double x) { return H - t2 + (x - xm) * taper; };
    auto yB = [&](double x) { return t2 - (x - xm) * taper; };
    const Tpointdbl P1{B - r2, yT(B - r2)}, P2{t1 + r1, yT(t1 + r1)};
    const Tpointdbl P3{B - r2, yB(B - r2)}, P4{t1 + r1, yB(t1 + r1)};
    const double d = std::fabs(yB(t1 + r1));
    Outline o;
    o.line(0, 0, 0, H);
    o.line(t1, d + r1, t1, H - d - r1);
    o.line(0, 0, B, 0);
    o.line(P4.x, P4.y, P3.x, P3.y);
    o.line(0, H, B, H);
    o.line(P2.x, P2.y, P1.x, P1.y);
    o.line(B, H, B, P1.y + r2);
    o.line(B, 0, B, P3.y - r2);
    o.arc(t1 + r1, P4.y + r1, r1, 180, 270);
    o.arc(t1 + r1, P2.y - r1, r1, 90, 180);
    o.arc(B - r2, P3.y - r2, r2, 0, 90);
    o.arc(B - r2, P1.y + r2, r2, 270, 0);
    SteelSection(o, true);
}

void TBuzaidanmenobj::Sub6_CT(uint8_t _hyozityp)
{
    const double H = sh, B = sb, t1 = stw, t2 = stf, r = sr;
    if (SteelName(u"CT-%g×%g×%g×%g", {H, B, t1, t2}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {(B - t1) / 2, 2}, {(B + t1) / 2, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(H, {{0, 0}, {H, 0}, {H - t2, 0}});
        return;
    }
    // The flange on top, the stem down the middle.
    const double wl = (B - t1) / 2, wr = (B + t1) / 2;
    Outline o;
    o.line(wl, 0, wl, H - t2 - r);
    o.line(wl - r, H - t2, 0, H - t2);
    o.line(0, H - t2, 0, H);
    o.line(0, H, B, H);
    o.line(B, H, B, H - t2);
    o.line(B, H - t2, wr + r, H - t2);
    o.line(wr, H - t2 - r, wr, 0);
    o.line(B / 2 - t1 / 2, 0, B / 2 + t1 / 2, 0);
    o.arc(wl - r, H - t2 - r, r, 0, 90);
    o.arc(wr + r, H - t2 - r, r, 90, 180);
    SteelSection(o, false);
}

void TBuzaidanmenobj::Sub7_I(uint8_t _hyozityp)
{
    const double H = sh, B = sb, t1 = stw, t2 = stf, r1 = sr, r2 = sr2;
    if (SteelName(u"Ｉ-%g×%g×%g×%g", {H, B, t1, t2}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {(B - t1) / 2, 2}, {(B + t1) / 2, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(H, {{0, 0}, {H, 0}, {t2, 0}, {H - t2, 0}});
        return;
    }
    // Once round from the lower left toe, then the fillets and the toes.
    const double wl = (B - t1) / 2, wr = (B + t1) / 2;
    Outline o;
    o.line(0, 0, 0, t2 - r2);
    o.line(r2, t2, wl - r1, t2);
    o.line(wl, t2 + r1, wl, H - t2 - r1);
    o.line(wl - r1, H - t2, r2, H - t2);
    o.line(0, H - t2 + r2, 0, H);
    o.line(0, H, B, H);
    o.line(B, H, B, H - t2 + r2);
    o.line(B - r2, H - t2, wr + r1, H - t2);
    o.line(wr, H - t2 - r1, wr, t2 + r1);
    o.line(wr + r1, t2, B - r2, t2);
    o.line(B, t2 - r2, B, 0);
    o.line(B, 0, 0, 0);
    o.arc(wl - r1, t2 + r1, r1, 270, 359.99999);
    o.arc(wl - r1, H - t2 - r1, r1, 0, 90);
    o.arc(wr + r1, t2 + r1, r1, 180, 270);
    o.arc(wr + r1, H - t2 - r1, r1, 90, 180);
    o.arc(r2, t2 - r2, r2, 90, 180);
    o.arc(B - r2, t2 - r2, r2, 0, 90);
    o.arc(r2, H - t2 + r2, r2, 180, 270);
    o.arc(B - r2, H - t2 + r2, r2, 270, 360);
    SteelSection(o, false);
}

void TBuzaidanmenobj::Sub8_AtL(uint8_t _hyozityp)
{
    const double A = sh, B = sb, t1 = stw, t2 = stf, r1 = sr, r2 = sr2;
    if (SteelName(u"Ｌ-%g×%g×%g×%g", {A, B, t1, t2}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {B - t1, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(A, {{0, 0}, {A, 0}, {A - t2, 0}});
        return;
    }
    // Leg A ends square; leg B has a toe rounding.
    Outline o;
    o.line(0, 0, 0, A);
    o.line(t1, t2 + r1, t1, A);
    o.line(0, 0, B, 0);
    o.line(t1 + r1, t2, B - r2, t2);
    o.line(0, A, t1, A);
    o.line(B, 0, B, t2 - r2);
    o.arc(t1 + r1, t2 + r1, r1, 180, 270);
    o.arc(B - r2, t2 - r2, r2, 0, 90);
    SteelSection(o, true);
}
