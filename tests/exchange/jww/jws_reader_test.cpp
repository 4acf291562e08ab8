// Reading JWS figure files: the fixed header, record heads by version, the
// SXF part of dimensions, block definitions anywhere in the list, the end of
// the list, the long tags, and damaged files.

#include "exchange/jww/jws_file.h"

#include "exchange/jww_fixtures.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>

namespace jws_reader_test {

using namespace jwwtest;

namespace {

using Head = Bytes::Head;

// True when the document holds no record of any kind. The block list is asked for its members as
// well as its definitions, so members left behind without a definition would also show.
bool HasNoRecords(const JwsDocument& d)
{
    return d.JwsSen.empty() && d.JwsEnko.empty() && d.JwsTen.empty() && d.JwsMoji.empty() &&
           d.JwsSolid.empty() && d.JwsBlock.empty() && d.JwsSunpou.empty() &&
           d.JwsBlockList.GetBlockListCount() == 0 && d.JwsBlockList.GetMemberCount() == 0;
}

// Only the version is set; the other header values keep the defaults of JwsHeaderValues, so what
// differs between two such files comes from the version.
QByteArray Header(uint32_t version)
{
    JwsHeaderValues v;
    v.version = version;
    return JwsHeader(v);
}

TEST(JwsRead, AnEmptyFigureKeepsItsHeader)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.jws"));
    const QByteArray bytes = JwsHeader() + Bytes{}.u16(0).b;
    // 452 bytes of header and the two-byte record count, here 0.
    ASSERT_EQ(bytes.size(), 454);
    ASSERT_TRUE(WriteFile(file, bytes));

    JwsDocument doc;
    // Two stale lines, so that the check for no records below shows that a read replaces what the
    // document held.
    doc.JwsSen.resize(2);
    ASSERT_TRUE(jwsRead(file, doc));
    EXPECT_TRUE(HasNoRecords(doc));
    const JWSHead& h = doc.JWSHd;
    EXPECT_EQ(h.head, "JwsData.");
    EXPECT_EQ(h.DummyA[191], 191);
    EXPECT_EQ(h.JW_DATA_VERSION, 700u);
    EXPECT_EQ(h.m_dKijun_x, 1.5);
    EXPECT_EQ(h.m_dKijun_y, -2.5);
    EXPECT_EQ(h.m_aScale[0], 50);
    EXPECT_EQ(h.m_aScale[7], 7);
    EXPECT_EQ(h.m_aScale[15], 100);
    EXPECT_EQ(h.m_dHanni_x1, -10);
    EXPECT_EQ(h.m_dHanni_y2, 40);

    // The check reads the header alone.
    JwsDocument checked;
    EXPECT_TRUE(jwsCheck(file, checked));
    EXPECT_EQ(checked.JWSHd, h);

    // Missing, foreign and short files.
    QByteArray foreign = bytes;
    // Turns the signature "JwsData." into "JwwData.", with every other byte still valid.
    foreign[2] = 'w';
    ASSERT_TRUE(WriteFile(file, foreign));
    JwsDocument other;
    // A mark in the header that all five refused calls below must leave alone: a check or read
    // that fails here writes nothing to JWSHd.
    other.JWSHd.m_dKijun_x = 99;
    EXPECT_FALSE(jwsCheck(file, other));
    EXPECT_FALSE(jwsRead(file, other));
    EXPECT_FALSE(jwsCheck(dir.filePath(QStringLiteral("none.jws")), other));
    EXPECT_FALSE(jwsRead(dir.filePath(QStringLiteral("none.jws")), other));
    // One byte short of the 452 the header takes.
    EXPECT_FALSE(CheckJwsBytes(JwsHeader().left(451), other));
    EXPECT_EQ(other.JWSHd.m_dKijun_x, 99);
}

TEST(JwsRead, HeadsAndDimensionsFollowTheVersion)
{
    // The versions stand on both sides of each step: 350 and 351 for the pen width in a head, 419
    // and 420 for the SXF part of a dimension. At 351 and 419 a file has the width but not yet the
    // SXF part.
    for (uint32_t v : {300u, 350u, 351u, 419u, 420u}) {
        SCOPED_TRACE(v);
        const bool width = v > 350, sxf = v >= 420;
        Bytes b;
        b.raw(Header(v)).count(3);
        b.newClass("CDataSen").head(Head{1, 2, 3, 4, 5, 6, 7}, width).line(1, 2, 3, 4);
        // A dimension carries its own head, then a whole line and a whole text, each with a head
        // of its own, so a width wrongly read or skipped in one head shifts all that follows.
        b.newClass("CDataSunpou").head(Head{}, width).head(Head{}, width).line(0, 0, 10, 0);
        b.text(Head{}, width, 5, 1, 0, "f", "10");
        if (sxf) {
            // The SXF part is a mode word, two lines and four points. The points take x = 0 to 3,
            // so the last one, m_TenHo2, is known by its 3.
            b.u16(1).head(Head{}, width).line(0, 0, 0, -1).head(Head{}, width).line(10, 0, 10, -1);
            for (int i = 0; i < 4; ++i)
                b.point(Head{}, width, i, 0, 0);
        }
        Head special;
        // A point of style 100 has a code and two doubles after its usual fields; the points of
        // the dimension above, with the default style, are written without them.
        special.style = 100;
        b.newClass("CDataTen").point(special, width, 8, 9, 1).u32(5).f64(0.5).f64(3).u16(0);

        JwsDocument doc;
        ASSERT_TRUE(ReadJwsBytes(b.b, doc));
        ASSERT_EQ(doc.JwsSen.size(), 1u);
        // Where the version has no width in the head, the field reads as 0 and the fields after it
        // keep their values.
        EXPECT_EQ(doc.JwsSen[0].Root, (CData{1, 2, 3, uint16_t(width ? 4 : 0), 5, 6, 7}));
        EXPECT_EQ(doc.JwsSen[0].m_end_y, 4);
        ASSERT_EQ(doc.JwsSunpou.size(), 1u);
        const CDataSunpou& d = doc.JwsSunpou[0];
        EXPECT_EQ(d.Moji.m_string, "10");
        EXPECT_EQ(d.m_bSxfMode, sxf ? 1u : 0u);
        EXPECT_EQ(d.m_SenHo2.m_start_x, sxf ? 10 : 0);
        EXPECT_EQ(d.m_TenHo2.m_start_x, sxf ? 3 : 0);
        ASSERT_EQ(doc.JwsTen.size(), 1u);
        EXPECT_EQ(doc.JwsTen[0].m_nCode, 5u);
        EXPECT_EQ(doc.JwsTen[0].m_dBairitsu, 3);
    }
}

TEST(JwsRead, DefinitionsStandAnywhereAndTakeTheirCount)
{
    Bytes b;
    // The count takes in the first line, the definition and the last line, but not the
    // definition's two members.
    b.raw(Header(700)).count(3);
    b.newClass("CDataSen").head(Head{}).line(0, 0, 0, 0);                               // 1, 2
    // The closing count of 2 claims the next two records as members, so the lines at x = 1 and 2
    // go to block 3 and the line at x = 3 goes back to the figure. The class and object each take
    // an index, which is why the later lines still refer to class 1.
    b.newClass("CDataList").head(Head{}).u32(3).u32(0).u32(0).str("\x8B\xE0").count(2); // 3, 4
    b.ref(1).head(Head{}).line(1, 0, 0, 0);
    b.ref(1).head(Head{}).line(2, 0, 0, 0);
    b.ref(1).head(Head{}).line(3, 0, 0, 0);
    b.u16(0).raw("ignored after the end");
    JwsDocument doc;
    ASSERT_TRUE(ReadJwsBytes(b.b, doc));
    ASSERT_EQ(doc.JwsSen.size(), 2u);
    EXPECT_EQ(doc.JwsSen[1].m_start_x, 3);
    EXPECT_EQ(doc.JwsBlockList.GetDataListCount(3), 2);
    CDataSen member;
    doc.JwsBlockList.GetCDataSen(3, 1, member);
    EXPECT_EQ(member.m_start_x, 2);
    // Outside the members the figure's list answers as a drawing's does.
    CDataSen untouched;
    untouched.m_start_x = 42;
    // Members count from 0, so index 2 is one past the last: the target is left as it was and the
    // type is Typerr.
    doc.JwsBlockList.GetCDataSen(3, 2, untouched);
    EXPECT_EQ(untouched.m_start_x, 42);
    EXPECT_EQ(doc.JwsBlockList.GetCDataType(3, 2), CDataType::Typerr);
}

TEST(JwsRead, LongTagsTakeADWordAfter0x7FFFAnd0xFF7F)
{
    Bytes b;
    b.raw(Header(700)).count(3);
    b.newClass("CDataSen").head(Head{}).line(1, 0, 0, 0);
    b.u16(0xFF7F).u32(0x80000001).head(Head{}).line(2, 0, 0, 0);
    // This DWORD names class 1 without the high bit that the one above has, and a line is still
    // read after it.
    b.u16(0x7FFF).u32(0x00000001).head(Head{}).line(3, 0, 0, 0);
    // A fourth entry after a count of 3 is accepted because a reference adds no record; an extra
    // line would have the file refused.
    b.u16(0x0003); // a reference: nothing follows
    JwsDocument doc;
    ASSERT_TRUE(ReadJwsBytes(b.b, doc));
    ASSERT_EQ(doc.JwsSen.size(), 3u);
    EXPECT_EQ(doc.JwsSen[1].m_start_x, 2);
    EXPECT_EQ(doc.JwsSen[2].m_start_x, 3);
}

TEST(JwsDamage, DamagedFilesAreRefusedWhole)
{
    const struct {
        const char* what;
        QByteArray list;
    } cases[] = {
        {"a class none of the eight names",
         Bytes{}.count(1).newClass("CDataFoo").zeros(40).b},
        {"more lines than the count",
         Bytes{}.count(1).newClass("CDataSen").head(Head{}).line(0, 0, 0, 0)
             .ref(1).head(Head{}).line(0, 0, 0, 0).b},
        {"a class index never named", Bytes{}.count(1).u16(0x8004).zeros(40).b},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JwsDocument doc;
        // A text and a definition from before, which a refused read must clear too.
        doc.JwsMoji.resize(1);
        doc.JwsBlockList.AddBlockList(CDataList{});
        EXPECT_FALSE(ReadJwsBytes(Header(700) + c.list, doc));
        EXPECT_TRUE(HasNoRecords(doc));
        EXPECT_TRUE(doc.JWSHd.head.isEmpty()); // the header read is not taken
    }

    // Cut inside the header, a string or an object: refused; between
    // objects: read as far as it goes.
    Bytes b;
    b.raw(Header(351));
    // The lengths at which a cut file still reads. The first is the bare header: 452 bytes read as
    // an empty figure, while 453 cut the count in half and are refused.
    std::set<qsizetype> boundaries = {b.b.size()};
    b.count(3);
    boundaries.insert(b.b.size());
    b.newClass("CDataMoji").text(Head{}, true, 0, 0, 1, "font", "figure text");
    boundaries.insert(b.b.size());
    // The definition promises one member, yet a cut right after it is a boundary: a block may end
    // up with fewer members than its count.
    b.newClass("CDataList").head(Head{}).zeros(12).str("blk").count(1);
    boundaries.insert(b.b.size());
    b.newClass("CDataEnko").head(Head{}).zeros(56).u32(1);
    boundaries.insert(b.b.size());
    for (qsizetype cut = 0; cut < b.b.size(); ++cut) {
        JwsDocument doc;
        const bool read = ReadJwsBytes(QByteArrayView(b.b.constData(), cut), doc);
        ASSERT_EQ(read, boundaries.count(cut) > 0) << "cut at " << cut;
        if (!read) {
            // Whole records that came before the cut are dropped as well, so a caller never sees
            // part of a refused file.
            ASSERT_TRUE(HasNoRecords(doc)) << cut;
        }
    }
}

} // namespace

namespace {

TEST(JwsSeeds, TheFuzzSeedsReadWhole)
{
    // One set of expected counts serves both seeds, so they must keep the same records if either
    // is made anew.
    for (const char* name : {"seed_v300.jws", "seed_v700.jws"}) {
        SCOPED_TRACE(name);
        JwsDocument doc;
        ASSERT_TRUE(jwsRead(test_support::TestData(QStringLiteral("jww/") + QLatin1String(name)), doc));
        EXPECT_EQ(doc.JwsSen.size(), 2u);
        EXPECT_EQ(doc.JwsSunpou.size(), 1u);
        EXPECT_EQ(doc.JwsBlockList.GetBlockListCount(), 2);
        // Member 1 of block 0 is itself a block insertion, so the seeds cover nesting.
        EXPECT_EQ(doc.JwsBlockList.GetCDataType(0, 1), CDataType::Block);
    }
}

} // namespace

} // namespace jws_reader_test
