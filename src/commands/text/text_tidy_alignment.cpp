#include "commands/text/text_tidy_items.h"

#include "kernel/geometry/points.h"
#include "kernel/text/jtext_utils.h"
#include "model/command_settings.h"
#include "model/text_extent_length.h"

#include <cmath>

namespace {

// Width W of an item's string and the offset D of its decimal point along
// the base line. Both use the style's width and pitch whatever the writing
// direction, and the size suffix counts as text: the alignment lines up what
// the strings hold, not how a suffix would draw them.
struct TidyAlignMeasure {
    double W = 0;
    double D = 0;
};

TidyAlignMeasure TidyAlignMeasureOf(const QString& s, const Rmoziretu2& style)
{
    const double a = style.Haba, p = style.Pitch;
    TidyAlignMeasure m;
    m.W = TidyWidth(s, a, p);
    const int n = CharCount(s);
    // A point that ends the string marks no decimals; a later point wins
    // over an earlier one.
    for (int i = 1; i < n; ++i) {
        if (ToHalfWidth(CopyByChar(s, i, 1)) != u".")
            continue;
        // The width up to the point, the pitch after the last character
        // before it included: the text up to and with a half-width point,
        // less the point itself.
        const QString upToPoint = CopyByChar(s, 1, i - 1) + u'.';
        m.D = TidyWidth(upToPoint, a, p) - TidyWidth(QStringLiteral("."), a, p);
    }
    // No point, or one in first place: the decimals start at the end.
    if (m.D <= 1e-4)
        m.D = m.W;
    return m;
}

} // namespace

void TStrSeiriobj::Keisan()
{
    if (KekaData.empty())
        return;
    const RMoziSeiriSet& set = MoziSeiriSet;
    switch (set.MoziIchi_Typ) {
    case 0:
    case 1:
        TidySelectionSort(
            KekaData, [](const Rmoziko& m) { return std::fabs(m.my1); }, true, false);
        break;
    case 2:
        TidySelectionSort(
            KekaData, [](const Rmoziko& m) { return std::fabs(m.mx1); }, false, false);
        break;
    default:
        break; // the list order stays
    }

    const Rmoziko& first = KekaData.front();
    const double x0 = first.mx1, y0 = first.my1;
    double x0e = first.mx2, y0e = first.my2;
    if (set.MoziIchi_Ban == 4)
        Syosuten_Keisan(x0e, y0e, first.mx1, first.my1, first.mx2, first.my2, first.kakudo,
                        first.str, first.No);

    for (size_t i = 0; i < KekaData.size(); ++i) {
        Rmoziko& item = KekaData[i];
        if (set.Kintou_Han != 0) {
            const double s = set.Kintou_Pitch >= 0
                                 ? set.Kintou_Pitch
                                 : StyleOf(item.No).takasa * 0.1 + std::fabs(set.Kintou_Pitch);
            const double step = static_cast<double>(i) * s;
            if (set.Kintou_Houkou == 0)
                item.my1 = y0 - step;
            else if (set.Kintou_Houkou == 1)
                item.mx1 = x0 + step;
        }
        Soroe_Keisan(item.mx1, item.my1, item.mx2, item.my2, x0, y0, x0e, y0e, item.kakudo,
                     item.str, item.No);
    }
}

void TStrSeiriobj::Soroe_Keisan(double& mx1, double& my1, double& mx2, double& my2, double x0,
                                double y0, double x0e, double y0e, double kakudo,
                                const QString& str, uint8_t No)
{
    const TidyAlignMeasure m = TidyAlignMeasureOf(str, StyleOf(No));
    const double k = kakudo * kDegToRad;

    double d = 0, rx = mx1, ry = my1;
    switch (MoziSeiriSet.MoziIchi_Ban) {
    case 1:
        rx = x0;
        ry = y0;
        break;
    case 2:
        d = m.W / 2;
        rx = (x0 + x0e) / 2;
        ry = (y0 + y0e) / 2;
        break;
    case 3:
        d = m.W;
        rx = x0e;
        ry = y0e;
        break;
    case 4:
        d = m.D;
        rx = x0e;
        ry = y0e;
        break;
    default:
        break; // unchanged: the item's own base point
    }
    const double t = d * std::cos(k), u = d * std::sin(k);

    switch (MoziSeiriSet.MoziIchi_Typ) {
    case 0:
        mx1 -= t;
        my1 -= u;
        break;
    case 1:
        mx1 = rx - t;
        my1 -= u;
        break;
    case 2:
        mx1 -= t;
        my1 = ry - u;
        break;
    default:
        break;
    }

    if (std::fabs(AngleNormalize(kakudo)) <= 1e-6) {
        mx2 = mx1 + m.W;
        my2 = my1;
    } else {
        mx2 = mx1 + m.W * std::cos(k);
        my2 = my1 + m.W * std::sin(k);
    }
}

void TStrSeiriobj::Syosuten_Keisan(double& x0e, double& y0e, double mx1, double my1,
                                   double /*mx2*/, double /*my2*/, double kakudo,
                                   const QString& str, uint8_t No)
{
    const double D = TidyAlignMeasureOf(str, StyleOf(No)).D;
    const double k = kakudo * kDegToRad;
    x0e = mx1 + D * std::cos(k);
    y0e = my1 + D * std::sin(k);
}
