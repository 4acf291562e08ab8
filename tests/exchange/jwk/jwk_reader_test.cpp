// Reading JWK figure files: the header text, each record kind, the text
// pool, the extent with its margin, and files that are refused whole.

#include "exchange/jwk/jwk_reader.h"

#include "exchange/jwk_fixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace jwk_reader_test {

using namespace jwk;
using jwktest::JwkBytes;

namespace {

// Builds JWK files in memory with JwkBytes, passes them to ReadJwkBytes and checks the JwkFigure
// that comes back, or the reason given for a refusal. Read wraps loads that must succeed and
// Refusal loads that must fail, so a test lays out records, writes a header text and compares
// fields. The header begins with the counts of lines, arcs, points and texts, so records have to
// be added in that kind order; base point, magnification, pool size and scale follow. The last
// test goes through jwkopen and a file on disk.
JwkFigure Read(const QByteArray& bytes)
{
    JwkFigure f;
    QString reason;
    // EXPECT and not ASSERT, since the fatal macros return without a value and do not compile in a
    // function that returns one. After a failed read the caller's own checks still run on f.
    EXPECT_TRUE(ReadJwkBytes(bytes, f, reason)) << reason.toStdString();
    return f;
}

// Returns the reason so that a caller can compare its text. The sentinel line count and the empty
// element list show that nothing of a half-read file reached the caller's figure.
QString Refusal(const QByteArray& bytes)
{
    JwkFigure f;
    f.header.Sen_kazu = 77; // a refused read leaves this as it was
    QString reason;
    EXPECT_FALSE(ReadJwkBytes(bytes, f, reason));
    EXPECT_EQ(f.header.Sen_kazu, 77);
    EXPECT_TRUE(f.LAll_Data.empty());
    return reason;
}

} // namespace

TEST(JwkHeader, TwoEmptyLastFieldsGiveNoPoolAndScaleOne)
{
    JwkBytes b;
    b.line(0, 0, 1, 0).line(0, 0, 0, 1).line(1, 1, 2, 2);
    // Both fields after the magnification are present but empty: the pool size becomes 0 and the
    // scale 1.
    const JwkFigure f = Read(b.file("3,0,0,0,0,0,1,,"));
    EXPECT_EQ(f.All_Kazu, 3);
    EXPECT_EQ(f.LAll_Data.size(), 3u);
    EXPECT_EQ(f.header.allmozi, 0);
    EXPECT_EQ(f.Scale_Bunbo, 1);
    EXPECT_EQ(f.header.Bairitu, 1);
    EXPECT_EQ(f.header.buff1, QByteArray(HeaderHalfSize, '\x5A'));
    for (double s : f.MaeGrupe_Scale)
        EXPECT_EQ(s, 1);
}

TEST(JwkHeader, FieldsParseOrTheFileIsRefused)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // Seven to nine fields are accepted. In the last case 1,5 splits in two, so the base point
    // becomes (1, 5), the magnification 0 and the pool size 1, and the text passes with eight
    // fields.
    const Case cases[] = {
        {"0,0,0,0,1.5,-2.25,3,0,50", true},
        {" 0, 0,0,0, 1.5e1 ,0,1,0,50", true},
        {"0,0,0,0,0,0,1", true},           // the last two fields left out
        {"0,0,0,0,0,0,1,0,1,", true},      // a closing comma makes no tenth field
        {"0,0,0,0,0,0,1,0,1,2", false},    // a tenth field
        {"0,0,0,0,0,0,1,0,1,,", false},    // an empty tenth field
        {"0,0,0,0,0,0", false},            // the magnification missing
        {"", false},
        {"0,,0,0,0,0,1", false},           // an empty count
        {"-1,0,0,0,0,0,1", false},         // a negative count
        {"0,0,0,0,0,0,1,-4,1", false},     // a negative pool size
        {"1.5,0,0,0,0,0,1", false},        // a count that is no whole number
        {"0,0,0,0,x,0,1", false},          // a base point that is no number
        {"0,0,0,0,0,0,1,0,abc", false},    // a scale that is no number
        {"0,0,0,0,0,0,1,1e3,1", false},    // a pool size that is no whole number
        {"0,0,0,0,1,5,0,1", true},         // a decimal comma makes two fields
    };
    for (const Case& c : cases) {
        JwkBytes b;
        JwkFigure f;
        QString reason;
        EXPECT_EQ(ReadJwkBytes(b.file(c.text), f, reason), c.ok) << c.text;
        // A reason is given exactly when the file is refused.
        EXPECT_EQ(reason.isEmpty(), c.ok) << c.text;
    }
    JwkFigure f = Read(JwkBytes{}.file("0,0,0,0,1.5,-2.25,3,0,50"));
    EXPECT_EQ(f.header.za_x, 1.5);
    EXPECT_EQ(f.header.za_y, -2.25);
    EXPECT_EQ(f.header.Bairitu, 3);
    EXPECT_EQ(f.Scale_Bunbo, 50);
}

TEST(JwkHeader, AScaleOfAlmostZeroReadsAsOne)
{
    for (const char* scale : {"0", "-0", "1e-7", "-1e-8"}) {
        JwkBytes b;
        b.line(100, 200, 300, 200);
        // The line's x2 shows which divisor was used: 300 / 1 stays 300, where dividing by 1e-7
        // would give 3e9.
        const JwkFigure f = Read(b.file(QByteArray("1,0,0,0,0,0,1,0,") + scale));
        EXPECT_EQ(f.Scale_Bunbo, 1) << scale;
        EXPECT_EQ(f.MaeGrupe_Scale[15], 1) << scale;
        EXPECT_EQ(f.LAll_Data[0].x2, 300) << scale;
    }
    // Just above the threshold the scale is kept.
    JwkBytes b;
    const JwkFigure f = Read(b.file("0,0,0,0,0,0,1,0,2e-7"));
    EXPECT_EQ(f.Scale_Bunbo, 2e-7);
}

TEST(JwkRecords, LinesAndArcsInFigureUnits)
{
    JwkBytes b;
    // At scale 50, (100, 200) becomes (2, 4) and (300, 200) becomes (6, 4). The layer byte 0x25
    // holds the group in its high half and the layer in its low half, so 2 and 5.
    b.line(100, 200, 300, 200, 2, 6, 0x25, 9, 0x1000);
    // The radius is 250 / 50 = 5. Flattening is stored in ten-thousandths, so 5000 is 0.5, and
    // angles in 1/65536 of a degree, so 5898240 is 90. The builder itself writes typ 3, col 4 and
    // the flags 7, 8 and 9.
    b.arc(50, 100, 250, 5000, 5898240, 11796480, 65536 * 30, 7);
    const JwkFigure f = Read(b.file("1,1,0,0,0,0,1,0,50"));
    ASSERT_EQ(f.LAll_Data.size(), 2u);
    const Rdata& l = f.LAll_Data[0];
    EXPECT_EQ(l.ztyp, DrSen);
    EXPECT_EQ(l.x1, 2);
    EXPECT_EQ(l.y1, 4);
    EXPECT_EQ(l.x2, 6);
    EXPECT_EQ(l.y2, 4);
    EXPECT_EQ(l.typ, 2);
    EXPECT_EQ(l.col, 6);
    EXPECT_EQ(l.glp, 2);
    EXPECT_EQ(l.lay, 5);
    EXPECT_EQ(l.sflg1, 9);
    EXPECT_EQ(l.sflg2, 0x1000);
    const Rdata& a = f.LAll_Data[1];
    EXPECT_EQ(a.ztyp, Dren);
    EXPECT_EQ(a.ex1, 1);
    EXPECT_EQ(a.ey1, 2);
    EXPECT_EQ(a.r, 5);
    EXPECT_EQ(a.henpei, 0.5);
    EXPECT_EQ(a.kaisikaku, 90);
    EXPECT_EQ(a.syurokaku, 180);
    EXPECT_EQ(a.katamuki, 30);
    EXPECT_EQ(a.typ, 3);
    EXPECT_EQ(a.col, 4);
    EXPECT_EQ(a.glp, 0);
    EXPECT_EQ(a.lay, 7);
    EXPECT_EQ(a.eflg1, 7);
    EXPECT_EQ(a.eflg2, 8);
    EXPECT_EQ(a.eflg3, 9);
    EXPECT_EQ(a.flg, 0);
    EXPECT_EQ(a.Pflg, 0);
}

TEST(JwkRecords, TextsTakeTheirAngleFlagsAndPoolStrings)
{
    struct Case {
        float x2, y2;
        uint16_t mflg1;
        double kakudo;
        uint8_t y_t;
    };
    // The angle is the direction of (x2, y2) from the origin, folded to be positive: (0, -5) gives
    // 270 and not -90. Flags 34 and 32 differ in the bit of value 2, and only the text with 34
    // comes out as YtVertical.
    const Case cases[] = {
        {-1, -1, 0, 225, 0},
        {0, 5, 34, 90, YtVertical},
        {5, 0, 32, 0, 0},
        {0, -5, 0, 270, 0},
    };
    JwkBytes b;
    for (const Case& c : cases)
        b.text(0, 0, c.x2, c.y2, 4, 0x31, c.mflg1);
    // A zero byte ends each string, so two in a row make an empty one. The last two bytes are 日 in
    // Shift JIS, ended by the pool size of 8 alone.
    b.pool = QByteArray("AB\0\0C\0\x93\xFA", 8); // the fourth string cut by the end
    const JwkFigure f = Read(b.file("0,0,0,4,0,0,1,8,1"));
    ASSERT_EQ(f.LAll_Data.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Rdata& t = f.LAll_Data[i];
        EXPECT_EQ(t.ztyp, DrMozi);
        EXPECT_NEAR(t.kakudo, cases[i].kakudo, 1e-12) << i;
        EXPECT_EQ(t.y_t, cases[i].y_t) << i;
        EXPECT_EQ(t.s, static_cast<int32_t>(i));
        EXPECT_EQ(t.no, 4);
        EXPECT_EQ(t.col, 4);
        EXPECT_EQ(t.glp, 3);
        EXPECT_EQ(t.lay, 1);
        EXPECT_EQ(t.futosa, 1);
        EXPECT_EQ(t.f_no, 1);
        EXPECT_EQ(t.m_h, 0);
    }
    EXPECT_EQ(f.JwkStrList2, QStringList({"AB", "", "C", QString::fromUtf8("日")}));
}

TEST(JwkRecords, APoolShorterThanItsSizeEndsWithTheFile)
{
    JwkBytes b;
    b.text(0, 0, 1, 0).text(0, 0, 1, 0).text(0, 0, 1, 0);
    // Three texts need three strings, and those the pool cannot supply come out empty. With a size
    // of 2 reading stops after XY, so Z is not seen although the file holds it.
    b.pool = QByteArray("XY\0Z", 4);
    // The pool claims more bytes than the file holds, and holds bytes past
    // its own size that are not read.
    JwkFigure f = Read(b.file("0,0,0,3,0,0,1,100,1"));
    EXPECT_EQ(f.JwkStrList2, QStringList({"XY", "Z", ""}));
    f = Read(b.file("0,0,0,3,0,0,1,2,1"));
    EXPECT_EQ(f.JwkStrList2, QStringList({"XY", "", ""}));
}

TEST(JwkRecords, PointsTakeTheirFlagsAndLeaveTheExtentAlone)
{
    JwkBytes b;
    b.point(10, 20, 0x7, 6).point(-30, 5, 0xF3);
    const JwkFigure f = Read(b.file("0,0,2,0,0,0,1,0,10"));
    ASSERT_EQ(f.LAll_Data.size(), 2u);
    const Rdata& p = f.LAll_Data[0];
    EXPECT_EQ(p.ztyp, DrTen);
    EXPECT_EQ(p.tx1, 1);
    EXPECT_EQ(p.ty1, 2);
    EXPECT_EQ(p.col, 6);
    EXPECT_EQ(p.glp, 0);
    EXPECT_EQ(p.lay, 7);
    EXPECT_EQ(p.tflg1, 11);
    EXPECT_EQ(p.tflg2, 12);
    EXPECT_EQ(f.LAll_Data[1].glp, 15);
    EXPECT_EQ(f.LAll_Data[1].lay, 3);
    // Points alone leave the box at zero, and no margin is added to it.
    EXPECT_EQ(f.extent.count, 0);
    EXPECT_EQ(f.extent.Left_x, 0);
    EXPECT_EQ(f.extent.Left_y, 0);
    EXPECT_EQ(f.extent.Right_x, 0);
    EXPECT_EQ(f.extent.Right_y, 0);
}

TEST(JwkExtent, KindsWidenTheBoxAndTheMarginFollows)
{
    struct Case {
        const char* name;
        JwkBytes bytes;
        const char* header;
        double l, b, r, t;
    };
    // The left margin is a fifth of the width, the right one a fifth of the width already widened:
    // for the line, 0 - 0.2 * 10 = -2 and 10 + 0.2 * 12 = 12.4. The full circle counts with its
    // whole radius in spite of its flattening, the quarter arc only with the part it sweeps. A
    // text's line is first widened by 1 on each side, so 0 to 9 becomes -1 to 10.
    Case cases[] = {
        {"a line", {}, "1,0,0,0,0,0,1", -2, -1, 12.4, 6.2},
        {"a flattened full circle", {}, "0,1,0,0,0,0,1", -7, -7, 7.4, 7.4},
        {"a quarter arc", {}, "0,1,0,0,0,0,1", -0.2, -0.2, 1.24, 1.24},
        {"a text", {}, "0,0,0,1,0,0,1", -3.2, -1.4, 12.64, 1.48},
    };
    cases[0].bytes.line(0, 0, 10, 5);
    cases[1].bytes.arc(0, 0, 5, 5000, 0, 0, 0);
    cases[2].bytes.arc(0, 0, 1, 10000, 0, 90 * 65536, 0);
    cases[3].bytes.text(0, 0, 9, 0);
    for (const Case& c : cases) {
        const JwkFigure f = Read(c.bytes.file(c.header));
        EXPECT_NEAR(f.extent.Left_x, c.l, 1e-9) << c.name;
        EXPECT_NEAR(f.extent.Left_y, c.b, 1e-9) << c.name;
        EXPECT_NEAR(f.extent.Right_x, c.r, 1e-9) << c.name;
        EXPECT_NEAR(f.extent.Right_y, c.t, 1e-9) << c.name;
    }
}

TEST(JwkRefusal, AFileCutAnywhereBeforeItsPoolIsRefused)
{
    JwkBytes b;
    b.line(1, 2, 3, 4).arc(0, 0, 1, 10000, 0, 0, 0).point(1, 1).text(0, 0, 1, 0);
    b.pool = QByteArray("A\0", 2);
    const QByteArray whole = b.file("1,1,1,1,0,0,1,2,1");
    ASSERT_EQ(Read(whole).LAll_Data.size(), 4u);
    // The two pool bytes come last, so any cut before this index loses part of the header or of a
    // record.
    const qsizetype poolStart = whole.size() - 2;
    for (qsizetype cut = 0; cut < poolStart; ++cut)
        EXPECT_EQ(Refusal(whole.first(cut)), QStringLiteral("JWKファイルが壊れています。"))
            << cut;
    // Inside the pool only the strings grow short.
    EXPECT_EQ(Read(whole.first(poolStart + 1)).JwkStrList2, QStringList({"A"}));
    EXPECT_EQ(Read(whole.first(poolStart)).JwkStrList2, QStringList({""}));
}

TEST(JwkRefusal, CountsBeyondTheFileAndBadHeadersLeaveTheFigureAlone)
{
    JwkBytes b;
    b.line(1, 2, 3, 4);
    EXPECT_FALSE(Refusal(b.file("2,0,0,0,0,0,1")).isEmpty());
    // These four counts add up to more than 32 bits can hold, and the file must still be refused.
    EXPECT_FALSE(Refusal(b.file("2147483647,2147483647,2147483647,2147483647,0,0,1")).isEmpty());
    EXPECT_EQ(Refusal(b.file("1,0,0,0,0,0,1,0,1,9")),
              QStringLiteral("JWKファイルの見出しの項目が多すぎます。"));
    EXPECT_EQ(Refusal(b.file("1,0,0,0,zz,0,1")),
              QStringLiteral("JWKファイルの見出しの数値が読めません。"));
}

TEST(JwkRecords, ARecordOfValuesThatAreNotFiniteIsLeftOut)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    JwkBytes b;
    b.line(0, 0, inf, 0).line(0, 0, 10, 5).arc(nan, 0, 1, 10000, 0, 0, 0).point(inf, 0);
    b.text(0, 0, nan, 0);
    b.pool = QByteArray("T\0", 2);
    // The header counts the five records as stored, while All_Kazu afterwards counts only the
    // element that was kept.
    const JwkFigure f = Read(b.file("2,1,1,1,0,0,1,2,1"));
    ASSERT_EQ(f.LAll_Data.size(), 1u);
    EXPECT_EQ(f.All_Kazu, 1);
    EXPECT_EQ(f.LAll_Data[0].x2, 10);
    EXPECT_EQ(f.JwkStrList2, QStringList({"T"})); // the strings keep their indexes
    EXPECT_NEAR(f.extent.Right_x, 12.4, 1e-9);
}

TEST(JwkOpen, ReadsAFileAndRefusesAMissingOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jwk"));
    JwkBytes b;
    b.line(0, 0, 10, 5);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(b.file("1,0,0,0,0,0,1"));
    // Closing flushes the buffered bytes, so that jwkopen finds the whole file.
    file.close();
    JwkFigure f;
    QString reason;
    ASSERT_TRUE(jwkopen(path, f, reason));
    EXPECT_EQ(f.LAll_Data.size(), 1u);
    JwkFigure g;
    EXPECT_FALSE(jwkopen(dir.filePath(QStringLiteral("none.jwk")), g, reason));
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace jwk_reader_test
