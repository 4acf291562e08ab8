// Damaged native files: truncations, impossible counts and lengths, and
// records of unknown kinds end the read with the drawing untouched.

#include "model/native_file_fixtures.h"

#include "model/native_file/native_file_parse.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

namespace native_file_damage_test {

using namespace ryjtest;
using model::ryj::ParseStatus;

namespace {

const QString kDamaged = QStringLiteral("このﾌｧｲﾙは壊れているため、開く事ができません！");

class NativeDamageTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    model::ProgramRecords records;
    platform::MessageBoxRecorder boxes;
    QByteArray emptyFile;

    NativeDamageTest()
    {
        FillRecords(records);
        Canvas e;
        e.bar.Read_Check = FilledReadCheck(LayerEditable);
        TRyOpenSaveobj obj(QString(), records);
        EXPECT_TRUE(obj.BuildFile(e.rc(), e.bar, emptyFile));
    }

    QByteArray image(Canvas& c)
    {
        TRyOpenSaveobj obj(QString(), records);
        QByteArray b;
        EXPECT_TRUE(obj.BuildFile(c.rc(), c.bar, b));
        return b;
    }

    // Reads `file` into a canvas that already holds a drawing; expects the
    // read to be refused as damaged and the drawing to stay as it was.
    void ExpectRefused(const QByteArray& file)
    {
        const QString p = dir.filePath(QStringLiteral("bad.ryj"));
        ASSERT_TRUE(WriteAll(p, file));
        Canvas c;
        FillSettings(c);
        c.store.FStrList.append(QStringLiteral("kept"));
        c.store.Fdata.push_back(Line(1, 1, 2, 2));
        const QByteArray before = image(c);
        boxes.clear();
        TRyOpenSaveobj obj(p, records);
        EXPECT_FALSE(obj.Ry_Open(c.rc(), c.bar, 0, false, 0));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, kDamaged);
        EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
        EXPECT_EQ(image(c), before);
    }

    // A full file: every kind of figure, texts and picture lines.
    QByteArray FullFile()
    {
        Canvas c;
        FillSettings(c);
        c.store.Fdata.push_back(Line(1, 2, 3, 4));
        c.store.Fdata.push_back(Text(c.store, QStringLiteral("文字")));
        c.store.Fdata.push_back(Circle(1, 1, 1));
        c.store.Fdata.push_back(Point(1, 1));
        c.store.MyBitMapData[0].FileName = QStringLiteral("/nowhere/p.png");
        c.store.MyBitMapData[0].x2 = 10;
        return image(c);
    }
};

QByteArray LineRecord()
{
    platform::ByteWriter w;
    w.u8(0);
    w.u8(0);
    w.u8(1); // typ
    w.u8(1); // col
    w.u8(0);
    w.u8(0);
    w.u8(0);
    for (int k = 0; k < 6; ++k)
        w.f64(k);
    w.u8(0);
    w.u16(0);
    return w.take();
}

} // namespace

TEST_F(NativeDamageTest, TruncatedCurrentFilesAreRefused)
{
    const QByteArray file = FullFile();
    model::ryj::StagedDrawing full;
    ASSERT_EQ(model::ryj::ParseNativeFile(file, {}, full), ParseStatus::Ok);
    ASSERT_EQ(full.figures.size(), 4u);
    ASSERT_EQ(full.pictureLines.size(), 1);
    // Every length through the variable sections at the end, every fifth
    // through the fixed settings before them.
    const qsizetype dense = file.size() - 3000;
    for (qsizetype n = 0; n < file.size(); n += (n < 64 || n >= dense) ? 1 : 5) {
        model::ryj::StagedDrawing st;
        const ParseStatus status =
            model::ryj::ParseNativeFile(QByteArrayView(file.constData(), n), {}, st);
        ASSERT_EQ(status, n < 11 ? ParseStatus::NotNative : ParseStatus::Damaged) << n;
    }
    // Some of them through the whole open.
    for (qsizetype n : {qsizetype(20), qsizetype(5000), file.size() - 2045 - 100, file.size() - 1})
        ExpectRefused(file.left(n));
}

TEST_F(NativeDamageTest, FileEndingBeforeItsSizeIsAReadErrorNotDamage)
{
    // A file that shrinks while it is read: the device gives fewer bytes
    // than the size it had. That says nothing about the drawing, so the
    // open fails without calling the file damaged.
    const QByteArray file = FullFile();
    for (qsizetype n : {qsizetype(0), qsizetype(100), file.size() / 2, file.size() - 1}) {
        SCOPED_TRACE(n);
        QByteArray part = file.left(n);
        QBuffer device(&part);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        model::ryj::StagedDrawing st;
        EXPECT_EQ(model::ryj::ParseNativeFile(device, static_cast<uint64_t>(file.size()), {}, st),
                  ParseStatus::ReadError);
    }
    QByteArray whole = file;
    QBuffer device(&whole);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    model::ryj::StagedDrawing st;
    EXPECT_EQ(model::ryj::ParseNativeFile(device, static_cast<uint64_t>(file.size()), {}, st),
              ParseStatus::Ok);
    EXPECT_EQ(st.figures.size(), 4u);
}

TEST_F(NativeDamageTest, ImpossibleCountsAndLengthsAreRefused)
{
    const QByteArray zero = Int32Bytes(0);
    const QByteArray line = LineRecord();
    platform::ByteWriter negLength, hugeLength, negLine, hugeLine;
    negLength.i32(1);
    negLength.i32(-2);
    hugeLength.i32(1);
    hugeLength.i32(0x7FFFFFFE);
    negLine.i32(1);
    negLine.i32(-1);
    hugeLine.i32(1);
    hugeLine.i32(1000000);
    struct Case {
        const char* name;
        QByteArray figures, texts, pictures;
    };
    const Case cases[] = {
        {"negative figure count", Int32Bytes(-1), zero, zero},
        {"huge figure count", Int32Bytes(0x7FFFFFFF), zero, zero},
        {"figure count beyond the records", Int32Bytes(2) + line, zero, zero},
        {"negative text count", zero, Int32Bytes(-1), zero},
        {"huge text count", zero, Int32Bytes(0x40000000), zero},
        {"negative text length", zero, negLength.take(), zero},
        {"text length beyond the file", zero, hugeLength.take(), zero},
        {"negative picture count", zero, zero, Int32Bytes(-5)},
        {"huge picture count", zero, zero, Int32Bytes(0x7FFFFFFF)},
        {"negative picture line length", zero, zero, negLine.take()},
        {"picture line beyond the file", zero, zero, hugeLine.take()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ExpectRefused(Splice(emptyFile, k.figures, k.texts, k.pictures));
    }
}

TEST_F(NativeDamageTest, UnknownKindEndsTheReadAsDamaged)
{
    const QByteArray line = LineRecord();
    for (uint8_t kind : {uint8_t(1), uint8_t(5), uint8_t(6), uint8_t(7), uint8_t(255)}) {
        SCOPED_TRACE(kind);
        QByteArray figs = Int32Bytes(3) + line;
        figs.append(static_cast<char>(kind));
        figs += line;
        ExpectRefused(Splice(emptyFile, figs, Int32Bytes(0), Int32Bytes(0)));
    }
}

TEST_F(NativeDamageTest, RecordsTheStoreCannotHoldAreDroppedOneByOne)
{
    // A line of type 0, one of pen 11 and one beyond the layer tables are
    // passed over; the records after them are read in their places.
    QByteArray typ0 = LineRecord();
    typ0[2] = 0;
    QByteArray pen11 = LineRecord();
    pen11[3] = 11;
    QByteArray group16 = LineRecord();
    group16[4] = 16;
    QByteArray good = LineRecord();
    good[5] = 7; // layer 7
    const QByteArray figs = Int32Bytes(4) + typ0 + pen11 + group16 + good;
    const QString p = dir.filePath(QStringLiteral("d.ryj"));
    ASSERT_TRUE(WriteAll(p, Splice(emptyFile, figs, Int32Bytes(0), Int32Bytes(0))));
    for (uint8_t readtyp : {uint8_t(0), uint8_t(1)}) {
        Canvas c;
        TRyOpenSaveobj obj(p, records);
        ASSERT_TRUE(obj.Ry_Open(c.rc(), c.bar, readtyp, false, 0));
        ASSERT_EQ(c.store.Fdata.Count(), 1);
        EXPECT_EQ(c.store.Fdata[0].lay, 7);
        EXPECT_EQ(c.store.Fdata[0].x2, 2);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(NativeDamageTest, StringsEndAtTheirFirstZeroAndNeverBeyondTheirLength)
{
    platform::ByteWriter texts;
    texts.i32(2);
    texts.i32(8); // "ab", 0, "c": the text ends at the 0
    for (char16_t u : {u'a', u'b', u'\0', u'c'})
        texts.u16(u);
    texts.i32(3); // odd length, no terminating 0: one unit, then one byte
    texts.u16(u'x');
    texts.u8(0x41);
    const QString p = dir.filePath(QStringLiteral("d.ryj"));
    ASSERT_TRUE(WriteAll(p, Splice(emptyFile, Int32Bytes(0), texts.take(), Int32Bytes(0))));
    Canvas c;
    TRyOpenSaveobj obj(p, records);
    ASSERT_TRUE(obj.Ry_Open(c.rc(), c.bar, 0, false, 0));
    EXPECT_EQ(c.store.FStrList, (QStringList{QStringLiteral("ab"), QStringLiteral("x")}));
}

} // namespace native_file_damage_test
