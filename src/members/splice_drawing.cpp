/*
 * Draws one view of a splice as lines, arcs and texts sent to a sink, which passes them to a
 * figure buffer or a preview canvas. Tugiteita_Sakuga and Bozai_Preview each store the origin and
 * layer, let Heights place the section, and then draw. Plates go through Ita_Sakuga; bolts go
 * through Bolt_Haiti, which works out positions, and Bolt_Sakuga, which draws one mark at each.
 * These helpers read the stored origin or layer, so a view method has to run before them.
 * Tugite_Copydata puts a complete view, or the text list, into a buffer.
 */
#include "members/splice_drawing.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "members/figure_buffer.h"

#include <algorithm>

namespace {

// A fillet radius below this draws square corners.
constexpr double kFilletLeast = 0.0001;
// The bolt axes stand this far past the plates.
constexpr double kAxisOverhang = 12;
// Half the cross of a bolt seen end-on.
constexpr double kCrossHalf = 15;
// The member is drawn this long, centred on the joint.
constexpr double kMemberHalf = 500;

// Rows of web bolts on one side of the joint.
int WebRows(const Rtugutedata& d) { return d.Wb_typ == 2 ? d.wb_hon / 2 : d.wb_hon; }

// The web plate's height, which follows from its bolts.
double WebPlateHeight(const Rtugutedata& d)
{
    // Three rows at a pitch of 60 with edge distances of 40 give 2 * 40 + 2 * 60 = 200. Six bolts
    // in two columns also make three rows.
    return 2 * d.Whasi_y + (WebRows(d) - 1) * d.Wb_kankaku1;
}

} // namespace

// ---- The sinks ----

void SpliceBufferSink::Line(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2,
                            uint8_t lay)
{
    // The layer is handed on here, unlike in the preview sink, which leaves it out.
    buf_.AddLineRecord(typ, col, x1, y1, x2, y2, lay);
}

void SpliceBufferSink::Arc(uint8_t typ, uint8_t col, double x, double y, double r,
                           double kaisikaku, double syurokaku, uint8_t lay)
{
    buf_.AddArcRecord(typ, col, x, y, r, 1, kaisikaku, syurokaku, 0, lay);
}

void SpliceBufferSink::Text(const QString& text, double x, double y, uint8_t style, uint8_t lay)
{
    buf_.AddTextRecord(text, 0, x, y, style, lay, 0);
}

void SplicePreviewSink::Line(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2,
                             uint8_t)
{
    // The canvas takes the pen before the line type, the reverse of the sink's own order. The
    // layer is dropped because the canvas uses its write layer.
    box_.SenGaibuAdd(x1, y1, x2, y2, col, typ, next());
}

void SplicePreviewSink::Arc(uint8_t typ, uint8_t col, double x, double y, double r,
                            double kaisikaku, double syurokaku, uint8_t)
{
    box_.EnGaibuAdd(x, y, r, 1, kaisikaku, syurokaku, 0, col, typ, next());
}

void SplicePreviewSink::Text(const QString& text, double x, double y, uint8_t style, uint8_t)
{
    // The text call takes no operation flag, but next() still has to run so that a line or arc
    // after a leading text counts as a later figure and not as the first.
    next();
    box_.MoziGaibuAdd(x, y, 0, text, style, 0);
}

// ---- The figure ----

SpliceFigure::SpliceFigure(const Rtugutedata& d, const SpliceStyles& s, SpliceSink& sink)
    : d_(d), s_(s), sink_(sink)
{
}

void SpliceFigure::Heights(int view, int kiten, double y0)
{
    // The flange plan is a flange seen from above: its depth is B.
    const double depth = view == SpliceFlangePlan ? d_.b : d_.h;
    // The clamp keeps the index inside this table. For a depth of 400, base point 1 and y0 = 0 the
    // bottom lies at -200 and the top at 200.
    const double below[] = {0, depth / 2, depth};
    yb_ = y0 - below[std::clamp(kiten, 0, 2)];
    yt_ = yb_ + depth;
}

void SpliceFigure::Ita_Sakuga(int shape, uint8_t col, uint8_t typ, double X, double Y, double W,
                              double T, double H)
{
    // W is always the full size along the member's face, which runs vertically for shapes 2 and 3.
    // T is ignored by shape 4, and H is used by shape 4 alone.
    const double w = W / 2;
    switch (shape) {
    case 0:
    case 1: {
        // Y is the face the plate lies on and t its far side. Shape 1 at Y = 187 with T = 9 draws
        // its long line at 178 and leaves 187 open, where the member has its own line.
        const double t = shape == 0 ? Y + T : Y - T;
        L(typ, col, X - w, t, X + w, t);
        L(typ, col, X - w, Y, X - w, t);
        L(typ, col, X + w, Y, X + w, t);
        return;
    }
    case 2:
    case 3: {
        // Here X is the face and Y the middle of the plate's height, so the roles of the axes are
        // swapped against shapes 0 and 1.
        const double t = shape == 2 ? X - T : X + T;
        L(typ, col, t, Y - w, t, Y + w);
        L(typ, col, X, Y - w, t, Y - w);
        L(typ, col, X, Y + w, t, Y + w);
        return;
    }
    case 4: {
        const double h = H / 2;
        L(typ, col, X - w, Y + h, X + w, Y + h);
        L(typ, col, X - w, Y - h, X + w, Y - h);
        L(typ, col, X - w, Y - h, X - w, Y + h);
        L(typ, col, X + w, Y - h, X + w, Y + h);
        return;
    }
    default: return;
    }
}

void SpliceFigure::Bolt_Sakuga(int mark, uint8_t col, uint8_t typ, double Q, double P,
                               uint8_t ucol, uint8_t utyp)
{
    // P is the middle of the flange or web thickness for marks 0, 1 and 5, and Q is the middle of
    // the web for mark 4; half the thickness therefore leads to the face where the plates begin.
    const double tf = d_.tf / 2, tw = d_.tw / 2;
    // The divisor is floating point so that an odd diameter keeps its half: 27 gives 13.5.
    const double df = d_.Fb_kei / 2.0, dw = d_.Wb_kei / 2.0;
    // An axis with a shank on each side, both drawn hidden.
    auto alongY = [&](uint8_t acol, uint8_t atyp, double d, double lo, double hi) {
        // Only the axis runs past the plates; the two shank lines end at their outer faces.
        L(atyp, acol, Q, lo - kAxisOverhang, Q, hi + kAxisOverhang);
        L(utyp, ucol, Q - d, lo, Q - d, hi);
        L(utyp, ucol, Q + d, lo, Q + d, hi);
    };
    auto endOn = [&](double d) {
        // The cross has a fixed size whatever the bolt, while the circle takes the bolt's radius.
        // Start and end angles of 0 ask for the full circle.
        L(typ, col, Q, P - kCrossHalf, Q, P + kCrossHalf);
        L(typ, col, Q - kCrossHalf, P, Q + kCrossHalf, P);
        sink_.Arc(typ, col, Q, P, d, 0, 0, lay_);
    };
    switch (mark) {
    // Marks 0 and 1 differ in which side has the outer plate: above for the top flange, below for
    // the bottom one. With tf = 13, an outer plate of 12 and an inner one of 9, mark 0 at P = 0
    // has its shank from -15.5 to 18.5 and its axis from -27.5 to 30.5.
    case 0: alongY(col, typ, df, P - tf - d_.Fpl_ud, P + tf + d_.Fpl_gd); return;
    case 1: alongY(col, typ, df, P - tf - d_.Fpl_gd, P + tf + d_.Fpl_ud); return;
    case 2: endOn(dw); return;
    case 3: endOn(df); return;
    case 4: {
        // This bolt lies across the web, so its length runs in x and its diameter in y.
        const double lo = Q - tw - d_.Wpl_gd, hi = Q + tw + d_.Wpl_gd;
        L(typ, col, lo - kAxisOverhang, P, hi + kAxisOverhang, P);
        L(utyp, ucol, lo, P - dw, hi, P - dw);
        L(utyp, ucol, lo, P + dw, hi, P + dw);
        return;
    }
    // The axis also gets the hidden pen and line type here, unlike in marks 0 and 1, because the
    // flange covers the web bolts in the plan.
    case 5: alongY(ucol, utyp, dw, P - tw - d_.Wpl_gd, P + tw + d_.Wpl_gd); return;
    default: return;
    }
}

void SpliceFigure::Bolt_Haiti(int layout, uint8_t col, uint8_t typ, double B, double A,
                              uint8_t ucol, uint8_t utyp)
{
    // The origin comes from the last view call, not from a parameter. What B and A mean depends on
    // the layout: mid-thickness of the top and bottom flange for 0, 5 and 6, the flange's edges in
    // the plan for 2 to 4. Layouts 1 and 7 take only A, the web plate's lower edge, and 8 takes A
    // as the web's centre line.
    const double x0 = x0_;
    auto bolt = [&](int mark, double q, double p) { Bolt_Sakuga(mark, col, typ, q, p, ucol, utyp); };
    // Along the flange plates, from each plate end towards the joint.
    const double fw = d_.Fpl_gw / 2;
    // For a plate 410 long, an end distance of 40 and a pitch of 60, the left bolts stand at -165
    // and -105 from the joint, and the right ones mirror them at 165 and 105.
    auto xL = [&](int i) { return x0 - fw + d_.Fhasi_x + i * d_.Fb_kankaku1; };
    auto xR = [&](int i) { return x0 + fw - d_.Fhasi_x - i * d_.Fb_kankaku1; };
    // The columns of web bolts, the outer ones first.
    auto webColumns = [&](auto&& at) {
        // Like the flange bolts, the columns are measured from the plate ends, so a second column
        // moves towards the joint.
        const double outerL = x0 - d_.WFpl_gw / 2 + d_.Whasi_x;
        const double outerR = x0 + d_.WFpl_gw / 2 - d_.Whasi_x;
        at(outerL);
        at(outerR);
        if (d_.Wb_typ == 2) {
            at(outerL + d_.Wb_kankaku2);
            at(outerR - d_.Wb_kankaku2);
        }
    };
    // Across the outer flange plate, from its edges inwards.
    const double gh = d_.Fpl_gh / 2;
    // Half of the bolts lie on each side of the web. The division drops a remainder, so an odd
    // count loses one bolt in the drawing.
    const int halfCount = d_.Fb_hon / 2;
    switch (layout) {
    case 0: {
        // Seen from the side, the bolts of one column stand behind each other:
        // one mark for each column along the beam, as many as a gauge line holds.
        const int along = d_.Fb_typ == 3 ? d_.Fb_hon / 4 : halfCount;
        // Each step draws four marks: left and right of the joint, on the top and on the bottom
        // flange.
        for (int i = 0; i < along; ++i) {
            bolt(0, xL(i), B);
            bolt(0, xR(i), B);
            bolt(1, xL(i), A);
            bolt(1, xR(i), A);
        }
        return;
    }
    case 1:
        // Rows are stacked upwards from the plate's lower edge. Six bolts in two columns give
        // three rows of four marks, counting both sides of the joint.
        for (int j = 0; j < WebRows(d_); ++j) {
            const double y = A + d_.Whasi_y + j * d_.Wb_kankaku1;
            webColumns([&](double x) { bolt(2, x, y); });
        }
        return;
    case 2:
    case 3:
        for (int i = 0; i < halfCount; ++i) {
            // Staggered: the even bolts on the inner gauge lines.
            const double in = layout == 3 && i % 2 == 0 ? d_.Fb_kankaku2 : 0;
            // With B = 100, an edge distance of 30 and a line spacing of 40, bolt 0 sits at y = 30
            // and bolt 1 at y = 70. Layout 2 keeps every bolt on the outer line.
            const double top = B - d_.Fhasi_y - in, bottom = A + d_.Fhasi_y + in;
            bolt(3, xL(i), top);
            bolt(3, xR(i), top);
            bolt(3, xL(i), bottom);
            bolt(3, xR(i), bottom);
        }
        return;
    case 4:
        // Four gauge lines share the count, so 8 bolts make two steps along the member, each with
        // four marks on either side of the joint.
        for (int i = 0; i < d_.Fb_hon / 4; ++i)
            for (double y : {B - d_.Fhasi_y, A + d_.Fhasi_y, B - d_.Fhasi_y - d_.Fb_kankaku2,
                             A + d_.Fhasi_y + d_.Fb_kankaku2}) {
                bolt(3, xL(i), y);
                bolt(3, xR(i), y);
            }
        return;
    case 5:
    case 6:
        // The first pass draws the outer gauge lines, the second the inner ones. For a plate 200
        // wide, an edge distance of 30 and a spacing of 40 they lie at 70 and then at 30 on either
        // side of the centre.
        for (double in : {0.0, d_.Fb_kankaku2}) {
            const double l = x0 - gh + d_.Fhasi_y + in, r = x0 + gh - d_.Fhasi_y - in;
            bolt(0, l, B);
            bolt(0, r, B);
            bolt(1, l, A);
            bolt(1, r, A);
            // Layout 5 has a single gauge line on each side, so it leaves after the first pass.
            if (layout == 5)
                return;
        }
        return;
    case 7:
        // One mark stands for a whole row, since the columns lie behind each other when seen from
        // the end.
        for (int j = 0; j < WebRows(d_); ++j)
            bolt(4, x0, A + d_.Whasi_y + j * d_.Wb_kankaku1);
        return;
    case 8: webColumns([&](double x) { bolt(5, x, A); }); return;
    default: return;
    }
}

void SpliceFigure::Tugiteita_Sakuga(int view, int kiten, double x0, double y0, uint8_t lay)
{
    // These two assignments and Heights must come first: L, the bolt layouts and the lines below
    // all read what they store.
    x0_ = x0;
    lay_ = lay;
    Heights(view, kiten, y0);
    const double yb = yb_, yt = yt_, tf = d_.tf, tw = d_.tw;
    const uint8_t c = s_.tugite_col, t = s_.tugite_typ, ut = s_.tugiteu_typ;
    const double Hw = WebPlateHeight(d_);
    switch (view) {
    case SpliceSide: {
        const double ym = yb + d_.h / 2;
        // The outer plate is built upwards from the flange's top face and the inner one downwards
        // from its underside; the bottom flange mirrors this with the shapes exchanged.
        Ita_Sakuga(0, c, t, x0, yt, d_.Fpl_gw, d_.Fpl_gd, 0);
        Ita_Sakuga(1, c, t, x0, yt - tf, d_.Fpl_gw, d_.Fpl_ud, 0);
        Ita_Sakuga(1, c, t, x0, yb, d_.Fpl_gw, d_.Fpl_gd, 0);
        Ita_Sakuga(0, c, t, x0, yb + tf, d_.Fpl_gw, d_.Fpl_ud, 0);
        Ita_Sakuga(4, c, t, x0, ym, d_.WFpl_gw, 0, Hw);
        // The flange bolts are placed at mid-thickness, as marks 0 and 1 expect.
        Bolt_Haiti(0, c, t, yt - tf / 2, yb + tf / 2, c, ut);
        // The 0 fills the B argument, which this layout does not read.
        Bolt_Haiti(1, c, t, 0, ym - Hw / 2, c, ut);
        return;
    }
    case SpliceFlangePlan: {
        const double yw = yb + d_.b / 2;
        Ita_Sakuga(4, c, t, x0, yw, d_.Fpl_gw, 0, d_.Fpl_gh);
        // The web plates get the hidden line type, as they lie beneath the flange in this view.
        Ita_Sakuga(0, c, ut, x0, yw + tw / 2, d_.WFpl_gw, d_.Wpl_gd, 0);
        Ita_Sakuga(1, c, ut, x0, yw - tw / 2, d_.WFpl_gw, d_.Wpl_gd, 0);
        // Types other than 2 and 3, including an unset 0, are drawn as a single gauge line on each
        // side.
        const int flange = d_.Fb_typ == 2 ? 3 : d_.Fb_typ == 3 ? 4 : 2;
        Bolt_Haiti(flange, c, t, yt, yb, c, ut);
        Bolt_Haiti(8, c, t, 0, yw, c, ut);
        return;
    }
    case SpliceEndSection: {
        const double ym = yb + d_.h / 2;
        // Half the line spacing puts the inner plate's centre midway between its two gauge lines.
        // For an outer plate 300 wide, an edge distance of 40 and a spacing of 40 the lines are at
        // -110 and -70 and the plate is centred at -90.
        const double e = d_.Fb_typ != 0 ? d_.Fb_kankaku2 / 2 : 0;
        const double xl = x0 - d_.Fpl_gh / 2 + d_.Fhasi_y + e;
        const double xr = x0 + d_.Fpl_gh / 2 - d_.Fhasi_y - e;
        Ita_Sakuga(0, c, t, x0, yt, d_.Fpl_gh, d_.Fpl_gd, 0);
        Ita_Sakuga(1, c, t, xl, yt - tf, d_.Fpl_uh, d_.Fpl_ud, 0);
        Ita_Sakuga(1, c, t, xr, yt - tf, d_.Fpl_uh, d_.Fpl_ud, 0);
        Ita_Sakuga(1, c, t, x0, yb, d_.Fpl_gh, d_.Fpl_gd, 0);
        Ita_Sakuga(0, c, t, xl, yb + tf, d_.Fpl_uh, d_.Fpl_ud, 0);
        Ita_Sakuga(0, c, t, xr, yb + tf, d_.Fpl_uh, d_.Fpl_ud, 0);
        // The web plate's height goes in as W, because shapes 2 and 3 measure W vertically.
        Ita_Sakuga(2, c, t, x0 - tw / 2, ym, Hw, d_.Wpl_gd, 0);
        Ita_Sakuga(3, c, t, x0 + tw / 2, ym, Hw, d_.Wpl_gd, 0);
        // From the end the staggered and the two-line arrangement look alike, so both use layout
        // 6.
        const int flange = d_.Fb_typ == 2 || d_.Fb_typ == 3 ? 6 : 5;
        Bolt_Haiti(flange, c, t, yt - tf / 2, yb + tf / 2, c, ut);
        Bolt_Haiti(7, c, t, 0, ym - Hw / 2, c, ut);
        return;
    }
    default: return;
    }
}

void SpliceFigure::Bozai_Preview(int view, int kiten, double x0, double y0, uint8_t lay, bool bozai)
{
    x0_ = x0;
    lay_ = lay;
    // The end section has no gap to show, so this branch returns before the end lines at the
    // bottom.
    if (view == SpliceEndSection) {
        if (bozai)
            Dan_Preview(kiten, s_.bozai_col, x0, y0, s_.bozai_typ, lay);
        return;
    }
    if (view != SpliceSide && view != SpliceFlangePlan)
        return;
    Heights(view, kiten, y0);
    // Half the gap goes to each side: with bozai_aki at 10 the member ends stand 5 left and right
    // of the joint.
    const double yb = yb_, yt = yt_, g = s_.bozai_aki / 2;
    const uint8_t c = s_.bozai_col, t = s_.bozai_typ, ut = s_.bozaiu_typ;
    const double left = x0 - kMemberHalf, right = x0 + kMemberHalf;
    if (bozai) {
        if (view == SpliceSide) {
            // The flange faces run through the gap.
            for (double y : {yb, yb + d_.tf, yt, yt - d_.tf})
                L(t, c, left, y, right, y);
        } else {
            const double yw = yb + d_.b / 2;
            // Each line is split in two so that the gap stays open in the plan.
            auto pieces = [&](uint8_t typ, double y) {
                L(typ, c, left, y, x0 - g, y);
                L(typ, c, x0 + g, y, right, y);
            };
            pieces(t, yb);
            pieces(t, yt);
            // The web's faces are hidden under the flange, unlike the flange edges above.
            pieces(ut, yw - d_.tw / 2);
            pieces(ut, yw + d_.tw / 2);
        }
    }
    // These stand outside the bozai test, so the two member ends are drawn even when the rest of
    // the member is left out.
    L(ut, c, x0 - g, yb, x0 - g, yt);
    L(ut, c, x0 + g, yb, x0 + g, yt);
}

void SpliceFigure::Dan_Preview(int kiten, uint8_t col, double x0, double y0, uint8_t typ,
                               uint8_t lay)
{
    // The state is set again because this method can also be called directly, without
    // Bozai_Preview.
    x0_ = x0;
    lay_ = lay;
    Heights(SpliceEndSection, kiten, y0);
    const double yb = yb_, yt = yt_, tf = d_.tf, b = d_.b / 2, w = d_.tw / 2;
    const bool fillets = d_.r >= kFilletLeast;
    // With f at 0 the flange and web lines meet in a corner; otherwise each stops one radius short
    // to leave room for the arc.
    const double f = fillets ? d_.r : 0;
    // The outline starts at the lower left and runs up the left side, over the top and down the
    // right. With tw = 8, tf = 13, r = 16 and yb = 0, the lower flange's top face ends at x = -20,
    // y = 13 and the web face begins at x = -4, y = 29.
    L(typ, col, x0 - b, yb, x0 - b, yb + tf);
    L(typ, col, x0 - b, yb + tf, x0 - w - f, yb + tf);
    L(typ, col, x0 - w, yb + tf + f, x0 - w, yt - tf - f);
    L(typ, col, x0 - w - f, yt - tf, x0 - b, yt - tf);
    L(typ, col, x0 - b, yt - tf, x0 - b, yt);
    L(typ, col, x0 - b, yt, x0 + b, yt);
    L(typ, col, x0 + b, yt, x0 + b, yt - tf);
    L(typ, col, x0 + b, yt - tf, x0 + w + f, yt - tf);
    L(typ, col, x0 + w, yt - tf - f, x0 + w, yb + tf + f);
    L(typ, col, x0 + w + f, yb + tf, x0 + b, yb + tf);
    L(typ, col, x0 + b, yb + tf, x0 + b, yb);
    L(typ, col, x0 + b, yb, x0 - b, yb);
    if (!fillets)
        return;
    // Each centre lies one radius away from both the web and the flange face; in the same example
    // the first is at (-20, 29).
    const double r = d_.r;
    // 0 to 0 would be a whole circle: the first fillet stops just short.
    sink_.Arc(typ, col, x0 - w - r, yb + tf + r, r, 270, 359.99999, lay);
    sink_.Arc(typ, col, x0 - w - r, yt - tf - r, r, 0, 90, lay);
    sink_.Arc(typ, col, x0 + w + r, yb + tf + r, r, 180, 270, lay);
    sink_.Arc(typ, col, x0 + w + r, yt - tf - r, r, 90, 180, lay);
}

std::array<QString, 3> Siyou_Mozi(const Rtugutedata& d)
{
    std::array<QString, 3> t;
    // The web thickness keeps one decimal; the other three sizes are rounded to whole millimetres.
    t[0] = Format(QStringLiteral("Ｈ- %3.0f X %3.0f X %4.1f X %-3.0f"), d.h, d.b, d.tw, d.tf);
    // The inner plate's thickness alone decides whether it is named; its width is not looked at.
    t[1] = d.Fpl_ud > 0 ? Format(QStringLiteral("Ｆ 外PL-%-2.0f 内PL-%-2.0f HTB%2d-M%-2d"), d.Fpl_gd,
                                 d.Fpl_ud, d.Fb_hon, d.Fb_kei)
                        : Format(QStringLiteral("Ｆ 外PL-%-2.0f HTB%2d-M%-2d"), d.Fpl_gd, d.Fb_hon,
                                 d.Fb_kei);
    t[2] = Format(QStringLiteral("Ｗ　2PL-%-2.0f HTB%2d-M%-2d"), d.Wpl_gd, d.wb_hon, d.Wb_kei);
    return t;
}

void SpliceFigure::Siyou_Sakuga(uint8_t style, double x, double y, double s, uint8_t lay)
{
    const std::array<QString, 3> t = Siyou_Mozi(d_);
    // With s = 10 the lines are at y, y - 50 and y - 100. The layer goes straight to the sink, so
    // this method needs no earlier view call and leaves the stored state alone.
    for (size_t i = 0; i < t.size(); ++i)
        sink_.Text(t[i], x, y - 5.0 * static_cast<double>(i) * s, style, lay);
}

void Tugite_Copydata(FigureBuffer& buf, const Rtugutedata& d, const SpliceStyles& s, int view,
                     int kiten, uint8_t zukei_lay, uint8_t mozi_lay, uint8_t mozi_no, bool bozai)
{
    // The figure keeps references to the record, the styles and the sink, so the sink has to be
    // declared before it and outlive it.
    SpliceBufferSink sink(buf);
    SpliceFigure f(d, s, sink);
    if (view == SpliceTextList) {
        f.Siyou_Sakuga(mozi_no, 0, 0, buf._Scale, mozi_lay);
        return;
    }
    // An unknown view adds nothing to the buffer.
    if (view < SpliceSide || view > SpliceEndSection)
        return;
    // Both calls need the same view, base point and origin, or the plates would not sit on the
    // member.
    f.Tugiteita_Sakuga(view, kiten, 0, 0, zukei_lay);
    f.Bozai_Preview(view, kiten, 0, 0, zukei_lay, bozai);
}
