// The numbered grid-line signs under the cursor, in a fitted view of an A0
// sheet on a 1920 x 1080 back buffer: one cursor move of the sign placement
// (kind 95: the previous preview wiped, every sign built again at the new
// cursor, the new preview drawn) over 10^4 collected lines, against the 60 Hz
// frame it must fit in; beside it the build alone (Keisan) and, as the
// baseline, the drawing alone: the same preview records painted twice with
// the XOR pen, as the move paints them. The drawing is measured for four
// signs: the ticked ellipse with its number (as the move), without the
// number, the plain circle with its number, and a square frame of four
// lines with its number. Beside them the ordering of the collected lines
// that the first move does once per collection. The move builds the next
// preview on a second core while the one shown is wiped, so it is measured
// on two cores.
//
//   taskset -c 12,13 ./build/bench/grid_signs_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "fitted_view.h"
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/redraw/preview_halves.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/members/figures/member_figure_object.h"
#include "commands/members/member_placement.h"
#include "commands/register_all_families.h"
#include "model/main_settings_records.h"
#include "platform/fork_join.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

// A canvas placing the signs over `n` marked grid lines, four in five
// vertical across the sheet and the rest horizontal, its member object made
// and the lines collected by a first move. `variant`: 0 ticked ellipses
// numbered, 1 without numbers, 2 plain circles numbered, 3 squares numbered.
std::unique_ptr<Fixture> MakeSigns(int64_t n, int variant = 0)
{
    EnsureBenchApp();
    auto f = std::make_unique<Fixture>();
    register_all_families(f->registry, f->services);
    f->services.prompt().Gamen_Msg = [](TcadBox&, const QString&, bool) {};
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    FitA0(b, kW, kH);
    b.FDi2D_han = false;
    b.FMyMoziRetu[3].Haba = 30;
    b.FMyMoziRetu[3].takasa = 30;
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    Tdrawinp& s = *b.MyDraw1;
    s.Fdata.clear();
    const int64_t vertical = n * 4 / 5;
    for (int64_t i = 0; i < n; ++i) {
        Rdata r = i < vertical ? PlainLine(sw * (i + 0.5) / vertical, 0, sw * (i + 0.5) / vertical, sh)
                               : PlainLine(0, sh * (i - vertical + 0.5) / (n - vertical), sw,
                                           sh * (i - vertical + 0.5) / (n - vertical));
        r.flg = FlgMarked;
        s.Fdata.push_back(r);
    }
    s.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    RFirstData5.Fugo_a_str = variant == 1 ? QString() : QStringLiteral("X1");
    RFirstData5.Fugo_Type = variant == 2 ? 1 : 2;
    RFirstData5.Fugo_Takaku = variant == 3 ? 4 : 0;
    b.SunPo.Buzaityp = 95;
    b.FButonType = dtBuzaikotei;
    b.FPencol = 1;
    b.FPentyp = 1;
    Buzaikotei_Move(b, 0, sw / 3, sh / 3);
    return f;
}

void BM_GridSignsCursorMove(benchmark::State& state)
{
    auto f = MakeSigns(state.range(0));
    TcadBox& b = *f->box;
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    int k = 0;
    for (auto _ : state) {
        ++k;
        Buzaikotei_Move(b, 0, sw / 3 + (k & 1), sh / 3 + (k & 2));
    }
    if (auto* m = member_steps::Member(b))
        state.counters["records"] = static_cast<double>(m->BuzaiData().size());
}

void BM_GridSignsBuildAlone(benchmark::State& state)
{
    auto f = MakeSigns(state.range(0));
    TcadBox& b = *f->box;
    TBuzaidanmenobj& m = *member_steps::Member(b);
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    int k = 0;
    for (auto _ : state) {
        ++k;
        m.Keisan(95, 0, sw / 3 + (k & 1), sh / 3, 0, 0, 0, 0, 0, 0, 0);
        benchmark::DoNotOptimize(m.FBuzaiData.data());
    }
}

// The ordering the first move does once per collection: the collected
// lines (in the drawing's order, handed over afresh each time) sorted by
// their distance from the origin.
void BM_GridSignsOrdering(benchmark::State& state)
{
    auto f = MakeSigns(state.range(0));
    TBuzaidanmenobj& m = *member_steps::Member(*f->box);
    std::vector<Rdata> lines;
    for (const Rdata& r : f->box->MyDraw1->Fdata) {
        Rdata l = r;
        l.flg = 0;
        lines.push_back(l);
    }
    for (auto _ : state) {
        m.fugorensenData = lines;
        m.Furennarabekae(0, 0);
        benchmark::DoNotOptimize(m.fugorensenData.data());
    }
}

// The baseline: the preview records of one move painted as the move paints
// them, once to wipe and once to show.
void BM_Baseline_PreviewDrawing(benchmark::State& state)
{
    auto f = MakeSigns(state.range(0), int(state.range(1)));
    TcadBox& b = *f->box;
    const TBuzaidanmenobj& m = *member_steps::Member(b);
    for (auto _ : state) {
        member_steps::DrawPreview(b, m, 1, 1);
        member_steps::DrawPreview(b, m, 1, 1);
    }
}

// The preview of one move drawn and wiped, as the move draws a preview: on
// one core (0), or parted between the two (1), its parting made beforehand.
void BM_GridSignsPreviewOnCores(benchmark::State& state)
{
    auto f = MakeSigns(state.range(0));
    TcadBox& b = *f->box;
    const TBuzaidanmenobj& m = *member_steps::Member(b);
    canvas::PreviewHalves halves;
    if (state.range(1) == 1)
        canvas::PartPreview(b, m.FBuzaiData, 1, halves);
    for (auto _ : state) {
        member_steps::DrawPreview(b, m.FBuzaiData, halves, 1, 1);
        member_steps::DrawPreview(b, m.FBuzaiData, halves, 1, 1);
    }
    state.counters["side0"] = static_cast<double>(halves.records[0]);
    state.counters["side1"] = static_cast<double>(halves.records[1]);
    state.counters["both"] = static_cast<double>(halves.records[2]);
}

// The parting of one move's preview alone, as the build's core makes it.
void BM_GridSignsPartPreview(benchmark::State& state)
{
    auto f = MakeSigns(state.range(0));
    TcadBox& b = *f->box;
    const TBuzaidanmenobj& m = *member_steps::Member(b);
    canvas::PreviewHalves halves;
    for (auto _ : state) {
        canvas::PartPreview(b, m.FBuzaiData, 1, halves);
        benchmark::DoNotOptimize(halves.runs[0].data());
    }
}

// The phases of one cursor move, timed as the move runs them: the wipe of
// the preview shown on the calling thread beside the build and the parting
// of the next on the second core, then the new preview's drawing on both.
void BM_GridSignsMovePhases(benchmark::State& state)
{
    auto f = MakeSigns(state.range(0));
    TcadBox& b = *f->box;
    TBuzaidanmenobj& m = *member_steps::Member(b);
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double wipe = 0, build = 0, part = 0, show = 0;
    int k = 0;
    canvas::PartPreview(b, m.FBuzaiData, b.FPentyp, m.FBuzaiHalves);
    for (auto _ : state) {
        ++k;
        std::swap(m.FShownData, m.FBuzaiData);
        std::swap(m.FShownHalves, m.FBuzaiHalves);
        const Clock::time_point start = Clock::now();
        Clock::time_point wiped, built, parted;
        platform::forkJoin(2, [&](int p) {
            if (p == 0) {
                member_steps::DrawPreview(b, m.FShownData, b.BFPencol, b.BFpentyp);
                wiped = Clock::now();
            } else {
                m.Keisan(95, 0, sw / 3 + (k & 1), sh / 3 + (k & 2), 0, 0, 0, 0, 0, 0, 0);
                built = Clock::now();
                canvas::PartPreview(b, m.FBuzaiData, b.FPentyp, m.FBuzaiHalves);
                parted = Clock::now();
            }
        });
        const Clock::time_point joined = Clock::now();
        member_steps::DrawPreview(b, m.FBuzaiData, m.FBuzaiHalves, b.FPencol, b.FPentyp);
        const Clock::time_point shown = Clock::now();
        wipe += ms(wiped - start);
        build += ms(built - start);
        part += ms(parted - built);
        show += ms(shown - joined);
    }
    const double n = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["wipe_ms"] = wipe / n;
    state.counters["build_ms"] = build / n;
    state.counters["part_ms"] = part / n;
    state.counters["show_ms"] = show / n;
}

} // namespace

BENCHMARK(BM_GridSignsMovePhases)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSignsPreviewOnCores)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSignsPartPreview)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSignsCursorMove)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSignsBuildAlone)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSignsOrdering)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_PreviewDrawing)->Args({10000, 0})->Args({10000, 1})->Args({10000, 2})->Args({10000, 3})->Unit(benchmark::kMillisecond);
