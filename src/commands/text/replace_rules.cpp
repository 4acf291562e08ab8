/*
 * Converts replacement rules between text lines and find/replacement pairs. A line built by
 * ReplaceRuleLine comes back from ReadReplaceRules as the same pair, provided neither string holds
 * a quote or has outer blanks.
 */
#include "commands/text/replace_rules.h"

#include "kernel/strings.h"

std::vector<TextReplaceRule> ReadReplaceRules(const QStringList& lines)
{
    std::vector<TextReplaceRule> rules;
    for (const QString& raw : lines) {
        const QString line = Trim(raw);
        if (line.isEmpty() || line.left(3).toUpper() != u"&H&")
            continue;
        const QString body = line.mid(3);
        const qsizetype q1 = body.indexOf(u'"');
        TextReplaceRule r;
        if (q1 < 0) {
            r.find = Trim(body);
        } else {
            r.find = Trim(body.left(q1));
            // With no closing quote, everything after the first quote is the replacement.
            const qsizetype q2 = body.indexOf(u'"', q1 + 1);
            r.replacement = Trim(q2 < 0 ? body.mid(q1 + 1) : body.mid(q1 + 1, q2 - q1 - 1));
        }
        rules.push_back(std::move(r));
    }
    return rules;
}

QString ReplaceRuleLine(const QString& find, const QString& replacement)
{
    return QStringLiteral("&H& ") + find + QStringLiteral("\" ") + replacement + u'"';
}
