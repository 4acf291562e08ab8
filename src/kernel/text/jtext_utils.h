#pragma once
// Character-level routines for Japanese text: how many UTF-16 units a
// character takes, counting and cutting by characters, the East Asian width
// of a code point, half-width and full-width forms, and the replacements that
// let a text survive code page 932. Positions are 1-based UTF-16 units.
//
// Every routine is a free function without state; any thread may call them.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The unit span of a run of characters. FirstUnit is 0 when the run does not
// exist; UnitCount is LastUnit - FirstUnit + 1.
struct CharUnitRange {
    int32_t FirstUnit = 0;
    int32_t LastUnit = 0;
    int32_t UnitCount = 0;
};

// East Asian width classes, numbered as the text layout stores them.
enum class EastAsianWidth : uint8_t {
    N = 0,  // neutral
    F = 1,  // fullwidth
    H = 2,  // halfwidth
    W = 3,  // wide
    Na = 4, // narrow
    A = 5,  // ambiguous
};

// 1 or 2: the units of the character starting at `position` (2 for a high
// surrogate, whatever follows it). 1 for an empty text or a position of 0 or
// less. A position past the end of a non-empty text throws RangeError.
int CharKindAt(const QString& text, int position);

// Characters up to the end or the first unit 0: a pair counts once, an
// unpaired high surrogate counts, an unpaired low surrogate does not.
int CharCount(const QString& text);

// The units of `count` characters from character `start` (both 1-based).
CharUnitRange CharRangeToUnits(const QString& text, int start, int count);

// The characters start .. start + count - 1, cut at the end of the text;
// empty when the first character lies outside the text or count <= 0.
QString CopyByChar(const QString& text, int start, int count);

EastAsianWidth EastAsianWidthClass(uint32_t codePoint);

// Whether character `index` (1-based, counting code points; unpaired
// surrogates are skipped) is full-width; ambiguous characters count as wide
// when `ambiguousWide` is set. False outside the text.
bool IsWideCharAtEx(const QString& text, int index, bool ambiguousWide);
bool IsWideCharAt(const QString& text, int index);

// The first character is full-width, or the text starts with a high
// surrogate. Most callers pass a one-unit text cut out of a longer one.
bool IsWideFirstChar(const QString& text);
// The same for one UTF-16 unit.
bool IsWideUnit(QChar u);

bool IsHighSurrogateUnit(char16_t unit);
bool IsLowSurrogateUnit(char16_t unit);

// Code points followed by a terminating 0 (nothing at all for an empty text);
// unpaired surrogates are dropped.
std::vector<uint32_t> TextToUcs4(const QString& text);

// Back to UTF-16. Empty when the array is empty or starts with 0; a final 0
// is left out, other zeros are written as units 0.
QString Ucs4ToText(const std::vector<uint32_t>& codePoints);

// Half-width form: full-width ASCII letters, digits and signs become ASCII,
// the ideographic space a space, full-width katakana and kana signs become
// half-width katakana (a voiced kana becomes two units: ガ -> ｶﾞ). The
// Japanese typographic quotes ‘ ’ “ ” and the full-width yen sign become
// ` ' " " and \, their single-byte forms in code page 932. Hiragana, kanji
// and everything else pass unchanged. Any length converts whole.
QString ToHalfWidth(const QString& text);

// The counterpart of ToHalfWidth: ASCII becomes full-width (with ' " ` \ as
// ’ ” ‘ ￥), a space the ideographic space, half-width katakana full-width
// katakana with a following voiced or semi-voiced mark composed into it
// (ｶﾞ -> ガ).
QString ToFullWidth(const QString& text);

// The text with the characters code page 932 cannot hold replaced by the ones
// it can (dashes, minus signs, the JIS X 0213 variant ideographs).
QString Cp932SafeText(const QString& text);

// An 8-bit text and the code page it was stored with (0: none recorded).
struct AnsiText {
    QByteArray bytes;
    uint32_t codePage = 0;
};

// The code page a text is read in: its own, or the system's (932) when it is
// empty or carries none.
uint32_t TextCodePage(const AnsiText& text);

// The text decoded from code page `codePage` (0: the text's own). Empty for an
// empty text and for a code page this system cannot convert.
QString MultiByteToUnicodeCP(const AnsiText& text, uint32_t codePage);
