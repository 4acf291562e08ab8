// The reinforced-concrete workers of the member figure: one cell of a
// section list (beam, column, pile) with its sections, labels and separator
// lines, and the single bar mark. The sections come from TRCDanmenobj; the
// cell, its rows and its labels are laid out here in paper millimetres.

#include "commands/members/figures/member_figure_object.h"
#include "commands/members/figures/rc_section_object.h"

#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/text/jtext_utils.h"
#include "model/main_settings_records.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr double kListRow = 5.0;  // height of a label row, paper mm
constexpr double kHoopHalf = 1.2; // half the side of the hoop symbol
constexpr int kLastLabelStyle = TextStyleCount - 1;

enum class RcKind { Beam, Column, Pile };

// Which lower rows a list has: 0 all, 1 without web bars and ties or
// diamond hoops, 2 without ties or diamond hoops; any other value is 0.
int ListRowSet(uint8_t v) { return v == 1 || v == 2 ? v : 0; }

// The centres of the lower rows, in rows of kListRow, by row set 0, 1, 2; a
// negative value marks a row the set leaves out.
struct LowerRows {
    std::array<double, 3> at;
    double y(int v) const { return at[static_cast<size_t>(v)] * kListRow; }
    bool has(int v) const { return at[static_cast<size_t>(v)] >= 0; }
};
constexpr LowerRows kBeamTop{{4.5, 2.5, 3.5}};
constexpr LowerRows kBeamBottom{{3.5, 1.5, 2.5}};
constexpr LowerRows kBeamStirrup{{2.5, 0.5, 1.5}};
constexpr LowerRows kBeamWeb{{1.5, -1, 0.5}};
constexpr LowerRows kBeamTie{{0.5, -1, -1}};
constexpr LowerRows kMainBars{{2.5, 1.5, 1.5}}; // column and pile
constexpr LowerRows kHoops{{1.5, 0.5, 0.5}};
constexpr LowerRows kDiamond{{0.5, -1, -1}};

// The separator line through the per-section lower rows: from and to, in
// rows, by row set.
struct SeparatorSpan {
    std::array<double, 3> from, to;
};
constexpr SeparatorSpan kBeamSeparator{{5, 3, 4}, {3, 1, 2}};
constexpr SeparatorSpan kColumnSeparator{{3, 2, 2}, {2, 1, 1}};
constexpr SeparatorSpan kPileSeparator{{3, 2, 2}, {1, 0, 0}};

// Records from `from` on turned by `angle` about c: both ends of a line,
// the centre of a circle; other kinds stay.
void TurnRecordsAbout(std::vector<Rdata>& rs, size_t from, Tpointdbl c, double angle)
{
    if (angle == 0)
        return;
    auto turn = [&](double& x, double& y) {
        const Tpointdbl p = QuarterExactTurnAbout({x, y}, c, angle, QuarterFold::Once);
        x = p.x;
        y = p.y;
    };
    for (size_t i = from; i < rs.size(); ++i) {
        Rdata& r = rs[i];
        if (r.ztyp == DrSen) {
            turn(r.x1, r.y1);
            turn(r.x2, r.y2);
        } else if (r.ztyp == Dren) {
            turn(r.ex1, r.ey1);
        }
    }
}

// One cell of a section list under construction: positions are given in
// the cell's frame (origin at its lower-left corner) and placed by the
// anchored base point, the whole list turned by the figure angle about it.
class RcListCell {
public:
    RcListCell(TBuzaidanmenobj& o, RcKind kind) : o_(o), kind_(kind)
    {
        const RFirstData3Record& R = RFirstData3;
        V = ListRowSet(RcWakuSettei.Rcwaku_typ);
        n = R.HHariType;
        X = n * R.HWaku_B;
        Hh = R.HWaku_H;
        labels = !R.HDanmennomi;
        sections = kind == RcKind::Beam ? (n >= 1 && n <= 3) : (n >= 1 && n <= 2);
        style = static_cast<uint8_t>(std::min<int>(RRcSettei.MoziNo, kLastLabelStyle));
        o_.KitenIchi(X, Hh, 0);
        o_.FBStrData.clear();
        o_.FBuzaiData.clear();
        ox_ = o_.px1 + o_.Ki_x;
        oy_ = o_.py1 + o_.Ki_y;
    }

    // Section k's x (1-based) in the cell.
    double SectionX(int k) const
    {
        if (n == 2)
            return X * (2 * k - 1) / 4;
        if (n == 3)
            return X * (2 * k - 1) / 6;
        return X / 2;
    }

    // The centre of the sections' band.
    double SectionY() const
    {
        if (!labels)
            return Hh / 2;
        if (kind_ == RcKind::Beam)
            return (Hh + (V == 1 ? 0 : V == 2 ? kListRow : 2 * kListRow)) / 2;
        return V == 1 || V == 2 ? Hh / 2 - kListRow / 2 : Hh / 2;
    }

    Tpointdbl At(double a, double b) const
    {
        const Tpointdbl d = Turned(a, b);
        return {ox_ + d.x, oy_ + d.y};
    }

    void Label(const QString& text, double a, double b)
    {
        const Tpointdbl p = At(a, b);
        o_.FBStrData.append(ToFullWidth(text));
        Rdata r{};
        o_.FugoMoziSaku(r, o_.FBStrData.back(), p.x, p.y, o_.katamuki,
                        static_cast<int32_t>(o_.FBStrData.size()) - 1, 6, style);
        o_.FBuzaiData.push_back(r);
    }

    void Segment(double a1, double b1, double a2, double b2)
    {
        const Tpointdbl p = At(a1, b1), q = At(a2, b2);
        Rdata r{};
        r.ztyp = DrSen;
        r.x1 = p.x;
        r.y1 = p.y;
        r.x2 = q.x;
        r.y2 = q.y;
        o_.FBuzaiData.push_back(r);
    }

    // The separator lines between the section columns.
    void Separators(const SeparatorSpan& span)
    {
        if (!labels || !sections || n < 2)
            return;
        for (int b = 1; b < n; ++b) {
            const double x = X * b / n;
            Segment(x, Hh - 2 * kListRow, x, Hh - 3 * kListRow);
            const size_t v = static_cast<size_t>(V);
            Segment(x, span.from[v] * kListRow, x, span.to[v] * kListRow);
        }
    }

    // The sections, computed by the section object about their centres and
    // turned about them with the figure.
    template <class Compute>
    void Sections(Compute compute)
    {
        if (!sections)
            return;
        TRCDanmenobj rc(o_.Scale);
        for (int k = 1; k <= n; ++k) {
            const Tpointdbl c = At(SectionX(k), SectionY());
            const size_t from = rc.RcData.size();
            compute(rc, c.x, c.y, static_cast<uint8_t>(k));
            TurnRecords(rc.RcData, from, c);
        }
        o_.FBuzaiData.insert(o_.FBuzaiData.end(), rc.RcData.begin(), rc.RcData.end());
    }

    // The hoop symbol centred at (a, b) of the cell.
    void HoopSymbol(uint8_t rows, uint8_t cols, double b)
    {
        const Rmoziretu2& st = o_.MoziRetu[style];
        const double a = X / 2 - (5.0 * st.Haba + 3.0 * st.Pitch) * 0.1;
        const Tpointdbl c = At(a, b);
        int32_t last = static_cast<int32_t>(o_.FBuzaiData.size()) - 1;
        const size_t from = o_.FBuzaiData.size();
        o_.HoopKigou(rows, cols, last, c.x, c.y);
        TurnRecords(o_.FBuzaiData, from, c);
    }

    void RightEdge() { Segment(X, Hh, X, 0); }

    // The symbol and the size at the top.
    void TopRows(const QString& size)
    {
        Label(RFirstData3.HFugo, X / 2, Hh - 0.5 * kListRow);
        Label(size, X / 2, Hh - 1.5 * kListRow);
    }
    void PositionName(int k)
    {
        const RFirstData3Record& R = RFirstData3;
        Label(k == 1 ? R.HichiL : k == 2 ? R.HichiC : R.HichiR, SectionX(k), Hh - 2.5 * kListRow);
    }
    static QString BarLabel(int count)
    {
        return Format(QStringLiteral("%d-%s"), count, RFirstData3.HSyukin);
    }

    int V = 0, n = 0;
    double X = 0, Hh = 0;
    bool labels = true, sections = true;
    uint8_t style = 0;

private:
    Tpointdbl Turned(double a, double b) const
    {
        if (o_.katamuki == 0)
            return {a, b};
        return QuarterExactTurn(a, b, o_.katamuki, QuarterFold::Once);
    }
    void TurnRecords(std::vector<Rdata>& rs, size_t from, Tpointdbl c) const
    {
        TurnRecordsAbout(rs, from, c, o_.katamuki);
    }

    TBuzaidanmenobj& o_;
    RcKind kind_;
    double ox_ = 0, oy_ = 0;
};

} // namespace

void TBuzaidanmenobj::HoopKigou(uint8_t rows, uint8_t cols, int32_t& last, double x, double y)
{
    const double h = kHoopHalf;
    auto line = [&](double x1, double y1, double x2, double y2) {
        FBuzaiData.push_back(LineRdata(x1, y1, x2, y2));
        last = static_cast<int32_t>(FBuzaiData.size()) - 1;
    };
    line(x - h, y - h, x - h, y + h);
    line(x + h, y - h, x + h, y + h);
    line(x - h, y - h, x + h, y - h);
    line(x - h, y + h, x + h, y + h);
    for (int i = 2; i <= rows - 1; ++i) {
        const double yi = y - h + (i - 1) * 2 * h / (rows - 1);
        line(x - h, yi, x + h, yi);
    }
    for (int i = 2; i <= cols - 1; ++i) {
        const double xi = x - h + (i - 1) * 2 * h / (cols - 1);
        line(xi, y - h, xi, y + h);
    }
}

void TBuzaidanmenobj::Sub30_HariDanmen(uint8_t)
{
    const RFirstData3Record& R = RFirstData3;
    RcListCell cell(*this, RcKind::Beam);
    const int V = cell.V;
    cell.Separators(kBeamSeparator);
    if (cell.labels && cell.sections) {
        const int top[3] = {R.HuekinHonL1 + R.HuekinHonL2, R.HuekinHonC1 + R.HuekinHonC2,
                            R.HuekinHonR1 + R.HuekinHonR2};
        const int bottom[3] = {R.HSitakinHonL1 + R.HSitakinHonL2, R.HSitakinHonC1 + R.HSitakinHonC2,
                               R.HSitakinHonR1 + R.HSitakinHonR2};
        for (int k = 1; k <= cell.n; ++k) {
            cell.PositionName(k);
            cell.Label(RcListCell::BarLabel(top[k - 1]), cell.SectionX(k), kBeamTop.y(V));
            cell.Label(RcListCell::BarLabel(bottom[k - 1]), cell.SectionX(k), kBeamBottom.y(V));
        }
    }
    cell.Sections([](TRCDanmenobj& rc, double x, double y, uint8_t k) { rc.HariKeisan(x, y, k); });
    if (!cell.labels)
        return;
    cell.RightEdge();
    cell.HoopSymbol(2, R.HSTHon, kBeamStirrup.y(V));
    cell.TopRows(Format(QStringLiteral("%d×%d"), R.H_B, R.H_D));
    cell.Label(Format(QStringLiteral("%s-@%d"), R.HStTekin, R.HStpitch), cell.X / 2, kBeamStirrup.y(V));
    if (R.HHaraHon > 0 && kBeamWeb.has(V))
        cell.Label(Format(QStringLiteral("%d-%s"), R.HHaraHon, R.HHaraTekin), cell.X / 2, kBeamWeb.y(V));
    if (R.HHaraHon > 0 && kBeamTie.has(V))
        cell.Label(R.HHabatome, cell.X / 2, kBeamTie.y(V));
}

void TBuzaidanmenobj::Sub31_HasiraDanmen(uint8_t)
{
    const RFirstData3Record& R = RFirstData3;
    RcListCell cell(*this, RcKind::Column);
    const int V = cell.V;
    cell.Separators(kColumnSeparator);
    if (cell.labels && cell.sections) {
        for (int k = 1; k <= cell.n; ++k) {
            const int nx = k == 1 ? R.HuekinHonL1 : R.HuekinHonC1;
            const int ny = k == 1 ? R.HSitakinHonL1 : R.HSitakinHonC1;
            cell.PositionName(k);
            cell.Label(RcListCell::BarLabel(2 * (nx + ny) - 4), cell.SectionX(k), kMainBars.y(V));
        }
    }
    cell.Sections([](TRCDanmenobj& rc, double x, double y, uint8_t k) { rc.HasiraKeisan(x, y, k); });
    if (!cell.labels)
        return;
    cell.RightEdge();
    cell.HoopSymbol(R.HSTHon2, R.HSTHon, kHoops.y(V));
    cell.TopRows(Format(QStringLiteral("%d×%d"), R.H_B, R.H_D));
    cell.Label(Format(QStringLiteral("%s-@%d"), R.HStTekin, R.HStpitch), cell.X / 2, kHoops.y(V));
    if (kDiamond.has(V))
        cell.Label(R.HDaiyaHoop, cell.X / 2, kDiamond.y(V));
}

void TBuzaidanmenobj::Sub32_KuiDanmen(uint8_t)
{
    const RFirstData3Record& R = RFirstData3;
    RcListCell cell(*this, RcKind::Pile);
    const int V = cell.V;
    cell.Separators(kPileSeparator);
    if (cell.labels && cell.sections) {
        for (int k = 1; k <= cell.n; ++k) {
            cell.PositionName(k);
            cell.Label(RcListCell::BarLabel(k == 1 ? R.HuekinHonL1 : R.HSitakinHonL1), cell.SectionX(k),
                       kMainBars.y(V));
        }
    }
    cell.Sections([](TRCDanmenobj& rc, double x, double y, uint8_t k) { rc.KuiKeisan(x, y, k); });
    if (!cell.labels)
        return;
    if (cell.sections) {
        for (int k = 1; k <= cell.n; ++k) {
            const QString hoop = k == 1 ? Format(QStringLiteral("%s-@%d"), R.HStTekin, R.HStpitch)
                                        : Format(QStringLiteral("%s-@%d"), R.HStTekin2, R.HStpitch2);
            cell.Label(hoop, cell.SectionX(k), kHoops.y(V));
        }
    }
    cell.RightEdge();
    cell.TopRows(Format(QStringLiteral("%dφ"), R.H_B));
    if (kDiamond.has(V))
        cell.Label(R.KDaiyaHoop, cell.X / 2, kDiamond.y(V));
}

void TBuzaidanmenobj::Sub33_Tekin(uint8_t)
{
    const double d = RRcSettei.SyukinKei / Scale;
    KitenIchi(d, d, 0);
    FBStrData.clear();
    FBuzaiData.clear();
    const double cx = px1 + Ki_x, cy = py1 + Ki_y;
    TRCDanmenobj rc(Scale);
    rc.TekinKeisan(cx + d / 2, cy + d / 2, RFirstData3.HSyukin);
    TurnRecordsAbout(rc.RcData, 0, {cx, cy}, katamuki);
    FBuzaiData = rc.RcData;
}
