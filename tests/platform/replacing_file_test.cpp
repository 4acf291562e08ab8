// A file replaced through a temporary one beside it: any name the folder
// takes, the permissions and links of the file replaced, a target left
// whole when writing is given up, and the system's words when it fails.

#include "platform/replacing_file.h"
#include "support/file_size_limit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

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

// The files written as on a file system without unnamed files while it
// lives.
struct NamedTemporaries {
    explicit NamedTemporaries(bool on) { platform::RefuseUnnamedFiles(on); }
    ~NamedTemporaries() { platform::RefuseUnnamedFiles(false); }
};

const char* WayOf(bool named) { return named ? "a named temporary file" : "an unnamed file"; }

// A child that replaces `path` by `bytes` in pieces of a mebibyte and ends;
// its pid, or -1.
pid_t ReplaceInChild(const QString& path, const QByteArray& bytes)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ReplacingFile f(path);
    bool ok = f.open(QIODevice::WriteOnly);
    constexpr qsizetype kPiece = 1 << 20;
    for (qsizetype at = 0; ok && at < bytes.size(); at += kPiece)
        ok = f.write(bytes.constData() + at, std::min(kPiece, bytes.size() - at)) > 0;
    ok = ok && f.commit();
    ::_exit(ok ? 0 : 1);
}

// Makes a file of the program's temporary-file name in the folder, held by
// no one, as a save killed before the unnamed files leaves it.
void LeaveStaleTemporary(const QString& folder, const char* name)
{
    QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("half a drawing");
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
    for (const bool named : {false, true}) {
        SCOPED_TRACE(WayOf(named));
        const NamedTemporaries way(named);
        for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second, longer"), QByteArray()}) {
            EXPECT_TRUE(Write(path, bytes));
            EXPECT_EQ(Read(path), bytes);
            EXPECT_EQ(Entries(dir), QStringList{name}) << "no temporary file is left";
        }
    }
}

TEST(ReplacingFile, TheFileReplacedKeepsItsPermissionsAndItsLink)
{
    for (const bool named : {false, true}) {
        SCOPED_TRACE(WayOf(named));
        const NamedTemporaries way(named);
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
        EXPECT_EQ(Entries(dir), (QStringList{"latest.ryj", "plan.ryj"}));
    }
}

// A file the user made read-only is not replaced by any writer, whoever
// runs it (the rename over it needs only the folder's permission): the
// open fails with the system's reason and the file stays; through a link
// as well. A file the group may write is replaced. Where the folder takes
// no file, its refusal says why.
TEST(ReplacingFile, AReadOnlyFileIsRefusedWithTheSystemsReason)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath("plan.ryj");
    ASSERT_TRUE(Write(plan, "as the user left it"));
    ASSERT_EQ(::chmod(QFile::encodeName(plan).constData(), 0444), 0);
    EXPECT_EQ(ReplacingFile::TargetRefusal(plan), qt_error_string(EACCES));
    ReplacingFile f(plan);
    EXPECT_FALSE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.errorString(), qt_error_string(EACCES));
    const QString link = dir.filePath("latest.ryj");
    ASSERT_TRUE(QFile::link(plan, link));
    EXPECT_FALSE(Write(link, "over it"));
    EXPECT_EQ(Read(plan), "as the user left it");
    EXPECT_EQ(Entries(dir), (QStringList{"latest.ryj", "plan.ryj"}));

    ASSERT_EQ(::chmod(QFile::encodeName(plan).constData(), 0464), 0);
    EXPECT_EQ(ReplacingFile::TargetRefusal(plan), ::geteuid() == 0 ? QString() : qt_error_string(EACCES));
    ASSERT_EQ(::chmod(QFile::encodeName(plan).constData(), 0644), 0);
    EXPECT_EQ(ReplacingFile::TargetRefusal(plan), QString());
    EXPECT_EQ(ReplacingFile::TargetRefusal(dir.filePath("new.ryj")), QString()) << "a file not there yet";
    EXPECT_EQ(ReplacingFile::FolderRefusal(plan), QString());
    EXPECT_EQ(ReplacingFile::FolderRefusal(dir.filePath("gone/plan.ryj")), qt_error_string(ENOENT));
}

// Links to links, relative from their own folders, to a file there or one
// not made yet: every link stays and the file at the chain's end is
// written. Links that go round are refused with the system's words.
TEST(ReplacingFile, EveryLinkOfAChainStaysAndTheFileAtItsEndIsWritten)
{
    const auto linkText = [](const QString& link) {
        char text[4096];
        const ssize_t n = ::readlink(QFile::encodeName(link).constData(), text, sizeof text);
        return n < 0 ? QByteArray() : QByteArray(text, n);
    };
    for (const bool named : {false, true}) {
        for (const bool endThere : {false, true}) {
            SCOPED_TRACE(testing::Message() << WayOf(named) << (endThere ? ", the end there" : ", no end yet"));
            const NamedTemporaries way(named);
            QTemporaryDir dir;
            ASSERT_TRUE(QDir(dir.path()).mkpath("prints/old"));
            // latest.ryj -> prints/this.ryj -> old/plan.ryj (from prints/)
            ASSERT_EQ(::symlink("prints/this.ryj", QFile::encodeName(dir.filePath("latest.ryj")).constData()), 0);
            ASSERT_EQ(::symlink("old/plan.ryj", QFile::encodeName(dir.filePath("prints/this.ryj")).constData()), 0);
            const QString end = dir.filePath("prints/old/plan.ryj");
            if (endThere) {
                ASSERT_TRUE(Write(end, "yesterday"));
            }
            EXPECT_EQ(ReplacingFile(dir.filePath("latest.ryj")).target(), QFileInfo(end).absoluteFilePath());
            ASSERT_TRUE(Write(dir.filePath("latest.ryj"), "today"));
            EXPECT_EQ(Read(end), "today");
            EXPECT_EQ(linkText(dir.filePath("latest.ryj")), "prints/this.ryj");
            EXPECT_EQ(linkText(dir.filePath("prints/this.ryj")), "old/plan.ryj");
            EXPECT_EQ(QDir(dir.filePath("prints/old")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{"plan.ryj"});
        }
    }
    QTemporaryDir dir;
    ASSERT_EQ(::symlink("b.ryj", QFile::encodeName(dir.filePath("a.ryj")).constData()), 0);
    ASSERT_EQ(::symlink("a.ryj", QFile::encodeName(dir.filePath("b.ryj")).constData()), 0);
    ReplacingFile round(dir.filePath("a.ryj"));
    EXPECT_FALSE(round.open(QIODevice::WriteOnly));
    EXPECT_EQ(round.errorString(), qt_error_string(ELOOP));
    EXPECT_EQ(linkText(dir.filePath("a.ryj")), "b.ryj");
    EXPECT_EQ(linkText(dir.filePath("b.ryj")), "a.ryj");
}

// A disk that fills while the file is written, under a writer that goes on
// past its failed writes, in small pieces or large, or only when the commit
// writes what the buffer held: the commit fails with
// the system's reason, and the target and its folder are as they were.
TEST(ReplacingFile, AWriteThatFailedFailsTheCommitHoweverTheWriterGoesOn)
{
    const QByteArray old(1 << 16, 'o');
    for (const bool named : {false, true}) {
        for (const qsizetype piece : {qsizetype(100), qsizetype(1 << 20)}) {
            SCOPED_TRACE(testing::Message() << WayOf(named) << ", pieces of " << piece << " bytes");
            const NamedTemporaries way(named);
            QTemporaryDir dir;
            const QString plan = dir.filePath("plan.pdf");
            ASSERT_TRUE(Write(plan, old));
            ReplacingFile f(plan);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            {
                const testsupport::FileSizeLimit full(old.size() * 2);
                const QByteArray bytes(piece, 'n');
                for (qsizetype at = 0; at < 4 * old.size(); at += piece)
                    (void)f.write(bytes);
                EXPECT_FALSE(f.commit());
            }
            EXPECT_EQ(f.errorString(), qt_error_string(EFBIG));
            EXPECT_TRUE(Read(plan) == old);
            EXPECT_EQ(Entries(dir), QStringList{"plan.pdf"});
        }
        // A small file the write buffer holds until the commit, as the copy
        // of a drawing kept before a save: its reason is the system's too.
        SCOPED_TRACE(WayOf(named));
        const NamedTemporaries way(named);
        QTemporaryDir dir;
        const QString plan = dir.filePath("plan.jw$");
        ASSERT_TRUE(Write(plan, old.left(100)));
        ReplacingFile f(plan);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        {
            const testsupport::FileSizeLimit full(100);
            EXPECT_EQ(f.write(QByteArray(1000, 'n')), 1000);
            EXPECT_FALSE(f.commit());
        }
        EXPECT_EQ(f.errorString(), qt_error_string(EFBIG));
        EXPECT_TRUE(Read(plan) == old.left(100));
        EXPECT_EQ(Entries(dir), QStringList{"plan.jw$"});
    }
}

TEST(ReplacingFile, WritingGivenUpLeavesTheTargetWhole)
{
    for (const bool named : {false, true}) {
        SCOPED_TRACE(WayOf(named));
        const NamedTemporaries way(named);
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

// A save killed at any moment leaves the drawing whole, old or new, and
// nothing else in its folder: no hidden copy as large as the drawing.
TEST(ReplacingFile, ASaveKilledAtAnyMomentLeavesNoFileButTheTarget)
{
    const QByteArray old(1 << 20, 'o');
    const QByteArray fresh(48 << 20, 'n');
    for (const bool named : {false, true}) {
        for (const int delayMs : {0, 1, 3, 8, 20, 50, 120, 300, -1}) {
            SCOPED_TRACE(testing::Message() << WayOf(named) << ", killed after " << delayMs << " ms");
            const NamedTemporaries way(named);
            QTemporaryDir dir;
            const QString plan = dir.filePath("plan.ryj");
            ASSERT_TRUE(Write(plan, old));
            const pid_t child = ReplaceInChild(plan, fresh);
            ASSERT_GT(child, 0);
            if (delayMs >= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                ::kill(child, SIGKILL);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            if (delayMs < 0) {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save not killed ends well";
            }
            const QByteArray now = Read(plan);
            EXPECT_TRUE(now == old || now == fresh) << now.size() << " bytes";
            // What a killed save of a named temporary file leaves goes at the
            // next save in the folder.
            if (named) {
                ASSERT_TRUE(Write(dir.filePath("other.ryj"), "x"));
            }
            EXPECT_EQ(Entries(dir), named ? (QStringList{"other.ryj", "plan.ryj"}) : QStringList{"plan.ryj"});
        }
    }
}

// What a save killed before left in a folder goes at the next save there; a
// temporary file that another save is writing, which holds it locked, stays.
TEST(ReplacingFile, TheNextSaveRemovesWhatAKilledSaveLeftButNotAFileBeingWritten)
{
    QTemporaryDir dir;
    LeaveStaleTemporary(dir.path(), ".rycad-aB3xY9.tmp");
    LeaveStaleTemporary(dir.path(), ".rycad-000000.tmp");
    LeaveStaleTemporary(dir.path(), ".rycad-busy00.tmp");
    // Not of the program's naming: the user's own files stay.
    LeaveStaleTemporary(dir.path(), ".rycad-abc.tmp");
    LeaveStaleTemporary(dir.path(), "notes.tmp");
    const QString busy = dir.filePath(".rycad-busy00.tmp");
    const int held = ::open(QFile::encodeName(busy).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(Write(dir.filePath("plan.ryj"), "drawing"));
    EXPECT_EQ(Entries(dir), (QStringList{".rycad-abc.tmp", ".rycad-busy00.tmp", "notes.tmp", "plan.ryj"}));

    ::close(held);
    ASSERT_TRUE(Write(dir.filePath("plan.ryj"), "again"));
    EXPECT_EQ(Entries(dir), (QStringList{".rycad-abc.tmp", "notes.tmp", "plan.ryj"}));
}

// Two saves in one folder at once, the first written under a named
// temporary file: the second leaves it alone, and both end well.
TEST(ReplacingFile, ASaveBeingWrittenIsLeftAloneByAnotherInTheFolder)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath("plan.ryj");
    ReplacingFile first(plan);
    {
        const NamedTemporaries way(true);
        ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    }
    first.write("first");
    ASSERT_EQ(Entries(dir).size(), 1) << "the first save's named temporary file";
    for (const bool named : {false, true}) {
        SCOPED_TRACE(WayOf(named));
        const NamedTemporaries way(named);
        ASSERT_TRUE(Write(dir.filePath("other.ryj"), "second"));
    }
    EXPECT_TRUE(first.commit()) << first.errorString().toStdString();
    EXPECT_EQ(Read(plan), "first");
    EXPECT_EQ(Read(dir.filePath("other.ryj")), "second");
    EXPECT_EQ(Entries(dir), (QStringList{"other.ryj", "plan.ryj"}));
}

} // namespace replacing_file_test
