// The "$" functions of the script language: lengths, angles, roundings,
// divisions, offsets, turns, crossings and feet of lines, a point on an
// arc, text sizes, and the placement settings the executor reads after the
// run. A function writes its results into the built-in result variables and
// produces no output line.

#include "figures/parametric/script_interpreter.h"

#include "kernel/expr/formula_calc.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "model/text_extent_length.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

enum class Kansu {
    SenKakudo, SenNagasa, MoziretuCalc, BunkatuAtai, FukusenZahyou, Rotate, AtaiMarume,
    SenKoten, Ten3Zusin, EncyokuTen, ReadkakudoSet, ReadkakudogotoSet, GroupSet,
    MotolayerSet, UrasenSet, BairituSet, Offset, MojiNagasa,
};

struct KansuName {
    const char16_t* name;
    Kansu kansu;
    bool trimmed; // the fields lose their blanks
};

// In the order the names are tested.
constexpr KansuName kKansu[] = {
    {u"$sen_kakudo", Kansu::SenKakudo, true},
    {u"$sen_nagasa", Kansu::SenNagasa, true},
    {u"$moziretu_calc", Kansu::MoziretuCalc, false},
    {u"$bunkatu_atai", Kansu::BunkatuAtai, true},
    {u"$fukusen_zahyou", Kansu::FukusenZahyou, true},
    {u"$rotate", Kansu::Rotate, true},
    {u"$atai_marume", Kansu::AtaiMarume, true},
    {u"$sen_koten", Kansu::SenKoten, true},
    {u"$ten3_zusin", Kansu::Ten3Zusin, true},
    {u"$encyoku_ten", Kansu::EncyokuTen, true},
    {u"$readkakudo_set", Kansu::ReadkakudoSet, true},
    {u"$readkakudogoto_set", Kansu::ReadkakudogotoSet, true},
    {u"$group_set", Kansu::GroupSet, true},
    {u"$motolayer_set", Kansu::MotolayerSet, true},
    {u"$urasen_set", Kansu::UrasenSet, true},
    {u"$bairitu_set", Kansu::BairituSet, true},
    {u"$offset", Kansu::Offset, true},
    {u"$moji_nagasa", Kansu::MojiNagasa, false},
};

QString G(double v) { return Format(QStringLiteral("%g"), v); }
QString F10(double v) { return Format(QStringLiteral("%3.10f"), v); }

// The arguments of one call, converted by kind; a field that is missing or
// no number of the right form ends the run at the script line.
class Args {
public:
    Args(QStringList fields, const QString& line) : fields_(std::move(fields)), line_(line) {}

    const QString& field(int i) const
    {
        if (i >= fields_.size())
            parametric::Fail(line_, QStringLiteral("argument %1 is missing").arg(i));
        return fields_[i];
    }
    double number(const QString& text, int i) const
    {
        double v = 0;
        if (!TryStrToFloat(text, v))
            parametric::Fail(line_, QStringLiteral("argument %1 is no number").arg(i));
        return v;
    }
    int32_t whole(const QString& text, int i) const
    {
        int32_t v = 0;
        if (!TryStrToInt(text, v))
            parametric::Fail(line_, QStringLiteral("argument %1 is no whole number").arg(i));
        return v;
    }
    int32_t inRange(int32_t v, int32_t lo, int32_t hi, int i) const
    {
        if (v < lo || v > hi)
            parametric::Fail(line_, QStringLiteral("argument %1 lies outside %2-%3").arg(i).arg(lo).arg(hi));
        return v;
    }

    // The text of an expression evaluated, joined at its "+" when it does
    // not evaluate; a zero denominator ends the run.
    QString joined(const QString& text, int i) const
    {
        return kernel::TGPcalc::TPcalck(text, evaluated(text, i));
    }
    // R: an expression's value, or the text joined at its "+", as a number.
    double R(int i) const { return number(joined(field(i), i), i); }
    // I: the same as a whole number.
    int32_t I(int i) const { return whole(joined(field(i), i), i); }
    int32_t I(int i, int32_t lo, int32_t hi) const { return inRange(I(i), lo, hi, i); }
    // V: the expression's value, 0 when it does not evaluate.
    double V(int i) const { return number(kernel::TGPcalc::TPcalc(evaluated(field(i), i)), i); }
    // S: an expression's value, or the text joined at its "&", as a whole number.
    int32_t S(int i) const
    {
        return whole(kernel::TGPcalc::TPcalc2(field(i), evaluated(field(i), i)), i);
    }
    // L: a whole number as written.
    int32_t L(int i) const { return whole(field(i), i); }
    const QString& line() const { return line_; }

private:
    kernel::FormulaResult evaluated(const QString& text, int i) const
    {
        return parametric::Evaluated(text, line_, QStringLiteral("argument %1").arg(i));
    }

    QStringList fields_;
    const QString& line_;
};

// Rounding to `d` decimals, up (mode 0) or cut (mode 1); halves of the last
// step a hundredth wide and less stay where they are. Any other mode cuts to
// a whole number.
double Marume(double v, int32_t d, int32_t mode)
{
    if (d < 0 || d > 4)
        d = 3;
    if (mode != 0 && mode != 1)
        d = 0;
    const double w = v >= 0 ? v + 0.0000001 : v - 0.0000001;
    if (d == 0) {
        if (mode == 0 && v > 0 && v != std::trunc(v))
            return std::trunc(w + 1) + 0.0;
        return std::trunc(w) + 0.0;
    }
    static constexpr double kStep[5] = {1, 10, 100, 1000, 10000};
    static constexpr double kAddend[5] = {0, 0.099, 0.0099, 0.00099, 0.000099};
    const double f = kStep[d];
    if (mode == 1)
        return std::trunc(w * f) / f + 0.0;
    return std::trunc((w + kAddend[d]) * f) / f + 0.0;
}

// A count of parts as the script writes it: a whole number within 32 bits.
int64_t WholeCount(double v, const QString& line)
{
    int32_t n = 0;
    if (!TryTrunc32(v, n))
        parametric::Fail(line, QStringLiteral("a count beyond the 32-bit range"));
    return n;
}

// The foot of the perpendicular from P on the line through 1 and 2; false
// for a line too short to have one.
bool Foot(double x1, double y1, double x2, double y2, double px, double py, double& fx,
          double& fy)
{
    return PerpFoot(fx, fy, x1, y1, x2, y2, px, py);
}

} // namespace

void TParamezobj::kansu_keisan(const QString& s, const QString& line)
{
    const QString t = Trim(s);
    const QString lower = t.toLower();
    const KansuName* k = nullptr;
    for (const KansuName& candidate : kKansu)
        if (lower.startsWith(QStringView(candidate.name))) {
            k = &candidate;
            break;
        }
    if (!k)
        return;
    QStringList fields = t.split(u':');
    if (k->trimmed)
        for (QString& f : fields)
            f = Trim(f);
    const Args a(fields, line);

    switch (k->kansu) {
    case Kansu::SenKakudo: {
        const double x1 = a.R(1), y1 = a.R(2), x2 = a.R(3), y2 = a.R(4);
        double d = std::atan2(y2 - y1, x2 - x1) * 57.29577951308232;
        if (d < 0)
            d += 360;
        setHensu(QStringLiteral("%result_a"), G(d));
        break;
    }
    case Kansu::SenNagasa: {
        const double x1 = a.R(1), y1 = a.R(2), x2 = a.R(3), y2 = a.R(4);
        setHensu(QStringLiteral("%result_a"), G(PointDistance(x1, y1, x2, y2)));
        break;
    }
    case Kansu::MoziretuCalc: {
        const double v = a.number(a.joined(QString(a.field(1)).remove(u'"'), 1), 1);
        const int32_t d = a.I(2), mode = a.I(3);
        setHensu(QStringLiteral("%result_a"), G(Marume(v, d, mode)));
        break;
    }
    case Kansu::BunkatuAtai: {
        const double L = a.R(1), p = a.R(2);
        const int32_t mode = a.I(3, 0, 255);
        int64_t count = 0;
        double pitch = 0, end = 0;
        // A pitch of 0 divides nothing, as a length below the pitch does.
        if (!(L < p) && p != 0) {
            switch (mode) {
            case 0: {
                const int64_t n = WholeCount(std::ceil(L / p), line);
                pitch = L / static_cast<double>(n);
                count = n - 1;
                end = pitch;
                break;
            }
            case 1: {
                const int64_t n = WholeCount(L / p, line);
                pitch = L / static_cast<double>(n);
                count = n - 1;
                end = pitch;
                break;
            }
            case 2:
                count = WholeCount(L / p, line);
                pitch = p;
                end = p;
                break;
            case 3: {
                const int64_t n = WholeCount(L / p, line);
                count = n;
                pitch = p;
                const double q = L - static_cast<double>(n) * p;
                end = q / 2 > p ? q / 2 : (L - static_cast<double>(n - 1) * p) / 2;
                break;
            }
            default:
                break;
            }
        }
        setHensu(QStringLiteral("%result_a"), Format(QStringLiteral("%d"), count));
        setHensu(QStringLiteral("%result_x1"), G(pitch));
        setHensu(QStringLiteral("%result_x2"), G(end));
        break;
    }
    case Kansu::FukusenZahyou: {
        const double x1 = a.R(1), y1 = a.R(2), x2 = a.R(3), y2 = a.R(4), d = a.R(5);
        const TpointDblDbl o = SegOffset(1, x1, y1, x2, y2, d);
        setHensu(QStringLiteral("%result_x1"), G(o.x1));
        setHensu(QStringLiteral("%result_y1"), G(o.y1));
        setHensu(QStringLiteral("%result_x2"), G(o.x2));
        setHensu(QStringLiteral("%result_y2"), G(o.y2));
        break;
    }
    case Kansu::Rotate: {
        const double cx = a.R(1), cy = a.R(2), px = a.R(3), py = a.R(4);
        const double r = a.R(5) * kDegToRad;
        const double c = std::cos(r), sn = std::sin(r);
        setHensu(QStringLiteral("%result_x1"), F10(cx + (px - cx) * c - (py - cy) * sn));
        setHensu(QStringLiteral("%result_y1"), F10(cy + (px - cx) * sn + (py - cy) * c));
        break;
    }
    case Kansu::AtaiMarume: {
        const double v = a.V(1);
        const int32_t d = a.L(2);
        const int32_t mode = a.inRange(a.L(3), 0, 255, 3);
        setHensu(QStringLiteral("%result_a"), G(Marume(v, d, mode)));
        break;
    }
    case Kansu::SenKoten: {
        const double x1 = a.R(1), y1 = a.R(2), x2 = a.R(3), y2 = a.R(4);
        const double x3 = a.R(5), y3 = a.R(6), x4 = a.R(7), y4 = a.R(8);
        const double den = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
        if (std::fabs(den) < 0.00000001) {
            setHensu(QStringLiteral("%result_x1"), QStringLiteral("0"));
            setHensu(QStringLiteral("%result_y1"), QStringLiteral("0"));
            break;
        }
        const double t = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / den;
        setHensu(QStringLiteral("%result_x1"), F10(x1 + t * (x2 - x1)));
        setHensu(QStringLiteral("%result_y1"), F10(y1 + t * (y2 - y1)));
        break;
    }
    case Kansu::Ten3Zusin: {
        const double x1 = a.R(1), y1 = a.R(2), x2 = a.R(3), y2 = a.R(4);
        const double x3 = a.R(5), y3 = a.R(6);
        const int32_t flag = a.I(7, 0, 255);
        // The normals at A and B to the lines through C meet in the centre.
        const auto normalEnd = [&](double x, double y) {
            if (std::fabs(x - x3) <= 0.0001 && std::fabs(y - y3) <= 0.0001)
                return Tpointdbl{x, y};
            const double len = PointDistance(x, y, x3, y3);
            return Tpointdbl{x + 1000 * -(y3 - y) / len, y + 1000 * (x3 - x) / len};
        };
        const Tpointdbl PA = normalEnd(x1, y1), PB = normalEnd(x2, y2);
        const double den = (PA.x - x1) * (PB.y - y2) - (PA.y - y1) * (PB.x - x2);
        Tpointdbl D{0, 0};
        if (std::fabs(den) >= 0.00000001) {
            const double g = ((y1 - y2) * (PB.x - x2) - (x1 - x2) * (PB.y - y2)) / den;
            D = {x1 + g * (PA.x - x1), y1 + g * (PA.y - y1)};
        }
        const double r = PointDistance(D.x, D.y, x1, y1);
        const double angle = AngleNormalize(VectorAngleDeg(D.x, D.y, (x1 + x2) / 2, (y1 + y2) / 2));
        Tpointdbl P{D.x + r, D.y};
        if (std::fabs(angle) > 0.000001)
            P = {D.x + r * std::cos(angle * kDegToRad), D.y + r * std::sin(angle * kDegToRad)};
        if (flag == 1) {
            double fx = 0, fy = 0;
            if (!Foot(x1, y1, x2, y2, P.x, P.y, fx, fy))
                fx = fy = 0;
            P = {2 * fx - P.x, 2 * fy - P.y};
        }
        setHensu(QStringLiteral("%result_x1"), F10(P.x));
        setHensu(QStringLiteral("%result_y1"), F10(P.y));
        break;
    }
    case Kansu::EncyokuTen: {
        const double x1 = a.R(1), y1 = a.R(2), x2 = a.R(3), y2 = a.R(4);
        const double px = a.R(5), py = a.R(6);
        double fx = 0, fy = 0;
        if (Foot(x1, y1, x2, y2, px, py, fx, fy)) {
            setHensu(QStringLiteral("%result_x1"), F10(fx));
            setHensu(QStringLiteral("%result_y1"), F10(fy));
        } else {
            setHensu(QStringLiteral("%result_x1"), QStringLiteral("0"));
            setHensu(QStringLiteral("%result_y1"), QStringLiteral("0"));
        }
        break;
    }
    case Kansu::ReadkakudoSet:
        Fkakudo = a.R(1);
        Fkakudo_han = true;
        break;
    case Kansu::ReadkakudogotoSet:
        Fkakudogoto = a.R(1);
        Fkakudogoto_han = true;
        break;
    case Kansu::GroupSet: {
        const int32_t g = a.I(1);
        Fgroup_no = g >= 0 && g <= 15 ? g : 0;
        Fgroup_han = true;
        break;
    }
    case Kansu::MotolayerSet:
        FmotoleiyaHan = 1;
        break;
    case Kansu::UrasenSet: {
        const int32_t typ = a.I(1, 0, 255);
        const int32_t han = a.I(2, 0, 255);
        Furasentyp = static_cast<uint8_t>(typ);
        FurasenHan = static_cast<uint8_t>(han > 11 ? 11 : han);
        break;
    }
    case Kansu::BairituSet: {
        const double fx = a.R(1), fy = a.R(2);
        Fbairitu_x = fx == 0 ? 1 : fx;
        Fbairitu_y = fy == 0 ? 1 : fy;
        break;
    }
    case Kansu::Offset: {
        const double dx = a.R(1), dy = a.R(2);
        Foffset_x = -dx;
        Foffset_y = -dy;
        break;
    }
    case Kansu::MojiNagasa: {
        const QString text = a.field(1);
        const int32_t style =
            a.inRange(a.S(2), 0, 60, 2);
        double w = 0, h = 0;
        mozi_sunpo(text, style, w, h);
        setHensu(QStringLiteral("%result_x1"), F10(w));
        setHensu(QStringLiteral("%result_y1"), F10(h));
        break;
    }
    }
}

void TParamezobj::mozi_sunpo(const QString& text, int32_t style, double& width,
                             double& height) const
{
    width = height = 0;
    if (text.isEmpty() || style < 0 || style >= static_cast<int32_t>(MMymoziretu.size()))
        return;
    const Rmoziretu2& st = MMymoziretu[static_cast<size_t>(style)];
    // Measured by character, a pair of surrogates as one full-width
    // character, as the text's end point is.
    width = TextExtentLength(text, st.Haba, st.Pitch);
    height = st.takasa * 0.1;
    if (!Fzusun_han) {
        width *= write_scale;
        height *= write_scale;
    }
}
