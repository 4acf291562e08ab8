/*
 * Turns selected drawing figures into the numbers, texts and line records of one tabulation,
 * chosen by Kaku_type. Figures pass through input first: wall lines are measured at once into Data
 * and the per-pen sums, while the other kinds copy matching figures to SyukeiData. HyouSakuZu then
 * runs the layout of that kind, so it has to follow the last input. The layouts share the helpers
 * below for direction, rounding, text placement and record building, all of which work from the
 * object's scale, text styles, group and layer.
 */
#include "commands/area/tabulation_object.h"

#include "commands/area/area_rounding.h"
#include "commands/area/area_text_anchor.h"
#include "commands/area/result_table_handover.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"

#include <algorithm>
#include <cmath>

namespace {

// The wall-quantity settings the tabulation reads. The keys of
// "KaberyouSet" cross: the unit is stored as "ketasu", the decimals as
// "tani"; the Y side-end line types are the working copies of the X ones.
uint8_t WallUnit() { return SakugaSettei.KabeTani; }         // 0 metres, 1 centimetres
uint8_t WallDecimalsCode() { return SakugaSettei.KabeKeta; }   // 0 three decimals, 1 two, 2 one
uint8_t YLeftType() { return SakugaSettei.Typy_u; }
uint8_t YRightType() { return SakugaSettei.Typy_d; }

// Decimals of the wall quantity; a value only a hand-edited settings file
// can hold gives three.
int WallDecimals()
{
    switch (WallDecimalsCode()) {
    case 1: return 2;
    case 2: return 1;
    default: return 3;
    }
}

// Decimals of the lengths in metres and of the formula results: n, five at
// most.
int MetreDecimals(int n) { return std::clamp(n, 0, 5); }

// Reads a shown text back as a number, so that sums are built from the rounded figures a reader
// can add up. Text that does not parse counts as 0.
double NumberOfText(const QString& s)
{
    double v = 0;
    return TryStrToFloat(s, v) ? v : 0.0;
}

// A real length rounded to n decimals as its text shows it; 0 for what
// reads as no number.
double ShownLength(double v, int n)
{
    const double r = AreaRound(v, MetreDecimals(n), AreaRounding::Nearest);
    return std::isfinite(r) ? r : 0.0;
}

// Anchor codes of the wall labels.
constexpr uint8_t kLengthAnchor = 1;
constexpr uint8_t kMultiplierAnchor = 5;

} // namespace

TKaberyouobj::TKaberyouobj(uint8_t _Grp, uint8_t _Lay, const TRRmoziretu2& _MyMoziRetu,
                           uint8_t _Str_No, double _Scale, uint8_t _type)
    : scale(_Scale),
      // A style beyond the table would be read outside it.
      Str_No(std::min<uint8_t>(_Str_No, TextStyleCount - 1)), MyGrp(_Grp), MyLay(_Lay),
      Kaku_type(_type), MoziRetu(_MyMoziRetu)
{
}

// ---- Input ----

void TKaberyouobj::input(const Rdata& _data)
{
    // Kinds 4 and 5 have no case here and ignore figures; their content arrives as lines through
    // HyouSakuZu.
    switch (Kaku_type) {
    case KaberyouKabe: KabeAdd(_data); break;
    case KaberyouSuuti:
    case KaberyouSusiki: MoziAdd(_data); break;
    case KaberyouSentyou: SenAdd(_data); break;
    case KaberyouEnsyuu: EnAdd(_data); break;
    case KaberyouKajyu:
    case KaberyouHensin: MoziAdd2(_data); break;
    case KaberyouSenEn: SenEnAdd(_data); break;
    default: break;
    }
}

void TKaberyouobj::Keep(const Rdata& d, ZuDrawType kind)
{
    if (d.ztyp != kind)
        return;
    // A full copy, so the layout does not depend on the drawing's records staying in place; kazu
    // advances with the vector.
    SyukeiData.push_back(d);
    ++kazu;
}

void TKaberyouobj::MoziAdd(const Rdata& d) { Keep(d, DrMozi); }
void TKaberyouobj::MoziAdd2(const Rdata& d) { Keep(d, DrMozi); }
void TKaberyouobj::SenAdd(const Rdata& d) { Keep(d, DrSen); }
void TKaberyouobj::EnAdd(const Rdata& d) { Keep(d, Dren); }

// A figure has one ztyp, so at most one of the two calls keeps it and nothing is counted twice.
// Selection order is preserved across lines and circles.
void TKaberyouobj::SenEnAdd(const Rdata& d)
{
    Keep(d, DrSen);
    Keep(d, Dren);
}

// Measures one wall line, places its two texts and adds it to the sums of its pen. The filters
// come first, so a rejected line leaves Data, kazu and the sums untouched.
void TKaberyouobj::KabeAdd(const Rdata& d)
{
    if (d.ztyp != DrSen)
        return;
    double kakudo = 0;
    const uint8_t houkou = HoukouHantei(d.x1, d.y1, d.x2, d.y2, kakudo);
    // The existing wall quantity leaves oblique walls out.
    if (houkou == 2 && SakugaSettei.SonZaiKei)
        return;
    // A pen without a multiplier is no wall (the settings offer pens 1-6).
    const uint8_t p = d.col;
    // This also guards the indexing below, since PenSums has entries 0 to 6.
    if (p < 1 || p > 6)
        return;

    RKabeRyouData e;
    const double mx = (d.x1 + d.x2) / 2, my = (d.y1 + d.y2) / 2;
    // Midpoint and line end are provisional: the MoziIchi calls further down overwrite both points
    // with the text's real base and end.
    for (Rmoziko* t : {&e.Lstr, &e.bairituStr}) {
        t->mx1 = mx;
        t->my1 = my;
        t->mx2 = d.x2;
        t->my2 = d.y2;
    }
    e.Lstr.kakudo = kakudo;
    e.Houkou = houkou;
    e.Sen_No = p;
    e.Lstr.str = KabeNagasaStr(d.x1, d.y1, d.x2, d.y2);
    // The sum takes the rounded length, not the measured one. At scale 100, in metres with three
    // decimals, 12.3456 on paper is 1.23456, shown as 1.235 and added as 1.235. It must be read
    // before the X and Y parts are appended, because the longer string is no longer a plain
    // number.
    e.L = NumberOfText(e.Lstr.str);
    double LX = 0, LY = 0;
    if (houkou == 2) {
        double X = 0, Y = 0;
        KabeBunkai(d.x1, d.y1, d.x2, d.y2, e.L, X, Y);
        const QString tX = KabeKetaStr(X), tY = KabeKetaStr(Y);
        // Extended before placement, so that MoziIchi measures the whole label.
        e.Lstr.str = Format(QStringLiteral("%s[X=%s:Y=%s]"), e.Lstr.str, tX, tY);
        LX = NumberOfText(tX);
        LY = NumberOfText(tY);
    }
    // The length stands on the midpoint, the multiplier hangs below it.
    MoziIchi(e.Lstr.mx1, e.Lstr.my1, e.Lstr.kakudo, e.Lstr.str, kLengthAnchor, e.Lstr.mx2,
             e.Lstr.my2);
    e.Lstr.No = Str_No;
    e.bairituStr.No = Str_No;
    e.bairituStr.str = Format(QStringLiteral("<%2.1f>"), BairituGet(p));
    e.bairituStr.kakudo = e.Lstr.kakudo;
    MoziIchi(e.bairituStr.mx1, e.bairituStr.my1, e.bairituStr.kakudo, e.bairituStr.str,
             kMultiplierAnchor, e.bairituStr.mx2, e.bairituStr.my2);

    const double L = e.L;
    // Adds the wall to a side-end strip when its line type is one of the two set for X. Other
    // types add nothing, and if both settings name the same type, the upper strip takes it.
    const auto xSide = [&] {
        if (d.typ == SakugaSettei.Typx_u)
            Sonzaix_u[p] += L;
        else if (d.typ == SakugaSettei.Typx_d)
            Sonzaix_d[p] += L;
    };
    // YHanten exchanges which line type counts as left and which as right; the sums themselves
    // keep their meaning. The left test comes first and wins if both types are equal.
    const auto ySide = [&] {
        const bool swap = SakugaSettei.YHanten;
        const uint8_t toLeft = swap ? YRightType() : YLeftType();
        const uint8_t toRight = swap ? YLeftType() : YRightType();
        if (d.typ == toLeft)
            Sonzaiy_L[p] += L;
        else if (d.typ == toRight)
            Sonzaiy_R[p] += L;
    };
    switch (houkou) {
    case 0:
        syoukei_x[p] += L;
        xSide();
        break;
    case 1:
        syoukei_y[p] += L;
        ySide();
        break;
    default:
        // Oblique walls add their rounded parts to both directions. They get here only with
        // SonZaiKei off, and while it is off KabeHyouSaku returns before the strip blocks, so the
        // full length the strips receive is not tabulated.
        syoukei_x[p] += LX;
        syoukei_y[p] += LY;
        xSide();
        ySide();
        break;
    }
    // e is moved from here, so nothing may read it afterwards; L was copied out earlier for the
    // sums.
    Data.push_back(std::move(e));
    ++kazu;
}

// ---- Layout ----

void TKaberyouobj::HyouSakuZu(uint8_t _Grp, uint8_t _Lay, const QStringList& _StrList)
{
    // The group and layer arguments reach kind 0 alone; the other layouts are not passed them and
    // have MyGrp and MyLay from the constructor.
    switch (Kaku_type) {
    case KaberyouKabe: KabeHyouSaku(_Grp, _Lay); break;
    case KaberyouSuuti: SuutiGoukei(_StrList); break;
    case KaberyouSenEn: SenEnHyou(); break;
    case KaberyouSentyou: SentyouGoukei(); break;
    case KaberyouEnsyuu: EnsyuuGoukei(); break;
    case KaberyouHyou: HyouKeisan(_StrList); break;
    case KaberyouIkkatu: IkkatuHyou(_StrList); break;
    case KaberyouKajyu: KajyuJyusin(_StrList); break;
    case KaberyouSusiki: SusikiHyou(_StrList); break;
    case KaberyouHensin: HensinKeisan(_StrList); break;
    default: break;
    }
}

// ---- Directions, lengths and numbers ----

uint8_t TKaberyouobj::HoukouHantei(double x1, double y1, double x2, double y2, double& kakudo)
{
    const double a = VectorAngleDeg(x1, y1, x2, y2);
    // 90 and 270 degrees give the same label angle, so a vertical wall reads the same whichever
    // end was drawn first.
    if ((a >= 89.99 && a <= 90.01) || (a >= 269.99 && a <= 270.01)) {
        kakudo = 90;
        return 1;
    }
    // Horizontal needs tests at both ends of the circle, since a tiny downward tilt gives an angle
    // just under 360 instead of just above 0.
    if (a <= 0.01 || (a >= 359.99 && a <= 360.01) || (a >= 179.99 && a <= 180.01)) {
        kakudo = 0;
        return 0;
    }
    kakudo = a;
    return 2;
}

void TKaberyouobj::KabeBunkai(double x1, double y1, double x2, double y2, double L, double& X,
                              double& Y)
{
    // cos² and sin² of the direction from the components, so that a wall at
    // 45 degrees splits into exact halves.
    const double dx = x2 - x1, dy = y2 - y1;
    const double q = dx * dx + dy * dy;
    // A segment without length has no direction; all of L goes to X, which avoids dividing by
    // zero.
    if (q <= 0) {
        X = L;
        Y = 0;
        return;
    }
    // The parts add up to L, unlike plain projections. For dx 3, dy 4 and L 5, q is 25 and the
    // parts are 1.8 and 3.2.
    X = L * (dx * dx / q);
    Y = L * (dy * dy / q);
}

QString TKaberyouobj::KabeNagasaStr(double x1, double y1, double x2, double y2) const
{
    // Paper millimetres times scale are real millimetres: 36.4 at scale 100 is 3640, giving 3.64
    // in metres or 364 in centimetres. Any other unit code leaves millimetres.
    double v = PointDistance(x1, y1, x2, y2) * scale;
    if (WallUnit() == 0)
        v /= 1000;
    else if (WallUnit() == 1)
        v /= 10;
    return KabeKetaStr(v);
}

QString TKaberyouobj::KabeKetaStr(double x)
{
    return AreaNumberText(x, WallDecimals(), AreaRounding::Nearest);
}

double TKaberyouobj::BairituGet(uint8_t p)
{
    const RSakugaSettei& s = SakugaSettei;
    switch (p) {
    case 1: return s.Bairitu1;
    case 2: return s.Bairitu2;
    case 3: return s.Bairitu3;
    case 4: return s.Bairitu4;
    case 5: return s.Bairitu5;
    case 6: return s.Bairitu6;
    default: return 0;
    }
}

double TKaberyouobj::SenNagasa(uint8_t n, double x1, double y1, double x2, double y2) const
{
    // Dividing by 1000 gives metres whatever the wall unit is: 12.34 on paper at scale 100 is
    // 1.234, or 1.23 with n = 2.
    return ShownLength(PointDistance(x1, y1, x2, y2) * scale / 1000, n);
}

double TKaberyouobj::NagasaM(uint8_t n, double x) const
{
    return ShownLength(x * scale / 1000, n);
}

double TKaberyouobj::Marume(int n, int mode, double x)
{
    return FormulaRound(x, n, mode == 1);
}

QString TKaberyouobj::MarumeStr(uint8_t n, uint8_t mode, double x)
{
    // Rounding comes before formatting because the direction matters: 1.231 rounded up to two
    // decimals is 1.24, where formatting alone would show 1.23.
    return FormatFixed(Marume(n, mode, x), MetreDecimals(n));
}

// ---- Placement of texts ----

const Rmoziretu2& TKaberyouobj::Style(uint8_t no) const
{
    // Str_No is public and can be replaced after construction, as the bulk text command does, so
    // the index is checked again at each use.
    return MoziRetu[no < TextStyleCount ? no : 0];
}

// The leading :: in the body selects the free function of the same name, which takes the end point
// before the string.
void TKaberyouobj::MoziIchi(double& X, double& Y, double kakudo, const QString& s,
                            uint8_t kiten, double& EX, double& EY) const
{
    ::MoziIchi(X, Y, EX, EY, s, kiten, Style(Str_No), kakudo);
}

void TKaberyouobj::SyousuMoziIchi(double& X, double& Y, double kakudo, const QString& s,
                                  uint8_t style, double& EX, double& EY) const
{
    ::SyousuMoziIchi(X, Y, EX, EY, s, Style(style), kakudo);
}

void TKaberyouobj::SyousutenZahyo(double X, double Y, double kakudo, const QString& s,
                                  uint8_t style, double& PX, double& PY) const
{
    ::SyousutenZahyo(X, Y, kakudo, s, Style(style), PX, PY);
}

// ---- Result records ----

Rdata TKaberyouobj::HyouMozi_Set(const QString& s, uint8_t kiten, int32_t si, double x,
                                 double y) const
{
    // The record starts with the anchor point as its base; MoziIchi then shifts it in place and
    // fills in the end point.
    Rdata r = TableTextRecord(MyGrp, MyLay, Str_No, si, 0, x, y);
    MoziIchi(r.mx1, r.my1, 0, s, kiten, r.mx2, r.my2);
    return r;
}

Rdata TKaberyouobj::HyouMozi_Set2(uint8_t style, int32_t si, const QString& s, double kakudo,
                                  double x, double y) const
{
    // Anchoring on the decimal point lets numbers with different digit counts line up in a column.
    Rdata r = TableTextRecord(MyGrp, MyLay, style, si, kakudo, x, y);
    SyousuMoziIchi(r.mx1, r.my1, kakudo, s, style, r.mx2, r.my2);
    return r;
}

Rdata TKaberyouobj::HyouSen_Set(double x1, double y1, double x2, double y2) const
{
    return HyouSen_Set2(1, 1, x1, y1, x2, y2);
}

Rdata TKaberyouobj::HyouSen_Set2(uint8_t typ, uint8_t col, double x1, double y1, double x2,
                                 double y2) const
{
    return TableLineRecord(MyGrp, MyLay, x1, y1, x2, y2, typ, col);
}

const Rdata& TKaberyouobj::HyouText(const QString& s, uint8_t kiten, double x, double y)
{
    // The size before the append is the index the new string will get, so the record has to be
    // built first.
    HyouData.push_back(HyouMozi_Set(s, kiten, static_cast<int32_t>(HyouStrData.size()), x, y));
    HyouStrData.append(s);
    // The reference is valid only until HyouData grows again.
    return HyouData.back();
}

void TKaberyouobj::ResultText(const QString& s, double x, double y)
{
    RKabeRyouData e;
    e.Lstr.str = s;
    e.Lstr.mx1 = e.Lstr.mx2 = x;
    e.Lstr.my1 = e.Lstr.my2 = y;
    e.Lstr.kakudo = 0;
    e.Lstr.No = Str_No;
    e.Sen_No = 1;
    // The multiplier's place stays empty and makes no figure.
    e.bairituStr = e.Lstr;
    // WriteResultText skips empty strings, so this entry yields one text.
    e.bairituStr.str.clear();
    MoziIchi(e.Lstr.mx1, e.Lstr.my1, 0, e.Lstr.str, 0, e.Lstr.mx2, e.Lstr.my2);
    // Call order matters for kinds 6 and 16: Kaberyou_Hozon also draws a point at the text base of
    // the first two entries.
    Data.push_back(std::move(e));
}
