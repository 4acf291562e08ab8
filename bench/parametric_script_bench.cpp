// A parametric figure script expanding to the line limit, run as a browser's
// preview runs it: the interpreter expands a loop to 99 999 script lines (a
// figure command and an assignment per pass), the executor turns the 49 998
// commands into lines. Beside it, the floor of any reader of those lines:
// the same 49 998 command lines cut at ":" and every field read as a number,
// nothing evaluated or substituted.
//
// And the hostile scripts the limits stop: a loop of 2 147 483 647 passes, a
// text doubled on every pass of a loop of 40, "1/0" in a loop of 10 000 (the
// run fails at the first division), a thousand variables named fifty at a
// time in a loop of 98 000, and the outline made so far hatched on every
// pass of a loop.
//
//   ./build/bench/parametric_script_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "figures/parametric/figure_command_executor.h"
#include "kernel/parse.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

constexpr int kPasses = 49997; // 5 + 2 * 49 997 = 99 999 script lines

TRRmoziretu2 BenchStyles()
{
    TRRmoziretu2 s{};
    for (Rmoziretu2& st : s) {
        st.Haba = 30;
        st.takasa = 40;
    }
    return s;
}

const QStringList& ScriptAtTheLimit()
{
    static const QStringList s{
        "# a fence of posts, one per pass",
        "%i=0",
        QStringLiteral("loop %1 do").arg(kPasses),
        "line:%i*10:0:%i*10:100:0:1:1:0",
        "%i=%i+1",
        "endloop",
    };
    return s;
}

const QStringList& ExpandedLines()
{
    static const QStringList lines = [] {
        QStringList out;
        for (int i = 0; i <= kPasses; ++i)
            out.append(QStringLiteral("line:%1:0:%1:100:0:1:1:0").arg(i * 10));
        return out;
    }();
    return lines;
}

void BM_ScriptAtTheLineLimit(benchmark::State& state)
{
    const TRRmoziretu2 styles = BenchStyles();
    size_t figures = 0;
    for (auto _ : state) {
        TParaGaibuobj run;
        const parametric::RunResult r = run.para_View(ScriptAtTheLimit(), styles);
        if (!r.done())
            state.SkipWithError("the script did not run");
        figures = run.Copydata.size();
        benchmark::DoNotOptimize(run.Copydata.data());
    }
    state.counters["figures"] = static_cast<double>(figures);
}
BENCHMARK(BM_ScriptAtTheLineLimit)->Unit(benchmark::kMillisecond);

void BM_Baseline_SplitAndReadTheSameLines(benchmark::State& state)
{
    const QStringList& lines = ExpandedLines();
    for (auto _ : state) {
        double sum = 0;
        for (const QString& line : lines) {
            const QStringList fields = line.split(u':');
            for (qsizetype i = 1; i < fields.size(); ++i) {
                double v = 0;
                TryStrToFloat(fields[i], v);
                sum += v;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Baseline_SplitAndReadTheSameLines)->Unit(benchmark::kMillisecond);

void RunHostile(benchmark::State& state, const QStringList& script)
{
    const TRRmoziretu2 styles = BenchStyles();
    for (auto _ : state) {
        TParaGaibuobj run;
        benchmark::DoNotOptimize(run.para_View(script, styles).status);
    }
}

void BM_Hostile_LoopOfTwoThousandMillion(benchmark::State& state)
{
    RunHostile(state, {"loop 2147483647 do", "line:0:0:1000:0:0:1:1:0", "endloop"});
}
BENCHMARK(BM_Hostile_LoopOfTwoThousandMillion)->Unit(benchmark::kMillisecond);

void BM_Hostile_TextDoubledInALoopOf40(benchmark::State& state)
{
    RunHostile(state, {"%t=\"AB\"", "loop 40 do", "%t=\"%t%t\"", "moji:0:0:0:1:0:0:%t", "endloop"});
}
BENCHMARK(BM_Hostile_TextDoubledInALoopOf40)->Unit(benchmark::kMillisecond);

void BM_Hostile_DivisionByZeroInALoopOf10000(benchmark::State& state)
{
    RunHostile(state, {"loop 10000 do", "%a=1/0", "endloop"});
}
BENCHMARK(BM_Hostile_DivisionByZeroInALoopOf10000)->Unit(benchmark::kMillisecond);

// A thousand variables and a line naming fifty of them, in a loop of
// 98 000: ended by the bound on the substitutions' work.
void BM_Hostile_ManyVariablesInALongLoop(benchmark::State& state)
{
    QStringList s;
    for (int i = 0; i < 1000; ++i)
        s.append(QStringLiteral("%v%1=%1").arg(i));
    QString line = QStringLiteral("moji:0:0:0:1:0:0:");
    for (int i = 0; i < 50; ++i)
        line += QStringLiteral("%v%1").arg(i * 7);
    s << "loop 98000 do" << line << "endloop";
    RunHostile(state, s);
}
BENCHMARK(BM_Hostile_ManyVariablesInALongLoop)->Unit(benchmark::kMillisecond);

// The outline made so far hatched after every line of a loop of 33 000:
// ended by the bound on the outline pieces hatched.
void BM_Hostile_OutlineHatchedOnEveryPass(benchmark::State& state)
{
    RunHostile(state, {"%i=0", "loop 33000 do", "line:%i:0:%i:1:0:1:1:0", "%i=%i+1",
                       "hatchh:100000:100000:0:0:1:1", "endloop"});
}
BENCHMARK(BM_Hostile_OutlineHatchedOnEveryPass)->Unit(benchmark::kMillisecond);

} // namespace
