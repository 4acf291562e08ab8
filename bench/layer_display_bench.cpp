// Opening the group and layer display dialog on a drawing of 10^6 figures:
// the 16 group thumbnails are loaded from the store (each figure handed to
// its group's renderer, which keeps what is large enough to show) and all
// 16 cells are drawn once into a 1920 x 1000 grid, on the GDI and the
// Direct2D back end. Baseline in the same run: a plain loop that copies
// every figure of the store into one of 16 vectors by its group, the floor
// of any loading.
//
//   QT_QPA_PLATFORM=offscreen ./build-rel/bench/layer_display_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "fitted_view.h"
#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/controls/layer_bar.h"
#include "ui/dialogs/layer_display_dialog.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    std::unique_ptr<TLeiya> bar;
};

// 10^6 figures on an A1 sheet over the 16 groups: 70 % lines of up to 60 mm
// (so that some are too small for a thumbnail), 20 % circles and arcs, 10 %
// points, in ten pens.
Fixture& Shared()
{
    static std::unique_ptr<Fixture> f = [] {
        EnsureBenchApp<QApplication>();
        auto f = std::make_unique<Fixture>();
        f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
        f->bar = std::make_unique<TLeiya>(nullptr);
        TcadBox& b = *f->box;
        b.FPapa_No = 1;
        RandomFigures o;
        o.w = 841;
        o.h = 594;
        o.step = 60;
        o.rad = 40;
        o.randomArcs = true;
        o.groupsAndLayers = true;
        Tdrawinp& s = *b.MyDraw1;
        AddRandomFigures(s, 1000000, o);
        s.senmozikaku();
        f->bar->leyson = s.Fleyson;
        return f;
    }();
    return *f;
}

void BM_OpenDialog(benchmark::State& state, bool direct2d)
{
    Fixture& f = Shared();
    f.box->FDi2D_han = direct2d;
    int64_t kept = 0;
    for (auto _ : state) {
        ui::TFLgh1 d(nullptr, {*f.box, *f.bar, nullptr, 1, {}, {}});
        d.resize(1920, 1000);
        d.show(); // lays the grid out
        d.Data_G_yomu(f.box->FPapa_No);
        benchmark::DoNotOptimize(d.DrawAllCells().constBits());
        kept = 0;
        for (const auto& r : d.MyDraw)
            kept += r->All_Kazu;
    }
    state.counters["kept"] = double(kept);
}

void BM_CopyByGroup(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        std::array<std::vector<Rdata>, 16> groups;
        for (const Rdata& r : f.box->MyDraw1->Fdata)
            groups[r.glp & 15].push_back(r);
        benchmark::DoNotOptimize(groups[0].data());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_OpenDialog, gdi, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDialog, direct2d, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyByGroup)->Unit(benchmark::kMillisecond);
