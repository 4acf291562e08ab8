// One right-click snap on large generated drawings at a fitted view: the
// draw list holds every visible figure. The candidates are found through the
// index of where the figures lie; beside it, the walk over the whole draw
// list that the index replaces (in its four parts, and as a plain loop on
// the calling thread), a bare walk that only reads each listed record, and
// the price of indexing a whole drawing afresh (after an open or a change
// of the whole list): the snap reads as a ratio of those. Its own work
// after the candidate pass, the calculation alone, and the making of the
// draw list's table of places after a redraw are timed apart; beside a
// snap's time, the processor time of all its threads.
// Before the timings, every click's candidates are checked against the
// whole walk.
//
//   ./build/bench/snap_bench
//   taskset -c 0,1 ./build/bench/snap_bench   (two cores)

#include "fitted_view.h"

#include "model/tdrawinp.h"
#include "model/text_style.h"
#include "platform/piece_io.h"
#include "snap/snap_calculator.h"
#include "snap/snap_candidates.h"
#include "snap/snap_near_figures.h"
#include "snap/snap_point.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double SheetW = 1000;
constexpr double SheetH = 700;

// A fitted view of the sheet on a 1280 x 800 canvas at 96 dpi: the sheet's
// width fills 98 % of the 338 mm of the screen.
constexpr double FittedBairitu = 1280 / (96 / 25.4) / SheetW * 0.98;

// A drawing of n figures on the sheet: mostly lines, with circles and arcs
// (a few elliptic), texts and points, over every group and layer; a few
// layers are display only and a few hidden. The draw list is the one of a
// fitted view. The figures lie in memory as an opened file's do, on large
// pages where the system gives them.
struct Drawing {
    std::unique_ptr<Tdrawinp> store = std::make_unique<Tdrawinp>();
    TRRmoziretu2 styles{};
    std::vector<Tpointdbl> clicks;
};

std::unique_ptr<Drawing> MakeDrawing(int64_t n)
{
    auto d = std::make_unique<Drawing>();
    Tdrawinp& s = *d->store;
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> x(0, SheetW);
    std::uniform_real_distribution<double> y(0, SheetH);
    std::uniform_real_distribution<double> step(-15, 15);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<int> layer(0, 15);
    s.Fdata.reserve(static_cast<size_t>(n));
    // As every reader of a drawing file asks for its figures.
    platform::PreferLargePages(s.Fdata.data(), static_cast<size_t>(n) * sizeof(Rdata));
    for (int64_t i = 0; i < n; ++i) {
        Rdata r;
        r.typ = 1;
        r.col = 1;
        r.glp = static_cast<uint8_t>(layer(rng));
        r.lay = static_cast<uint8_t>(layer(rng));
        const int k = pick(rng);
        if (k < 60) {
            r.ztyp = DrSen;
            r.x1 = x(rng);
            r.y1 = y(rng);
            r.x2 = r.x1 + step(rng);
            r.y2 = r.y1 + step(rng);
        } else if (k < 75) {
            r.ztyp = Dren;
            r.ex1 = x(rng);
            r.ey1 = y(rng);
            r.r = 1 + pick(rng) * 0.2;
            r.henpei = (k < 72) ? 1.0 : 0.6;
            if (k % 2) {
                r.kaisikaku = pick(rng) * 3.6;
                r.syurokaku = r.kaisikaku + 90;
            }
        } else if (k < 90) {
            r.ztyp = DrMozi;
            r.mx1 = x(rng);
            r.my1 = y(rng);
            r.mx2 = r.mx1 + 20;
            r.my2 = r.my1;
            r.no = static_cast<uint8_t>(pick(rng) % 11);
        } else {
            r.ztyp = DrTen;
            r.tx1 = x(rng);
            r.ty1 = y(rng);
        }
        s.Fdata.push_back(r);
    }
    for (int g = 0; g < 16; ++g) {
        s.FRead_Check[g][13] = LayerDisplayOnly;
        s.FRead_Check[g][14] = LayerDisplayOnly;
        s.FRead_Check[g][15] = LayerHidden;
    }
    s.Yosi_inp(SheetW, SheetH);
    s.sakugaahan_kei(0, 0, SheetW, SheetH, FittedBairitu, false);
    for (size_t i = 0; i < d->styles.size(); ++i)
        d->styles[i].takasa = static_cast<uint16_t>(20 + 5 * (i % 11));
    for (int i = 0; i < 64; ++i)
        d->clicks.push_back({x(rng), y(rng)});
    // A benchmark of a wrong answer measures nothing: the index must give
    // every click exactly the candidates of the whole walk.
    const double a = 4.0 / FittedBairitu;
    for (const Tpointdbl& c : d->clicks) {
        TRsakuga scanned;
        snap::PointKeiFullScan(s, c.x - a, c.y - a, c.x + a, c.y + a, FittedBairitu, scanned);
        Point_kei(s, c.x - a, c.y - a, c.x + a, c.y + a, FittedBairitu);
        if (scanned != s.M_SakugaData) {
            std::fprintf(stderr, "snap_bench: the index answers otherwise than the whole walk\n");
            std::exit(1);
        }
    }
    return d;
}

Drawing& DrawingOf(int64_t n)
{
    static std::map<int64_t, std::unique_ptr<Drawing>> cache;
    auto& slot = cache[n];
    if (!slot)
        slot = MakeDrawing(n);
    return *slot;
}

// The processor time of every thread of the program, in seconds: the work
// of a snap on both cores, whatever their turns on a busy machine.
double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SenTanZa(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    size_t k = 0;
    int64_t found = 0;
    const double work = ProcessSeconds();
    for (auto _ : state) {
        const Tpointdbl c = d.clicks[k++ % d.clicks.size()];
        double x = c.x, y = c.y;
        found += SenTanZa(*d.store, x, y, FittedBairitu, 0, {}, d.styles, false);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    state.counters["both_cores_ms"] =
        (ProcessSeconds() - work) * 1e3 / static_cast<double>(state.iterations());
    state.counters["draw_list"] = static_cast<double>(d.store->FSakugaData.size());
    state.counters["snapped"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// The snap's own work on the candidates, without the candidate pass: the
// figures near the cursor tested and handed to the calculator, and the
// calculation.
snap::NearFigureTests PointSnapTests()
{
    snap::NearFigureTests tests;
    tests.textTop = true;
    tests.textBase = snap::TextBaseTest::LineNear;
    tests.textCentre = true;
    return tests;
}

void BM_SnapOnCandidates(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    const double a = 4.0 / FittedBairitu;
    size_t k = 0;
    for (auto _ : state) {
        const Tpointdbl c = d.clicks[k++ % d.clicks.size()];
        state.PauseTiming();
        Point_kei(*d.store, c.x - a, c.y - a, c.x + a, c.y + a, FittedBairitu);
        state.ResumeTiming();
        THitzakei hz(c.x, c.y, a, 0, FittedBairitu);
        snap::Candidates add{hz};
        snap::AddGatheredFigures(*d.store, c.x, c.y, a, PointSnapTests(), d.styles, add);
        hz.Zakeisancalc(false);
        benchmark::DoNotOptimize(hz.HitKeka());
    }
}

// The calculation alone, on the candidates the snap hands it.
void BM_SnapCalculator(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    const double a = 4.0 / FittedBairitu;
    size_t k = 0;
    std::vector<THitzakei> ready;
    for (const Tpointdbl& c : d.clicks) {
        Point_kei(*d.store, c.x - a, c.y - a, c.x + a, c.y + a, FittedBairitu);
        ready.emplace_back(c.x, c.y, a, 0, FittedBairitu);
        snap::Candidates add{ready.back()};
        snap::AddGatheredFigures(*d.store, c.x, c.y, a, PointSnapTests(), d.styles, add);
    }
    for (auto _ : state) {
        state.PauseTiming();
        THitzakei hz = ready[k++ % ready.size()];
        state.ResumeTiming();
        hz.Zakeisancalc(false);
        benchmark::DoNotOptimize(hz.HitKeka());
    }
    state.counters["offered"] = static_cast<double>(ready.front().ZaSakugaData.size());
}

// The candidate pass alone (four parts on the pool), the larger share of a
// snap.
void BM_Point_kei(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    const double a = 4.0 / FittedBairitu;
    size_t k = 0;
    for (auto _ : state) {
        const Tpointdbl c = d.clicks[k++ % d.clicks.size()];
        benchmark::DoNotOptimize(
            Point_kei(*d.store, c.x - a, c.y - a, c.x + a, c.y + a, FittedBairitu));
    }
    state.counters["candidates"] = static_cast<double>(d.store->M_SakugaData.size());
}

// The walk the index replaces: the same pass over the whole draw list, in
// its four parts on the pool.
void BM_Baseline_PointKeiFullScan(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    const double a = 4.0 / FittedBairitu;
    size_t k = 0;
    TRsakuga found;
    for (auto _ : state) {
        const Tpointdbl c = d.clicks[k++ % d.clicks.size()];
        benchmark::DoNotOptimize(snap::PointKeiFullScan(*d.store, c.x - a, c.y - a, c.x + a,
                                                        c.y + a, FittedBairitu, found));
    }
}

// Indexing the whole drawing afresh, as the first snap after an open does.
void BM_IndexWholeDrawing(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    for (auto _ : state) {
        model::FigureIndex index;
        index.sync(d.store->Fdata);
        benchmark::DoNotOptimize(index.memoryBytes());
    }
    model::FigureIndex index;
    index.sync(d.store->Fdata);
    state.counters["bytes_per_figure"] =
        static_cast<double>(index.memoryBytes()) / static_cast<double>(state.range(0));
}

// The draw list's table of places made afresh, as the first snap after a
// redraw does (the list copied first, then its table made; the copy alone
// is the baseline below).
void BM_DrawListPlaces(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    model::DrawList list;
    for (auto _ : state) {
        list = d.store->FSakugaData.entries();
        list.preparePlaces();
        benchmark::DoNotOptimize(list.placeInRun(0, 0));
    }
}

void BM_Baseline_DrawListCopy(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    model::DrawList list;
    for (auto _ : state) {
        list = d.store->FSakugaData.entries();
        benchmark::DoNotOptimize(list.data());
    }
}

// The same candidate test over the same draw list, one walk on the calling
// thread.
void BM_Baseline_SerialCandidateScan(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    const Tdrawinp& s = *d.store;
    const double a = 4.0 / FittedBairitu;
    size_t k = 0;
    for (auto _ : state) {
        const Tpointdbl c = d.clicks[k++ % d.clicks.size()];
        const snap::PointKeiWindow w =
            snap::PointKeiWindow::make(c.x - a, c.y - a, c.x + a, c.y + a, FittedBairitu);
        TRsakuga found;
        for (const Rsakuga& e : s.FSakugaData) {
            const Rdata& r = s.Fdata[static_cast<size_t>(e.DataBan)];
            if (snap::PointKeiLayerShown(s.FRead_Check, r) && snap::PointKeiTakes(r, w))
                found.push_back(e);
        }
        benchmark::DoNotOptimize(found.data());
    }
}

// Reading every listed record once: the least any walk of the draw list
// costs.
void BM_Baseline_DrawListWalk(benchmark::State& state)
{
    Drawing& d = DrawingOf(state.range(0));
    const Tdrawinp& s = *d.store;
    for (auto _ : state) {
        double sum = 0;
        for (const Rsakuga& e : s.FSakugaData)
            sum += s.Fdata[static_cast<size_t>(e.DataBan)].x1;
        benchmark::DoNotOptimize(sum);
    }
}

// Where the bounds of the pair passes prune nothing: 10^5 lines within the
// aperture that meet at one point (every other one ends there, the others
// pass through it), the click 1.7 beside it (range 0); or 10^5 parallel
// lines 0.00008 apart and one across them, the click between two of them
// (range 1). A click took minutes before the lines' pass left out the
// lines through its best crossing and had a budget of pairs.
void BM_SenTanZaCrowded(benchmark::State& state)
{
    constexpr int n = 100000;
    constexpr double px = 500, py = 350;
    const bool parallel = state.range(0) == 1;
    Tdrawinp s;
    TRRmoziretu2 styles{};
    s.Fdata.reserve(n + 1);
    auto add = [&](double x1, double y1, double x2, double y2) {
        s.Fdata.push_back(PlainLine(x1, y1, x2, y2));
    };
    for (int k = 0; k < n; ++k) {
        if (parallel) {
            const double y = py - 4 + 8.0 * k / n;
            add(px - 100, y, px + 100, y);
        } else {
            const double t = 2 * std::numbers::pi * (k + 0.25) / n, r = 20 + k % 100;
            const double dx = r * std::cos(t), dy = r * std::sin(t);
            add(px + dx, py + dy, (k % 2) ? px - dx : px, (k % 2) ? py - dy : py);
        }
    }
    if (parallel)
        add(px + 3.4, py - 10, px + 3.4, py + 10);
    s.Yosi_inp(SheetW, SheetH);
    s.sakugaahan_kei(0, 0, SheetW, SheetH, 1.0, false);
    const double cx = px + 1.5, cy = parallel ? py + 0.81003 : py + 0.8;
    int64_t found = 0;
    for (auto _ : state) {
        double x = cx, y = cy;
        found += SenTanZa(s, x, y, 1.0, 0, {}, styles, false);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    state.counters["snapped"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["candidates"] = static_cast<double>(s.M_SakugaData.size());
}

} // namespace

BENCHMARK(BM_SenTanZaCrowded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SenTanZa)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapOnCandidates)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapCalculator)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Point_kei)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_PointKeiFullScan)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexWholeDrawing)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawListPlaces)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_DrawListCopy)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SerialCandidateScan)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_DrawListWalk)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
