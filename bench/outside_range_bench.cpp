// The outside selection (範囲外) of a drawing of 10^5 and 10^6 figures in a
// fitted view of an A0 sheet on a 1920 x 1080 back buffer: every figure is
// visited, those outside a rectangle in the middle of the sheet (nearly all
// of them) are marked and drawn at once in the selection colour. Beside it,
// in the same run, a plain loop that only tests the same figures' segments
// against the same rectangle; the selection reads as a ratio of it.
//
//   ./build-rel/bench/outside_range_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "fitted_view.h"
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "commands/select/parametric_and_outside_ranges.h"
#include "kernel/geometry/segments.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    // The rectangle: a tenth of the sheet's width and height at its centre.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

std::unique_ptr<Fixture> Make(int64_t n)
{
    EnsureBenchApp();
    auto f = std::make_unique<Fixture>();
    register_all_families(f->registry, f->services);
    f->services.prompt().Gamen_Msg = [](TcadBox&, const QString&, bool) {};
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    FitA0(b, kW, kH);
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    b.FDi2D_han = false;
    b.FSentakucol = 0x0000FF;
    b.SunPo.SyoukyoTyp.set();
    b.SunPo.SyoukyoTyp.reset(SakNanameSen);
    b.SunPo.SyoukyoTyp.reset(SakMoziMei);
    f->x1 = sw * 0.45;
    f->y1 = sh * 0.45;
    f->x2 = sw * 0.55;
    f->y2 = sh * 0.55;

    RandomFigures o;
    o.w = sw;
    o.h = sh;
    AddRandomFigures(*b.MyDraw1, n, o);
    return f;
}

void BM_HaniGai(benchmark::State& state)
{
    auto f = Make(state.range(0));
    TcadBox& b = *f->box;
    for (auto _ : state)
        HaniGai(b, f->x1, f->y1, f->x2, f->y2, 0);
}

// The floor: the same segments tested against the same rectangle, nothing
// marked or drawn.
void BM_Baseline_InsideTestLoop(benchmark::State& state)
{
    auto f = Make(state.range(0));
    const Tdrawinp& s = *f->box->MyDraw1;
    for (auto _ : state) {
        int64_t outside = 0;
        for (const Rdata& r : s.Fdata) {
            double a = 0, c = 0, d = 0, e = 0;
            if (r.ztyp == DrSen) {
                a = r.x1; c = r.y1; d = r.x2; e = r.y2;
            } else if (r.ztyp == Dren) {
                a = r.ex1 - r.r; c = r.ey1 - r.r; d = r.ex1 + r.r; e = r.ey1 + r.r;
            } else {
                a = d = r.tx1; c = e = r.ty1;
            }
            outside += !SegInRectMode(a, c, d, e, f->x1, f->y1, f->x2, f->y2, 0);
        }
        benchmark::DoNotOptimize(outside);
    }
}

} // namespace

BENCHMARK(BM_HaniGai)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_InsideTestLoop)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
