// Number formatting is on the path of every dimension, coordinate and file
// text. Baseline: the C library's own "%.15g" of the same values.
#include "kernel/format.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <vector>

namespace {
std::vector<double> values()
{
    std::vector<double> v;
    for (int i = 0; i < 1000; ++i)
        v.push_back(i * 1.2345678 - 300.0 + 1.0 / (i + 3));
    return v;
}
} // namespace

static void BM_FloatToStr(benchmark::State& state)
{
    const auto v = values();
    for (auto _ : state)
        for (double x : v)
            benchmark::DoNotOptimize(FloatToStr(x));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(v.size()));
}
BENCHMARK(BM_FloatToStr);

// The buffer form the file writers use, beside the C library's own shortest
// digits of the same numbers (std::to_chars), the least any conversion does.
static void BM_FloatToStrG_IntoBuffer(benchmark::State& state)
{
    const auto v = values();
    char buf[GeneralNumberBytes];
    for (auto _ : state)
        for (double x : v) {
            benchmark::DoNotOptimize(FloatToStrG(x, buf));
            benchmark::DoNotOptimize(buf);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(v.size()));
}
BENCHMARK(BM_FloatToStrG_IntoBuffer);

static void BM_Baseline_ToCharsShortest(benchmark::State& state)
{
    const auto v = values();
    char buf[64];
    for (auto _ : state)
        for (double x : v) {
            benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, x).ptr);
            benchmark::DoNotOptimize(buf);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(v.size()));
}
BENCHMARK(BM_Baseline_ToCharsShortest);

static void BM_Baseline_snprintf_g15(benchmark::State& state)
{
    const auto v = values();
    char buf[64];
    for (auto _ : state)
        for (double x : v) {
            std::snprintf(buf, sizeof buf, "%.15g", x);
            benchmark::DoNotOptimize(QString::fromLatin1(buf));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(v.size()));
}
BENCHMARK(BM_Baseline_snprintf_g15);
