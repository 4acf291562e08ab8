// The colour-fill regions rebuilt from 10 000 lines on the paint layer D
// (2 500 rectangles in a 50 x 50 lattice over an A0 sheet, their sides stored
// in shuffled order and direction), and the full redraw of the fitted view
// with the 2 500 solid fills beside the same redraw without them.
//
//   cmake --build build-rel --target colour_fills_bench
//   QT_QPA_PLATFORM=offscreen ./build-rel/bench/colour_fills_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "canvas/colour_fills.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/tcadbox.h"
#include "fitted_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr int kSide = 50; // rectangles a row and a column

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

Fixture& Shared()
{
    static std::unique_ptr<Fixture> f;
    if (f)
        return *f;
    EnsureBenchApp();
    f = std::make_unique<Fixture>();
    f->services.fill().Ironuri_Draw = canvas::Ironuri_Draw;
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    FitA0(b, kW, kH);
    const double cw = b.Fpapa[0].w / kSide, ch = b.Fpapa[0].h / kSide;
    std::vector<Rdata> lines;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            const double x0 = i * cw + cw * 0.1, y0 = j * ch + ch * 0.1;
            const double x1 = x0 + cw * 0.8, y1 = y0 + ch * 0.8;
            const double pts[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
            for (int k = 0; k < 4; ++k) {
                Rdata r;
                r.ztyp = DrSen;
                r.typ = 1;
                r.col = 1;
                r.lay = 13;
                r.x1 = pts[k][0], r.y1 = pts[k][1], r.x2 = pts[k + 1][0], r.y2 = pts[k + 1][1];
                lines.push_back(r);
            }
        }
    std::mt19937 rng(20261218);
    std::shuffle(lines.begin(), lines.end(), rng);
    for (Rdata& r : lines)
        if (rng() & 1) {
            std::swap(r.x1, r.x2);
            std::swap(r.y1, r.y2);
        }
    Tdrawinp& s = *b.MyDraw1;
    s.FRead_Check = FilledReadCheck(LayerEditable);
    for (const Rdata& r : lines)
        s.Fdata.push_back(r);
    b.Betanuri[0].leiya_d = 0x0000FF;
    return *f;
}

void BM_RebuildRegionsFrom10000Lines(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        f.box->MyDraw1->iro_out();
        benchmark::DoNotOptimize(f.box->MyDraw1->Fironuri.data());
    }
    state.counters["records"] = double(f.box->MyDraw1->Fironuri.size());
}

void BM_Redraw(benchmark::State& state, bool fills)
{
    Fixture& f = Shared();
    f.box->MyDraw1->iro_out();
    f.box->FGra_on = fills;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.box->Drawit(true, false));
    f.box->FGra_on = false;
}

} // namespace

BENCHMARK(BM_RebuildRegionsFrom10000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, without_fills, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, with_2500_fills, true)->Unit(benchmark::kMillisecond);
