#pragma once
// The rule lines of the whole-text replacement, as the conversion rules
// dialog writes them and the replacement of a selection reads them:
//     &H& before" after"
// Lines that do not start with the prefix (in either case, after leading
// blanks) are comments.

#include <QString>
#include <QStringList>

#include <vector>

struct TextReplaceRule {
    QString find;
    QString replacement;
};

// The rules of `lines` in order. A rule without a quote replaces by
// nothing; a second quote ends the replacement; both strings are trimmed.
std::vector<TextReplaceRule> ReadReplaceRules(const QStringList& lines);

// The line of one rule: "&H&", a blank, the find string, a quote, a blank,
// the replacement and a quote.
QString ReplaceRuleLine(const QString& find, const QString& replacement);
