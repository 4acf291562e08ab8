#include "commands/dimension/dimension_values.h"

#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/text_extent_length.h"

#include <cmath>

namespace {

// The decimals of a length by the settings: item 0 means up to two, trimmed
// afterwards; items beyond 3 all mean four.
int LengthDecimals(const RSunpoSettei& s)
{
    if (s.SyosuTen == 0)
        return 0;
    switch (s.SyosuKeta) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    default:
        return 4;
    }
}

} // namespace

double ValueTextWidth(const QString& text, const Rmoziretu2& style)
{
    return TextExtentLength(text, style.Haba, style.Pitch);
}

QString AtaiMozi(double x1, double y1, double x2, double y2, double scale,
                 const RSunpoSettei& s)
{
    double v = PointDistance(x1, y1, x2, y2) * scale;
    if (s.Tani == 1)
        v /= 1000;
    const int decimals = LengthDecimals(s);
    QString text = Format(s.Kanma != 0 ? QStringLiteral("%1.*n") : QStringLiteral("%1.*f"),
                          decimals, RoundShownDecimal(v, decimals));
    if (s.SyosuKeta == 0 && s.SyosuTen == 1) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

void AtaiIchi(double& x1, double& y1, const QString& text, double& y2, double& x2,
              double Kakudo, const Rmoziretu2& style, const RSunpoSettei& s)
{
    const double w = ValueTextWidth(text, style);
    const double r = Kakudo * kDegToRad;
    const double dx = std::cos(r), dy = std::sin(r);
    const double gap = s.Ataiaki;
    const double bx = x1 - w / 2 * dx - gap * dy;
    const double by = y1 - w / 2 * dy + gap * dx;
    x1 = bx;
    y1 = by;
    // A value along +x ends exactly on its base point's y.
    PolarPoint(x2, y2, Kakudo, w, bx, by);
}

void AtaiIchi2(double& x1, double& y1, double& angle, const QString& text, double& y2,
               double& x2, const Rmoziretu2& style, const RSunpoSettei& s)
{
    const double w = ValueTextWidth(text, style);
    const double gap = s.Ataiaki;
    double r = angle;
    double bx, by;
    if (r <= 135 || r > 315) {
        const double rad = r * kDegToRad;
        bx = x1 + gap * std::cos(rad);
        by = y1 + gap * std::sin(rad);
    } else {
        // Pointing left or down: turned round so that it reads upright,
        // and moved back so that it still ends beyond the point.
        r = Kakudo360(r - 180);
        const double rad = r * kDegToRad;
        bx = x1 - (gap + w) * std::cos(rad);
        by = y1 - (gap + w) * std::sin(rad);
    }
    x1 = bx;
    y1 = by;
    angle = r;
    PolarPoint(x2, y2, r, w, bx, by);
}
