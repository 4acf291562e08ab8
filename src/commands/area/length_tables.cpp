// Two tables of the tabulation: the real lengths of lines, circles and arcs
// summed by pen (rows) and line type (columns) with their totals (kind 7),
// and the sum of the numbers written in texts (kind 1).

#include "commands/area/tabulation_object.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"
#include "platform/message_box.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kLengthPens = 10;
constexpr int kLengthLineTypes = 8;
constexpr int kLengthTotalRow = 11;    // the row of the totals by line type
constexpr int kLengthTotalColumn = 9;  // the column of the totals by pen

constexpr uint8_t kCellAnchor = 3;
constexpr uint8_t kSumAnchor = 6;

// A circle whose flattening differs from 1 by this or more is an ellipse.
constexpr double kLengthCircleFlattening = 0.0001;

// The text of a cell of the length table.
QString LengthCell(int r, int c, double v)
{
    if (r == 0) {
        if (c == 0)
            return QStringLiteral(u"名　称");
        if (c == kLengthTotalColumn)
            return QStringLiteral(u"合計(m)");
        return Format(QStringLiteral(u"線種%2d"), c);
    }
    if (c == 0)
        return r == kLengthTotalRow ? QStringLiteral(u"合計(m)") : Format(QStringLiteral(u"線色%2d"), r);
    return v != 0 ? Format(QStringLiteral("%1.4f"), v) : QStringLiteral("0");
}

} // namespace

void TKaberyouobj::SenEnHyou()
{
    HyouStrData.clear();
    HyouData.clear();
    // Rows 1-10 the pens, 11 the totals; columns 1-8 the line types, 9 the
    // totals.
    std::array<std::array<double, kLengthTotalColumn + 1>, kLengthTotalRow + 1> grid{};
    for (const Rdata& f : SyukeiData) {
        double len = 0;
        if (f.ztyp == Dren) {
            if (!(std::fabs(f.henpei - 1) < kLengthCircleFlattening)) {
                platform::MessageDlg(QStringLiteral(u"楕円は計算できません！"),
                                     platform::MsgKind::Information, platform::MbOK);
                continue;
            }
            const double round = 2 * std::numbers::pi * f.r;
            if ((f.kaisikaku == 0 && f.syurokaku == 0) ||
                std::fabs(f.kaisikaku - f.syurokaku) == 360) {
                len = NagasaM(4, round);
            } else {
                double d = f.syurokaku - f.kaisikaku;
                if (d <= 0)
                    d += 360;
                len = NagasaM(4, d / 360 * round);
            }
        } else if (f.ztyp == DrSen) {
            len = SenNagasa(4, f.x1, f.y1, f.x2, f.y2);
        } else {
            continue;
        }
        // Pens and line types without a cell (line type 9 among them) are
        // not counted.
        const int k = f.col, t = f.typ;
        if (k < 1 || k > kLengthPens || t < 1 || t > kLengthLineTypes)
            continue;
        grid[k][t] += len;
        grid[kLengthTotalRow][t] += len;
        grid[k][kLengthTotalColumn] += len;
        grid[kLengthTotalRow][kLengthTotalColumn] += len;
    }

    const Rmoziretu2& st = Style(Str_No);
    const double cw = st.Haba * 0.1 * 6; // six full-width characters
    const double h = -(st.takasa * 0.1 + 2);
    for (int r = 0; r <= kLengthTotalRow; ++r) {
        for (int c = 0; c <= kLengthTotalColumn; ++c) {
            // Right-aligned to the column's right edge, centred on the row.
            const Rdata t = HyouText(LengthCell(r, c, grid[r][c]), kCellAnchor, (c + 1) * cw, r * h);
            // Under each line type's heading a sample of it, under each pen's
            // label a sample of its colour.
            if (r == 0 && c >= 1 && c <= kLengthLineTypes)
                HyouData.push_back(HyouSen_Set2(static_cast<uint8_t>(c), 2, t.mx1 - 5,
                                                t.my1 - 0.5, t.mx2, t.my2 - 0.5));
            else if (r >= 1 && r <= kLengthPens && c == 0)
                HyouData.push_back(HyouSen_Set2(1, static_cast<uint8_t>(r), t.mx1 - 3,
                                                t.my1 - 0.5, t.mx2, t.my2 - 0.5));
        }
    }
}

void TKaberyouobj::SuutiGoukei(const QStringList& _StrList)
{
    HyouStrData.clear();
    HyouData.clear();
    double sum = 0;
    for (const Rdata& t : SyukeiData) {
        QString s = Trim(ToHalfWidth(_StrList.value(t.s)).toLower());
        s.remove(QLatin1Char(','));
        // A unit after the number ends it; one in the first place does not.
        qsizetype cut = -1;
        for (const QString& mark : {QStringLiteral("m"), QStringLiteral("c"), QStringLiteral(u"㎡")}) {
            const qsizetype at = s.indexOf(mark);
            if (at >= 1 && (cut < 0 || at < cut))
                cut = at;
        }
        if (cut >= 0)
            s.truncate(cut);
        double v = 0;
        if (TryStrToFloat(s, v))
            sum += v;
    }
    HyouText(Format(QStringLiteral("%3.4f"), sum), kSumAnchor, 0, 0);
}
