#pragma once
// Code page 932 (Japanese ANSI text) at the boundaries of files and the
// clipboard. In memory every text is UTF-16.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

namespace platform {

// Encodes to CP932. A character CP932 cannot hold becomes "?". The usual
// stand-ins are taken first, as the platform's conversion does: U+2212 minus
// sign, U+301C wave dash, U+2016 double vertical line, U+2014 em dash and the
// Latin-1 cent, pound and not signs go to their full-width CP932 forms, and a
// diameter mark (IsDiameterMark) to φ, as Japanese drawings write it.
QByteArray ToCp932(QStringView s);

// Decodes CP932. A byte sequence that is not CP932 becomes "?" and decoding
// goes on after it.
QString FromCp932(QByteArrayView bytes);

// The characters of s that code page 932 has no form for, stand-ins aside:
// those ToCp932 writes as "?", each once, in the order they come.
std::vector<char32_t> Cp932Replaced(QStringView s);

// True when every character of s survives a round trip through CP932 (a
// stand-in does not: what falls back to another encoding keeps it).
bool CanEncodeCp932(QStringView s);

// True for the marks that stand for a diameter: φ U+03C6, the one code page
// 932 holds, and those it lacks, ⌀ U+2300 diameter sign, ∅ U+2205 empty set
// and Ø U+00D8 Latin capital O with stroke.
bool IsDiameterMark(char16_t c);

} // namespace platform
