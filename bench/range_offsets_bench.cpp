// One cursor move of the range offsets (the chain object's sub-type 7) over
// 1 000 to 10^5 selected lines forming closed squares, the candidates,
// their inside answers and the corner joins already worked out by the move
// before; beside a baseline that walks the same lines once, copying each
// into a result as the move does. The first move, which works them out,
// is measured as well, on the squares and on a round wall of 2 000 to 10^5
// sides (a polygon of radius 9 m at 1:44 in the middle of an A0 sheet,
// offset by 1 m, as a partner's drawing gives it), beside the redraw of
// that drawing fitted to a 1280 x 1024 view.
//
//   ./build/bench/range_offsets_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "fitted_view.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_object.h"
#include "model/command_settings.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// n / 4 squares of 8 mm side, 10 mm apart, in rows of 25.
std::vector<Rdata> Squares(int64_t n)
{
    std::vector<Rdata> lines;
    for (int64_t k = 0; k < n / 4; ++k) {
        const double x = 10.0 * static_cast<double>(k % 25), y = 10.0 * static_cast<double>(k / 25);
        lines.push_back(PlainLine(x, y, x + 8, y));
        lines.push_back(PlainLine(x + 8, y, x + 8, y + 8));
        lines.push_back(PlainLine(x + 8, y + 8, x, y + 8));
        lines.push_back(PlainLine(x, y + 8, x, y));
    }
    return lines;
}

// The round wall: n sides on a circle of 9 m at 1:44 about the middle of
// A0, counter-clockwise.
constexpr double kWallScale = 44, kWallX = 594.5, kWallY = 420.5, kWallR = 9000 / kWallScale;

std::vector<Rdata> RoundWall(int64_t n)
{
    std::vector<Rdata> lines;
    const auto at = [n](int64_t k, double& x, double& y) {
        const double a = 2 * M_PI * static_cast<double>(k % n) / static_cast<double>(n);
        x = kWallX + kWallR * std::cos(a);
        y = kWallY + kWallR * std::sin(a);
    };
    for (int64_t k = 0; k < n; ++k) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        at(k, x1, y1);
        at(k + 1, x2, y2);
        lines.push_back(PlainLine(x1, y1, x2, y2));
    }
    return lines;
}

std::unique_ptr<TRenSunpoSenobj> Chain(const std::vector<Rdata>& lines, double spacing = 1)
{
    static const TRRmoziretu2 styles{};
    auto o = std::make_unique<TRenSunpoSenobj>(styles);
    for (const Rdata& l : lines)
        o->FukusenHaniAdd(0, 0, l);
    KomandSet1.RenSunpoKinou = 7;
    KomandSet1.Fukusen_kankaku = spacing;
    KomandSet2.Fukusen_ryomen = 0;
    return o;
}

void BM_RangeOffsets_Move(benchmark::State& state)
{
    const std::vector<Rdata> lines = Squares(state.range(0));
    auto o = Chain(lines);
    o->Keisan(120, 50, 0, 0, 0, 1); // the move before
    double x = 0;
    for (auto _ : state) {
        // The cursor alternates between within and beyond the figure.
        x = x == 120 ? 1000 : 120;
        o->Keisan(x, 50, 0, 0, 0, 1);
        benchmark::DoNotOptimize(o->SenData.data());
    }
    state.SetLabel("one move, candidates kept");
}

void BM_RangeOffsets_FirstMove(benchmark::State& state)
{
    const std::vector<Rdata> lines = Squares(state.range(0));
    double scale = 1;
    auto o = Chain(lines);
    for (auto _ : state) {
        // A new scale: the candidates are worked out again.
        scale = scale == 1 ? 2 : 1;
        o->Keisan(120, 50, 0, 0, 0, scale);
        benchmark::DoNotOptimize(o->SenData.data());
    }
    state.SetLabel("first move, candidates worked out");
}

void BM_RoundWall_FirstMove(benchmark::State& state)
{
    const std::vector<Rdata> lines = RoundWall(state.range(0));
    auto o = Chain(lines, 1000);
    double scale = kWallScale;
    for (auto _ : state) {
        // Another scale each time: the candidates are worked out again.
        scale = scale == kWallScale ? kWallScale * 2 : kWallScale;
        o->Keisan(kWallX, kWallY, 0, 0, 0, scale);
        benchmark::DoNotOptimize(o->SenData.data());
    }
    state.SetLabel("first move over the round wall");
}

// The redraw of the round wall alone, fitted to the view, on the GDI back
// end: what a user waits for at every zoom of the same drawing.
void BM_RoundWall_Redraw(benchmark::State& state)
{
    EnsureBenchApp();
    CommandRegistry registry;
    CanvasServices services;
    TcadBox box(registry, services, nullptr, 96.0, 96.0);
    FitA0(box, 1280, 1024);
    for (const Rdata& l : RoundWall(state.range(0)))
        box.MyDraw1->Fdata.push_back(l);
    box.Drawit(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(box.Drawit(true, false));
    state.SetLabel("redraw of the round wall");
}

void BM_Baseline_WalkTheLinesOnce(benchmark::State& state)
{
    const std::vector<Rdata> lines = Squares(state.range(0));
    std::vector<Rdata> out;
    out.reserve(lines.size());
    for (auto _ : state) {
        out.clear();
        for (const Rdata& l : lines) {
            Rdata r;
            r.ztyp = DrSen;
            r.x1 = l.x1;
            r.y1 = l.y1;
            r.x2 = l.x2;
            r.y2 = l.y2;
            out.push_back(r);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("baseline: the same lines walked once");
}

} // namespace

BENCHMARK(BM_Baseline_WalkTheLinesOnce)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RangeOffsets_Move)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RangeOffsets_FirstMove)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundWall_FirstMove)->Arg(2000)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundWall_Redraw)->Arg(2000)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond);
