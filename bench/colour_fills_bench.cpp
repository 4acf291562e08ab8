// The colour-fill regions rebuilt from 10 000 lines on the paint layer D
// (2 500 rectangles in a 50 x 50 lattice over an A0 sheet, their sides stored
// in shuffled order and direction), and the full redraw of the fitted view
// with the 2 500 solid fills beside the same redraw without them, on the GDI
// and on the Direct2D back end.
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
    f->services.fill().Ironuri_Draw2 = canvas::Ironuri_Draw2;
    f->services.fill().Ironuri_Drawd = canvas::Ironuri_Drawd;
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

// The baseline of the rebuild: the same 48 walks over the figures and the
// same vertex records written, without any joining.
void BM_CollectWithoutJoining(benchmark::State& state)
{
    Fixture& f = Shared();
    const Tdrawinp& s = *f.box->MyDraw1;
    TIronuriList out;
    for (auto _ : state) {
        out.clear();
        out.shrink_to_fit();
        int lines = 0;
        for (uint8_t g = 0; g < 16; ++g)
            for (uint8_t lay = 13; lay <= 15; ++lay)
                for (const Rdata& d : s.Fdata)
                    if (d.glp == g && d.lay == lay && d.ztyp == DrSen) {
                        out.push_back(Rironuri{d.x1, d.y1, 0, g, lay});
                        if (++lines % 4 == 0)
                            out.push_back(Rironuri{d.x2, d.y2, 1, g, lay});
                    }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["records"] = double(out.size());
}

void BM_Redraw(benchmark::State& state, bool fills, bool direct2D)
{
    Fixture& f = Shared();
    f.box->MyDraw1->iro_out();
    f.box->FGra_on = fills;
    f.box->FDi2D_han = direct2D;
    // Timed on a canvas that has drawn in this state before, as in use: the
    // cases with and without fills take turns on one canvas.
    f.box->Drawit(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.box->Drawit(true, false));
    // What the redraw left in the fill colour, to show the fills were there.
    int64_t red = 0;
    const QImage& img = f.box->backBuffer;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            red += (img.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u;
    state.counters["fill_pixels"] = double(red);
    f.box->FGra_on = false;
}

} // namespace

BENCHMARK(BM_RebuildRegionsFrom10000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectWithoutJoining)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, gdi_without_fills, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, gdi_with_2500_fills, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, direct2d_without_fills, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, direct2d_with_2500_fills, true, true)->Unit(benchmark::kMillisecond);
