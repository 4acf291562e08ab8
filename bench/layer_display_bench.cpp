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
#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/controls/layer_bar.h"
#include "ui/dialogs/layer_display_dialog.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <random>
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
        std::mt19937 rng(20261217);
        std::uniform_real_distribution<double> x(0, 841), y(0, 594), step(-60, 60), rad(1, 40),
            ang(0, 360);
        std::uniform_int_distribution<int> pick(0, 99), pen(1, 10), group(0, 15), layer(0, 15);
        Tdrawinp& s = *b.MyDraw1;
        s.Fdata.reserve(1000000);
        for (int i = 0; i < 1000000; ++i) {
            Rdata r;
            r.col = uint8_t(pen(rng));
            r.typ = 1;
            r.glp = uint8_t(group(rng));
            r.lay = uint8_t(layer(rng));
            const int k = pick(rng);
            if (k < 70) {
                r.ztyp = DrSen;
                r.x1 = x(rng);
                r.y1 = y(rng);
                r.x2 = r.x1 + step(rng);
                r.y2 = r.y1 + step(rng);
            } else if (k < 90) {
                r.ztyp = Dren;
                r.ex1 = x(rng);
                r.ey1 = y(rng);
                r.r = rad(rng);
                r.henpei = 1;
                r.kaisikaku = k < 80 ? 0 : ang(rng);
                r.syurokaku = k < 80 ? 0 : ang(rng);
            } else {
                r.ztyp = DrTen;
                r.tx1 = x(rng);
                r.ty1 = y(rng);
            }
            s.Fdata.push_back(r);
        }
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
