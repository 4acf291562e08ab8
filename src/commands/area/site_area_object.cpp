/*
 * Holds the entries of a site area and derives from them the texts, lines and ellipses to be shown
 * and written. Add chooses by kind how a triangle is measured, Add_Za takes boundary corners, and
 * matome or matome_za then gathers the entries into flat output lists. Areas of the base-height
 * and Heron entries are computed from the length texts, not from the raw coordinates, so they
 * agree with the printed figures. Two members are shared by the steps: Fichi numbers the entries,
 * and Kakudo is the angle the next text gets, so it must be set before MoziIchiItem is called.
 */
#include "commands/area/site_area_object.h"

#include "commands/area/area_rounding.h"
#include "commands/area/area_text_anchor.h"
#include "commands/area/measurement_object.h"
#include "commands/area/near_point_index.h"
#include "kernel/format.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>

namespace {

// Decimals of lengths and coordinates, of areas, and of the coordinates the
// coordinate method computes with, by Sikichi_hyouziketa.
int CoordinateDecimals(uint8_t k) { return k <= 3 ? k : 4; }

// A line of the calculation; the committing command gives it its group and
// layer.
RSendata LineRecord(double x1, double y1, double x2, double y2, uint8_t typ, uint8_t col)
{
    return SenRecord(x1, y1, x2, y2, typ, col, 0, 0);
}

// The angle of a text along P -> Q, read from left to right or from bottom
// to top.
double AlongAngle(double px, double py, double qx, double qy)
{
    // The result lies from 0 up to but not including 180. A line pointing straight down gives -90
    // and becomes 90; one pointing left gives 180 and becomes 0. The test for 180 has to follow
    // the addition, since a tiny negative angle can round up to 180 there.
    double a = std::atan2(qy - py, qx - px) * kRadToDeg;
    if (a < 0)
        a += 180;
    if (a == 180)
        a = 0;
    return a;
}

// Texts and lines of the output closer than this in x and in y are the same.
constexpr double kSameCoordinate = 0.001;

bool NearWithin(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

bool SameLine(const RSendata& a, double x1, double y1, double x2, double y2)
{
    // Compares both ways round, so (0, 0)-(10, 0) and (10, 0.0005)-(0, 0) count as one line. The
    // tolerance applies to each coordinate by itself, not to the distance between the ends.
    constexpr double t = kSameCoordinate;
    return (NearWithin(a.x1, x1, t) && NearWithin(a.y1, y1, t) && NearWithin(a.x2, x2, t) &&
            NearWithin(a.y2, y2, t)) ||
           (NearWithin(a.x1, x2, t) && NearWithin(a.y1, y2, t) && NearWithin(a.x2, x1, t) &&
            NearWithin(a.y2, y1, t));
}

// Area and centroid of a triangle through a measurement of its corners.
void MeasureTriangle(double scale, Tpointdbl a, Tpointdbl b, Tpointdbl c, long double& area,
                     TpointdblE& centroid)
{
    TSokuteiMenobj m;
    m.Add(a.x, a.y, scale);
    m.Add(b.x, b.y, scale);
    m.Add(c.x, c.y, scale);
    // The absolute value makes the area independent of the order in which the corners were picked.
    area = std::fabs(m.MenSeki());
    centroid = {m.xc2(), m.yc2()};
}

} // namespace

TSikichiMenobj::TSikichiMenobj(uint8_t _Grp, uint8_t _Lay, double _scale,
                               const TRRmoziretu2& _MyMoziRetu, uint8_t _kyuseki_type)
    : scale(_scale), MyGrp(_Grp), MyLay(_Lay), Fkyuseki_type(_kyuseki_type),
      MoziRetu(_MyMoziRetu), clipboard(&platform::Clipboard::System())
{
    // A style beyond the table would be read outside it.
    Str_No = std::min<uint8_t>(RFirstData22.str_no, TextStyleCount - 1);
}

// ---- Numbers ----

double TSikichiMenobj::TextNumber(const QString& s) { return SiteTextNumber(s); }

double TSikichiMenobj::Marume(int n, double x) const
{
    return SiteAreaRound(x, n, RFirstData22.kiri_age);
}

QString TSikichiMenobj::Nagasa2tenStr(double x1, double y1, double x2, double y2) const
{
    return SiteLengthText(PointDistance(x1, y1, x2, y2), scale);
}

QString TSikichiMenobj::MensekiStr(double x) const { return SiteAreaText(x); }

QString TSikichiMenobj::ZahyoStr(double x) const
{
    const int n = SiteLengthDecimals();
    return FormatFixed(Marume(n, x), n);
}

QString TSikichiMenobj::Menseki_Kake(const QString& a, const QString& b) const
{
    // Multiplies the numbers as printed, so a reader who checks the product by hand gets the same
    // figure. The result is base times height without the half: texts of 3 and 2 give 6.
    return MensekiStr(TextNumber(a) * TextNumber(b));
}

QString TSikichiMenobj::Menseki_Heron(const QString& a, const QString& b, const QString& c) const
{
    const double A = TextNumber(a), B = TextNumber(b), C = TextNumber(c);
    // Sides 3, 4 and 5 give s = 6 and v = 6 * 3 * 2 * 1 = 36, so the area is 6.
    const double s = (A + B + C) / 2;
    const double v = s * (s - A) * (s - B) * (s - C);
    // Rounded lengths of a very flat triangle can break the triangle rule: 1, 2 and 3.01 give s =
    // 3.005 and s - C = -0.005, so v is negative and has no root. The entry is kept with area 0.
    if (v < 0) {
        platform::MessageDlg(QStringLiteral(u"ヘロンでは計算できない直線に近いメッシュがあります。"
                                            u"エラーカ所の面積を0で出力しました。\r\n"
                                            u"PEN6点で開始位置を変更して調整してください"),
                             platform::MsgKind::Warning, platform::MbOK);
        return QStringLiteral("0");
    }
    return MensekiStr(std::sqrt(v));
}

double TSikichiMenobj::MensekiMarume(double x) const
{
    // Goes through the text and back, so that further calculation uses exactly the digits that are
    // printed.
    return TextNumber(MensekiStr(x));
}

double TSikichiMenobj::ZahyoMarume(double x) const
{
    // The setting is used as it is up to 3, and any higher value means 4 decimals.
    const int n = CoordinateDecimals(RFirstData22.Sikichi_hyouziketa);
    return TextNumber(FormatFixed(Marume(n, x), n));
}

double TSikichiMenobj::Marume6(double x) const
{
    return TextNumber(FormatFixed(Marume(6, x), 6));
}

// ---- Entries ----

Rmoziko TSikichiMenobj::MoziIchiItem(double x, double y, const QString& s, uint8_t code) const
{
    // The angle is not a parameter: it is whatever Kakudo holds at the time of the call.
    return PlacedText(x, y, s, code, MoziRetu, Str_No, Kakudo);
}

Tpointdbl TSikichiMenobj::Zusin3(double x1, double y1, double x2, double y2, double x3,
                                 double y3)
{
    return {(x1 + x2 + x3) / 3, (y1 + y2 + y3) / 3};
}

void TSikichiMenobj::FugoSet(RSikiData& e, double x1, double y1, double x2, double y2,
                             double x3, double y3)
{
    const Tpointdbl c = Zusin3(x1, y1, x2, y2, x3, y3);
    // Sets the shared angle to 0 for the number, so callers must have made their slanted length
    // texts before this call or set the angle again after it.
    Kakudo = 0;
    // Uses Fichi before the caller raises it: with SMen_Ban 1 and two entries present, the new one
    // is numbered 3.
    e.Fugostr = MoziIchiItem(c.x, c.y,
                             QString::number(int64_t{RFirstData22.SMen_Ban} + Fichi), 6);
    e.FugoEn.x = c.x;
    e.FugoEn.y = c.y;
    // The radius is a tenth of the text height, and the flattening is added later in matome.
    e.FugoEn.r = MoziRetu[Str_No].takasa * 0.1;
    e.FugoEn.typ = 1;
    e.FugoEn.col = RFirstData22.enco1_no;
}

void TSikichiMenobj::SansyaAdd(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const RFirstData22Record& set = RFirstData22;
    RSikiData e;
    e.GenSen = LineRecord(x1, y1, x2, y2, set.SGen_Typ, set.sencol_no);
    Kakudo = AlongAngle(x1, y1, x2, y2);
    e.Genstr = MoziIchiItem((x1 + x2) / 2, (y1 + y2) / 2, Nagasa2tenStr(x1, y1, x2, y2), 1);

    // The height runs from this point on the base to the third corner; its length text becomes the
    // second factor of the area.
    const Tpointdbl f = PerpFootOrFirstEnd(x1, y1, x2, y2, x3, y3);
    e.YaSen[0] = LineRecord(f.x, f.y, x3, y3, set.SYa_Typ, set.sencol_no);
    Kakudo = AlongAngle(f.x, f.y, x3, y3);
    e.Yastr[0] = MoziIchiItem((f.x + x3) / 2, (f.y + y3) / 2, Nagasa2tenStr(f.x, f.y, x3, y3), 1);
    // A triangle cut from an outline has no sides in the drawing yet, so the two sides besides the
    // base are recorded as well. matome later removes those that are shared or lie on the outline.
    if (Fkyuseki_type == SikichiSansyaAuto) {
        e.YaSen[1] = LineRecord(x1, y1, x3, y3, set.SGen_Typ, set.sencol_no);
        e.YaSen[2] = LineRecord(x2, y2, x3, y3, set.SGen_Typ, set.sencol_no);
    }
    FugoSet(e, x1, y1, x2, y2, x3, y3);
    // Reads the two length texts made above, so it has to come after both.
    e.syoukei = Menseki_Kake(e.Genstr.str, e.Yastr[0].str);
    SikiData.push_back(std::move(e));
    ++Fichi;
}

void TSikichiMenobj::HeronAdd(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const RFirstData22Record& set = RFirstData22;
    // Side A is P1-P2; B and C follow the corners' order, or for a cut
    // boundary the two sides from P1 and from P2.
    const bool cut = Fkyuseki_type == SikichiHeronAuto;
    const TpointDblDbl sides[3] = {
        {x1, y1, x2, y2},
        cut ? TpointDblDbl{x1, y1, x3, y3} : TpointDblDbl{x2, y2, x3, y3},
        cut ? TpointDblDbl{x2, y2, x3, y3} : TpointDblDbl{x1, y1, x3, y3},
    };
    RSikiData e;
    for (int i = 0; i < 3; ++i) {
        const TpointDblDbl& s = sides[i];
        // Triangles the user drew already have their sides in the drawing, so just the length
        // texts are made for them.
        if (Fkyuseki_type != SikichiHeronDrawn)
            e.YaSen[i] = LineRecord(s.x1, s.y1, s.x2, s.y2, set.SGen_Typ, set.sencol_no);
        Kakudo = AlongAngle(s.x1, s.y1, s.x2, s.y2);
        e.Yastr[i] = MoziIchiItem((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2,
                                  Nagasa2tenStr(s.x1, s.y1, s.x2, s.y2), 1);
    }
    FugoSet(e, x1, y1, x2, y2, x3, y3);
    // Heron's formula is symmetric in its sides, so the different order for a cut boundary changes
    // the order of the texts but not the area.
    e.syoukei = Menseki_Heron(e.Yastr[0].str, e.Yastr[1].str, e.Yastr[2].str);
    SikiData.push_back(std::move(e));
    ++Fichi;
}

void TSikichiMenobj::DanmenAdd(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const Tpointdbl p1{x1, y1}, p2{x2, y2}, p3{x3, y3};
    RDanseiData first;
    first.DSen1 = LineRecord(x1, y1, x2, y2, 1, 5);
    first.DSen2 = LineRecord(x1, y1, x3, y3, 1, 5);
    first.DSen3 = LineRecord(x2, y2, x3, y3, 1, 5);
    std::vector<RDanseiData> made;
    // Corners whose heights differ by no more than 0.0001 count as level, which also keeps the
    // division in the split below away from zero.
    auto level = [](double a, double b) { return std::fabs(a - b) <= 1e-4; };
    if (level(y1, y2) || level(y1, y3) || level(y2, y3)) {
        // The level side becomes Dten1-Dten2 and the remaining corner Dten3; the base and height
        // formulas below rely on this order.
        if (level(y1, y2)) {
            first.Dten1 = p1, first.Dten2 = p2, first.Dten3 = p3;
        } else if (level(y1, y3)) {
            first.Dten1 = p1, first.Dten2 = p3, first.Dten3 = p2;
        } else {
            first.Dten1 = p2, first.Dten2 = p3, first.Dten3 = p1;
        }
        made.push_back(first);
    } else {
        // Cut by the horizontal line through the middle corner M into the
        // piece below it and the piece above it.
        std::array<Tpointdbl, 3> v{p1, p2, p3};
        std::sort(v.begin(), v.end(), [](Tpointdbl a, Tpointdbl b) { return a.y < b.y; });
        const Tpointdbl L = v[0], M = v[1], H = v[2];
        // X is the point of the long side L-H at the height of M. With L (0, 0), M (5, 2) and H
        // (6, 6) it is 0 + 2 / 6 * 6 = 2, so X is (2, 2) and both pieces share the level base from
        // 2 to 5.
        const Tpointdbl X{L.x + (M.y - L.y) / (H.y - L.y) * (H.x - L.x), M.y};
        first.Dten1 = M, first.Dten2 = X, first.Dten3 = L;
        // The first piece carries the three sides of the whole triangle, not its own, so the cut
        // line M-X is not recorded as a side.
        first.DSen1 = LineRecord(M.x, M.y, L.x, L.y, 1, 5);
        first.DSen2 = LineRecord(L.x, L.y, H.x, H.y, 1, 5);
        first.DSen3 = LineRecord(H.x, H.y, M.x, M.y, 1, 5);
        RDanseiData second;
        second.Dten1 = M, second.Dten2 = X, second.Dten3 = H;
        // Tells Back that this piece and the one before it came from one pick, and tells matome to
        // skip its lines.
        second.SplitHalf = true;
        made.push_back(first);
        made.push_back(second);
    }
    for (RDanseiData& d : made) {
        MeasureTriangle(scale, d.Dten1, d.Dten2, d.Dten3, d.DA, d.Dc);
        const Tpointdbl f = PerpFootOrFirstEnd(d.Dten1.x, d.Dten1.y, d.Dten2.x, d.Dten2.y,
                                               d.Dten3.x, d.Dten3.y);
        // As the base is level, the difference in x alone is its length and the difference in y
        // alone is the height.
        d.Db = 0.1L * std::fabs(d.Dten1.x - d.Dten2.x) * scale;
        d.Dh = 0.1L * std::fabs(f.y - d.Dten3.y) * scale;
        // Second moment of a triangle about the axis through its own centroid, parallel to the
        // base: b = 6 and h = 6 give 6 * 216 / 36 = 36.
        d.DIx = d.Db * d.Dh * d.Dh * d.Dh / 36;
        DanseiData.push_back(d);
        // Counts pieces, not picks, so a split triangle raises Fichi by two; Back lowers it the
        // same way.
        ++Fichi;
    }
    DanmenRuikei();
}

void TSikichiMenobj::DanmenRuikei()
{
    // Built anew from the entries each time, so removing one leaves no rounding remainder. A_cx
    // and A_cy are weighted by area: divided by A_total they give the centroid of the whole
    // figure.
    DRui = {};
    for (const RDanseiData& d : DanseiData) {
        DRui.A_total += d.DA;
        DRui.A_cx += d.DA * d.Dc.x;
        DRui.A_cy += d.DA * d.Dc.y;
    }
}

void TSikichiMenobj::Add(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3,
                         bool senhyozi)
{
    (void)senhyozi;
    // Several kinds share one calculation and differ inside it in which lines they record.
    // SikichiZahyo falls to the default and adds nothing, as its corners come through Add_Za.
    switch (Fkyuseki_type) {
    case SikichiSansya:
    case SikichiSansyaDrawn:
    case SikichiSansyaAuto: SansyaAdd(_x1, _y1, _x2, _y2, _x3, _y3); break;
    case SikichiHeron:
    case SikichiHeronDrawn:
    case SikichiHeronAuto: HeronAdd(_x1, _y1, _x2, _y2, _x3, _y3); break;
    case SikichiDanmen: DanmenAdd(_x1, _y1, _x2, _y2, _x3, _y3); break;
    default: break;
    }
}

void TSikichiMenobj::Add_Za(double _x1, double _y1)
{
    const RFirstData22Record& set = RFirstData22;
    RSikiZaData p;
    Kakudo = 0;
    // The label stands at the corner as drawn; the swap and the scaling below affect just the
    // numbers of the calculation.
    p.Fugostr = MoziIchiItem(_x1, _y1,
                             set.Sikichi_fgo + QString::number(int64_t{set.SMen_Ban} + Fichi), 2);
    double X = _x1, Y = _y1;
    if (set.susiki_zatyp == 1)
        std::swap(X, Y);
    X *= scale;
    Y *= scale;
    if (set.Sikichi_tani == 1) {
        X *= 0.001;
        Y *= 0.001;
    }
    // The first corner becomes the origin and later ones are stored relative to it. With scale
    // 100, Sikichi_tani 1 and no swap, corners (10, 20) and (15, 20) become (1, 2) and (1.5, 2),
    // so the second is stored as px 0.5 and py 0.
    if (Fichi == 0) {
        p0x = X;
        p0y = Y;
    } else {
        p.px = X - p0x;
        p.py = Y - p0y;
    }
    SikiZaData.push_back(std::move(p));
    ++Fichi;
}

void TSikichiMenobj::Add_gaiZa(int i, double _x1, double _y1)
{
    if (i < 0)
        return;
    // Sizes the list to exactly i + 1, which also cuts off corners beyond i. Corners must
    // therefore arrive in rising order, and a call with 0 begins a new outline.
    SgaiData.resize(static_cast<size_t>(i) + 1, Tpointdbl{0, 0});
    SgaiData[static_cast<size_t>(i)] = {_x1, _y1};
}

// ---- Output lists ----

void TSikichiMenobj::matome(int _typ)
{
    // The lists are rebuilt from the entries on every call, so calling it again after Add or Back
    // is harmless.
    Fstr_d.clear();
    Fsen_d.clear();
    Fen_d.clear();
    if (_typ != 0) {
        // This variant gathers section lines alone. The second half of a split triangle is skipped
        // because the first half already holds all three sides.
        for (const RDanseiData& d : DanseiData)
            if (!d.SplitHalf)
                Fsen_d.insert(Fsen_d.end(), {d.DSen1, d.DSen2, d.DSen3});
        return;
    }
    const uint8_t kind = Fkyuseki_type;
    const bool heron =
        kind == SikichiHeron || kind == SikichiHeronDrawn || kind == SikichiHeronAuto;
    // For SikichiDanmen this loop finds no entries, so the lists stay empty.
    for (const RSikiData& e : SikiData) {
        switch (kind) {
        case SikichiSansya: Fsen_d.insert(Fsen_d.end(), {e.GenSen, e.YaSen[0]}); break;
        case SikichiSansyaDrawn: Fsen_d.push_back(e.YaSen[0]); break;
        case SikichiSansyaAuto:
            Fsen_d.insert(Fsen_d.end(), {e.GenSen, e.YaSen[0], e.YaSen[1], e.YaSen[2]});
            break;
        case SikichiHeron:
        case SikichiHeronAuto: Fsen_d.insert(Fsen_d.end(), e.YaSen.begin(), e.YaSen.end()); break;
        default: break;
        }
        // Heron entries have three side lengths; the base-height kinds have one text for the base
        // and one for the height.
        if (heron)
            Fstr_d.insert(Fstr_d.end(), e.Yastr.begin(), e.Yastr.end());
        else
            Fstr_d.insert(Fstr_d.end(), {e.Genstr, e.Yastr[0]});
        Renkodata en = e.FugoEn;
        en.henpei = 0.7;
        Fen_d.push_back(en);
        Fstr_d.push_back(e.Fugostr);
    }

    // A side two triangles share keeps one length text.
    std::vector<char> gone(Fstr_d.size(), 0);
    NearPointIndex texts(kSameCoordinate);
    for (size_t i = 0; i < Fstr_d.size(); ++i) {
        const Rmoziko& m = Fstr_d[i];
        // The index just narrows down the candidates; position and wording are then checked here.
        // A text is entered in the index when it is kept, so the earliest of several equal ones
        // survives.
        texts.Near(m.mx1, m.my1, [&](size_t j) {
            const Rmoziko& k = Fstr_d[j];
            if (NearWithin(k.mx1, m.mx1, kSameCoordinate) &&
                NearWithin(k.my1, m.my1, kSameCoordinate) && k.str == m.str)
                gone[i] = 1;
        });
        if (!gone[i])
            texts.Add(m.mx1, m.my1, i);
    }
    // Moves the kept texts to the front in their old order. `kept` never passes i, so no text is
    // overwritten before it has been read.
    size_t kept = 0;
    for (size_t i = 0; i < Fstr_d.size(); ++i)
        if (!gone[i])
            Fstr_d[kept++] = std::move(Fstr_d[i]);
    Fstr_d.resize(kept);

    // A side two triangles share is drawn once; a side on the outline not at
    // all, as the outline already lies in the drawing. The drawn triangles
    // keep no sides to compare.
    if (kind == SikichiSansyaDrawn || kind == SikichiHeronDrawn)
        return;
    // Take a square cut into two triangles by Heron's formula, with its outline given: six sides
    // are gathered, the second copy of the diagonal is marked here and the four outer sides below,
    // so one line remains.
    std::vector<char> marked(Fsen_d.size(), 0);
    NearPointIndex lines(kSameCoordinate);
    for (size_t i = 0; i < Fsen_d.size(); ++i) {
        const RSendata& l = Fsen_d[i];
        auto same = [&](size_t j) {
            if (SameLine(Fsen_d[j], l.x1, l.y1, l.x2, l.y2))
                marked[i] = 1;
        };
        // A line is kept under its first end: the same line either way
        // round starts at one of this one's ends.
        lines.Near(l.x1, l.y1, same);
        lines.Near(l.x2, l.y2, same);
        if (!marked[i])
            lines.Add(l.x1, l.y1, i);
    }
    const size_t n = SgaiData.size();
    for (size_t k = 0; k < n; ++k) {
        // For k = 0 the previous corner is the last one, which closes the outline. Without an
        // outline the loop does not run and the outer sides are kept.
        const Tpointdbl a = SgaiData[k == 0 ? n - 1 : k - 1], b = SgaiData[k];
        auto edge = [&](size_t i) {
            if (SameLine(Fsen_d[i], a.x, a.y, b.x, b.y))
                marked[i] = 1;
        };
        // A side may run either way along the outline and is indexed under its first end, so both
        // corners have to be searched.
        lines.Near(a.x, a.y, edge);
        lines.Near(b.x, b.y, edge);
    }
    kept = 0;
    for (size_t i = 0; i < Fsen_d.size(); ++i)
        if (!marked[i])
            Fsen_d[kept++] = Fsen_d[i];
    Fsen_d.resize(kept);
}

void TSikichiMenobj::matome_za()
{
    // Fills just the text list. A filled Fstr_d is also what makes SikichiMen_Hozon write these
    // texts instead of the labels in SikiZaData.
    Fstr_d.clear();
    for (const RSikiZaData& p : SikiZaData) {
        Rmoziko m = p.Fugostr;
        m.No = Str_No;
        Fstr_d.push_back(std::move(m));
    }
}

// ---- Back and clear ----

void TSikichiMenobj::Back()
{
    // With nothing counted the whole object is emptied, including the outline and any table made
    // so far.
    if (Fichi <= 0) {
        clear();
        return;
    }
    switch (Fkyuseki_type) {
    case SikichiZahyo:
        if (!SikiZaData.empty()) {
            SikiZaData.pop_back();
            // Lowering the count frees the number for the next entry. Once it is back at 0, the
            // next corner becomes the origin again.
            --Fichi;
        }
        break;
    case SikichiDanmen: {
        // The two halves of a split triangle were one pick.
        bool pair = false;
        if (!DanseiData.empty()) {
            // Must be read before the pop, since the mark sits on the second half, which is the
            // last element.
            pair = DanseiData.back().SplitHalf && DanseiData.size() >= 2;
            DanseiData.pop_back();
            --Fichi;
        }
        if (pair) {
            DanseiData.pop_back();
            --Fichi;
        }
        // The totals still contain the removed pieces until they are summed again.
        DanmenRuikei();
        break;
    }
    default:
        if (!SikiData.empty()) {
            SikiData.pop_back();
            --Fichi;
        }
        break;
    }
}

void TSikichiMenobj::clear()
{
    HyouStrData.clear();
    SikiData.clear();
    DanseiData.clear();
    SikiZaData.clear();
    HyouData.clear();
    SgaiData.clear();
    Fstr_d.clear();
    Fsen_d.clear();
    Fen_d.clear();
    // Restarts the numbering and lets the next Add_Za set a new origin, so p0x and p0y need no
    // reset. Kind, scale and text style are kept for further use of the object.
    Fichi = 0;
    DRui = {};
}

void TSikichiMenobj::ClipOut(const QStringList& lines) const
{
    if (!RFirstData22.clip_out || !clipboard)
        return;
    QString text;
    // Every line ends in CR LF, the last one too; an empty list gives an empty text.
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    // A clipboard failure is shown to the user and goes no further, so the caller carries on with
    // its output.
    try {
        clipboard->SetText(text);
    } catch (const platform::ClipboardError& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error,
                             platform::MbOK);
    }
}
