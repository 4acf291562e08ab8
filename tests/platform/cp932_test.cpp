#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace cp932_test {

using platform::CanEncodeCp932;
using platform::FromCp932;
using platform::ToCp932;

namespace {
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray r;
    for (int x : b)
        r.append(static_cast<char>(x));
    return r;
}
} // namespace

TEST(Cp932, MicrosoftMappingsBothWays)
{
    struct Case { std::initializer_list<int> sjis; char16_t u; };
    const Case cases[] = {
        {{0x81, 0x5F}, 0xFF3C}, // full-width reverse solidus
        {{0x81, 0x60}, 0xFF5E}, // full-width tilde
        {{0x81, 0x7C}, 0xFF0D}, // full-width hyphen-minus
        {{0x82, 0xA0}, 0x3042}, // hiragana a
        {{0xB1}, 0xFF71},       // half-width katakana a
        {{0x5C}, 0x005C},       // the backslash stays a backslash
        {{0x87, 0x40}, 0x2460}, // circled digit one (NEC row 13)
    };
    for (const auto& c : cases) {
        const QByteArray b = bytes(c.sjis);
        const QString s(QChar(c.u));
        EXPECT_EQ(FromCp932(b), s) << std::hex << int(c.u);
        EXPECT_EQ(ToCp932(s), b) << std::hex << int(c.u);
    }
}

TEST(Cp932, StandInsAndUnmappableCharacters)
{
    EXPECT_EQ(ToCp932(u"\u2212"), bytes({0x81, 0x7C})) << "minus sign";
    EXPECT_EQ(ToCp932(u"\u301C"), bytes({0x81, 0x60})) << "wave dash";
    EXPECT_EQ(ToCp932(u"a\u00E9b"), QByteArray("a?b"));
    EXPECT_EQ(ToCp932(u"\U0001F600x"), QByteArray("?x")) << "a surrogate pair is one character";
    EXPECT_EQ(ToCp932(u"\xD800" u"x"), QByteArray("?x")) << "a lone surrogate";
    EXPECT_TRUE(CanEncodeCp932(u"図面ﾃｽﾄ"));
    EXPECT_FALSE(CanEncodeCp932(u"caf\u00E9"));
}

// A diameter mark, which code page 932 lacks, goes into it as the φ that
// Japanese drawings write for it, not as "?": the sign "%%c" of a DXF file
// reads as U+2300, and writers put the empty-set sign and the Latin O with
// stroke for it too. The mark still does not count as held: a file that
// falls back to UTF-8 for what code page 932 cannot hold keeps it.
TEST(Cp932, DiameterMarksAsPhi)
{
    const QByteArray phi2000 = bytes({0x83, 0xD3, '2', '0', '0', '0'});
    EXPECT_EQ(ToCp932(u"\u03C62000"), phi2000) << "φ itself";
    EXPECT_EQ(ToCp932(u"\u23002000"), phi2000) << "diameter sign";
    EXPECT_EQ(ToCp932(u"\u22052000"), phi2000) << "empty-set sign";
    EXPECT_EQ(ToCp932(u"\u00D82000"), phi2000) << "Latin capital O with stroke";
    EXPECT_EQ(ToCp932(u"H-300\u00D7300 \u2300" u"25"),
              ToCp932(u"H-300\u00D7300 \u03C6" u"25")) << "among other text";
    EXPECT_EQ(FromCp932(ToCp932(u"\u23002000")), QStringLiteral(u"\u03C62000"));
    for (const char16_t* s : {u"\u23002000", u"\u2205", u"\u00D8"})
        EXPECT_FALSE(CanEncodeCp932(s)) << "a stand-in is no round trip";
    EXPECT_TRUE(CanEncodeCp932(u"\u03C62000"));
    EXPECT_EQ(ToCp932(u"\u00F8"), QByteArray("?")) << "the small o with stroke is no mark";
}

TEST(Cp932, DamagedBytesDecodeWithoutLoss)
{
    EXPECT_EQ(FromCp932(bytes({'a', 0x82})), QString("a?")) << "a lead byte at the end";
    EXPECT_EQ(FromCp932(bytes({0x82, 0x20, 'b'})), QString("? b"));
    const QString long_text = QString(1000, QChar(0x56F3)); // 図
    EXPECT_EQ(FromCp932(ToCp932(long_text)), long_text) << "longer than one buffer";
}

} // namespace cp932_test
