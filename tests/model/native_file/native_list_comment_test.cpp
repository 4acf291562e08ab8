// The comment a file list shows for a native drawing: read from the three
// leading strings alone, wide above version 3.17, and empty for a header
// that a length runs out of or a path that is no regular file.

#include "model/native_file_fixtures.h"

#include "model/native_file/native_file_parse.h"
#include "model/native_file/native_list_comment.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

namespace native_list_comment_test {

using namespace ryjtest;
using model::ryj::ListComment;
using model::ryj::ListCommentOfHeader;

namespace {

// Magic and version as ANSI strings, then the comment as the version says.
QByteArray Header(const QString& version, const QString& comment, bool wide)
{
    platform::ByteWriter w;
    AStr(w, model::ryj::Magic);
    AStr(w, version);
    if (wide)
        WStr(w, comment);
    else
        AStr(w, comment);
    return w.take();
}

TEST(NativeListComment, HeadersOfEachVersionGiveTheirComment)
{
    const struct {
        const char* name;
        QByteArray header;
        QString comment;
    } cases[] = {
        {"4.0 wide", Header("4.0", "図面の説明 ①", true), "図面の説明 ①"},
        {"4.10 wide", Header("4.10", "最新", true), "最新"},
        // Above 3.17 the file holds its comment wide, as the drawing reader
        // reads it.
        {"3.5 wide", Header("3.50", "中間の版", true), "中間の版"},
        {"3.18 wide", Header("3.18", "ｺﾒﾝﾄ", true), "ｺﾒﾝﾄ"},
        {"3.17 ANSI", Header("3.17", "ｺﾒﾝﾄ漢字", false), "ｺﾒﾝﾄ漢字"},
        {"1.0 ANSI", Header("1.0", "初期", false), "初期"},
        {"a version that is no number reads as 1.2", Header("x", "古い", false), "古い"},
        {"empty comment", Header("4.10", "", true), ""},
        // A magic that is not ours is not tested.
        {"foreign magic", [] {
             platform::ByteWriter w;
             AStr(w, "other");
             AStr(w, "3.0");
             AStr(w, "memo");
             return w.take();
         }(), "memo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListCommentOfHeader(c.header), c.comment);
    }
}

TEST(NativeListComment, ADamagedHeaderGivesAnEmptyComment)
{
    const QByteArray whole = Header("4.10", "説明", true);
    // Every cut before the comment's last byte leaves a length running past
    // the end.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(ListCommentOfHeader(whole.first(cut)), QString());
    }
    EXPECT_EQ(ListCommentOfHeader(whole), QStringLiteral("説明"));

    // A comment length of 65535 with ten bytes behind it.
    platform::ByteWriter w;
    AStr(w, model::ryj::Magic);
    AStr(w, "4.10");
    w.u16(0xFFFF);
    w.bytes(QByteArray(10, 'a'));
    EXPECT_EQ(ListCommentOfHeader(w.take()), QString());
}

TEST(NativeListComment, AgreesWithTheDrawingReaderOnEveryLayout)
{
    // The reader fuzz target's seeds: a file of each layout the reader knows.
    const QDir seeds(QDir::cleanPath(test_support::TestDataDir() + QStringLiteral("/../../fuzz/seeds/ryj")));
    const QStringList files = seeds.entryList({QStringLiteral("*.ryj")}, QDir::Files);
    ASSERT_GE(files.size(), 10);
    int withComment = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = ReadAll(seeds.filePath(name));
        model::ryj::StagedDrawing st;
        const auto status = model::ryj::ParseNativeFile(bytes, {}, st);
        if (status != model::ryj::ParseStatus::Ok)
            continue; // a version the reader refuses
        EXPECT_EQ(ListCommentOfHeader(bytes), st.comment);
        withComment += st.comment.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(withComment, 0);
}

class NativeListCommentFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

TEST_F(NativeListCommentFiles, ADrawingWrittenByTheProgramListsItsComment)
{
    model::ProgramRecords records;
    FillRecords(records);
    records.FirstSeta.JwFile_Koment = QStringLiteral("  一階平面図  ");
    Canvas c;
    c.store.Fdata.push_back(Line(0, 0, 10, 10));
    const QString path = dir.filePath(QStringLiteral("a.ryj"));
    TRyOpenSaveobj obj(path, records);
    ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
    EXPECT_EQ(ListComment(path), QStringLiteral("  一階平面図  ")); // the list trims

    // The same file cut inside the comment.
    const QByteArray bytes = ReadAll(path);
    const QString cutPath = dir.filePath(QStringLiteral("cut.ryj"));
    ASSERT_TRUE(WriteAll(cutPath, bytes.first(Header("4.10", "", true).size() + 4)));
    EXPECT_EQ(ListComment(cutPath), QString());
}

TEST_F(NativeListCommentFiles, OnlyRegularFilesAreOpened)
{
    EXPECT_EQ(ListComment(dir.filePath(QStringLiteral("missing.ryj"))), QString());
    EXPECT_EQ(ListComment(dir.path()), QString());
    // A pipe named like a drawing, with no writer: opening it would wait.
    const QString fifo = dir.filePath(QStringLiteral("pipe.ryj"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ListComment(fifo), QString());

    QByteArray head;
    EXPECT_FALSE(model::ReadRegularFileHead(fifo, 10, head));
    const QString small = dir.filePath(QStringLiteral("small.bin"));
    ASSERT_TRUE(WriteAll(small, "abcdef"));
    EXPECT_TRUE(model::ReadRegularFileHead(small, 4, head));
    EXPECT_EQ(head, "abcd");
    EXPECT_TRUE(model::ReadRegularFileHead(small, 100, head));
    EXPECT_EQ(head, "abcdef");
}

} // namespace
} // namespace native_list_comment_test
