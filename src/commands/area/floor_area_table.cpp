// The floor-area table: one row per item with its sign, its area formula
// written with the item's own texts and its area, then the total row. Rows
// are 7 mm high and go down from the origin; the inner column lines stop
// at the total row, which is one cell across.

#include "commands/area/floor_area_object.h"

#include "commands/area/area_rounding.h"
#include "commands/area/area_text_anchor.h"
#include "commands/area/result_table_handover.h"

#include <cmath>

namespace {

constexpr double kRowHeight = 7.0;
constexpr double kWidth = 96.0;
constexpr double kSignRight = 10.0;  // the sign column's right edge
constexpr double kAreaLeft = 71.0;   // the area column's left edge
constexpr double kSignX = 5.0;       // the signs' centres, and where "合 計" begins
constexpr double kFormulaX = 11.6;   // where the formulas begin
constexpr double kAreaX = 92.0;      // where the areas end

} // namespace

QString TYukaMenobj::HyouSiki(const RYukaData& e)
{
    const QString& a = e.Yokostr.str;
    const QString& b = e.Tatestr.str;
    const QString& c = e.Tate2str.str;
    using L = QLatin1String;
    switch (e.KType) {
    case YukaSankaku: return a + L(" X ") + b + L(" X 1/2");
    case YukaSikaku:
        switch (e.Box_Type) {
        case YukaRectangle: return a + L(" X ") + b;
        case YukaTrapezoid: return L("(") + b + L(" + ") + c + L(")") + L(" X ") + a + L("X1/2");
        default: return L("(") + a + L(" X ") + b + L(" + ") + a + L(" X ") + c + L(")X1/2");
        }
    default:
        switch (e.Box_Type) {
        case YukaCircle: return a + L(" X ") + a + L(" X 3.14");
        case YukaSegment:
            return c + L("X") + c + L("X3.14X") + e.Ekakustr.str + L("/360") + L("-") + a + L("X") +
                   b + L("X1/2");
        default: return a + L(" X ") + a + L(" X3.14X1/2");
        }
    }
}

// A figure of the table: line type 1, pen 1, the object's group and
// layer, every other field 0.
void TYukaMenobj::HyouSen_Set(Rdata& rec, double x1, double y1, double x2, double y2) const
{
    rec = TableLineRecord(MyGrp, MyLay, x1, y1, x2, y2);
}

void TYukaMenobj::HyouMozi_Set(Rdata& rec, const QString& s, double x, double y, int32_t index,
                               uint8_t code) const
{
    const Rmoziko m = PlacedText(x, y, s, code, MoziRetu, FStr_No, Kakudo);
    rec = TableTextRecord(MyGrp, MyLay, FStr_No, index, 0, m.mx1, m.my1);
    rec.mx2 = m.mx2;
    rec.my2 = m.my2;
}

void TYukaMenobj::HyouSakuZu()
{
    FHyouStrData.clear();
    FHyouData.clear();
    const int n = static_cast<int>(FYukaData.size());
    if (n == 0)
        return;
    const double H = kRowHeight;
    const double inset = std::fabs(H - TextHeight()) / 2;
    auto line = [&](double x1, double y1, double x2, double y2) {
        HyouSen_Set(FHyouData.emplace_back(), x1, y1, x2, y2);
    };
    auto text = [&](const QString& s, double x, double y, uint8_t code) {
        FHyouStrData.append(s);
        HyouMozi_Set(FHyouData.emplace_back(), s, x, y,
                     static_cast<int32_t>(FHyouStrData.size() - 1), code);
    };
    double total = 0;
    for (int j = 0; j < n; ++j) {
        const RYukaData& e = FYukaData[static_cast<size_t>(j)];
        const double base = -(j + 1) * H + inset;
        line(0, -j * H, kWidth, -j * H);
        text(e.Fugostr.str, kSignX, base, 1);
        text(HyouSiki(e), kFormulaX, base, 0);
        text(e.syoukei, kAreaX, base, 2);
        total += SiteTextNumber(e.syoukei);
    }
    const double top = -n * H, bottom = -(n + 1) * H;
    line(0, top, kWidth, top);
    line(0, bottom, kWidth, bottom);
    line(0, 0, 0, bottom);
    line(kSignRight, 0, kSignRight, top);
    line(kWidth, 0, kWidth, bottom);
    line(kAreaLeft, 0, kAreaLeft, top);
    text(QStringLiteral(u"合 計"), kSignX, bottom + inset, 0);
    Yukamenseki = MensekiStr(total);
    text(Yukamenseki, kAreaX, bottom + inset, 2);
}
