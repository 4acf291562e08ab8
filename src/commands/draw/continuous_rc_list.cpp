// Section list frames (draw types 13-15) of continuous drawing: the empty
// ruled table of a reinforced-concrete section list between two opposite
// corners, one row per floor, with its row labels. Every length is a paper
// length: the frame is drawn for the sheet, whatever the group's scale.

#include "commands/dimension/chain_value_texts.h"
#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double kSubRow = 5;       // height of every header and footer cell
constexpr double kLabelColumn = 25; // width of the label column
constexpr double kSame = 1e-4;      // ends closer than this make a segment of no direction
constexpr uint8_t kMaxStyle = 60;

enum Frame : uint8_t { kBeam = 13, kColumn = 14, kPile = 15 };

// The footer cells of a row for the output setting, from the cell next to
// the row's bottom line upward.
std::vector<const char*> FooterLabels(uint8_t frame, uint8_t output)
{
    if (output > 2)
        output = 0;
    if (frame == kBeam) {
        switch (output) {
        case 1: return {"ＳＴ", "下バ筋", "上バ筋"};
        case 2: return {"腹筋", "ＳＴ", "下バ筋", "上バ筋"};
        default: return {"幅止メ筋", "腹筋", "ＳＴ", "下バ筋", "上バ筋"};
        }
    }
    if (output == 0)
        return {"ダイヤフ－プ", "フ－プ", "主筋"};
    return {"フ－プ", "主筋"};
}

// The segment moved by t along the unit vector u; a segment whose ends
// (nearly) meet has no direction to be moved across and stays.
Rdata Moved(const Rdata& seg, double t, Tpointdbl u)
{
    if (std::fabs(seg.x2 - seg.x1) < kSame && std::fabs(seg.y2 - seg.y1) < kSame)
        return seg;
    Rdata r = seg;
    r.x1 += t * u.x, r.y1 += t * u.y;
    r.x2 += t * u.x, r.y2 += t * u.y;
    return r;
}

// The unit vector from P to Q; `fallback` when they coincide.
Tpointdbl UnitTo(double px, double py, double qx, double qy, Tpointdbl fallback)
{
    const double len = std::hypot(qx - px, qy - py);
    if (len == 0)
        return fallback;
    return {(qx - px) / len, (qy - py) / len};
}

} // namespace

void TRenzokuSenobj::HariList_Keisan(double end_x, double end_y, double _kakudo,
                                     double /*_kakudoGoto*/, double /*_SenL*/)
{
    RcList_Keisan(kBeam, end_x, end_y, _kakudo);
}

void TRenzokuSenobj::HasiraList_Keisan(double end_x, double end_y, double _kakudo,
                                       double /*_kakudoGoto*/, double /*_SenL*/)
{
    RcList_Keisan(kColumn, end_x, end_y, _kakudo);
}

void TRenzokuSenobj::KuiList_Keisan(double end_x, double end_y, double _kakudo,
                                    double /*_kakudoGoto*/, double /*_SenL*/)
{
    RcList_Keisan(kPile, end_x, end_y, _kakudo);
}

void TRenzokuSenobj::RcList_Keisan(uint8_t frame, double end_x, double end_y, double kakudo)
{
    if (kazu < 1)
        return;
    const double px = FSp_X[1], py = FSp_Y[1];
    if (std::hypot(end_x - px, end_y - py) < 1e-5)
        return;
    if (kazu != 1) {
        // The frame of the second click stays the pending result; a surplus
        // click is taken back.
        if (kazu > 2) {
            FSp_X.pop_back();
            FSp_Y.pop_back();
            --kazu;
        }
        return;
    }

    FStrData.clear();
    FLast_point = {end_x, end_y};
    FSenData.clear();

    const int n = KomandSet1.Bunkatu_su; // SakugaSet.Bunkatu_kazu: the floors
    if (n <= 0) {
        // A frame of no rows has no row height: nothing follows the cursor.
        FKeisanMsg = QStringLiteral(u"  ﾘｽﾄ階分割数が0のためﾘｽﾄ枠を作図できません");
        return;
    }

    double c1x, c1y, c2x, c2y;
    BoxKado_Keisan(px, py, end_x, end_y, kakudo, c1x, c1y, c2x, c2y);
    const double W = std::hypot(c1x - px, c1y - py);
    const double H = std::hypot(c2x - px, c2y - py);
    const Tpointdbl text{std::cos(kakudo * kDegToRad), std::sin(kakudo * kDegToRad)};
    const Tpointdbl a = UnitTo(px, py, c1x, c1y, text);
    const Tpointdbl d = UnitTo(px, py, c2x, c2y, {-text.y, text.x});

    const double r = H / n;
    RFirstData3.HWaku_H = r;

    const std::vector<const char*> footer = FooterLabels(frame, RcWakuSettei.Rcwaku_typ);
    const int K = static_cast<int>(footer.size());
    const Rdata top = SenRecord(px, py, c1x, c1y);
    for (int F = 1; F <= n + 1; ++F) {
        const Rdata row = Moved(top, (F - 1) * r, d);
        FSenData.push_back(row);
        if (F <= n)
            for (int i = 1; i <= 3; ++i)
                FSenData.push_back(Moved(row, kSubRow * i, d));
        if (F >= 2)
            for (int j = 1; j <= K; ++j)
                FSenData.push_back(Moved(top, (F - 1) * r - kSubRow * j, d));
    }
    const Rdata left = SenRecord(px, py, c2x, c2y);
    FSenData.push_back(left);
    FSenData.push_back(SenRecord(end_x, end_y, c1x, c1y));
    const Rdata labelColumn = Moved(left, kLabelColumn, a);
    FSenData.push_back(labelColumn);

    const double w = RcWakuSettei.Rclistw; // RcBuzaiSet.Rclistw: data column width
    // A zero width (only from a hand-edited settings file) makes no columns,
    // as a frame too narrow for one.
    const double columns = w > 0 ? std::trunc(std::fabs(W - kLabelColumn) / w) : 0;
    if (columns < 1)
        return;
    RFirstData3.HWaku_B = w;
    const int M = static_cast<int>(columns);
    for (int m = 1; m <= M; ++m) {
        Rdata col = Moved(labelColumn, m * w, a);
        col.typ = 9;
        FSenData.push_back(col);
    }

    const uint8_t style = std::min(RcWakuSettei.RcMozino, kMaxStyle); // RcBuzaiSet.RcMozino
    const auto label = [&](const char* str, double down, uint8_t kiten, Tpointdbl shift = {}) {
        const QString s = QString::fromUtf8(str);
        Rdata rec{};
        MoziSet(rec, s, px + 12.5 * a.x + down * d.x + shift.x,
                py + 12.5 * a.y + down * d.y + shift.y, kakudo,
                static_cast<int32_t>(FStrData.size()), kiten, style);
        FStrData.append(s);
        FSenData.push_back(rec);
    };
    const char* const header[3] = {"符号", frame == kPile ? "杭径" : "ＢＸＤ", "位置"};
    for (int F = 1; F <= n; ++F) {
        for (int i = 1; i <= 3; ++i)
            label(header[i - 1], (F - 1) * r + kSubRow * i - 2.5, 6);
        for (int j = 1; j <= K; ++j)
            label(footer[static_cast<size_t>(j - 1)], F * r - kSubRow * j + 2.5, 6);
        const double middle = (F - 1) * r + (r + 15 - kSubRow * K) / 2;
        if (frame != kPile)
            label("階", middle, 7, {-5 * d.x + 2 * text.x, -5 * d.y + 2 * text.y});
        label("断面図", middle, 6);
    }
}

void TRenzokuSenobj::MoziSet(Rdata& rec, const QString& str, double x, double y, double kakudo,
                             int32_t s, uint8_t kiten, uint8_t no) const
{
    if (str.isEmpty())
        return;
    rec = Rdata{};
    rec.ztyp = DrMozi;
    rec.typ = 1;
    rec.col = 1;
    rec.mx1 = rec.mx2 = x;
    rec.my1 = rec.my2 = y;
    rec.kakudo = kakudo;
    rec.s = s;
    rec.no = no;
    MoziKiten_Keisan(rec.mx1, rec.my1, rec.mx2, rec.my2, kakudo, str, kiten, no);
}

void TRenzokuSenobj::MoziKiten_Keisan(double& x1, double& y1, double& x2, double& y2,
                                      double kakudo, const QString& str, uint8_t kiten,
                                      uint8_t no) const
{
    AnchoredText_Ichi(x1, y1, x2, y2, kakudo, str, kiten,
                      MoziRetu[std::min<size_t>(no, MoziRetu.size() - 1)], std::nullopt);
}
