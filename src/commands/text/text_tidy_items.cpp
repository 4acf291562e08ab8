/*
 * Turns text figures into detached items and keeps the end point of a text in step with its
 * string. Syuten_Saikeisan ties the parts together: it starts from the style, lets the suffix read
 * by Kobetu_Yomi override it, measures the string and lays that width along the old direction.
 * Kobetu_Yomi answers through members of the object, so each reading, including those made inside
 * Syuten_Saikeisan, overwrites the one before.
 */
#include "commands/text/text_tidy_items.h"

#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "kernel/text/jtext_utils.h"
#include "kernel/token_strings.h"
#include "model/text_extent_length.h"

#include <algorithm>

namespace {

constexpr double kTidyDegPerRad = 57.29577951308232;

double SuffixDecimal(const QString& field)
{
    double v = 0;
    return TryStrToFloat(field, v) ? v : 0;
}

// A suffix's weight, italic or font: a byte. A value outside 0-255 is held
// at the nearer end rather than wrapped, so the text keeps a sensible look.
uint8_t SuffixByte(const QString& field)
{
    int32_t v = 0;
    if (!TryStrToInt(field, v))
        return 0;
    return static_cast<uint8_t>(std::clamp<int32_t>(v, 0, 255));
}

} // namespace

double TidyWidth(const QString& s, double a, double p)
{
    return TextExtentLength(s, a, p);
}

bool HankakuHantei(const QString& S)
{
    if (S.isEmpty())
        return false;
    return !IsWideCharAt(S, 1) && CharKindAt(S, 1) != 2;
}

TStrSeiriobj::TStrSeiriobj(uint8_t _Grp, uint8_t _Lay, double _scale,
                           std::span<const Rmoziretu2> _MyMoziRetu, uint8_t /*_moziban*/)
    : MyGrp(_Grp), MyLay(_Lay), scale(_scale)
{
    // A shorter table leaves the remaining styles at their defaults, a longer one is cut; the copy
    // means the caller's span need not outlive the constructor.
    const size_t n = std::min(_MyMoziRetu.size(), MoziRetu.size());
    std::copy_n(_MyMoziRetu.begin(), n, MoziRetu.begin());
}

const Rmoziretu2& TStrSeiriobj::StyleOf(uint8_t No) const
{
    return No < MoziRetu.size() ? MoziRetu[No] : MoziRetu[0];
}

void TStrSeiriobj::Add(const Rdata& _Mydata, const QString& _str)
{
    if (_Mydata.ztyp != DrMozi)
        return;
    Rmoziko item;
    item.mx1 = _Mydata.mx1;
    item.my1 = _Mydata.my1;
    item.mx2 = _Mydata.mx2;
    item.my2 = _Mydata.my2;
    item.kakudo = _Mydata.kakudo;
    item.typ = _Mydata.typ;
    item.col = _Mydata.col;
    item.glp = _Mydata.glp;
    item.lay = _Mydata.lay;
    item.flg = _Mydata.flg;
    item.Pflg = _Mydata.Pflg;
    item.UndoTyp = _Mydata.UndoTyp;
    item.y_t = _Mydata.y_t;
    item.mflg1 = _Mydata.mflg1;
    item.No = _Mydata.no;
    item.str = _str;
    KekaData.push_back(std::move(item));
}

// Members are cleared first, so a text without a suffix leaves zeros and its whole string in
// HenMozi. "Room##30/40/5" gives Moziw 30, Mozih 40, MoziAki 5 and HenMozi "Room".
bool TStrSeiriobj::Kobetu_Yomi(const QString& Text)
{
    Moziw = Mozih = MoziAki = 0;
    Mfutosa = Mitalic = Mfont = 0;
    HenMozi = Text;
    // Short strings are never read for a suffix: "ab##1/2" is text.
    const qsizetype at = Text.indexOf(u"##");
    if (Text.size() <= 7 || at <= 0)
        return false;
    HenMozi = Text.left(at);
    QString rest = Text.mid(at + 2);
    QString f[6];
    for (QString& field : f) {
        TakeToken(rest, QStringLiteral("/"), field);
        field = field.trimmed();
    }
    const double w = SuffixDecimal(f[0]);
    const double h = SuffixDecimal(f[1]);
    const double aki = SuffixDecimal(f[2]);
    const uint8_t futosa = SuffixByte(f[3]);
    const uint8_t italic = SuffixByte(f[4]);
    const uint8_t font = SuffixByte(f[5]);
    // HenMozi is already cut here although the result is false, so callers must test the result
    // before using it.
    if (w <= 0 && h <= 0 && aki <= 0 && futosa == 0 && italic == 0 && font == 0)
        return false;
    if (w > 0)
        Moziw = w;
    if (h > 0)
        Mozih = h;
    if (aki > 0)
        MoziAki = aki;
    Mfutosa = futosa;
    Mitalic = italic;
    Mfont = font;
    return true;
}

void TStrSeiriobj::Syuten_Saikeisan(double& mx1, double& my1, double& mx2, double& my2,
                                    const QString& Text, uint8_t No, uint8_t y_t)
{
    const Rmoziretu2& st = StyleOf(No);
    double a0 = st.Haba, h0 = st.takasa, p = st.Pitch;
    QString measured = Text;
    if (Kobetu_Yomi(Text)) {
        measured = HenMozi;
        if (Moziw > 0)
            a0 = std::trunc(Moziw);
        if (Mozih > 0)
            h0 = std::trunc(Mozih);
        if (MoziAki > 0)
            p = std::trunc(MoziAki);
    }
    // Vertical writing advances by the character height, horizontal by the width.
    const double a = y_t == YtVertical ? h0 : a0;
    const double dx = mx2 - mx1, dy = my2 - my1;
    double theta = 0;
    // A base line of no length has no direction and is taken as level.
    if (dx != 0 || dy != 0) {
        theta = std::atan2(dy, dx) * kTidyDegPerRad;
        if (theta < 0)
            theta += 360;
    }
    const double W = TidyWidth(measured, a, p);
    // A level line gets exactly the base point's y, with no residue from the sine. Otherwise, base
    // (10, 10), old end (10, 30) and W = 5 give 90 degrees and a new end of (10, 15).
    if (std::fabs(AngleNormalize(theta)) <= 1e-6) {
        mx2 = mx1 + W;
        my2 = my1;
    } else {
        const double k = theta / kTidyDegPerRad;
        mx2 = mx1 + W * std::cos(k);
        my2 = my1 + W * std::sin(k);
    }
}

void TStrSeiriobj::OrderForSheet()
{
    // Above y = -9000 the larger my1 comes first: 200 gives key 9200, ahead of 50 with 9050. mx1
    // plays no part.
    TidySelectionSort(
        KekaData, [](const Rmoziko& m) { return std::fabs(m.my1 + 9000); }, true, true);
}
