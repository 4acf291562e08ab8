// Reading JWW files: accepted versions, the header layout of each version,
// record heads and bodies, object tags, block definitions, and damaged
// files, which are refused whole. Every fixture comes from the byte builder.

#include "exchange/jww/jww_file.h"

#include "exchange/jww_fixtures.h"

#include "model/program_records.h"
#include "platform/cp932.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>

namespace jww_reader_test {

using namespace jwwtest;

namespace {

using Head = Bytes::Head;

// True only when the eight record lists are empty and the block list holds neither a definition
// nor a member. Members are counted apart from definitions, so a member left behind without its
// definition shows as well.
bool HasNoRecords(const JwwDocument& d)
{
    return d.JwwSen.empty() && d.JwwEnko.empty() && d.JwwTen.empty() && d.JwwMoji.empty() &&
           d.JwwSolid.empty() && d.JwwBlock.empty() && d.JwwSunpou.empty() &&
           d.JwwImage.empty() && d.JwwBlockList.GetBlockListCount() == 0 &&
           d.JwwBlockList.GetMemberCount() == 0;
}

// A file of one version with one line and the null tag.
QByteArray OneLineFile(uint32_t version, const HeaderProbes& probes = {})
{
    Bytes b;
    b.raw(JwwHeader(version, probes)).count(1);
    // Heads carry the pen width from version 351 on. Written for 230 or 300 it would push the four
    // coordinates after it out of place.
    b.newClass("CDataSen").head(Head{}, version >= 351).line(1, 2, 3, 4);
    b.u16(0);
    return b.b;
}

// Each test gets a folder of its own, removed with the fixture. put() uses one default name, so
// within a test a later put() gives the same path as an earlier one, and a file has to be read
// before the next is put.
class JwwFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString put(const QByteArray& bytes, const QString& name = QStringLiteral("a.jww"))
    {
        const QString p = dir.filePath(name);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a QString.
        EXPECT_TRUE(WriteFile(p, bytes));
        return p;
    }
};

// Both entry points have to agree on the version. 230 is accepted and so are the listed versions
// from 300 up, but the numbers between are not: 231, 250 and 299 are refused just as 229 is, so a
// plain lower limit would not do.
TEST_F(JwwFiles, VersionsAreAcceptedOrRefusedByCheckAndRead)
{
    const struct {
        uint32_t version;
        bool accepted;
    } cases[] = {{230, true},  {300, true},  {351, true},  {420, true},  {600, true},
                 {700, true},  {229, false}, {231, false}, {250, false}, {299, false}};
    HeaderProbes probes;
    probes.memo = platform::ToCp932(u"図面のメモ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const QString file = put(OneLineFile(c.version, probes));

        JwwDocument doc;
        RFirstSeta seta;
        // A value the file does not hold, so that a refused check can be seen to leave the comment
        // untouched.
        seta.JwFile_Koment = QStringLiteral("before");
        EXPECT_EQ(jwwCheck(file, doc, seta), c.accepted);
        EXPECT_EQ(seta.JwFile_Koment, c.accepted ? QStringLiteral("図面のメモ") : QStringLiteral("before"));
        EXPECT_TRUE(doc.JWWHd.m_strMemo.isEmpty()); // emptied again
        // Signature and version are filled in for refused versions too: after a refusal of 250 the
        // document still says 250.
        EXPECT_EQ(doc.JWWHd.head, "JwwData.");
        EXPECT_EQ(doc.JWWHd.JW_DATA_VERSION, c.version);

        JwwDocument read;
        EXPECT_EQ(jwwRead(file, read), c.accepted);
        EXPECT_EQ(read.JwwSen.size(), c.accepted ? 1u : 0u);
        // The read keeps the memo in the document as the file's CP932 bytes, whereas the check
        // hands it over decoded in JwFile_Koment and leaves the document's memo empty.
        EXPECT_EQ(read.JWWHd.m_strMemo, c.accepted ? probes.memo : QByteArray());
        EXPECT_EQ(read.JWWHd.JW_DATA_VERSION, c.version);
    }
}

TEST_F(JwwFiles, MissingOrForeignFilesAreRefused)
{
    // The document starts with a memo and a line in it. Without them, a call that leaves the
    // document alone could not be told from one that empties it.
    JwwDocument doc;
    InitJwwHeader(doc);
    doc.JWWHd.m_strMemo = "kept";
    doc.JwwSen.resize(1);
    RFirstSeta seta;
    seta.JwFile_Koment = QStringLiteral("before");

    // A missing file leaves the document to the check, and empties it for
    // the read.
    const QString missing = dir.filePath(QStringLiteral("none.jww"));
    EXPECT_FALSE(jwwCheck(missing, doc, seta));
    EXPECT_EQ(doc.JWWHd.m_strMemo, "kept");
    EXPECT_EQ(doc.JwwSen.size(), 1u);
    EXPECT_FALSE(jwwCheck(dir.path(), doc, seta)); // a folder
    EXPECT_FALSE(jwwRead(missing, doc));
    EXPECT_TRUE(doc.JWWHd.m_strMemo.isEmpty());
    EXPECT_TRUE(HasNoRecords(doc));

    // Another signature: the check leaves the comment alone.
    QByteArray other = OneLineFile(700);
    // Index 7 is the last of the eight signature bytes, the dot of "JwwData.". Version and records
    // stay valid, so the signature alone is the reason for the refusal.
    other[7] = 'X';
    const QString file = put(other);
    EXPECT_FALSE(jwwCheck(file, doc, seta));
    EXPECT_EQ(seta.JwFile_Koment, QStringLiteral("before"));
    EXPECT_EQ(doc.JWWHd.head, "JwwDataX");
    EXPECT_FALSE(jwwRead(file, doc));
    // Three bytes are fewer than a signature. The read is refused, and head then holds just the
    // bytes that were there.
    EXPECT_FALSE(jwwRead(put(QByteArray("Jww")), doc));
    EXPECT_EQ(doc.JWWHd.head, "Jww");
}

// The header has no field names or offsets to go by, so a field read at the wrong size or in the
// wrong version moves all that follows it. The probes are spread from the memo to the text
// settings near the end, and the line record behind the header shows that the header's whole
// length was consumed.
TEST(JwwHeaderLayout, FieldsSitWhereEachVersionPutsThem)
{
    const HeaderProbes p = SampleProbes();
    // Put into fields before the read. Where a version lacks the field, this value has to survive.
    constexpr uint32_t Kept = 0x1234;
    // The list has both sides of two layout steps, 419 with 420 and 599 with 600, besides versions
    // on either side of 300 and 351.
    for (uint32_t v : {230u, 300u, 351u, 419u, 420u, 500u, 599u, 600u, 700u}) {
        SCOPED_TRACE(v);
        Bytes b;
        b.raw(JwwHeader(v, p)).count(1).newClass("CDataSen").head(Head{}, v >= 351);
        b.line(-11.5, 22.25, 33, -44).u16(0);

        JwwDocument doc;
        InitJwwHeader(doc);
        JWWHead& h = doc.JWWHd;
        // What a file of an older version does not carry keeps its value.
        h.m_dTenkuuZuEnkoR = -1;
        h.m_dZoom[3].m_nZoomJumpGLay = Kept;
        h.m_dZoom[7].m_nZoomJumpGLay = Kept;
        h.m_nMojiBG = Kept;
        h.m_PenSxf[256].m_anPenWidth = Kept;
        h.m_alLType1Sxf[32].m_anPrtTokushuSenPich = Kept;
        h.m_alLType4Sxf[32].m_aadUDLTypePitch[9] = -1;
        ASSERT_TRUE(ReadJwwBytes(b.b, doc));

        const bool v300 = v >= 300, v420 = v >= 420;
        EXPECT_EQ(h.m_strMemo, p.memo);
        EXPECT_EQ(h.m_nZumen, p.zumen);
        EXPECT_EQ(h.GLay[15].m_nLay[15].m_aanLayProtect, p.group15Layer15Protect);
        EXPECT_EQ(h.m_nMaxDrawWid, p.maxDrawWid);
        EXPECT_EQ(h.m_DpMemoriKijunTen_y, p.memoriKijunY);
        EXPECT_EQ(h.m_aStrLayName[255], p.layName255);
        EXPECT_EQ(h.m_aStrGLayName[15], p.gLayName15);
        EXPECT_EQ(h.m_dTenkuuZuEnkoR, v300 ? p.tenkuuEnkoR : -1);
        EXPECT_EQ(h.m_nMMTani3D, p.mmTani3D);
        EXPECT_EQ(h.m_dZoom[3].m_dZoomJumpBairitsu, p.zoom3Scale);
        // Zoom entry 3 has its scale in every version but its layer group only from 300 on, so the
        // two fields of one entry part ways: at 230 the scale is the file's and the group is still
        // Kept.
        EXPECT_EQ(h.m_dZoom[3].m_nZoomJumpGLay, v300 ? p.zoom3GLay : Kept);
        EXPECT_EQ(h.m_dZoom[7].m_nZoomJumpGLay, v300 ? p.zoom7GLay : Kept);
        // The test sets no scale for entry 7 itself. Below 300 the default 1.0 remains; from 300
        // on the file carries the entry, and its 0 replaces the default.
        EXPECT_EQ(h.m_dZoom[7].m_dZoomJumpBairitsu, v300 ? 0.0 : 1.0);
        EXPECT_EQ(h.m_nMojiBG, v300 ? p.mojiBG : Kept);
        EXPECT_EQ(h.m_dRyoygawaFukusenTomeDe, p.ryoygawa);
        EXPECT_EQ(h.m_PrtPen[9].m_adPrtTenHankei, p.prtPen9Radius);
        EXPECT_EQ(h.m_alLType3[3].m_anPrtTokushuSenPich, p.lType3Last);
        // Below 600 the result is the fixed value 10, not the probe: 599 gives 10, and 600 gives
        // what the file says.
        EXPECT_EQ(h.m_nPrtDispOnlyNonDraw, v < 600 ? 10u : p.prtDispOnlyNonDraw);
        EXPECT_EQ(h.m_dEye_H_ichi_3, p.eyeH3);
        EXPECT_EQ(h.m_dEnHankeySunpou, p.enHankeySunpou);
        EXPECT_EQ(h.m_SolidColor, p.solidColor);
        EXPECT_EQ(h.m_PenSxf[256].m_anPenWidth, v420 ? p.penSxf256Width : Kept);
        EXPECT_EQ(h.m_PrtPenSxf[256].m_astrUDColorName, v420 ? p.udColorName256 : QByteArray());
        EXPECT_EQ(h.m_alLType1Sxf[32].m_anPrtTokushuSenPich, v420 ? p.lType1Sxf32Last : Kept);
        EXPECT_EQ(h.m_alLType4Sxf[32].m_aadUDLTypePitch[9], v420 ? p.lType4Sxf32Pitch9 : -1);
        EXPECT_EQ(h.m_Moji[9].m_anMojiCol, p.moji9Col);
        EXPECT_EQ(h.m_nMojiShu, p.mojiShu);
        EXPECT_EQ(h.m_adMojiKijunZureY[2], p.kijunZureY2);
        // The record after the header reads whole.
        ASSERT_EQ(doc.JwwSen.size(), 1u);
        // The first and the last coordinate of the line. A header read too long or too short by
        // even one byte would spoil them.
        EXPECT_EQ(doc.JwwSen[0].m_start_x, -11.5);
        EXPECT_EQ(doc.JwwSen[0].m_end_y, -44);
    }
}

TEST(JwwRecords, HeadsHoldThePenWidthFromVersion351)
{
    // Every field has a different value, so two fields read in the wrong order cannot pass. In
    // order: group, pen style, pen colour, pen width, layer, layer group and flags.
    const Head h{0x01020304, 5, 6, 7, 8, 9, 10};
    for (uint32_t v : {350u, 351u}) {
        Bytes b;
        b.raw(JwwHeader(v)).count(2);
        b.newClass("CDataSen").head(h, v >= 351).line(1, 2, 3, 4);
        // The second line of the same class shows that the head's size was right: with a width
        // expected at 350, or missed at 351, the first record would end in the wrong place and
        // this tag would not be found. At 350 the 7 is not written, and the width reads as 0.
        b.ref(1).head(h, v >= 351).line(5, 6, 7, 8).u16(0);
        JwwDocument doc;
        ASSERT_TRUE(ReadJwwBytes(b.b, doc)) << v;
        ASSERT_EQ(doc.JwwSen.size(), 2u);
        for (const CDataSen& s : doc.JwwSen) {
            EXPECT_EQ(s.Root, (CData{0x01020304, 5, 6, uint16_t(v >= 351 ? 7 : 0), 8, 9, 10})) << v;
        }
        EXPECT_EQ(doc.JwwSen[1].m_start_x, 5);
        EXPECT_EQ(doc.JwwSen[1].m_end_y, 8);
    }
}

TEST(JwwRecords, EveryKindReadsFieldByField)
{
    const QByteArray font = platform::ToCp932(u"ＭＳ ゴシック");
    const QByteArray words = platform::ToCp932(u"日本語の文字");
    Bytes b;
    // Nine records follow, fewer than the 11 declared. That is accepted, because the null tag at
    // the end closes the list before the count is used up.
    b.raw(JwwHeader(700)).count(11);
    // class 1 CDataEnko, object 2
    b.newClass("CDataEnko").head(Head{0, 2, 3}).f64(10).f64(20).f64(5).f64(0.5).f64(1.5);
    b.f64(0.25).f64(0.75).u32(1);
    // class 3 CDataTen: a special point, then a plain one that keeps its extras
    Head special;
    // Style 100 is what makes a point carry a code, a turn and a scale. The reader has to look at
    // the style in the head before it knows how long the record is.
    special.style = 100;
    b.newClass("CDataTen").point(special, true, 1, 2, 1).u32(42).f64(0.5).f64(2.5);
    // Classes and objects draw their numbers from one counter. The arc class and its arc took 1
    // and 2, the point class 3, the first point 4 and this one 5, which is why it refers to class
    // 3 and the text class after it becomes 6.
    b.ref(3).point(Head{}, true, 3, 4, 0);
    // class 6 CDataMoji
    b.newClass("CDataMoji").text(Head{0, 1, 2, 0, 3, 4, 1}, true, 7, 8, 5, font, words);
    // class 8 CDataSolid: pen 10 with its colour, then pen 3 without
    Head pen10;
    // Colour number 10 adds a DWord with the solid's own colour at the end of the record. The
    // second solid, in pen 3, has none and must read as m_Color 0, not as the colour of the solid
    // before it.
    pen10.color = 10;
    // Two line() calls write the four corners as eight doubles: start and end, then points 2 and
    // 3. So m_DPoint3_y is the last double, 1 here and 2 in the next solid.
    b.newClass("CDataSolid").head(pen10).line(0, 0, 1, 0).line(1, 1, 0, 1).u32(0x123456);
    Head pen3;
    pen3.color = 3;
    b.ref(8).head(pen3).line(0, 0, 2, 0).line(2, 2, 0, 2);
    // class 11 CDataBlock
    b.newClass("CDataBlock").head(Head{}).f64(100).f64(200).f64(2).f64(3).f64(0.5).u32(9);
    // class 13 CDataSunpou with its SXF part
    b.newClass("CDataSunpou").head(Head{});
    // The parts of a dimension have heads but no tags, and they take no numbers from the counter:
    // the dimension's class is 13, the dimension 14, and the next class is 15 whatever the parts
    // inside.
    b.head(Head{}).line(0, -5, 30, -5);
    b.text(Head{}, true, 10, -4, 0, "font", "30");
    // The SXF mode, followed by two auxiliary lines and four points. Among the points the style
    // rule holds again: the first is of style 100 and brings code 7, the others are plain.
    b.u16(1);
    b.head(Head{}).line(0, 0, 0, -6).head(Head{}).line(30, 0, 30, -6);
    b.point(special, true, 0, -5, 0).u32(7).f64(0).f64(1);
    b.point(Head{}, true, 30, -5, 0);
    b.point(Head{}, true, 0, 0, 0).point(Head{}, true, 30, 0, 0);
    // class 15 CDataSen
    b.newClass("CDataSen").head(Head{}).line(-1, -2, -3, -4);
    b.u16(0);

    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(b.b, doc));
    ASSERT_EQ(doc.JwwEnko.size(), 1u);
    const CDataEnko& e = doc.JwwEnko[0];
    EXPECT_EQ(e.Root.m_nPenStyle, 2);
    EXPECT_EQ(e.Root.m_nPenColor, 3);
    EXPECT_EQ(e.m_dHankei, 5);
    EXPECT_EQ(e.m_radEnkoKaku, 1.5);
    EXPECT_EQ(e.m_dHenpeiRitsu, 0.75);
    EXPECT_EQ(e.m_bZenEnFlg, 1u);

    ASSERT_EQ(doc.JwwTen.size(), 2u);
    EXPECT_EQ(doc.JwwTen[0].m_nCode, 42u);
    EXPECT_EQ(doc.JwwTen[0].m_dBairitsu, 2.5);
    EXPECT_EQ(doc.JwwTen[1].m_start_x, 3);
    EXPECT_EQ(doc.JwwTen[1].m_nCode, 42u); // carried over from the point before
    EXPECT_EQ(doc.JwwTen[1].m_radKaitenKaku, 0.5);
    EXPECT_EQ(doc.JwwTen[1].m_dBairitsu, 2.5);

    ASSERT_EQ(doc.JwwMoji.size(), 1u);
    const CDataMoji& m = doc.JwwMoji[0];
    EXPECT_EQ(m.Root.m_sFlg, 1);
    EXPECT_EQ(m.m_nMojiShu, 5u);
    EXPECT_EQ(m.m_dSizeY, 3.5);
    EXPECT_EQ(m.m_strFontName, font);
    EXPECT_EQ(m.m_string.text(), QStringLiteral("日本語の文字"));

    ASSERT_EQ(doc.JwwSolid.size(), 2u);
    EXPECT_EQ(doc.JwwSolid[0].m_Color, 0x123456u);
    EXPECT_EQ(doc.JwwSolid[0].m_DPoint3_y, 1);
    EXPECT_EQ(doc.JwwSolid[1].m_Color, 0u);
    EXPECT_EQ(doc.JwwSolid[1].m_DPoint3_y, 2);

    ASSERT_EQ(doc.JwwBlock.size(), 1u);
    EXPECT_EQ(doc.JwwBlock[0].m_dBairitsuY, 3);
    EXPECT_EQ(doc.JwwBlock[0].m_n_Number, 9u);

    ASSERT_EQ(doc.JwwSunpou.size(), 1u);
    const CDataSunpou& d = doc.JwwSunpou[0];
    EXPECT_EQ(d.Sen.m_end_x, 30);
    EXPECT_EQ(d.Moji.m_string, "30");
    EXPECT_EQ(d.m_bSxfMode, 1u);
    EXPECT_EQ(d.m_SenHo2.m_start_x, 30);
    EXPECT_EQ(d.m_Ten1.m_nCode, 7u);
    EXPECT_EQ(d.m_Ten2.m_nCode, 0u); // a plain point carries no code of its own
    EXPECT_EQ(d.m_TenHo2.m_start_x, 30);

    ASSERT_EQ(doc.JwwSen.size(), 1u);
    EXPECT_EQ(doc.JwwSen[0].m_end_y, -4);
}

TEST(JwwRecords, DimensionsBefore420HaveNoSxfPart)
{
    Bytes b;
    b.raw(JwwHeader(419)).count(2);
    b.newClass("CDataSunpou").head(Head{}).head(Head{}).line(0, 0, 10, 0);
    b.text(Head{}, true, 5, 1, 0, "f", "10");
    // The tag of the second dimension follows directly on the first one's text. If an SXF part
    // were expected at 419, this tag would be taken for its mode and the second dimension would be
    // lost.
    b.ref(1).head(Head{}).head(Head{}).line(0, 5, 20, 5);
    b.text(Head{}, true, 5, 6, 0, "f", "20");
    b.u16(0);
    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(b.b, doc));
    ASSERT_EQ(doc.JwwSunpou.size(), 2u);
    EXPECT_EQ(doc.JwwSunpou[1].Moji.m_string, "20");
    EXPECT_EQ(doc.JwwSunpou[1].m_bSxfMode, 0u);
    EXPECT_EQ(doc.JwwSunpou[1].m_SenHo1, CDataSen{});
    EXPECT_EQ(doc.JwwSunpou[1].m_TenHo2, CDataTen{});
}

TEST(JwwTags, ClassesAreNamedOnceAndReferredToAfter)
{
    // Three lines: the class is named once, then referred to as 0x8001; the
    // block-list count 0 ends the list and nothing after it is read.
    Bytes b;
    b.raw(JwwHeader(700)).count(3);
    b.newClass("CDataSen").head(Head{}).line(1, 0, 0, 0);
    b.ref(1).head(Head{}).line(2, 0, 0, 0);
    b.ref(1).head(Head{}).line(3, 0, 0, 0);
    b.u16(0).u32(0).raw("whatever follows");
    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(b.b, doc));
    ASSERT_EQ(doc.JwwSen.size(), 3u);
    EXPECT_EQ(doc.JwwSen[2].m_start_x, 3);

    // The long class form, and references to earlier objects, which carry
    // nothing and pass.
    Bytes l;
    l.raw(JwwHeader(700)).count(2);
    l.newClass("CDataSen").head(Head{}).line(1, 0, 0, 0);
    l.u16(0x0002);                                  // a reference
    // 0x7FFF announces a DWord with the real tag. In 0x80000001 the high bit marks a class and the
    // rest is index 1, so a line follows just as after the short tag 0x8001.
    l.u16(0x7FFF).u32(0x80000001).head(Head{}).line(2, 0, 0, 0);
    // Only the class and two lines have been numbered, 1 to 3, so this refers to an object that
    // was not read. It passes all the same, since references are not looked up.
    l.u16(0x7FFE);                                  // a reference
    l.u16(0);
    // The same document is read into again: two lines afterwards, not five, show that a read
    // replaces what was there.
    ASSERT_TRUE(ReadJwwBytes(l.b, doc));
    ASSERT_EQ(doc.JwwSen.size(), 2u);
    EXPECT_EQ(doc.JwwSen[1].m_start_x, 2);
}

TEST(JwwTags, TagFF7FIsTheClassOfItsLowBits)
{
    // 32 637 lines bring the counter to 0x7F7F, the index the arc class then
    // takes; 0xFF7F refers to it without a DWord.
    constexpr int Lines = 32637;
    Bytes b;
    b.raw(JwwHeader(700)).count(Lines + 2);
    b.newClass("CDataSen").head(Head{}).line(0, 0, 1, 1);
    for (int i = 1; i < Lines; ++i)
        b.ref(1).head(Head{}).line(i, 0, 1, 1);
    b.newClass("CDataEnko").head(Head{}).zeros(7 * 8).u32(0);
    // The 5 stands straight after the head. A reader that took a DWord after this tag would find
    // neither the start nor the flag of the second arc.
    b.u16(0xFF7F).head(Head{}).f64(5).zeros(6 * 8).u32(1);
    b.u16(0);
    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(b.b, doc));
    EXPECT_EQ(doc.JwwSen.size(), size_t(Lines));
    ASSERT_EQ(doc.JwwEnko.size(), 2u);
    EXPECT_EQ(doc.JwwEnko[1].m_start_x, 5);
    EXPECT_EQ(doc.JwwEnko[1].m_bZenEnFlg, 1u);
}

TEST(JwwBlocks, DefinitionsTakeTheirCountOfRecords)
{
    // Count 2 followed by three lines: the third stands outside the block.
    Bytes b;
    // The outer count of 1 is for the line outside the block; the definition and its two members
    // do not use it up.
    b.raw(JwwHeader(700)).count(1);
    // The definition is number 4, with time 77 and two members to come. Its class and itself take
    // 1 and 2, so the line class is 3 and the later lines use ref(3).
    b.newClass("CDataList").head(Head{}).u32(4).u32(1).u32(77).str("blk").count(2);
    b.newClass("CDataSen").head(Head{}).line(1, 0, 0, 0);
    b.ref(3).head(Head{}).line(2, 0, 0, 0);
    b.ref(3).head(Head{}).line(3, 0, 0, 0);
    b.u16(0);
    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(b.b, doc));
    ASSERT_EQ(doc.JwwSen.size(), 1u);
    EXPECT_EQ(doc.JwwSen[0].m_start_x, 3);
    ASSERT_EQ(doc.JwwBlockList.GetBlockListCount(), 1);
    CDataList def;
    doc.JwwBlockList.GetBlockList(4, def);
    EXPECT_EQ(def.m_strName, "blk");
    EXPECT_EQ(def.m_time, 77u);
    EXPECT_EQ(def.Count, 2);
    CDataSen member;
    // Looked up by the definition's number, 4, and the member's place counted from 0, so place 1
    // is the line that starts at 2.
    doc.JwwBlockList.GetCDataSen(4, 1, member);
    EXPECT_EQ(member.m_start_x, 2);

    // A drawing as written: an insertion, the definition count (read as a
    // tag and passed over), definitions with nested insertions, the picture
    // count.
    Bytes w;
    w.raw(JwwHeader(700)).count(1);
    w.newClass("CDataBlock").head(Head{}).f64(10).f64(20).f64(1).f64(1).f64(0).u32(0); // 1, 2
    // As a tag, 2 is a reference to object 2, the insertion just read, and carries nothing. That
    // is how the definition count can be passed over in the object loop.
    w.u16(2);
    w.newClass("CDataList").head(Head{}).u32(0).u32(1).u32(0).str("outer").count(2); // 3, 4
    w.newClass("CDataSen").head(Head{}).line(0, 0, 5, 5);                             // 5, 6
    w.ref(1).head(Head{}).f64(1).f64(1).f64(2).f64(2).f64(0).u32(1);                  // 7
    w.ref(3).head(Head{}).u32(1).u32(1).u32(0).str("inner").count(1);                 // 8
    w.newClass("CDataMoji").text(Head{}, true, 0, 0, 1, "f", "in");                 // 9, 10
    // The first two of these four zero bytes are read as the null tag that ends the list.
    w.u32(0);
    ASSERT_TRUE(ReadJwwBytes(w.b, doc));
    EXPECT_EQ(doc.JwwBlock.size(), 1u);
    EXPECT_TRUE(doc.JwwSen.empty());
    EXPECT_TRUE(doc.JwwMoji.empty());
    const TJWWBlockList& list = doc.JwwBlockList;
    EXPECT_EQ(list.GetBlockListCount(), 2);
    EXPECT_EQ(list.GetDataListCount(0), 2);
    EXPECT_EQ(list.GetCDataType(0, 0), CDataType::Sen);
    EXPECT_EQ(list.GetCDataType(0, 1), CDataType::Block);
    EXPECT_EQ(list.GetCDataType(1, 0), CDataType::Moji);
    CDataBlock nested;
    // The nested insertion stays a member of definition 0 and names definition 1, which is defined
    // only after it. Records inside a definition do not appear in the document's own lists.
    list.GetCDataBlock(0, 1, nested);
    EXPECT_EQ(nested.m_n_Number, 1u);
    CDataMoji text;
    list.GetCDataMoji(1, 0, text);
    EXPECT_EQ(text.m_string, "in");
}

TEST(JwwDamage, OverstatedCountsReadTheRecordsThere)
{
    for (uint32_t declared : {3u, 5u, 0xFFFFFFFFu}) {
        Bytes b;
        // The long form of a count: 0xFFFF, then the count as a DWord. No null tag follows the
        // three lines, so the list ends with the data, which is allowed at a record boundary.
        b.raw(JwwHeader(700)).u16(0xFFFF).u32(declared);
        b.newClass("CDataSen").head(Head{}).line(1, 0, 0, 0);
        b.ref(1).head(Head{}).line(2, 0, 0, 0);
        b.ref(1).head(Head{}).line(3, 0, 0, 0);
        JwwDocument doc;
        ASSERT_TRUE(ReadJwwBytes(b.b, doc)) << declared;
        EXPECT_EQ(doc.JwwSen.size(), 3u);
        EXPECT_EQ(doc.JwwSen[2].m_start_x, 3);
        // Memory has to follow the data and not the declared count. Reserving for 0xFFFFFFFF lines
        // would ask for billions of records where three stand.
        EXPECT_LE(doc.JwwSen.capacity(), 3u);
    }
}

TEST(JwwDamage, DamagedObjectListsAreRefusedWhole)
{
    // Some of the cases turn on a single number. 0x8000 is a class tag with index 0, which no
    // class has. 0x80000000 is one more than a signed DWord holds. The string's 0xFF says that a
    // 16-bit length follows, and 60000 is then set against the five bytes of "short".
    const struct {
        const char* what;
        QByteArray tail;
    } cases[] = {
        {"a class none of the eight names",
         Bytes{}.count(2).newClass("CDataSen").head(Head{}).line(1, 0, 0, 0)
             .newClass("CDataHoge").raw("body of unknown length").b},
        {"more lines than the count",
         Bytes{}.count(2).newClass("CDataSen").head(Head{}).line(1, 0, 0, 0)
             .ref(1).head(Head{}).line(2, 0, 0, 0).ref(1).head(Head{}).line(3, 0, 0, 0).u16(0).b},
        {"a class index that names no class",
         Bytes{}.count(2).newClass("CDataSen").head(Head{}).line(1, 0, 0, 0).ref(5).b},
        {"the tag 0x8000", Bytes{}.count(1).u16(0x8000).b},
        {"a long tag to an index never named",
         Bytes{}.count(1).u16(0x7FFF).u32(0x80000009).zeros(60).b},
        {"a block Count beyond a signed DWord",
         Bytes{}.count(1).newClass("CDataList").head(Head{}).zeros(12).str("b")
             .u16(0xFFFF).u32(0x80000000).b},
        {"a string longer than the bytes left",
         Bytes{}.count(1).newClass("CDataMoji").head(Head{}).zeros(4 * 8 + 4 + 4 * 8)
             .u8(0xFF).u16(60000).raw("short").b},
        {"a single byte where a tag belongs",
         Bytes{}.count(1).newClass("CDataSen").head(Head{}).line(1, 0, 0, 0).u8(0).b},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JwwDocument doc;
        InitJwwHeader(doc);
        // Contents from before the read: the records must go, while this header value must stay.
        // The header in front of each tail is whole, so it is the object list that causes the
        // refusal, after the header has been read.
        doc.JWWHd.m_nZumen = 9;
        doc.JwwEnko.resize(1);
        doc.JwwBlockList.AddBlockList(CDataList{});
        EXPECT_FALSE(ReadJwwBytes(JwwHeader(420, SampleProbes()) + c.tail, doc));
        EXPECT_TRUE(HasNoRecords(doc));
        EXPECT_TRUE(doc.JWWHd.m_strMemo.isEmpty());
        EXPECT_TRUE(doc.JWWHd.m_aStrLayName[255].isEmpty());
        EXPECT_EQ(doc.JWWHd.m_nZumen, 9u); // the header read is not taken
        EXPECT_EQ(doc.JWWHd.head, "JwwData.");
        EXPECT_EQ(doc.JWWHd.JW_DATA_VERSION, 420u);
    }
}

TEST(JwwDamage, AFileCutInsideItsHeaderAStringOrAnObjectIsRefused)
{
    // Header, count, a line, a text, a definition with one member, null tag.
    HeaderProbes probes;
    probes.memo = "a memo";
    probes.layName255 = "L";
    Bytes b;
    b.raw(JwwHeader(351, probes));
    // Collects the positions where a cut still leaves a readable file. A header with nothing
    // behind it is one of them.
    std::set<qsizetype> boundaries = {b.b.size()}; // before the count
    b.count(2);
    boundaries.insert(b.b.size());
    b.newClass("CDataSen").head(Head{}).line(1, 2, 3, 4);
    boundaries.insert(b.b.size());
    b.newClass("CDataMoji").text(Head{}, true, 0, 0, 1, "font name", "some text");
    boundaries.insert(b.b.size());
    b.newClass("CDataList").head(Head{}).zeros(12).str("def").count(1);
    // A cut here leaves a definition that declares one member and has none. The read accepts it,
    // because the data ends between two records.
    boundaries.insert(b.b.size());
    b.ref(1).head(Head{}).line(5, 6, 7, 8);
    boundaries.insert(b.b.size());
    b.u16(0);
    // The set is ordered, so its first entry is the end of the header.
    const qsizetype headerEnd = *boundaries.begin();

    JwwDocument whole;
    ASSERT_TRUE(ReadJwwBytes(b.b, whole));
    ASSERT_EQ(whole.JwwSen.size(), 1u);
    ASSERT_EQ(whole.JwwBlockList.GetMemberCount(), 1u);

    // Tries every length short of the whole. The last cut leaves one byte of the null tag and is
    // refused, while the cut just before that tag is a boundary and passes.
    for (qsizetype cut = 0; cut < b.b.size(); ++cut) {
        const QByteArrayView part(b.b.constData(), cut);
        const bool between = boundaries.count(cut) > 0;
        JwwDocument doc;
        doc.JwwTen.resize(1);
        const bool read = ReadJwwBytes(part, doc);
        ASSERT_EQ(read, between) << "cut at " << cut;
        if (!read) {
            ASSERT_TRUE(HasNoRecords(doc)) << cut;
            ASSERT_TRUE(doc.JWWHd.m_strMemo.isEmpty()) << cut;
        }
        RFirstSeta seta;
        // The check needs no more than the header: from headerEnd on it accepts every cut, also
        // those inside a record where the read refuses.
        ASSERT_EQ(CheckJwwBytes(part, doc, seta), cut >= headerEnd) << "check cut at " << cut;
        ASSERT_EQ(seta.JwFile_Koment.isEmpty(), cut < headerEnd) << cut;
    }
}

TEST(JwwDamage, AListThatStopsShortOfWhatItDeclaresSaysSo)
{
    // Lines of the class named first (index 1), a definition of the class
    // named after them.
    const auto lines = [](Bytes b, int n) {
        // Only the first line may name the class; the others use index 1. That index holds because
        // lines() is the first to add records to each tail.
        for (int i = 0; i < n; ++i)
            b = i == 0 ? b.newClass("CDataSen").head(Head{}).line(i, 0, 0, 0)
                       : b.ref(1).head(Head{}).line(i, 0, 0, 0);
        return b;
    };
    const auto definition = [](Bytes b, uint32_t members) {
        return b.newClass("CDataList").head(Head{}).zeros(12).str("def").count(members);
    };
    // cut tells that the data ended where more had to come. A drawing needs a null tag or all the
    // definitions its block list counts, while a figure file may simply end. shortOfFile is true
    // when the list was cut or fewer records were read than declared: 1 of 32767 is short without
    // being cut, and 2 of 2 with no block list is cut.
    const struct {
        const char* what;
        JwArchiveKind kind;
        QByteArray tail;
        uint64_t declared, read;
        bool cut, shortOfFile;
    } cases[] = {
        {"a whole drawing", JwArchiveKind::Jww, lines(Bytes{}.count(2), 2).u16(0).b, 2, 2, false,
         false},
        {"a count of 32767 and one line", JwArchiveKind::Jww,
         lines(Bytes{}.count(32767), 1).u16(0).b, 32767, 1, false, true},
        {"a drawing cut at a record boundary", JwArchiveKind::Jww, lines(Bytes{}.count(3), 2).b, 3,
         2, true, true},
        {"every record but no block list after them", JwArchiveKind::Jww,
         lines(Bytes{}.count(2), 2).b, 2, 2, true, true},
        {"nothing after the header", JwArchiveKind::Jww, QByteArray(), 0, 0, true, true},
        {"definitions to the end of the data", JwArchiveKind::Jww,
         definition(lines(Bytes{}.count(1), 1).u16(1), 1).ref(1).head(Head{}).line(9, 0, 0, 0).b,
         1, 1, false, false},
        {"fewer definitions than the block list counts", JwArchiveKind::Jww,
         definition(lines(Bytes{}.count(1), 1).u16(2), 1).ref(1).head(Head{}).line(9, 0, 0, 0).b,
         1, 1, true, true},
        {"a definition short of its members", JwArchiveKind::Jww,
         definition(lines(Bytes{}.count(1), 1).u16(1), 2).ref(1).head(Head{}).line(9, 0, 0, 0).b,
         1, 1, true, true},
        {"a figure file that ends without a null tag", JwArchiveKind::Jws,
         lines(Bytes{}.count(2), 2).b, 2, 2, false, false},
        {"a figure file short of its count", JwArchiveKind::Jws, lines(Bytes{}.count(3), 1).b, 3, 1,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JwwDocument doc;
        platform::ByteReader r(c.tail);
        JwListEnd end;
        // The tails have no header, so the default record layout must match what the builder
        // writes by default. A short list is no failure here: the call returns true, and the
        // shortfall is reported through end alone.
        ASSERT_TRUE(ReadJwObjectList(r, JwRecordLayout{}, c.kind, doc.records(), doc.JwwBlockList,
                                     nullptr, &end));
        EXPECT_EQ(end.declared, c.declared);
        EXPECT_EQ(end.read, c.read);
        EXPECT_EQ(end.cut, c.cut);
        EXPECT_EQ(end.shortOfFile(), c.shortOfFile);
        // What was read stays for the caller.
        EXPECT_EQ(doc.JwwSen.size(), c.read);
    }
}

} // namespace

namespace {

TEST(JwwSeeds, TheFuzzSeedsReadWhole)
{
    // One seed from each record layout: heads without a pen width, heads with it, and dimensions
    // with the SXF part. The same counts are expected of all three.
    for (const char* name : {"seed_v230.jww", "seed_v351.jww", "seed_v700.jww"}) {
        SCOPED_TRACE(name);
        JwwDocument doc;
        ASSERT_TRUE(jwwRead(test_support::TestData(QStringLiteral("jww/") + QLatin1String(name)), doc));
        EXPECT_EQ(doc.JwwSen.size(), 2u);
        EXPECT_EQ(doc.JwwTen.size(), 2u);
        EXPECT_EQ(doc.JwwSolid.size(), 2u);
        EXPECT_EQ(doc.JwwSunpou.size(), 1u);
        EXPECT_EQ(doc.JwwBlock.size(), 1u);
        EXPECT_EQ(doc.JwwBlockList.GetBlockListCount(), 2);
        EXPECT_EQ(doc.JwwBlockList.GetCDataType(1, 0), CDataType::Moji);
    }
}

} // namespace

} // namespace jww_reader_test
