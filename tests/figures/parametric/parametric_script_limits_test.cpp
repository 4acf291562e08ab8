// Hostile scripts end at once: a loop of two thousand million passes, a
// text that doubles on every pass, a figure count beyond any drawing; each
// ends the run with its message, shows no box, and leaves nothing placed.

#include "figures/parametric_fixture.h"

#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace parametric_script_limits_test {

using parametric::RunStatus;
using parametric_test::Place;
using parametric_test::PlacementCanvas;
using parametric_test::Preview;

namespace {

// A preview and a placement of the script end as `want`, with no box, and
// leave nothing placed when they do not end; those that stop at a limit do
// so at once: a few seconds at most in a sanitized build on a busy machine,
// where running to the end would take hours.
void ExpectEnds(const QStringList& script, RunStatus want, const char* what)
{
    platform::MessageBoxRecorder boxes;
    QElapsedTimer t;
    t.start();
    const Preview p(script);
    EXPECT_EQ(p.result.status, want) << what << ": " << p.result.reason.toStdString();
    PlacementCanvas c;
    EXPECT_EQ(Place(c, script).status, want) << what;
    if (want != RunStatus::Done) {
        EXPECT_TRUE(c.copyData().empty()) << what;
        EXPECT_LT(t.elapsed(), 5000) << what;
    }
    EXPECT_TRUE(boxes.boxes().empty()) << what;
}

} // namespace

TEST(ParametricScriptLimits, HostileScriptsEndAtOnce)
{
    ExpectEnds({"loop 2147483647 do", "line:0:0:1000:0:0:1:1:0", "endloop"}, RunStatus::TooLarge,
               "a loop of 2147483647 passes");
    ExpectEnds({"%t=\"AB\"", "loop 40 do", "%t=\"%t%t\"", "moji:0:0:0:1:0:0:%t", "endloop"},
               RunStatus::TooLarge, "a text doubled in a loop of 40");
    ExpectEnds({"kumomark:0:0:1000:1000:1:2147483647:1:1"}, RunStatus::TooLarge,
               "a cloud mark of two thousand million arcs");
    ExpectEnds({"loop 99999999999 do", "dot:0:0:1", "endloop"}, RunStatus::Failed,
               "a loop count beyond 32 bits");
    // Ten thousand divisions by zero end at the first, with no box of the
    // evaluator's.
    ExpectEnds({"loop 10000 do", "%a=1/0", "endloop", "dot:%a:0:1"}, RunStatus::Failed,
               "a division by zero in a loop of 10000");
}

TEST(ParametricScriptLimits, TooLargeRunsSayWhy)
{
    const Preview p({"loop 2147483647 do", "dot:0:0:1", "endloop"});
    EXPECT_EQ(p.result.line, QStringLiteral("endloop"));
    EXPECT_EQ(p.result.Message(),
              QStringLiteral("変形図形データーが大きすぎるため、実行を中止しました。"));
}

TEST(ParametricScriptLimits, ScriptLinesStopAtOneHundredThousand)
{
    // The script's three lines and 99 997 copies of the body line: just in.
    EXPECT_EQ(Preview({"loop 99997 do", "%a=1", "endloop"}).result.status, RunStatus::Done);
    EXPECT_EQ(Preview({"loop 99998 do", "%a=1", "endloop"}).result.status, RunStatus::TooLarge);
    // The copies are counted before they are made, also for a second loop.
    EXPECT_EQ(Preview({"loop 50000 do", "%a=1", "endloop", "loop 49995 do", "%b=1", "endloop"})
                  .result.status,
              RunStatus::TooLarge);
    QStringList many(100001, QStringLiteral("dot:0:0:1"));
    EXPECT_EQ(Preview(many).result.status, RunStatus::TooLarge);
    // A line beyond the character limit, as written.
    EXPECT_EQ(Preview({"moji:0:0:0:1:0:0:" + QString(32766, u'A')}).result.status, RunStatus::TooLarge);
}

TEST(ParametricScriptLimits, ValuesAndSubstitutedLinesStopAt32766Characters)
{
    // "%t=" and a text of 32763 characters with its quotes: just in.
    const QString just(32761, u'A');
    EXPECT_TRUE(Preview({"%t=\"" + just + "\""}).result.done());
    EXPECT_EQ(Preview({"%t=\"" + just + "A\""}).result.status, RunStatus::TooLarge);
    EXPECT_EQ(Preview({"%t=\"" + QString(20000, u'A') + "\"", "%u=\"%t%t\""}).result.status,
              RunStatus::TooLarge)
        << "a value grown beyond the limit";
    // A substitution that would grow beyond the limit is refused before it
    // is made.
    const QString half(16000, u'A');
    EXPECT_EQ(Preview({"%t=\"" + half + "\"", "moji:0:0:0:1:0:0:%t%t%t"}).result.status,
              RunStatus::TooLarge);
    EXPECT_TRUE(Preview({"%t=\"" + half + "\"", "moji:0:0:0:1:0:0:%t%t"}).result.done());
}

TEST(ParametricScriptLimits, SubstitutionWorkIsBounded)
{
    // Forty long texts put into one line on every pass of a long loop: each
    // line stays within its limit, the run's substitutions do not.
    QStringList script;
    QString line = QStringLiteral("moji:0:0:0:1:0:0:");
    for (int i = 0; i < 40; ++i) {
        script.append(QStringLiteral("%t%1=\"%2\"").arg(i).arg(QString(400, u'A')));
        line += QStringLiteral("%t%1").arg(i);
    }
    script << "loop 90000 do" << line << "endloop";
    const Preview p(script);
    EXPECT_EQ(p.result.status, RunStatus::TooLarge);
    EXPECT_EQ(p.result.line, line);
    EXPECT_EQ(p.size(), 0u);
}

TEST(ParametricScriptLimits, HatchedOutlinesAreBounded)
{
    // An outline of 39 996 lines hatched again and again (along them, so
    // that no hatch line is made): the thirteenth hatch would bring the
    // pieces hatched beyond 500 000.
    const Preview p({"loop 3 do", "bunkatusen1:0:0:0:1000:1000:0:1000:1000:10000:0:1:1", "endloop",
                     "loop 20 do", "hatchh:100000:100000:90:0:1:1", "endloop"});
    EXPECT_EQ(p.result.status, RunStatus::TooLarge);
    EXPECT_EQ(p.result.line, QStringLiteral("hatchh:100000:100000:90:0:1:1"));
    EXPECT_TRUE(Preview({"loop 3 do", "bunkatusen1:0:0:0:1000:1000:0:1000:1000:10000:0:1:1",
                         "endloop", "loop 11 do", "hatchh:100000:100000:90:0:1:1", "endloop"})
                    .result.done());
}

TEST(ParametricScriptLimits, FiguresStopAtOneHundredThousand)
{
    // Ten divisions of 9 999 lines and ten lines more: just in.
    const QStringList full{"loop 9 do", "bunkatusen1:0:0:0:1000:1000:0:1000:1000:10000:0:1:1",
                           "endloop", "loop 9 do", "line:0:0:1000:0:0:1:1:0", "endloop"};
    const Preview in(full);
    EXPECT_TRUE(in.result.done());
    EXPECT_EQ(in.size(), 100000u);
    const Preview over(QStringList(full) << "dot:0:0:1");
    EXPECT_EQ(over.result.status, RunStatus::TooLarge);
    EXPECT_EQ(over.result.line, QStringLiteral("dot:0:0:1"));
    EXPECT_EQ(over.size(), 100000u) << "a preview keeps what it made";
    PlacementCanvas c;
    EXPECT_EQ(Place(c, QStringList(full) << "dot:0:0:1").status, RunStatus::TooLarge);
    EXPECT_TRUE(c.copyData().empty()) << "a placement appends nothing";
}

} // namespace parametric_script_limits_test
