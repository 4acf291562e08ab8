// The bulk text editor "文字一括修正" over a sheet of 10^5 short lines and
// 10^5 texts "X", every figure selected as a range round the sheet selects
// them, in a fitted view of an A0 sheet on a 1920 x 1080 back buffer; beside
// the full redraw of the same drawing in the same run.
//
// The open (`EditorOpen`): the selection narrowed to its texts, the texts
// read in the order of the sheet, the editor made, its rows filled and
// shown. The OK (`EditorApply`): every row changed to "Y" beforehand, then
// the rows taken back, the texts written back in the same order as one
// operation and the canvas redrawn. The order alone (`OrderTexts`: the
// texts' items put in the order of the sheet) beside a library sort of the
// same keys (`LibrarySortOfKeys`) and of the items by them
// (`LibrarySortOfItems`). The texts stand in 1 000 rows across
// the sheet, so that a row holds about a hundred equal keys.
//
//   ./build/bench/text_edit_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "fitted_view.h"
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "commands/text/text_tidy_commands.h"
#include "commands/text/text_tidy_items.h"
#include "model/layer_bar_state.h"
#include "ui/dialogs/text_correction_dialog.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr int kLines = 100000;
constexpr int kTexts = 100000;
constexpr int kRows = 1000;

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    LayerBarState bar;
};

Fixture& Shared()
{
    static std::unique_ptr<Fixture> f = [] {
        EnsureBenchApp<QApplication>();
        auto f = std::make_unique<Fixture>();
        register_all_families(f->registry, f->services);
        f->services.prompt().Gamen_Msg = [](TcadBox&, const QString&, bool) {};
        f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
        TcadBox& b = *f->box;
        FitA0(b, kW, kH);
        b.FDi2D_han = false;
        const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
        std::mt19937 rng(20270103);
        std::uniform_real_distribution<double> x(0, sw), y(0, sh), step(-20, 20);
        std::uniform_int_distribution<int> row(0, kRows - 1);
        Tdrawinp& s = *b.MyDraw1;
        for (int i = 0; i < kLines; ++i) {
            const double x1 = x(rng), y1 = y(rng);
            s.Fdata.push_back(PlainLine(x1, y1, x1 + step(rng), y1 + step(rng)));
            s.Kazu_purasu(0, 0, KazuSen);
        }
        for (int i = 0; i < kTexts; ++i) {
            Rdata t{};
            t.ztyp = DrMozi;
            t.col = 1;
            t.no = 1;
            t.mx1 = x(rng);
            t.my1 = sh * (row(rng) + 0.5) / kRows;
            t.mx2 = t.mx1 + 3;
            t.my2 = t.my1;
            t.s = int32_t(s.FStrList.size());
            s.FStrList << QStringLiteral("X");
            s.Fdata.push_back(t);
            s.Kazu_purasu(0, 0, KazuMozi);
        }
        s.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
        return f;
    }();
    return *f;
}

// Every figure selected, as a range round the whole sheet leaves them.
void SelectEverything(TcadBox& b)
{
    for (Rdata& r : b.MyDraw1->Fdata)
        r.flg = FlgMarked;
}

// The editor's open as "文編集" runs it: the selection narrowed to its
// texts, the texts read in the order of the sheet, the editor made, its
// rows filled and shown.
std::unique_ptr<ui::Thenko1> OpenEditor(Fixture& f, QStringList& texts)
{
    TcadBox& b = *f.box;
    Hani_Hantenkobetu(b, 2);
    Mozi_ikkatusyusei_yomu(b, texts, false);
    auto d = std::make_unique<ui::Thenko1>(nullptr, b, f.bar, QString());
    d->resize(kW, kH);
    d->moziyomu(texts);
    d->show();
    d->Activated();
    QCoreApplication::processEvents();
    return d;
}

void BM_EditorOpen(benchmark::State& state)
{
    Fixture& f = Shared();
    TcadBox& b = *f.box;
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SelectEverything(b);
        state.ResumeTiming();
        QStringList texts;
        auto d = OpenEditor(f, texts);
        rows = d->TextCount();
        state.PauseTiming();
        d.reset();
        b.All_Esc(false);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}

void BM_EditorApply(benchmark::State& state)
{
    Fixture& f = Shared();
    TcadBox& b = *f.box;
    int64_t replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SelectEverything(b);
        QStringList texts;
        auto d = OpenEditor(f, texts);
        const QString to = texts.front() == QStringLiteral("X") ? QStringLiteral("Y")
                                                                 : QStringLiteral("X");
        for (int r = 0; r < d->TextCount(); ++r)
            d->SetText(r, to);
        state.ResumeTiming();
        d->OkClick();
        d->mozihaku(texts);
        Mozi_ikkatusyusei_haku(b, texts);
        state.PauseTiming();
        replaced = std::count_if(b.MyDraw1->Fdata.begin(), b.MyDraw1->Fdata.end(),
                                 [&](const Rdata& r) {
                                     return r.isText() && b.MyDraw1->FStrList.value(r.s) == to;
                                 });
        d.reset();
        b.All_Esc(false);
        state.ResumeTiming();
    }
    state.counters["replaced"] = double(replaced);
}

void BM_Redraw(benchmark::State& state)
{
    Fixture& f = Shared();
    TcadBox& b = *f.box;
    b.All_Esc(false);
    b.Drawit(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(b.Drawit(true, false));
}

// The items of the texts as the editor reads them, in the store's order.
TStrSeiriobj TextItems(TcadBox& b)
{
    TStrSeiriobj o(0, 0, 1, b.FMyMoziRetu, 0);
    const Tdrawinp& s = *b.MyDraw1;
    for (int32_t i = s.Fdata.Count() - 1; i >= 0; --i) {
        const Rdata& r = s.Fdata[size_t(i)];
        if (r.isText())
            o.Add(r, s.FStrList.value(r.s));
    }
    return o;
}

void BM_OrderTexts(benchmark::State& state)
{
    Fixture& f = Shared();
    const TStrSeiriobj items = TextItems(*f.box);
    for (auto _ : state) {
        state.PauseTiming();
        TStrSeiriobj o = items;
        state.ResumeTiming();
        o.OrderForSheet();
        benchmark::DoNotOptimize(o.KekaData.data());
    }
}

// The floor of any ordering: the same keys sorted by the library.
void BM_LibrarySortOfKeys(benchmark::State& state)
{
    Fixture& f = Shared();
    const TStrSeiriobj items = TextItems(*f.box);
    std::vector<double> keys;
    for (auto _ : state) {
        state.PauseTiming();
        keys.clear();
        for (const Rmoziko& m : items.KekaData)
            keys.push_back(std::fabs(m.my1 + 9000));
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end(), std::greater<>());
        benchmark::DoNotOptimize(keys.data());
    }
}

// The same with the items themselves moved, as the ordering moves them.
void BM_LibrarySortOfItems(benchmark::State& state)
{
    Fixture& f = Shared();
    const TStrSeiriobj items = TextItems(*f.box);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Rmoziko> o = items.KekaData;
        state.ResumeTiming();
        std::stable_sort(o.begin(), o.end(), [](const Rmoziko& a, const Rmoziko& b) {
            return std::fabs(a.my1 + 9000) > std::fabs(b.my1 + 9000);
        });
        benchmark::DoNotOptimize(o.data());
    }
}

} // namespace

BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySortOfKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySortOfItems)->Unit(benchmark::kMillisecond);
