// The plan and section rows of a fitting definition: jambs, frames, leaves
// and swing arcs across the wall.
#include "commands/members/figures/fitting_definition.h"

#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"

#include <cmath>

namespace {

// The references a name row sets for the build for placing: the depth and
// frame width the definitions are drawn for.
constexpr double kNameRowMikomi = 70;
constexpr double kNameRowWakuhaba = 35;
// An S row's reference that is no whole number.
constexpr int32_t kSRowDefault = 100;

// A grid point written as 10000 and above stands for the point its third to
// fifth characters give, and such a row never takes the jamb rules.
constexpr int32_t kGridCodeStart = 10000;

// Jamb offsets that stand for the frame width: near jamb from -25 up to but
// not including -20, far jamb (plan only) above 20 up to 25.
constexpr double kJambLow = 20;
constexpr double kJambHigh = 25;

// An E row's turn that comes within this of a full turn draws its second
// radius exactly along +x.
constexpr double kFullTurnTolerance = 1e-6;

// An S row's reference, read as a whole number. 0 cannot be divided by, so
// it reads as a reference that is no whole number.
double SRowReference(const QString& field)
{
    const int32_t v = StrToIntDef(field, kSRowDefault);
    return v == 0 ? kSRowDefault : v;
}

int32_t DecodeGridCode(const QString& field, int32_t v)
{
    return v >= kGridCodeStart ? StrToIntDef(field.mid(2, 3), 0) : v;
}

} // namespace

void TTateguHeiDanobj::HeiDan_Keisan(const Fields& f, bool placing, double W)
{
    const RFirstData5Record& S = RFirstData5;
    if (NameRow(f, W)) {
        if (placing) {
            KizyunMikomi = kNameRowMikomi;
            KizyunWakuhaba = kNameRowWakuhaba;
            Y_Hiritu = S.TaMikomi / kNameRowMikomi;
            W_Hiritu = S.TaWakuHaba / kNameRowWakuhaba;
        } else {
            Y_Hiritu = 1;
        }
        return;
    }
    if (placing && f[0].compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0) {
        KizyunMikomi = SRowReference(f[1]);
        KizyunWakuhaba = f[1].isEmpty() ? kSRowDefault : SRowReference(f[2]);
        Y_Hiritu = S.TaMikomi / KizyunMikomi;
        W_Hiritu = S.TaWakuHaba / KizyunWakuhaba;
        Kizyun_Sitei = true;
        return;
    }
    // The fitting's own depth and frame width outweigh every reference.
    if (WakuMikomi_kotei) {
        KizyunMikomi = yomuMikomi;
        KizyunWakuhaba = yomuWaku;
        Y_Hiritu = 1;
        W_Hiritu = 1;
        Kizyun_Sitei = false;
    }

    int32_t i = StrToIntDef(f[0], kNoGridPoint);
    int32_t j = StrToIntDef(f[1], kNoGridPoint);
    if (i == kNoGridPoint || j == kNoGridPoint)
        return;

    double a = Real(f[2]);
    double c = Real(f[4]);
    if (i == 1 && j == 1) {
        if (Kizyun_Sitei) {
            a *= W_Hiritu;
            c *= W_Hiritu;
        } else {
            for (double* x : {&a, &c})
                if (*x >= -kJambHigh && *x < -kJambLow)
                    *x = -KizyunWakuhaba;
        }
    } else if (i == Bunkatukazu && j == Bunkatukazu) {
        if (Kizyun_Sitei) {
            a *= W_Hiritu;
            c *= W_Hiritu;
        } else if (S.Tate_Type == 0) {
            for (double* x : {&a, &c})
                if (*x > kJambLow && *x <= kJambHigh)
                    *x = KizyunWakuhaba;
        }
    } else {
        i = DecodeGridCode(f[0], i);
        j = DecodeGridCode(f[1], j);
    }

    if (f[9].compare(QStringLiteral("E"), Qt::CaseInsensitive) == 0) {
        En_Keisan(f, i, j, Keta_Yomu(f[11], 2));
        return;
    }
    Rdata r = LineRdata(GridX(i, a), Real(f[3]) / Scale * Y_Hiritu, GridX(j, c),
                        Real(f[5]) / Scale * Y_Hiritu, ByteField(f[7]), ByteField(f[6]));
    Reiya_Yomu(f[8], r.lay, r.sflg2);
    Add(r);
}

void TTateguHeiDanobj::En_Keisan(const Fields& f, int32_t i, int32_t j, int32_t k)
{
    const Tpointdbl p1{GridX(i, Real(f[2])), Real(f[3]) / Scale * Y_Hiritu};
    const Tpointdbl p2{GridX(j, Real(f[4])), Real(f[5]) / Scale * Y_Hiritu};
    const double A = Real(f[10]);
    const double d = VectorAngleDeg(p1.x, p1.y, p2.x, p2.y);
    const double L = PointDistance(p1, p2);
    const double b = Kakudo360(d + A);
    Tpointdbl p2t{p1.x + L * std::cos(b * kDegToRad), p1.y + L * std::sin(b * kDegToRad)};
    if (std::fabs(AngleNormalize(b)) <= kFullTurnTolerance)
        p2t = {p1.x + L, p1.y};

    const uint8_t col = ByteField(f[6]);
    const uint8_t typ = ByteField(f[7]);
    uint8_t lay = 0;
    uint16_t attribute = 0;
    Reiya_Yomu(f[8], lay, attribute);

    const bool arc = k >= 0 && k <= 3;
    const bool radius = k == 1 || k == 3 || k == 4 || k == 6;  // P1-P2
    const bool turned = k == 2 || k == 3 || k == 5 || k == 6;  // P1-P2'
    if (arc) {
        Rdata r{};
        r.ztyp = Dren;
        r.col = col;
        r.typ = typ;
        r.lay = lay;
        r.ex1 = p1.x;
        r.ey1 = p1.y;
        r.r = L;
        r.kaisikaku = A > 0 ? d : b;
        r.syurokaku = A > 0 ? b : d;
        r.katamuki = 0;
        r.henpei = 1;
        Add(r);
    }
    for (const auto& [on, end] : {std::pair{radius, p2}, std::pair{turned, p2t}}) {
        if (!on)
            continue;
        Rdata r = LineRdata(p1.x, p1.y, end.x, end.y, typ, col);
        r.lay = lay;
        r.sflg2 = attribute;
        Add(r);
    }
}
