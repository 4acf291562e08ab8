/*
 * Shifts ASCII letters by the 32 codes between the cases, passing text that starts full-width
 * through its half-width form and back.
 */
#include "kernel/text/text_case.h"

#include "kernel/text/jtext_utils.h"

namespace kernel {

namespace {

QString ChangeAsciiLetterCase(QString s, LetterCase to)
{
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (to == LetterCase::Upper && u >= u'a' && u <= u'z')
            c = QChar(u - 32);
        else if (to == LetterCase::Lower && u >= u'A' && u <= u'Z')
            c = QChar(u + 32);
    }
    return s;
}

} // namespace

QString ChangeLetterCase(const QString& text, LetterCase to)
{
    if (text.isEmpty())
        return text;
    // The first character decides for the whole text: full-width letters after a half-width start
    // stay unchanged.
    if (IsWideFirstChar(text))
        return ToFullWidth(ChangeAsciiLetterCase(ToHalfWidth(text), to));
    return ChangeAsciiLetterCase(text, to);
}

} // namespace kernel
