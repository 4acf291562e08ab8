// Files of version-8 writers of the format: strings in the archive's Unicode
// form, read wherever a string is read, and the settings texts those writers
// keep at (0, -1000), kept apart from the drawing and written back by a JWW
// save.

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jww_file.h"

#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"

#include "platform/byte_io.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jww_version8_test {

using namespace jwwtest;
using namespace jwwdraw;

namespace {

const QString kHokke = QStringLiteral(u"ほっけ\U00029E3D"); // the last one CP932 lacks

QByteArray Utf16(const QString& s)
{
    Bytes b;
    for (QChar c : s)
        b.u16(c.unicode());
    return b.b;
}

TEST(JwwStrings, BothFormsWithEveryLengthStep)
{
    const QString units300(300, u'字');
    struct Case {
        const char* what;
        QByteArray bytes;
        JwString expected;
    };
    const Case cases[] = {
        {"code page 932, Byte length", QByteArray("\x03" "abc", 4), "abc"},
        {"code page 932, Word length",
         Bytes().u8(0xFF).u16(300).b + QByteArray(300, 'w'), QByteArray(300, 'w')},
        {"code page 932, DWord length", Bytes().u8(0xFF).u16(0xFFFF).u32(3).b + "abc", "abc"},
        {"Unicode, empty", Bytes().u8(0xFF).u16(0xFFFE).u8(0).b, JwString::Unicode({})},
        {"Unicode, Byte length", Bytes().u8(0xFF).u16(0xFFFE).u8(5).b + Utf16(kHokke),
         JwString::Unicode(kHokke)},
        {"Unicode, Word length", Bytes().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(300).b + Utf16(units300),
         JwString::Unicode(units300)},
        {"Unicode, DWord length",
         Bytes().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(2).b + Utf16(QStringLiteral("ab")),
         JwString::Unicode(QStringLiteral("ab"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = c.bytes + "next";
        platform::ByteReader r(bytes);
        JwString s;
        ASSERT_TRUE(Jww_ReadCString(r, s));
        EXPECT_EQ(s, c.expected);
        EXPECT_EQ(r.remaining(), 4u) << "the string ends where its length says";
    }

    // Lengths beyond the bytes left fail the read before anything is
    // allocated, and the string read into stays as it was.
    const QByteArray damaged[] = {
        Bytes().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFFu).b + "abc",
        Bytes().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0x80000000u).b + "abcd",
        Bytes().u8(0xFF).u16(0xFFFE).u8(3).b + "abcde", // three units need six bytes
        Bytes().u8(0xFF).u16(0xFFFE).b,                 // cut after the marker
        Bytes().u8(0xFF).u8(0xFE).b,                    // cut inside the marker
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        platform::ByteReader r(bytes);
        JwString s = "kept";
        EXPECT_FALSE(Jww_ReadCString(r, s));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(s, JwString("kept"));
    }
}

TEST(JwwStrings, TheWriterWritesCodePage932WithTheLengthFormsTheReadersTake)
{
    const struct {
        qsizetype size;
        QByteArray prefix;
    } cases[] = {
        {254, Bytes().u8(254).b},
        {255, Bytes().u8(0xFF).u16(255).b},
        {0xFFFD, Bytes().u8(0xFF).u16(0xFFFD).b},
        // A Word of 0xFFFE would be the Unicode marker.
        {0xFFFE, Bytes().u8(0xFF).u16(0xFFFF).u32(0xFFFE).b},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        platform::PieceWriter w(nullptr);
        Jww_WriteCString(w, QByteArray(c.size, 'x'));
        const QByteArray out = w.take();
        EXPECT_EQ(out.left(c.prefix.size()), c.prefix);
        platform::ByteReader r(out);
        JwString back;
        ASSERT_TRUE(Jww_ReadCString(r, back));
        EXPECT_EQ(back, JwString(QByteArray(c.size, 'x')));
    }

    // A Unicode string goes out in code page 932, "?" for what it lacks.
    const QByteArray encoded = platform::ToCp932(kHokke);
    EXPECT_EQ(encoded, platform::ToCp932(u"ほっけ") + "?");
    platform::PieceWriter w(nullptr);
    Jww_WriteCString(w, JwString::Unicode(kHokke));
    EXPECT_EQ(w.take(), QByteArray(1, static_cast<char>(encoded.size())) + encoded);
}

TEST(JwwVersion8, TheFileReadsWholeWithItsStringsAsWritten)
{
    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(Version8File(), doc));
    const JWWHead& h = doc.JWWHd;
    EXPECT_EQ(h.JW_DATA_VERSION, 700u);
    EXPECT_EQ(h.m_strMemo, JwString::Unicode(QStringLiteral("鉄骨詳細図")));
    EXPECT_EQ(h.m_aStrLayName[255], JwString::Unicode(QStringLiteral("壁")));
    EXPECT_EQ(h.m_aStrLayName[0], JwString::Unicode({}));
    EXPECT_EQ(h.m_aStrGLayName[15], JwString::Unicode(QStringLiteral("一階")));
    EXPECT_EQ(h.m_PrtPenSxf[256].m_astrUDColorName, JwString::Unicode(QStringLiteral("udc")));
    EXPECT_EQ(h.m_adMojiKijunZureY[2], SampleProbes().kijunZureY2) << "the header ends in place";

    ASSERT_EQ(doc.JwwSen.size(), 1u);
    ASSERT_EQ(doc.JwwMoji.size(), 2u + Version8Settings().size());
    EXPECT_EQ(doc.JwwMoji[0].m_string.text(), kHokke);
    EXPECT_EQ(doc.JwwMoji[0].m_strFontName.text(), QStringLiteral(u"ＭＳ ゴシック"));
    EXPECT_EQ(doc.JwwMoji[2].m_string.text(), Version8Settings()[0]);
    EXPECT_EQ(doc.JwwMoji[2].m_start_y, Version8SettingY);
    ASSERT_EQ(doc.JwwBlock.size(), 1u);
    CDataList def;
    doc.JwwBlockList.GetBlockList(0, def);
    EXPECT_EQ(def.m_strName.text(), QStringLiteral("窓枠"));
    EXPECT_EQ(doc.JwwBlockList.GetCDataType(0, 0), CDataType::Sen);

    // Written again, every string is in the code page 932 form.
    JwwDocument back;
    ASSERT_TRUE(ReadJwwBytes(FileOf(doc), back));
    EXPECT_EQ(back.JWWHd.m_strMemo, JwString(platform::ToCp932(u"鉄骨詳細図")));
    EXPECT_EQ(back.JwwMoji[1].m_string, JwString(platform::ToCp932(u"壁芯")));
}

// No figure lies below the sheet, where the settings texts stand.
void ExpectOnTheSheet(const Drawing& d)
{
    for (const Rdata& f : d.store->Fdata) {
        const double y = f.ztyp == DrMozi ? f.my1 : f.ztyp == DrTen ? f.ty1 : f.y1;
        EXPECT_GT(y, -10) << "figure of kind " << int(f.ztyp);
    }
}

TEST(JwwVersion8, OpensWithItsFiguresAndKeepsTheSettingsForTheNextSave)
{
    Drawing d;
    QString why;
    ASSERT_TRUE(OpenJwwBytes(Version8File(), d.target(), {}, &why))
        << why.toStdString();
    EXPECT_EQ(d.records.FirstSeta.JwFile_Koment, QStringLiteral("鉄骨詳細図"));
    EXPECT_EQ(d.records.Names.layerName(15, 15), QStringLiteral("壁"));
    EXPECT_EQ(d.records.Names.groupName(15), QStringLiteral("一階"));

    // Two lines (one from the block) and the two texts; the settings are no
    // figures.
    ASSERT_EQ(d.of(DrSen).size(), 2u);
    const std::vector<Rdata> texts = d.of(DrMozi);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(d.text(texts[0]), kHokke);
    EXPECT_EQ(d.text(texts[1]), QStringLiteral("壁芯"));
    EXPECT_EQ(d.store->FStrList.size(), 2);
    ExpectOnTheSheet(d);
    EXPECT_EQ(d.store->JwwSettingTexts.size(), size_t(Version8Settings().size()));

    // Saved as JWW, the settings texts are in the file again as they were,
    // after the drawing's texts.
    JwwDocument original;
    ASSERT_TRUE(ReadJwwBytes(Version8File(), original));
    QByteArray saved;
    ASSERT_TRUE(BuildJwwDrawing(d.source(), saved, &why)) << why.toStdString();
    JwwDocument back;
    ASSERT_TRUE(ReadJwwBytes(saved, back));
    ASSERT_EQ(back.JwwMoji.size(), 2u + Version8Settings().size());
    for (int i = 0; i < Version8Settings().size(); ++i) {
        SCOPED_TRACE(i);
        const CDataMoji& was = original.JwwMoji[2 + i];
        CDataMoji is = back.JwwMoji[2 + i];
        EXPECT_FALSE(is.m_string.isUnicode());
        EXPECT_EQ(is.m_string.text(), was.m_string.text());
        EXPECT_EQ(is.m_strFontName.text(), was.m_strFontName.text());
        // All but the strings' form as the file had it.
        is.m_string = was.m_string;
        is.m_strFontName = was.m_strFontName;
        EXPECT_EQ(is, was);
    }

    // Opened again, they are still kept apart from the figures.
    Drawing again;
    ASSERT_TRUE(OpenJwwBytes(saved, again.target(), {}, &why));
    EXPECT_EQ(again.of(DrMozi).size(), 2u);
    EXPECT_EQ(again.store->FStrList,
              (QStringList{QStringLiteral(u"ほっけ?"), QStringLiteral(u"壁芯")}))
        << "the character code page 932 lacks went out as a question mark";
    EXPECT_EQ(again.store->JwwSettingTexts.size(), size_t(Version8Settings().size()));
    ExpectOnTheSheet(again);

    // A drawing started anew keeps none.
    again.store->All_clear();
    EXPECT_TRUE(again.store->JwwSettingTexts.empty());
}

TEST(JwwVersion8, OnlyASettingAtItsPointIsKeptApart)
{
    const struct {
        const char* what;
        double x, y;
        QString text;
        bool kept;
    } cases[] = {
        {"a setting", 0, -1000, QStringLiteral("Printer_Orientation = 0"), true},
        {"a setting with an empty value", 0, -1000, QStringLiteral("Some_Setting = "), true},
        {"a note at the point", 0, -1000, QStringLiteral("注記"), false},
        {"a formula at the point", 0, -1000, QStringLiteral("A+B = C"), false},
        {"no blanks around the sign", 0, -1000, QStringLiteral("View_Direct2d=1"), false},
        {"a setting beside the point", 0, -999.5, QStringLiteral("View_Direct2d = 1"), false},
        {"a setting at another x", 1, -1000, QStringLiteral("View_Direct2d = 1"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JwwDocument doc = NewDoc();
        doc.JwwMoji.push_back(Moji(c.x, c.y, c.text));
        Drawing d;
        ASSERT_TRUE(Open(doc, d));
        EXPECT_EQ(d.store->JwwSettingTexts.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(d.of(DrMozi).size(), c.kept ? 0u : 1u);
    }
}

} // namespace

} // namespace jww_version8_test
