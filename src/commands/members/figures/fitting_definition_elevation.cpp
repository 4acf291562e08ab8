// The elevation rows of a fitting definition: outlines, glazing bars, swing
// marks, texts and points, their heights written as codes relative to the
// fitting's height so that one definition fits every height.
#include "commands/members/figures/fitting_definition.h"

#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "model/text_style.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A preview draws every elevation this wide and high (real mm).
constexpr double kPreviewSize = 1000;
// Height divisions without an S row, and after an S row without a count.
constexpr int32_t kDefaultDivisions = 10;
constexpr int32_t kSRowNoCount = 100;

// Field 7 of a text and of a point row.
constexpr int32_t kTextRow = 10000;
constexpr int32_t kPointRow = 30000;

bool IgnoredFirstField(int32_t i) { return i == 500 || i == 700 || i == 750; }

} // namespace

double TTateguHeiDanobj::Hiritu_Takasa(int32_t m, double H, double c)
{
    if (m == 0)
        m = kDefaultDivisions;
    const double top = 1000.0 * m;
    if (c <= 500)
        return c;
    if (c > top - 500)
        return H + (c - top);
    // The bands (1000 f - 500, 1000 f + 500] follow one another, so the one
    // that holds c is computed; the exact test settles a quotient rounded
    // across a band's edge.
    double f = std::ceil((c - 500) / 1000);
    if (!(1000 * f - 500 < c))
        f += 1;
    else if (!(c <= 1000 * f + 500))
        f -= 1;
    if (f >= 1 && f <= double(m) - 1 && 1000 * f - 500 < c && c <= 1000 * f + 500)
        return f * H / m + (c - 1000 * f);
    return c;
}

void TTateguHeiDanobj::MoziCode_Yomu(const QString& code, int32_t& d, bool& vertical, int32_t& style)
{
    const int32_t v = StrToIntDef(code, -1);
    if (v >= 100 && v <= 999) {
        d = StrToIntDef(code.mid(0, 1), 0);
        style = StrToIntDef(code.mid(1, 2), 0);
        vertical = false;
    } else if (v >= 1000) {
        d = StrToIntDef(code.mid(0, 1), 0);
        style = StrToIntDef(code.mid(2, 2), 0);
        vertical = true;
    } else {
        d = 0;
        style = 2;
        vertical = false;
    }
}

uint8_t TTateguHeiDanobj::Mflg_Henkan(int32_t d)
{
    static constexpr std::array<uint8_t, 10> flags{0, 1, 2, 8, 6, 3, 7, 5, 4, 0};
    return d >= 0 && d <= 9 ? flags[size_t(d)] : uint8_t{0};
}

void TTateguHeiDanobj::Ritumen_Keisan(const Fields& f, bool placing, double W)
{
    _Takasa = placing ? RFirstData5.TaTakasa : kPreviewSize;
    if (NameRow(f, placing ? W : kPreviewSize))
        return;
    if (f[0].compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0) {
        RituYBunKazu = f[1].isEmpty() ? kSRowNoCount : StrToIntDef(f[1], kDefaultDivisions);
        return;
    }

    const int32_t i = StrToIntDef(f[0], 0);
    const int32_t j = StrToIntDef(f[1], 0);
    if (IgnoredFirstField(i) || i == 0 || j == 0)
        return;

    const double H = _Takasa;
    const auto height = [&](const QString& field) {
        return Hiritu_Takasa(RituYBunKazu, H, Real(field)) / Scale;
    };
    const int32_t kind = StrToIntDef(f[6], 0);
    uint8_t lay = 0;
    uint16_t attribute = 0;
    Reiya_Yomu(f[8], lay, attribute);

    Rdata r{};
    r.lay = lay;
    if (f[9].compare(QStringLiteral("E"), Qt::CaseInsensitive) == 0) {
        const double given = Real(f[10]);
        const double R = given >= 0 ? given : std::fabs(given) * H + Real(f[11]);
        r.ztyp = Dren;
        r.col = ByteField(f[6]);
        r.typ = ByteField(f[7]);
        r.ex1 = GridX(i, Real(f[2]));
        r.ey1 = height(f[3]);
        r.r = R / Scale;
        r.kaisikaku = Kakudo360(Real(f[4]));
        r.syurokaku = Kakudo360(Real(f[5]));
        r.katamuki = 0;
        r.henpei = 1;
    } else if (kind == kTextRow) {
        r.ztyp = DrMozi;
        r.mx1 = GridX(i, Real(f[2]));
        r.my1 = height(f[3]);
        r.mx2 = GridX(j, Real(f[4]));
        r.my2 = height(f[5]);
        r.kakudo = VectorAngleDeg(r.mx1, r.my1, r.mx2, r.my2);
        int32_t d = 0, style = 0;
        bool vertical = false;
        MoziCode_Yomu(f[7], d, vertical, style);
        // A code can name a style up to 99; the drawing has 61.
        r.no = uint8_t(std::clamp<int32_t>(style, 0, TextStyleCount - 1));
        r.y_t = vertical ? YtVertical : 0;
        r.mflg1 = Mflg_Henkan(d);
        if (!FiniteFigure(r))
            return;
        r.s = int32_t(FStrData.size());
        FStrData.append(f[9].mid(1));
    } else if (kind == kPointRow) {
        r.ztyp = DrTen;
        r.tx1 = GridX(i, Real(f[2]));
        r.ty1 = height(f[3]);
        r.col = ByteField(f[7], 1);
        r.typ = 1;
    } else {
        r = LineRdata(GridX(i, Real(f[2])), height(f[3]), GridX(j, Real(f[4])), height(f[5]),
                      ByteField(f[7]), ByteField(f[6]));
        r.lay = lay;
        r.sflg2 = attribute;
    }
    Add(r);
}
