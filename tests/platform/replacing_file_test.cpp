// A file replaced through a temporary one beside it: any name the folder
// takes, the permissions and links of the file replaced, a target left
// whole when writing is given up, and the system's words when it fails.

#include "platform/replacing_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

namespace replacing_file_test {

namespace {

using platform::ReplacingFile;

bool Write(const QString& path, const QByteArray& bytes)
{
    ReplacingFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(ReplacingFile, ANameAsLongAsTheFolderTakesIsWrittenAndReplaced)
{
    QTemporaryDir dir;
    // 255 bytes: Japanese words (three bytes a character) with blanks.
    QString name;
    while (name.toUtf8().size() + 11 + 4 <= 255)
        name += QStringLiteral(u"面積 表 ");
    while (name.toUtf8().size() + 4 < 255)
        name += u'x';
    name += QStringLiteral(".ryj");
    ASSERT_EQ(name.toUtf8().size(), 255);
    const QString path = QDir(dir.path()).filePath(name);
    for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second, longer"), QByteArray()}) {
        EXPECT_TRUE(Write(path, bytes));
        EXPECT_EQ(Read(path), bytes);
        EXPECT_EQ(Entries(dir), QStringList{name}) << "no temporary file is left";
    }
}

TEST(ReplacingFile, TheFileReplacedKeepsItsPermissionsAndItsLink)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath("plan.ryj");
    ASSERT_TRUE(Write(plan, "one"));
    ASSERT_EQ(::chmod(QFile::encodeName(plan).constData(), 0640), 0);
    ASSERT_TRUE(Write(plan, "two"));
    EXPECT_EQ(ModeOf(plan), mode_t(0640));

    const QString link = dir.filePath("latest.ryj");
    ASSERT_TRUE(QFile::link(plan, link));
    ASSERT_TRUE(Write(link, "three"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Read(plan), "three");
}

TEST(ReplacingFile, WritingGivenUpLeavesTheTargetWhole)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath("plan.ryj");
    ASSERT_TRUE(Write(plan, "whole"));
    {
        ReplacingFile f(plan);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
        f.cancelWriting();
        EXPECT_FALSE(f.commit());
    }
    {
        ReplacingFile f(plan); // neither committed nor given up
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    EXPECT_EQ(Read(plan), "whole");
    EXPECT_EQ(Entries(dir), QStringList{"plan.ryj"});
}

TEST(ReplacingFile, AFileThatCannotBeMadeSaysWhy)
{
    QTemporaryDir dir;
    ReplacingFile f(dir.filePath("gone/plan.ryj"));
    EXPECT_FALSE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.errorString(), qt_error_string(ENOENT));
    EXPECT_FALSE(f.commit());
    EXPECT_TRUE(Entries(dir).isEmpty());
}

} // namespace replacing_file_test
