// The JWW document: the header of a new drawing, emptying, the value
// mappings of the conversions, and the class map and block list.

#include "exchange/jww/jww_document.h"
#include "exchange/jww/jww_lists.h"
#include "exchange/jww/jww_mapping.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace jww_document_test {

namespace {

// Checks the JWW document in memory, with no file involved: the values InitJwwHeader sets, what
// ClearJwwGlobals empties, the mapping functions at their limits, and the lookups of TJWWList and
// TJWWBlockList. The tests build their own objects, so their order does not matter. The block list
// keeps definitions and members apart, and the tests fill it in the order it relies on: one
// definition, its members, then the next definition. A member is found later by adding up the
// Counts of the definitions before it, which is why the Counts given here match the members added.
TEST(JwwNewHeader, EveryTableHoldsTheValuesOfANewDrawing)
{
    JwwDocument doc;
    // Two lines and one definition go in before the call, so the last checks of the test can tell
    // a reset of the header from a reset of the whole document.
    doc.JwwSen.resize(2);
    doc.JwwBlockList.AddBlockList(CDataList{});
    InitJwwHeader(doc);
    const JWWHead& h = doc.JWWHd;

    EXPECT_EQ(h.head, "JwwData.");
    EXPECT_EQ(h.JW_DATA_VERSION, 700u);
    EXPECT_TRUE(h.m_strMemo.isEmpty());
    EXPECT_EQ(h.m_nZumen, 2u);
    EXPECT_EQ(h.m_nWriteGLay, 0u);
    for (int g = 0; g < 16; ++g) {
        // The group named by m_nWriteGLay, here 0, carries state 3 (written to) and the other
        // fifteen carry 2 (editable). The two fields have to agree.
        EXPECT_EQ(h.GLay[g].m_anGLay, g == 0 ? 3u : 2u) << g;
        EXPECT_EQ(h.GLay[g].m_adScale, 1.0);
        EXPECT_EQ(h.GLay[g].m_anWriteLay, 0u);
        for (const JWWLay& l : h.GLay[g].m_nLay)
            EXPECT_EQ(l, JWWLay{});
    }
    EXPECT_EQ(h.m_nMaxDrawWid, 10u);
    EXPECT_EQ(h.m_dPrtBairitsu, 1.0);
    EXPECT_EQ(h.m_dMemoriHyoujiMin, 15.0);
    EXPECT_EQ(h.m_dMemoriX, 5.0);
    EXPECT_EQ(h.m_dMemoriY, 5.0);
    EXPECT_EQ(h.m_dKageLevel, 36.0);
    EXPECT_EQ(h.m_dBairitsu, 1.0);
    EXPECT_EQ(h.m_dHanniBairitsu, 1.0);
    for (const JWWZoom& z : h.m_dZoom)
        EXPECT_EQ(z, (JWWZoom{1.0, 0, 0, 0}));
    EXPECT_EQ(h.m_adFukusenSuuchi,
              (std::array<double, 10>{780, 900, 1410, 750, 400, 1050, 4685, 1425, 2800, 2050}));

    const std::array<uint32_t, 10> pen = {0,        0xC0C000, 0xFFFFFF, 0xC000, 0xC0C0,
                                          0xC000C0, 0xFF0000, 0xFF00,   0xFF,   0x808080};
    // Entries 0 and 2 are exchanged against the screen pens above: the background goes from 0 to
    // 0xFFFFFF and pen 2 from 0xFFFFFF to 0, so white on black is printed as black on white.
    const std::array<uint32_t, 10> prtColor = {0xFFFFFF, 0xC0C000, 0,    0xC000, 0xC0C0,
                                               0xC000C0, 0xFF0000, 0xFF00, 0xFF,  0x808080};
    const std::array<uint32_t, 10> prtWidth = {1, 1, 2, 3, 4, 5, 6, 7, 8, 1};
    const std::array<double, 10> radius = {1.0, 0.2, 0.3, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 1.0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.m_Pen[i], (JWWPen{pen[i], 1})) << i;
        EXPECT_EQ(h.m_PrtPen[i], (JWWPrtPen{prtColor[i], prtWidth[i], radius[i]})) << i;
    }
    // The second number of a row equals the number of bits after which its pattern repeats:
    // 0x99999999 repeats after 4 bits, 0xF99FF99F after 16, 0xFFF99FFF after the full 32.
    const std::array<JWWLType1, 8> l1 = {{{0x99999999, 4, 1, 10},
                                          {0xC3C3C3C3, 8, 1, 10},
                                          {0xE7E7E7E7, 8, 1, 10},
                                          {0xF99FF99F, 16, 1, 10},
                                          {0xFFF99FFF, 32, 1, 10},
                                          {0xF24FF24F, 16, 1, 10},
                                          {0xFFF24FFF, 32, 1, 10},
                                          {0x22222222, 4, 1, 10}}};
    EXPECT_EQ(h.m_alLType1, l1);
    const std::array<JWWLType2, 5> l2 = {{{0xCCB2B32A, 1, 3, 1, 2},
                                          {0xCCB2B32A, 1, 4, 1, 5},
                                          {0xCCB2B32A, 2, 5, 2, 10},
                                          {0xCCB2B32A, 2, 6, 2, 20},
                                          {0xCCB2B32A, 2, 7, 2, 25}}};
    EXPECT_EQ(h.m_alLType2, l2);
    const std::array<JWWLType1, 4> l3 = {{{0xFFF99FFF, 32, 2, 20},
                                          {0xFFF24FFF, 32, 2, 20},
                                          {0xFFFE7FFF, 32, 2, 20},
                                          {0xFFFE7FFF, 32, 4, 40}}};
    EXPECT_EQ(h.m_alLType3, l3);

    EXPECT_EQ(h.m_nBitMapFirstDraw, 31u);
    EXPECT_EQ(h.m_nLayJunPrint, 1u);
    EXPECT_EQ(h.m_nColJunPrint, 1u);
    EXPECT_EQ(h.m_nPrtDispOnlyNonDraw, 10u);
    // Compared as a signed 32-bit value because the number is negative: read as an unsigned word,
    // -4500 would be 4294962796.
    EXPECT_EQ(static_cast<int32_t>(h.m_dEye_H_ichi_1), -4500);
    EXPECT_EQ(static_cast<int32_t>(h.m_dEye_H_ichi_3), -4500);
    EXPECT_EQ(h.m_dEye_Z_Ichi_1, 2000.0);
    EXPECT_EQ(h.m_dEye_Y_Ichi_2, 1000000.0);
    EXPECT_EQ(h.m_dEye_V_Ichi_3, 35.26);
    EXPECT_EQ(h.m_SolidColor, 0x808080u);

    for (const JWWPen& p : h.m_PenSxf)
        EXPECT_EQ(p, (JWWPen{0x2FF00FF, 1}));
    const char* names[17] = {"",        "black",   "red",        "green",     "blue",
                             "yellow",  "magenta", "cyan",       "white",     "deeppink",
                             "brown",   "orange",  "lightgreen", "lightblue", "lavender",
                             "lightgray", "darkgray"};
    // Entries 0 to 16 have colour 0 and take their names from the list, the first of them empty.
    // Entries 17 to 256 have no name and the filler colour 0x20000C0.
    for (int i = 0; i < 257; ++i) {
        const JWWPrtPen2& p = h.m_PrtPenSxf[i];
        EXPECT_EQ(p.m_astrUDColorName, QByteArray(i < 17 ? names[i] : "")) << i;
        EXPECT_EQ(p.m_aPrtpenColor, i < 17 ? 0u : 0x20000C0u) << i;
        EXPECT_EQ(p.m_anPrtPenWidth, 1u);
        EXPECT_EQ(p.m_adPrtTenHankei, 1.0);
    }
    for (const JWWLType1& l : h.m_alLType1Sxf)
        EXPECT_EQ(l, (JWWLType1{1, 1, 1, 1}));
    for (const JWWLType4& l : h.m_alLType4Sxf)
        EXPECT_EQ(l, JWWLType4{});

    const std::array<double, 10> size = {2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::array<double, 10> spacing = {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
    const std::array<uint32_t, 10> col = {3, 1, 5, 2, 3, 3, 4, 4, 5, 5};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(h.m_Moji[i], (JWWMoji{size[i], size[i], spacing[i], col[i]})) << i;
    EXPECT_EQ(h.m_dMojiSizeX, 3.0);
    EXPECT_EQ(h.m_dMojiSizeY, 3.0);
    EXPECT_EQ(h.m_dMojiKankaku, 0.5);
    EXPECT_EQ(h.m_nMojiColor, 2u);
    EXPECT_EQ(h.m_nMojiShu, 3u);
    EXPECT_EQ(h.m_nMojiKijunZureOn, 1u);
    EXPECT_EQ(h.m_adMojiKijunZureX, (std::array<double, 3>{-1, 0, 1}));
    EXPECT_EQ(h.m_adMojiKijunZureY, (std::array<double, 3>{-1, 0, 1}));

    // The records and the block list are another matter.
    EXPECT_EQ(doc.JwwSen.size(), 2u);
    EXPECT_EQ(doc.JwwBlockList.GetBlockListCount(), 1);
}

// ClearJwwGlobals empties the texts of the header and the record lists but leaves the numbers.
// Version 420 and paper 4 are set here because they differ from the 700 and 2 of a new header: had
// the call run InitJwwHeader again, both would have been lost.
TEST(JwwNewHeader, EmptyingKeepsSignatureVersionAndNumbers)
{
    JwwDocument doc;
    InitJwwHeader(doc);
    JWWHead& h = doc.JWWHd;
    h.JW_DATA_VERSION = 420;
    h.m_strMemo = "memo";
    // Layer names lie in one array at group * 16 + layer, so 17 is layer 1 of group 1.
    h.m_aStrLayName[17] = "layer";
    h.m_aStrGLayName[3] = "group";
    h.m_nZumen = 4;
    doc.JwwSen.resize(3);
    doc.JwwMoji.resize(1);
    doc.JwwSunpou.resize(1);
    doc.JwwImage.resize(1);
    doc.JwwBlockList.AddBlockList(CDataList{});

    ClearJwwGlobals(doc);
    EXPECT_EQ(h.head, "JwwData.");
    EXPECT_EQ(h.JW_DATA_VERSION, 420u);
    EXPECT_EQ(h.m_nZumen, 4u);
    EXPECT_TRUE(h.m_strMemo.isEmpty());
    EXPECT_TRUE(h.m_aStrLayName[17].isEmpty());
    EXPECT_TRUE(h.m_aStrGLayName[3].isEmpty());
    for (const JWWPrtPen2& p : h.m_PrtPenSxf)
        EXPECT_TRUE(p.m_astrUDColorName.isEmpty());
    // Entry 17 shows that only the names of this table are emptied: its colour is still the one
    // InitJwwHeader gave it.
    EXPECT_EQ(h.m_PrtPenSxf[17].m_aPrtpenColor, 0x20000C0u);
    EXPECT_TRUE(doc.JwwSen.empty());
    EXPECT_TRUE(doc.JwwMoji.empty());
    EXPECT_TRUE(doc.JwwSunpou.empty());
    EXPECT_TRUE(doc.JwwImage.empty());
    // The definitions outlast the emptying. A document reused for another drawing keeps its old
    // blocks until TJWWBlockList::Init is called.
    EXPECT_EQ(doc.JwwBlockList.GetBlockListCount(), 1);
}

// Each row gives one input and its result. The lambdas capture nothing, so they convert to plain
// function pointers, and the casts inside them let functions with different parameter and result
// types share one int-to-int column.
TEST(JwwMapping, ValuesAtTheirBorders)
{
    struct IntCase {
        int (*fn)(int);
        int in, out;
        const char* what;
    };
    // Values out of range are not handled alike. Group 16 gives 1 and 256 gives 0, while layer 200
    // gives 15. Pen 9 becomes 2 for a figure but 8 for a text. SmallInt_Hani turns 40000 into 0
    // but holds -40000 at -32768, whereas Byte_Hani and Word_Hani stop at the nearer end of their
    // range.
    const IntCase cases[] = {
        {[](int v) { return int(Glp_Henkan(uint16_t(v))); }, 15, 15, "group 15"},
        {[](int v) { return int(Glp_Henkan(uint16_t(v))); }, 16, 1, "group 16"},
        {[](int v) { return int(Glp_Henkan(uint16_t(v))); }, 255, 15, "group 255"},
        {[](int v) { return int(Glp_Henkan(uint16_t(v))); }, 256, 0, "group 256"},
        {[](int v) { return int(Lay_Henkan(uint16_t(v))); }, 15, 15, "layer 15"},
        {[](int v) { return int(Lay_Henkan(uint16_t(v))); }, 200, 15, "layer 200"},
        {[](int v) { return int(Col_Henkan(uint32_t(v))); }, 8, 8, "pen 8"},
        {[](int v) { return int(Col_Henkan(uint32_t(v))); }, 9, 2, "pen 9"},
        {[](int v) { return int(Col_Henkan(uint32_t(v))); }, 10, 2, "pen 10"},
        {[](int v) { return int(MojiCol_Henkan(uint16_t(v))); }, 9, 8, "text pen 9"},
        {[](int v) { return int(MojiCol_Henkan(uint16_t(v))); }, 10, 8, "text pen 10"},
        {[](int v) { return int(Typ_Henkan(uint16_t(v))); }, 0, 1, "line type 0"},
        {[](int v) { return int(Typ_Henkan(uint16_t(v))); }, 9, 9, "line type 9"},
        {[](int v) { return int(Typ_Henkan(uint16_t(v))); }, 10, 1, "line type 10"},
        {[](int v) { return int(Kakikomi_Hantei(uint16_t(v))); }, 3, 1, "written to"},
        {[](int v) { return int(Kakikomi_Hantei(uint16_t(v))); }, 2, 0, "editable"},
        {[](int v) { return int(Zyoutai_Henkan(uint16_t(v))); }, 1, 1, "display only"},
        {[](int v) { return int(Zyoutai_Henkan(uint16_t(v))); }, 3, 2, "state 3"},
        {[](int v) { return int(Zyoutai_Jww(uint8_t(v))); }, 7, 2, "drawing state 7"},
        {[](int v) { return Byte_Hani(v); }, 300, 255, "byte 300"},
        {[](int v) { return Byte_Hani(v); }, -1, 0, "byte -1"},
        {[](int v) { return SmallInt_Hani(v); }, 40000, 0, "smallint 40000"},
        {[](int v) { return SmallInt_Hani(v); }, 32766, 32766, "smallint 32766"},
        {[](int v) { return SmallInt_Hani(v); }, -40000, -32768, "smallint -40000"},
        {[](int v) { return Word_Hani(v); }, -5, 0, "word -5"},
        {[](int v) { return Word_Hani(v); }, 70000, 65535, "word 70000"},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(c.fn(c.in), c.out) << c.what;

    // A value of 360 or more loses 360 once, and a negative one gains 360 once. The result
    // therefore lies in 0 to 360 only for inputs from -360 up to, but not including, 720; a caller
    // with a larger angle has to reduce it first.
    EXPECT_EQ(Kakudo_Seiki(360), 0);
    EXPECT_EQ(Kakudo_Seiki(-30), 330);
    EXPECT_EQ(Kakudo_Seiki(725), 365); // one step only
    EXPECT_EQ(Kakudo_Seiki(359.5), 359.5);

    struct PaperCase {
        uint16_t code;
        double x, y;
    };
    // Half the width and half the height of each paper: code 4 stands for a sheet of 297 by 211.
    // Codes 5, 6 and 15 give the same half size as code 11.
    const PaperCase papers[] = {{0, 594.5, 420.5}, {2, 297, 210}, {3, 210, 149},
                                {4, 148.5, 105.5}, {5, 2378, 1682}, {6, 2378, 1682},
                                {10, 1681, 1189}, {11, 2378, 1682}, {14, 50000, 35366},
                                {15, 2378, 1682}};
    for (const PaperCase& p : papers) {
        EXPECT_EQ(Papa_Hanbun(p.code).x, p.x) << p.code;
        EXPECT_EQ(Papa_Hanbun(p.code).y, p.y) << p.code;
        EXPECT_EQ(Papa_HanbunMinus(p.code).x, -p.x) << p.code;
        EXPECT_EQ(Papa_HanbunMinus(p.code).y, -p.y) << p.code;
    }
}

// GetNoByItem searches by the index given to AddItem, GetItem by the position in the list counted
// from 0. The two agree only by chance, so the test uses indexes 1, 4 and 4 at positions 0, 1 and
// 2.
TEST(JwwClassMap, LooksUpByIndexAndCutsNamesOnlyInTheJwwCopy)
{
    TJWWList map;
    map.AddItem(1, "CDataSen");
    map.AddItem(4, "CDataMoji");
    map.AddItem(4, "CDataEnko"); // the last of equal indexes answers
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_EQ(map.GetNoByItem(1).CDataString, "CDataSen");
    EXPECT_EQ(map.GetNoByItem(4).CDataString, "CDataEnko");
    // A failed lookup returns an entry with No 0 and an empty name instead of reporting an error.
    // Callers have to test for that.
    const NoList missing = map.GetNoByItem(3);
    EXPECT_EQ(missing.No, 0);
    EXPECT_TRUE(missing.CDataString.isEmpty());
    EXPECT_EQ(map.GetItem(1).CDataString, "CDataMoji");
    EXPECT_EQ(map.GetItem(3).No, 0);

    const QByteArray longName(300, 'x');
    map.AddItem(9, longName);
    EXPECT_EQ(map.GetNoByItem(9).CDataString.size(), 255);
    // A limit of -1 switches the cutting off. The default list above cuts the same 300 bytes to
    // 255.
    TJWWList unbounded(-1);
    unbounded.AddItem(9, longName);
    EXPECT_EQ(unbounded.GetNoByItem(9).CDataString, longName);
}

// The start x serves as a mark, so a line read back from the list tells which member it was.
CDataSen LineAt(double x)
{
    CDataSen s;
    s.m_start_x = x;
    return s;
}

// Makes the header of a definition only. The count is a promise: the caller has to add exactly
// that many members next, or every later definition is looked up at the wrong position.
CDataList Definition(uint32_t number, int32_t count, const char* name = "")
{
    CDataList d;
    d.m_nNumber = number;
    d.Count = count;
    d.m_strName = name;
    return d;
}

// A member's position is the sum of the Counts before its definition plus its index. Definition 7
// follows one of Count 3, so its member 1 is at 3 + 1 = 4.
TEST(JwwBlockList, MembersArePlacedByTheCountsOfTheDefinitionsBefore)
{
    TJWWBlockList list;
    // Empty: nothing anywhere.
    EXPECT_EQ(list.GetBlockListCount(), 0);
    EXPECT_EQ(list.GetDataListCount(0), 0);
    EXPECT_EQ(list.GetCDataType(0, 0), CDataType::Typerr);

    // Numbers 5 and 7 with Counts 3 and 2: positions 0-2 and 3-4.
    list.AddBlockList(Definition(5, 3, "five"));
    list.AddDataListSen(LineAt(0));
    list.AddDataListSen(LineAt(1));
    CDataMoji text;
    text.m_string = "member text";
    list.AddDataListMoji(text);
    list.AddBlockList(Definition(7, 2, "seven"));
    CDataEnko arc;
    arc.m_dHankei = 4;
    list.AddDataListEnko(arc);
    list.AddDataListSen(LineAt(4));

    EXPECT_EQ(list.GetBlockListCount(), 2);
    EXPECT_EQ(list.GetDataListCount(5), 3);
    EXPECT_EQ(list.GetDataListCount(7), 2);
    EXPECT_EQ(list.GetDataListCount(6), 0);

    CDataSen got;
    list.GetCDataSen(7, 1, got); // position 4
    EXPECT_EQ(got.m_start_x, 4);
    CDataMoji gotText;
    list.GetCDataMoji(5, 2, gotText); // position 2
    EXPECT_EQ(gotText.m_string, "member text");
    EXPECT_EQ(list.GetCDataType(5, 2), CDataType::Moji);
    EXPECT_EQ(list.GetCDataType(7, 0), CDataType::Enko);

    // A member of another kind, or outside the members, leaves the result
    // as it was.
    CDataSen untouched = LineAt(99);
    // Position 3 holds the arc, so asking for a line there writes nothing. The getters give no
    // sign of failure, and a caller has to ask GetCDataType first or set the result beforehand.
    list.GetCDataSen(7, 0, untouched);
    EXPECT_EQ(untouched.m_start_x, 99);
    // Index 5 of definition 7 is position 8, beyond the five members. The next two calls use a
    // number no definition has, and index -9, which gives position -6.
    list.GetCDataSen(7, 5, untouched);
    list.GetCDataSen(-1, 0, untouched);
    list.GetCDataSen(7, -9, untouched);
    EXPECT_EQ(untouched.m_start_x, 99);
    // Position 3 + 2 = 5 is one past the last member, and the next line's 3 - 4 = -1 is one before
    // the first: the two nearest misses.
    EXPECT_EQ(list.GetCDataType(7, 2), CDataType::Typerr);
    EXPECT_EQ(list.GetCDataType(7, -4), CDataType::Typerr);
    EXPECT_EQ(list.GetCDataType(-3, 0), CDataType::Typerr); // past every Count

    CDataList def = Definition(1, 1, "kept");
    list.GetBlockList(6, def);
    list.GetBlockList(-1, def);
    EXPECT_EQ(def.m_strName, "kept");
    list.GetBlockList(5, def);
    EXPECT_EQ(def.m_strName, "five");

    // Init empties everything and leaves the list usable.
    list.Init();
    EXPECT_EQ(list.GetBlockListCount(), 0);
    EXPECT_EQ(list.GetMemberCount(), 0u);
    EXPECT_EQ(list.GetCDataType(5, 0), CDataType::Typerr);
    list.AddBlockList(Definition(5, 1));
    list.AddDataListTen(CDataTen{});
    // Member 0 is found at position 0 again, so Init has dropped the old Counts as well as the old
    // members.
    EXPECT_EQ(list.GetCDataType(5, 0), CDataType::Ten);
}

TEST(JwwBlockList, RepeatedNumbersFindTheFirstMembersAndTheLastHeader)
{
    TJWWBlockList list;
    list.AddBlockList(Definition(2, 1, "first"));
    list.AddDataListSen(LineAt(10));
    list.AddBlockList(Definition(2, 2, "second"));
    list.AddDataListSen(LineAt(20));
    list.AddDataListSen(LineAt(21));

    CDataList def;
    list.GetBlockList(2, def);
    EXPECT_EQ(def.m_strName, "second");
    EXPECT_EQ(list.GetDataListCount(2), 2);
    CDataSen got;
    list.GetCDataSen(2, 0, got);
    EXPECT_EQ(got.m_start_x, 10);
    list.GetCDataSen(2, 1, got); // runs on into the second definition's members
    EXPECT_EQ(got.m_start_x, 20);
}

} // namespace

} // namespace jww_document_test
