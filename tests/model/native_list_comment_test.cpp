// The comment a file list shows for a native drawing: read from the three
// leading strings alone, wide from version 4.0 on, and empty for a header
// that a length runs out of or a path that is no regular file.

#include "model/native_file_fixtures.h"

#include "model/native_file/native_list_comment.h"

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
        {"3.5 ANSI", Header("3.50", "ｺﾒﾝﾄ漢字", false), "ｺﾒﾝﾄ漢字"},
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
