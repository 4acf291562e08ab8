/*
 * Measures, cuts and converts Japanese text held as UTF-16, and decodes stored bytes into it.
 * Constant tables checked or built at compile time drive the width classes and the kana
 * conversions; the routines keep no state between calls. Cutting by characters goes through
 * CharRangeToUnits, while the width tests and the code page 932 replacements work on code points,
 * with surrogate pairs joined. Decoding picks a converter by code page number and leaves the less
 * common pages to iconv.
 */
#include "kernel/text/jtext_utils.h"

#include "kernel/numbers.h"
#include "platform/cp932.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <iterator>
#include <cerrno>
#include <iconv.h>
#include <string>

namespace {

constexpr uint32_t kSystemCodePage = 932;

// ---------------------------------------------------------------- widths ---

struct WidthRange {
    uint32_t lo;
    uint32_t hi;
    EastAsianWidth cls;
};

constexpr EastAsianWidth F = EastAsianWidth::F;
constexpr EastAsianWidth W = EastAsianWidth::W;
constexpr EastAsianWidth H = EastAsianWidth::H;
constexpr EastAsianWidth Na = EastAsianWidth::Na;
constexpr EastAsianWidth A = EastAsianWidth::A;

// Sorted, disjoint, inclusive ranges; every code point outside them is N.
constexpr WidthRange kWidthRanges[] = {
    {0x0020, 0x007E, Na}, {0x00A1, 0x00A1, A}, {0x00A2, 0x00A3, Na}, {0x00A4, 0x00A4, A},
    {0x00A5, 0x00A6, Na}, {0x00A7, 0x00A8, A}, {0x00AA, 0x00AA, A}, {0x00AC, 0x00AC, Na},
    {0x00AD, 0x00AE, A}, {0x00AF, 0x00AF, Na}, {0x00B0, 0x00B4, A}, {0x00B6, 0x00BA, A},
    {0x00BC, 0x00BF, A}, {0x00C6, 0x00C6, A}, {0x00D0, 0x00D0, A}, {0x00D7, 0x00D8, A},
    {0x00DE, 0x00E1, A}, {0x00E6, 0x00E6, A}, {0x00E8, 0x00EA, A}, {0x00EC, 0x00ED, A},
    {0x00F0, 0x00F0, A}, {0x00F2, 0x00F3, A}, {0x00F7, 0x00FA, A}, {0x00FC, 0x00FC, A},
    {0x00FE, 0x00FE, A}, {0x0101, 0x0101, A}, {0x0111, 0x0111, A}, {0x0113, 0x0113, A},
    {0x011B, 0x011B, A}, {0x0126, 0x0127, A}, {0x012B, 0x012B, A}, {0x0131, 0x0133, A},
    {0x0138, 0x0138, A}, {0x013F, 0x0142, A}, {0x0144, 0x0144, A}, {0x0148, 0x014B, A},
    {0x014D, 0x014D, A}, {0x0152, 0x0153, A}, {0x0166, 0x0167, A}, {0x016B, 0x016B, A},
    {0x01CE, 0x01CE, A}, {0x01D0, 0x01D0, A}, {0x01D2, 0x01D2, A}, {0x01D4, 0x01D4, A},
    {0x01D6, 0x01D6, A}, {0x01D8, 0x01D8, A}, {0x01DA, 0x01DA, A}, {0x01DC, 0x01DC, A},
    {0x0251, 0x0251, A}, {0x0261, 0x0261, A}, {0x02C4, 0x02C4, A}, {0x02C7, 0x02C7, A},
    {0x02C9, 0x02CB, A}, {0x02CD, 0x02CD, A}, {0x02D0, 0x02D0, A}, {0x02D8, 0x02DB, A},
    {0x02DD, 0x02DD, A}, {0x02DF, 0x02DF, A}, {0x0300, 0x036F, A}, {0x0391, 0x03A1, A},
    {0x03A3, 0x03A9, A}, {0x03B1, 0x03C1, A}, {0x03C3, 0x03C9, A}, {0x0401, 0x0401, A},
    {0x0410, 0x044F, A}, {0x0451, 0x0451, A}, {0x1100, 0x1159, W}, {0x115F, 0x115F, W},
    {0x2010, 0x2010, A}, {0x2013, 0x2016, A}, {0x2018, 0x2019, A}, {0x201C, 0x201D, A},
    {0x2020, 0x2022, A}, {0x2024, 0x2027, A}, {0x2030, 0x2030, A}, {0x2032, 0x2033, A},
    {0x2035, 0x2035, A}, {0x203B, 0x203B, A}, {0x203E, 0x203E, A}, {0x2074, 0x2074, A},
    {0x207F, 0x207F, A}, {0x2081, 0x2084, A}, {0x20A9, 0x20A9, H}, {0x20AC, 0x20AC, A},
    {0x2103, 0x2103, A}, {0x2105, 0x2105, A}, {0x2109, 0x2109, A}, {0x2113, 0x2113, A},
    {0x2116, 0x2116, A}, {0x2121, 0x2122, A}, {0x2126, 0x2126, A}, {0x212B, 0x212B, A},
    {0x2153, 0x2154, A}, {0x215B, 0x215E, A}, {0x2160, 0x216B, A}, {0x2170, 0x2179, A},
    {0x2190, 0x2199, A}, {0x21B8, 0x21B9, A}, {0x21D2, 0x21D2, A}, {0x21D4, 0x21D4, A},
    {0x21E7, 0x21E7, A}, {0x2200, 0x2200, A}, {0x2202, 0x2203, A}, {0x2207, 0x2208, A},
    {0x220B, 0x220B, A}, {0x220F, 0x220F, A}, {0x2211, 0x2211, A}, {0x2215, 0x2215, A},
    {0x221A, 0x221A, A}, {0x221D, 0x2220, A}, {0x2223, 0x2223, A}, {0x2225, 0x2225, A},
    {0x2227, 0x222C, A}, {0x222E, 0x222E, A}, {0x2234, 0x2237, A}, {0x223C, 0x223D, A},
    {0x2248, 0x2248, A}, {0x224C, 0x224C, A}, {0x2252, 0x2252, A}, {0x2260, 0x2261, A},
    {0x2264, 0x2267, A}, {0x226A, 0x226B, A}, {0x226E, 0x226F, A}, {0x2282, 0x2283, A},
    {0x2286, 0x2287, A}, {0x2295, 0x2295, A}, {0x2299, 0x2299, A}, {0x22A5, 0x22A5, A},
    {0x22BF, 0x22BF, A}, {0x2312, 0x2312, A}, {0x2329, 0x232A, W}, {0x2460, 0x24E9, A},
    {0x24EB, 0x254B, A}, {0x2550, 0x2573, A}, {0x2580, 0x258F, A}, {0x2592, 0x2595, A},
    {0x25A0, 0x25A1, A}, {0x25A3, 0x25A9, A}, {0x25B2, 0x25B3, A}, {0x25B6, 0x25B7, A},
    {0x25BC, 0x25BD, A}, {0x25C0, 0x25C1, A}, {0x25C6, 0x25C8, A}, {0x25CB, 0x25CB, A},
    {0x25CE, 0x25D1, A}, {0x25E2, 0x25E5, A}, {0x25EF, 0x25EF, A}, {0x2605, 0x2606, A},
    {0x2609, 0x2609, A}, {0x260E, 0x260F, A}, {0x2614, 0x2615, A}, {0x261C, 0x261C, A},
    {0x261E, 0x261E, A}, {0x2640, 0x2640, A}, {0x2642, 0x2642, A}, {0x2660, 0x2661, A},
    {0x2663, 0x2665, A}, {0x2667, 0x266A, A}, {0x266C, 0x266D, A}, {0x266F, 0x266F, A},
    {0x273D, 0x273D, A}, {0x2776, 0x277F, A}, {0x27E6, 0x27ED, Na}, {0x2985, 0x2986, Na},
    {0x2E80, 0x2E99, W}, {0x2E9B, 0x2EF3, W}, {0x2F00, 0x2FD5, W}, {0x2FF0, 0x2FFB, W},
    {0x3000, 0x3000, F}, {0x3001, 0x303E, W}, {0x3041, 0x3096, W}, {0x3099, 0x30FF, W},
    {0x3105, 0x312D, W}, {0x3131, 0x318E, W}, {0x3190, 0x31B7, W}, {0x31C0, 0x31E3, W},
    {0x31F0, 0x321E, W}, {0x3220, 0x3243, W}, {0x3250, 0x32FE, W}, {0x3300, 0x4DB5, W},
    {0x4E00, 0x9FC3, W}, {0xA000, 0xA48C, W}, {0xA490, 0xA4C6, W}, {0xAC00, 0xD7A3, W},
    {0xE000, 0xF8FF, A}, {0xF900, 0xFA2D, W}, {0xFA30, 0xFA6A, W}, {0xFA70, 0xFAD9, W},
    {0xFE00, 0xFE0F, A}, {0xFE10, 0xFE19, W}, {0xFE30, 0xFE52, W}, {0xFE54, 0xFE66, W},
    {0xFE68, 0xFE6B, W}, {0xFF01, 0xFF60, F}, {0xFF61, 0xFFBE, H}, {0xFFC2, 0xFFC7, H},
    {0xFFCA, 0xFFCF, H}, {0xFFD2, 0xFFD7, H}, {0xFFDA, 0xFFDC, H}, {0xFFE0, 0xFFE6, F},
    {0xFFE8, 0xFFEE, H}, {0xFFFD, 0xFFFD, A}, {0x20000, 0x2FFFD, W}, {0x30000, 0x3FFFD, W},
    {0xE0100, 0xE01EF, A},
};

// The binary search in EastAsianWidthClass drops half of the remaining table at each step and
// would miss entries if the order were broken. This check runs in the compiler, so a misplaced new
// range stops the build.
constexpr bool widthRangesSorted()
{
    for (size_t i = 1; i < std::size(kWidthRanges); ++i)
        if (kWidthRanges[i].lo <= kWidthRanges[i - 1].hi || kWidthRanges[i].lo > kWidthRanges[i].hi)
            return false;
    return true;
}
static_assert(widthRangesSorted(), "width ranges must be sorted and disjoint");

// ------------------------------------------------------ half/full width ---

// The full-width counterparts of the half-width katakana and kana signs
// U+FF61 .. U+FF9F, in order. The two voicing marks stand alone as the
// spacing marks.
constexpr char16_t kHalfKanaToFull[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,
};
constexpr char16_t kHalfKanaFirst = 0xFF61;
constexpr char16_t kHalfKanaLast = 0xFF9F;
// 0xFF9F - 0xFF61 + 1 = 63 entries. ToFullWidth and makeKanaHalfForms index the table by distance
// from the first unit without a bounds check, so a missing entry would shift or overrun the
// lookups.
static_assert(std::size(kHalfKanaToFull) == kHalfKanaLast - kHalfKanaFirst + 1);

constexpr char16_t kHalfVoiced = 0xFF9E;     // ﾞ
constexpr char16_t kHalfSemiVoiced = 0xFF9F; // ﾟ

// Voiced and semi-voiced katakana and their two half-width units.
struct VoicedKana {
    // Base and mark identify an entry only together: 0x30D0 and 0x30D1 share the base 0xFF8A and
    // differ in the mark.
    char16_t full;
    char16_t base;
    char16_t mark;
};
constexpr VoicedKana kVoicedKana[] = {
    {0x30AC, 0xFF76, 0xFF9E}, {0x30AE, 0xFF77, 0xFF9E}, {0x30B0, 0xFF78, 0xFF9E},
    {0x30B2, 0xFF79, 0xFF9E}, {0x30B4, 0xFF7A, 0xFF9E}, {0x30B6, 0xFF7B, 0xFF9E},
    {0x30B8, 0xFF7C, 0xFF9E}, {0x30BA, 0xFF7D, 0xFF9E}, {0x30BC, 0xFF7E, 0xFF9E},
    {0x30BE, 0xFF7F, 0xFF9E}, {0x30C0, 0xFF80, 0xFF9E}, {0x30C2, 0xFF81, 0xFF9E},
    {0x30C5, 0xFF82, 0xFF9E}, {0x30C7, 0xFF83, 0xFF9E}, {0x30C9, 0xFF84, 0xFF9E},
    {0x30D0, 0xFF8A, 0xFF9E}, {0x30D1, 0xFF8A, 0xFF9F}, {0x30D3, 0xFF8B, 0xFF9E},
    {0x30D4, 0xFF8B, 0xFF9F}, {0x30D6, 0xFF8C, 0xFF9E}, {0x30D7, 0xFF8C, 0xFF9F},
    {0x30D9, 0xFF8D, 0xFF9E}, {0x30DA, 0xFF8D, 0xFF9F}, {0x30DC, 0xFF8E, 0xFF9E},
    {0x30DD, 0xFF8E, 0xFF9F}, {0x30F4, 0xFF73, 0xFF9E}, {0x30F7, 0xFF9C, 0xFF9E},
    {0x30FA, 0xFF66, 0xFF9E},
};

// Half-width form of the units U+3000 .. U+30FF: one unit, or a base and a
// mark for the voiced kana; 0 where there is none.
struct HalfForm {
    char16_t base = 0;
    char16_t mark = 0;
};
// Inverts kHalfKanaToFull at compile time. 0xFF76 is entry 21 there, which is 0x30AB, so slot 0xAB
// receives 0xFF76 with no mark; the voiced 0x30AC gets 0xFF76 and 0xFF9E from kVoicedKana. Every
// full form in both tables must lie in U+3000 .. U+30FF, since its distance from 0x3000 is the
// slot.
constexpr std::array<HalfForm, 0x100> makeKanaHalfForms()
{
    std::array<HalfForm, 0x100> t{};
    for (char16_t h = kHalfKanaFirst; h <= kHalfKanaLast; ++h)
        t[kHalfKanaToFull[h - kHalfKanaFirst] - 0x3000] = {h, 0};
    // The combining voicing marks narrow as the spacing ones do.
    t[0x3099 - 0x3000] = {kHalfVoiced, 0};
    t[0x309A - 0x3000] = {kHalfSemiVoiced, 0};
    t[0x3000 - 0x3000] = {u' ', 0};
    for (const VoicedKana& v : kVoicedKana)
        t[v.full - 0x3000] = {v.base, v.mark};
    // Slots that nothing filled keep base 0, which ToHalfWidth takes as "leave the unit alone";
    // hiragana such as U+3042 pass through that way.
    return t;
}
constexpr std::array<HalfForm, 0x100> kKanaHalfForms = makeKanaHalfForms();

// ASCII that the Japanese locale widens to the typographic forms rather than
// to the full-width ASCII block.
constexpr char16_t fullFormOfAscii(char16_t c)
{
    // The default moves a unit by the fixed distance between the two blocks: 0x41 becomes 0xFF21.
    // The space needs its own case because 0x20 + 0xFEE0 is 0xFF00, just before the full-width
    // block. The caller passes only 0x20 .. 0x7E.
    switch (c) {
    case u'"': return 0x201D;  // ”
    case u'\'': return 0x2019; // ’
    case u'`': return 0x2018;  // ‘
    case u'\\': return 0xFFE5; // ￥
    case u' ': return 0x3000;
    default: return static_cast<char16_t>(c + 0xFEE0);
    }
}

// The upper bound stops before the two voicing marks, which end the half-width range, so a mark is
// never taken as the base of another mark.
bool isHalfKanaBase(char16_t c) { return c >= kHalfKanaFirst && c < kHalfVoiced; }

// The composed kana for a half-width base and a voicing mark, or 0.
char16_t composeVoiced(char16_t base, char16_t mark)
{
    // Many bases take no mark: 0xFF71 with 0xFF9E finds no entry, and the caller then converts the
    // two units separately.
    for (const VoicedKana& v : kVoicedKana)
        if (v.base == base && v.mark == mark)
            return v.full;
    return 0;
}

// ----------------------------------------------------------- code pages ---

QString decodeWithIconv(const QByteArray& bytes, const char* encoding)
{
    // Naming the byte order keeps iconv from putting a byte order mark in front of the output,
    // which would otherwise end up in the text.
    iconv_t cd = iconv_open("UTF-16LE", encoding);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QString out;
    std::string buf(4096, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char* o = buf.data();
        size_t oLeft = buf.size();
        // iconv moves in and inLeft past what it has consumed, so the next round resumes there,
        // while the output pointer starts afresh at the head of buf.
        const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        const size_t produced = buf.size() - oLeft;
        // This comes before the error test because a failing call may already have converted
        // characters, and those would be lost. Two bytes make one UTF-16 unit, hence the halving.
        out += QStringView(reinterpret_cast<const char16_t*>(buf.data()),
                           static_cast<qsizetype>(produced / 2));
        if (r == static_cast<size_t>(-1)) {
            // The output buffer is full, which is no fault in the input: its content has been
            // taken over, so the loop goes on with the same input position. The buffer holds far
            // more than one character, so each round advances.
            if (errno == E2BIG)
                continue;
            // A byte the code page does not define: mark it and go on after it.
            out += u'?';
            // Stepping over a single byte guarantees progress and gives one question mark for each
            // byte skipped. A multi-byte character cut off at the end of the input comes here as
            // well.
            ++in;
            --inLeft;
            // With null arguments iconv returns the converter to its initial state, which matters
            // for encodings with shift sequences such as ISO-2022-JP.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

std::string iconvNameOfCodePage(uint32_t cp)
{
    switch (cp) {
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 12000: return "UTF-32LE";
    case 12001: return "UTF-32BE";
    case 20127: return "ASCII";
    case 20932: return "EUC-JP";
    case 50220:
    case 50221:
    case 50222: return "ISO-2022-JP";
    case 51932: return "EUC-JP";
    case 10001: return "MACJAPANESE";
    default: break;
    }
    // The numbers run in step with the parts of the standard: 28591 gives ISO-8859-1 and 28605
    // gives ISO-8859-15.
    if (cp >= 28591 && cp <= 28606)
        return "ISO-8859-" + std::to_string(cp - 28590);
    // Other pages are asked for by number, 1252 as CP1252. A name iconv does not know fails in
    // iconv_open, and decodeWithIconv then returns an empty text.
    return "CP" + std::to_string(cp);
}

} // namespace

// ------------------------------------------------------------ characters ---

bool IsHighSurrogateUnit(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogateUnit(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

int CharKindAt(const QString& text, int position)
{
    if (text.isEmpty() || position <= 0)
        return 1;
    // The empty text was dealt with above, so it accepts any position; with a non-empty text, the
    // last valid position is its size.
    if (position > text.size())
        throw RangeError("CharKindAt: position beyond the end of the text");
    return IsHighSurrogateUnit(text[position - 1].unicode()) ? 2 : 1;
}

int CharCount(const QString& text)
{
    int count = 0;
    for (QChar c : text) {
        if (c.unicode() == 0)
            break;
        // A pair is counted at its high unit and its low unit adds nothing: the units 0x61,
        // 0xD83D, 0xDE00 make 2 characters.
        if (!IsLowSurrogateUnit(c.unicode()))
            ++count;
    }
    return count;
}

// Walks the text once, with c the number of characters already passed. A high surrogate takes the
// next unit along whatever it is, and a lone low surrogate is a character of its own, so on
// unpaired surrogates the numbering differs from that of CharCount.
CharUnitRange CharRangeToUnits(const QString& text, int start, int count)
{
    CharUnitRange r;
    if (text.isEmpty()) {
        // With no text to walk, each character is taken as one unit: start 3 and count 2 give
        // units 3 to 4. The 64-bit sum cannot overflow before CheckedInt32 receives it.
        r.FirstUnit = start;
        r.LastUnit = CheckedInt32(int64_t(start) + count - 1);
        r.UnitCount = count;
        return r;
    }
    const int64_t len = text.size();
    const int64_t runEnd = int64_t(start) + count; // c + 2 equals this at the run's last character
    int64_t c = 0;
    int64_t i = 1; // 1-based position of the current unit
    // For "abcd" with start 2 and count 2, runEnd is 4: at c = 1 FirstUnit becomes 2, at c = 2 the
    // sum c + 2 meets runEnd and LastUnit becomes 3. A LastUnit other than 0 then ends the loop.
    while (i <= len && text[i - 1].unicode() != 0 && r.LastUnit == 0 && c - start < count) {
        const int64_t first = i;
        if (c + 1 == start)
            r.FirstUnit = static_cast<int32_t>(first);
        bool endOfText = false;
        if (IsHighSurrogateUnit(text[i - 1].unicode())) {
            if (i + 1 <= len)
                ++i; // the pair's second unit, whatever it is
            else
                endOfText = true; // a high surrogate closes the text
        }
        // i already stands on the second unit of a pair here, so the run's end includes the whole
        // pair.
        if (c + 2 == runEnd)
            r.LastUnit = static_cast<int32_t>(i);
        ++c;
        ++i;
        if (endOfText)
            break;
    }
    // When the text runs out before the run's last character, the run is cut at the text's end:
    // "ab" with start 2 and count 5 gives units 2 to 2.
    if (r.LastUnit == 0 && c - start < count)
        r.LastUnit = static_cast<int32_t>(len);
    r.UnitCount = CheckedInt32(int64_t(r.LastUnit) - r.FirstUnit + 1);
    return r;
}

QString CopyByChar(const QString& text, int start, int count)
{
    if (text.isEmpty())
        return {};
    const CharUnitRange r = CharRangeToUnits(text, start, count);
    // UnitCount alone does not show a missing run. For "ab" with start 5 and count 1 the range
    // comes back as FirstUnit 0, LastUnit 2 and UnitCount 3, so FirstUnit has to be tested as
    // well.
    if (r.FirstUnit <= 0 || r.UnitCount <= 0 || r.FirstUnit > text.size())
        return {};
    return text.mid(r.FirstUnit - 1, r.UnitCount);
}

EastAsianWidth EastAsianWidthClass(uint32_t codePoint)
{
    // The search keeps lo inclusive and hi exclusive. U+3042 ends in the range 0x3041 .. 0x3096
    // and is W; U+00A9 falls in the gap between 0x00A8 and 0x00AA, so the interval empties and the
    // result is N.
    size_t lo = 0, hi = std::size(kWidthRanges);
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (codePoint < kWidthRanges[mid].lo)
            hi = mid;
        else if (codePoint > kWidthRanges[mid].hi)
            lo = mid + 1;
        else
            return kWidthRanges[mid].cls;
    }
    return EastAsianWidth::N;
}

bool IsWideCharAtEx(const QString& text, int index, bool ambiguousWide)
{
    if (index < 1)
        return false;
    // The code points as TextToUcs4 gives them, walked without building the
    // array: callers test one character of every text they measure.
    const qsizetype n = text.size();
    int k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        uint32_t cp;
        if (IsHighSurrogateUnit(u)) {
            if (i + 1 < n && IsLowSurrogateUnit(text[i + 1].unicode())) {
                // Each high surrogate covers 1024 code points: 0xD840 with 0xDC0B gives 0x10000 +
                // 0x40 * 1024 + 0xB = 0x2000B. This must stay in step with TextToUcs4, or index
                // would mean different characters in the two.
                cp = 0x10000 + (uint32_t(u) - 0xD800) * 1024 + (uint32_t(text[i + 1].unicode()) - 0xDC00);
                ++i;
            } else {
                continue;
            }
        } else if (IsLowSurrogateUnit(u)) {
            continue;
        } else {
            cp = u;
        }
        // Unpaired surrogates have left through continue before this point, so k counts just the
        // code points that TextToUcs4 would keep.
        if (++k == index) {
            switch (EastAsianWidthClass(cp)) {
            case EastAsianWidth::F:
            case EastAsianWidth::W: return true;
            case EastAsianWidth::A: return ambiguousWide;
            default: return false;
            }
        }
    }
    return false;
}

// Ambiguous characters count as wide here, so a Greek letter such as U+03B1 is full-width.
bool IsWideCharAt(const QString& text, int index) { return IsWideCharAtEx(text, index, true); }

bool IsWideFirstChar(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The second test is for a high surrogate cut away from its pair: IsWideCharAt skips it and
    // answers false, yet it stands for a character outside the basic plane.
    return IsWideCharAt(text, 1) || CharKindAt(text, 1) == 2;
}

// Of a pair tested unit by unit, the high unit answers true and the low unit false, so the pair
// counts as wide once.
bool IsWideUnit(QChar u) { return IsWideFirstChar(QString(u)); }

std::vector<uint32_t> TextToUcs4(const QString& text)
{
    std::vector<uint32_t> out;
    if (text.isEmpty())
        return out;
    // No text gives more code points than it has units, so with one place for the terminator the
    // array is not reallocated while it fills.
    out.reserve(static_cast<size_t>(text.size()) + 1);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (IsHighSurrogateUnit(u)) {
            if (i + 1 < n && IsLowSurrogateUnit(text[i + 1].unicode())) {
                out.push_back(0x10000 + (uint32_t(u) - 0xD800) * 1024
                              + (uint32_t(text[i + 1].unicode()) - 0xDC00));
                ++i;
            }
        } else if (!IsLowSurrogateUnit(u)) {
            out.push_back(u);
        }
    }
    // Zeros inside the text are stored too, so the end is given by the array's size, not by the
    // first 0.
    out.push_back(0);
    return out;
}

QString Ucs4ToText(const std::vector<uint32_t>& codePoints)
{
    if (codePoints.empty() || codePoints[0] == 0)
        return {};
    size_t n = codePoints.size();
    // Just one closing 0 is dropped, the terminator TextToUcs4 adds; a zero before it is part of
    // the text.
    if (codePoints[n - 1] == 0)
        --n;
    QString out;
    out.reserve(static_cast<qsizetype>(n));
    for (size_t i = 0; i < n; ++i) {
        const uint32_t v = codePoints[i];
        if (v < 0x10000) {
            out += QChar(static_cast<char16_t>(v));
        } else {
            // Values past U+10FFFF keep only the low 16 bits of each unit.
            out += QChar(static_cast<char16_t>((0xD800 + ((v - 0x10000) >> 10)) & 0xFFFF));
            // The low ten bits can be taken from v directly because 0x10000 has none of them set.
            // 0x2000B gives 0xD840 from the line above and 0xDC0B here.
            out += QChar(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

QString ToHalfWidth(const QString& text)
{
    // Below the first quotation mark nothing changes: such a text (every
    // text of Latin letters, digits and signs) is its own half-width form.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x2018; }))
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // Narrowing loses distinctions: U+FF02 and U+201D both become the ASCII double quote,
        // which ToFullWidth widens to U+201D. Going there and back need not restore the text.
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out += QChar(static_cast<char16_t>(c - 0xFEE0));
        } else if (c >= 0x3000 && c <= 0x30FF) {
            const HalfForm& h = kKanaHalfForms[c - 0x3000];
            if (h.base == 0) {
                out += qc;
            } else {
                out += QChar(h.base);
                if (h.mark != 0)
                    out += QChar(h.mark);
            }
        } else {
            switch (c) {
            case 0x2018: out += u'`'; break;
            case 0x2019: out += u'\''; break;
            case 0x201C:
            case 0x201D: out += u'"'; break;
            case 0xFFE5: out += u'\\'; break;
            default: out += qc; break;
            }
        }
    }
    return out;
}

QString ToFullWidth(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c <= 0x7E) {
            out += QChar(fullFormOfAscii(c));
        } else if (c >= kHalfKanaFirst && c <= kHalfKanaLast) {
            // The next unit is looked at before the base is written, since a mark may merge into
            // it: 0xFF76, 0xFF9E becomes 0x30AC. Without a composed form, as for 0xFF71, 0xFF9E,
            // the base is written alone and the mark follows in the next round as 0x309B.
            if (isHalfKanaBase(c) && i + 1 < n) {
                const char16_t mark = text[i + 1].unicode();
                if (mark == kHalfVoiced || mark == kHalfSemiVoiced) {
                    if (const char16_t composed = composeVoiced(c, mark)) {
                        out += QChar(composed);
                        ++i;
                        continue;
                    }
                }
            }
            out += QChar(kHalfKanaToFull[c - kHalfKanaFirst]);
        } else {
            out += QChar(c);
        }
    }
    return out;
}

QString Cp932SafeText(const QString& text)
{
    QString s = text;
    // These replacements are one unit for one unit, so they can be made in place on the copy.
    for (QChar& qc : s) {
        switch (qc.unicode()) {
        case 0x2011:
        case 0x2012:
        case 0x2013: qc = QChar(u'-'); break;
        case 0x2014: qc = QChar(char16_t(0x2015)); break;
        case 0x203E: qc = QChar(char16_t(0xFFE3)); break;
        case 0x2212:
        case 0xFE58:
        case 0xFE63: qc = QChar(char16_t(0xFF0D)); break;
        default: break;
        }
    }
    // The second set needs code points because U+20B9F takes two units in UTF-16 and its
    // replacement one. Passing through the array also drops unpaired surrogates from the result.
    std::vector<uint32_t> cps = TextToUcs4(s);
    if (cps.empty())
        return {};
    // The bound leaves out the terminating 0; the array is not empty here, so it has at least that
    // entry.
    for (size_t i = 0; i + 1 < cps.size(); ++i) {
        switch (cps[i]) {
        case 0x525D: cps[i] = 0x5265; break;
        case 0x5861: cps[i] = 0x586B; break;
        case 0x9830: cps[i] = 0x982C; break;
        case 0x20B9F: cps[i] = 0x53F1; break;
        default: break;
        }
    }
    return Ucs4ToText(cps);
}

uint32_t TextCodePage(const AnsiText& text)
{
    if (text.bytes.isEmpty() || text.codePage == 0)
        return kSystemCodePage;
    return text.codePage;
}

QString MultiByteToUnicodeCP(const AnsiText& text, uint32_t codePage)
{
    // The text's own page has to be settled before the switch, which has no case for 0.
    if (codePage == 0)
        codePage = TextCodePage(text);
    if (text.bytes.isEmpty())
        return {};
    switch (codePage) {
    case 932: return platform::FromCp932(text.bytes);
    case 65001: return QString::fromUtf8(text.bytes);
    // The temporary name lives until the end of this full expression, so the pointer from c_str()
    // stays valid throughout the call. Undefined bytes come out as question marks on this path,
    // whereas fromUtf8 puts U+FFFD for malformed input.
    default: return decodeWithIconv(text.bytes, iconvNameOfCodePage(codePage).c_str());
    }
}
