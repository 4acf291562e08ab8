/*
 * Prepares a string in up to three steps, of which a placeholder match ends the work at once.
 * Otherwise script markers are taken out first, so that they count neither in the layout length
 * nor in the measured extent. A closing middle dot then leads to new pitches, computed from the
 * pitches passed in. Results go back through the reference parameters, and the return value tells
 * whether the layout length was set.
 */
#include "kernel/text/text_prep.h"

#include "kernel/format.h"
#include "kernel/text/clock.h"
#include "kernel/text/jtext_utils.h"

#include <QDateTime>

namespace {

constexpr char16_t kMiddleDot = 0x30FB;     // ・
constexpr char16_t kHalfMiddleDot = 0xFF65; // ･

using kernel::DateField;

struct Placeholder {
    const char16_t* text;
    DateField field;
    bool rightAligned; // "%2d" of the value instead of the value as it stands
};

// Case matters: "$Y" is the era year and "$y" the two-digit year, while "H" and "h" both mean the
// hour.
constexpr Placeholder kPlaceholders[] = {
    {u"$Y", DateField::EraYear, false}, {u"$y", DateField::Year2, false},
    {u"$m", DateField::Month, false},   {u"$d", DateField::Day, false},
    {u"$H", DateField::Hour, false},    {u"$h", DateField::Hour, false},
    {u"&Y", DateField::EraYear, true},  {u"%Y", DateField::EraYear, true},
    {u"&y", DateField::Year2, true},    {u"%y", DateField::Year2, true},
    {u"&m", DateField::Month, true},    {u"%m", DateField::Month, true},
    {u"&d", DateField::Day, true},      {u"%d", DateField::Day, true},
    {u"&H", DateField::Hour, true},     {u"%H", DateField::Hour, true},
    {u"&h", DateField::Hour, true},     {u"%h", DateField::Hour, true},
};

} // namespace

bool TextPlaceholderReplace(QString& text)
{
    if (!text.contains(u'$') && !text.contains(u'&') && !text.contains(u'%'))
        return false;
    for (const Placeholder& p : kPlaceholders) {
        // The whole text must equal the placeholder; "$d." is left as it is.
        if (text != QStringView(p.text))
            continue;
        const QDateTime now = kernel::CurrentLocalDateTime();
        const int v = kernel::DateFieldValue(p.field, now);
        if (p.rightAligned)
            text = Format(QStringLiteral("%2d"), v);
        else if (p.field == DateField::Year2)
            text = Format(QStringLiteral("%.2d"), v); // "yy" keeps its leading zero
        else
            text = QString::number(v);
        return true;
    }
    return false;
}

bool TextScriptMarkers(QString& text, std::span<int32_t> positions, std::span<int32_t> kinds)
{
    if (!text.contains(QStringLiteral("^u")) && !text.contains(QStringLiteral("^d")))
        return false;
    QString s = text;
    const size_t capacity = std::min(positions.size(), kinds.size());
    size_t n = 0;
    for (;;) {
        const qsizetype up = s.indexOf(QStringLiteral("^u"));
        const qsizetype down = s.indexOf(QStringLiteral("^d"));
        if (up < 0 && down < 0)
            break;
        const bool isUp = down < 0 || (up >= 0 && up < down);
        const qsizetype at = isUp ? up : down;
        if (n < capacity) {
            kinds[n] = isUp ? kScriptMarkerSuperscript : kScriptMarkerSubscript;
            // Positions count from 1 in the text with the earlier markers already gone. "x^u2^d3"
            // gives 2 and 3 for the result "x23", each naming the unit that followed its marker.
            // List entries past the last marker keep their old values.
            positions[n] = static_cast<int32_t>(at + 1);
        }
        ++n;
        s.remove(at, 2);
    }
    text = s;
    return true;
}

bool TextAutoPrepare(QString& text, double& fullPitch, double& halfPitch, double fullAdvance,
                     double halfAdvance, int32_t& layoutLength, std::span<int32_t> positions,
                     std::span<int32_t> kinds)
{
    QString s = text;
    if (TextPlaceholderReplace(s)) {
        text = s;
        return true;
    }
    if (TextScriptMarkers(s, positions, kinds))
        text = s;

    const qsizetype L = s.size();
    const int32_t length = static_cast<int32_t>(L);
    // No spread without a closing dot, nor after two half-width dots. The text has already lost
    // its markers by now, although the result is false.
    if (L == 0 || (s[L - 1] != QChar(kMiddleDot) && s[L - 1] != QChar(kHalfMiddleDot))
        || (L >= 2 && s[L - 1] == QChar(kHalfMiddleDot) && s[L - 2] == QChar(kHalfMiddleDot))) {
        layoutLength = length;
        return false;
    }

    double extent = 0;
    for (qsizetype i = 0; i < L; ++i) {
        const bool wide = IsWideUnit(s[i]);
        // The last unit has no pitch after it. The sum needs the old pitches, so it must be taken
        // before they are overwritten below.
        if (i < L - 1)
            extent += wide ? fullAdvance + fullPitch : halfAdvance + halfPitch;
        else
            extent += wide ? fullAdvance : halfAdvance;
    }

    const bool endedInHalfDot = s[L - 1] == QChar(kHalfMiddleDot);
    // Dots inside the text go as well, not just the closing one.
    s.remove(QChar(kMiddleDot));
    s.remove(QChar(kHalfMiddleDot));

    int j = 0, k = 0;
    for (QChar u : s) {
        if (IsWideUnit(u))
            ++j;
        else
            ++k;
    }
    const bool endsWide = !s.isEmpty() && IsWideUnit(s.back());
    // At least two full-width units are required, which also keeps the divisors below above zero.
    // Otherwise `text` keeps its dots, and the length counts them.
    if (j <= 1) {
        layoutLength = length;
        return false;
    }

    // `v` is the room left for pitches, and a half-width unit gets half the pitch of a full-width
    // one. Two wide units and a wide dot, with advance 10 and no pitch, span 30; without the dot
    // 20 is used, so the one gap gets 10 / (2 - 1) = 10 and the half pitch is 10 / (4 - 2) = 5.
    const double v = extent - (fullAdvance * j + halfAdvance * k);
    if (endsWide && !endedInHalfDot) {
        fullPitch = v / (k * 0.5 + j - 1);
        halfPitch = v / (2 * j + k - 2);
    } else {
        fullPitch = v / (k * 0.5 + j - 0.5);
        halfPitch = v / (2 * j + k - 1);
    }
    text = s;
    return true;
}
