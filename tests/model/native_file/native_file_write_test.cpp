// Writing native drawing files: the exact layout of the current version.

#include "model/native_file_fixtures.h"

#include "model/native_file/native_file_parse.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace native_file_write_test {

using namespace ryjtest;

namespace {

// Each test gets a fresh folder, records and box recorder. The records keep their default values,
// so a test that needs a comment sets it itself.
class NativeWriteTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    model::ProgramRecords records;
    platform::MessageBoxRecorder boxes;

    QString path(const QString& name) const { return dir.filePath(name); }
};

// Low byte first: 0x90 0x01 gives 400. The casts to uint8_t matter where char is signed, as a byte
// of 0x80 or more would otherwise spread its sign into the high byte.
uint16_t U16At(const QByteArray& b, qsizetype at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

int32_t I32At(const QByteArray& b, qsizetype at)
{
    // Built unsigned, since a byte of 0x80 or more shifted by 24 would reach the sign bit of an
    // int.
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + k])) << (8 * k);
    return static_cast<int32_t>(v);
}

} // namespace

TEST_F(NativeWriteTest, EmptyDrawingHasTheFixedSizeAndFrame)
{
    Canvas c;
    TRyOpenSaveobj obj(path("empty.ryj"), records);
    ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
    const QByteArray b = ReadAll(path("empty.ryj"));
    ASSERT_EQ(b.size(), 14592);
    EXPECT_EQ(b.left(11), QByteArray("\x09\x00Ry(Qo_K)\x00", 11));
    // The literal is split because a hex escape takes in every hex digit after it, and the 4 of
    // the version would become part of it.
    EXPECT_EQ(b.mid(11, 7), QByteArray("\x05\x00" "4.10\x00", 7));
    // Empty comment: the wide string of one 0 code unit.
    EXPECT_EQ(b.mid(18, 4), QByteArray("\x02\x00\x00\x00", 4));
    QByteArray filler;
    for (int k = 0; k < 1000; ++k)
        filler.append("\x20\x00", 2);
    EXPECT_TRUE(b.endsWith(filler));
    // The three counts in front of the grid record are 0.
    EXPECT_EQ(b.mid(b.size() - 2045 - 12, 12), QByteArray(12, '\0'));
    // No temporary file is left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"empty.ryj"});
}

TEST_F(NativeWriteTest, SettingsSectionLayout)
{
    Canvas c;
    FillSettings(c);
    c.bar.FR_ban[4] = 200; // a current layer beyond the group is written as 0
    // A build overwrites this with settings.Color, in the canvas itself and not just in the image.
    c.settings.Pen_color[0] = 0x123456;
    TRyOpenSaveobj obj(QString(), records);
    QByteArray b;
    ASSERT_TRUE(obj.BuildFile(c.rc(), c.bar, b));
    EXPECT_EQ(obj.kpapaNo, 3);
    EXPECT_EQ(c.bar.FR_ban[4], 0) << "the bar itself is corrected";
    EXPECT_EQ(c.settings.Pen_color[0], c.settings.Color);

    // With a comment of two characters the settings start at 26.
    records.FirstSeta.JwFile_Koment = QStringLiteral("ab");
    // Building again into the same array replaces the first image: the length at 18 is now 6, not
    // the 2 of an empty comment.
    ASSERT_TRUE(obj.BuildFile(c.rc(), c.bar, b));
    EXPECT_EQ(U16At(b, 18), 6);
    // Magic (11) and version (7) end at 18, then come the length word and (2 + 1) * 2 bytes of
    // comment. From here at moves block by block, so one wrong step shifts every later check.
    qsizetype at = 18 + 2 + 6;
    EXPECT_EQ(static_cast<uint8_t>(b[at]), 3); // A1
    at += 1 + 128;
    EXPECT_EQ(static_cast<uint8_t>(b[at]), 5);     // A3
    EXPECT_EQ(static_cast<uint8_t>(b[at + 1]), 7); // A4
    at += 2;
    // Group 2, layer 5 is byte 16 * 2 + 5 = 37. FillSettings puts 2 there in Read_Check but 1 in
    // LCheck, so a mix-up of the two tables shows.
    EXPECT_EQ(static_cast<uint8_t>(b[at + 16 * 2 + 5]), c.bar.Read_Check[2][5]); // A5 group major
    at += 256;
    EXPECT_EQ(static_cast<uint8_t>(b[at + 4]), 0); // A6
    EXPECT_EQ(static_cast<uint8_t>(b[at + 3]), 12);
    at += 16 + 16 + 256;
    EXPECT_EQ(U16At(b, at), 20);                   // style 0 Haba
    // Each style takes 6 bytes with Pitch in the third word, and 61 styles make the 366 bytes
    // skipped next. Pitch is signed: without the cast -10 would read as 65526.
    EXPECT_EQ(static_cast<int16_t>(U16At(b, at + 6 * 10 + 4)), -10); // style 10 Pitch
    at += 366;
    EXPECT_EQ(static_cast<uint32_t>(I32At(b, at + 12 * 2 + 4)), c.settings.FMyMoziRetu[2].Pcol);
    at += 732;
    // A11: the first font name, "Arial".
    EXPECT_EQ(U16At(b, at), 12);
    // Past the 122 font names to the weights, written twice.
    qsizetype fonts = at;
    // The names differ in length, so the end of the block is found by walking: each step adds the
    // length word and the bytes it announces. 122 is two names for each of 61 styles.
    for (int k = 0; k < 122; ++k)
        fonts += 2 + U16At(b, fonts);
    EXPECT_EQ(U16At(b, fonts), 400);
    EXPECT_EQ(U16At(b, fonts + 122), 400);
    EXPECT_EQ(U16At(b, fonts + 122 + 120), 460);
    at = fonts + 244;
    EXPECT_EQ(static_cast<uint32_t>(I32At(b, at)), c.settings.Pen_color[1]); // A15
    at += 1024 + 256 + 496 + 2 + 1024 + 1024 + 640 + 1280;
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(static_cast<uint32_t>(I32At(b, at + 4 * k)), 0x00332211u); // A24
    at += 12;
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(I32At(b, at + 4 * k), k + 1); // A25
    at += 1024;
    EXPECT_EQ(static_cast<uint8_t>(b[at]), records.SunpoSet[0]); // B1
    EXPECT_EQ(static_cast<uint8_t>(b[at + 135]), records.SharedCommandSettings[0]);
    EXPECT_EQ(b.mid(at + 415, 43),
              QByteArray(reinterpret_cast<const char*>(records.TextOutlineFont.data()), 43));
}

TEST_F(NativeWriteTest, FigureBodiesAndCounts)
{
    Canvas c;
    Tdrawinp& st = c.store;
    st.Fdata.push_back(Line(1, 2, 3, 4, 1, 2));
    Rdata box = Line(0, 0, 1, 1);
    box.ztyp = DrBox; // not a stored kind
    st.Fdata.push_back(box);
    Rdata t = Text(st, QStringLiteral("文字"), 0);
    // Sizes other than 0, so the zeros found in the file below come from the writer and not from
    // the record.
    t.m_h = 5;
    t.m_w = 6;
    t.m_pt = 7;
    st.Fdata.push_back(t);
    Rdata t2 = Text(st, QStringLiteral("x"), 61);
    st.Fdata.push_back(t2);
    st.Fdata.push_back(Circle(5, 6, 7));
    st.Fdata.push_back(Point(8, 9));

    // An empty canvas with the same default settings gives the same bytes up to the figure count,
    // so the size of its image tells where the other image's figures start.
    QByteArray empty, b;
    {
        Canvas e;
        TRyOpenSaveobj obj(QString(), records);
        ASSERT_TRUE(obj.BuildFile(e.rc(), e.bar, empty));
    }
    TRyOpenSaveobj obj(QString(), records);
    ASSERT_TRUE(obj.BuildFile(c.rc(), c.bar, b));
    const qsizetype at = empty.size() - 2045 - 12;
    EXPECT_EQ(I32At(b, at), 5) << "the rectangle is neither written nor counted";
    qsizetype p = at + 4;
    // Line: kind, body of 57.
    EXPECT_EQ(b.mid(p, 7), QByteArray("\x00\x00\x02\x03\x01\x02\x00", 7));
    // Offsets in a body are counted after the leading kind byte, hence the + 1. Before sflg2 lie 6
    // single bytes, six doubles and sflg1: 6 + 48 + 1 = 55.
    EXPECT_EQ(U16At(b, p + 1 + 55), Sflg2Generated);
    p += 58;
    // Text: kind, body of 90, style 0 written as 60, sizes as 0.
    EXPECT_EQ(static_cast<uint8_t>(b[p]), 2);
    EXPECT_EQ(I32At(b, p + 1 + 61), 0);
    EXPECT_EQ(I32At(b, p + 1 + 65), 0);
    EXPECT_EQ(I32At(b, p + 1 + 69), 0);
    EXPECT_EQ(I32At(b, p + 1 + 73), 0); // s
    EXPECT_EQ(static_cast<uint8_t>(b[p + 1 + 81]), 60);
    EXPECT_EQ(static_cast<uint8_t>(b[p + 1 + 82]), YtVertical);
    EXPECT_EQ(b.mid(p + 1 + 85, 5), QByteArray("\x07\x01\x02\x03\x04", 5));
    p += 91;
    EXPECT_EQ(static_cast<uint8_t>(b[p + 1 + 81]), 60) << "style 61 is written as 60";
    p += 91;
    // Circle: radius at 30, flattening at 38, flags at 87.
    EXPECT_EQ(static_cast<uint8_t>(b[p]), 3);
    double r = 0;
    std::memcpy(&r, b.constData() + p + 1 + 30, 8);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(b.mid(p + 1 + 87, 3), QByteArray("\x01\x02\x03", 3));
    p += 91;
    EXPECT_EQ(static_cast<uint8_t>(b[p]), 4);
    EXPECT_EQ(b.mid(p + 1 + 53, 2), QByteArray("\x05\x06", 2));
    p += 56;
    // The text section starts right after the last record.
    EXPECT_EQ(I32At(b, p), 2);
    EXPECT_EQ(I32At(b, p + 4), 6);
    EXPECT_EQ(obj.mozitotal, 2);
    // The largest index held by a stored text, here that of the second one, and not a count.
    EXPECT_EQ(obj.mlisttotal, 1);
}

TEST_F(NativeWriteTest, PictureLinesFollowTheSlotsDownward)
{
    Canvas c;
    // The paper decides the factor for picture sizes. On paper 3, whose divisor is 420, a width of
    // 42 is written as 67.80 and one of 10 as 16.14, both 678 / 420 of the input.
    c.settings.FPapa_No = 3;
    RBitMapData& s0 = c.store.MyBitMapData[0];
    s0.FileName = QStringLiteral("/p/a.png");
    s0.x1 = 12.3456;
    s0.y1 = 1;
    s0.x2 = 12.3456 + 42;
    s0.y2 = 1 + 21;
    s0.glp = 3;
    s0.lay = 4;
    RBitMapData& s5 = c.store.MyBitMapData[5];
    s5.FileName = QStringLiteral("/p/b.jpg");
    s5.x2 = 10;
    s5.y2 = 10;
    TRyOpenSaveobj obj(QString(), records);
    QByteArray b;
    ASSERT_TRUE(obj.BuildFile(c.rc(), c.bar, b));
    ASSERT_EQ(obj.BmpstrList.size(), 2);
    // Slots without a file name give no line. After the name come width, height, x1, y1, group and
    // layer; the position is rounded but not scaled, so 12.3456 becomes 12.35.
    EXPECT_EQ(obj.BmpstrList[0], QStringLiteral("^@BM/p/b.jpg,16.14,16.14,0.00,0.00,0,0"));
    EXPECT_EQ(obj.BmpstrList[1], QStringLiteral("^@BM/p/a.png,67.80,33.90,12.35,1.00,3,4"));
}

TEST_F(NativeWriteTest, PaperDivisors)
{
    const std::pair<int, double> table[] = {{0, 1189}, {1, 841},   {2, 594},   {3, 420},
                                            {4, 297},  {5, 594},   {7, 594},   {8, 1682},
                                            {9, 2378}, {10, 3364}, {11, 4756}, {12, 10000},
                                            {13, 50000}, {14, 100000}, {15, 594}};
    for (auto [paper, d] : table)
        EXPECT_EQ(model::ryj::PaperDivisor(static_cast<uint8_t>(paper)), d) << paper;
}

TEST_F(NativeWriteTest, SaveBunWritesEveryElement)
{
    Canvas c;
    const Rdata a = Line(0, 0, 1, 1);
    const Rdata p = Point(2, 2);
    Rdata box = Line(0, 0, 1, 1);
    box.ztyp = DrBox;
    const Rdata cir = Circle(1, 1, 1);
    // The array only points at the records above, so they must live until the save returns. The
    // rectangle and the null are passed over, leaving the line, the point and the circle.
    const std::vector<const Rdata*> arr = {&a, &box, nullptr, &p, &cir};
    TRyOpenSaveobj obj(path("bun.ryj"), records);
    ASSERT_TRUE(obj.Ry_save_bun(c.rc(), c.bar, QStringList{QStringLiteral("t")}, arr));

    Canvas back;
    TRyOpenSaveobj rd(path("bun.ryj"), records);
    ASSERT_TRUE(rd.Ry_Open(back.rc(), back.bar, 0, false, 0));
    ASSERT_EQ(back.store.Fdata.Count(), 3) << "the last element is stored too";
    EXPECT_EQ(back.store.Fdata[2].ztyp, Dren);
    EXPECT_EQ(back.store.FStrList, QStringList{QStringLiteral("t")});
}

TEST_F(NativeWriteTest, TooLongCommentIsRefusedBeforeWriting)
{
    Canvas c;
    ASSERT_TRUE(WriteAll(path("d.ryj"), "previous"));
    // With its closing 0 this needs 32768 * 2 = 65536 bytes, one more than a 16-bit length can
    // hold.
    records.FirstSeta.JwFile_Koment = QString(32767, u'x');
    TRyOpenSaveobj obj(path("d.ryj"), records);
    EXPECT_FALSE(obj.Ry_save_bk(c.rc(), c.bar));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("ｺﾒﾝﾄが長すぎるため、保存できません！"));
    EXPECT_EQ(ReadAll(path("d.ryj")), QByteArray("previous"));

    // The longest comment a Word length holds is written and read back.
    records.FirstSeta.JwFile_Koment = QString(32766, u'y');
    EXPECT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
    // Emptied because the reader puts the comment into these same records; the value compared
    // below can then only come from the file.
    records.FirstSeta.JwFile_Koment.clear();
    Canvas back;
    TRyOpenSaveobj rd(path("d.ryj"), records);
    ASSERT_TRUE(rd.Ry_Open(back.rc(), back.bar, 0, false, 0));
    EXPECT_EQ(records.FirstSeta.JwFile_Koment, QString(32766, u'y'));
}

TEST_F(NativeWriteTest, FailedSaveReportsAndLeavesNothing)
{
    Canvas c;
    // The folder does not exist, so the save cannot create its file. This failure is told by the
    // result and errorString() alone, while a comment that is too long raises a box.
    TRyOpenSaveobj obj(path("missing-folder/d.ryj"), records);
    EXPECT_FALSE(obj.Ry_save_bk(c.rc(), c.bar));
    EXPECT_FALSE(obj.errorString().isEmpty());
    EXPECT_TRUE(boxes.boxes().empty()) << "the caller tells the user";
}

TEST_F(NativeWriteTest, SaveReplacesThePreviousFileWhole)
{
    Canvas c;
    // Longer than the 14592 bytes of an empty drawing, so a save that wrote over the old content
    // in place would leave a tail.
    ASSERT_TRUE(WriteAll(path("d.ryj"), QByteArray(20000, 'z')));
    TRyOpenSaveobj obj(path("d.ryj"), records);
    ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
    EXPECT_EQ(ReadAll(path("d.ryj")).size(), 14592);
}

TEST_F(NativeWriteTest, PreviousCopyAndBackupNames)
{
    // The dot in the folder name b.c is not taken for an extension, and a name without an
    // extension gets one added.
    EXPECT_EQ(model::PreviousCopyName(QStringLiteral("/a/b.c/plan.ryj")),
              QStringLiteral("/a/b.c/plan.r$$"));
    EXPECT_EQ(model::PreviousCopyName(QStringLiteral("/a/plan")), QStringLiteral("/a/plan.r$$"));
    EXPECT_EQ(model::PeriodicBackupName(QStringLiteral("/a/plan.v2.ryj"), QStringLiteral("/prog")),
              QStringLiteral("/a/plan.v2.rbk"));
    EXPECT_EQ(model::PeriodicBackupName(QString(), QStringLiteral("/prog")),
              QStringLiteral("/prog/noname.rbk"));

    ASSERT_TRUE(WriteAll(path("plan.ryj"), "old drawing"));
    ASSERT_TRUE(WriteAll(path("plan.r$$"), "older"));
    EXPECT_TRUE(model::KeepPreviousCopy(path("plan.ryj")));
    EXPECT_EQ(ReadAll(path("plan.r$$")), QByteArray("old drawing"));
    EXPECT_TRUE(model::KeepPreviousCopy(path("none.ryj"))) << "nothing to keep";
    EXPECT_FALSE(QFile::exists(path("none.r$$")));
}

} // namespace native_file_write_test
