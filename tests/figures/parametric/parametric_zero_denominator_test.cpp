// A zero denominator in a script: the evaluator's substitute 999999 never
// reaches the drawing. The run fails at the line whose field, assignment or
// function argument divided by zero, in every kind of field and however
// deep the division; a preview makes no figure of it, a placement appends
// nothing. Scripts without one place as they always did.

#include "figures/parametric/script_interpreter.h"
#include "figures/parametric_fixture.h"

#include <gtest/gtest.h>

namespace parametric_zero_denominator_test {

using parametric::RunStatus;
using parametric_test::ExpectLine;
using parametric_test::Place;
using parametric_test::PlacementCanvas;
using parametric_test::Preview;

TEST(ParametricZeroDenominator, EveryFieldKindFailsTheRunAtItsLine)
{
    struct Case {
        const char* line;
        const char* kind;
    };
    const Case cases[] = {
        {"line:0:0:100/0:100:0:0:0:-1", "X"},
        {"line:0:0:100:-100/0:0:0:0:-1", "Y"},
        {"line:0:0:100:100:90/0:0:0:-1", "A"},
        {"line:0:0:100:100:0:0:0:-1:5/0", "X, the move"},
        {"line:0:0:100:100:0:1/0:1:-1", "I"},
        {"bunkatusen2:0:0:0:1000:1000:0:1000:1000:300/0:0:2:1:1", "P"},
        {"sarc:0:0:5:1/0:0:1:\"A\":1:1", "N"},
        {"arc:0:0:100/0:1:0:0:0:1:1:0", "R"},
        {"dot:10+100/(5-5):0:1", "nested"},
        {"dot:(1/0)*0+50:0:1", "nested, its value hidden"},
        {"dot:0/0:0:1", "0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString line = QString::fromUtf8(c.line);
        const Preview p({"dot:1:0:1", line, "dot:2:0:1"});
        EXPECT_EQ(p.result.status, RunStatus::Failed);
        EXPECT_EQ(p.result.line, line);
        EXPECT_EQ(p.result.Message(), QStringLiteral("変形図形データーを実行できません。\n") + line);

        PlacementCanvas canvas;
        const parametric::RunResult placed = Place(canvas, {"dot:1:0:1", line, "dot:2:0:1"});
        EXPECT_EQ(placed.status, RunStatus::Failed);
        EXPECT_EQ(placed.line, line);
        EXPECT_TRUE(canvas.copyData().empty()) << "nothing is placed";
    }
}

TEST(ParametricZeroDenominator, AssignmentsAndFunctionArgumentsFailTheRunAtTheirLine)
{
    struct Case {
        QStringList script;
        const char* failing;
    };
    const Case cases[] = {
        {{"%a=100/0", "line:0:0:%a:100:0:0:0:-1"}, "%a=100/0"},
        {{"%n=0", "%a=100/%n", "line:0:0:%a:100:0:0:0:-1"}, "%a=100/%n"},
        {{"input\"幅\"%w=100/0", "dot:%w:0:1"}, "input\"幅\"%w=100/0"},
        {{"$sen_nagasa:0:0:3/0:4", "dot:%result_a:0:1"}, "$sen_nagasa:0:0:3/0:4"},
        {{"$bunkatu_atai:1000:300:1/0", "dot:1:0:1"}, "$bunkatu_atai:1000:300:1/0"},
        {{"$moziretu_calc:\"10/0\":1:0", "dot:%result_a:0:1"}, "$moziretu_calc:\"10/0\":1:0"},
        {{"$moji_nagasa:AB:2/0", "dot:%result_x1:0:1"}, "$moji_nagasa:AB:2/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        const Preview p(c.script);
        EXPECT_EQ(p.result.status, RunStatus::Failed);
        EXPECT_EQ(p.result.line, QString::fromUtf8(c.failing));
        EXPECT_EQ(p.size(), 0u) << "the preview shows no figure of it";
    }
}

TEST(ParametricZeroDenominator, ScriptsWithoutOnePlaceAsBefore)
{
    // Divisions by numbers that are not zero, a zero numerator, a zero that
    // is no denominator and a branch that is never taken.
    const QStringList script = {"%n=4", "%a=100/%n", "%z=0/5", "line:0:0:%a:%z:0:0:0:-1",
                                "line:0:0:1000/0.5:0:0:0:0:-1", "if %n=0 then", "%b=1/0",
                                "line:0:0:%b:0:0:0:0:-1", "endif"};
    PlacementCanvas canvas;
    ASSERT_TRUE(Place(canvas, script).done());
    ASSERT_EQ(canvas.copyData().size(), 2u);
    // The canvas's write group is at scale 100: paper millimetres.
    ExpectLine(canvas.copyData()[0], 0, 0, 0.25, 0);
    ExpectLine(canvas.copyData()[1], 0, 0, 20, 0);

    const Preview p(script);
    ASSERT_TRUE(p.result.done());
    EXPECT_EQ(p.size(), 2u);
}

} // namespace parametric_zero_denominator_test
