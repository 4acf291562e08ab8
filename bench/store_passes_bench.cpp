// The store's window passes on large generated drawings: view culling (the
// draw list of every whole redraw) and the selection window (the candidates
// of every range selection), each beside a plain loop on the calling thread
// that applies the same test to the same figure vector and builds the same
// list. The ratio of the two is the gain of the six parallel parts.
//
//   ./build/bench/store_passes_bench
//   taskset -c 0,1 ./build/bench/store_passes_bench   (two cores)

#include "model/passes/pass_frame.h"
#include "model/passes/view_window.h"
#include "model/tdrawinp.h"

#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <span>

namespace {

// A drawing of n figures on a sheet of 1000 x 700: mostly lines, with
// circles and arcs, texts and points, spread over every group and layer;
// a few layers are display only and a few hidden.
std::unique_ptr<Tdrawinp> MakeDrawing(int64_t n)
{
    auto store = std::make_unique<Tdrawinp>();
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> x(0, 1000);
    std::uniform_real_distribution<double> y(0, 700);
    std::uniform_real_distribution<double> step(-15, 15);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<int> layer(0, 15);
    store->Fdata.reserve(static_cast<size_t>(n));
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
        } else {
            r.ztyp = DrTen;
            r.tx1 = x(rng);
            r.ty1 = y(rng);
        }
        store->Fdata.push_back(r);
    }
    for (int g = 0; g < 16; ++g) {
        store->FRead_Check[g][13] = LayerDisplayOnly;
        store->FRead_Check[g][14] = LayerDisplayOnly;
        store->FRead_Check[g][15] = LayerHidden;
    }
    return store;
}

Tdrawinp& Drawing(int64_t n)
{
    static std::map<int64_t, std::unique_ptr<Tdrawinp>> drawings;
    auto& d = drawings[n];
    if (!d)
        d = MakeDrawing(n);
    return *d;
}

// The view of a redraw: the whole sheet, and the left half zoomed in.
struct View {
    double lx, ly, rx, ry, zoom;
};
constexpr View kWholeSheet{0, 0, 1000, 700, 0.5};
constexpr View kHalfSheet{0, 0, 500, 700, 1.0};
// A selection window of about a tenth of the sheet.
constexpr View kSelection{200, 150, 520, 370, 1.0};

void Report(benchmark::State& state, size_t listed)
{
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["pool_threads"] = QThreadPool::globalInstance()->maxThreadCount();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- View culling ----

void CullingPass(benchmark::State& state, const View& v)
{
    Tdrawinp& store = Drawing(state.range(0));
    for (auto _ : state) {
        const bool nothing = store.sakugaahan_kei(v.lx, v.ly, v.rx, v.ry, v.zoom, false);
        benchmark::DoNotOptimize(nothing);
        benchmark::DoNotOptimize(store.FSakugaData.data());
    }
    Report(state, store.FSakugaData.size());
}

void CullingPlainLoop(benchmark::State& state, const View& v)
{
    Tdrawinp& store = Drawing(state.range(0));
    TRsakuga drawList;
    for (auto _ : state) {
        const auto pv = model::WindowPassView::make(v.lx, v.ly, v.rx, v.ry, v.zoom);
        const Rdata* recs = store.Fdata.data();
        const int64_t n = static_cast<int64_t>(store.Fdata.size());
        const std::span<const Rdata> figures(recs, static_cast<size_t>(n));
        // Room made beforehand, as the pass makes it for its parts' lists.
        TRsakuga shown;
        TRsakuga editable;
        shown.reserve(static_cast<size_t>(n));
        editable.reserve(static_cast<size_t>(n));
        for (int64_t i = 0; i < n; ++i) {
            const Rdata& f = recs[i];
            const uint8_t st = model::WindowPassLayerState(store.FRead_Check, f);
            if (st != LayerDisplayOnly && st != LayerEditable)
                continue;
            if (model::CullingListsFigure(figures, static_cast<size_t>(i), pv))
                (st == LayerDisplayOnly ? shown : editable).push_back({static_cast<int32_t>(i)});
        }
        drawList.clear();
        drawList.reserve(shown.size() + editable.size());
        drawList.insert(drawList.end(), shown.begin(), shown.end());
        drawList.insert(drawList.end(), editable.begin(), editable.end());
        benchmark::DoNotOptimize(drawList.data());
    }
    Report(state, drawList.size());
}

// ---- Selection window ----

void SelectionPass(benchmark::State& state)
{
    Tdrawinp& store = Drawing(state.range(0));
    const View& v = kSelection;
    for (auto _ : state) {
        const bool found = store.sakugaahan_hani(v.lx, v.ly, v.rx, v.ry, v.zoom, false);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(store.FSakugaDatah.data());
    }
    Report(state, store.FSakugaDatah.size());
}

void SelectionPlainLoop(benchmark::State& state)
{
    Tdrawinp& store = Drawing(state.range(0));
    const View& v = kSelection;
    size_t listed = 0;
    const int64_t n = static_cast<int64_t>(store.Fdata.size());
    // The plain loop applies the first part's line rule where the pass does.
    const int64_t firstPartLast = n <= 100 ? n - 1 : n / 6;
    for (auto _ : state) {
        const auto pv = model::WindowPassView::make(v.lx, v.ly, v.rx, v.ry, v.zoom);
        // A list of its own each time, with room made beforehand, as the
        // pass makes it.
        TRsakuga collected;
        collected.reserve(static_cast<size_t>(n));
        const Rdata* recs = store.Fdata.data();
        for (int64_t i = 0; i < n; ++i) {
            const Rdata& f = recs[i];
            if (model::WindowPassLayerState(store.FRead_Check, f) != LayerEditable)
                continue;
            if (model::SelectionCollectsFigure(f, pv, i <= firstPartLast))
                collected.push_back({static_cast<int32_t>(i)});
        }
        benchmark::DoNotOptimize(collected.data());
        listed = collected.size();
    }
    Report(state, listed);
}

void BM_ViewCulling_WholeSheet(benchmark::State& s) { CullingPass(s, kWholeSheet); }
void BM_ViewCulling_WholeSheet_PlainLoop(benchmark::State& s) { CullingPlainLoop(s, kWholeSheet); }
void BM_ViewCulling_HalfSheet(benchmark::State& s) { CullingPass(s, kHalfSheet); }
void BM_ViewCulling_HalfSheet_PlainLoop(benchmark::State& s) { CullingPlainLoop(s, kHalfSheet); }
void BM_SelectionWindow(benchmark::State& s) { SelectionPass(s); }
void BM_SelectionWindow_PlainLoop(benchmark::State& s) { SelectionPlainLoop(s); }

} // namespace

#define RYCAD_SIZES ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime()
BENCHMARK(BM_ViewCulling_WholeSheet) RYCAD_SIZES;
BENCHMARK(BM_ViewCulling_WholeSheet_PlainLoop) RYCAD_SIZES;
BENCHMARK(BM_ViewCulling_HalfSheet) RYCAD_SIZES;
BENCHMARK(BM_ViewCulling_HalfSheet_PlainLoop) RYCAD_SIZES;
BENCHMARK(BM_SelectionWindow) RYCAD_SIZES;
BENCHMARK(BM_SelectionWindow_PlainLoop) RYCAD_SIZES;
