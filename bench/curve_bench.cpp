// The spline through many picked points: each piece of the curve asks which
// picked point lies in its box (the piece is then bent through it). The
// points wind along a sine over an A1 sheet; 10 pieces per span, open, drawn
// with lines. The time per point should stay flat as the points grow.
//
//   ./build/bench/curve_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "commands/curves/curve_kinds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<Tpointdbl> WindingPoints(int k)
{
    std::vector<Tpointdbl> p;
    p.reserve(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) {
        const double t = static_cast<double>(i) / k;
        p.push_back({20 + 800 * t, 297 + 250 * std::sin(40 * M_PI * t)});
    }
    return p;
}

void BM_SplineThroughPoints(benchmark::State& state)
{
    const std::vector<Tpointdbl> points = WindingPoints(static_cast<int>(state.range(0)));
    size_t records = 0;
    for (auto _ : state) {
        const std::vector<Rdata> out = SplineCurve(points, 10, false, false);
        records = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_SplineThroughPoints)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
