// The result tables of the site-area object: figure tables in paper
// millimetres with their origin at the upper left corner and rows going
// downward, one row height R apart, and on request the same table as
// comma-separated clipboard lines.

#include "commands/area/area_text_anchor.h"
#include "commands/area/measurement_object.h"
#include "commands/area/result_table_handover.h"
#include "commands/area/site_area_object.h"
#include "kernel/format.h"
#include "model/main_settings_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace {

// Anchor codes of the table texts.
constexpr uint8_t kBottomMiddle = 1;
constexpr uint8_t kBottomRight = 2;
constexpr uint8_t kCentre = 6;
constexpr uint8_t kMiddleLeft = 8;

// Where the horizontal line at height gy crosses the side from a to b (the
// whole line, so that a section of any width is cut); none for a level side.
bool CrossAtHeight(TpointdblE a, TpointdblE b, double gy, TpointdblE& at)
{
    const double dy = b.y - a.y;
    if (std::fabs(dy) <= 1e-12)
        return false;
    const double t = (gy - a.y) / dy;
    if (!(t >= 0.0 && t <= 1.0))
        return false;
    at = {a.x + t * (b.x - a.x), gy};
    return true;
}

// |area| and centroid height of a polygon of real points.
void PieceMoment(std::initializer_list<TpointdblE> pts, double& area, double& cy)
{
    TSokuteiMenobj m;
    for (const TpointdblE& p : pts)
        m.Add(p.x, p.y, 1.0);
    area = std::fabs(m.MenSeki());
    cy = m.yc2();
}

// The corners of a section triangle, real.
std::array<TpointdblE, 3> SectionCorners(const RDanseiData& d, double scale)
{
    return {TpointdblE{d.Dten1.x * scale, d.Dten1.y * scale},
            TpointdblE{d.Dten2.x * scale, d.Dten2.y * scale},
            TpointdblE{d.Dten3.x * scale, d.Dten3.y * scale}};
}

// The two pieces of a section triangle on either side of a horizontal line:
// the apex piece (corner 3) and the base piece (side 1-2), each with its
// |area| and centroid height.
struct SectionCut {
    double apexArea = 0, apexCy = 0, baseArea = 0, baseCy = 0;
};

// The line at height gy crossing the sides 2-3 and 3-1 of the corners t cuts
// the triangle; false when it misses one of them (the triangle lies wholly
// on one side).
bool CutSection(const std::array<TpointdblE, 3>& t, double gy, SectionCut& cut)
{
    TpointdblE p1{}, p2{};
    if (!CrossAtHeight(t[1], t[2], gy, p1) || !CrossAtHeight(t[2], t[0], gy, p2))
        return false;
    PieceMoment({t[2], p2, p1}, cut.apexArea, cut.apexCy);
    PieceMoment({t[0], p2, p1, t[1]}, cut.baseArea, cut.baseCy);
    return true;
}

// The area of a section triangle below the horizontal line at real height gy.
double AreaBelowHeight(const RDanseiData& d, double scale, double gy)
{
    const std::array<TpointdblE, 3> t = SectionCorners(d, scale);
    SectionCut cut;
    if (!CutSection(t, gy, cut))
        return d.Dc.y < gy ? static_cast<double>(d.DA) : 0.0;
    return t[2].y < gy ? cut.apexArea : cut.baseArea;
}

// The height between ymin and ymax of the horizontal line that halves the
// section's area. The area below a line grows with its height, so halving
// the interval closes in on it; 64 halvings take it below the last digit a
// double of the section's size has (near a line at 0 it would otherwise go
// on into the denormals).
double HalvingHeight(const std::vector<RDanseiData>& section, double scale, double half,
                     double ymin, double ymax)
{
    double lo = ymin, hi = ymax;
    for (int i = 0; i < 64; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi))
            break;
        double below = 0;
        for (const RDanseiData& d : section)
            below += AreaBelowHeight(d, scale, mid);
        (below < half ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
}

} // namespace

void TSikichiMenobj::HyouMozi_Set(double x, double y, const QString& s, uint8_t code)
{
    Rdata r = TableTextRecord(MyGrp, MyLay, Str_No, static_cast<int32_t>(HyouStrData.size()), 0,
                              x, y);
    Kakudo = 0;
    MoziIchi(r.mx1, r.my1, r.mx2, r.my2, s, code, MoziRetu[Str_No], Kakudo);
    HyouStrData.append(s);
    HyouData.push_back(r);
}

void TSikichiMenobj::HyouSen_Set(double x1, double y1, double x2, double y2)
{
    HyouData.push_back(TableLineRecord(MyGrp, MyLay, x1, y1, x2, y2, 1, RFirstData22.hyocol_no));
}

void TSikichiMenobj::HyoudataSaku()
{
    HyouStrData.clear();
    HyouData.clear();
    QStringList clip;
    switch (Fkyuseki_type) {
    case SikichiSansya:
    case SikichiSansyaDrawn:
    case SikichiSansyaAuto:
        SansyaHyouSaku(clip);
        ClipOut(clip);
        break;
    case SikichiHeron:
    case SikichiHeronDrawn:
    case SikichiHeronAuto:
        HeronHyouSaku(clip);
        ClipOut(clip);
        break;
    case SikichiDanmen: DanmenHyouSaku(); break;
    default: break;
    }
}

void TSikichiMenobj::HyouHeader(std::span<const HyouColumn> cols, double W, QStringList& clip)
{
    const double R = RFirstData22.Sikichi_h;
    QStringList heads;
    for (const HyouColumn& col : cols) {
        HyouMozi_Set(col.headerX, -R / 2, QString::fromUtf16(col.header), kCentre);
        heads << QString::fromUtf16(col.clipHeader);
    }
    HyouSen_Set(0, 0, W, 0);
    clip << heads.join(u',');
}

void TSikichiMenobj::HyouRow(int j, double W, std::span<const HyouColumn> cols,
                             const QStringList& texts, QStringList& clip)
{
    const double R = RFirstData22.Sikichi_h;
    HyouSen_Set(0, -(j + 1) * R, W, -(j + 1) * R);
    const double y = -(j + 2) * R + HyouInset();
    for (size_t i = 0; i < cols.size(); ++i)
        HyouMozi_Set(cols[i].textX, y, texts.value(static_cast<qsizetype>(i)), cols[i].code);
    clip << texts.join(u',');
}

void TSikichiMenobj::HyouRulings(int n, int last, double W, std::initializer_list<double> full,
                                 std::initializer_list<double> rows)
{
    const double R = RFirstData22.Sikichi_h;
    for (int k = n + 1; k <= last; ++k)
        HyouSen_Set(0, -k * R, W, -k * R);
    for (double x : full)
        HyouSen_Set(x, 0, x, -last * R);
    for (double x : rows)
        HyouSen_Set(x, 0, x, -(n + 1) * R);
}

double TSikichiMenobj::SikiRows(std::span<const HyouColumn> cols, double W, QStringList& clip,
                                const std::function<QStringList(const RSikiData&)>& row)
{
    double sum = 0;
    for (size_t j = 0; j < SikiData.size(); ++j) {
        const RSikiData& e = SikiData[j];
        if (j == 0)
            HyouHeader(cols, W, clip);
        HyouRow(static_cast<int>(j), W, cols, row(e), clip);
        // The sums use the shown subtotals, so that the totals agree with
        // the rows.
        sum += TextNumber(e.syoukei);
    }
    return sum;
}

double TSikichiMenobj::HyouInset() const
{
    return std::fabs(RFirstData22.Sikichi_h - MoziRetu[Str_No].takasa * 0.1) / 2;
}

void TSikichiMenobj::SansyaHyouSaku(QStringList& clip)
{
    static constexpr HyouColumn kCols[] = {
        {5, u"符号", u"符号", 5, kBottomMiddle},
        {20, u"底　辺", u"底辺", 25, kBottomRight},
        {40, u"高　さ", u"高さ", 45, kBottomRight},
        {65, u"小　　計", u"小計", 73, kBottomRight},
    };
    constexpr double W = 80;
    const double R = RFirstData22.Sikichi_h, c = HyouInset();
    const int n = static_cast<int>(SikiData.size());
    const double sum = SikiRows(kCols, W, clip, [](const RSikiData& e) {
        return QStringList{e.Fugostr.str, e.Genstr.str, e.Yastr[0].str, e.syoukei};
    });
    Baimen = MensekiStr(sum);
    Goukei = MensekiStr(sum / 2);
    if (n == 0)
        return;
    // The total rows have one label cell and one value cell.
    HyouRulings(n, n + 3, W, {0.0, W, 50.0}, {10.0, 30.0});
    HyouMozi_Set(25, -(n + 1.5) * R, QStringLiteral(u"倍 面 積"), kCentre);
    HyouMozi_Set(73, -(n + 2) * R + c, Baimen, kBottomRight);
    HyouMozi_Set(25, -(n + 2.5) * R, QStringLiteral(u"敷 地 面 積"), kCentre);
    HyouMozi_Set(73, -(n + 3) * R + c, Goukei, kBottomRight);
    clip << QStringLiteral(u",,倍面積,") + Baimen;
    clip << QStringLiteral(u",,敷地面積,") + Goukei;
}

void TSikichiMenobj::HeronHyouSaku(QStringList& clip)
{
    static constexpr HyouColumn kCols[] = {
        {5, u"符号", u"符号", 5, kBottomMiddle},
        {20, u"線長A", u"線長A", 25, kBottomRight},
        {40, u"線長B", u"線長B", 45, kBottomRight},
        {60, u"線長C", u"線長C", 65, kBottomRight},
        {85, u"小　　計", u"小計", 93, kBottomRight},
    };
    constexpr double W = 100;
    const double R = RFirstData22.Sikichi_h, c = HyouInset();
    const int n = static_cast<int>(SikiData.size());
    const double sum = SikiRows(kCols, W, clip, [](const RSikiData& e) {
        return QStringList{e.Fugostr.str, e.Yastr[0].str, e.Yastr[1].str, e.Yastr[2].str,
                           e.syoukei};
    });
    // The Heron areas are the areas themselves: their sum is the site area.
    Baimen = MensekiStr(sum);
    Goukei = MensekiStr(sum / 2);
    if (n == 0)
        return;
    HyouRulings(n, n + 2, W, {0.0, W, 70.0}, {10.0, 30.0, 50.0});
    HyouMozi_Set(40, -(n + 1.5) * R, QStringLiteral(u"敷 地 面 積"), kCentre);
    HyouMozi_Set(93, -(n + 2) * R + c, Baimen, kBottomRight);
    clip << QStringLiteral(u",,,敷地面積,") + Baimen;
}

void TSikichiMenobj::SaisyoSaidai(const RDanseiData& d, double& ymin, double& ymax) const
{
    for (const Tpointdbl& p : {d.Dten1, d.Dten2, d.Dten3}) {
        ymin = std::min(ymin, p.y * scale);
        ymax = std::max(ymax, p.y * scale);
    }
}

double TSikichiMenobj::SoseiZ_Bunkatu(const RDanseiData& d, double gy) const
{
    SectionCut cut;
    if (!CutSection(SectionCorners(d, scale), gy, cut))
        return -10;
    return cut.apexArea * 0.01 * std::fabs(cut.apexCy - gy) / 10 +
           cut.baseArea * 0.01 * std::fabs(cut.baseCy - gy) / 10;
}

void TSikichiMenobj::DanmenHyouSaku()
{
    // A section without area has no centroid to take moments about.
    if (!(DRui.A_total > 0))
        return;
    const double A = static_cast<double>(DRui.A_total * 0.01L);
    const double Gy = static_cast<double>(DRui.A_cy / DRui.A_total);
    double ymin = 1e9, ymax = -1e9;
    for (const RDanseiData& d : DanseiData)
        SaisyoSaidai(d, ymin, ymax);
    // The plastic modulus is the sum of the first moments of the two halves
    // of the area about the line between them. Only a section symmetric
    // about its centroidal line has that line there; about the centroid an
    // unsymmetric section would be given too much.
    const double Gp =
        HalvingHeight(DanseiData, scale, static_cast<double>(DRui.A_total / 2), ymin, ymax);
    long double Ix = 0, Zpx = 0;
    for (const RDanseiData& d : DanseiData) {
        const long double l = 0.01L * std::fabs(d.Dc.y - Gy);
        Ix += d.DIx + d.DA * l * l;
        const double share = SoseiZ_Bunkatu(d, Gp);
        Zpx += share >= 0 ? share : d.DA * 0.01L * std::fabs(d.Dc.y - Gp) / 10;
    }
    const double ix = std::sqrt(static_cast<double>(Ix) / A);
    const double hb = 0.1 * std::fabs(Gy - ymin), ht = 0.1 * std::fabs(Gy - ymax);
    const double Zx1 = hb != 0 ? static_cast<double>(Ix) / hb : 0.0;
    const double Zx2 = ht != 0 ? static_cast<double>(Ix) / ht : 0.0;

    const double c = std::fabs(5 - MoziRetu[Str_No].takasa * 0.1) / 2;
    const QString lines[6] = {
        QStringLiteral(u"断面二次モーメント Ix=") + FormatFixed(static_cast<double>(Ix), 2) +
            QStringLiteral(u" cm^u4"),
        QStringLiteral(u"断面係数(下) Zx1=") + FormatFixed(Zx1, 2) + QStringLiteral(u" cm^u3"),
        QStringLiteral(u"断面係数(上) Zx2=") + FormatFixed(Zx2, 2) + QStringLiteral(u" cm^u3"),
        QStringLiteral(u"断面二次半径 ix=") + FormatFixed(ix, 2) + QStringLiteral(u" cm"),
        QStringLiteral(u"断面積 A=") + FormatFixed(A, 2) + QStringLiteral(u" cm^u2"),
        QStringLiteral(u"塑性断面係数 Zpx=") + FormatFixed(static_cast<double>(Zpx), 2) +
            QStringLiteral(u" cm^u3"),
    };
    for (int i = 0; i < 6; ++i)
        HyouMozi_Set(0, c - 5.0 * i, lines[i], kMiddleLeft);
}

void TSikichiMenobj::HyouzadataSaku()
{
    HyouStrData.clear();
    HyouData.clear();
    const bool metres = RFirstData22.Sikichi_tani == 1;
    const char16_t* headX = metres ? u"X座標(m)" : u"X座標(mm)";
    const char16_t* headY = metres ? u"Y座標(m)" : u"Y座標(mm)";
    const HyouColumn cols[] = {
        {6, u"符号", u"符号", 6, kBottomMiddle},
        {25.5, headX, headX, 34, kBottomRight},
        {52.5, headY, headY, 61, kBottomRight},
        {79.5, u"X(n+1)-X(n-1)", u"X(n+1)-X(n-1)", 88, kBottomRight},
        {110.5, u"Y{X(n+1)-X(n-1)}", u"Y{X(n+1)-X(n-1)}", 123, kBottomRight},
    };
    constexpr double W = 128;
    const double R = RFirstData22.Sikichi_h, c = HyouInset();
    const int n = static_cast<int>(SikiZaData.size());

    auto Xr = [&](int j) { return ZahyoMarume(SikiZaData[static_cast<size_t>(j)].px); };
    QStringList clip;
    double S = 0;
    for (int j = 0; j < n; ++j) {
        const RSikiZaData& p = SikiZaData[static_cast<size_t>(j)];
        if (j == 0)
            HyouHeader(cols, W, clip);
        // The next point of the last is the first, whose X is 0; the first
        // point's neighbours are the second and the last.
        double D = 0;
        if (n > 1) {
            const double next = j + 1 < n ? Xr(j + 1) : 0.0;
            const double prev = j > 0 ? Xr(j - 1) : Xr(n - 1);
            D = next - prev;
        }
        // The first point's Y is 0, and so its product.
        const double P = j == 0 ? MensekiMarume(p.py) * D + 0.0 : Marume6(ZahyoMarume(p.py) * D);
        S += P;
        HyouRow(j, W, cols,
                {p.Fugostr.str, ZahyoStr(p.px), ZahyoStr(p.py), ZahyoStr(D), FormatFixed(P, 6)},
                clip);
    }
    Baimen = MensekiStr(S);
    Goukei = MensekiStr(std::fabs(S) / 2);
    if (n > 0) {
        HyouMozi_Set(79.5, -(n + 2) * R + c, QStringLiteral(u"合　　計"), kBottomMiddle);
        HyouMozi_Set(123, -(n + 2) * R + c, Baimen, kBottomRight);
        HyouMozi_Set(79.5, -(n + 3) * R + c,
                     metres ? QStringLiteral(u"敷地面積 (㎡)") : QStringLiteral(u"敷地面積 (m㎡)"),
                     kBottomMiddle);
        HyouMozi_Set(123, -(n + 3) * R + c, Goukei, kBottomRight);
        HyouRulings(n, n + 3, W, {0.0, W, 93.0}, {12.0, 39.0, 66.0});
        clip << QStringLiteral(u",,,合計,") + Baimen;
        clip << QStringLiteral(u",,,敷地面積,") + Goukei;
    }
    ClipOut(clip);
}
