// One page of the own figure browser "Ry図形選択": 16 own figure files of
// 10^5 figures each (70 % short lines, 20 % circles and arcs, 10 % points, in
// ten pens, on an A1 sheet) at 4 x 4 divisions in a 1920 x 1000 window: the
// folder listed, the 16 files read through the library figure loader into a
// renderer each, and the 16 cells drawn once, on the GDI and the Direct2D
// back end. Beside it in the same run: the loading alone (every file through
// the loader, nothing drawn), and reading the same bytes with no parsing.
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/figure_browser_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "fitted_view.h"
#include "same_bytes_baselines.h"
#include "canvas/tcadbox.h"
#include "figures/library/library_figure_loader.h"
#include "model/figure_file/own_figure_file.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "ui/dialogs/figure_browser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFiles = 16;
constexpr int64_t kFiguresPerFile = 100000;

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    QTemporaryDir dir;
    QStringList paths;
};

Fixture& Shared()
{
    static std::unique_ptr<Fixture> f = [] {
        EnsureBenchApp<QApplication>();
        auto f = std::make_unique<Fixture>();
        f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
        for (int i = 0; i < kFiles; ++i) {
            Tdrawinp s;
            RandomFigures o;
            o.w = 841;
            o.h = 594;
            o.seed = 20261219 + static_cast<uint32_t>(i);
            AddRandomFigures(s, kFiguresPerFile, o);
            TMzukeiFileObj w;
            for (const Rdata& r : s.Fdata)
                w.DataInput(r, 0, 0, 50, {}, TRRmoziretu2{});
            const QString path = f->dir.filePath(QStringLiteral("fig%1.sk3").arg(i, 2, 10, QLatin1Char('0')));
            if (w.Zukei_Save(path) != FigureFileSaveResult::Saved)
                std::abort();
            f->paths.append(path);
        }
        return f;
    }();
    return *f;
}

void BM_LoadAndDrawPage(benchmark::State& state, bool direct2d)
{
    Fixture& f = Shared();
    f.box->FDi2D_han = direct2d;
    ZukeiViewSettei.Yoko = 4;
    ZukeiViewSettei.tate = 4;
    int64_t figures = 0;
    for (auto _ : state) {
        ui::TFMzuview1 d(nullptr, *f.box);
        d.resize(1920, 1000);
        d.SetFolder(f.dir.path());
        d.show(); // lays the grid out, lists the folder and loads the page
        benchmark::DoNotOptimize(d.DrawAllCells().constBits());
        figures = 0;
        for (const ui::RZuRec& r : d.MyZuRec)
            figures += static_cast<int64_t>(r.MyDraw->Zukei_Data.size());
    }
    if (figures != kFiles * kFiguresPerFile)
        state.SkipWithError("the page did not load every figure");
    state.counters["figures"] = double(figures);
}

void BM_LoadOnly(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state)
        for (const QString& p : f.paths) {
            TjwZukeiData z;
            if (!z.Qetozukeiopen(p, false))
                state.SkipWithError("a file did not load");
            benchmark::DoNotOptimize(z.LAll_Data.data());
        }
}

// The files' bytes met as the loader meets them: the figures it makes of
// one page push the page's 26 MB of files out of the processor's caches.
void BM_ReadBytes(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        LeaveCaches();
        state.ResumeTiming();
        for (const QString& p : f.paths) {
            QFile file(p);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("a file did not open");
            const QByteArray bytes = file.readAll();
            benchmark::DoNotOptimize(bytes.constData());
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_LoadAndDrawPage, gdi, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadAndDrawPage, direct2d, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);
