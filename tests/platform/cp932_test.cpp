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

TEST(Cp932, DamagedBytesDecodeWithoutLoss)
{
    EXPECT_EQ(FromCp932(bytes({'a', 0x82})), QString("a?")) << "a lead byte at the end";
    EXPECT_EQ(FromCp932(bytes({0x82, 0x20, 'b'})), QString("? b"));
    const QString long_text = QString(1000, QChar(0x56F3)); // 図
    EXPECT_EQ(FromCp932(ToCp932(long_text)), long_text) << "longer than one buffer";
}

} // namespace cp932_test
