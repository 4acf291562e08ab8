#include "exchange/dxf/dxf_text.h"

#include "kernel/geometry/segments.h"
#include "kernel/text/jtext_utils.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace dxf {

namespace {

bool IsAscii(QByteArrayView bytes)
{
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    return true;
}

// The number of a name's digits after `prefix`; 0 when the rest is no
// decimal number.
uint32_t NumberAfter(QByteArrayView name, QByteArrayView prefix)
{
    if (!name.startsWith(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 5)
        return 0;
    uint32_t n = 0;
    for (char c : name.sliced(prefix.size())) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + static_cast<uint32_t>(c - '0');
    }
    return n;
}

// True when this system decodes the code page and it keeps ASCII as it is,
// as the lines of a DXF file need.
bool DecodesKeepingAscii(uint32_t codePage)
{
    return MultiByteToUnicodeCP(AnsiText{QByteArrayLiteral("A0"), codePage}, codePage) ==
           QLatin1String("A0");
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// The value of the four hex digits at s[at]; -1 when they are not four.
int Hex4(QStringView s, qsizetype at)
{
    if (at + 4 > s.size())
        return -1;
    int v = 0;
    for (qsizetype i = at; i < at + 4; ++i) {
        const int d = HexDigit(s[i]);
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

// The code page of the digit n in "\M+nXXXX".
uint32_t CodePageOfEscape(QChar n)
{
    switch (n.unicode()) {
    case '1': return 932;
    case '2': return 950;
    case '3': return 949;
    case '4': return 1361;
    case '5': return 936;
    default: return 0;
    }
}

// The value of the escape "\U+XXXX" at s[at]; -1 where none starts there.
int UnicodeEscape(QStringView s, qsizetype at)
{
    if (at + 2 >= s.size() || s[at] != u'\\' || s[at + 1] != u'U' || s[at + 2] != u'+')
        return -1;
    return Hex4(s, at + 3);
}

// The escape "\U+XXXX" or "\M+nXXXX" at s[i], appended to `out`; false
// (nothing appended) when none starts there.
bool Escape(QStringView s, qsizetype i, QString& out, qsizetype& length)
{
    if (i + 2 >= s.size() || s[i] != u'\\' || s[i + 2] != u'+')
        return false;
    if (s[i + 1] == u'U') {
        // A control character would end the line it is written on.
        const int v = Hex4(s, i + 3);
        if (v < 0x20)
            return false;
        length = 7;
        // A character beyond sixteen bits is the two escapes of its UTF-16
        // pair; a half alone, which a damaged file may hold, is no
        // character, and a text holds none.
        if (QChar::isSurrogate(char32_t(v))) {
            const int low = QChar::isHighSurrogate(char32_t(v)) ? UnicodeEscape(s, i + 7) : -1;
            if (low >= 0 && QChar::isLowSurrogate(char32_t(low))) {
                out += QChar(static_cast<char16_t>(v));
                out += QChar(static_cast<char16_t>(low));
                length = 14;
            } else {
                out += QChar(QChar::ReplacementCharacter);
            }
            return true;
        }
        out += QChar(static_cast<char16_t>(v));
        return true;
    }
    if (s[i + 1] == u'M' && i + 3 < s.size()) {
        const uint32_t codePage = CodePageOfEscape(s[i + 3]);
        const int v = Hex4(s, i + 4);
        if (codePage == 0 || v < 0)
            return false;
        QByteArray bytes;
        if (v > 0xFF)
            bytes += static_cast<char>(v >> 8);
        bytes += static_cast<char>(v & 0xFF);
        const QString c = DecodeCodePage(bytes, codePage);
        if (c.isEmpty())
            return false;
        out += c;
        length = 8;
        return true;
    }
    return false;
}

// The "%%" code at s[i]: a sign appended to `out`, or a toggle of the
// TextStroke `toggle`, which stands for no character; false when none
// starts there. An MTEXT has no strike-through toggle: its "%%k" is text.
bool PercentCode(QStringView s, qsizetype i, bool mtext, QString& out, uint8_t& toggle)
{
    if (i + 2 >= s.size() || s[i] != u'%' || s[i + 1] != u'%')
        return false;
    switch (s[i + 2].toLower().unicode()) {
    case 'd': out += QChar(0x00B0); return true; // degree
    case 'c': out += QChar(0x2300); return true; // diameter
    case 'p': out += QChar(0x00B1); return true; // plus-minus
    case '%': out += u'%'; return true;
    case 'u': toggle = StrokeUnder; return true;
    case 'o': toggle = StrokeOver; return true;
    case 'k':
        if (mtext)
            return false;
        toggle = StrokeThrough;
        return true;
    default: return false;
    }
}

enum class Codes { Escapes, Text, MText };

// Whether a TEXT value holds anything but its plain characters.
bool HasTextCodes(QStringView value)
{
    return value.contains(u'\\') || value.contains(u'%') || value.contains(u'^');
}

// The letters that follow a caret for control characters 0 to 31 ("^@" to
// "^_"); any other caret is the text's own.
bool IsCaretControl(char16_t c) { return c >= 0x40 && c <= 0x5F; }

// The index after the ';' that ends the argument of the code at s[i], or
// the end of the value when none does.
qsizetype AfterArgument(QStringView s, qsizetype i)
{
    const qsizetype semi = s.indexOf(u';', i);
    return semi < 0 ? s.size() : semi + 1;
}

// What an MTEXT's codes leave of each of its lines beside the text: the
// indexes of the blanks that came from "\~", which hold their neighbours
// together; each unit's height over the MTEXT's and width factor, and the
// height and width factor in force at the line's end; each unit's strokes;
// the alignment of its paragraph; its column, of the `columns` a column
// break may reach.
struct LineCodes {
    int columns = 0;
    std::vector<std::vector<qsizetype>> fixed;
    std::vector<std::vector<double>> heights;
    std::vector<std::vector<double>> widths;
    std::vector<std::vector<uint8_t>> strokes;
    std::vector<double> endHeights;
    std::vector<double> endWidths;
    std::vector<int8_t> alignments;
    std::vector<int> columnOf;
};

// The number of a height or width code's argument, at its size, and whether
// it is relative ("1.4x"); false when it is no number above 0.
bool SizeCodeNumber(QStringView arg, double& v, bool& relative)
{
    relative = arg.endsWith(u'x') || arg.endsWith(u'X');
    bool ok = false;
    v = std::fabs((relative ? arg.chopped(1) : arg).toDouble(&ok));
    return ok && v > 0 && std::isfinite(v);
}

// The number of a height code's argument ("1.4x" relative, "2.5" in the
// text's units), as a factor of the height `now` over the MTEXT's `height`;
// `now` itself when it is no height.
double HeightCode(QStringView arg, double now, double height)
{
    double v = 0;
    bool relative = false;
    if (!SizeCodeNumber(arg, v, relative))
        return now;
    if (relative)
        return std::isfinite(now * v) ? now * v : now;
    return height > 0 && std::isfinite(v / height) ? v / height : now;
}

// The width factor a width code's argument sets ("0.7" itself, "1.2x" of
// the factor `now`); `now` itself when it is no factor.
double WidthCode(QStringView arg, double now)
{
    double v = 0;
    bool relative = false;
    if (!SizeCodeNumber(arg, v, relative))
        return now;
    const double factor = relative ? now * v : v;
    return std::isfinite(factor) && factor > 0 ? factor : now;
}

// The paragraph alignment a "\p" code's options set ("xqc", "i-3,l3,qr"):
// 0 left, 1 centre, 2 right; justified and distributed lines stand as left
// ones; "q*" or a letter the format does not know gives the attachment's
// (-1). The options from a tab stop list on are its stops.
int8_t ParagraphCode(QStringView arg, int8_t now)
{
    for (qsizetype j = 0; j + 1 < arg.size() && arg[j] != u't'; ++j) {
        if (arg[j] != u'q')
            continue;
        switch (arg[j + 1].unicode()) {
        case 'l':
        case 'j':
        case 'd': return 0;
        case 'c': return 1;
        case 'r': return 2;
        default: return -1;
        }
    }
    return now;
}

// The lines of `s`; with `kept`, what the codes leave of each line besides
// its text (an MTEXT's, of height `height`).
QStringList Reduce(QStringView s, Codes codes, LineCodes* kept = nullptr, double height = 0)
{
    QStringList lines;
    QString cur;
    std::vector<qsizetype> fixed;
    std::vector<double> heights, widths;
    std::vector<uint8_t> strokes;
    // The height over the MTEXT's, the width factor and the strokes, each
    // brace's on a stack of its own; the paragraph alignment, which holds
    // until a code changes it.
    double factor = 1, width = 1;
    uint8_t stroke = 0;
    std::vector<std::tuple<double, double, uint8_t>> outer;
    int8_t alignment = -1;
    int column = 0;
    const auto endLine = [&] {
        lines << cur;
        cur.clear();
        if (kept != nullptr) {
            heights.resize(size_t(lines.back().size()), factor);
            widths.resize(size_t(lines.back().size()), width);
            strokes.resize(size_t(lines.back().size()), stroke);
            kept->fixed.push_back(std::exchange(fixed, {}));
            kept->heights.push_back(std::exchange(heights, {}));
            kept->widths.push_back(std::exchange(widths, {}));
            kept->strokes.push_back(std::exchange(strokes, {}));
            kept->endHeights.push_back(factor);
            kept->endWidths.push_back(width);
            kept->alignments.push_back(alignment);
            kept->columnOf.push_back(column);
        }
    };
    cur.reserve(s.size());
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        // What the step before appended stands at the height, width and
        // under the strokes it was made at: a step that changes them
        // appends nothing.
        if (kept != nullptr) {
            heights.resize(size_t(cur.size()), factor);
            widths.resize(size_t(cur.size()), width);
            strokes.resize(size_t(cur.size()), stroke);
        }
        const QChar c = s[i];
        qsizetype length = 0;
        if (c == u'\\' && Escape(s, i, cur, length)) {
            i += length;
            continue;
        }
        uint8_t toggle = 0;
        if (codes != Codes::Escapes && c == u'%' && PercentCode(s, i, codes == Codes::MText, cur, toggle)) {
            // A TEXT's toggle turns its stroke on or off; an MTEXT draws
            // its strokes by its own codes and drops these.
            if (codes == Codes::Text)
                stroke ^= toggle;
            i += 3;
            continue;
        }
        if (codes != Codes::Escapes && c == u'^' && i + 1 < n) {
            const char16_t next = s[i + 1].unicode();
            if (next == u' ') {
                cur += u'^';
                i += 2;
                continue;
            }
            if (IsCaretControl(next)) {
                // A line feed breaks an MTEXT's line; in a text of one line
                // it, and every other control character, shows as a blank.
                if (codes == Codes::MText && next - 0x40 == u'\n') {
                    endLine();
                } else {
                    cur += u' ';
                }
                i += 2;
                continue;
            }
        }
        if (codes != Codes::MText) {
            cur += c;
            ++i;
            continue;
        }
        if (c == u'{' || c == u'}') {
            if (c == u'{') {
                outer.emplace_back(factor, width, stroke);
            } else if (!outer.empty()) {
                std::tie(factor, width, stroke) = outer.back();
                outer.pop_back();
            }
            ++i;
            continue;
        }
        if (c != u'\\' || i + 1 >= n) {
            cur += c;
            ++i;
            continue;
        }
        const QChar code = s[i + 1];
        switch (code.unicode()) {
        case 'P': // a new paragraph
            endLine();
            i += 2;
            break;
        case 'N': // a new column, a new line where there is none to come
            endLine();
            if (kept != nullptr && column + 1 < kept->columns)
                ++column;
            i += 2;
            break;
        case '~':
            fixed.push_back(cur.size());
            cur += u' ';
            i += 2;
            break;
        case '\\':
        case '{':
        case '}':
            cur += code;
            i += 2;
            break;
        case 'L': // underline, overline and strike-through on and off
        case 'l':
        case 'O':
        case 'o':
        case 'K':
        case 'k': {
            const char16_t on = code.toUpper().unicode();
            const uint8_t bit = on == u'L' ? StrokeUnder : on == u'O' ? StrokeOver : StrokeThrough;
            stroke = code == QChar(on) ? uint8_t(stroke | bit) : uint8_t(stroke & ~bit);
            i += 2;
            break;
        }
        case 'S': {
            // Stacked text: its two parts side by side.
            const qsizetype end = AfterArgument(s, i + 2);
            QStringView parts = s.sliced(i + 2, end - (i + 2));
            if (parts.endsWith(u';'))
                parts.chop(1);
            for (QChar p : parts)
                cur += (p == u'^' || p == u'#') ? QChar(u'/') : p;
            i = end;
            break;
        }
        case 'H': // the height and the width factor, to the end of their braces
        case 'W':
        case 'p': { // the paragraph's properties, to the next code of its own
            const qsizetype end = AfterArgument(s, i + 2);
            QStringView arg = s.sliced(i + 2, end - (i + 2));
            if (arg.endsWith(u';'))
                arg.chop(1);
            if (code == u'H')
                factor = HeightCode(arg, factor, height);
            else if (code == u'W')
                width = WidthCode(arg, width);
            else
                alignment = ParagraphCode(arg, alignment);
            i = end;
            break;
        }
        case 'f': // font, obliquing, tracking, alignment in the line and
        case 'F': // colour: each to its ';'
        case 'Q':
        case 'T':
        case 'A':
        case 'C':
        case 'c':
        case 'X':
            i = code == u'X' ? i + 2 : AfterArgument(s, i + 2);
            break;
        default:
            // No code: the backslash is the text's own.
            cur += c;
            ++i;
            break;
        }
    }
    endLine();
    return lines;
}

// A paragraph broken into lines of at most `width`: at its blanks (but the
// fixed ones), which the break takes, and between two full-width
// characters. The program's width rule adds up its characters' widths (the
// styles an MTEXT claims have no pitch), so a line is as wide as its words
// and the blanks between them, each word as wide as the height and width
// factor of its first character make it (`heights`, over the height
// `runWidth` measures at, and `widths`; all 1 when empty). A word wider than
// `width` stands alone. Each line goes to `out` with the height and width
// factor of its first word, an empty one with `endHeight` and `endWidth`,
// and with the strokes of its units (`strokes` those of the paragraph's).
void Wrap(const QString& p, const std::vector<qsizetype>& fixed, const std::vector<double>& heights,
          const std::vector<double>& widths, const std::vector<uint8_t>& strokes, double endHeight, double endWidth,
          double width, const TextRunWidth& runWidth, QStringList& out, std::vector<double>& outHeights,
          std::vector<double>& outWidths, std::vector<std::vector<uint8_t>>& outStrokes)
{
    const auto sizeAt = [&](qsizetype u) {
        return (heights.empty() ? 1.0 : heights[size_t(u)]) * (widths.empty() ? 1.0 : widths[size_t(u)]);
    };
    // A line that comes out as wide as the column, give or take rounding,
    // fits it.
    const double fits = width + width * kOnSegmentTolerance;
    QString line, blanks, word;
    qsizetype wordFrom = 0, blanksFrom = 0;
    double lineWidth = 0, lineHeight = endHeight, lineFactor = endWidth;
    std::vector<uint8_t> lineStrokes;
    const auto strokesOf = [&](qsizetype from, qsizetype units) {
        const auto at = strokes.begin() + from;
        lineStrokes.insert(lineStrokes.end(), at, at + units);
    };
    bool started = false; // the line holds a word
    const auto takeWord = [&] {
        if (word.isEmpty())
            return;
        const double w = runWidth(word) * sizeAt(wordFrom);
        const double gap = started && !blanks.isEmpty() ? runWidth(blanks) * sizeAt(blanksFrom) : 0;
        if (started && lineWidth + gap + w > fits) {
            out << line;
            outHeights.push_back(lineHeight);
            outWidths.push_back(lineFactor);
            outStrokes.push_back(std::exchange(lineStrokes, {}));
            line.clear();
            lineWidth = 0;
            started = false;
        }
        if (started) {
            strokesOf(blanksFrom, blanks.size());
            line += blanks;
            lineWidth += gap;
        } else {
            lineHeight = heights.empty() ? 1.0 : heights[size_t(wordFrom)];
            lineFactor = widths.empty() ? 1.0 : widths[size_t(wordFrom)];
        }
        strokesOf(wordFrom, word.size());
        line += word;
        lineWidth += w;
        started = true;
        blanks.clear();
        word.clear();
    };
    size_t nextFixed = 0;
    bool lastWide = false;
    for (qsizetype u = 0; u < p.size();) {
        const bool pair = IsHighSurrogateUnit(p[u].unicode()) && u + 1 < p.size() &&
                          IsLowSurrogateUnit(p[u + 1].unicode());
        const qsizetype units = pair ? 2 : 1;
        while (nextFixed < fixed.size() && fixed[nextFixed] < u)
            ++nextFixed;
        const bool fixedBlank = nextFixed < fixed.size() && fixed[nextFixed] == u;
        if (p[u] == u' ' && !fixedBlank) {
            takeWord();
            // Blanks before the first word stand before nothing.
            if (started) {
                if (blanks.isEmpty())
                    blanksFrom = u;
                blanks += u' ';
            }
            lastWide = false;
        } else {
            const QStringView c = QStringView(p).sliced(u, units);
            const bool wide = IsWideFirstChar(c.toString());
            if (wide && lastWide)
                takeWord();
            if (word.isEmpty())
                wordFrom = u;
            word += c;
            lastWide = wide;
        }
        u += units;
    }
    takeWord();
    out << line;
    outHeights.push_back(started ? lineHeight : endHeight);
    outWidths.push_back(started ? lineFactor : endWidth);
    outStrokes.push_back(std::move(lineStrokes));
}

// The height or width factor of a line that is not wrapped: its first
// character's that is no blank (of `values`, one a unit); the one at its
// end when it has none.
double AtFirstCharacter(const QString& line, const std::vector<double>& values, double atEnd)
{
    for (qsizetype u = 0; u < line.size(); ++u)
        if (line[u] != u' ')
            return values[size_t(u)];
    return atEnd;
}

} // namespace

uint32_t CodePageOfName(QByteArrayView name)
{
    const QByteArray upper = name.toByteArray().trimmed().toUpper();
    uint32_t codePage = 0;
    if (const uint32_t ansi = NumberAfter(upper, "ANSI_"))
        codePage = ansi;
    else if (const uint32_t dos = NumberAfter(upper, "DOS"))
        codePage = dos;
    else if (const uint32_t iso = NumberAfter(upper, "ISO8859-"); iso >= 1 && iso <= 16)
        codePage = 28590 + iso;
    else if (upper == "BIG5")
        codePage = 950;
    else if (upper == "GB2312")
        codePage = 936;
    else if (upper == "KSC5601")
        codePage = 949;
    else if (upper == "JOHAB")
        codePage = 1361;
    if (codePage == 0 || codePage == 932 || !DecodesKeepingAscii(codePage))
        return 932;
    return codePage;
}

QString DecodeCodePage(QByteArrayView bytes, uint32_t codePage)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    if (codePage == 932)
        return platform::FromCp932(bytes);
    return MultiByteToUnicodeCP(AnsiText{bytes.toByteArray(), codePage}, codePage);
}

QString DecodeEscapes(QStringView value)
{
    if (!value.contains(u'\\'))
        return value.toString();
    return Reduce(value, Codes::Escapes).front();
}

QString PlainText(QStringView value)
{
    if (!HasTextCodes(value))
        return value.toString();
    return Reduce(value, Codes::Text).front();
}

MTextLine TextLine(QStringView value, double height)
{
    if (!HasTextCodes(value))
        return {value.toString(), height};
    LineCodes codes;
    MTextLine line{Reduce(value, Codes::Text, &codes).front(), height};
    std::vector<uint8_t>& strokes = codes.strokes.front();
    if (std::any_of(strokes.begin(), strokes.end(), [](uint8_t b) { return b != 0; }))
        line.strokes = std::move(strokes);
    return line;
}

std::vector<MTextLine> MTextLines(QStringView value, double height, double columnWidth,
                                  const TextRunWidth& runWidth, int columns)
{
    LineCodes codes;
    codes.columns = columns;
    const QStringList paragraphs = Reduce(value, Codes::MText, &codes, height);
    const bool wrapped = columnWidth > 0 && runWidth;
    std::vector<MTextLine> lines;
    lines.reserve(size_t(paragraphs.size()));
    QStringList texts;
    std::vector<double> heights, widths;
    std::vector<std::vector<uint8_t>> strokes;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const size_t at = size_t(i);
        texts.clear();
        heights.clear();
        widths.clear();
        strokes.clear();
        if (wrapped) {
            Wrap(paragraphs[i], codes.fixed[at], codes.heights[at], codes.widths[at], codes.strokes[at],
                 codes.endHeights[at], codes.endWidths[at], columnWidth, runWidth, texts, heights, widths, strokes);
        } else {
            texts << paragraphs[i];
            heights.push_back(AtFirstCharacter(paragraphs[i], codes.heights[at], codes.endHeights[at]));
            widths.push_back(AtFirstCharacter(paragraphs[i], codes.widths[at], codes.endWidths[at]));
            strokes.push_back(std::move(codes.strokes[at]));
        }
        for (qsizetype j = 0; j < texts.size(); ++j) {
            std::vector<uint8_t>& over = strokes[size_t(j)];
            if (std::all_of(over.begin(), over.end(), [](uint8_t b) { return b == 0; }))
                over.clear();
            lines.push_back({texts[j], height * heights[size_t(j)], codes.alignments[at], codes.columnOf[at],
                             std::move(over), widths[size_t(j)]});
        }
    }
    return lines;
}

QStringList PlainMTextLines(QStringView value, double columnWidth, const TextRunWidth& runWidth)
{
    if (!(columnWidth > 0) || !runWidth)
        return Reduce(value, Codes::MText);
    QStringList lines;
    for (const MTextLine& l : MTextLines(value, 0, columnWidth, runWidth))
        lines << l.text;
    return lines;
}

QString CaretEncoded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20) {
            out += u'^';
            out += QChar(char16_t(c + 0x40));
        } else if (c == u'^' && i + 1 < text.size() && (text[i + 1] == u' ' || IsCaretControl(text[i + 1].unicode()))) {
            out += QStringLiteral("^ ");
        } else {
            out += text[i];
        }
    }
    return out;
}

QString EscapeForCp932(QStringView text, std::vector<char32_t>* escaped)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate())
            units = 2;
        const QStringView ch = text.sliced(i, units);
        // Code page 932 writes "?" for what it cannot hold.
        if (c < 0x80 || platform::ToCp932(ch) != "?") {
            out += ch;
        } else {
            const char32_t code = units == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : char32_t(c);
            for (const QChar unit : ch)
                out += QStringLiteral("\\U+%1").arg(uint(unit.unicode()), 4, 16, QLatin1Char('0')).toUpper();
            if (escaped != nullptr && std::find(escaped->begin(), escaped->end(), code) == escaped->end())
                escaped->push_back(code);
        }
        i += units;
    }
    return out;
}

QString DiameterMarksCoded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (platform::IsDiameterMark(c.unicode()))
            out += QLatin1String("%%c");
        else
            out += c;
    }
    return out;
}

} // namespace dxf
