/*
 * Turns UTF-16 text into 32-bit integers and doubles by scanning it one character at a time. Both
 * Try functions hold the sign aside, gather the magnitude, and write the result only after the
 * last check. Integers are summed in 64 bits; reals are copied into a plain char buffer that
 * strtod_l converts. The Def forms wrap them and turn a failure into the fallback.
 */
#include "kernel/parse.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Only the space counts: a tab or a no-break space makes the number fail.
bool isBlank(char16_t c) { return c == u' '; }

} // namespace

bool TryStrToInt(QStringView s, int32_t& out)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && isBlank(s[i].unicode()))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && s[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (s[i] == u'x' || s[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        // A leading zero without an x stays decimal, so "010" is 10, not 8.
        base = 16;
        i += 2;
    }
    // Stops an empty text, a lone sign or a bare prefix such as "$" from passing as 0.
    if (i >= n)
        return false;
    // The magnitude may reach 2^31 for the negative end of the range.
    constexpr int64_t limit = int64_t(1) << 31;
    int64_t value = 0;
    for (; i < n; ++i) {
        const int d = base == 16 ? hexValue(s[i].unicode())
                                 : (s[i] >= u'0' && s[i] <= u'9' ? s[i].unicode() - u'0' : -1);
        if (d < 0)
            return false;
        value = value * base + d;
        // Tested after each digit, so the next multiplication starts from at most 2^31 and cannot
        // overflow int64, however long the text.
        if (value > limit)
            return false;
    }
    if (negative)
        value = -value;
    // "2147483648" gets through the loop and fails here, while "-2147483648" passes. "$FFFFFFFF"
    // fails too; it does not wrap to -1.
    if (value > INT32_MAX || value < INT32_MIN)
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

int32_t StrToIntDef(QStringView s, int32_t fallback)
{
    int32_t v = fallback;
    return TryStrToInt(s, v) ? v : fallback;
}

bool TryStrToFloat(QStringView s, double& out)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b].unicode()))
        ++b;
    // Trailing blanks are dropped here but not in TryStrToInt: "12 " is a real number, yet no
    // integer.
    while (e > b && isBlank(s[e - 1].unicode()))
        --e;
    std::string text;
    text.reserve(static_cast<size_t>(e - b));
    qsizetype i = b;
    bool negative = false;
    if (i < e && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < e; ++i) {
        const char16_t c = s[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
            text.push_back(static_cast<char>(c));
        } else if (c == u'.' && !point) {
            point = true;
            text.push_back('.');
        } else {
            // Not yet a failure: an exponent may follow. "1.2.3" stops at its second point and
            // fails at the end check below.
            break;
        }
    }
    // "5." and ".5" pass; "." and "e5" do not.
    if (digits == 0)
        return false;
    if (i < e && (s[i] == u'e' || s[i] == u'E')) {
        text.push_back('e');
        ++i;
        if (i < e && (s[i] == u'+' || s[i] == u'-')) {
            text.push_back(static_cast<char>(s[i].unicode()));
            ++i;
        }
        int expDigits = 0;
        for (; i < e && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            text.push_back(static_cast<char>(s[i].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != e)
        return false;
    // strtod in the C locale: "." whatever the user's locale; it also tells
    // overflow (infinity: fails) from underflow (zero or denormal: kept).
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char* end = nullptr;
    const double v = strtod_l(text.c_str(), &end, cLocale);
    if (end != text.c_str() + text.size() || !std::isfinite(v))
        return false;
    // Negating the double keeps the sign of zero: "-0" gives -0.0.
    out = negative ? -v : v;
    return true;
}

double StrToFloatDef(QStringView s, double fallback)
{
    double v = fallback;
    return TryStrToFloat(s, v) ? v : fallback;
}
