#include "model/text_extent_length.h"

#include "kernel/text/jtext_utils.h"

namespace {

// Sums the widths of the characters of `text` by the rule. `stopAt(unit)` is
// asked before each character, `unit` its first UTF-16 index; a true answer
// ends the sum there, with the gap after the character before included.
template <class StopAt>
double WalkExtent(const QString& text, double advance, double pitch, StopAt&& stopAt)
{
    const int n = CharCount(text);
    double L = 0;
    // Walk character by character, not unit by unit: a surrogate pair is one
    // character, and testing its second unit as a character of its own would
    // shift every later width test by one.
    qsizetype u = 0;
    for (int i = 1; i <= n; ++i) {
        while (IsLowSurrogateUnit(text[u].unicode()))
            ++u; // a stray low surrogate is no character (CharCount agrees)
        if (stopAt(u))
            return L;
        const bool pair = IsHighSurrogateUnit(text[u].unicode()) && u + 1 < text.size() &&
                          IsLowSurrogateUnit(text[u + 1].unicode());
        const qsizetype units = pair ? 2 : 1;
        const bool wide = IsWideFirstChar(text.mid(u, units));
        u += units;
        const double share = wide ? 0.1 : 0.05;
        L += advance * share;
        if (i < n)
            L += pitch * share;
    }
    return L;
}

} // namespace

double TextExtentLength(const QString& text, double advance, double pitch)
{
    return WalkExtent(text, advance, pitch, [](qsizetype) { return false; });
}

double TextExtentBefore(const QString& text, double advance, double pitch, qsizetype unit)
{
    return WalkExtent(text, advance, pitch, [unit](qsizetype u) { return u >= unit; });
}

QString WithoutStyleSuffix(const QString& text)
{
    const qsizetype at = text.indexOf(QStringLiteral("##"));
    return at < 0 ? text : text.left(at);
}
