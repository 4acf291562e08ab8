// The comments a file list shows for JWW and JWC drawings: the JWW memo
// from the head of the file, and the JWC header's characters 41 to 103.

#include "exchange/jwc/jwc_list_comment.h"
#include "exchange/jww/jww_list_comment.h"

#include "exchange/jww_fixtures.h"

#include "model/program_records.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

namespace list_comment_test {

using namespace jwwtest;

namespace {

// GoogleTest builds a fresh fixture for every test, so each one gets an empty folder of its own.
// The folder goes with the fixture, and a path from put or fifo is good only until the test ends.
class ListCommentFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString p = dir.filePath(name);
        EXPECT_TRUE(WriteFile(p, bytes));
        return p;
    }
    // A pipe that nobody writes to. Opening it for reading in the ordinary blocking way waits for
    // a writer, so a reader that opens before it checks what the path is would hang the test
    // instead of failing it.
    QString fifo(const QString& name)
    {
        const QString p = dir.filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        return p;
    }
};

// A file of the oldest version: the signature, 200, a Word length and the
// memo's bytes.
QByteArray OldJww(const QByteArray& memo)
{
    QByteArray b("JwwData.");
    const char version[4] = {char(200), 0, 0, 0};
    b.append(version, 4);
    // Low byte first. The memo 旧版の図面 is 10 bytes, so the Word holds 10 and the memo starts at byte
    // 14, after 8 of signature, 4 of version and 2 of length. Cutting that file to 15 bytes leaves
    // one byte of the memo.
    b.append(char(memo.size() & 0xFF));
    b.append(char(memo.size() >> 8));
    return b + memo + QByteArray(64, '\0');
}

TEST_F(ListCommentFiles, JwwMemoComesFromTheHeadAndLeavesTheDrawingsCommentAlone)
{
    // A marker standing for the open drawing's comment. Every case below checks that it survived,
    // since listing a file must not touch the program-wide records.
    model::ProgramWideRecords().FirstSeta.JwFile_Koment = QStringLiteral("開いている図面");
    HeaderProbes probes;
    probes.memo = platform::ToCp932(u"一階 平面図");
    // 600 bytes: announced by the length byte 255 and a Word.
    HeaderProbes longProbes;
    longProbes.memo = platform::ToCp932(QString(300, u'長'));
    QByteArray foreign = JwwHeader(700, probes);
    // Only the signature's first byte differs; version and memo stay readable, so the empty
    // comment can come from the signature alone.
    foreign[0] = 'X';
    const struct {
        const char* name;
        QString path;
        QString comment;
    } cases[] = {
        {"version 700", put("a.jww", JwwHeader(700, probes)), "一階 平面図"},
        {"version 230", put("b.jww", JwwHeader(230, probes)), "一階 平面図"},
        {"no memo", put("c.jww", JwwHeader(600)), ""},
        {"refused version", put("d.jww", JwwHeader(250, probes)), ""},
        {"foreign signature", put("e.jww", foreign), ""},
        {"cut after the memo", put("f.jww", JwwHeader(700, probes).first(100)), "一階 平面図"},
        {"cut inside the memo", put("g.jww", JwwHeader(700, probes).first(8 + 4 + 3)), ""},
        {"version 200", put("h.jww", OldJww(platform::ToCp932(u"旧版の図面"))), "旧版の図面"},
        {"version 200 cut", put("i.jww", OldJww(platform::ToCp932(u"旧版の図面")).first(15)), ""},
        {"a long memo", put("j.jww", JwwHeader(700, longProbes)), QString(300, u'長')},
        {"missing", dir.filePath("none.jww"), ""},
        {"a folder", dir.path(), ""},
        {"a pipe", fifo("pipe.jww"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JwwListComment(c.path), c.comment);
        EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment,
                  QStringLiteral("開いている図面"));
    }
    // The records outlive this test, so they are reset for others in the same process.
    model::ProgramWideRecords() = model::ProgramRecords{};
}

// A JWC header area: 40 bytes before the comment, then the comment's bytes.
QByteArray JwcHead(const QByteArray& comment, qsizetype size = 800)
{
    // The 13 characters of the signature text are padded to 40, which puts the comment's first
    // byte at offset 40, character 41 counted from one.
    QByteArray b = QByteArray("JwcData,1,2,3").leftJustified(40, ' ') + comment;
    // A comment that already fills the area gets no padding, as a negative count is raised to 0.
    b.append(QByteArray(std::max<qsizetype>(0, size - b.size()), '\0'));
    return b;
}

TEST_F(ListCommentFiles, JwcCommentIsCharacters41To103OfTheFirstArea)
{
    const QByteArray long63 = QByteArray(63, 'c');
    // Characters 41 to 103 are 63 in number. In the short file the padding ends at 45, so five
    // spaces come before "ab" and are kept, not trimmed.
    const struct {
        const char* name;
        QByteArray bytes;
        QString comment;
    } cases[] = {
        {"plain", JwcHead(platform::ToCp932(u"JWCの図面")), "JWCの図面"},
        {"cut at 63 characters", JwcHead(long63 + "tail"), QString::fromLatin1(long63)},
        {"cut at a zero byte", JwcHead(QByteArray("abc\0def", 7)), "abc"},
        // Characters are counted, not bytes: 70 two-byte characters give 63.
        {"wide characters", JwcHead(platform::ToCp932(QString(70, u'図'))), QString(63, u'図')},
        {"nothing after the first 200 bytes",
         QByteArray("JwcData").leftJustified(200, 'x') + "beyond", QString(63, u'x')},
        {"a short file", QByteArray("JwcData").leftJustified(45, ' ') + "ab", "     ab"},
        {"shorter than 41 characters", QByteArray("JwcData"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jwc::ListCommentOfHeader(c.bytes), c.comment);
        EXPECT_EQ(jwc::ListComment(put("a.jwc", c.bytes)), c.comment);
    }
    EXPECT_EQ(jwc::ListComment(fifo("pipe.jwc")), QString());
    EXPECT_EQ(jwc::ListComment(dir.path()), QString());
}

} // namespace
} // namespace list_comment_test
