#include "kernel/format.h"

#include "kernel/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

int64_t FormatArg::toInt() const
{
    switch (kind_) {
    case Kind::Int: return i_;
    case Kind::Double: return SaturatedTrunc(d_);
    case Kind::String: break;
    }
    return s_.toLongLong();
}

double FormatArg::toDouble() const
{
    switch (kind_) {
    case Kind::Int: return static_cast<double>(i_);
    case Kind::Double: return d_;
    case Kind::String: break;
    }
    return s_.toDouble();
}

QString FormatArg::toString() const
{
    switch (kind_) {
    case Kind::Int: return QString::number(i_);
    case Kind::Double: return FloatToStr(d_);
    case Kind::String: break;
    }
    return s_;
}

namespace {

// True when rounding a (finite, positive) to a multiple of 10^-p meets an exact
// half. With a = m * 2^e and m odd, a * 10^p has the fraction one half exactly
// when e = -(p + 1) and, for p < 0, m is divisible by 5^-p.
bool isDecimalTie(double a, int p)
{
    if (a == 0 || !std::isfinite(a))
        return false;
    int k = 0;
    const double f = std::frexp(a, &k);
    auto m = static_cast<uint64_t>(std::ldexp(f, 53));
    int e = k - 53;
    while ((m & 1u) == 0) {
        m >>= 1;
        ++e;
    }
    if (e != -(p + 1))
        return false;
    if (p >= 0)
        return true;
    const int q = -p;
    if (q > 22) // 5^23 exceeds every 53-bit mantissa
        return false;
    uint64_t five = 1;
    for (int i = 0; i < q; ++i)
        five *= 5;
    return m % five == 0;
}

// The digits of |x| rounded to `digits` significant digits, halves away from
// zero, and the decimal exponent of the first: |x| ~ d.ddd * 10^exp10.
struct Digits {
    std::string d;
    int exp10 = 0;
};

Digits significantDigits(double a, int digits)
{
    char buf[64];
    auto render = [&](double v) {
        // to_chars is the C library's conversion in the C locale, whatever
        // locale the process runs under.
        const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific,
                                       digits - 1);
        *res.ptr = '\0';
        Digits r;
        const char* p = buf;
        for (; *p && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                r.d.push_back(*p);
        if (*p == 'e')
            r.exp10 = std::atoi(p + 1);
        return r;
    };
    // The shortest digits that read back as `a`, when there are no more of
    // them than asked for, are the rounded digits: at 15 digits or fewer the
    // decimals lie several ulps apart (for every normal number), so no other
    // lies as near and no half is met. Far quicker than rounding at a
    // precision.
    if (digits <= 15 && a >= std::numeric_limits<double>::min()) {
        const auto res = std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific);
        *res.ptr = '\0';
        Digits r;
        const char* p = buf;
        for (; *p && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                r.d.push_back(*p);
        if (*p == 'e')
            std::from_chars(p + 1 + (p[1] == '+'), res.ptr, r.exp10);
        if (static_cast<int>(r.d.size()) <= digits) {
            r.d.resize(static_cast<size_t>(digits), '0');
            return r;
        }
        // Sixteen or seventeen shortest digits, fifteen asked: the shortest
        // digits lie within half a binary unit of `a`, at most 11 units of
        // the seventeenth digit, so unless the two they drop lie within 12
        // of a half, both round the same way.
        if (digits == 15) {
            const int dropped = (r.d[15] - '0') * 10 + (r.d.size() > 16 ? r.d[16] - '0' : 0);
            if (dropped < 38 || dropped > 62) {
                r.d.resize(15);
                if (dropped > 62) {
                    int i = 14;
                    for (; i >= 0 && r.d[static_cast<size_t>(i)] == '9'; --i)
                        r.d[static_cast<size_t>(i)] = '0';
                    if (i >= 0) {
                        ++r.d[static_cast<size_t>(i)];
                    } else {
                        r.d[0] = '1';
                        ++r.exp10;
                    }
                }
                return r;
            }
        }
    }
    Digits r = render(a);
    // The C library rounds an exact half to even; ours goes away from zero.
    if (isDecimalTie(a, digits - 1 - r.exp10))
        r = render(std::nextafter(a, INFINITY));
    return r;
}

QString fixedMagnitude(double a, int decimals)
{
    if (isDecimalTie(a, decimals))
        a = std::nextafter(a, INFINITY);
    char buf[720]; // 309 integer digits, the point and at most 340 decimals
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
}

bool allZeroDigits(const QString& s)
{
    for (QChar c : s)
        if (c.isDigit() && c != QLatin1Char('0'))
            return false;
    return true;
}

QString nonFinite(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString groupThousands(const QString& fixed)
{
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString intPart = point < 0 ? fixed : fixed.left(point);
    const QString rest = point < 0 ? QString() : fixed.mid(point);
    // Only digits are grouped: a sign stays in front of them.
    const qsizetype firstDigit = intPart.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype i = intPart.size() - 3; i > firstDigit; i -= 3)
        intPart.insert(i, QLatin1Char(','));
    return intPart + rest;
}

QString scientific(double x, int digits)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    if (digits < 1)
        digits = 1;
    if (digits > 18)
        digits = 18;
    const double a = std::fabs(x);
    Digits r = a == 0 ? Digits{std::string(static_cast<size_t>(digits), '0'), 0}
                      : significantDigits(a, digits);
    QString s;
    if (x < 0 && a != 0)
        s += QLatin1Char('-');
    s += QLatin1Char(r.d[0]);
    if (r.d.size() > 1) {
        s += QLatin1Char('.');
        s += QString::fromLatin1(r.d.data() + 1, static_cast<qsizetype>(r.d.size() - 1));
    }
    s += QLatin1Char('E');
    s += r.exp10 < 0 ? QLatin1Char('-') : QLatin1Char('+');
    s += QStringLiteral("%1").arg(std::abs(r.exp10), 3, 10, QLatin1Char('0'));
    return s;
}

QString integerText(int64_t v, int minDigits, bool isUnsigned, bool hex)
{
    uint64_t mag;
    bool negative = false;
    if (isUnsigned || hex) {
        mag = static_cast<uint64_t>(v);
        if (!hex && v < 0) // an unsigned item shows the 32-bit value of a negative one
            mag = static_cast<uint32_t>(v);
        if (hex && v < 0 && v >= INT32_MIN)
            mag = static_cast<uint32_t>(v);
    } else {
        negative = v < 0;
        mag = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    }
    QString digits = hex ? QString::number(mag, 16).toUpper() : QString::number(mag);
    if (digits.size() < minDigits)
        digits.prepend(QString(minDigits - digits.size(), QLatin1Char('0')));
    return negative ? QLatin1Char('-') + digits : digits;
}

// The general number format shared by FloatToStr and FloatToStrG: fixed
// notation while the first significant digit lies at 10^minExp10 or above and
// the integer part has at most `precision` digits, otherwise the digits with
// a point after the first, "E" and the exponent with at least `expDigits`
// digits (a minus sign only for a negative exponent).
// Writes into `out` (at least GeneralNumberBytes bytes) and returns the
// length.
int generalNumber(double x, int precision, int minExp10, int expDigits, char* out)
{
    char* p = out;
    const auto put = [&p](const char* t) {
        while (*t)
            *p++ = *t++;
    };
    if (!std::isfinite(x)) {
        put(std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF");
        return static_cast<int>(p - out);
    }
    if (x == 0) {
        *p++ = '0';
        return 1;
    }
    if (precision < 1)
        precision = 1;
    if (precision > 18)
        precision = 18;
    const double a = std::fabs(x);
    Digits r = significantDigits(a, precision);
    while (r.d.size() > 1 && r.d.back() == '0')
        r.d.pop_back();
    const auto n = static_cast<int>(r.d.size());

    if (x < 0)
        *p++ = '-';
    if (r.exp10 >= minExp10 && r.exp10 < precision) {
        if (r.exp10 >= 0) {
            for (int i = 0; i <= r.exp10; ++i)
                *p++ = i < n ? r.d[static_cast<size_t>(i)] : '0';
            if (n > r.exp10 + 1) {
                *p++ = '.';
                for (int i = r.exp10 + 1; i < n; ++i)
                    *p++ = r.d[static_cast<size_t>(i)];
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -r.exp10 - 1; ++i)
                *p++ = '0';
            for (int i = 0; i < n; ++i)
                *p++ = r.d[static_cast<size_t>(i)];
        }
        return static_cast<int>(p - out);
    }
    *p++ = r.d[0];
    if (n > 1) {
        *p++ = '.';
        for (int i = 1; i < n; ++i)
            *p++ = r.d[static_cast<size_t>(i)];
    }
    *p++ = 'E';
    if (r.exp10 < 0)
        *p++ = '-';
    char exp[8];
    const auto e = std::to_chars(exp, exp + sizeof exp, std::abs(r.exp10));
    for (auto k = static_cast<int>(e.ptr - exp); k < expDigits; ++k)
        *p++ = '0';
    for (const char* q = exp; q < e.ptr; ++q)
        *p++ = *q;
    return static_cast<int>(p - out);
}

} // namespace

QString FloatToStr(double x, int precision)
{
    char buf[GeneralNumberBytes];
    return QString::fromLatin1(buf, generalNumber(x, precision, -5, 1, buf));
}

QString FloatToStrG(double x)
{
    char buf[GeneralNumberBytes];
    return QString::fromLatin1(buf, FloatToStrG(x, buf));
}

int FloatToStrG(double x, char* out)
{
    return generalNumber(x, 15, -4, 3, out);
}

QString FormatFixed(double x, int decimals)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    if (decimals < 0)
        decimals = 0;
    if (decimals > 340)
        decimals = 340;
    QString s = fixedMagnitude(std::fabs(x), decimals);
    if (std::signbit(x) && !allZeroDigits(s))
        s.prepend(QLatin1Char('-'));
    return s;
}

QString FormatList(const QString& fmt, std::initializer_list<FormatArg> args)
{
    const FormatArg* argv = args.begin();
    const auto argc = static_cast<qsizetype>(args.size());
    qsizetype next = 0;
    QString out;
    out.reserve(fmt.size() + 16);

    const qsizetype len = fmt.size();
    qsizetype i = 0;
    while (i < len) {
        const QChar c = fmt[i];
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        const qsizetype start = i++;
        if (i < len && fmt[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        auto readNumber = [&](int& value) -> bool {
            if (i < len && fmt[i] == QLatin1Char('*')) {
                ++i;
                if (next >= argc)
                    return false;
                value = static_cast<int>(argv[next++].toInt());
                return true;
            }
            bool any = false;
            value = 0;
            while (i < len && fmt[i] >= QLatin1Char('0') && fmt[i] <= QLatin1Char('9')) {
                if (value < 100000)
                    value = value * 10 + (fmt[i].unicode() - '0');
                ++i;
                any = true;
            }
            return any;
        };

        bool ok = true;
        int number = 0;
        // An argument index is digits followed by ":".
        qsizetype save = i;
        const qsizetype saveNext = next;
        if (readNumber(number) && i < len && fmt[i] == QLatin1Char(':')) {
            next = number;
            ++i;
        } else {
            i = save;
            next = saveNext;
        }
        bool left = false;
        if (i < len && fmt[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        int width = 0;
        if (!readNumber(width))
            width = 0;
        if (width < 0) {
            left = true;
            width = -width;
        }
        int precision = -1;
        if (i < len && fmt[i] == QLatin1Char('.')) {
            ++i;
            if (!readNumber(precision))
                precision = 0;
        }
        if (i >= len)
            ok = false;
        QString text;
        if (ok) {
            const char type = static_cast<char>(fmt[i].toLower().unicode());
            ++i;
            if (next >= argc || next < 0) {
                ok = false;
            } else {
                const FormatArg& a = argv[next++];
                switch (type) {
                case 'd': text = integerText(a.toInt(), precision, false, false); break;
                case 'u': text = integerText(a.toInt(), precision, true, false); break;
                case 'x': text = integerText(a.toInt(), precision, false, true); break;
                case 'e': text = scientific(a.toDouble(), precision < 0 ? 15 : precision); break;
                case 'f': text = FormatFixed(a.toDouble(), precision < 0 ? 2 : precision); break;
                case 'n': {
                    const double v = a.toDouble();
                    text = std::isfinite(v) ? groupThousands(FormatFixed(v, precision < 0 ? 2 : precision))
                                            : FormatFixed(v, 0);
                    break;
                }
                case 'g': text = FloatToStr(a.toDouble(), precision < 0 ? 15 : precision); break;
                case 's':
                    text = a.toString();
                    if (precision >= 0 && text.size() > precision)
                        text.truncate(precision);
                    break;
                default: ok = false; break;
                }
            }
        }
        if (!ok) {
            out += fmt.mid(start, i - start);
            continue;
        }
        if (text.size() < width) {
            const QString pad(width - text.size(), QLatin1Char(' '));
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}
