/*
 * Works out where an area text starts and ends from an anchor point, either one of nine points of
 * the text or its decimal point. DecimalPointOffset measures from the start to the point;
 * SyousutenZahyo adds that distance along the text's angle and SyousuMoziIchi takes it off.
 * PlacedText builds a whole item with the nine-point rule.
 */
#include "commands/area/area_text_anchor.h"

#include "commands/dimension/chain_value_texts.h"
#include "kernel/geometry/points.h"
#include "kernel/text/jtext_utils.h"
#include "model/dimension_settings.h"
#include "model/text_extent_length.h"

#include <cmath>

void MoziIchi(double& bx, double& by, double& ex, double& ey, const QString& s, uint8_t code,
              const Rmoziretu2& style, double kakudo)
{
    // The chain dimensions place their value texts by the same nine points
    // and the same width; their lift off the dimension line (flag 0) is not
    // wanted here.
    ex = bx;
    ey = by;
    SunpoMozi_Ichi(bx, by, ex, ey, kakudo, s, code, style, 1, RSunpoSettei{});
}

double DecimalPointOffset(const QString& s, const Rmoziretu2& style)
{
    // The last point wins, full-width ones included. The loop stops before the final character, so
    // a closing point does not count.
    qsizetype point = -1;
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (ToHalfWidth(QString(s[i])) == QStringLiteral("."))
            point = i;
    const double r = point < 0 ? 0.0 : TextExtentBefore(s, style.Haba, style.Pitch, point);
    // Without a point, or with one at the very start, the full length is used, so whole numbers
    // end where the others have their point.
    return r <= 0.0001 ? TextExtentLength(s, style.Haba, style.Pitch) : r;
}

void SyousutenZahyo(double x, double y, double kakudo, const QString& s, const Rmoziretu2& style,
                    double& px, double& py)
{
    const double r = DecimalPointOffset(s, style);
    const double a = kakudo * kDegToRad;
    px = x + r * std::cos(a);
    py = y + r * std::sin(a);
}

// bx and by come in as the place for the decimal point and go out as the text's start.
void SyousuMoziIchi(double& bx, double& by, double& ex, double& ey, const QString& s,
                    const Rmoziretu2& style, double kakudo)
{
    const double r = DecimalPointOffset(s, style);
    const double w = TextExtentLength(s, style.Haba, style.Pitch);
    const double a = kakudo * kDegToRad;
    const double c = std::cos(a), sn = std::sin(a);
    bx -= r * c;
    by -= r * sn;
    // A text along +x ends exactly on its start's y.
    if (std::fabs(AngleNormalize(kakudo)) <= 1e-6) {
        ex = bx + w;
        ey = by;
    } else {
        ex = bx + w * c;
        ey = by + w * sn;
    }
}

// styleNo indexes the table unchecked, so it must be a number the table has.
Rmoziko PlacedText(double x, double y, const QString& s, uint8_t code, const TRRmoziretu2& styles,
                   uint8_t styleNo, double kakudo)
{
    Rmoziko m;
    m.mx1 = x;
    m.my1 = y;
    // The anchor just stored is overwritten by the start, and the end is filled in.
    MoziIchi(m.mx1, m.my1, m.mx2, m.my2, s, code, styles[styleNo], kakudo);
    m.kakudo = kakudo;
    m.No = styleNo;
    m.str = s;
    return m;
}
