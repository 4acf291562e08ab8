// Writing JWW files: the layout against the byte builder, a round trip of
// every record kind, and what the writer refuses (the previous file and the
// document stay as they were).

#include "exchange/jww/jww_file.h"

#include "exchange/jww_fixtures.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <string>

namespace jww_writer_test {

using namespace jwwtest;

namespace {

using Head = Bytes::Head;

// A record head in the document and the same head for the builder.
CData RootOf(const Head& h)
{
    // The values are positional: group, style, color, width, layer, glayer, flg. Two of them
    // swapped here would give the document a head other than the builder's, and the byte
    // comparisons below would fail.
    return {h.group, h.style, h.color, h.width, h.layer, h.glayer, h.flg};
}

// Seven different values, so fields written in the wrong order change the bytes. Style 1 is not
// 100 and color 2 is not 10, so a point or solid with this head carries none of the optional
// trailing fields.
const Head Plain{0, 1, 2, 3, 4, 5, 6};

CDataSen Line(double x1, double y1, double x2, double y2)
{
    return {RootOf(Plain), x1, y1, x2, y2};
}

CDataMoji Text(const QByteArray& font, const QByteArray& s)
{
    // The y coordinates and the angle stay at their defaults. TextBody takes its numbers from the
    // record, so a value changed here needs no change in the expected bytes.
    CDataMoji m;
    m.Root = RootOf(Plain);
    m.m_start_x = 1;
    m.m_end_x = 11;
    m.m_nMojiShu = 2;
    m.m_dSizeX = 3;
    m.m_dSizeY = 3.5;
    m.m_dKankaku = 0.5;
    m.m_strFontName = font;
    m.m_string = s;
    return m;
}

Bytes& TextBody(Bytes& b, const CDataMoji& m)
{
    // Writes the head and the fields but no class tag, so the caller puts newClass or ref in
    // front. Returning the builder lets the next tag or count be chained on.
    return b.head(Plain).line(m.m_start_x, m.m_start_y, m.m_end_x, m.m_end_y).u32(m.m_nMojiShu)
        .f64(m.m_dSizeX).f64(m.m_dSizeY).f64(m.m_dKankaku).f64(m.m_degKakudo)
        .str(m.m_strFontName.cp932()).str(m.m_string.cp932());
}

JwwDocument ZeroDocument()
{
    // InitJwwHeader is not called: apart from the version and the probes, the header has to match
    // what JwwHeader builds from the same probes, and preset header values would break that.
    JwwDocument doc;
    doc.JWWHd.JW_DATA_VERSION = 700;
    return doc;
}

TEST(JwwWriteLayout, EachCaseWritesWhatTheBuilderWrites)
{
    // fill changes the document and tail writes the bytes expected for that change. The probes go
    // both into the document's header and into the expected one, so the two cannot drift apart.
    struct Case {
        std::string what;
        std::function<void(JwwDocument&)> fill;
        std::function<void(Bytes&)> tail; // after the header
        HeaderProbes probes;
    };
    const QByteArray s254(254, 'a'), s255(255, 'b'), s300(300, 'c');
    // n equal lines, counted in the given form.
    const auto ManyLines = [](int n, const QByteArray& count) -> Case {
        // The comparison with 32768 only words the label. The count's bytes come from the caller:
        // 32767 still fits the Word form, while 32768 is written as 0xFFFF followed by a DWord.
        return {std::to_string(n) + " records counted in " + (n < 32768 ? "a Word" : "a DWord"),
                [n](JwwDocument& d) { d.JwwSen.assign(size_t(n), Line(1, 2, 3, 4)); },
                [n, count](Bytes& b) {
                    // The first record brings the class definition, which takes index 1; the
                    // records after it only refer back to that index, however many there are.
                    b.raw(count).newClass("CDataSen").head(Plain).line(1, 2, 3, 4);
                    for (int i = 1; i < n; ++i)
                        b.ref(1).head(Plain).line(1, 2, 3, 4);
                    // The end of a file without blocks or pictures: a Word 0 for the block list,
                    // then a DWord 0 for the number of pictures.
                    b.u16(0).u32(0);
                },
                {}};
    };
    const std::vector<Case> cases = {
        {"an empty document", [](JwwDocument&) {},
         [](Bytes& b) { b.u16(0).u16(0).u32(0); }, SampleProbes()},
        {"two lines",
         [](JwwDocument& d) { d.JwwSen = {Line(1, 2, 3, 4), Line(5, 6, 7, 8)}; },
         [](Bytes& b) {
             // Spelled out without newClass and ref, so this case also pins what those helpers
             // must produce: tag 0xFFFF, schema 700, name length 8, then the eight letters of the
             // class name.
             b.u16(2).u16(0xFFFF).u16(700).u16(8).raw("CDataSen").head(Plain).line(1, 2, 3, 4);
             // A reference to a known class is its index with the top bit set: 0x8000 | 1 =
             // 0x8001.
             b.u16(0x8001).head(Plain).line(5, 6, 7, 8).u16(0).u32(0);
         }, {}},
        {"strings of 254, 255 and 300 bytes",
         [&](JwwDocument& d) { d.JwwMoji = {Text(s254, s255), Text({}, s300)}; },
         [&](Bytes& b) {
             b.u16(2).newClass("CDataMoji");
             TextBody(b, Text(s254, s255)).ref(1);
             TextBody(b, Text({}, s300)).u16(0).u32(0);
             // the prefixes themselves
             const QByteArray& all = b.b;
             // 254 still fits the single length byte. 255 does not, as 0xFF announces a Word, so
             // it becomes FF FF 00, and 300 = 0x012C becomes FF 2C 01, low byte first. The
             // explicit size 3 keeps the zero byte, where a plain literal would end.
             EXPECT_TRUE(all.contains(QByteArray("\xFE") + s254));
             EXPECT_TRUE(all.contains(QByteArray("\xFF\xFF\x00", 3) + s255));
             EXPECT_TRUE(all.contains(QByteArray("\xFF\x2C\x01", 3) + s300));
         }, {}},
        ManyLines(32767, Bytes{}.u16(32767).b),
        ManyLines(32768, Bytes{}.u16(0xFFFF).u32(32768).b),
        {"a point of style 100 carries its code, angle and scale; another does not",
         [](JwwDocument& d) {
             CDataTen special;
             special.Root.m_nPenStyle = 100;
             special.m_start_x = 1;
             special.m_bKariten = 1;
             special.m_nCode = 7;
             special.m_radKaitenKaku = 0.5;
             special.m_dBairitsu = 2;
             // The copy keeps code, angle and scale set, which shows that the style alone decides
             // whether they are written, not whether they hold values.
             CDataTen plain = special;
             plain.Root.m_nPenStyle = 1;
             d.JwwTen = {special, plain};
         },
         [](Bytes& b) {
             Head special;
             special.style = 100;
             special.color = 0;
             Head plain = special;
             plain.style = 1;
             // The three extra fields follow the common part of the point directly: code 7 as a
             // DWord, then angle 0.5 and scale 2 as doubles. The second point ends before them.
             b.u16(2).newClass("CDataTen").point(special, true, 1, 0, 1).u32(7).f64(0.5).f64(2);
             b.ref(1).point(plain, true, 1, 0, 1).u16(0).u32(0);
         }, {}},
        {"a solid of pen 10 carries its colour; another does not",
         [](JwwDocument& d) {
             CDataSolid s;
             s.Root.m_nPenColor = 10;
             s.m_end_x = 1;
             s.m_Color = 0xABCDEF;
             // The colour stays set in the copy, so its absence from the second record's bytes can
             // only come from the pen colour being 3 instead of 10.
             CDataSolid t = s;
             t.Root.m_nPenColor = 3;
             d.JwwSolid = {s, t};
         },
         [](Bytes& b) {
             Head pen10;
             pen10.style = 0;
             pen10.color = 10;
             Head pen3 = pen10;
             pen3.color = 3;
             // The 32 zero bytes are the four doubles of the two remaining corner points. The
             // colour comes last, and only for pen 10.
             b.u16(2).newClass("CDataSolid").head(pen10).line(0, 0, 1, 0).zeros(32).u32(0xABCDEF);
             b.ref(1).head(pen3).line(0, 0, 1, 0).zeros(32).u16(0).u32(0);
         }, {}},
        {"version 600 is written as 700, schemas too",
         [](JwwDocument& d) {
             // fill runs after the probes are applied, so this version is the one the writer is
             // given.
             d.JWWHd.JW_DATA_VERSION = 600;
             d.JwwSen = {Line(1, 1, 2, 2)};
         },
         [](Bytes& b) {
             b.u16(1).newClass("CDataSen", 700).head(Plain).line(1, 1, 2, 2).u16(0).u32(0);
         }, {}},
        {"a block list without insertions is the Word 0",
         [](JwwDocument& d) {
             // The definition and its member are well formed, yet neither reaches the file: with
             // no insertion in the drawing the whole list shrinks to its zero count.
             CDataList def;
             def.Count = 1;
             d.JwwBlockList.AddBlockList(def);
             d.JwwBlockList.AddDataListSen(Line(0, 0, 1, 1));
         },
         [](Bytes& b) { b.u16(0).u16(0).u32(0); }, {}},
        {"insertions, definitions in list order with their own numbers, members",
         [](JwwDocument& d) {
             CDataBlock ins;
             ins.Root = RootOf(Plain);
             ins.m_dBairitsuX = ins.m_dBairitsuY = 1;
             ins.m_n_Number = 7;
             // The list takes a copy, so changing ins to number 3 further down leaves the
             // drawing's own insertion at 7.
             d.JwwBlock = {ins};
             CDataList seven;
             seven.Root = RootOf(Plain);
             seven.m_nNumber = 7;
             seven.m_strName = platform::ToCp932(u"外側");
             seven.Count = 2;
             CDataList three = seven;
             three.m_nNumber = 3;
             three.m_strName = "in";
             three.Count = 1;
             // Members go into one running list, and each definition's Count says how many of them
             // are its own. Here Count 2 takes the line and the insertion, and Count 1 takes the
             // text.
             TJWWBlockList& l = d.JwwBlockList;
             l.AddBlockList(seven);
             l.AddDataListSen(Line(0, 0, 5, 5));
             // A member insertion may name a definition that comes later in the list; 3 is added
             // only after this one.
             ins.m_n_Number = 3;
             l.AddDataListBlock(ins);
             l.AddBlockList(three);
             l.AddDataListMoji(Text("f", "t"));
         },
         [](Bytes& b) {
             b.u16(1).newClass("CDataBlock").head(Plain).zeros(16).f64(1).f64(1).zeros(8).u32(7);
             b.u16(2);
             // 7 comes before 3 because definitions go out in the order they were added, not
             // sorted by number. Each is followed at once by its member count and members.
             b.newClass("CDataList").head(Plain).u32(7).u32(0).u32(0);
             b.str(platform::ToCp932(u"外側")).u16(2);
             b.newClass("CDataSen").head(Plain).line(0, 0, 5, 5);
             // Classes and records share one index sequence, which runs on from the drawing's
             // records into the block list. CDataBlock is 1 and its record 2, CDataList 3 and its
             // record 4, CDataSen 5 and its record 6. So this insertion refers to class 1, and the
             // next definition to class 3.
             b.ref(1).head(Plain).zeros(16).f64(1).f64(1).zeros(8).u32(3);
             b.ref(3).head(Plain).u32(3).u32(0).u32(0).str("in").u16(1);
             b.newClass("CDataMoji");
             TextBody(b, Text("f", "t")).u32(0);
         }, {}},
        {"stored pictures after the block list",
         [](JwwDocument& d) {
             // Only the name and the bytes are set, so the length 4 in the expected file comes
             // from the bytes themselves.
             CDataBundleImage im;
             im.m_aStrTempGazouName = "pic.png";
             im.m_bImage = QByteArray("\x89PNG", 4);
             d.JwwImage = {im};
         },
         [](Bytes& b) { b.u16(0).u16(0).u32(1).str("pic.png").u32(4).raw(QByteArray("\x89PNG", 4)); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JwwDocument doc = ZeroDocument();
        // Before fill, so that a case can override a header value, as the version 600 case does.
        ApplyProbes(doc.JWWHd, c.probes);
        c.fill(doc);
        QByteArray written;
        ASSERT_TRUE(BuildJwwFile(doc, written));
        Bytes expected;
        expected.raw(JwwHeader(700, c.probes));
        c.tail(expected);
        // Sizes first: when they differ the test stops here and reports both lengths, and the byte
        // comparison below only runs on equal sizes.
        ASSERT_EQ(written.size(), expected.b.size());
        EXPECT_TRUE(written == expected.b);
    }
}

// 32764 lines give the arc class index 32766 = 0x7FFE, and its reference 0x8000 | 0x7FFE = 0xFFFE
// still fits a Word. One line more makes it 0x7FFF, whose Word form would be 0xFFFF, the tag of a
// new class. The reference therefore becomes the Word 0x7FFF and a DWord with the top bit set,
// 0x80007FFF.
TEST(JwwWriteLayout, ClassIndexesFrom0x7FFFTakeTheDWordForm)
{
    // n lines give the arc class the index n + 2.
    for (const auto& [lines, secondArcTag] :
         {std::pair<int, QByteArray>{32764, Bytes{}.u16(0xFFFE).b},
          std::pair<int, QByteArray>{32765, Bytes{}.u16(0x7FFF).u32(0x80007FFF).b}}) {
        JwwDocument doc = ZeroDocument();
        doc.JwwSen.assign(size_t(lines), Line(1, 2, 3, 4));
        CDataEnko arc;
        arc.m_dHankei = 5;
        // Two arcs are needed: the first defines the class, and only the second refers back to it
        // by index.
        doc.JwwEnko = {arc, arc};
        QByteArray written;
        ASSERT_TRUE(BuildJwwFile(doc, written));

        Bytes arcBody;
        arcBody.head(Head{0, 0, 0}).zeros(16).f64(5).zeros(32).u32(0);
        // Only the end is compared: the second arc's tag and body, then the empty block list and
        // the zero picture count. The tag's form is the one thing that differs between the two
        // cases.
        const QByteArray end = secondArcTag + arcBody.b + Bytes{}.u16(0).u32(0).b;
        EXPECT_TRUE(written.endsWith(end)) << lines;

        // The reader has to number classes and records exactly as the writer does; if it were off
        // by one, the second arc's reference would not find its class.
        JwwDocument back;
        ASSERT_TRUE(ReadJwwBytes(written, back));
        EXPECT_EQ(back.JwwSen.size(), size_t(lines));
        EXPECT_EQ(back.JwwEnko.size(), 2u);
    }
}

// A document with every record kind, dimensions with their SXF parts,
// blocks with members (a nested insertion among them) and Japanese names.
JwwDocument FullDocument()
{
    JwwDocument doc;
    // Comes first, since the settings below are meant to stand on top of the header's initial
    // values.
    InitJwwHeader(doc);
    JWWHead& h = doc.JWWHd;
    h.m_strMemo = platform::ToCp932(u"鉄骨詳細図　その１");
    h.m_nZumen = 3;
    h.GLay[4].m_anGLay = 3;
    h.GLay[4].m_adScale = 50;
    h.GLay[4].m_nLay[2].m_aanLay = 3;
    // Layer names lie in one flat array, sixteen to a group: 4 * 16 + 2 = 66 is layer 2 of group
    // 4, the same layer whose state is set above.
    h.m_aStrLayName[4 * 16 + 2] = platform::ToCp932(u"柱");
    h.m_aStrGLayName[4] = platform::ToCp932(u"１階平面");
    h.m_PrtPenSxf[200].m_astrUDColorName = "custom";
    h.m_alLType4Sxf[5].m_astrUDLTypeName = platform::ToCp932(u"一点鎖線");
    h.m_alLType4Sxf[5].m_anUDLTypeSegment = 4;
    h.m_alLType4Sxf[5].m_aadUDLTypePitch = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0};
    h.m_dZoom[6] = {2.5, 10, 20, 4};
    h.m_nPrtDispOnlyNonDraw = 7;

    const Head penned{9, 2, 5, 3, 15, 4, 0};
    // Negative, fractional, large and small values; the round trip compares the records with ==,
    // so each double must come back exactly.
    doc.JwwSen = {Line(0, 0, 100, 50), Line(-1.5, 2.25, 3e5, -4e-3)};
    CDataEnko arc;
    arc.Root = RootOf(penned);
    arc.m_start_x = 10;
    arc.m_dHankei = 20;
    arc.m_radKaishiKaku = 0.25;
    arc.m_radEnkoKaku = 3;
    arc.m_dHenpeiRitsu = 0.5;
    arc.m_bZenEnFlg = 0;
    CDataEnko circle = arc;
    circle.m_radEnkoKaku = 6.283185307179586;
    circle.m_bZenEnFlg = 1;
    doc.JwwEnko = {arc, circle};
    CDataTen plain;
    plain.Root = RootOf(Plain);
    plain.m_start_x = 4;
    // Copied before code, angle and scale are set. A point of another style does not carry them in
    // the file, so values left in plain would be lost and the round trip comparison would fail.
    CDataTen special = plain;
    special.Root.m_nPenStyle = 100;
    special.m_nCode = 3;
    special.m_radKaitenKaku = 1.5;
    special.m_dBairitsu = 2;
    doc.JwwTen = {plain, special};
    CDataMoji text = Text(platform::ToCp932(u"ＭＳ ゴシック"), platform::ToCp932(u"通り芯Ｘ１"));
    text.Root.m_sFlg = 1;
    text.m_degKakudo = 90;
    doc.JwwMoji = {text, Text("Arial", QByteArray(400, 'x'))};
    CDataSunpou dim;
    dim.Root = RootOf(penned);
    dim.Sen = Line(0, -5, 30, -5);
    dim.Moji = Text("font", "30");
    dim.m_bSxfMode = 2;
    dim.m_SenHo1 = Line(0, 0, 0, -6);
    dim.m_SenHo2 = Line(30, 0, 30, -6);
    dim.m_Ten1 = special;
    dim.m_Ten2 = special;
    dim.m_TenHo1 = special;
    dim.m_TenHo2 = special;
    doc.JwwSunpou = {dim, dim};
    CDataSolid solid;
    solid.Root = RootOf(Plain);
    solid.Root.m_nPenColor = 10;
    solid.m_DPoint3_y = 9;
    solid.m_Color = 0x00FF8040;
    CDataSolid grey = solid;
    grey.Root.m_nPenColor = 4;
    // Pen 4 writes no colour, so a colour left here would not come back and grey would differ
    // after reading.
    grey.m_Color = 0;
    doc.JwwSolid = {solid, grey};
    CDataBlock ins;
    ins.Root = RootOf(Plain);
    ins.m_DPKijunTen_x = 50;
    ins.m_dBairitsuX = 2;
    ins.m_dBairitsuY = -1;
    ins.m_radKaitenKaku = 0.5;
    ins.m_n_Number = 1;
    doc.JwwBlock = {ins};

    TJWWBlockList& l = doc.JwwBlockList;
    CDataList outer;
    outer.Root = RootOf(Plain);
    outer.m_nNumber = 1;
    outer.m_bReffered = 1;
    outer.m_time = 123456;
    outer.m_strName = platform::ToCp932(u"窓枠");
    // Must match the members added next: line, text, insertion and dimension. A larger number
    // would make this definition claim members of the following one.
    outer.Count = 4;
    l.AddBlockList(outer);
    l.AddDataListSen(Line(0, 0, 1, 1));
    l.AddDataListMoji(text);
    CDataBlock nested = ins;
    // Number 0 is the inner definition, added further down, so the reader meets the reference
    // before its definition.
    nested.m_n_Number = 0;
    l.AddDataListBlock(nested);
    l.AddDataListSunpou(dim);
    CDataList inner = outer;
    inner.m_nNumber = 0;
    inner.m_strName = platform::ToCp932(u"金物");
    // The arc, the point and the solid. With the four above, the two definitions use up the seven
    // members held.
    inner.Count = 3;
    l.AddBlockList(inner);
    l.AddDataListEnko(circle);
    l.AddDataListTen(special);
    l.AddDataListSolid(solid);
    return doc;
}

TEST(JwwRoundTrip, EveryFieldReadsBackAndWritesTheSameBytes)
{
    const JwwDocument doc = FullDocument();
    QByteArray first;
    ASSERT_TRUE(BuildJwwFile(doc, first));

    JwwDocument back;
    ASSERT_TRUE(ReadJwwBytes(first, back));
    EXPECT_TRUE(back.JWWHd == doc.JWWHd);
    EXPECT_EQ(back.JwwSen, doc.JwwSen);
    EXPECT_EQ(back.JwwEnko, doc.JwwEnko);
    EXPECT_EQ(back.JwwTen, doc.JwwTen);
    EXPECT_EQ(back.JwwMoji, doc.JwwMoji);
    EXPECT_EQ(back.JwwSunpou, doc.JwwSunpou);
    EXPECT_EQ(back.JwwSolid, doc.JwwSolid);
    EXPECT_EQ(back.JwwBlock, doc.JwwBlock);
    EXPECT_TRUE(back.JwwBlockList == doc.JwwBlockList);
    EXPECT_EQ(back.JWWHd.m_aStrGLayName[4].text(), QStringLiteral("１階平面"));

    // Writing the document that was read also catches what the field comparisons leave out, such
    // as the tags and the length forms of the strings.
    QByteArray second;
    ASSERT_TRUE(BuildJwwFile(back, second));
    EXPECT_TRUE(second == first);
}

// Each test gets a new folder with the earlier file already in it. dir is declared before target
// because members are initialised in that order and target's path comes from dir; the folder is
// removed along with dir.
class JwwWriteFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("plan.jww"));
    const QByteArray previous = "the previous file";

    void SetUp() override { ASSERT_TRUE(WriteFile(target, previous)); }
};

TEST_F(JwwWriteFile, ReplacesTheFileAndEmptiesTheDocument)
{
    JwwDocument doc = FullDocument();
    doc.JWWHd.JW_DATA_VERSION = 600;
    // Built before the save, because a successful jwwWrite empties the document and nothing would
    // be left to compare with.
    QByteArray expected;
    ASSERT_TRUE(BuildJwwFile(doc, expected));

    QString reason;
    ASSERT_TRUE(jwwWrite(target, doc, &reason)) << reason.toStdString();
    EXPECT_TRUE(ReadFile(target) == expected);
    // The document takes on the version that was written. Its strings and records are cleared,
    // while a plain number of the header such as m_nZumen keeps its value.
    EXPECT_EQ(doc.JWWHd.JW_DATA_VERSION, 700u);
    EXPECT_TRUE(doc.JWWHd.m_strMemo.isEmpty());
    EXPECT_TRUE(doc.JWWHd.m_aStrGLayName[4].isEmpty());
    EXPECT_TRUE(doc.JwwSen.empty());
    EXPECT_TRUE(doc.JwwSunpou.empty());
    EXPECT_EQ(doc.JWWHd.m_nZumen, 3u);

    JwwDocument back;
    ASSERT_TRUE(jwwRead(target, back));
    EXPECT_EQ(back.JwwSen.size(), 2u);
    EXPECT_EQ(back.JwwBlockList.GetBlockListCount(), 2);
}

TEST_F(JwwWriteFile, WhatHasNoFormInTheFileIsRefusedBeforeWriting)
{
    // spoil puts one unwritable value into an otherwise complete document, and named is the text
    // by which the reason has to point at it.
    struct Case {
        const char* what;
        std::function<void(JwwDocument&)> spoil;
        QString named; // the part of the reason that says where
    };
    const std::vector<Case> cases = {
        {"a dimension's SXF mode beyond a Word",
         [&](JwwDocument& d) { d.JwwSunpou[1].m_bSxfMode = 70000; },
         QStringLiteral("JwwSunpou[1].m_bSxfMode が 70000")},
        {"a block of 65 535 members",
         [&](JwwDocument& d) {
             d.JwwBlockList.Init();
             CDataList def;
             // 65535 would fit sixteen bits but is refused all the same; the largest Count
             // accepted is 65534, as the end of this test shows.
             def.Count = 65535;
             d.JwwBlockList.AddBlockList(def);
             for (int i = 0; i < 65535; ++i)
                 d.JwwBlockList.AddDataListSen(Line(i, 0, 0, 0));
         },
         QStringLiteral("Count が 65535")},
        {"a negative Count",
         [&](JwwDocument& d) {
             d.JwwBlockList.Init();
             CDataList def;
             def.Count = -1;
             d.JwwBlockList.AddBlockList(def);
         },
         QStringLiteral("Count が -1")},
        {"Counts beyond the members held",
         [&](JwwDocument& d) {
             d.JwwBlockList.Init();
             CDataList def;
             // The Counts are added up and compared with the members held: 2 claimed, 1 there.
             // Written as it stands, the file would promise a record that does not follow.
             def.Count = 2;
             d.JwwBlockList.AddBlockList(def);
             d.JwwBlockList.AddDataListSen(Line(0, 0, 1, 1));
         },
         QStringLiteral("Count の合計 2")},
        {"65 536 definitions",
         [&](JwwDocument& d) {
             d.JwwBlockList.Init();
             for (int i = 0; i < 65536; ++i)
                 d.JwwBlockList.AddBlockList(CDataList{});
         },
         QStringLiteral("ブロック定義が 65536 個")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JwwDocument doc = FullDocument();
        // With 600 in place, a writer that raised the version before refusing would be caught by
        // the check for 600 below.
        doc.JWWHd.JW_DATA_VERSION = 600;
        c.spoil(doc);
        const size_t texts = doc.JwwMoji.size();
        QString reason;
        EXPECT_FALSE(jwwWrite(target, doc, &reason));
        EXPECT_TRUE(reason.contains(c.named)) << reason.toStdString();
        // The refusal comes before the target is touched, so the earlier file is still there byte
        // for byte.
        EXPECT_TRUE(ReadFile(target) == previous);
        EXPECT_EQ(doc.JWWHd.JW_DATA_VERSION, 600u);
        EXPECT_EQ(doc.JwwMoji.size(), texts);
        EXPECT_FALSE(doc.JWWHd.m_strMemo.isEmpty());
    }

    // Strings beyond a Word's reach take the DWord length, wherever they
    // stand; the largest block and a block list that is not written at all
    // have their form too.
    const QByteArray longer(70000, 'x');
    JwwDocument longest = FullDocument();
    // 65534 is 0xFFFE and 65535, used for the text below, is 0xFFFF. Both fit a Word but are taken
    // as markers there, so these two lengths need the DWord form just as 70000 does.
    longest.JWWHd.m_strMemo = QByteArray(65534, 'y');
    longest.JWWHd.m_aStrLayName[17] = longer;
    longest.JWWHd.m_PrtPenSxf[3].m_astrUDColorName = longer;
    longest.JwwMoji[0].m_string = QByteArray(65535, 'z');
    longest.JwwSunpou[0].Moji.m_strFontName = longer;
    // The insertion from FullDocument stays in JwwBlock. Without it the block list would not be
    // written and the long definition name and member text would go untested.
    longest.JwwBlockList.Init();
    CDataList named;
    named.m_strName = longer;
    named.Count = 1;
    longest.JwwBlockList.AddBlockList(named);
    longest.JwwBlockList.AddDataListMoji(Text("f", longer));
    longest.JwwImage.push_back({longer, 0, {}});
    QByteArray bytes;
    ASSERT_TRUE(BuildJwwFile(longest, bytes));
    JwwDocument back;
    ASSERT_TRUE(ReadJwwBytes(bytes, back));
    EXPECT_EQ(back.JWWHd.m_strMemo.cp932().size(), 65534);
    EXPECT_EQ(back.JWWHd.m_aStrLayName[17], JwString(longer));
    EXPECT_EQ(back.JWWHd.m_PrtPenSxf[3].m_astrUDColorName, JwString(longer));
    EXPECT_EQ(back.JwwMoji[0].m_string.cp932().size(), 65535);
    EXPECT_EQ(back.JwwSunpou[0].Moji.m_strFontName, JwString(longer));
    CDataList def;
    back.JwwBlockList.GetBlockList(0, def);
    EXPECT_EQ(def.m_strName, JwString(longer));
    CDataMoji member;
    back.JwwBlockList.GetCDataMoji(0, 0, member);
    EXPECT_EQ(member.m_string, JwString(longer));

    JwwDocument largest = FullDocument();
    largest.JwwBlockList.Init();
    // def still holds the long name read back above; the reset leaves the member count as the only
    // extreme value.
    def = CDataList{};
    def.Count = 65534;
    largest.JwwBlockList.AddBlockList(def);
    for (int i = 0; i < 65534; ++i)
        largest.JwwBlockList.AddDataListSen(Line(i, 0, 0, 0));
    ASSERT_TRUE(BuildJwwFile(largest, bytes));
    // back still holds the previous document. A member count of exactly 65534 also shows that
    // reading replaces the old block members instead of adding to them.
    ASSERT_TRUE(ReadJwwBytes(bytes, back));
    EXPECT_EQ(back.JwwBlockList.GetDataListCount(0), 65534);
    EXPECT_EQ(back.JwwBlockList.GetMemberCount(), 65534u);

    JwwDocument unwritten = FullDocument();
    // Without insertions the list is written as a bare zero, so the Count of 70000 set below, far
    // over the limit, is no ground for refusal.
    unwritten.JwwBlock.clear();
    def.Count = 70000;
    unwritten.JwwBlockList.AddBlockList(def);
    EXPECT_TRUE(BuildJwwFile(unwritten, bytes));
}

TEST_F(JwwWriteFile, AFailedSaveSaysWhyAndKeepsTheDocument)
{
    JwwDocument doc = FullDocument();
    QString reason;
    // The folder does not exist, so the document itself is fine and the failure lies in saving the
    // file.
    EXPECT_FALSE(jwwWrite(dir.filePath(QStringLiteral("no/such/folder/plan.jww")), doc, &reason));
    EXPECT_TRUE(reason.startsWith(QStringLiteral("JWWファイルを保存できません。")));
    // The reason must go on after the fixed opening sentence and say something about the cause.
    EXPECT_GT(reason.size(), QStringLiteral("JWWファイルを保存できません。").size());
    // The document is emptied only once the save has succeeded, so after a failure it can be saved
    // again elsewhere.
    EXPECT_EQ(doc.JwwSen.size(), 2u);
    EXPECT_FALSE(doc.JWWHd.m_strMemo.isEmpty());
    EXPECT_TRUE(ReadFile(target) == previous);
}

} // namespace

} // namespace jww_writer_test
