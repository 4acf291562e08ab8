// The range object on a large selection: points at the line ends and at
// the crossings, and the two-line conversion (join mode, which ends in the
// crossing cut), on 10 000 and 100 000 selected segments; beside them one
// plain pass over the same records (reading every coordinate once); and the
// two-line conversion of 100 000 strokes crowded onto one sheet.
//
// The segments are short strokes scattered over an A1 sheet, a fifth of
// them meeting the one before at an end, so every kind of joint occurs. The
// 100 000 are spread over ten A1 sheets' area at the same density: on one
// sheet they would cross more than a million times, past the results cap.
//
//   ./build-rel/bench/range_points_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "commands/trim/range_points_object.h"
#include "model/command_settings.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

std::vector<Rdata> Strokes(int count, double spread)
{
    std::vector<Rdata> out;
    out.reserve(size_t(count));
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        Rdata r;
        r.ztyp = DrSen;
        if (i > 0 && i % 5 == 0) {
            r.x1 = out.back().x2;
            r.y1 = out.back().y2;
        } else {
            r.x1 = next() * 841 * spread;
            r.y1 = next() * 594 * spread;
        }
        r.x2 = r.x1 + (next() - 0.5) * 40;
        r.y2 = r.y1 + (next() - 0.5) * 40;
        out.push_back(r);
    }
    return out;
}

const std::vector<Rdata>& Selection(int64_t count)
{
    static const std::vector<Rdata> small = Strokes(10000, 1);
    static const std::vector<Rdata> large = Strokes(100000, std::sqrt(10.0));
    return count == 10000 ? small : large;
}

// 10^5 strokes on one A1 sheet: every work line of the two-line conversion
// crosses about a hundred others.
const std::vector<Rdata>& DenseSelection()
{
    static const std::vector<Rdata> dense = Strokes(100000, 1);
    return dense;
}

void RunPoints(benchmark::State& state, uint8_t mode)
{
    model::ResetCommandSettings();
    KomandSet2.TenHani_Ichi = mode;
    for (auto _ : state) {
        TTenHaniobj o;
        for (const Rdata& r : Selection(state.range(0)))
            o.Add(r);
        o.KeiSan();
        benchmark::DoNotOptimize(o.TenData().data());
        state.counters["points"] = double(o.TenData().size());
    }
}

void BM_LineEnds(benchmark::State& state) { RunPoints(state, 0); }
void BM_LineCrossings(benchmark::State& state) { RunPoints(state, 4); }

void RunTwoLineJoined(benchmark::State& state, const std::vector<Rdata>& selection)
{
    model::ResetCommandSettings();
    KomandSet2.Nisenka_kankaku = 1;
    KomandSet2.Nisenka_syori = 1;
    for (auto _ : state) {
        TTenHaniobj o;
        for (const Rdata& r : selection)
            o.Add(r);
        o.KeiSan2();
        benchmark::DoNotOptimize(o.TenData().data());
        state.counters["lines"] = double(o.TenData().size());
    }
}

void BM_TwoLineJoined(benchmark::State& state)
{
    RunTwoLineJoined(state, Selection(state.range(0)));
}

void BM_TwoLineJoinedOneSheet(benchmark::State& state)
{
    RunTwoLineJoined(state, DenseSelection());
}

void BM_PlainPass(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        for (const Rdata& r : Selection(state.range(0)))
            sum += r.x1 + r.y1 + r.x2 + r.y2;
        benchmark::DoNotOptimize(sum);
    }
}

void BM_PlainPassOneSheet(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        for (const Rdata& r : DenseSelection())
            sum += r.x1 + r.y1 + r.x2 + r.y2;
        benchmark::DoNotOptimize(sum);
    }
}

// The floor of the two-line conversion on one sheet: the 6 532 170 line
// records it makes (104 bytes each), put into a list growing as its result
// list grows, with nothing worked out.
void BM_LinesMadeOneSheet(benchmark::State& state)
{
    constexpr size_t made = 6532170;
    for (auto _ : state) {
        std::vector<Rdata> out;
        for (size_t i = 0; i < made; ++i) {
            Rdata r;
            r.ztyp = DrSen;
            r.x1 = static_cast<double>(i);
            r.x2 = r.x1 + 1;
            out.push_back(r);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["lines"] = static_cast<double>(made);
}

} // namespace

BENCHMARK(BM_LineEnds)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineCrossings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoLineJoined)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoLineJoinedOneSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPassOneSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinesMadeOneSheet)->Unit(benchmark::kMillisecond);
