/*
 * Turns lengths and angles into value strings, and works out where a text starts and ends on the
 * paper. SunpoMozi_Set fills a text record and hands its end points to SunpoMozi_Ichi, which only
 * chooses the shift across the text and leaves the geometry to AnchoredText_Ichi. The points are
 * both input and output, so they must hold the target position before the call. Settings and
 * styles come in with the call; no state is kept here.
 */
#include "commands/dimension/chain_value_texts.h"

#include "commands/dimension/dimension_values.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/text_box_anchor.h"
#include "kernel/numbers.h"

#include <cmath>

namespace {

// A whole part of an angle for the degrees-minutes-seconds text: truncated,
// and kept within int so that no conversion is undefined.
int WholePart(double v)
{
    const double t = std::trunc(v);
    // Negated so that NaN, which fails both comparisons, also ends up as 0.
    if (!(t > -2147483648.0 && t < 2147483647.0))
        return 0;
    return static_cast<int>(t);
}

} // namespace

QString SunpoAtai_Mozi(double x, const RSunpoSettei& s)
{
    int decimals = s.SyosuKeta <= 2 ? s.SyosuKeta : 3;
    if (s.SyosuTen == 0)
        decimals = 0;
    if (s.Tani == 1)
        x /= 1000;
    // Rounding comes before formatting so that halves go away from zero: 2.5 with no decimals
    // gives 3.
    return Format(s.Kanma != 0 ? QStringLiteral("%1.*n") : QStringLiteral("%1.*f"), decimals,
                  RoundShownDecimal(x, decimals));
}

QString KakudoAtai_Mozi(double x, const RSunpoSettei& s)
{
    if (s.KakuHyouZi == 0) {
        const int decimals = s.Kakuketa <= 3 ? s.Kakuketa : 4;
        return Format(s.Kanma != 0 ? QStringLiteral("%1.*nﾟ") : QStringLiteral("%1.*fﾟ"),
                      decimals, RoundShownDecimal(x, decimals));
    }
    const int degrees = WholePart(x);
    // Each smaller unit comes from the fraction left by the one before: 12.515625 leaves 30.9375
    // minutes, then 56.25 seconds, and reads 12, 30, 56.
    const double m = 60 * (x - std::trunc(x));
    const int minutes = WholePart(m);
    const int seconds = WholePart(60 * (m - std::trunc(m)));
    return Format(QStringLiteral("%dﾟ%d'%d\""), degrees, minutes, seconds);
}

double Mozi_Nagasa(const QString& text, const Rmoziretu2& style)
{
    return ValueTextWidth(text, style);
}

void AnchoredText_Ichi(double& x1, double& y1, double& x2, double& y2, double angle,
                       const QString& text, uint8_t anchor, const Rmoziretu2& style,
                       std::optional<double> across)
{
    if (text.isEmpty())
        return;
    const double w = Mozi_Nagasa(text, style);
    const double h = style.takasa * 0.1;
    const Tpointdbl offset = TextBoxAnchorOffset(anchor, w, h);
    const double dx = offset.x;
    const double dy = across ? *across : offset.y;
    const double a = angle * kDegToRad;
    const double c = std::cos(a), sn = std::sin(a);
    // The shift is turned into the text's direction and subtracted, so a negative `dy` lifts the
    // text: -1 raises it by 1 at angle 0 and moves it 1 toward -x at 90.
    x1 -= dx * c - dy * sn;
    y1 -= dx * sn + dy * c;
    // A text along +x ends exactly on its start's y.
    if (std::fabs(AngleNormalize(angle)) <= 1e-6) {
        x2 = x1 + w;
        y2 = y1;
    } else {
        x2 = x1 + w * c;
        y2 = y1 + w * sn;
    }
}

void SunpoMozi_Ichi(double& x1, double& y1, double& x2, double& y2, double angle,
                    const QString& text, uint8_t anchor, const Rmoziretu2& style, uint8_t flag,
                    const RSunpoSettei& s)
{
    AnchoredText_Ichi(x1, y1, x2, y2, angle, text, anchor, style,
                      flag == 0 ? std::optional<double>(-static_cast<double>(s.Ataiaki))
                                : std::nullopt);
}

void SunpoMozi_Set(Rdata& rec, const QString& text, double X, double Y, double angle,
                   int32_t s_index, uint8_t anchor, uint8_t styleNo, uint8_t flag,
                   const TRRmoziretu2& styles, const RSunpoSettei& s)
{
    // The limited number serves both the record and the lookup below, so the width is measured in
    // the style that is stored.
    const uint8_t style = model::SunpoStyleNo(styleNo);
    rec.ztyp = DrMozi;
    rec.typ = 1;
    rec.col = 1;
    rec.glp = 0;
    rec.lay = 0;
    // Both ends start on the target point; an empty text leaves them there, as a record of zero
    // length.
    rec.mx1 = rec.mx2 = X;
    rec.my1 = rec.my2 = Y;
    rec.kakudo = angle;
    rec.s = s_index;
    rec.no = style;
    rec.y_t = 0;
    SunpoMozi_Ichi(rec.mx1, rec.my1, rec.mx2, rec.my2, angle, text, anchor, styles[style], flag,
                   s);
}
