/*
 * Turns measured corners into numbered floor-area items and supplies the number, text and sign
 * helpers that the circle items use too. For a triangle, Add passes the points to SankakuAdd,
 * which reorders them, places the dimension texts, sets the sign and computes the area from those
 * texts. Kakudo is shared state: the placing helpers set it and MoziIchi reads it, so the order of
 * calls decides a text's angle. Fichi must stay equal to the size of FYukaData, because it numbers
 * the next item and Back shrinks the list to it.
 */
#include "commands/area/floor_area_object.h"

#include "commands/area/area_rounding.h"
#include "commands/area/area_text_anchor.h"
#include "model/main_settings_records.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Degrees, with a tolerance of 0.001 because angles computed from drawing coordinates rarely come
// out at exactly 90.
bool RightAngle(double a) { return a >= 89.999 && a <= 90.001; }

// Orders the corners of a triangle for its item: a right angle goes to P2,
// so that the legs P1P2 and P2P3 are base and height; without one the
// longest side becomes the base P1P2. True when right-angled.
bool Sankaku_Hantei(Tpointdbl& p1, Tpointdbl& p2, Tpointdbl& p3)
{
    const double d12 = PointDistance(p1, p2), d23 = PointDistance(p2, p3);
    const double d13 = PointDistance(p1, p3);
    const bool right = RightAngle(KousaKakudo(p1, p2, p1, p3)) ||
                       RightAngle(KousaKakudo(p2, p1, p2, p3)) ||
                       RightAngle(KousaKakudo(p3, p1, p3, p2));
    if (right) {
        // Tyokkaku_Zyunban: the hypotenuse is the longest side, the right
        // angle the corner across it.
        if (d12 >= d23 && d12 >= d13)
            std::swap(p2, p3);
        else if (d23 > d12 && d23 > d13)
            std::swap(p1, p2);
        return true;
    }
    // Rotating the corners makes the old P2P3 the base and the old P1 the apex. The comparisons
    // are strict, so sides tied for longest, as in an equilateral triangle, keep the picked order.
    if (d23 > d12 && d23 > d13) {
        const Tpointdbl first = p1;
        p1 = p2;
        p2 = p3;
        p3 = first;
    } else if (d13 > d23 && d13 > d12) {
        std::swap(p2, p3);
    }
    return false;
}

} // namespace

TYukaMenobj::TYukaMenobj(uint8_t _Grp, uint8_t _Lay, double _scale,
                         const TRRmoziretu2& _MyMoziRetu, uint8_t, uint8_t)
    : scale(_scale), Str_No2(RFirstData22.str_no), MyGrp(_Grp), MyLay(_Lay),
      Syoki_ban(RFirstData22.SMen_Ban), MoziRetu(_MyMoziRetu)
{
    // A style beyond the table would be read outside it.
    FStr_No = std::min<uint8_t>(RFirstData22.str_no, TextStyleCount - 1);
}

// ---- Number texts ----

double TYukaMenobj::Marume(int n, double x) const
{
    return SiteAreaRound(x, n, RFirstData22.kiri_age);
}

QString TYukaMenobj::NagasaStr(double x) const { return SiteLengthText(x, scale); }

QString TYukaMenobj::Nagasa2tenStr(Tpointdbl a, Tpointdbl b) const
{
    return SiteLengthText(PointDistance(a, b), scale);
}

QString TYukaMenobj::MensekiStr(double a) const { return SiteAreaText(a); }

QString TYukaMenobj::Menseki_Kake(const QString& a, const QString& b) const
{
    return MensekiStr(SiteTextNumber(a) * SiteTextNumber(b));
}

QString TYukaMenobj::Menseki_Kake2(const QString& a, const QString& b, double f) const
{
    return MensekiStr(SiteTextNumber(a) * SiteTextNumber(b) * f);
}

QString TYukaMenobj::Menseki_En(const QString& a, double f) const
{
    const double r = SiteTextNumber(a);
    return MensekiStr(r * r * f);
}

QString TYukaMenobj::Menseki_Wa(const QString& a, const QString& b, const QString& c,
                                const QString& d, double f) const
{
    // Both products are summed before the one rounding; rounding each product first could change
    // the last digit.
    return MensekiStr(
        f * (SiteTextNumber(a) * SiteTextNumber(b) + SiteTextNumber(c) * SiteTextNumber(d)));
}

QString TYukaMenobj::Menseki_Daikei(const QString& a, const QString& b, const QString& c) const
{
    return MensekiStr((SiteTextNumber(a) + SiteTextNumber(b)) * SiteTextNumber(c) * 0.5);
}

QString TYukaMenobj::Menseki_Yumi(const QString& a, const QString& b, const QString& r,
                                  const QString& t) const
{
    const double R = SiteTextNumber(r);
    // Sector minus the triangle between chord and centre. Radius 2, sweep 90, chord 2.83 and
    // height 1.41 give 3.14 - 1.99515 = 1.14485 before rounding.
    return MensekiStr(R * R * 3.14 * SiteTextNumber(t) / 360 -
                      SiteTextNumber(a) * SiteTextNumber(b) * 0.5);
}

// ---- Texts and signs ----

double TYukaMenobj::TextHeight() const { return MoziRetu[FStr_No].takasa * 0.1; }

Rmoziko TYukaMenobj::MoziIchi(Tpointdbl at, const QString& s, uint8_t code) const
{
    return PlacedText(at.x, at.y, s, code, MoziRetu, FStr_No, Kakudo);
}

Rmoziko TYukaMenobj::SegmentText(Tpointdbl a, Tpointdbl b, Tpointdbl from, Tpointdbl to,
                                 const QString& s)
{
    // Kakudo keeps this angle after the call, so a later MoziIchi is tilted too unless Kakudo is
    // set again first.
    Kakudo = VectorAngleDeg(from.x, from.y, to.x, to.y);
    return MoziIchi(Midpoint(a, b), s, 1);
}

Rmoziko TYukaMenobj::SideText(Tpointdbl a, Tpointdbl b)
{
    return SegmentText(a, b, a, b, Nagasa2tenStr(a, b));
}

void TYukaMenobj::FugoSet(RYukaData& e, Tpointdbl at, uint8_t code, double r)
{
    // The sign stands level whatever text came before it, and a text placed after this call is
    // level as well.
    Kakudo = 0;
    // Fichi is still the index of the item being built, so it must be incremented only afterwards:
    // with a first number of 1, the third item has Fichi 2 and shows 3. The 64-bit sum cannot
    // overflow.
    e.Fugostr = MoziIchi(at, QString::number(int64_t{Fichi} + Syoki_ban), code);
    e.FugoEn.x = (e.Fugostr.mx1 + e.Fugostr.mx2) / 2;
    e.FugoEn.y = e.Fugostr.my1 + TextHeight() / 2;
    e.FugoEn.r = r;
}

RSendata TYukaMenobj::YaLine(Tpointdbl a, Tpointdbl b) const
{
    return SenRecord(a.x, a.y, b.x, b.y, RFirstData22.SYa_Typ, 0, 0, 0);
}

// ---- Items ----

void TYukaMenobj::SankakuAdd(Tpointdbl p1, Tpointdbl p2, Tpointdbl p3)
{
    RYukaData e;
    e.KType = YukaSankaku;
    const bool right = Sankaku_Hantei(p1, p2, p3);
    e.Yokostr = SideText(p1, p2);
    if (right) {
        e.Tatestr = SideText(p2, p3);
    } else {
        // The height runs from its foot on the base to the apex. In a right triangle YaSen stays
        // zero, which FiguresOf takes as no height line.
        const Tpointdbl f = PerpFootOrFirstEnd(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
        e.Tatestr = SideText(f, p3);
        e.YaSen = YaLine(f, p3);
    }
    FugoSet(e, {(p1.x + p2.x + p3.x) / 3, (p1.y + p2.y + p3.y) / 3}, 1, TextHeight());
    e.syoukei = Menseki_Kake2(e.Yokostr.str, e.Tatestr.str, 0.5);
    FYukaData.push_back(std::move(e));
    ++Fichi;
    Kakudo = 0;
}

void TYukaMenobj::Add(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3,
                      double _x4, double _y4, uint8_t YTyp)
{
    switch (YTyp) {
    case YukaSikaku: SikakuAdd(YTyp, _x1, _y1, _x2, _y2, _x3, _y3, _x4, _y4); break;
    // The fourth point is ignored; for a triangle Yuka_Up finishes after three corners, when it
    // still equals the first.
    case YukaSankaku: SankakuAdd({_x1, _y1}, {_x2, _y2}, {_x3, _y3}); break;
    default: break;
    }
}

void TYukaMenobj::Back()
{
    if (Fichi <= 0) {
        clear();
        return;
    }
    --Fichi;
    FYukaData.resize(static_cast<size_t>(Fichi));
}

void TYukaMenobj::clear()
{
    FYukaData.clear();
    Fichi = 0;
}
