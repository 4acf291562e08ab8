/*
 * Trims whole strings and turns lists into one line of comma text and back. The three trims share
 * one test for what counts as blank and move their indices inward before a single cut. CommaText
 * quotes entries by their content, and FromCommaText undoes that in one forward walk.
 */
#include "kernel/strings.h"

namespace {
bool isTrimmed(QChar c) { return c.unicode() <= 0x20; }
} // namespace

QString Trim(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isTrimmed(s[b]))
        ++b;
    // The bound is b, not 0: for an all-blank text the first loop has already brought b up to e,
    // so this one stops at once and the cut is empty.
    while (e > b && isTrimmed(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

QString TrimLeft(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && isTrimmed(s[b]))
        ++b;
    return s.mid(b);
}

QString TrimRight(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && isTrimmed(s[e - 1]))
        --e;
    return s.left(e);
}

QString CommaText(const QStringList& items)
{
    QString out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += u',';
        const QString& s = items[i];
        bool quote = false;
        for (QChar c : s)
            if (c.unicode() <= 0x20 || c == u',' || c == u'"') {
                quote = true;
                break;
            }
        if (!quote) {
            out += s;
            continue;
        }
        out += u'"';
        for (QChar c : s) {
            if (c == u'"')
                out += u'"';
            out += c;
        }
        out += u'"';
    }
    return out;
}

QStringList FromCommaText(const QString& text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype p = 0;
    // Zero is left out, unlike in isTrimmed, so that skipping blanks halts at a zero character and
    // the test further down can end the walk there.
    auto blank = [&](qsizetype i) { return i < n && text[i].unicode() >= 1 && text[i].unicode() <= 0x20; };
    while (blank(p))
        ++p;
    while (p < n) {
        QString s;
        if (text[p] == u'"') {
            ++p;
            while (p < n) {
                if (text[p] == u'"') {
                    // Inside quotes a doubled quote stands for one and a single quote closes the
                    // entry: "a""b" reads as a"b.
                    if (p + 1 < n && text[p + 1] == u'"') {
                        s += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += text[p++];
            }
        } else {
            const qsizetype b = p;
            while (p < n && text[p].unicode() > 0x20 && text[p] != u',')
                ++p;
            s = text.mid(b, p - b);
        }
        items.push_back(s);
        while (blank(p))
            ++p;
        // A zero character outside quotes ends the text, as it ends the
        // peers' strings; no entry could move past it.
        if (p < n && text[p].unicode() == 0)
            break;
        if (p < n && text[p] == u',') {
            // A comma in last place announces one more, empty entry: a, gives two entries. The
            // outer loop ends at n, so that entry has to be added here.
            if (p + 1 == n)
                items.push_back(QString());
            do
                ++p;
            while (blank(p));
        }
    }
    return items;
}
