// The batch line edits on large drawings in a fitted view of an A0 sheet on
// a 1920 x 1080 back buffer: the range line that marks every line it
// crosses, over 10^6 short strokes (a horizontal range across the sheet's
// middle), beside a plain loop that runs the same crossing test on the same
// records; and one batch stretch of 10^4 marked horizontal lines to a
// vertical reference line (the marks, the deletions, the geometry, the
// additions and their journal), the drawing rebuilt outside the timing.
//
//   ./build-rel/bench/batch_line_edit_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "fitted_view.h"
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_division/batch_line_picks.h"
#include "commands/line_division/batch_stretch_command.h"
#include "commands/register_all_families.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

std::unique_ptr<Fixture> MakeCanvas()
{
    EnsureBenchApp();
    auto f = std::make_unique<Fixture>();
    register_all_families(f->registry, f->services);
    f->services.prompt().Gamen_Msg = [](TcadBox&, const QString&, bool) {};
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    FitA0(b, kW, kH);
    b.FDi2D_han = false;
    b.FSentakucol = 0x0000FF;
    b.SunPo.SyoukyoTyp.set();
    return f;
}

void FillStrokes(TcadBox& b, int64_t n)
{
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> x(0, sw), y(0, sh), step(-20, 20);
    Tdrawinp& s = *b.MyDraw1;
    s.Fdata.clear();
    s.Fdata.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        const double x1 = x(rng), y1 = y(rng);
        s.Fdata.push_back(PlainLine(x1, y1, x1 + step(rng), y1 + step(rng)));
    }
}

void BM_HaniSen_Sentaku(benchmark::State& state)
{
    auto f = MakeCanvas();
    TcadBox& b = *f->box;
    FillStrokes(b, state.range(0));
    const double sw = b.Fpapa[0].w, mid = b.Fpapa[0].h / 2;
    for (auto _ : state)
        HaniSen_Sentaku(b, 0, mid, sw, mid);
}

// The floor: the same crossing test on the same records, nothing marked.
void BM_Baseline_CrossingLoop(benchmark::State& state)
{
    auto f = MakeCanvas();
    TcadBox& b = *f->box;
    FillStrokes(b, state.range(0));
    const double sw = b.Fpapa[0].w, mid = b.Fpapa[0].h / 2;
    for (auto _ : state) {
        int64_t crossing = 0;
        for (const Rdata& r : b.MyDraw1->Fdata) {
            const double ex = r.x2 - r.x1, ey = r.y2 - r.y1, rx = sw, ry = 0;
            const double c = ex * ry - ey * rx;
            if (std::fabs(c) <= 1e-8)
                continue;
            const double t = ((r.y1 - mid) * rx - r.x1 * ry) / c;
            const double u = ((r.y1 - mid) * ex - r.x1 * ey) / c;
            crossing += t >= 0 && t <= 1 && u >= 0 && u <= 1;
        }
        benchmark::DoNotOptimize(crossing);
    }
}

void BM_IikatusinExecution(benchmark::State& state)
{
    auto f = MakeCanvas();
    TcadBox& b = *f->box;
    const int64_t n = state.range(0);
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    for (auto _ : state) {
        state.PauseTiming();
        Tdrawinp& s = *b.MyDraw1;
        s.Fdata.clear();
        s.Dcls();
        s.Fdata.push_back(PlainLine(sw / 2, 0, sw / 2, sh));
        for (int64_t i = 0; i < n; ++i) {
            Rdata r = PlainLine(10, sh * (i + 0.5) / n, sw * 0.3, sh * (i + 0.5) / n);
            r.flg = FlgMarked;
            s.Fdata.push_back(r);
        }
        s.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
        b.FButonType = dtiikatusin;
        b.DelsenNo = 0;
        b.DelsenSerial = s.Fdata.serial(0);
        b.SunP1 = {20, 0};
        b.SunP2 = {20, sh};
        state.ResumeTiming();
        iikatusinexe(b);
    }
}

} // namespace

BENCHMARK(BM_HaniSen_Sentaku)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_CrossingLoop)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IikatusinExecution)->Arg(10000)->Unit(benchmark::kMillisecond);
