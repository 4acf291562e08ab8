// Door and window plans (kinds 61-77): the fitting as cut through the wall;
// here the drawing routines they share and the sliding kinds.
// x runs along the wall from the opening's left edge, y across it from the
// face the casings stand on (they lie below it, the frames above). The
// fitting's own lines are marked for the envelope processing, which leaves
// them alone and joins the wall lines to the unmarked envelope lines instead.
// Sizes are real millimetres divided by the scale, constants too.

#include "commands/members/figures/fitting_plan_builder.h"

#include "model/main_settings_records.h"

namespace fittingplan {

// Copies the two pen colours but keeps the record by reference, so sizes and switches are read
// when a routine runs and the record must outlive the builder. The drawing routines append to out,
// which the caller places once they are done.
PlanBuilder::PlanBuilder(const RFirstData15Record& d, double scale)
    : d_(d), S(scale), col1(d.H_color1), col2(d.H_color2)
{
}

void PlanBuilder::HeimenSen_Add(uint8_t col, bool mark, double x1, double y1, double x2, double y2,
                                uint8_t typ)
{
    // The line type comes before the colour in the stored line, the reverse of the parameter
    // order.
    out.lines.push_back({x1, y1, x2, y2, typ, col, static_cast<uint16_t>(mark ? kMarked : 0)});
}

void PlanBuilder::HeimenEn_Add(double x, double y, double r, double a0, double a1)
{
    // The arc takes along the number of lines drawn so far, which records its place among them.
    // Moving an arc call past line calls changes that number.
    out.arcs.push_back({x, y, r, a0, a1, col1, out.lines.size()});
}

// Any side other than 1 is drawn as the right one, unlike in HeimenWaku, which draws nothing for
// it. The edge on the face y0 is not drawn.
void PlanBuilder::HeimenGaku(int side, double x0, double y0)
{
    if (!d_.HG_Han)
        return;
    const double w = mm(d_.HG_w), h = mm(d_.HG_H);
    if (side == 1) {
        HeimenSen_Add(col1, true, x0 - w, y0, x0 - w, y0 - h);
        HeimenSen_Add(col1, true, x0, y0, x0, y0 - h);
        HeimenSen_Add(col1, true, x0 - w, y0 - h, x0, y0 - h);
    } else {
        HeimenSen_Add(col1, true, x0, y0, x0, y0 - h);
        HeimenSen_Add(col1, true, x0 + w, y0, x0 + w, y0 - h);
        HeimenSen_Add(col1, true, x0, y0 - h, x0 + w, y0 - h);
    }
}

void PlanBuilder::HeimenWaku(int side, double xl, double yl, double xr, double yr)
{
    if (!d_.HG_Han || side != 1)
        return;
    WakuBoxes(xl, yl, xr, yr);
}

void PlanBuilder::WakuBoxes(double xl, double yl, double xr, double yr)
{
    // h is half the depth because the boxes are centred on the given heights. TimberSliding passes
    // H / 2, so its jambs reach from 0 to HG_H.
    const double w = mm(d_.HG_w), h = mm(d_.HG_H) / 2;
    HeimenSen_Add(col1, true, xl - w, yl - h, xl - w, yl + h);
    HeimenSen_Add(col1, true, xl, yl - h, xl, yl + h);
    HeimenSen_Add(col1, true, xl - w, yl - h, xl, yl - h);
    HeimenSen_Add(col1, true, xl - w, yl + h, xl, yl + h);
    HeimenSen_Add(col1, true, xr + w, yr - h, xr + w, yr + h);
    HeimenSen_Add(col1, true, xr, yl - h, xr, yr + h);
    HeimenSen_Add(col1, true, xr + w, yr - h, xr, yr - h);
    HeimenSen_Add(col1, true, xr + w, yr + h, xr, yr + h);
}

// Draws the lines that the wall lines are joined to, hence unmarked and in the current pen.
// Hsen_typ selects the shape: 1 straight at the end points, 2 straight but set outward, 3 and 4
// stepped; other values draw none. Only the straight shapes use the length L, the direction and
// the offset; the stepped ones are built from p and dd for every variant.
void PlanBuilder::HeimenHouraku(Envelope variant, double xL, double yL, double xR, double yR)
{
    const bool alumi = variant == Envelope::Alumi;
    const double p = alumi ? mm(d_.Waku_Hw) : mm(d_.HG_w);
    const double dd = alumi ? mm(d_.Mikomi) : mm(d_.HG_H);
    // For aluminium the length follows the frame depth: 70 deep at scale 50 gives 2 * (1.4 + 0.4)
    // = 3.6 on paper. The others take a fixed 160, which is 3.2.
    const double L = alumi ? 2 * (dd + mm(20)) : mm(160);
    const double dir = variant == Envelope::Alumi || variant == Envelope::Timber ? 1.0 : -1.0;
    const double off = variant == Envelope::SwingDoor ? mm(25) : p;
    const double a = mm(10), b = mm(20), f = mm(40);
    switch (d_.Hsen_typ) {
    case 1:
        HeimenSen_Add(0, false, xL, yL, xL, yL + dir * L);
        HeimenSen_Add(0, false, xR, yR, xR, yR + dir * L);
        break;
    case 2:
        HeimenSen_Add(0, false, xL - off, yL, xL - off, yL + dir * L);
        HeimenSen_Add(0, false, xR + off, yR, xR + off, yR + dir * L);
        break;
    case 3: {
        // The outer run stands 20 clear of the frame or casing. It slants in to the end point
        // between dd + 10 and dd + 20 and goes on from there past the fitting's +y side.
        const double l = xL - p - b, r = xR + p + b;
        HeimenSen_Add(0, false, l, yL - (dd + a), l, yL + dd + a);
        HeimenSen_Add(0, false, l, yL + dd + a, xL, yL + dd + b);
        HeimenSen_Add(0, false, xL, yL + dd + b, xL, yL + 2 * dd + f);
        HeimenSen_Add(0, false, r, yR - (dd + a), r, yR + dd + a);
        HeimenSen_Add(0, false, r, yR + dd + a, xR, yR + dd + b);
        HeimenSen_Add(0, false, xR, yR + dd + b, xR, yR + 2 * dd + f);
        break;
    }
    case 4: {
        // The step of type 3 turned over: the long outer run is on the +y side, and the line
        // slants in just below the face, between 10 and 20, before it runs on toward -y.
        const double l = xL - p - b, r = xR + p + b;
        HeimenSen_Add(0, false, l, yL - a, l, yL + 2 * dd + b);
        HeimenSen_Add(0, false, l, yL - a, xL, yL - b);
        HeimenSen_Add(0, false, xL, yL - b, xL, yL - dd - b);
        HeimenSen_Add(0, false, r, yR - a, r, yR + 2 * dd + b);
        HeimenSen_Add(0, false, r, yR - a, xR, yL - b);
        HeimenSen_Add(0, false, xR, yR - b, xR, yR - dd - b);
        break;
    }
    default:
        break;
    }
}

// Works out the measures that the anchor and the drawing of a row share, so both must take them
// from the same call. P is first the width of one unit, or of the whole row with ZenW, and is
// divided among the panes further down.
PlanBuilder::Panes PlanBuilder::PaneRow(int kind) const
{
    Panes g;
    g.n = d_.Maisu;
    g.F = mm(d_.Waku_Hw);
    g.D = mm(d_.Mikomi);
    g.M = mm(d_.HHoudatew);
    const bool inclusive = d_.WsunSoNa == 1;
    switch (kind) {
    case 61: // and 66
    case 69:
    case 75:
        // Sliding sashes sit 15 inside the frame line, so an outer end is the frame width plus
        // that gap.
        g.end = g.F + mm(15);
        // When W includes the frame, both ends come off. W = 1800 with a 30 frame at scale 50: end
        // = 0.9 and P = 36 - 1.8 = 34.2.
        g.P = inclusive ? mm(d_.W) - 2 * g.end : mm(d_.W);
        break;
    case 70:
    case 71:
        g.end = g.F;
        g.P = inclusive ? mm(d_.W) - 2 * g.F : mm(d_.W);
        break;
    case 72:
        g.end = g.F;
        // An automatic door takes up its opening plus the space its leaves slide into. W = 900
        // gives 1900, or 38 on paper at scale 50. Whether W includes the frame is not considered
        // for these two kinds.
        g.P = mm(2 * d_.W + 100);
        break;
    default: // 73
        g.end = g.F;
        g.P = mm(2 * d_.W + 50);
        break;
    }
    g.e = d_.WakuSoNa ? 0.0 : g.end;
    g.T = g.n * g.P + (g.n - 1) * g.M;
    // The two automatic kinds are left out because their P is already built from a single door's W
    // and is not a row width to divide.
    if (d_.ZenW && kind != 72 && kind != 73) {
        // The panes share what the mullions leave: 34.2 with two panes and a mullion of 1.2 gives
        // 16.5 each. An empty row gets 0 instead of a division by zero.
        g.P = g.n > 0 ? (g.P - (g.n - 1) * g.M) / g.n : 0.0;
        g.T = mm(d_.W);
    }
    // This must follow the division, since it needs the final pane width.
    g.R = g.n * g.P + (g.n - 1) * g.M;
    return g;
}

void PlanBuilder::RowEnds(double xl, double xr)
{
    // Both ends lie on the casing face, y = 0. The casings hang below it and extend outward from
    // the same two points.
    HeimenHouraku(Envelope::Alumi, xl, 0, xr, 0);
    HeimenGaku(1, xl, 0);
    HeimenGaku(2, xr, 0);
}

double PlanBuilder::TimberWidth() const
{
    double P = mm(d_.W);
    // The jambs come off only when they exist: without casings none are drawn and W is already the
    // clear width. W = 1700 with 30 wide jambs at scale 50 gives 34 - 1.2 = 32.8.
    if (d_.WsunSoNa == 1 && d_.HG_Han)
        P -= 2 * mm(d_.HG_w);
    return P;
}

double PlanBuilder::TimberExtra() const
{
    // Without jambs there is nothing beyond the opening to allow for, so the extra is 0 as well.
    return d_.WakuSoNa || !d_.HG_Han ? 0.0 : mm(d_.HG_w);
}

// The meeting stiles of two sashes at x = m, a 40 x 50 box split at c, and
// the sliding mark across them.
void PlanBuilder::MeetingStiles(double m, double c)
{
    const double h = mm(20), q = mm(25);
    HeimenSen_Add(col1, true, m - h, c - q, m + h, c - q);
    HeimenSen_Add(col1, true, m - h, c, m + h, c);
    HeimenSen_Add(col1, true, m - h, c + q, m + h, c + q);
    HeimenSen_Add(col1, true, m - h, c - q, m - h, c + q);
    HeimenSen_Add(col1, true, m + h, c - q, m + h, c + q);
    // The mark reaches 180 to either side of the track line whatever the frame depth is, so it
    // stands out beyond a shallow frame.
    HeimenSen_Add(col1, true, m, c - mm(180), m, c + mm(180));
}

// The left frame line and the outer sash's stile at the unit's left edge a.
void PlanBuilder::LeftStile(double a, double c, double D)
{
    const double f = mm(15), q = mm(25);
    HeimenSen_Add(col1, true, a - f, 0, a - f, D);
    // The stile starts at the frame line, 15 outside the pane edge, and ends 25 inside it, 40 in
    // all. It lies on the +y side of c, the track of the outer sash.
    HeimenSen_Add(col1, true, a - f, c + q, a + q, c + q);
    HeimenSen_Add(col1, true, a - f, c, a + q, c);
    HeimenSen_Add(col1, true, a + q, c, a + q, c + q);
}

void PlanBuilder::AlumiSliding2(const Panes& g)
{
    // gl is half the 25 depth of a sash, which puts the glass line in the middle of its stile.
    const double c = g.D / 2, f = mm(15), q = mm(25), h = mm(20), gl = mm(12.5);
    for (int i = 1; i <= g.n; ++i) {
        const double a = (i - 1) * (g.P + g.M), b = a + g.P, m = a + g.P / 2;
        const bool last = i == g.n;
        // The pane before has already drawn its end lines across the whole mullion, so the last
        // pane of a longer row leaves out its own on the left. A single pane is first and last at
        // once and keeps them.
        if (!(g.n >= 2 && last)) {
            HeimenSen_Add(col1, true, a, 0, a - g.F - f, 0);
            HeimenSen_Add(col1, true, a, g.D, a - g.F - f, g.D);
        }
        LeftStile(a, c, g.D);
        MeetingStiles(m, c);
        // Between panes the lines cross the full mullion; at the end of the row they cover the 15
        // gap and the frame width.
        const double eR = last ? g.F + f : g.M;
        HeimenSen_Add(col1, true, b, 0, b + eR, 0);
        HeimenSen_Add(col1, true, b, g.D, b + eR, g.D);
        HeimenSen_Add(col1, true, b + f, 0, b + f, g.D);
        // The right sash runs on the -y track, so its stile lies below c, opposite to the left
        // one. The glass lines below change sides at the meeting stiles in the same way.
        HeimenSen_Add(col1, true, b + f, c, b - q, c);
        HeimenSen_Add(col1, true, b + f, c - q, b - q, c - q);
        HeimenSen_Add(col1, true, b - q, c, b - q, c - q);
        HeimenSen_Add(col1, true, a + q, c + gl, m - h, c + gl);
        HeimenSen_Add(col1, true, m + h, c - gl, b - q, c - gl);
        HeimenSen_Add(col2, true, a, g.D, b, g.D);
        HeimenSen_Add(col2, true, a, 0, b, 0);
    }
    // The row ends at the frame lines, 15 beyond the first and last pane edges.
    RowEnds(-mm(15), g.R + mm(15));
}

void PlanBuilder::AlumiSliding4(const Panes& g)
{
    const double c = g.D / 2, f = mm(15), q = mm(25), h = mm(20), gl = mm(12.5);
    for (int i = 1; i <= g.n; ++i) {
        const double a = (i - 1) * (g.P + g.M), b = a + g.P;
        const double q1 = a + g.P / 4, m = a + g.P / 2, q3 = a + 3 * g.P / 4;
        // Unlike in AlumiSliding2, each pane draws half of a mullion, and the lines of two
        // neighbours meet at its middle.
        const double eL = EndLeft(g, i), eR = EndRight(g, i);
        HeimenSen_Add(col1, true, a, 0, a - eL, 0);
        HeimenSen_Add(col1, true, a, g.D, a - eL, g.D);
        LeftStile(a, c, g.D);
        MeetingStiles(q1, c);
        // The two inner sashes share the -y track and meet edge to edge at the middle, each with a
        // 25 wide stile, so there is no overlap to draw as at the quarter points.
        HeimenSen_Add(col1, true, m, c, m - q, c);
        HeimenSen_Add(col1, true, m, c - q, m - q, c - q);
        HeimenSen_Add(col1, true, m - q, c, m - q, c - q);
        HeimenSen_Add(col1, true, m, c, m + q, c);
        HeimenSen_Add(col1, true, m, c - q, m + q, c - q);
        HeimenSen_Add(col1, true, m + q, c, m + q, c - q);
        HeimenSen_Add(col1, true, m, c - mm(180), m, c + mm(180));
        MeetingStiles(q3, c);
        HeimenSen_Add(col1, true, b, 0, b + eR, 0);
        HeimenSen_Add(col1, true, b, g.D, b + eR, g.D);
        HeimenSen_Add(col1, true, b + f, 0, b + f, g.D);
        // The right outer sash is on the +y track like the left one, so its stile lies above c
        // here.
        HeimenSen_Add(col1, true, b + f, c + q, b - q, c + q);
        HeimenSen_Add(col1, true, b + f, c, b - q, c);
        HeimenSen_Add(col1, true, b - q, c, b - q, c + q);
        // The glass changes track at the quarter points: +y in the outer sashes, -y in the two
        // inner ones.
        HeimenSen_Add(col1, true, a + q, c + gl, q1 - h, c + gl);
        HeimenSen_Add(col1, true, q1 + h, c - gl, m - q, c - gl);
        HeimenSen_Add(col1, true, m + q, c - gl, q3 - h, c - gl);
        HeimenSen_Add(col1, true, q3 + h, c + gl, b - q, c + gl);
        HeimenSen_Add(col2, true, a, g.D, b, g.D);
        HeimenSen_Add(col2, true, a, 0, b, 0);
    }
    RowEnds(-mm(15), g.R + mm(15));
}

// Draws each panel as a box 20 deep on its own track, with neighbours overlapping at the joints
// except where two inner panels meet. A count other than 2 or 3 is drawn as four. The panels and
// sills appear even without casings; only the jambs depend on them.
void PlanBuilder::TimberSliding(int panels)
{
    const double P = TimberWidth(), H = mm(d_.HG_H), c = H / 2;
    const double t = mm(20), u = mm(10), v = mm(30), k = mm(140);
    auto sills = [&] {
        HeimenSen_Add(col2, true, 0, 0, P, 0);
        HeimenSen_Add(col2, true, 0, H, P, H);
    };
    auto mark = [&](double x) { HeimenSen_Add(col1, true, x, c - k, x, c + k); };
    auto sen = [&](double x1, double y1, double x2, double y2) {
        HeimenSen_Add(col1, true, x1, y1, x2, y2);
    };
    if (panels == 2) {
        // This line may stop at the middle because the right panel's line on the same height takes
        // over there. The panels overlap by 2 * t: an opening of 32.8 at scale 50 has its middle
        // at 16.4 and the overlap from 16.0 to 16.8.
        sen(0, c, P / 2, c);
        sen(0, c + t, P / 2 + t, c + t);
        sen(0, c, 0, c + t);
        sen(P / 2 + t, c, P / 2 + t, c + t);
        sen(P / 2 - t, c - t, P, c - t);
        sen(P / 2 - t, c, P, c);
        sen(P / 2 - t, c - t, P / 2 - t, c);
        sen(P, c - t, P, c);
        sills();
        mark(P / 2);
    } else if (panels == 3) {
        // Three tracks of 20 lie side by side, from c - v to c + v. The middle panel is centred on
        // c and shares the line c + u with the left panel and c - u with the right one.
        sen(0, c + u, P / 3, c + u);
        sen(0, c + v, P / 3 + t, c + v);
        sen(0, c + u, 0, c + v);
        sen(P / 3 + t, c + u, P / 3 + t, c + v);
        sen(P / 3 - u, c - u, 2 * P / 3 + u, c - u);
        sen(P / 3 - u, c + u, 2 * P / 3 + u, c + u);
        sen(P / 3 - u, c - u, P / 3 - u, c + u);
        sen(2 * P / 3 + u, c - u, 2 * P / 3 + u, c + u);
        sen(2 * P / 3 - t, c - v, P, c - v);
        sen(2 * P / 3 - t, c - u, P, c - u);
        sen(2 * P / 3 - t, c - v, 2 * P / 3 - t, c - u);
        sen(P, c - v, P, c - u);
        sills();
        mark(P / 3);
        mark(2 * P / 3);
    } else {
        // The outer panels use the +y track and the inner two the -y track, where they meet at P /
        // 2 without overlapping.
        sen(0, c, P / 4, c);
        sen(0, c + t, P / 4 + t, c + t);
        sen(0, c, 0, c + t);
        sen(P / 4 + t, c, P / 4 + t, c + t);
        sen(P / 4 - t, c - t, P / 2, c - t);
        sen(P / 4 - t, c, P / 2, c);
        sen(P / 4 - t, c - t, P / 4 - t, c);
        sen(P / 2, c - t, P / 2, c);
        mark(P / 4);
        sen(P / 2, c - t, 3 * P / 4 + t, c - t);
        sen(P / 2, c, 3 * P / 4 + t, c);
        sen(P / 2, c - t, P / 2, c);
        sen(3 * P / 4 + t, c - t, 3 * P / 4 + t, c);
        sen(3 * P / 4 - t, c, P, c);
        sen(3 * P / 4 - t, c + t, P, c + t);
        sen(3 * P / 4 - t, c, 3 * P / 4 - t, c + t);
        sen(P, c, P, c + t);
        sills();
        mark(3 * P / 4);
        mark(P / 2);
    }
    HeimenHouraku(Envelope::Timber, 0, 0, P, 0);
    // Centring the jambs on H / 2 makes them start at the face y = 0, where the envelope lines
    // begin, and end flush with the far sill line at H.
    HeimenWaku(1, 0, H / 2, P, H / 2);
}

} // namespace fittingplan

using fittingplan::PlanBuilder;

static void BuildAlumiSliding(TBuzaidanmenobj& obj, bool fourSashes)
{
    PlanBuilder p(RFirstData15, obj.Scale);
    // Both sliding kinds have the same row measures, so 61 stands for 66 as well.
    const PlanBuilder::Panes g = p.PaneRow(61);
    // The anchor and the drawing use the same g, which keeps the placed figure in step with its
    // anchor size.
    obj.KitenIchi(g.T, g.D, g.e);
    if (fourSashes)
        p.AlumiSliding4(g);
    else
        p.AlumiSliding2(g);
    obj.PlaceFitting(p.out);
}

static void BuildTimberSliding(TBuzaidanmenobj& obj, int panels)
{
    PlanBuilder p(RFirstData15, obj.Scale);
    // TimberSliding calls TimberWidth again for itself; as the record is unchanged in between, the
    // anchor width and the drawn opening agree.
    obj.KitenIchi(p.TimberWidth(), RFirstData15.HG_H / obj.Scale, p.TimberExtra());
    p.TimberSliding(panels);
    obj.PlaceFitting(p.out);
}

void TBuzaidanmenobj::Sub61_HikitigaiAlumi(uint8_t) { BuildAlumiSliding(*this, false); }
void TBuzaidanmenobj::Sub66_Hikitigai4Alumi(uint8_t) { BuildAlumiSliding(*this, true); }
void TBuzaidanmenobj::Sub62_HikitigaiMoku(uint8_t) { BuildTimberSliding(*this, 2); }
void TBuzaidanmenobj::Sub67_Hiki3Moku(uint8_t) { BuildTimberSliding(*this, 3); }
void TBuzaidanmenobj::Sub68_Hiki4Moku(uint8_t) { BuildTimberSliding(*this, 4); }
