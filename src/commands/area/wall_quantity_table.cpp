// The wall-quantity table of the tabulation (kind 0): the sums the wall
// lines gave, per pen, with their multipliers and subtotals, as a ruled
// table in paper millimetres about the origin, rows going down. The X
// direction and its side-end strips stand in the left column, the Y
// direction and its strips in the right one; no vertical rules.

#include "commands/area/tabulation_object.h"

#include "kernel/format.h"
#include "model/main_settings_records.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWallRowHeight = 5.0;
constexpr double kWallRuleLength = 46.0; // the length of every rule
constexpr double kWallLeftColumn = 0.0;
constexpr double kWallRightColumn = 48.0; // a block's width and a gap of 2
// Where the texts end (or, for the totals' labels, their centres), from the
// column's origin.
constexpr double kWallTitleAt = 13.0;
constexpr double kWallLengthAt = 15.0;
constexpr double kWallMultiplierAt = 26.0;
constexpr double kWallSubtotalAt = 42.0;
// A pen gets a row only when its sum is at least this.
constexpr double kWallRowThreshold = 0.001;

constexpr uint8_t kWallLabelAnchor = 1;
constexpr uint8_t kWallTextAnchor = 2;

// One block of rows: its header titles, the sums, the total's label.
struct WallBlock {
    const PenSums& sums;
    const char16_t* lengthTitle;
    double lengthTitleAt;
    const char16_t* totalLabel;
    double totalLabelAt;
};

} // namespace

void TKaberyouobj::KabeHyouSaku(uint8_t _Grp, uint8_t _Lay)
{
    HyouStrData.clear();
    HyouData.clear();
    if (Data.empty())
        return;
    MyGrp = _Grp;
    MyLay = _Lay;

    const double lift = std::fabs(kWallRowHeight - Style(Str_No).takasa * 0.1) / 2;
    // A column: its origin and its own row counter; row r lies between
    // -5 r and -5 (r + 1).
    struct Column {
        double x0;
        int r = 0;
    };
    const auto rule = [&](const Column& c) {
        const double y = -kWallRowHeight * c.r;
        HyouData.push_back(HyouSen_Set(c.x0, y, c.x0 + kWallRuleLength, y));
    };
    const auto text = [&](const Column& c, double at, const QString& s,
                          uint8_t code = kWallTextAnchor) {
        HyouText(s, code, c.x0 + at, -kWallRowHeight * (c.r + 1) + lift);
    };
    // From the header row below the rule just drawn to the rule under the
    // total.
    const auto block = [&](Column& c, const WallBlock& b) {
        text(c, b.lengthTitleAt, QString::fromUtf16(b.lengthTitle));
        text(c, kWallMultiplierAt, QStringLiteral(u"倍率"));
        text(c, kWallSubtotalAt, QStringLiteral(u"小計"));
        ++c.r;
        double total = 0;
        for (uint8_t p = 1; p <= 6; ++p) {
            const double S = b.sums[p];
            if (!(S >= kWallRowThreshold))
                continue;
            const double m = BairituGet(p);
            rule(c);
            text(c, kWallLengthAt, KabeKetaStr(S));
            text(c, kWallMultiplierAt, Format(QStringLiteral("%2.1f"), m));
            text(c, kWallSubtotalAt, KabeKetaStr(S * m));
            // Summed unrounded.
            total += S * m;
            ++c.r;
        }
        rule(c);
        text(c, b.totalLabelAt, QString::fromUtf16(b.totalLabel), kWallLabelAnchor);
        text(c, kWallSubtotalAt, KabeKetaStr(total));
        ++c.r;
        rule(c);
    };

    Column left{kWallLeftColumn}, right{kWallRightColumn};
    rule(left);
    block(left, {syoukei_x, u"壁量", kWallTitleAt, u"Ｘ方向合計", kWallTitleAt});
    rule(right);
    block(right, {syoukei_y, u"壁量", kWallTitleAt, u"Ｙ方向合計", kWallTitleAt});
    if (!SakugaSettei.SonZaiKei)
        return;

    // The side-end blocks start level, one empty row under the longer
    // direction block.
    left.r = right.r = std::max(left.r, right.r) + 1;
    rule(left);
    block(left, {Sonzaix_u, u"存在壁量", kWallLengthAt, u"X方向側端(上)合計", kWallLengthAt});
    block(left, {Sonzaix_d, u"存在壁量", kWallLengthAt, u"X方向側端(下)合計", kWallLengthAt});
    rule(right);
    block(right, {Sonzaiy_L, u"存在壁量", kWallLengthAt, u"Y方向側端(左)合計", kWallLengthAt});
    block(right, {Sonzaiy_R, u"存在壁量", kWallLengthAt, u"Y方向側端(右)合計", kWallLengthAt});
}
