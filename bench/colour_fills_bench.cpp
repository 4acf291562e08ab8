// The colour-fill regions rebuilt from 10 000 lines on the paint layer D
// (2 500 rectangles in a 50 x 50 lattice over an A0 sheet, their sides stored
// in shuffled order and direction), and the full redraw of the fitted view
// with the 2 500 solid fills beside the same redraw without them, on the GDI
// and on the Direct2D back end. Then a dense plan: 100 000 lines on layer D
// (25 000 rectangles of a 250 x 100 lattice, each overlapping its neighbours,
// in hollow paint) over the printable area of an A4 sheet, rebuilt beside
// its redraw, and printed into a PDF at 600 dpi with its fills beside the
// same print without them.
//
//   cmake --build build-rel --target colour_fills_bench
//   QT_QPA_PLATFORM=offscreen ./build-rel/bench/colour_fills_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "canvas/colour_fills.h"
#include "print/print_services.h"
#include "printable_frame.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/tcadbox.h"
#include "fitted_view.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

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

// The four sides of a rectangle on the paint layer D.
void AddSides(std::vector<Rdata>& lines, double x0, double y0, double x1, double y1)
{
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

void Rebuild(benchmark::State& state, Tdrawinp& store)
{
    for (auto _ : state) {
        store.iro_out();
        benchmark::DoNotOptimize(store.Fironuri.data());
    }
    state.counters["records"] = double(store.Fironuri.size());
}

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
            AddSides(lines, x0, y0, x0 + cw * 0.8, y0 + ch * 0.8);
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

void BM_RebuildRegionsFrom10000Lines(benchmark::State& state) { Rebuild(state, *Shared().box->MyDraw1); }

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

// The dense plan on the printable area of an A4 sheet at 1/1.
struct DensePlan {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    QTemporaryDir dir;
};

DensePlan& Dense()
{
    static std::unique_ptr<DensePlan> f;
    if (f)
        return *f;
    EnsureBenchApp();
    f = std::make_unique<DensePlan>();
    print::RegisterPrintPrimitives(f->services);
    f->services.fill().Ironuri_Draw = canvas::Ironuri_Draw;
    f->services.fill().Ironuri_Steps = canvas::Ironuri_Steps;
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    FrameThePrintableArea(b, SetUpA4Printer, f->dir.filePath(QStringLiteral("probe.pdf")));
    b.Resize(kW, kH);
    const double cw = (b.PRight_x - b.Pleft_x) / 250, ch = (b.PRight_y - b.Pleft_y) / 100;
    std::vector<Rdata> lines;
    for (int i = 0; i < 250; ++i)
        for (int j = 0; j < 100; ++j) {
            const double x0 = b.Pleft_x + i * cw, y0 = b.Pleft_y + j * ch;
            AddSides(lines, x0, y0, x0 + cw * 1.3, y0 + ch * 1.3);
        }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(20270102));
    Tdrawinp& s = *b.MyDraw1;
    s.FRead_Check = FilledReadCheck(LayerEditable);
    for (const Rdata& r : lines)
        s.Fdata.push_back(r);
    b.Betanuri[0] = Rbetanuri{}; // hollow paint, solid
    b.Betanuri[0].leiya_d = 0x0000FF;
    b.Color = 0xFFFFFF;
    b.mm = 1;
    b.Fbairitu = std::min(kW / (b.PRight_x - b.Pleft_x), kH / (b.PRight_y - b.Pleft_y)) * 0.98;
    b.left_x = b.Pleft_x, b.left_y = b.Pleft_y;
    b.Right_x = b.left_x + kW / b.Fbairitu;
    b.Right_y = b.left_y + kH / b.Fbairitu;
    return *f;
}

// ﾍﾟｲﾝﾄ's rebuild of the dense plan's regions.
void BM_RebuildRegionsFrom100000Lines(benchmark::State& state) { Rebuild(state, *Dense().box->MyDraw1); }

// The yardstick of the rebuild: the dense plan's redraw without fills.
void BM_RedrawDensePlan(benchmark::State& state)
{
    DensePlan& f = Dense();
    f.box->FGra_on = false;
    f.box->Drawit(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.box->Drawit(true, false));
}

void BM_PrintDensePlan(benchmark::State& state, bool fills)
{
    DensePlan& f = Dense();
    Tdrawinp& s = *f.box->MyDraw1;
    if (fills)
        s.iro_out();
    else
        s.iro_clear();
    f.box->FGra_on = fills;
    for (auto _ : state) {
        platform::TNkPrinter p;
        SetUpA4Printer(p, f.dir.filePath(QStringLiteral("dense.pdf")));
        p.BeginDoc(QStringLiteral("bench"));
        print::PrintDrawit(*f.box, p.Canvas(), 0, {}, false);
        p.EndDoc();
    }
    state.counters["pdf_MB"] =
        double(QFileInfo(f.dir.filePath(QStringLiteral("dense.pdf"))).size()) / 1e6;
    s.iro_clear();
    f.box->FGra_on = false;
}

} // namespace

BENCHMARK(BM_RebuildRegionsFrom10000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectWithoutJoining)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, gdi_without_fills, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, gdi_with_2500_fills, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, direct2d_without_fills, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, direct2d_with_2500_fills, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildRegionsFrom100000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawDensePlan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintDensePlan, with_fills, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintDensePlan, without_fills, false)->Unit(benchmark::kMillisecond)->Iterations(1);
