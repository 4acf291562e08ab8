// Door and window elevations (kinds 51-56): a row of RFirstData15.Maisu
// units under one outline with its casing and sill drip, each unit with its
// reveal, its sashes, its opening mark and its extras. The six kinds share
// the skeleton and differ in the sash part; where their drawing routines
// differ, the routine takes the kind. All lengths are paper millimetres in
// the body's local frame (origin at the first frame's lower-left corner).

#include "commands/members/figures/member_figure_object.h"
#include "model/main_settings_records.h"

#include <cmath>

namespace {

using FittingOutline = TBuzaidanmenobj::Outline;

// Line type of the swing marks.
constexpr uint8_t kFittingSwingType = 6;

// Turns one fitting record into a single Outline. The constructor converts the record's real
// millimetres to paper lengths once; Build then draws the surround through Frame and walks the
// units from left to right, adding sashes, mullion, opening mark and extras to out_. Unit i starts
// at x = i * (u + m) and stands on y = 0. The drawing methods read the converted lengths and kind_
// and change nothing but out_, so a new length belongs in the constructor, before Build runs.
class ElevationFitting {
public:
    // The record is kept by reference and read again while drawing, so it must outlive this
    // object. The scale is a divisor throughout and must not be zero.
    ElevationFitting(const RFirstData15Record& d, double scale, uint8_t kind)
        : d_(d), S(scale), kind_(kind)
    {
        // With the reveal switched off c is 0, so the formulas below can add or subtract it
        // without testing the flag again.
        c = d.chiriHan ? d.chiri / S : 0.0;
        n = d.Maisu;
        m = d.HHoudatew / S;
        // With ZenW set, W is the width of the whole row and the units share what the mullions
        // leave. W = 1800, three units, 60 mullions at scale 50: (36 - 2 * 1.2) / 3 = 11.2 for
        // each unit. Otherwise W is the width of one unit. The test on n avoids a division by
        // zero.
        if (d.ZenW)
            u = n > 0 ? (d.W / S - (n - 1) * m) / n : 0.0;
        else
            u = d.W / S;
        // T runs over the reveals at both ends. Without ZenW, three units of 1800 with 60 mullions
        // at scale 50 give 5520 / 50 = 110.4, plus 2 * c.
        T = d.ZenW ? d.W / S + 2 * c : (n * d.W + (n - 1) * d.HHoudatew) / S + 2 * c;
        F = d.H / S;
        g = d.Gakuw / S;
        t = d.Waku_uw / S;
        b = d.Waku_dw / S;
        s = d.Waku_Lw / S;
        o = d.Waku_cw / S;
        dr = d.Mizukiri / S;
        // The dividing position counts for kind 53 alone. Elsewhere k stays 0, which Hiraki and
        // the sash code take as a split in the middle.
        k = kind == 53 ? d.Kaiichi / S : 0.0;
    }

    // Taking the two reveals off again leaves the row of units by itself, which is the width the
    // anchor needs.
    double BodyWidth() const { return T - 2 * c; }
    double BodyHeight() const { return F; }

    // out_ is not cleared here, so an object is good for one call; a second would add the same
    // lines again.
    FittingOutline Build()
    {
        // Frame also draws the reveal of the first unit, which is why the loop below adds reveals
        // from the second unit on.
        Frame();
        for (int i = 0; i < n; ++i) {
            const double x = i * (u + m);
            Sashes(x);
            if (i > 0) {
                // The gap before this unit runs from x - m to x. The mullion's sides stand c
                // inside it, leaving room for the reveals of both neighbours: with m = 1.2 and c =
                // 0.2 they lie at x - 1.0 and x - 0.2.
                Line(x - m + c, 0, x - m + c, F + c);
                Line(x - c, 0, x - c, F + c);
                if (d_.chiriHan)
                    Reveal(x);
            }
            // The mark spans the full unit, not the glass, so the rail and stile widths do not
            // move it.
            Hiraki(x, 0, x + u, F, k);
            Extras(x);
        }
        return out_;
    }

private:
    void Line(double x1, double y1, double x2, double y2, uint8_t typ = 0)
    {
        out_.line(x1, y1, x2, y2, typ);
    }

    // Four sides: bottom, top, left, right. The kind's variant lengthens one
    // side by e2 at its start and e1 at its end: the right side (kinds 51,
    // 52, 53, 55, 56 with flag 0), the top (54), the left side (56, flag not 0).
    void Box(double x1, double y1, double x2, double y2, double e1, double e2, uint8_t flag = 0)
    {
        if (kind_ == 54) {
            Line(x1, y1, x2, y1);
            // Here e1 lengthens the start and e2 the end, the other way round from the vertical
            // sides below. The sash code passes the stile width s for both, which carries the line
            // across the whole unit.
            Line(x1 - e1, y2, x2 + e2, y2);
            Line(x1, y1, x1, y2);
            Line(x2, y1, x2, y2);
            return;
        }
        Line(x1, y1, x2, y1);
        Line(x1, y2, x2, y2);
        if (kind_ == 56 && flag != 0) {
            // The lengthened side changes from right to left, for a sash whose meeting edge is on
            // its left.
            Line(x1, y1 - e2, x1, y2 + e1);
            Line(x2, y1, x2, y2);
        } else {
            Line(x1, y1, x1, y2);
            Line(x2, y1 - e2, x2, y2 + e1);
        }
    }

    // The glass line of a sash: a side only where its rail or stile has a
    // width. A q1 of 9 or more leaves the right side out (kinds 51, 53, 55).
    void Kamachi(double x1, double y1, double x2, double y2, double q1, double q2,
                 uint8_t flag = 0)
    {
        // A zero width in the record means that the rail or stile is not drawn, so its glass line
        // would fall on the edge of the sash and is left out.
        const bool bottom = d_.Waku_dw > 0, side = d_.Waku_Lw > 0;
        bool top = d_.Waku_uw > 0;
        double xs = x1;
        // In this branch q1 is a signal and not a length: callers pass 10 when the edge of the
        // overlapping sash, drawn separately, already closes the glass on the right.
        bool left = side, right = side && q1 < 9;
        double ry1 = y1, ry2 = y2;
        switch (kind_) {
        case 52:
            right = side;
            ry1 = y1 - q2;
            ry2 = y2 + q1;
            break;
        case 54:
            // The lower sash (flag 1) has its glass top at (F + o) / 2 - t, while the meeting line
            // lies at (F - o) / 2. With t equal to o the two coincide, and with a smaller t the
            // glass line would land inside the upper sash, so it is drawn only when t is larger
            // than o.
            top = top && (flag == 0 || t - o > 0.01);
            right = side;
            break;
        case 56:
            // For this kind q1 moves the start of the horizontal lines, while a flag of 9 or more
            // drops the left side.
            xs = x1 + q1;
            left = side && flag < 9;
            right = side;
            break;
        default:
            break;
        }
        if (bottom)
            Line(xs, y1, x2, y1);
        if (top)
            Line(xs, y2, x2, y2);
        if (left)
            Line(x1, y1, x1, y2);
        if (right)
            Line(x2, ry1, x2, ry2);
    }

    // Draws the opening mark chosen by the record's Hiraki number; other numbers draw nothing. The
    // arrows (1, 7, 8) have fixed real sizes and use the current line type, while the others
    // stretch with the rectangle and use the swing type.
    void Hiraki(double x1, double y1, double x2, double y2, double kk)
    {
        const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
        auto mm = [&](double v) { return v / S; };
        switch (d_.Hiraki) {
        case 1: {
            // These two kinds get a shorter arrow: at scale 50 it reaches 3.0 to either side of
            // the centre instead of 3.6.
            const bool small = kind_ == 52 || kind_ == 53;
            const double a = mm(small ? 150 : 180), bb = mm(small ? 80 : 90),
                         cc = mm(small ? 40 : 60);
            Line(xm - a, ym, xm + a, ym);
            Line(xm - a, ym, xm - bb, ym + cc);
            Line(xm + a, ym, xm + bb, ym - cc);
            break;
        }
        case 2:
            Line(x1, y2, xm, y1, kFittingSwingType);
            Line(x2, y2, xm, y1, kFittingSwingType);
            break;
        case 3:
            Line(x1, y2, x2, ym, kFittingSwingType);
            Line(x1, y1, x2, ym, kFittingSwingType);
            break;
        case 4:
            Line(x1, y1, x2, y2, kFittingSwingType);
            break;
        case 5: {
            // kk is measured from the unit's left edge. The tolerance treats a value near zero as
            // no position given, and the marks then meet at the middle.
            const double p = std::fabs(kk) < 0.0001 ? xm : x1 + kk;
            Line(x1, ym, p, y1, kFittingSwingType);
            Line(x2, ym, p, y1, kFittingSwingType);
            Line(x1, ym, p, y2, kFittingSwingType);
            Line(x2, ym, p, y2, kFittingSwingType);
            break;
        }
        case 6:
            Line(x1, y1, xm, y2, kFittingSwingType);
            Line(x2, y1, xm, y2, kFittingSwingType);
            break;
        case 7: {
            const double L = std::fabs(x1 - x2);
            // Two arrows centred on the quarter points, with a barb at the outer end of each, so
            // that they point away from each other.
            const double qa = x1 + L / 4, qb = x1 + 3 * L / 4;
            Line(qa - mm(120), ym, qa + mm(120), ym);
            Line(qa - mm(120), ym, qa - mm(30), ym + mm(60));
            Line(qb - mm(120), ym, qb + mm(120), ym);
            Line(qb + mm(120), ym, qb + mm(30), ym + mm(60));
            break;
        }
        case 8:
            Line(xm, ym - mm(180), xm, ym + mm(180));
            Line(xm, ym - mm(180), xm - mm(60), ym - mm(90));
            Line(xm, ym + mm(180), xm + mm(60), ym + mm(90));
            break;
        default:
            break;
        }
    }

    // Kind 51's small ventilation window, a strip 150 mm below the top.
    void Komado(double x1, double x2, double y2, double s1, double s2)
    {
        const double xm = (x1 + x2) / 2;
        const double ya = y2 - 150 / S, yb = ya - 30 / S;
        double xa = 0, xb = 0, xd = 0;
        // 1 puts the strip in the left sash and 2 in the right one; other values draw nothing.
        if (d_.Kankikomado == 1) {
            xa = x1 + s1;
            // With framed sashes the strip ends at the glass edge, o / 2 - s2 from the middle.
            // With s2 = 0 that would lie beyond the edge of the overlapping sash, so the strip
            // stops at that edge, -o / 2.
            xb = xm + (s2 != 0 ? o / 2 - s2 : -o / 2);
            xd = (x1 + xm) / 2;
        } else if (d_.Kankikomado == 2) {
            xa = xm + s1 - o / 2;
            xb = x2 - s2;
            xd = (xa + xb) / 2;
        } else {
            return;
        }
        Line(xa, ya, xb, ya);
        Line(xa, yb, xb, yb);
        // The upright divides the field between the strip and the top of the glass.
        Line(xd, y2, xd, ya);
    }

    // The middle rail across the glass of every sash of the unit.
    void NakaSan(double x1, double y1, double x2, double s1, double s2)
    {
        if (!d_.NakaSanHan)
            return;
        // The rail's height counts from y1, which Extras sets to the top of the bottom rail even
        // when the sashes have no frames.
        const double ya = y1 + d_.NakaSanH / S, yb = ya + d_.NakaSanW / S;
        const double L = std::fabs(x1 - x2), xm = (x1 + x2) / 2;
        auto sash = [&](double from, double to) {
            Line(from, ya, to, ya);
            Line(from, yb, to, yb);
        };
        switch (kind_) {
        case 51: {
            // The same choice as in Komado: the glass edge for framed sashes, the overlapping
            // sash's edge for plain ones.
            const double v = s2 != 0 ? o / 2 - s2 : -o / 2;
            sash(x1 + s1, xm + v);
            sash(xm + s1 - o / 2, x2 - s2);
            break;
        }
        case 52:
            sash(x1 + s1, x2 - s2);
            break;
        case 53: {
            // The split must match the one in Sashes, or the rail would miss the stiles beside the
            // dividing line.
            const double p = k > 0 ? x1 + k : xm;
            sash(x1 + s1, p - s2);
            sash(p + s1, x2 - s2);
            break;
        }
        case 55: {
            const double a = x1 + L / 3, a2 = x1 + 2 * L / 3;
            // A wide stile ends the rail at the glass edge: s2 = 1.0 and o = 0.8 give v = -0.6.
            // Otherwise it ends at the meeting line, -0.4.
            const double v = s2 > o / 2 ? o / 2 - s2 : -o / 2;
            sash(x1 + s1, a + v);
            sash(a + s2 - o / 2, a2 + v);
            sash(a2 + s1 - o / 2, x2 - s2);
            break;
        }
        case 56: {
            const double a = x1 + L / 4, a2 = x1 + L / 2, a3 = x1 + 3 * L / 4;
            // v is the distance kept from the quarter lines on both sides, so it is subtracted at
            // the end of a rail and added at its start.
            const double v = s2 > o ? s2 - o / 2 : o / 2;
            sash(x1 + s1, a - v);
            sash(a3 + v, x2 - s2);
            sash(a + v, a2 - s1);
            sash(a2 + s1, a3 - v);
            break;
        }
        default:
            break;
        }
    }

    // Kind 52's hatch, down from the top at its pitch.
    void GHatch(double x1, double y1, double x2, double y2)
    {
        double p = 0;
        // The early return for other values also keeps a zero pitch out of the division below.
        if (d_.GHatch == 1)
            p = 75 / S;
        else if (d_.GHatch == 2)
            p = 45 / S;
        else
            return;
        // The count is cut to whole pitches and the remainder stays at the bottom: 40 high at a
        // pitch of 1.5 gives 26 lines, the last one 39 below the top. The loop starts at 1 because
        // the top line belongs to the sash or frame.
        const long count = static_cast<long>(std::fabs(y2 - y1) / p);
        for (long j = 1; j <= count; ++j)
            Line(x1, y2 - j * p, x2, y2 - j * p);
    }

    void Frame()
    {
        // Gakukazu picks the casing: 1 at the two sides, 2 at the sides and top, 3 all round,
        // anything else none. Box gets no extensions here, so it draws the same plain rectangle
        // for all six kinds.
        switch (d_.Gakukazu) {
        case 1:
            Box(-c, -dr, T - c, F + c, 0, 0);
            Line(-g - c, 0, -g - c, F + c);
            Line(T + g - c, 0, T + g - c, F + c);
            break;
        case 2:
            Line(-c, 0, -c, F + c);
            Line(T - c, 0, T - c, F + c);
            Line(-c, F + c, T - c, F + c);
            // With this casing the drip runs out under the side casings, so the bottom line is
            // drawn at the casing's width instead of through Box.
            Line(-g - c, -dr, T + g - c, -dr);
            Line(-g - c, -dr, -g - c, F + c + g);
            Line(-g - c, F + c + g, T + g - c, F + c + g);
            Line(T + g - c, -dr, T + g - c, F + c + g);
            break;
        case 3:
            Box(-c, -dr, T - c, F + c, 0, 0);
            Box(-g - c, -g - dr, T + g - c, F + c + g, 0, 0);
            break;
        default:
            Box(-c, -dr, T - c, F + c, 0, 0);
            break;
        }
        // The outline's bottom edge has moved down by dr, so the sill itself needs its own line at
        // y = 0, as wide as the drip below it.
        if (d_.Mizukiri > 0) {
            if (d_.Gakukazu == 2)
                Line(-g - c, 0, T + g - c, 0);
            else
                Line(-c, 0, T - c, 0);
        }
        if (d_.chiriHan)
            Reveal(0);
    }

    // Three sides are enough, as the unit stands on the sill line.
    void Reveal(double x)
    {
        Line(x, 0, x, F);
        Line(x + u, 0, x + u, F);
        Line(x, F, x + u, F);
    }

    void Sashes(double x)
    {
        const uint8_t kh = d_.KamachiHan;
        switch (kind_) {
        case 51:
            if (kh == 1) {
                // The extensions t and b stretch the right side from the glass height to the full
                // height: it runs from b - b = 0 to F - t + t = F and so serves as the meeting
                // line too.
                Box(x + s, b, x + (u - o) / 2, F - t, t, b);
                Box(x + u / 2 - o / 2 + s, b, x + u - s, F - t, 0, 0);
            } else if (kh == 2) {
                // The left sash passes behind the right one, whose edge is at (u - o) / 2. Its
                // glass edge at (u + o) / 2 - s shows only if s is larger than o; otherwise the
                // glass is cut at the overlapping edge and its right side is left to the meeting
                // line below.
                if (s - o > 0)
                    Kamachi(x + s, b, x + (u + o) / 2 - s, F - t, 0, 0);
                else
                    Kamachi(x + s, b, x + (u - o) / 2, F - t, 10, 0);
                Kamachi(x + u / 2 - o / 2 + s, b, x + u - s, F - t, 0, 0);
            }
            // Box has already drawn the meeting line in this case.
            if (kh == 1)
                break;
            Line(x + (u - o) / 2, 0, x + (u - o) / 2, F);
            break;
        case 52:
            if (kh != 0) {
                Kamachi(x + s, b, x + u - s, F - t, 0, 0);
                GHatch(x + s, b, x + u - s, F - t);
            } else {
                // Without a sash frame the hatch covers the whole unit.
                GHatch(x, 0, x + u, F);
            }
            break;
        case 53: {
            const double p = k > 0 ? k : u / 2;
            if (kh != 0) {
                Box(x + s, b, x + p - s, F - t, 0, 0);
                Box(x + p + s, b, x + u - s, F - t, 0, 0);
            }
            Line(x + p, 0, x + p, F);
            break;
        }
        case 54:
            if (kh == 1) {
                // The lower sash's top line is lengthened by s at both ends and becomes the
                // full-width meeting line, so this case leaves before the separate line below.
                Box(x + s, b, x + u - s, (F + o) / 2 - t, s, s);
                Box(x + s, (F - o) / 2 + b, x + u - s, F - t, 0, 0);
                break;
            }
            if (kh == 2) {
                Kamachi(x + s, b, x + u - s, (F + o) / 2 - t, s, s, 1);
                Kamachi(x + s, (F - o) / 2 + b, x + u - s, F - t, 0, 0, 0);
            }
            Line(x, (F - o) / 2, x + u, (F - o) / 2);
            break;
        case 55:
            if (kh == 1) {
                // As with kind 51, the first two sashes carry the meeting lines as lengthened
                // right sides, and the case ends before the separate ones.
                Box(x + s, b, x + u / 3 - o / 2, F - t, t, b);
                Box(x + u / 3 + s - o / 2, b, x + 2 * u / 3 - o / 2, F - t, t, b);
                Box(x + 2 * u / 3 + s - o / 2, b, x + u - s, F - t, 0, 0);
                break;
            }
            if (kh == 2) {
                // Both covered sashes follow the overlap rule of kind 51, each against the sash to
                // its right.
                if (s - o > 0) {
                    Kamachi(x + s, b, x + u / 3 + o / 2 - s, F - t, 0, 0);
                    Kamachi(x + u / 3 + s - o / 2, b, x + 2 * u / 3 + o / 2 - s, F - t, 0, 0);
                } else {
                    Kamachi(x + s, b, x + u / 3 - o / 2, F - t, 10, 0);
                    Kamachi(x + u / 3 + s - o / 2, b, x + 2 * u / 3 - o / 2, F - t, 10, 0);
                }
                Kamachi(x + 2 * u / 3 + s - o / 2, b, x + u - s, F - t, 0, 0);
            }
            Line(x + u / 3 - o / 2, 0, x + u / 3 - o / 2, F);
            Line(x + 2 * u / 3 - o / 2, 0, x + 2 * u / 3 - o / 2, F);
            break;
        case 56:
            if (kh == 1) {
                Box(x + s, b, x + u / 4 - o / 2, F - t, t, b, 0);
                Box(x + u / 4 + s - o / 2, b, x + u / 2 - s, F - t, 0, 0, 0);
                Box(x + u / 2 + s, b, x + 3 * u / 4 - o / 2, F - t, 0, 0, 1);
                Box(x + 3 * u / 4 + s - o / 2, b, x + u - s, F - t, t, b, 1);
                // None of the four boxes has a side on the centre, so this line is needed here as
                // well.
                Line(x + u / 2, 0, x + u / 2, F);
                break;
            }
            if (kh == 2) {
                if (s >= o) {
                    Kamachi(x + s, b, x + u / 4 + o / 2 - s, F - t, 0, 0, 0);
                    Kamachi(x + 3 * u / 4 + s - o / 2, b, x + u - s, F - t, 0, 0, 0);
                } else {
                    Kamachi(x + s, b, x + u / 4 - o / 2, F - t, 0, 0, 0);
                    const double w1 = s >= o / 2 ? s - o / 2 : 0.0;
                    const double w2 = s >= o / 2 ? s : o / 2;
                    Kamachi(x + 3 * u / 4 + w1, b, x + u - s, F - t, w2, 0, 10);
                }
                Kamachi(x + u / 4 + s - o / 2, b, x + u / 2 - s, F - t, 0, 0, 0);
                Kamachi(x + u / 2 + s, b, x + 3 * u / 4 + o / 2 - s, F - t, 0, 0, 0);
            }
            Line(x + u / 4 - o / 2, 0, x + u / 4 - o / 2, F);
            Line(x + u / 2, 0, x + u / 2, F);
            Line(x + 3 * u / 4 + o / 2, 0, x + 3 * u / 4 + o / 2, F);
            break;
        default:
            break;
        }
    }

    // The small window and the middle rail take the unit's sash rectangle.
    void Extras(double x)
    {
        // Neither extra is drawn for the sashes that stand one above the other.
        if (kind_ == 54)
            return;
        // Plain sashes have no rails or stiles, so the extras reach to the unit's edges; zero
        // widths also select the plain branches in Komado and NakaSan.
        const bool plain = d_.KamachiHan == 0;
        const double y2 = plain ? F : F - t;
        const double s1 = plain ? 0.0 : s, s2 = plain ? 0.0 : s;
        if (kind_ == 51)
            Komado(x, x + u, y2, s1, s2);
        NakaSan(x, b, x + u, s1, s2);
    }

    const RFirstData15Record& d_;
    double S;
    uint8_t kind_;
    // Paper lengths: c reveal, m mullion gap, u unit width, T row width with both end reveals, F
    // height, g casing, t top rail, b bottom rail, s stile, o meeting stile and overlap, dr drip,
    // k dividing position.
    double c = 0, m = 0, u = 0, T = 0, F = 0, g = 0, t = 0, b = 0, s = 0, o = 0, dr = 0, k = 0;
    int n = 0;
    FittingOutline out_;
};

} // namespace

// One elevation: the body (the row of frames without reveal, casing and
// drip) is anchored, the rest sticks out beyond it.
static void BuildElevation(TBuzaidanmenobj& obj, uint8_t kind)
{
    ElevationFitting e(RFirstData15, obj.Scale, kind);
    // The body size is known from the constructor, so the anchor can be set before the lines are
    // built and placed. The third argument is 0 because the anchor takes no account of the casing.
    obj.KitenIchi(e.BodyWidth(), e.BodyHeight(), 0);
    obj.PlaceFitting(e.Build());
}

// The argument is ignored by all six entries; the kind is fixed by the method itself.
void TBuzaidanmenobj::Sub51_Hikitigai2(uint8_t) { BuildElevation(*this, 51); }
void TBuzaidanmenobj::Sub52_Katabiraki(uint8_t) { BuildElevation(*this, 52); }
void TBuzaidanmenobj::Sub53_Ryoubiraki(uint8_t) { BuildElevation(*this, 53); }
void TBuzaidanmenobj::Sub54_Zyougemado(uint8_t) { BuildElevation(*this, 54); }
void TBuzaidanmenobj::Sub55_Hikitigai3(uint8_t) { BuildElevation(*this, 55); }
void TBuzaidanmenobj::Sub56_Hikitigai4(uint8_t) { BuildElevation(*this, 56); }
