#include "kernel/format.h"

#include "kernel/numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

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

// The digits of |x| rounded to `digits` significant digits (at most 18),
// halves away from zero, and the decimal exponent of the first:
// |x| ~ d.ddd * 10^exp10.
struct Digits {
    char buf[24];
    int at = 0; // the first digit is buf[at]
    int n = 0;  // the digits asked for
    int exp10 = 0;
    int kept = -1; // n without the zeros at the end (at least 1); -1: not counted yet
    const char* d() const { return buf + at; }
    int significant()
    {
        if (kept < 0) {
            kept = n;
            while (kept > 1 && buf[at + kept - 1] == '0')
                --kept;
        }
        return kept;
    }
};

constexpr uint64_t kPow10[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
    100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
    10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull,
    100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull,
};

// The eight digits of v < 10^8 as ASCII in one word, the first digit in the
// lowest byte: each step splits every lane of the word in two at once (four
// digits, then two, then one), dividing by multiplying.
uint64_t eightDigits(uint32_t v)
{
    uint64_t x = (v / 10000) | (uint64_t(v % 10000) << 32);
    const uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Full;
    x = hundreds | ((x - hundreds * 100) << 16);
    const uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000Full;
    x = tens | ((x - tens * 10) << 8);
    return x + 0x3030303030303030ull;
}

// The zero digits at the end of a word of eight digits.
int trailingZeroDigits(uint64_t word)
{
    const uint64_t z = word ^ 0x3030303030303030ull;
    return z == 0 ? 8 : std::countl_zero(z) / 8;
}

// The digits of a whole number below 10^18, right-aligned in out.buf,
// exactly `count` of them (with leading zeros), and how many are left
// without the zeros at the end.
void wholeDigits(uint64_t v, int count, Digits& out)
{
    const uint64_t low = eightDigits(static_cast<uint32_t>(v % 100000000u));
    std::memcpy(out.buf + 16, &low, 8);
    int zeros = trailingZeroDigits(low);
    if (count > 8) {
        const uint64_t high = v / 100000000u;
        const uint64_t middle = eightDigits(static_cast<uint32_t>(high % 100000000u));
        std::memcpy(out.buf + 8, &middle, 8);
        const auto top = static_cast<uint32_t>(high / 100000000u); // at most two digits
        out.buf[6] = static_cast<char>('0' + top / 10);
        out.buf[7] = static_cast<char>('0' + top % 10);
        if (zeros == 8)
            zeros += trailingZeroDigits(middle);
        if (zeros == 16)
            zeros += top % 10 == 0 ? 1 + (top == 0) : 0;
    }
    out.at = 24 - count;
    out.n = count;
    out.kept = std::max(1, count - zeros);
}

// The rounded digits worked out exactly in integers: a = m 2^-shift, so
// a 10^k = m 10^k 2^-shift is a 128-bit product shifted right, and the bits
// shifted out say exactly whether a half is reached. Covers the numbers
// whose rounding needs 10^k with 0 <= k <= 19 (for fifteen digits, from
// 10^-5 to 10^15, where the coordinates of drawings lie); false for the
// others.
bool exactDigits(double a, int digits, Digits& out)
{
    const auto bits = std::bit_cast<uint64_t>(a);
    const auto biased = static_cast<int>(bits >> 52); // a is positive
    if (digits > 17 || biased == 0 || biased == 0x7FF)
        return false;
    const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int shift = 1075 - biased;
    // 2^(biased - 1023) <= a < 2^(biased - 1022): the decimal exponent is
    // floor((biased - 1023) log10 2) or the next; 78913 / 2^18 is log10 2
    // closely enough for every exponent of a double.
    int e = ((biased - 1023) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = digits - 1 - e;
        if (k < 0 || k > 19 || shift <= 0 || shift >= 127)
            return false;
        const unsigned __int128 p = static_cast<unsigned __int128>(m) * kPow10[k];
        const auto whole = static_cast<uint64_t>(p >> shift);
        if (whole >= kPow10[digits]) {
            ++e;
            continue;
        }
        const unsigned __int128 rest = p & ((static_cast<unsigned __int128>(1) << shift) - 1);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        uint64_t v = whole + (rest >= half ? 1 : 0);
        if (v == kPow10[digits]) {
            v = kPow10[digits - 1];
            ++e;
        }
        wholeDigits(v, digits, out);
        out.exp10 = e;
        return true;
    }
    return false;
}

// Scientific digits of a C library conversion ("d.ddde+x") into `r`.
void takeScientific(const char* buf, const char* end, Digits& r)
{
    r.at = 0;
    r.n = 0;
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            r.buf[r.n++] = *p;
    r.exp10 = 0;
    if (p < end && *p == 'e')
        std::from_chars(p + 1 + (p[1] == '+'), end, r.exp10);
}

Digits significantDigits(double a, int digits)
{
    Digits r;
    if (exactDigits(a, digits, r))
        return r;
    char buf[64];
    // The shortest digits that read back as `a`, when there are no more of
    // them than asked for, are the rounded digits: at 15 digits or fewer the
    // decimals lie several ulps apart (for every normal number), so no other
    // lies as near and no half is met.
    if (digits <= 15 && a >= std::numeric_limits<double>::min()) {
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
        takeScientific(buf, res.ptr, r);
        if (r.n <= digits) {
            std::memset(r.buf + r.n, '0', static_cast<size_t>(digits - r.n));
            r.n = digits;
            return r;
        }
    }
    // to_chars is the C library's conversion in the C locale, whatever
    // locale the process runs under.
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits - 1);
    takeScientific(buf, res.ptr, r);
    // The C library rounds an exact half to even; ours goes away from zero.
    // A half has exactly one digit more, a 5: those digits are exact, and
    // the rounded ones follow from them (the next number up is no answer
    // where the units of the last digit are finer than the number's own).
    if (isDecimalTie(a, digits - 1 - r.exp10)) {
        res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits);
        takeScientific(buf, res.ptr, r);
        r.n = digits;
        int i = digits - 1;
        for (; i >= 0 && r.buf[i] == '9'; --i)
            r.buf[i] = '0';
        if (i >= 0) {
            ++r.buf[i];
        } else {
            r.buf[0] = '1';
            ++r.exp10;
        }
    }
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
    Digits r;
    if (a == 0) {
        std::memset(r.buf, '0', static_cast<size_t>(digits));
        r.n = digits;
    } else {
        r = significantDigits(a, digits);
    }
    QString s;
    if (x < 0 && a != 0)
        s += QLatin1Char('-');
    s += QLatin1Char(r.d()[0]);
    if (r.n > 1) {
        s += QLatin1Char('.');
        s += QString::fromLatin1(r.d() + 1, r.n - 1);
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
    const char* d = r.d();
    const int n = r.significant();

    if (x < 0)
        *p++ = '-';
    if (r.exp10 >= minExp10 && r.exp10 < precision) {
        if (r.exp10 >= 0) {
            for (int i = 0; i <= r.exp10; ++i)
                *p++ = i < n ? d[i] : '0';
            if (n > r.exp10 + 1) {
                *p++ = '.';
                for (int i = r.exp10 + 1; i < n; ++i)
                    *p++ = d[i];
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -r.exp10 - 1; ++i)
                *p++ = '0';
            for (int i = 0; i < n; ++i)
                *p++ = d[i];
        }
        return static_cast<int>(p - out);
    }
    *p++ = d[0];
    if (n > 1) {
        *p++ = '.';
        for (int i = 1; i < n; ++i)
            *p++ = d[i];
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
