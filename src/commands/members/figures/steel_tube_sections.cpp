// The square or rectangular tube (kind 1) and the pipe (kind 2). Neither is
// mirrored.

#include "commands/members/figures/member_figure_object.h"

#include "model/main_settings_records.h"

namespace {

// The inner corner radius of a square tube as a multiple of its wall, by
// the index of the dialog's factor list; any other index gives sharp corners.
double CornerFactor(uint8_t kakuRHiritu)
{
    return kakuRHiritu <= 8 ? kakuRHiritu * 0.5 : 0;
}

} // namespace

void TBuzaidanmenobj::Sub1_Kaku(uint8_t _hyozityp)
{
    // The label and the plan take their wall from stw, the section and the
    // elevation from stf.
    const double H = sh, B = sb, tl = stw, t = stf;
    if (SteelName(u"□-%g×%g×%g", {H, B, tl}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {tl, 2}, {B - tl, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(H, {{0, 0}, {H, 0}, {t, 2}, {H - t, 2}});
        return;
    }
    const double k = CornerFactor(KomandoSettei.Box_R); // KakuRHiritu
    Outline o;
    if (k == 0) {
        o.line(0, 0, 0, H);
        o.line(t, t, t, H - t);
        o.line(B, 0, B, H);
        o.line(B - t, t, B - t, H - t);
        o.line(0, 0, B, 0);
        o.line(t, t, B - t, t);
        o.line(0, H, B, H);
        o.line(t, H - t, B - t, H - t);
        SteelSection(o, false);
        return;
    }
    const double r = sr;
    const double Ro = (1 + k) * r, Ri = k * r;
    o.line(0, Ro, 0, H - Ro);
    o.line(t, Ro, t, H - Ro);
    o.line(B, Ro, B, H - Ro);
    o.line(B - t, Ro, B - t, H - Ro);
    o.line(Ro, 0, B - Ro, 0);
    o.line(Ro, t, B - Ro, t);
    o.line(Ro, H, B - Ro, H);
    o.line(Ro, H - t, B - Ro, H - t);
    if (r >= 1e-4) {
        o.arc(B - Ro, H - Ro, Ro, 0, 90);
        o.arc(B - Ro, H - Ro, Ri, 0, 90);
        o.arc(Ro, Ro, Ro, 180, 270);
        o.arc(Ro, Ro, Ri, 180, 270);
        o.arc(Ro, H - Ro, Ro, 90, 180);
        o.arc(Ro, H - Ro, Ri, 90, 180);
        o.arc(B - Ro, Ro, Ro, 270, 360);
        o.arc(B - Ro, Ro, Ri, 270, 360);
    }
    SteelSection(o, false);
}

void TBuzaidanmenobj::Sub2_Maru(uint8_t _hyozityp)
{
    const double D = sh, t = sb;
    if (SteelName(u"○-%g×%g", {D, t}))
        return;
    if (_hyozityp == 1 || _hyozityp == 2) {
        SteelStrip(D, {{0, 0}, {D, 0}, {t, 2}, {D - t, 2}});
        return;
    }
    // Anchored by its square box, without the member offsets.
    KitenIchiMaru();
    Outline o;
    o.arc(D / 2, D / 2, D / 2, 0, 0);
    o.arc(D / 2, D / 2, (D - 2 * t) / 2, 0, 0);
    PlaceOutline(o);
}
