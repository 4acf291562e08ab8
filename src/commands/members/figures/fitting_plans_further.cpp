// The further door and window plans (kinds 69-77): outward-tilting sashes,
// fixed lights and shutters in rows of panes, automatic sliding doors in rows
// of units, and the single figures of the folding door, the sill flashing,
// the bare casing and the timber single sliding door. They share the plans'
// frame: real millimetres over the scale, x along the wall from the first
// pane's left edge, y across it from the casings' face.

#include "commands/members/figures/fitting_plan_builder.h"

#include "kernel/geometry/points.h"
#include "model/main_settings_records.h"

#include <cmath>
#include <vector>

namespace fittingplan {

namespace {

// Kind 74 draws a leaf pair for about every 450 mm of width; a width of more
// than 450 m would ask for thousands of pairs at every mouse move.
constexpr int kMostLeafPairs = 1000;

} // namespace

// Each pane runs from a to b, and the panes follow at a pitch of P + M, so pane 1 starts at 0 and
// pane 2 at P + M. The opening is stepped: the line on the face y = 0 stops at a and b, while the
// jambs and the line at y = D sit 15 further out on both sides.
void PlanBuilder::TiltSash(const Panes& g)
{
    const double D = g.D, c = D / 2, f = mm(15), s = mm(35), h = mm(17.5);
    for (int i = 1; i <= g.n; ++i) {
        const double a = (i - 1) * (g.P + g.M), b = a + g.P;
        const double eL = EndLeft(g, i), eR = EndRight(g, i);
        HeimenSen_Add(col1, true, a, 0, a - eL, 0);
        HeimenSen_Add(col1, true, a - f, D, a - eL, D);
        HeimenSen_Add(col1, true, a - f, 0, a - f, D);
        // The stile is a section 50 by 35 on the centre line: from 15 outside a to 35 inside it,
        // and 17.5 either side of c. Its outer end has no line of its own, because the jamb at a -
        // f closes it; both have to move together.
        HeimenSen_Add(col1, true, a - f, c - h, a + s, c - h);
        HeimenSen_Add(col1, true, a - f, c + h, a + s, c + h);
        HeimenSen_Add(col1, true, a + s, c - h, a + s, c + h);
        HeimenSen_Add(col1, true, b, 0, b + eR, 0);
        HeimenSen_Add(col1, true, b + f, D, b + eR, D);
        HeimenSen_Add(col1, true, b + f, 0, b + f, D);
        HeimenSen_Add(col1, true, b + f, c + h, b - s, c + h);
        HeimenSen_Add(col1, true, b + f, c - h, b - s, c - h);
        HeimenSen_Add(col1, true, b - s, c + h, b - s, c - h);
        HeimenSen_Add(col1, true, a + s, c, b - s, c);
        HeimenSen_Add(col2, true, a - f, D, b + f, D);
        HeimenSen_Add(col2, true, a, 0, b, 0);
    }
    // The row is handed over 15 wider at both ends to match the jambs at a - f and b + f.
    // FixedLight and Shutter have their jambs at a and b and so pass 0 and g.R.
    RowEnds(-mm(15), g.R + mm(15));
}

// Same pane loop as TiltSash, but without the step and the stiles: the jambs stand at a and b
// through the full depth and the pane line runs from one to the other.
void PlanBuilder::FixedLight(const Panes& g)
{
    const double D = g.D, c = D / 2;
    for (int i = 1; i <= g.n; ++i) {
        const double a = (i - 1) * (g.P + g.M), b = a + g.P;
        const double eL = EndLeft(g, i), eR = EndRight(g, i);
        HeimenSen_Add(col1, true, a, 0, a - eL, 0);
        HeimenSen_Add(col1, true, a, D, a - eL, D);
        HeimenSen_Add(col1, true, a, 0, a, D);
        HeimenSen_Add(col1, true, b, 0, b + eR, 0);
        HeimenSen_Add(col1, true, b, D, b + eR, D);
        HeimenSen_Add(col1, true, b, 0, b, D);
        HeimenSen_Add(col1, true, a, c, b, c);
        HeimenSen_Add(col2, true, a, D, b, D);
        HeimenSen_Add(col2, true, a, 0, b, 0);
    }
    RowEnds(0, g.R);
}

// The jambs are two stubs of 15 from the faces, which leaves a slot D - 30 deep between them. The
// shutter's line on the centre runs 15 into that slot on both sides, hence a - t to b + t.
void PlanBuilder::Shutter(const Panes& g)
{
    const double D = g.D, c = D / 2, t = mm(15);
    for (int i = 1; i <= g.n; ++i) {
        const double a = (i - 1) * (g.P + g.M), b = a + g.P;
        const double eL = EndLeft(g, i), eR = EndRight(g, i);
        HeimenSen_Add(col1, true, a, 0, a - eL, 0);
        HeimenSen_Add(col1, true, a, D, a - eL, D);
        // The mullion's centre line comes from the pane before the last one.
        if (!(g.n >= 2 && i == g.n))
            HeimenSen_Add(col1, true, a - eL, 0, a - eL, D);
        HeimenSen_Add(col1, true, a, 0, a, t);
        HeimenSen_Add(col1, true, a, D - t, a, D);
        HeimenSen_Add(col1, true, b, 0, b + eR, 0);
        HeimenSen_Add(col1, true, b, D, b + eR, D);
        HeimenSen_Add(col1, true, b + eR, 0, b + eR, D);
        HeimenSen_Add(col1, true, b, 0, b, t);
        HeimenSen_Add(col1, true, b, D - t, b, D);
        HeimenSen_Add(col1, true, a - t, c, b + t, c);
    }
    RowEnds(0, g.R);
}

// A box 50 wide and 2h deep around xp, with a third line along c. AutoDoor ends its panel lines at
// q = 25 from xp, so w and q must stay equal, or those lines would run into the post or stop short
// of it.
void PlanBuilder::Post(double xp, double c, double h)
{
    const double w = mm(25);
    HeimenSen_Add(col1, true, xp - w, c - h, xp + w, c - h);
    HeimenSen_Add(col1, true, xp - w, c, xp + w, c);
    HeimenSen_Add(col1, true, xp - w, c + h, xp + w, c + h);
    HeimenSen_Add(col1, true, xp - w, c - h, xp - w, c + h);
    HeimenSen_Add(col1, true, xp + w, c - h, xp + w, c + h);
}

// Kind 72 has two leaves meeting in the middle of each unit, kind 73 one leaf closing on the right
// jamb. The mirrored hand is not drawn separately: the row is laid out the usual way and its
// finished lines are reflected at the end.
void PlanBuilder::AutoDoor(int kind, const Panes& g)
{
    const double D = g.D, c = D / 2, U = g.P;
    // The posts stand 50 either side of the centre line in a wall deeper
    // than 100 (real), 2 inside the faces otherwise; the leaves run halfway.
    const double h = d_.Mikomi > 100 ? mm(50) : D / 2 - mm(2), k = h / 2;
    const double s = mm(50), q = mm(25), meet = mm(180);
    const bool mirrored = kind == 73 && d_.H_Hanten == 1;
    // Marks where this call's lines begin, so that the reflection below leaves lines already in
    // the output where they are.
    const size_t first = out.lines.size();
    for (int i = 1; i <= g.n; ++i) {
        const double a = (i - 1) * (U + g.M), b = a + U;
        const double eL = EndLeft(g, i), eR = EndRight(g, i);
        auto leftPiece = [&] {
            HeimenSen_Add(col1, true, a, 0, a - eL, 0);
            HeimenSen_Add(col1, true, a, D, a - eL, D);
            HeimenSen_Add(col1, true, a, 0, a, D);
        };
        auto rightPiece = [&] {
            HeimenSen_Add(col1, true, b, 0, b + eR, 0);
            HeimenSen_Add(col1, true, b, D, b + eR, D);
            HeimenSen_Add(col1, true, b, 0, b, D);
        };
        // A leaf's stile at x reaching `dir` x 50 along the wall.
        auto stile = [&](double x, double dir) {
            HeimenSen_Add(col1, true, x, c, x + dir * s, c);
            HeimenSen_Add(col1, true, x, c - h, x + dir * s, c - h);
            HeimenSen_Add(col1, true, x + dir * s, c, x + dir * s, c - h);
        };
        auto sills = [&] {
            HeimenSen_Add(col2, true, a, D, b, D);
            HeimenSen_Add(col2, true, a, 0, b, 0);
        };
        if (kind == 72) {
            // In a unit of 4000 the leaves meet at 2000 and the posts stand at 1000 and 3000. The
            // mark crosses the centre line there by 180 either way.
            const double m = a + U / 2;
            leftPiece();
            Post(a + U / 4, c, h);
            stile(m, -1);
            stile(m, 1);
            HeimenSen_Add(col1, true, m, c - meet, m, c + meet);
            Post(a + 3 * U / 4, c, h);
            rightPiece();
            // Fixed panels, from jamb to post, lie at c + k, and moving leaves, from post to
            // stile, at c - k, so the two are told apart by their side of the centre line. With
            // Mikomi 120, h is 50 and k is 25.
            HeimenSen_Add(col1, true, a, c + k, a + U / 4 - q, c + k);
            HeimenSen_Add(col1, true, a + U / 4 + q, c - k, m - s, c - k);
            HeimenSen_Add(col1, true, m + s, c - k, a + 3 * U / 4 - q, c - k);
            HeimenSen_Add(col1, true, a + 3 * U / 4 + q, c + k, b, c + k);
            sills();
        } else {
            leftPiece();
            Post(a + U / 2, c, h);
            stile(b, -1);
            rightPiece();
            // The middle of the leaf's half: in a unit of 4000 the post stands at 2000 and the
            // mark at 3000.
            const double xm = a + 3 * U / 4;
            if (mirrored)
                HeimenSen_Add(col1, true, xm, c + meet, xm, c - meet);
            else
                HeimenSen_Add(col1, true, xm, c - meet, xm, c + meet);
            HeimenSen_Add(col1, true, a, c + k, a + U / 2 - q, c + k);
            HeimenSen_Add(col1, true, a + U / 2 + q, c - k, b - s, c - k);
            sills();
        }
    }
    if (mirrored)
        for (size_t i = first; i < out.lines.size(); ++i) {
            // Reflects about the middle of the total width: with T = 5000, a line from 0 to 1000
            // becomes one from 5000 to 4000. It must wait until all units are drawn, since it also
            // reverses their order. RowEnds follows with 0 and T, two ends that a reflection would
            // merely exchange.
            out.lines[i].x1 = g.T - out.lines[i].x1;
            out.lines[i].x2 = g.T - out.lines[i].x2;
        }
    RowEnds(0, g.T);
}

void PlanBuilder::SillFlashing(const Panes& g)
{
    // Across the whole row and its frames, open toward the face y = 0.
    const double D = g.D, F = g.F;
    // The number of panes plays no part here. The ends lie F beyond the row, so at scale 1 a row
    // of 3000 with F = 30 gives a line of 3060.
    HeimenSen_Add(col1, true, -F, D, g.R + F, D);
    HeimenSen_Add(col1, true, -F, 0, -F, D);
    HeimenSen_Add(col1, true, g.R + F, 0, g.R + F, D);
}

// P, H and e come back divided by the scale, while real keeps the width in millimetres, because
// FoldingDoor chooses its layout by real size.
PlanBuilder::Door PlanBuilder::SingleSize(int kind) const
{
    Door f;
    double real = d_.W;
    if (kind == 74) {
        // Both casings come off the width: W = 900 with HG_w = 25 leaves 850. Kind 74 does this
        // only with HG_Han set; kind 76 does not look at that flag.
        if (d_.WsunSoNa == 1 && d_.HG_Han)
            real -= 2 * d_.HG_w;
        f.e = d_.HG_Han ? mm(d_.HG_w) : 0.0;
    } else if (kind == 76) {
        if (d_.WsunSoNa == 1)
            real -= 2 * d_.HG_w;
        f.e = mm(d_.HG_w);
    } else { // 77
        // The deduction needs both flags; otherwise the width is two leaves plus 50. W = 800 gives
        // 1650, from which TimberSingleSliding makes two leaves of 850 that overlap by 50.
        real = d_.WsunSoNa == 1 && d_.HG_Han ? d_.W - 2 * d_.HG_w : 2 * d_.W + 50;
        f.e = d_.HG_Han ? mm(d_.HG_w) : 0.0;
    }
    // Has to follow the branches above, because it overrides the e that each of them sets.
    if (d_.WakuSoNa)
        f.e = 0;
    f.P = mm(real);
    f.H = mm(d_.HG_H);
    f.real = real;
    return f;
}

namespace {

// The span of a folded leaf pair: both leaves of length L rising at 75
// degrees, each 20 (real) thick.
double LeafPairSpan(double L, double thickness)
{
    // The thickness must be in the same unit as L. At scale 1, L = 450 gives 2 * (116.5 + 19.3),
    // about 271.6.
    return 2 * (L * std::cos(75 * kDegToRad) + thickness * std::cos(15 * kDegToRad));
}

} // namespace

// The first leaf is a rectangle rising at 75 degrees from (x0, y0), its thickness laid off at
// right angles along (cos 15, -sin 15); the second is its mirror image from x0 + span. As span is
// twice Lc + tc, their upper corners touch in the middle.
double PlanBuilder::FoldedPair(double x0, double y0, double L)
{
    const double Lc = L * std::cos(75 * kDegToRad), Ls = L * std::sin(75 * kDegToRad);
    const double tc = mm(20) * std::cos(15 * kDegToRad), ts = mm(20) * std::sin(15 * kDegToRad);
    const double span = LeafPairSpan(L, mm(20)), x2 = x0 + span;
    HeimenSen_Add(col1, true, x0, y0, x0 + Lc, y0 + Ls);
    HeimenSen_Add(col1, true, x0, y0, x0 + tc, y0 - ts);
    HeimenSen_Add(col1, true, x0 + tc, y0 - ts, x0 + Lc + tc, y0 + Ls - ts);
    HeimenSen_Add(col1, true, x0 + Lc, y0 + Ls, x0 + Lc + tc, y0 + Ls - ts);
    HeimenSen_Add(col1, true, x2, y0, x2 - Lc, y0 + Ls);
    HeimenSen_Add(col1, true, x2, y0, x2 - tc, y0 - ts);
    HeimenSen_Add(col1, true, x2 - tc, y0 - ts, x2 - Lc - tc, y0 + Ls - ts);
    HeimenSen_Add(col1, true, x2 - Lc, y0 + Ls, x2 - Lc - tc, y0 + Ls - ts);
    return span;
}

// Chooses a leaf length and a list of left edges, then draws a pair at each. At scale 1 a width of
// 1800 gives L = 450, a span of 271.6 and pairs at 0 and 1528.4, one against each end.
void PlanBuilder::FoldingDoor(const Door& f)
{
    const double P = f.P, Dp = f.H, y0 = Dp - mm(20);
    // The leaf length and the pairs' places follow the real width, the
    // bounds inclusive; between 3641 and 4551 the pairs keep the eighths.
    double L = 0;
    std::vector<double> at;
    if (f.real <= 1100) {
        L = P / 2;
        at = {0};
    } else if (f.real <= 1821) {
        L = P / 4;
        const double s = LeafPairSpan(L, mm(20));
        at = {0, P - s};
    } else if (f.real <= 2731) {
        L = P / 6;
        const double s = LeafPairSpan(L, mm(20));
        at = {0, s, P - s};
    } else if (f.real <= 3641) {
        L = P / 8;
        const double s = LeafPairSpan(L, mm(20));
        at = {0, s, P - 2 * s, P - s};
    } else if (f.real <= 4551) {
        L = P / 8;
        const double s = LeafPairSpan(L, mm(20));
        at = {0, s, 2 * s, P - 2 * s, P - s};
    } else {
        // One leaf per 450 (an even count), drawn as N + 1 pairs side by
        // side: a symbol of the door, not a measure of it.
        const double per = std::trunc(f.real / 450);
        // The limit is applied before the cast, so a huge width cannot overflow the int. It is
        // even, so the rounding up below cannot pass it.
        int N = per >= kMostLeafPairs ? kMostLeafPairs : per > 0 ? static_cast<int>(per) : 0;
        if (N % 2 != 0)
            ++N;
        // N is not zero here, since a width above 4551 gives at least 10. A width of 5000 gives
        // 11, rounded up to 12, and so a leaf of 416.7 and 13 pairs.
        L = P / N;
        const double s = LeafPairSpan(L, mm(20));
        for (int i = 0; i <= N; ++i)
            at.push_back(i * s);
    }
    for (double x0 : at)
        FoldedPair(x0, y0, L);
    // The two lines bound a band 36 deep. The pairs start 20 inside Dp and their lowest corners
    // reach about 5.2 further, so their feet stay within it.
    HeimenSen_Add(col2, true, 0, Dp, P, Dp);
    HeimenSen_Add(col2, true, 0, Dp - mm(36), P, Dp - mm(36));
    HeimenSen_Add(col1, true, P / 2, Dp / 2 - mm(140), P / 2, Dp / 2 + mm(140));
    HeimenHouraku(Envelope::Timber, 0, 0, P, 0);
    HeimenWaku(1, 0, Dp / 2, P, Dp / 2);
}

// Two face lines, the envelope line and the casing boxes at half the depth, with no leaf and no
// mark.
void PlanBuilder::CasingOnly(const Door& f)
{
    const double P = f.P, Dp = f.H;
    HeimenSen_Add(col2, true, 0, 0, P, 0);
    HeimenSen_Add(col2, true, 0, Dp, P, Dp);
    HeimenHouraku(Envelope::Timber, 0, 0, P, 0);
    WakuBoxes(0, Dp / 2, P, Dp / 2);
}

void PlanBuilder::TimberSingleSliding(const Door& f)
{
    const double U = f.P, Dp = f.H, K = mm(d_.Mikomi);
    const double yt = Dp - mm(20), yb = Dp - K - mm(20), q = mm(25);
    // Mirroring swaps which leaf is drawn hidden and moves the tick; the
    // outlines stay where they are.
    const bool mirrored = d_.H_Hanten == 1;
    // typA styles the left leaf and typB the right one; 3 is the hidden type. Unmirrored, the left
    // leaf is the hidden one.
    const uint8_t typA = mirrored ? 0 : 3, typB = mirrored ? 3 : 0;
    HeimenSen_Add(col1, true, 0, yt, U / 2, yt, typA);
    HeimenSen_Add(col1, true, 0, yb, U / 2 + q, yb, typA);
    HeimenSen_Add(col1, true, 0, yt, 0, yb, typA);
    HeimenSen_Add(col1, true, U / 2 + q, yt, U / 2 + q, yb, typA);
    HeimenSen_Add(col1, true, U / 2 - q, yt, U, yt, typB);
    HeimenSen_Add(col1, true, U / 2 - q, yb, U, yb, typB);
    HeimenSen_Add(col1, true, U / 2 - q, yt, U / 2 - q, yb, typB);
    HeimenSen_Add(col1, true, U, yt, U, yb, typB);
    HeimenSen_Add(col2, true, 0, 0, U, 0);
    HeimenSen_Add(col2, true, 0, Dp, U, Dp);
    // The tick stands in the middle of the visible leaf's part beyond the overlap. With U = 1650
    // that part runs from 850 to 1650 and the tick is at 1250; mirrored, it is at 400, between 0
    // and 800.
    const double xt = mirrored ? U / 4 - mm(12.5) : 3 * U / 4 + mm(12.5);
    HeimenSen_Add(col1, true, xt, Dp / 2 - mm(140), xt, Dp / 2 + mm(140));
    HeimenHouraku(Envelope::Timber, 0, 0, U, 0);
    HeimenWaku(1, 0, Dp / 2, U, Dp / 2);
}

} // namespace fittingplan

namespace {

using fittingplan::PlanBuilder;

// The sizes come first, as both KitenIchi and the drawing need them, and PlaceFitting comes last
// because it takes the finished lines. The builder is new on each call, so nothing carries over
// from the previous figure.
void BuildPaneRow(TBuzaidanmenobj& obj, int kind)
{
    PlanBuilder p(RFirstData15, obj.Scale);
    const PlanBuilder::Panes g = p.PaneRow(kind);
    obj.KitenIchi(g.T, g.D, g.e);
    switch (kind) {
    case 69: p.TiltSash(g); break;
    case 70: p.FixedLight(g); break;
    case 71: p.Shutter(g); break;
    case 75: p.SillFlashing(g); break;
    // Kinds 72 and 73 arrive here; AutoDoor tells them apart itself.
    default: p.AutoDoor(kind, g); break;
    }
    obj.PlaceFitting(p.out);
}

// Keeps the same order as BuildPaneRow, with one Door size in place of a row of panes.
void BuildSingleFigure(TBuzaidanmenobj& obj, int kind)
{
    PlanBuilder p(RFirstData15, obj.Scale);
    const PlanBuilder::Door f = p.SingleSize(kind);
    obj.KitenIchi(f.P, f.H, f.e);
    if (kind == 74)
        p.FoldingDoor(f);
    else if (kind == 76)
        p.CasingOnly(f);
    else
        p.TimberSingleSliding(f);
    obj.PlaceFitting(p.out);
}

} // namespace

void TBuzaidanmenobj::Sub69_Sotodaosi(uint8_t) { BuildPaneRow(*this, 69); }
void TBuzaidanmenobj::Sub70_Fix(uint8_t) { BuildPaneRow(*this, 70); }
void TBuzaidanmenobj::Sub71_Syatta(uint8_t) { BuildPaneRow(*this, 71); }
void TBuzaidanmenobj::Sub72_ZidouDoaRyohiki(uint8_t) { BuildPaneRow(*this, 72); }
void TBuzaidanmenobj::Sub73_ZidouDoaKatahiki(uint8_t) { BuildPaneRow(*this, 73); }
void TBuzaidanmenobj::Sub74_Orido(uint8_t) { BuildSingleFigure(*this, 74); }
// Drawn as a single outline, yet it goes through the row builder, because its length depends on
// the row's R and F.
void TBuzaidanmenobj::Sub75_Mizukiri(uint8_t) { BuildPaneRow(*this, 75); }
void TBuzaidanmenobj::Sub76_Gakunomi(uint8_t) { BuildSingleFigure(*this, 76); }
void TBuzaidanmenobj::Sub77_Hiki1Moku(uint8_t) { BuildSingleFigure(*this, 77); }
