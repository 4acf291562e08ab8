#pragma once
// The text of DXF values: the code page a file names, the escapes writers use
// for characters their code page lacks, and the codes of TEXT and MTEXT
// values reduced to the plain text they stand for.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

namespace dxf {

// The code page that the header's $DWGCODEPAGE value names ("ANSI_1252" ->
// 1252, "DOS850" -> 850, "ISO8859-2" -> 28592, ...): 932 for no name, for a
// name that is none of these and for a code page this system cannot decode.
uint32_t CodePageOfName(QByteArrayView name);

// Bytes of one value in a code page (932 and the others through iconv).
QString DecodeCodePage(QByteArrayView bytes, uint32_t codePage);

// A name with its "\U+XXXX" and "\M+nXXXX" escapes decoded: the two of a
// UTF-16 pair as its character, one half of a pair alone as the
// replacement character U+FFFD.
QString DecodeEscapes(QStringView value);

// A TEXT value as the text it stands for: the escapes decoded, "%%d", "%%c"
// and "%%p" as degree, diameter and plus-minus signs, "%%%" as a percent
// sign, the underline, overline and strike-through toggles "%%u", "%%o" and
// "%%k" dropped; the control characters in caret notation ("^I" a tab, "^J"
// a line feed, up to "^_") each as a blank, "^ " as a caret of its own. Any
// other caret stays, with the letter after it.
QString PlainText(QStringView value);

// How wide a run of an MTEXT's characters is, in the MTEXT's units.
using TextRunWidth = std::function<double(const QString&)>;

// An MTEXT value (its chunks joined) as the lines of text it stands for:
// split at "\P", at a column break "\N" (these lines stand in no columns)
// and at a line feed "^J", the formatting codes and braces dropped, the
// escaped characters, the "%%" codes and the other carets as in PlainText,
// but "%%k", which stays as it stands (an MTEXT has no such toggle).
// With a column width above 0, each paragraph is broken further into lines
// no wider than the column as `runWidth` measures them: at blanks (not at
// the fixed blank "\~") and between two full-width characters, as Japanese
// text breaks; a word wider than the column stands alone on its line.
QStringList PlainMTextLines(QStringView value, double columnWidth = 0, const TextRunWidth& runWidth = {});

// The lines an MTEXT's codes draw along its characters: under them ("\L"
// to "\l"), over them ("\O" to "\o") and through them ("\K" to "\k").
// Each holds to its closing code or the end of its braces; one never closed
// to the end of the text, across its paragraphs.
enum TextStroke : uint8_t { StrokeUnder = 1, StrokeOver = 2, StrokeThrough = 4 };

// One line of an MTEXT as its codes set it: its height, that of its first
// character (its height code "\H1.4x;" relative, "\H2.5;" in the text's
// units, each to the end of its braces); the alignment of its paragraph in
// the column (the last "\pql;", "\pqc;", "\pqr;" or "\pxq..;" before the
// line's end: 0 left, justified and distributed ones too, 1 centre, 2 right;
// -1, as after "\pq*;", the alignment of the attachment point); the column
// it stands in, 0 the first; the TextStroke bits over each UTF-16 unit of
// its text, empty when the line has none; its width factor, that of its
// first character (its width code "\W0.7;", "\W1.2x;" of the factor before,
// each to the end of its braces).
struct MTextLine {
    QString text;
    double height = 0;
    int8_t alignment = -1;
    int column = 0;
    std::vector<uint8_t> strokes{};
    double widthFactor = 1;
};

// The lines of an MTEXT of height `height`, as PlainMTextLines breaks them,
// each word measured at its own height (`runWidth` measures at `height`).
// In an MTEXT of `columns` columns (more than 1), a column break "\N" starts
// the next column, up to the last, where it is a new line as it is in an
// MTEXT without columns.
std::vector<MTextLine> MTextLines(QStringView value, double height, double columnWidth = 0,
                                  const TextRunWidth& runWidth = {}, int columns = 0);

// A TEXT value of height `height` as the line PlainText reads, with the
// strokes its toggles set (none for a text without codes): each toggle
// turns its stroke on or off for the characters after it, to the next
// toggle of its letter or the text's end.
MTextLine TextLine(QStringView value, double height);

// A text as a DXF value holds it: each control character in caret notation,
// and a caret that a reader would take for the start of one written "^ "
// (this program's own codes, such as "^B", read back as they were).
QString CaretEncoded(QStringView text);

// A text to be written in code page 932: every character that code page
// cannot hold (not even by its usual stand-in) as "\U+" and four hex
// digits ("\U+00FC"), one beyond sixteen bits as the two of its UTF-16
// pair ("\U+D842\U+DFB7"), as readers of the four digits read it back;
// each such character, once, into `escaped` where given.
QString EscapeForCp932(QStringView text, std::vector<char32_t>* escaped = nullptr);
// A text with each diameter mark (platform::IsDiameterMark) as "%%c", the
// format's code for it, which readers show as the mark.
QString DiameterMarksCoded(QStringView text);

} // namespace dxf
