// Width, direction and size conversions of the tidy's items, and the value
// change that treats each text as a number.

#include "commands/text/text_tidy_items.h"

#include "kernel/expr/simple_formula.h"
#include "kernel/format.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"
#include "model/main_settings_records.h"

#include <cmath>
#include <optional>

namespace {

enum TidyConversionKind : uint8_t {
    kConvToHalf = 0,
    kConvToFull = 1,
    kConvToVertical = 2,
    kConvToHorizontal = 3,
    kConvSuffixRemoved = 4,
    kConvPanelSuffix = 5,
    kConvStyleSuffix = 6,
    kConvValue = 7,
    kConvBlanksTrimmed = 8,
};

// The shown part of a string: everything before a "##" that is not its
// first character.
QString TidyWithoutSuffix(const QString& s)
{
    const qsizetype at = s.indexOf(u"##");
    return at > 0 ? s.left(at) : s;
}

// Reversed character by character: a surrogate pair stays a pair, in its
// own order, so the result is as valid as the text was.
QString TidyReversedByCodePoint(const QString& s)
{
    QString out;
    out.reserve(s.size());
    qsizetype i = s.size();
    while (i > 0) {
        --i;
        if (i > 0 && s.at(i).isLowSurrogate() && s.at(i - 1).isHighSurrogate()) {
            out += s.at(i - 1);
            out += s.at(i);
            --i;
        } else {
            out += s.at(i);
        }
    }
    return out;
}

QString TidyBlanksTrimmed(const QString& s)
{
    QString t = s;
    t.replace(QStringLiteral("　"), QStringLiteral("  "));
    t = Trim(t);
    return t.isEmpty() ? s : t;
}

std::optional<double> TidyReadNumber(const QString& s)
{
    double v = 0;
    if (!TryStrToFloat(s, v))
        return std::nullopt;
    return v;
}

QString TidyWithoutCommas(QString s)
{
    s.remove(u',');
    return s;
}

// Variant 5: thousands separators put in, three decimals only when the value
// has a fraction. A text that is a number only once its half-width form is
// cut at "#" stays as it is.
QString TidyWithThousands(const QString& str)
{
    if (!HankakuHantei(str))
        return str;
    const auto x = TidyReadNumber(TidyWithoutCommas(str));
    if (!x)
        return str;
    double whole = 0;
    const double frac = std::modf(*x, &whole);
    return Format(std::fabs(frac) < 0.001 ? QStringLiteral("%.0n") : QStringLiteral("%.3n"), *x);
}

// Variant 7: the decimals dropped, the separators kept where there were.
QString TidyWithoutDecimals(const QString& str)
{
    if (!HankakuHantei(str))
        return str;
    const bool grouped = str.contains(u',');
    const auto x = TidyReadNumber(grouped ? TidyWithoutCommas(str) : str);
    if (!x)
        return str;
    return Format(grouped ? QStringLiteral("%.0n") : QStringLiteral("%.0f"), *x);
}

// Variant 4: the string put in place of the first "a" of the pattern, or
// after the pattern when that "a" is its first or last character.
QString TidyIntoPattern(const QString& F, const QString& str)
{
    const qsizetype at = F.indexOf(u'a', 0, Qt::CaseInsensitive);
    if (at > 0 && at < F.size() - 1)
        return F.left(at) + str + F.mid(at + 1);
    return F + str;
}

// The value change of one string: `F` is the text without its comment,
// `formula` the whole text lower-cased. A text that does not read as a
// number is edited only by the variants that do not need its value; one the
// formula cannot be finished for stays as it is.
QString TidyValueChanged(const QString& str, const QString& F, const QString& formula,
                         int _ketano, int _kiritype, int _mozi_han)
{
    const bool wide = !HankakuHantei(str);
    QString N = ToHalfWidth(str);
    if (const qsizetype hash = N.indexOf(u'#'); hash >= 0)
        N.truncate(hash);
    N.remove(u',');
    const auto v = TidyReadNumber(N);

    switch (_mozi_han) {
    case 1:
        return F;
    case 2:
        return str + F;
    case 3:
        return F + str;
    case 4:
        return TidyIntoPattern(F, str);
    case 5:
        return v ? TidyWithThousands(str) : str;
    case 6:
        return v ? TidyWithoutCommas(str) : str;
    case 7:
        return v ? TidyWithoutDecimals(str) : str;
    default:
        break;
    }
    if (!v)
        return str;
    // A negative number goes in within parentheses: after "*" or "/" a bare
    // minus sign would start a subtraction, and 2*a of -5 would give -5.
    QString number = Trim(N);
    if (*v < 0)
        number = u'(' + number + u')';
    QString expr = formula;
    expr.replace(u'a', number);
    const auto x = kernel::SikiKeisan(expr);
    if (!x.valid)
        return str;
    QString out;
    TStrSeiriobj::Suuti_Format(_ketano, _kiritype, out, x.value);
    return wide ? ToFullWidth(out) : out;
}

} // namespace

double TStrSeiriobj::Suuti_Marume(int Digits, int Kind, double X)
{
    const double f = Digits > 0 ? std::pow(10.0, Digits) : 1.0;
    const double y = X * f;
    double r = 0;
    switch (Kind) {
    case 0:
        // The nudge lets a value a hair below a step, as a product of binary
        // fractions often is, land on that step.
        r = Digits > 0 ? std::trunc(y + 0.01) : std::trunc(y);
        break;
    case 1:
        // Up, away from zero, to the next step; a value within 0.00001 of
        // a step above it stays on that step.
        r = y >= 0 ? std::trunc(y + 0.99999) : std::trunc(y - 0.99999);
        break;
    default:
        return RoundShownDecimal(X, Digits > 0 ? Digits : 0);
    }
    return r / f;
}

void TStrSeiriobj::Suuti_Format(int Digits, int Kind, QString& S, double X)
{
    static const QString formats[] = {QStringLiteral("%1.0n"), QStringLiteral("%1.1n"),
                                      QStringLiteral("%1.2n"), QStringLiteral("%1.3n")};
    const int at = Digits >= 0 && Digits <= 2 ? Digits : 3;
    S = Format(formats[at], Suuti_Marume(Digits, Kind, X));
}

void TStrSeiriobj::HankzenKeisan(uint8_t _ZenHan, int _ketano, int _kiritype, const QString& _siki,
                                 int _mkiten, int _mozi_han)
{
    if (KekaData.empty())
        return;
    // The value change's text, without the comment that follows "#".
    QString F = _siki;
    if (const qsizetype hash = F.indexOf(u'#'); hash >= 0)
        F.truncate(hash);
    F = Trim(F);
    // Only the variants that need no text run without one; a text of blanks
    // or a comment alone is none, or the replacement would empty every text
    // and the formula would turn every number into 0.
    if (_ZenHan == kConvValue && F.isEmpty() && _mozi_han != 5 && _mozi_han != 6 &&
        _mozi_han != 7)
        return;
    const QString formula = _siki.toLower();

    for (Rmoziko& item : KekaData) {
        QString s = item.str;
        bool keepPoint = false; // the point `_mkiten` names stays
        switch (_ZenHan) {
        case kConvToHalf:
            s = ToHalfWidth(s);
            keepPoint = true;
            break;
        case kConvToFull:
            s = ToFullWidth(s);
            keepPoint = true;
            break;
        case kConvToVertical:
            item.y_t = YtVertical;
            break;
        case kConvToHorizontal:
            item.y_t = 0;
            break;
        case kConvSuffixRemoved:
            s = TidyWithoutSuffix(s);
            break;
        case kConvPanelSuffix:
            s = TidyWithoutSuffix(s) +
                Format(QStringLiteral("##%d/%d/%d/%d/%d/%d"), RFirstData15.Kmoziw,
                       RFirstData15.kmozih, RFirstData15.kmoziaki, RFirstData15.kfutosa,
                       RFirstData15.kitalic, RFirstData15.Kfont);
            break;
        case kConvStyleSuffix: {
            const Rmoziretu2& st = StyleOf(item.No);
            s = TidyWithoutSuffix(s) + Format(QStringLiteral("##%d/%d/%d/%d/%d/%d"), st.Haba,
                                              st.takasa, st.Pitch, RFirstData15.kfutosa,
                                              RFirstData15.kitalic, RFirstData15.Kfont);
            break;
        }
        case kConvValue:
            s = TidyValueChanged(item.str, F, formula, _ketano, _kiritype, _mozi_han);
            keepPoint = true;
            break;
        case kConvBlanksTrimmed:
            s = TidyBlanksTrimmed(s);
            keepPoint = true;
            break;
        default:
            // The reversal keeps the base line as it was.
            item.str = TidyReversedByCodePoint(s);
            continue;
        }

        const double bx = item.mx1, by = item.my1, ex = item.mx2, ey = item.my2;
        double nx1 = bx, ny1 = by, nx2 = ex, ny2 = ey;
        Syuten_Saikeisan(nx1, ny1, nx2, ny2, s, item.No, item.y_t);
        if (keepPoint && _mkiten == 1) {
            const double sx = (ex - nx2) / 2, sy = (ey - ny2) / 2;
            item.mx1 = bx + sx;
            item.my1 = by + sy;
            item.mx2 = ex - sx;
            item.my2 = ey - sy;
        } else if (keepPoint && _mkiten == 2) {
            item.mx1 = bx + (ex - nx2);
            item.my1 = by + (ey - ny2);
            item.mx2 = ex;
            item.my2 = ey;
        } else {
            item.mx2 = nx2;
            item.my2 = ny2;
        }
        item.str = s;
    }
}
