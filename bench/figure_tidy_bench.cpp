// The figure tidy's comparison on 10^5 selected lines, points and texts,
// beside one plain pass over the same records (reading every compared value
// once). Every pair is compared in list order as before, but the candidate
// pairs come from a grid, so the time grows with the figures, not with their
// square.
//
// The lines are short strokes on an A1 sheet, a tenth of them repeated and a
// tenth lying inside an earlier one, at any direction or only across and up
// the sheet; the points and texts repeat a tenth of their places.
//
//   ./build-rel/bench/figure_tidy_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "commands/text/figure_tidy.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cstdint>
#include <vector>

namespace {

constexpr int kFigures = 100000;

struct TidyBenchRandom {
    uint32_t seed = 12345;
    double next()
    {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 24);
    }
};

// With `axisParallel`, every stroke runs across or up the sheet, as most
// lines of a plan do.
std::vector<Rdata> MakeLines(bool axisParallel = false)
{
    std::vector<Rdata> out;
    out.reserve(kFigures);
    TidyBenchRandom r;
    for (int i = 0; i < kFigures; ++i) {
        Rdata f{};
        f.ztyp = DrSen;
        f.col = static_cast<uint8_t>(1 + i % 3);
        f.typ = 1;
        if (i > 10 && i % 10 == 0) {
            f = out[static_cast<size_t>(r.next() * (i - 1))];
        } else if (i > 10 && i % 10 == 5) {
            const Rdata& o = out[static_cast<size_t>(r.next() * (i - 1))];
            f = o;
            f.x1 = o.x1 + 0.25 * (o.x2 - o.x1);
            f.y1 = o.y1 + 0.25 * (o.y2 - o.y1);
        } else {
            f.x1 = r.next() * 841;
            f.y1 = r.next() * 594;
            f.x2 = f.x1 + (r.next() - 0.5) * 40;
            f.y2 = f.y1 + (r.next() - 0.5) * 40;
            if (axisParallel && i % 2)
                f.x2 = f.x1;
            else if (axisParallel)
                f.y2 = f.y1;
        }
        out.push_back(f);
    }
    return out;
}

std::vector<Rdata> MakeAt(ZuDrawType kind)
{
    std::vector<Rdata> out;
    out.reserve(kFigures);
    TidyBenchRandom r;
    for (int i = 0; i < kFigures; ++i) {
        Rdata f{};
        if (i > 10 && i % 10 == 0) {
            f = out[static_cast<size_t>(r.next() * (i - 1))];
            f.Bs = i;
            out.push_back(f);
            continue;
        }
        f.ztyp = kind;
        f.col = 1;
        const double x = r.next() * 841, y = r.next() * 594;
        if (kind == DrTen) {
            f.tx1 = x, f.ty1 = y;
        } else {
            f.mx1 = x, f.my1 = y, f.mx2 = x + 5, f.my2 = y;
            f.s = i % 50;
            f.Bs = i;
        }
        out.push_back(f);
    }
    return out;
}

const QStringList& Strings()
{
    static const QStringList s = [] {
        QStringList l;
        for (int i = 0; i < 50; ++i)
            l.append(QStringLiteral("text %1").arg(i));
        return l;
    }();
    return s;
}

template <class Run>
void Tidy(benchmark::State& state, const std::vector<Rdata>& figures, Run run)
{
    for (auto _ : state) {
        TSenSeiriobj o;
        for (const Rdata& f : figures)
            o.Add(f);
        run(o);
        benchmark::DoNotOptimize(o.Delkazu());
    }
}

void BM_TidyLines(benchmark::State& state)
{
    static const std::vector<Rdata> lines = MakeLines();
    Tidy(state, lines, [](TSenSeiriobj& o) { o.Keisan(); });
}

void BM_TidyAxisParallelLines(benchmark::State& state)
{
    static const std::vector<Rdata> lines = MakeLines(true);
    Tidy(state, lines, [](TSenSeiriobj& o) { o.Keisan(); });
}

void BM_TidyPoints(benchmark::State& state)
{
    static const std::vector<Rdata> points = MakeAt(DrTen);
    Tidy(state, points, [](TSenSeiriobj& o) { o.TenKeisan(); });
}

void BM_TidyTexts(benchmark::State& state)
{
    static const std::vector<Rdata> texts = MakeAt(DrMozi);
    Tidy(state, texts, [](TSenSeiriobj& o) { o.MoziKeisan(Strings()); });
}

// The baseline: the records copied in and every compared value read once.
// The copy goes into a list whose pages are in place before the timing: a
// list of 10 MB made afresh each time came from fresh pages (the system
// clearing each) or from pages the heap kept, as its history had it: the
// same pass took 1 ms or 9 ms.
void BM_PlainPass(benchmark::State& state)
{
    static const std::vector<Rdata> lines = MakeLines();
    std::vector<Rdata> copy(lines.begin(), lines.end());
    for (auto _ : state) {
        copy.assign(lines.begin(), lines.end());
        double sum = 0;
        for (const Rdata& f : copy)
            sum += f.x1 + f.y1 + f.x2 + f.y2 + f.col + f.typ;
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_TidyLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyAxisParallelLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);
