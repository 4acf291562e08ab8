// The lipped channel (kind 3): depth H, flange width B, lip C, thickness t
// and inner bend radius r (the outer bend 2r), alone or as a pair, by
// CKumiawase. Only the single channel is mirrored.

#include "commands/members/figures/member_figure_object.h"

#include "model/command_settings.h"

void TBuzaidanmenobj::Sub3_C(uint8_t _hyozityp)
{
    switch (BuzaiSettei.CKumiawase) {
    case 1: Sub3_C2Seawase(_hyozityp); break;
    case 2: Sub3_C2Mukai(_hyozityp); break;
    default: Sub3_C1(_hyozityp); break;
    }
}

TBuzaidanmenobj::Outline TBuzaidanmenobj::LippedChannel(bool flipped) const
{
    // The web at x = 0, the lips pointing to the middle; the lines take r
    // even when it is too small for the bends to be drawn.
    const double H = sh, B = sb, C = stw, t = stf, r = sr;
    Outline o;
    o.line(0, 2 * r, 0, H - 2 * r);
    o.line(t, 2 * r, t, H - 2 * r);
    o.line(B, 2 * r, B, C);
    o.line(B - t, 2 * r, B - t, C);
    o.line(B, H - 2 * r, B, H - C);
    o.line(B - t, H - 2 * r, B - t, H - C);
    o.line(2 * r, 0, B - 2 * r, 0);
    o.line(2 * r, t, B - 2 * r, t);
    o.line(2 * r, H, B - 2 * r, H);
    o.line(2 * r, H - t, B - 2 * r, H - t);
    o.line(B - t, C, B, C);
    o.line(B - t, H - C, B, H - C);
    if (r >= 1e-4) {
        o.arc(B - 2 * r, H - 2 * r, 2 * r, 0, 90);
        o.arc(B - 2 * r, H - 2 * r, r, 0, 90);
        o.arc(2 * r, 2 * r, 2 * r, 180, 270);
        o.arc(2 * r, 2 * r, r, 180, 270);
        o.arc(2 * r, H - 2 * r, 2 * r, 90, 180);
        o.arc(2 * r, H - 2 * r, r, 90, 180);
        o.arc(B - 2 * r, 2 * r, 2 * r, 270, 0);
        o.arc(B - 2 * r, 2 * r, r, 270, 0);
    }
    if (flipped)
        o.Mirror(B);
    return o;
}

void TBuzaidanmenobj::Sub3_C1(uint8_t _hyozityp)
{
    const double H = sh, B = sb, C = stw, t = stf;
    if (SteelName(u"Ｃ-%g×%g×%g×%g", {H, B, C, t}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(B, {{0, 0}, {B, 0}, {t, 2}, {B - t, 2}});
        return;
    }
    if (_hyozityp == 2) {
        SteelStrip(H, {{0, 0}, {H, 0}, {C, 0}, {H - C, 0}, {t, 2}, {H - t, 2}});
        return;
    }
    SteelSection(LippedChannel(false), true);
}

namespace {

// The pair of channels from the first one: its lines, the same lines
// mirrored about x = B, its bends, the same bends moved by B.
TBuzaidanmenobj::Outline ChannelPair(const TBuzaidanmenobj::Outline& first, double B)
{
    TBuzaidanmenobj::Outline o;
    o.lines = first.lines;
    for (TBuzaidanmenobj::Outline::Line l : first.lines) {
        l.x1 = 2 * B - l.x1;
        l.x2 = 2 * B - l.x2;
        o.lines.push_back(l);
    }
    o.arcs = first.arcs;
    for (TBuzaidanmenobj::Outline::Arc a : first.arcs) {
        a.cx += B;
        o.arcs.push_back(a);
    }
    return o;
}

} // namespace

void TBuzaidanmenobj::Sub3_C2Seawase(uint8_t _hyozityp) { LippedChannelPair(true, _hyozityp); }

void TBuzaidanmenobj::Sub3_C2Mukai(uint8_t _hyozityp) { LippedChannelPair(false, _hyozityp); }

void TBuzaidanmenobj::LippedChannelPair(bool backToBack, uint8_t _hyozityp)
{
    const double H = sh, B = sb, C = stw, t = stf;
    if (SteelName(u"２Ｃ-%g×%g×%g×%g", {H, B, C, t}))
        return;
    if (_hyozityp == 1) {
        SteelStrip(2 * B, {{0, 0}, {B, 0}, {2 * B, 0}, {t, 2}, {B - t, 2}, {B + t, 2}, {2 * B - t, 2}});
        return;
    }
    if (_hyozityp == 2) {
        if (backToBack)
            SteelStrip(H, {{0, 0}, {H, 0}, {C, 0}, {H - C, 0}, {t, 2}, {H - t, 2}});
        else
            SteelStrip(H, {{0, 0}, {H, 0}, {t, 2}, {H - t, 2}});
        return;
    }
    // Back to back the webs meet at x = B, face to face the lips; the
    // anchor refers to the first channel.
    SteelSection(ChannelPair(LippedChannel(backToBack), B), false);
}
