// External programs as processes: an argument list that no shell reads, the
// working folder, a program that cannot start, ending one that hangs, an
// empty standard input, and how a program ended with its error output.

#include "platform/process_runner.h"

#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace process_runner_test {

namespace {

struct Outcome {
    int calls = 0;
    bool started = false;
    platform::ProcessRunner::Finished callback()
    {
        return [this](bool s) {
            ++calls;
            started = s;
        };
    }
};

// Gone, or dead and waiting for a parent to collect it.
bool Ended(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.mid(close + 2, 1) == "Z";
}

class ProcessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        ASSERT_TRUE(dir.isValid());
    }
    QString readBack(const QString& name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
};

TEST_F(ProcessRunnerTest, ArgumentsReachTheProgramAsGivenInItsFolder)
{
    auto runner = platform::ProcessRunner::Make();
    Outcome out;
    // Every argument on a line of its own, then the folder it ran in.
    runner->start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("for a in \"$@\"; do echo \"[$a]\"; done > got.txt; pwd >> got.txt"),
                   QStringLiteral("sh"), QStringLiteral("two words"), QStringLiteral("$(touch x)"),
                   QStringLiteral("a;b")},
                  dir.path(), out.callback());
    EXPECT_TRUE(runner->running());
    EXPECT_EQ(out.calls, 0) << "the start returns at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.calls > 0; }, 10000));
    EXPECT_TRUE(out.started);
    EXPECT_FALSE(runner->running());
    EXPECT_EQ(readBack(QStringLiteral("got.txt")),
              QStringLiteral("[two words]\n[$(touch x)]\n[a;b]\n") + dir.path() + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));
}

// The status a program ends with and the end of its error output, from a
// line's start, however much it wrote there; its input is empty, so a
// program that reads it goes on at once.
TEST_F(ProcessRunnerTest, HowAProgramEndedAndTheEndOfItsErrorsAreKept)
{
    struct Case {
        const char* script;
        int status;
        bool signalled;
        QString tail;
    } const cases[] = {
        {"read a; cat; echo ok", 0, false, {}},
        {"echo '構文エラー' >&2; exit 3", 3, false, QStringLiteral("構文エラー")},
        {"i=0; while [ $i -lt 2000 ]; do echo \"line $i\" >&2; i=$((i+1)); done; exit 1", 1, false, {}},
        {"echo gone >&2; kill -9 $$", 0, true, QStringLiteral("gone")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto runner = platform::ProcessRunner::Make();
        Outcome out;
        runner->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(c.script)},
                      dir.path(), out.callback());
        ASSERT_TRUE(QTest::qWaitFor([&] { return out.calls > 0; }, 10000)) << "no wait for input";
        const platform::ProcessRunner::Outcome ended = runner->outcome();
        EXPECT_EQ(ended.signalled, c.signalled);
        if (!c.signalled) {
            EXPECT_EQ(ended.exitStatus, c.status);
        }
        EXPECT_EQ(ended.failed(), c.signalled || c.status != 0);
        if (c.status == 1) {
            // 2000 lines of about 10 bytes: the last ones whole, up to the end.
            EXPECT_LE(ended.errorTail.toUtf8().size(), platform::ProcessRunner::kErrorTailBytes);
            EXPECT_GT(ended.errorTail.size(), platform::ProcessRunner::kErrorTailBytes / 2);
            EXPECT_TRUE(ended.errorTail.startsWith(QStringLiteral("line "))) << "from a line's start";
            EXPECT_TRUE(ended.errorTail.endsWith(QStringLiteral("line 1999")));
        } else {
            EXPECT_EQ(ended.errorTail, c.tail);
        }
    }
}

TEST_F(ProcessRunnerTest, AProgramThatCannotStartIsReportedOnce)
{
    auto runner = platform::ProcessRunner::Make();
    Outcome out;
    runner->start(dir.filePath(QStringLiteral("missing")), {}, dir.path(), out.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.calls > 0; }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.started);
    EXPECT_FALSE(runner->running());
}

TEST_F(ProcessRunnerTest, AHangingProgramIsEndedOnRequest)
{
    auto runner = platform::ProcessRunner::Make();
    Outcome out;
    // The program waits for a program of its own.
    runner->start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $! > child.txt; wait")},
                  dir.path(), out.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !readBack(QStringLiteral("child.txt")).isEmpty(); },
                                10000));
    const pid_t child = readBack(QStringLiteral("child.txt")).trimmed().toInt();
    ASSERT_GT(child, 0);
    EXPECT_EQ(out.calls, 0);
    runner->end();
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.calls > 0; }, 10000));
    EXPECT_TRUE(out.started);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(child); }, 5000))
        << "what it started ends with it";
    runner->end(); // nothing runs any more
    EXPECT_EQ(out.calls, 1);
}

TEST_F(ProcessRunnerTest, TestsInstallTheirFakes)
{
    platform::FakeProcessRunner* fake = nullptr;
    const auto before = platform::ProcessRunner::SetMaker([&fake] {
        auto f = std::make_unique<platform::FakeProcessRunner>();
        fake = f.get();
        return f;
    });
    auto runner = platform::ProcessRunner::Make();
    ASSERT_EQ(runner.get(), fake);
    Outcome out;
    runner->start(QStringLiteral("prog"), {QStringLiteral("-x")}, QStringLiteral("/f"), out.callback());
    EXPECT_EQ(fake->arguments, QStringList{QStringLiteral("-x")});
    runner->end();
    EXPECT_EQ(fake->ends, 1);
    fake->finish(true);
    EXPECT_EQ(out.calls, 1);
    platform::ProcessRunner::SetMaker(before);
    EXPECT_EQ(dynamic_cast<platform::FakeProcessRunner*>(platform::ProcessRunner::Make().get()),
              nullptr);
}

} // namespace

} // namespace process_runner_test
