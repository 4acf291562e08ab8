// The light-gauge sections: the light channel (kind 9) and light angle (10)
// bend round an outer radius twice the inner one about the same centre; the
// light-gauge stud (11) has bevelled edges and no bends. All three can be
// mirrored.

#include "commands/members/figures/member_figure_object.h"

void TBuzaidanmenobj::Sub9_KeiMizo(uint8_t _hyozityp)
{
    // Flanges of their own widths: A above, W below.
    const double H = sh, A = sb, W = stw, t = stf, r = sr;
    if (SteelName(u"[ -%g×%g×%g×%g", {H, A, W, t}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(A, {{0, 0}, {A, 0}, {A - t, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(H, {{0, 0}, {H, 0}, {t, 0}, {H - t, 0}});
        return;
    }
    Outline o;
    o.line(0, 2 * r, 0, H - 2 * r);
    o.line(t, 2 * r, t, H - 2 * r);
    o.line(2 * r, 0, W, 0);
    o.line(2 * r, t, W, t);
    o.line(2 * r, H, A, H);
    o.line(2 * r, H - t, A, H - t);
    // The tips are r long: with r equal to t they close the flanges.
    o.line(W, 0, W, r);
    o.line(A, H, A, H - r);
    o.arc(2 * r, 2 * r, 2 * r, 180, 270);
    o.arc(2 * r, 2 * r, r, 180, 270);
    o.arc(2 * r, H - 2 * r, 2 * r, 90, 180);
    o.arc(2 * r, H - 2 * r, r, 90, 180);
    SteelSection(o, true);
}

void TBuzaidanmenobj::Sub10_KeiL(uint8_t _hyozityp)
{
    // The label and the plan take the thickness from stw, the outline and
    // the elevation from stf.
    const double A = sh, B = sb, tl = stw, t = stf, r = sr;
    if (SteelName(u"Ｌ-%g×%g×%g", {A, B, tl}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {B - tl, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(A, {{0, 0}, {A, 0}, {A - t, 0}});
        return;
    }
    Outline o;
    o.line(0, 2 * r, 0, A);
    o.line(t, 2 * r, t, A);
    o.line(2 * r, 0, B, 0);
    o.line(2 * r, t, B, t);
    o.line(B, 0, B, t);
    o.line(0, A, t, A);
    o.arc(2 * r, 2 * r, 2 * r, 180, 270);
    o.arc(2 * r, 2 * r, r, 180, 270);
    SteelSection(o, true);
}

void TBuzaidanmenobj::Sub11_Keitetu(uint8_t _hyozityp)
{
    // Straight for e from each corner, then the left edge bevels in by f to
    // an inner edge and the right edge by g, where it stops.
    const double H = sh, B = sb, e = stw, f = stf, g = sr;
    if (SteelName(u"[ -%g×%g", {H, B}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(H, {{0, 0}, {H, 0}, {e + g, 0}, {H - e - g, 0}});
        return;
    }
    Outline o;
    o.line(0, 0, 0, e);
    o.line(0, H, 0, H - e);
    o.line(0, e, f, e + f);
    o.line(0, H - e, f, H - e - f);
    o.line(f, e + f, f, H - e - f);
    o.line(0, 0, B, 0);
    o.line(0, H, B, H);
    o.line(B, 0, B, e);
    o.line(B, H, B, H - e);
    o.line(B, e, B - g, e + g);
    o.line(B, H - e, B - g, H - e - g);
    SteelSection(o, true);
}
