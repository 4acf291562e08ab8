// The leaders of the chain object.
//
// Sub-type 9, a leader line with text, from pick 1 (the arrow point) toward
// the cursor. SenData: 0 the leader line, 1 the shelf, 2 and 3 the end mark,
// 4 the balloon circle (radius 0 without one), then one text, or n - 1
// branch lines and n texts. The geometry is built in a frame turned by the
// drawing angle about pick 1 and turned back at the end. The first
// computation only prepares five empty slots; the leader is drawn from the
// second one on.
//
// Sub-type 8, a leader between two points: pick 1 and pick 2 (figures or
// points) give two extension lines; the leader lines run on them from the
// arrow level (pick 3) to the text level (the cursor), lean toward each
// other by the leader angle and are joined at the text level, where the
// text sits. SenData: 0 and 1 the leader lines, 2 the joining line, 3-6 the
// arrow wings, 7 the text.
//
// The leader settings are RFirstData11; lengths are paper mm. Slots that a
// setting leaves free are line records with every coordinate 0 (turned
// with the rest, they keep no length); the commit stores none of them.

#include "commands/dimension/centre_line_object.h"
#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/chain_value_texts.h"

#include "kernel/geometry/segments.h"
#include "model/main_settings_records.h"

#include <algorithm>
#include <cmath>

namespace {

// The lower bound counts and the upper one does not, so neighbouring ranges never both match.
// There is no wrap at 360: a range across 0 is tested as two calls.
bool LeaderInRange(double a, double lo, double hi) { return a >= lo && a < hi; }

const Rmoziretu2& LeaderStyle(const TRRmoziretu2& styles, uint8_t no)
{
    // A number past the end of the table falls back to the last style.
    return styles[std::min<size_t>(no, styles.size() - 1)];
}

Rdata LeaderCircle(double x, double y, double r)
{
    Rdata c{};
    c.ztyp = Dren;
    c.ex1 = x;
    c.ey1 = y;
    c.r = r;
    c.henpei = 1.0;
    return c;
}

// How one side of the shelf lays out, in the turned frame.
struct LeaderSide {
    double sx, sy;   // shelf
    double ex, ey;   // extension of the shelf
    double ox, oy;   // text offset from the centre
    double tx, ty;   // centre offset from the shelf start
    uint8_t anchor;
    double angle;    // text angle
    double px, py;   // line pitch
};

// With L2 = 5, W = 20, H = 3 and no balloon, side 1 and moichi1 give a shelf of 5 + 20 with the
// text 1.5 above it, starting at x = 5. Without moichi1 the shelf stays 5 long and the text starts
// 1.0 beyond its end. Sides 3 and 4 do the same vertically, with the text at 90 degrees and the
// line pitch along x.
LeaderSide SideLayout(int side, bool moichi1, double L2, double B, double W, double H, double S)
{
    LeaderSide l{};
    switch (side) {
    case 1:
        l = {L2, 0, moichi1 ? W : 0, 0, moichi1 ? 0 : 1.0, moichi1 ? H / 2 : 0, L2 + B, 0, 8, 0,
             0, S};
        break;
    case 2:
        l = {-L2, 0, moichi1 ? -W : 0, 0, moichi1 ? 0 : -1.0, moichi1 ? H / 2 : 0, -L2 - B, 0,
             3, 0, 0, S};
        break;
    case 3:
        l = {0, L2, 0, moichi1 ? W : 0, moichi1 ? H / 2 : 0, moichi1 ? 0 : 1.0, 0, L2 + B, 8, 90,
             S, 0};
        break;
    default: // 4, down: the shelf stops 1.0 short, the text sits at its nominal end
        l = {0, -L2, 0, moichi1 ? -W : 1.0, moichi1 ? H / 2 : 0, 0, 0, -L2 - B, 3, 90, S, 0};
        break;
    }
    // With a balloon the text's anchor point goes on the circle's centre, so the offsets are
    // dropped. tx and ty already include B, which lets the circle touch the shelf at L2.
    if (B > 0) {
        l.ox = l.oy = 0;
        l.anchor = 6;
    }
    return l;
}

} // namespace

// Returns false for a plain text, with W its width, or W untouched when the text is empty, so the
// caller must set W beforehand. Otherwise W is the widest of the pieces kept. A text with "$" but
// no ".." also returns true, as one piece with the "$" still in it.
bool TRenSunpoSenobj::HikiMoziBunkatu(const QString& text, QStringList& lines, uint8_t styleNo,
                                      double& W, int last) const
{
    const Rmoziretu2& style = LeaderStyle(MoziRetu, styleNo);
    if (!text.contains(QStringLiteral("..")) && !text.contains(u'$')) {
        if (!text.isEmpty())
            W = Mozi_Nagasa(text, style);
        return false;
    }
    const QStringList pieces = text.split(QStringLiteral(".."));
    lines.clear();
    W = 0;
    for (const QString& piece : pieces) {
        // Tested before appending, so last is the highest index kept: last = 2 keeps three pieces.
        if (lines.size() > last)
            break;
        lines.append(piece);
        W = std::max(W, Mozi_Nagasa(piece, style));
    }
    return true;
}

// Turns the segment by ang about whichever of the two centres it runs out from. The centre is
// found by comparing the segment's own direction with the direction from the first centre to its
// far end; if they do not agree, the second centre is used.
void TRenSunpoSenobj::HikisenKaiten(double& X1, double& Y1, double c1x, double c1y, double c2x,
                                    double c2y, double ang, double& X2, double& Y2)
{
    const double a1 = VectorAngleDeg(c1x, c1y, X2, Y2);
    const double a2 = VectorAngleDeg(c2x, c2y, X2, Y2);
    const double b = VectorAngleDeg(X1, Y1, X2, Y2);
    // The tolerance depends on the sign of ang: 15 gives 18 degrees, -15 gives 12. The second test
    // below covers the wrap at 360: directions 359 and 1 differ by 358, which it counts as 2.
    const double window = std::fabs(ang + 3);
    const bool first = std::fabs(a1 - b) <= window || std::fabs(a1 - b - 360) <= window;
    const double cx = first ? c1x : c2x, cy = first ? c1y : c2y;
    const double g = AngleNormalize((first ? a1 : a2) + ang);
    // Both distances are taken before either point moves. The points then lie on one ray from the
    // centre, each as far out as before.
    const double d1 = PointDistance(cx, cy, X1, Y1), d2 = PointDistance(cx, cy, X2, Y2);
    PolarPoint(X1, Y1, g, d1, cx, cy);
    PolarPoint(X2, Y2, g, d2, cx, cy);
}

void TRenSunpoSenobj::HikidasiSen_Keisan(const Cursor& c)
{
    // A cursor on the arrow point gives no direction. On this return the records of the last
    // computation stay as they are.
    if (NearLastPick(c.end_x, c.end_y, 1e-4) || kazu != 1)
        return;
    const RFirstData11Record& f = RFirstData11;
    const RSunpoSettei s = model::SunpoSettei();
    const Tpointdbl P1{Sp_X[1], Sp_Y[1]};
    const double H = LeaderStyle(MoziRetu, f.HikiMoziNo).takasa * 0.1;
    // A positive setting is the line pitch itself; zero or a negative one is a gap added to the
    // text height. With H = 3, a setting of 5 gives 5, -1 gives 4 and 0 gives 3.
    const double S = f.Hikikankaku > 0 ? f.Hikikankaku : H + std::fabs(f.Hikikankaku);
    const double thc = VectorAngleDeg(P1.x, P1.y, c.end_x, c.end_y);
    QStringList pieces;
    double W = 0;
    const bool multi = HikiMoziBunkatu(f.HikiMozi, pieces, f.HikiMoziNo, W);

    // Values above 4 count as 0, which lets the cursor choose between right and left.
    const uint8_t muki = f.Hikidasi_Muki <= 4 ? f.Hikidasi_Muki : 0;
    int side = muki;
    if (muki == 0) {
        const double k = c._kakudo;
        const bool upright = LeaderInRange(k, -90, 90) || LeaderInRange(k, 270, 390);
        const bool right = LeaderInRange(thc, 0, 90) || LeaderInRange(thc, 270, 360);
        // The side is chosen in the turned frame but should follow the cursor on paper. At a
        // drawing angle of 180, a cursor to the right gives right true and upright false, hence
        // side 2; turned back at the end, that shelf points right.
        side = (right == upright) ? 1 : 2;
    }
    const double B = f.Hikidasi_Brunr;
    const LeaderSide l = SideLayout(side, f.Hikidasi_Moichi == 1, f.Hikidasi_L2, B, W, H, S);
    const bool sideways = side == 1 || side == 2;
    // Used only by type 2, which draws a single wing: the quadrant of the lead decides which of
    // the two it is.
    const bool secondWing = sideways ? (LeaderInRange(thc, 90, 180) || LeaderInRange(thc, 270, 360))
                                     : LeaderInRange(thc, 180, 360);

    // The text lines: the pieces up to the first blank one, or the text.
    auto fillText = [&] {
        StrData.clear();
        if (!multi) {
            StrData.append(f.HikiMozi);
            return;
        }
        for (const QString& p : pieces) {
            if (p.trimmed().isEmpty())
                break;
            StrData.append(p);
        }
    };
    if (K_j == -1) {
        SenData.assign(5, Rdata{});
        K_j = 0;
        fillText();
        return;
    }

    // From here on points are in the turned frame, where the shelf runs along an axis, while thc
    // still holds the cursor's direction on paper.
    const Tpointdbl Q = QuarterExactTurnAbout({c.end_x, c.end_y}, P1, -c._kakudo);
    const Tpointdbl P2 = AngleStepSnap(P1.x, P1.y, Q.x, Q.y, 0, f.Hikidasi_kakudo, f.Hikidasi_L1);

    fillText();
    const int n = static_cast<int>(StrData.size());

    // A split text whose first piece is blank has n = 0 and leaves only four slots behind, so the
    // five fixed ones are restored before they are written.
    if (SenData.size() < 5)
        SenData.resize(5);
    const Tpointdbl P3{P2.x + l.sx + l.ex, P2.y + l.sy + l.ey};
    SenData[0] = RenSunpoLine(P1.x, P1.y, P2.x, P2.y, 0);
    SenData[1] = RenSunpoLine(P2.x, P2.y, P3.x, P3.y, 0);
    // Half the height of the text block, used only when Hikidasi_Moichi is 2. It is 0 for vertical
    // sides, whose py is 0.
    double blockShift = (n - 1) * l.py / 2;
    if (P2.y < P1.y)
        blockShift = -blockShift;

    bool placeText = true;
    switch (f.Hikidasi_Type) {
    case 0:
        SenData[2] = SenData[3] = Rdata{};
        break;
    case 1:
    case 2: {
        Rdata w1 = RenSunpoLine(0, 0, 0, 0, 0), w2 = w1;
        YaSenKeisan(RenSunpoHikidasi, SenData[0], w1, w2, s);
        if (f.Hikidasi_Type == 1) {
            SenData[2] = w1;
            SenData[3] = w2;
        } else {
            SenData[2] = secondWing ? w2 : w1;
            SenData[3] = Rdata{};
        }
        break;
    }
    case 3: {
        SenData[2] = LeaderCircle(P1.x, P1.y, f.Hikidasi_r);
        SenData[3] = Rdata{};
        const Tpointdbl start =
            AngleStepSnap2(P1.x, P1.y, P2.x, P2.y, 0, f.Hikidasi_kakudo, f.Hikidasi_r);
        // The lead then starts at the point found for the radius Hikidasi_r instead of at the
        // circle's centre.
        SenData[0].x1 = start.x;
        SenData[0].y1 = start.y;
        break;
    }
    case 4:
        SenData[2] = RenSunpoDot(P1.x, P1.y, 0);
        break;
    default:
        // For other types only the lead and the shelf are computed; balloon, branches and texts
        // are skipped.
        placeText = false;
        break;
    }

    const Tpointdbl C{P2.x + l.tx, P2.y + l.ty};
    if (placeText) {
        SenData[4] = LeaderCircle(C.x, C.y, B);
        const uint8_t style = f.HikiMoziNo;
        if (!multi) {
            SenData.resize(6);
            SunpoMozi_Set(SenData[5], StrData[0], C.x + l.ox, C.y + l.oy, l.angle, 0, l.anchor,
                          style, 1, MoziRetu, s);
        } else {
            // Room for n branches, one more than is kept: the last one falls on the shelf's own
            // level or beyond the texts and is overwritten below.
            SenData.resize(5 + n);
            const bool lower = LeaderInRange(thc, 180, 360);
            const bool leftward = LeaderInRange(thc, 90, 270);
            for (int i = 0; i < n; ++i) {
                Rdata br;
                if (f.Hikidasi_Moichi == 2) {
                    // The texts stand as a block without branches here; lines of no length keep
                    // the slot numbers the same.
                    br = RenSunpoLine(P1.x, P1.y, P1.x, P1.y, 0);
                } else {
                    if (sideways) {
                        // With n = 3 and S = 4, a lead going down puts the branches 8 and 4 above
                        // the shelf, and one going up puts them 4 and 8 below it, so they lie on
                        // the arrow's side. The third value, 0 or -12, belongs to the branch that
                        // is dropped.
                        const double y = C.y - i * S + (lower ? (n - 1) * S : -S);
                        br = RenSunpoLine(P2.x, y, P2.x + l.sx + l.ex, y + l.ey, 0);
                    } else {
                        // The same along x: for n = 3 and S = 4 the kept branches lie at 4 and 8
                        // when the lead goes left, at -8 and -4 when it goes right.
                        const double x = C.x + i * S + (leftward ? S : -(n - 1) * S);
                        br = RenSunpoLine(x, P2.y, x + l.ex, P2.y + l.sy + l.ey, 0);
                    }
                    const Rdata& lead = SenData[0];
                    double ix = 0, iy = 0;
                    // The branch starts on the lead only if the crossing is nearer to the branch's
                    // far end than the lead's start is; otherwise it starts level with P2.
                    if (LineIntersect(ix, iy, lead.x1, lead.y1, lead.x2, lead.y2, br.x1, br.y1,
                                      br.x2, br.y2) &&
                        PointDistance(ix, iy, br.x2, br.y2) <
                            PointDistance(lead.x1, lead.y1, br.x2, br.y2)) {
                        br.x1 = ix;
                        br.y1 = iy;
                    }
                }
                SenData[5 + i] = br;
            }
            // For n = 3 the branches filled slots 5 to 7 and the size becomes 10. The texts take 7
            // to 9, which replaces the third branch and leaves two.
            SenData.resize(4 + 2 * n);
            const bool flush = f.Hikidasi_Soroe == 1;
            // Keeps the lines reading from top to bottom. With n = 3 and a pitch of 4 they stand
            // at 8, 4, 0 under a lead going down and at 0, -4, -8 under one going up, level with
            // the branches and the shelf. Flush texts instead start W back with anchor 8, so that
            // they share one starting edge.
            const double yt = flush && muki == 4 ? -W : (lower ? (n - 1) * l.py : 0);
            double xt = 0;
            if (leftward)
                xt = flush && (muki == 0 || muki == 2) ? -W : 0;
            else
                xt = flush && muki == 2 ? -W : -(n - 1) * l.px;
            const uint8_t anchor = flush && (muki == 0 || muki == 2 || muki == 4) ? 8 : l.anchor;
            // Centres the block on C: heights 0, -4, -8 move up by 4 and 8, 4, 0 move down by 4,
            // both giving 4, 0, -4.
            const double shift = f.Hikidasi_Moichi == 2 ? blockShift : 0;
            for (int i = 0; i < n; ++i)
                SunpoMozi_Set(SenData[4 + n + i], StrData[i], C.x + i * l.px + xt + l.ox,
                              C.y - i * l.py + yt + l.oy + shift, l.angle, i, anchor, style, 1,
                              MoziRetu, s);
        }
    }

    if (c._kakudo == 0)
        return;
    auto turn = [&](double& x, double& y) {
        const Tpointdbl t = QuarterExactTurnAbout({x, y}, P1, c._kakudo);
        x = t.x;
        y = t.y;
    };
    // A circle needs only its centre turned. The dot of type 4 sits on P1, the centre of the turn,
    // and so needs no case. The text angle is set from the layout rather than added to, so it does
    // not depend on what the record held.
    for (Rdata& r : SenData) {
        if (r.ztyp == DrSen) {
            turn(r.x1, r.y1);
            turn(r.x2, r.y2);
        } else if (r.ztyp == Dren) {
            turn(r.ex1, r.ey1);
        } else if (r.ztyp == DrMozi) {
            turn(r.mx1, r.my1);
            turn(r.mx2, r.my2);
            r.kakudo = l.angle + c._kakudo;
        }
    }
}

void TRenSunpoSenobj::Hikidasi2ten_Keisan(const Cursor& c)
{
    if (!ThreePicksToBuildOn(c))
        return;
    const RFirstData11Record& f = RFirstData11;
    const RSunpoSettei s = model::SunpoSettei();
    const double p1x = Sp_X[1], p1y = Sp_Y[1], p2x = Sp_X[2], p2y = Sp_Y[2];
    const double span = PointDistance(p1x, p1y, p2x, p2y);
    const QString value = SunpoAtai_Mozi(span * Scale, s);
    // The first computation stores just the measured value and eight empty slots, so StrData has
    // an entry for the text choice below.
    if (K_j == -1) {
        K_j = 0;
        SenData.assign(8, Rdata{});
        StrData = QStringList{value};
        return;
    }

    TCyuusinzaobj centre(p1x, p1y, p2x, p2y, HiroiData[1], HiroiData[2]);
    centre.Cyusin_SenZa(0.5);
    centre.Encyoku_FukusenZakei(Sp_X[3], Sp_Y[3]);
    // Copied at once, because the second Encyoku_FukusenZakei call overwrites the same Fukusen
    // fields with the text level.
    const Tpointdbl A3{centre.Fukusen_x1, centre.Fukusen_y1}, B3{centre.Fukusen_x2, centre.Fukusen_y2};
    centre.Encyoku_FukusenZakei(c.end_x, c.end_y);
    const Tpointdbl Ac{centre.Fukusen_x1, centre.Fukusen_y1}, Bc{centre.Fukusen_x2, centre.Fukusen_y2};

    const double k = f.Hikidasi_kakudo;
    // Takes its points by value, so A3, Ac, B3 and Bc stay unturned and a second try starts from
    // them again.
    auto turned = [&](Tpointdbl a, Tpointdbl b, double ang) {
        HikisenKaiten(a.x, a.y, p1x, p1y, p2x, p2y, ang, b.x, b.y);
        return RenSunpoLine(a.x, a.y, b.x, b.y, 0);
    };
    Rdata lead0 = turned(A3, Ac, k), lead1 = turned(B3, Bc, -k);
    // If the leads end farther apart than the picks are, they lean outward, so both are rebuilt
    // with the opposite signs. For a span of 20, ends 34 apart are flipped; ends exactly 20 apart
    // are not.
    const bool flipped = PointDistance(lead0.x2, lead0.y2, lead1.x2, lead1.y2) > span;
    if (flipped) {
        lead0 = turned(A3, Ac, -k);
        lead1 = turned(B3, Bc, k);
    }
    if (SenData.size() < 8)
        SenData.resize(8);
    if (StrData.isEmpty())
        StrData.append(value);
    SenData[0] = lead0;
    SenData[1] = lead1;
    SenData[2] = RenSunpoLine(lead0.x2, lead0.y2, lead1.x2, lead1.y2, 0);
    const double mx = (lead0.x2 + lead1.x2) / 2, my = (lead0.y2 + lead1.y2) / 2;
    const double phi = VectorAngleDeg(p1x, p1y, p2x, p2y);

    // 0 leaves the text empty and 1 writes the measured value. Otherwise the leader's own text is
    // used, and if that is empty the string already in StrData stays.
    if (f.Hikidasi_sunType == 0)
        StrData.last() = QString();
    else if (f.Hikidasi_sunType == 1)
        StrData.last() = value;
    else if (!f.HikiMozi.isEmpty())
        StrData.last() = f.HikiMozi;

    // Beyond type 3 the three lines are up to date, but the wings and the text record are not
    // touched.
    if (f.Hikidasi_Type2 > 3)
        return;
    Rdata w1a = RenSunpoLine(0, 0, 0, 0, 0), w2a = w1a, w1b = w1a, w2b = w1a;
    YaSenKeisan(RenSunpoHikidasi2ten, lead0, w1a, w2a, s);
    YaSenKeisan(RenSunpoHikidasi2ten, lead1, w1b, w2b, s);
    // Types 2 and 3 fill only slots 3 and 4, so wings left in 5 and 6 by an earlier type 1 have to
    // be cleared.
    for (int i = 3; i <= 6; ++i)
        SenData[i] = Rdata{};
    uint8_t style = f.HikiMoziNo;
    switch (f.Hikidasi_Type2) {
    case 0:
        // Without wings the text takes the style of the dimensions instead of the leader's.
        style = s.strNo;
        break;
    case 1:
        // Slot 3 belongs to the first lead and slot 4 to the second, as in types 2 and 3; 5 and 6
        // take the other wing of each.
        SenData[3] = w1a;
        SenData[5] = w2a;
        SenData[6] = w1b;
        SenData[4] = w2b;
        break;
    case 2: // outer
        // Flipped leads run out on the other side of the picks, where the wing that was outer
        // becomes the inner one, so the choice is swapped.
        SenData[3] = flipped ? w1a : w2a;
        SenData[4] = flipped ? w2b : w1b;
        break;
    default: // 3, inner
        SenData[3] = flipped ? w2a : w1a;
        SenData[4] = flipped ? w1b : w2b;
        break;
    }
    // The text sits at the middle of the joining line and runs in the direction from pick 1 to
    // pick 2, with the index of the last string in StrData.
    SunpoMozi_Set(SenData[7], StrData.last(), mx, my, phi,
                  static_cast<int32_t>(StrData.size()) - 1, 1, style, 0, MoziRetu, s);
}
