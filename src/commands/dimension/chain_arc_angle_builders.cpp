// The arc-length and angle chains (sub-types 0-3): dimensions along a
// circle, one segment per measured point, with dots or arrows at the ends.
//
// SenData: 0 the guide circle where the extension lines start, 1 the
// dimension circle (both line type 9), then the first point's extension
// line and dot (dots) or an empty placeholder and the extension line
// (arrows), then per segment the arc, the extension line of its end, its
// dot or four arrow wings, and the value text. The last segment follows the
// cursor. Only the current stage is rebuilt; a click freezes it, and the
// next call after a click only makes room for the next stage.

#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/chain_value_texts.h"

namespace {

Rdata GuideCircle(double ox, double oy, double r)
{
    Rdata c;
    c.ztyp = Dren;
    c.typ = 9;
    c.ex1 = ox;
    c.ey1 = oy;
    c.r = r;
    c.henpei = 1;
    return c;
}

} // namespace

void TRenSunpoSenobj::EnKakuKeisan(const Cursor& c)
{
    const bool angle = Sakuga_Typ == RenSunpoKakudoTen || Sakuga_Typ == RenSunpoKakudoYa;
    const bool arrows = Sakuga_Typ == RenSunpoEnsyuYa || Sakuga_Typ == RenSunpoKakudoYa;
    if (NearLastPick(c.end_x, c.end_y, Sakuga_Typ == RenSunpoKakudoTen ? 1e-5 : 1e-4))
        return;
    const RSunpoSettei s = model::SunpoSettei();
    const Rdata& measured = HiroiData[1].HitRdata;
    const double ox = angle ? Sp_X[1] : measured.ex1;
    const double oy = angle ? Sp_Y[1] : measured.ey1;
    const double radius = PointDistance(ox, oy, c.end_x, c.end_y);
    // Grows the array so that index i exists: a stage never writes past it.
    auto rec = [this](int32_t i) -> Rdata& {
        if (static_cast<int32_t>(SenData.size()) <= i)
            SenData.resize(i + 1);
        return SenData[i];
    };
    auto append = [this](int32_t n) {
        SenData.resize(SenData.size() + n);
        K_j += n;
    };

    if (kazu == 1) {
        SenData.assign(1, GuideCircle(ox, oy, radius));
        K_j = 0;
        return;
    }
    if (kazu == 2) {
        if (K_j < 1) {
            ++K_j;
            SenData.resize(K_j + 1);
        } else {
            K_j = static_cast<int32_t>(SenData.size()) - 1;
        }
        rec(K_j) = GuideCircle(ox, oy, radius);
        return;
    }
    const Rdata C0 = rec(0);
    const Rdata C1 = rec(1);
    Rdata over, plain;
    if (kazu == 3) {
        if (!arrows) {
            if (K_j < 2) {
                append(2);
                return;
            }
            K_j = static_cast<int32_t>(SenData.size()) - 2;
            HikidasiKeisan(C0, C1, c.end_x, c.end_y, over, plain, s);
            rec(K_j) = RenSunpoLine(over.x1, over.y1, over.x2, over.y2, s.PenNo);
            rec(K_j + 1) = RenSunpoDot(plain.x2, plain.y2, s.TenNo);
            ++K_j;
            return;
        }
        if (K_j != 3) {
            append(1);
            return;
        }
        K_j = static_cast<int32_t>(SenData.size()) - 1;
        HikidasiKeisan(C0, C1, c.end_x, c.end_y, over, plain, s);
        rec(K_j) = RenSunpoLine(over.x1, over.y1, over.x2, over.y2, s.PenNo);
        DammyData = plain;
        return;
    }

    // One segment from the last fixed point to the cursor.
    const int32_t segment = arrows ? 7 : 4;
    if (arrows ? K_j < 7 * kazu - 21 : K_j <= 4 * kazu - 12) {
        append(segment);
        StrData.append(QStringLiteral(" "));
        return;
    }
    K_j = static_cast<int32_t>(SenData.size()) - segment - 1;
    if (!StrData.isEmpty())
        StrData.removeLast();
    HikidasiKeisan(C0, C1, c.end_x, c.end_y, over, plain, s);
    const double p2x = plain.x2, p2y = plain.y2;
    double p1x, p1y;
    if (kazu == 4) {
        p1x = arrows ? DammyData.x2 : rec(3).tx1;
        p1y = arrows ? DammyData.y2 : rec(3).ty1;
    } else {
        // The previous segment's dot, or its last wing, which starts there.
        p1x = rec(K_j - 1).x1;
        p1y = rec(K_j - 1).y1;
    }
    double dir, a1, a2, mx, my;
    QString text;
    if (angle)
        KakudoAtaiKeisan(C1, p1x, p1y, p2x, p2y, dir, a1, a2, text, mx, my, s);
    else
        EnsyuAtaiKeisan(measured, C1, p1x, p1y, p2x, p2y, dir, a1, a2, text, mx, my, Scale, s);

    Rdata arc;
    arc.ztyp = Dren;
    arc.col = s.PenNo;
    arc.ex1 = C1.ex1;
    arc.ey1 = C1.ey1;
    arc.r = C1.r;
    arc.henpei = 1;
    arc.kaisikaku = a1;
    arc.syurokaku = a2;
    rec(K_j + 1) = arc;
    rec(K_j + 2) = RenSunpoLine(over.x1, over.y1, over.x2, over.y2, s.PenNo);
    if (arrows) {
        // Without arrows the wings stay zero-length lines at their tips.
        double w1x = p1x, w1y = p1y, w2x = p1x, w2y = p1y;
        double w3x = p2x, w3y = p2y, w4x = p2x, w4y = p2y;
        EnYaKeisan(p1x, p1y, p2x, p2y, a1, a2, w1x, w1y, w2x, w2y, w3x, w3y, w4x, w4y, s);
        rec(K_j + 3) = RenSunpoLine(p1x, p1y, w1x, w1y, s.TenNo);
        rec(K_j + 4) = RenSunpoLine(p1x, p1y, w2x, w2y, s.TenNo);
        rec(K_j + 5) = RenSunpoLine(p2x, p2y, w3x, w3y, s.TenNo);
        rec(K_j + 6) = RenSunpoLine(p2x, p2y, w4x, w4y, s.TenNo);
    } else {
        rec(K_j + 3) = RenSunpoDot(p2x, p2y, s.TenNo);
    }
    StrData.append(text);
    const int32_t last = K_j + segment;
    SunpoMozi_Set(rec(last), text, mx, my, dir, static_cast<int32_t>(StrData.size()) - 1, 1,
                  s.strNo, 0, MoziRetu, s);
    K_j = last;
}
