#pragma once
// The case conversion of the text boxes' edit menus. A selection that starts
// with a full-width character is taken as full-width text: its full-width
// letters change case too (by way of their half-width forms), and the result
// is full-width again.

#include <QString>

namespace kernel {

enum class LetterCase { Lower, Upper };

// Changes only the letters A-Z / a-z (and their full-width forms); anything
// else, kana and kanji included, passes unchanged in content.
QString ChangeLetterCase(const QString& text, LetterCase to);

} // namespace kernel
