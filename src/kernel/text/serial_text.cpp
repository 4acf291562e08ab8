#include "kernel/text/serial_text.h"

#include "kernel/parse.h"
#include "kernel/text/jtext_utils.h"

#include <QStringView>

#include <cstdint>
#include <optional>

namespace {

// The symbol cycles, searched in this order. Every entry is one unit.
constexpr const char16_t* kSymbolCycles[] = {
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん",
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン",
    u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ",
    u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳",
    u"下中上左右内外大小甲乙新増改",
    u"ⅠⅡⅢⅣⅤⅥⅦⅧⅩⅰⅱⅲⅳⅴⅵⅶⅷⅸⅹ",
    u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΡΣΤΥΦΧΨ",
    u"αβγδεζηθικλμνξοπρσυφχψ",
    u"→←↑↓⇒⇔",
    u"▽△▼▲",
    u"□■◇◆",
    u"○●◎※∴",
    u"＋－×÷±><≦≧≠",
    u"㎡坪帖",
    u"東西南北",
    u"平立断",
};

bool isDigitUnit(QChar u)
{
    const QString h = ToHalfWidth(QString(u));
    return h.size() == 1 && h[0] >= u'0' && h[0] <= u'9';
}


bool isZero(QChar u) { return u == u'0' || u == QChar(char16_t(0xFF10)); }
bool isMinus(QChar u) { return u == u'-' || u == QChar(char16_t(0xFF0D)); }
bool isLatinLetter(QChar u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }

// A produced number or letter in the width of the unit the rule names.
QString inWidth(const QString& produced, bool wide)
{
    return wide ? ToFullWidth(produced) : ToHalfWidth(produced);
}

int64_t step(int64_t v, bool up)
{
    const int64_t r = up ? v + 1 : v - 1;
    return r < 0 ? 0 : r;
}

// A letter one step on within its alphabet; `wrap` carries Z to A and back.
QChar stepLetter(QChar c, bool up, bool wrap)
{
    const char16_t first = c <= u'Z' ? u'A' : u'a';
    const char16_t last = c <= u'Z' ? u'Z' : u'z';
    const char16_t u = c.unicode();
    if (up)
        return QChar(u == last ? (wrap ? first : last) : char16_t(u + 1));
    return QChar(u == first ? (wrap ? last : first) : char16_t(u - 1));
}

// The value of a run of (half-width) decimal digits; none when it does not
// fit the whole-number range.
std::optional<int64_t> decimalValue(const QString& digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    int64_t v = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
        if (v > INT32_MAX)
            return std::nullopt;
    }
    return v;
}

// 1-based slice s[a..b], empty when b < a.
QString units(const QString& s, qsizetype a, qsizetype b)
{
    return b < a ? QString() : s.mid(a - 1, b - a + 1);
}

// Rule 4.3 of the trailing-element form: prefix s[1..p], number part after it.
// False when the number part is too big to step.
bool stepTrailingNumber(const QString& s, qsizetype p, bool up, QString& r)
{
    const qsizetype n = s.size();
    const QString prefix = units(s, 1, p);
    const QString t = units(s, p + 1, n);
    const QString ht = ToHalfWidth(t);
    const std::optional<int64_t> d = decimalValue(ht);
    if (!d)
        return false;
    const int64_t d2 = step(*d, up);
    const bool keepZero = ht[0] == u'0' && d2 < 10 && ToHalfWidth(QString(prefix.back())) != u",";
    const QString number = (keepZero ? QStringLiteral("0") : QString()) + QString::number(d2);
    r = prefix + inWidth(number, IsWideUnit(t[0]));
    return true;
}

// Rule 4.2: the text ends in a non-digit; that last unit steps.
void stepTrailingUnit(const QString& s, bool up, QString& r)
{
    const qsizetype n = s.size();
    const QString prefix = units(s, 1, n - 1);
    QString c(s[n - 1]);
    if (SerialSymbolStep(c, up)) {
        r = prefix + c;
        return;
    }
    const QString hc = ToHalfWidth(c);
    if (!hc.isEmpty() && isLatinLetter(hc[0])) {
        r = prefix + inWidth(QString(stepLetter(hc[0], up, true)), IsWideUnit(s[n - 1]));
        return;
    }
    r = s;
}

} // namespace

bool SerialSymbolStep(QString& c, bool up)
{
    if (c.size() != 1)
        return false;
    for (const char16_t* cycle : kSymbolCycles) {
        const QStringView entries(cycle);
        const qsizetype i = entries.indexOf(c[0]);
        if (i < 0)
            continue;
        const qsizetype count = entries.size();
        const qsizetype next = up ? (i + 1) % count : (i + count - 1) % count;
        c = QString(entries[next]);
        return true;
    }
    return false;
}

void SerialTextNext(const QString& s, bool up, QString& r)
{
    const qsizetype n = s.size();
    if (n == 0) {
        r.clear();
        return;
    }
    const bool z1 = isZero(s[0]);
    const bool z2 = n > 1 && isZero(s[1]);
    const bool m = isMinus(s[0]);
    qsizetype lastNonDigit = 0;
    for (qsizetype i = n; i >= 1; --i) {
        if (!isDigitUnit(s[i - 1])) {
            lastNonDigit = i;
            break;
        }
    }
    const qsizetype p = (z1 || m) ? n : lastNonDigit;

    const QString hs = ToHalfWidth(s);
    int32_t v = 0;
    if (TryStrToInt(hs, v) && hs[0] != u'X' && hs[0] != u'x') {
        const bool w = IsWideUnit(s[n - 1]);
        if (z1 && !z2) {
            const int64_t v2 = step(v, up);
            if (n == 1)
                r = inWidth(QString::number(v2), w);
            else
                r = inWidth(v2 == 10 ? QStringLiteral("10") : QStringLiteral("0") + QString::number(v2), w);
            return;
        }
        if (z1 && z2) {
            const int64_t v2 = step(v, up);
            if (n <= 2)
                r = inWidth(QString::number(v2), w);
            else
                r = inWidth(v2 == 10 ? QStringLiteral("010") : QStringLiteral("00") + QString::number(v2), w);
            return;
        }
        if (m) {
            const int64_t magnitude = step(-int64_t(v), up);
            r = inWidth(QStringLiteral("-") + QString::number(magnitude), w);
            return;
        }
        if (p < n) {
            const int64_t v2 = step(v, up);
            r = units(s, 1, p) + inWidth(QString::number(v2), IsWideUnit(s[p]));
            return;
        }
        // A hexadecimal number ending in a letter ("$A") has no digits after
        // its prefix to write the new value in; its last letter steps instead.
        stepTrailingUnit(s, up, r);
        return;
    }

    if (n == 1) {
        QString c = s;
        if (SerialSymbolStep(c, up)) {
            r = c;
            return;
        }
        if (isLatinLetter(hs[0])) {
            r = inWidth(QString(stepLetter(hs[0], up, true)), IsWideUnit(s[0]));
            return;
        }
        r = s;
        return;
    }
    if (p >= 1 && !isDigitUnit(s[p - 1])) {
        if (p == n)
            stepTrailingUnit(s, up, r);
        else if (!stepTrailingNumber(s, p, up, r))
            r = s;
        return;
    }
    // A leading zero or minus put the split at the end although the text ends
    // in a digit (0.5, -1.5, 05A1): the number after the last non-digit steps.
    if (lastNonDigit >= 1 && stepTrailingNumber(s, lastNonDigit, up, r))
        return;
    r = s;
}

void SerialTextNextInt(const QString& s, bool up, QString& r)
{
    const qsizetype n = s.size();
    if (n == 0) {
        r.clear();
        return;
    }
    qsizetype q = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        if (!isDigitUnit(s[i - 1])) {
            q = i;
            break;
        }
    }
    const QString hs = ToHalfWidth(s);
    int32_t v = 0;
    if (TryStrToInt(hs, v) && hs[0] != u'X' && hs[0] != u'x') {
        r = inWidth(QString::number(step(v, up)), IsWideUnit(s[0]));
        return;
    }
    if (n == 1) {
        QString c = s;
        if (SerialSymbolStep(c, up))
            r = c;
        else if (isLatinLetter(hs[0]))
            r = inWidth(QString(stepLetter(hs[0], up, false)), IsWideUnit(s[0]));
        else
            r = s;
        return;
    }
    if (!isDigitUnit(s[0])) {
        const QString rest = units(s, 2, n);
        QString c(s[0]);
        if (SerialSymbolStep(c, up))
            r = c + rest;
        else if (isLatinLetter(hs[0]))
            r = inWidth(QString(stepLetter(hs[0], up, false)), IsWideUnit(s[0])) + rest;
        else
            r = s;
        return;
    }
    // A leading number: q = 0 here means every unit is a digit and the
    // number is too big for the whole-number test; it is left as it is.
    if (q >= 2) {
        if (const std::optional<int64_t> d = decimalValue(ToHalfWidth(units(s, 1, q - 1)))) {
            r = inWidth(QString::number(step(*d, up)), IsWideUnit(s[0])) + units(s, q, n);
            return;
        }
    }
    r = s;
}
