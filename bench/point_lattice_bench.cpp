// One mouse move of the point lattice between two points (continuous
// drawing, draw type 21): the XOR preview of the last lattice erased, the
// lattice computed again for the cursor and its preview drawn, as
// DrafRen_Move does on every move; at the most points a preview draws
// whole (700) and at the most a lattice places (10^5), previewed by its
// outline and a sample. The view that matters is zoom 1 on a 1920 x 1080
// back buffer: every point is a ring of 0.6 mm drawn 2 pixels wide, and the
// whole lattice lies in the view; the zooms 0.5 (no marks), 10 and 40
// (larger marks) are measured beside it. Beside them, the computation
// alone, the placing of 10^5 points (drawn and stored as one operation) and
// its undo, and raw QPainter drawing the same rings twice (erase and draw)
// with XOR into an image of the same size, in the same run.
//
//   ./build-rel/bench/point_lattice_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "canvas/tcadbox.h"
#include "commands/draw/continuous_commands.h"
#include "commands/draw/continuous_object.h"
#include "commands/register_all_families.h"
#include "commands/undo/undo_delete.h"
#include "model/tdrawinp.h"
#include "model/command_settings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

// Columns 1.2 mm apart and rows 1.1 mm apart at 1:1 on the screen at zoom
// 1, closer at a larger zoom so that the lattice stays in the view. The two
// cursors lie in the same cells, so every move builds the same points.
struct Cursors {
    double pitchX, pitchY;
    double x[2], y[2];
};

Cursors CursorsFor(int columns, int rows, double fb = 1)
{
    const double k = std::max(1.0, fb);
    const double px = std::max(0.06, 1.2 / k), py = std::max(0.055, 1.1 / k);
    return {px, py, {(columns - 0.5) * px, (columns - 0.7) * px},
            {(rows - 0.5) * py, (rows - 0.7) * py}};
}

// The cursors of range(0) columns of range(1) points at the zoom `fb`, with
// the panel's pitches set to theirs (after Make, which resets them).
Cursors LatticeCursors(const benchmark::State& state, double fb = 1)
{
    const Cursors c = CursorsFor(int(state.range(0)), int(state.range(1)), fb);
    KomandSet2.Ten_Pitch = {c.pitchX, c.pitchY};
    return c;
}

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

// A canvas at zoom `fb` in continuous drawing of draw type 21 with the
// first point of the lattice taken near the view's lower left corner.
std::unique_ptr<Fixture> Make(double fb = 1)
{
    EnsureBenchApp();
    auto f = std::make_unique<Fixture>();
    register_all_families(f->registry, f->services);
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    b.Resize(kW, kH);
    b.Fbairitu = fb;
    b.left_x = -2 / std::max(1.0, fb);
    b.left_y = -2 / std::max(1.0, fb);
    b.Right_x = b.left_x + kW / (b.mm * b.Fbairitu);
    b.Right_y = b.left_y + kH / (b.mm * b.Fbairitu);
    b.FGrupe_Scale[0] = 1;
    b.FWriteGrupe_No = 0;
    b.FPencol = b.FPentyp = 1;
    b.FButonType = dtDrafRen;
    model::ResetCommandSettings();
    KomandSet1.DrafRenTyp = 21;
    TRenzokuSenobj& obj = *RenZokuSen(b);
    obj.Add(0, 0, false, Rdata{});
    b.S_Switch = true;
    b.MM_Switch = false;
    return f;
}

// range(0) columns of range(1) points at the zoom range(2) / 10.
void BM_LatticeMove(benchmark::State& state)
{
    auto f = Make(state.range(2) / 10.0);
    TcadBox& b = *f->box;
    const int columns = int(state.range(0)), rows = int(state.range(1));
    const Cursors c = LatticeCursors(state, b.Fbairitu);
    DrafRen_Move(b, ShiftState(), c.x[1], c.y[1]);
    int i = 0;
    for (auto _ : state) {
        DrafRen_Move(b, ShiftState(), c.x[i], c.y[i]);
        i ^= 1;
        benchmark::DoNotOptimize(b.backBuffer.constBits());
    }
    const TRenzokuSenobj& obj = *RenZokuSen(b);
    state.counters["points"] = double(obj.FSenData.size());
    if (obj.FSenData.size() != size_t(columns) * size_t(rows))
        state.SkipWithError("the lattice was not built");
}

void BM_LatticeKeisanAlone(benchmark::State& state)
{
    auto f = Make();
    TcadBox& b = *f->box;
    TRenzokuSenobj& obj = *RenZokuSen(b);
    const Cursors c = LatticeCursors(state);
    int i = 0;
    for (auto _ : state) {
        obj.Keisan(c.x[i], c.y[i], 0, 0, 0, 1, b.Fbairitu);
        i ^= 1;
        benchmark::DoNotOptimize(obj.FSenData.data());
    }
    state.counters["points"] = double(obj.FSenData.size());
}

// The lattice of range(0) columns of range(1) points fixed by the second
// click, then placed: drawn in the pen and stored as one operation.
void BM_LatticePlace(benchmark::State& state)
{
    auto f = Make();
    TcadBox& b = *f->box;
    TRenzokuSenobj& obj = *RenZokuSen(b);
    const Cursors c = LatticeCursors(state);
    for (auto _ : state) {
        state.PauseTiming();
        if (obj.kazu == 0)
            obj.Add(0, 0, false, Rdata{});
        b.S_Switch = true;
        DrafRen_Move(b, ShiftState(), c.x[0], c.y[0]);
        b.Kold = {c.x[0], c.y[0]};
        b.S_button = _M_button::L;
        DrafRen_Up(b, ShiftState(), 0, 0);
        state.ResumeTiming();
        DrafRen_Zikou(b, false, 0);
        state.PauseTiming();
        if (b.MyDraw1->Fdata.Count() != state.range(0) * state.range(1))
            state.SkipWithError("the lattice was not placed");
        Undo2(b);
        state.ResumeTiming();
    }
}

// The undo of a placed lattice of range(0) columns of range(1) points.
void BM_LatticeUndo(benchmark::State& state)
{
    auto f = Make();
    TcadBox& b = *f->box;
    Tdrawinp& d = *b.MyDraw1;
    const Cursors c = CursorsFor(int(state.range(0)), int(state.range(1)));
    std::vector<Rdata> points;
    for (int i = 0; i < state.range(0); ++i)
        for (int j = 0; j < state.range(1); ++j) {
            Rdata r;
            r.ztyp = DrTen;
            r.tx1 = i * c.pitchX;
            r.ty1 = j * c.pitchY;
            r.col = 1;
            points.push_back(r);
        }
    for (auto _ : state) {
        state.PauseTiming();
        b.Rdata_Touroku(points, {});
        state.ResumeTiming();
        Undo2(b);
        if (d.Fdata.Count() != 0)
            state.SkipWithError("the lattice was not taken back");
    }
}

// The same rings as pixel rectangles, erased and drawn with XOR.
void BM_RawXorRings(benchmark::State& state)
{
    auto f = Make();
    TcadBox& b = *f->box;
    const double rho = 0.6 / b.Fbairitu;
    const Cursors c = CursorsFor(int(state.range(0)), int(state.range(1)));
    std::vector<QRect> rings;
    for (int i = 0; i < state.range(0); ++i)
        for (int j = 0; j < state.range(1); ++j) {
            const double x = i * c.pitchX, y = j * c.pitchY;
            rings.emplace_back(QPoint(b.WorldToPixelX(x - rho), b.WorldToPixelY(y + rho)),
                               QPoint(b.WorldToPixelX(x + rho), b.WorldToPixelY(y - rho)));
        }
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(QColor(0, 255, 0), 2));
    p.setBrush(Qt::NoBrush);
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass)
            for (const QRect& r : rings)
                p.drawEllipse(r);
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

// 28 columns of 25 points: the most a preview draws whole; 400 columns of
// 250: the most a lattice places, previewed by its outline and a sample.
BENCHMARK(BM_LatticeMove)
    ->Args({28, 25, 10})
    ->Args({28, 25, 5})
    ->Args({28, 25, 30})
    ->Args({28, 25, 100})
    ->Args({28, 25, 300})
    ->Args({28, 25, 400})
    ->Args({400, 250, 10})
    ->Args({400, 250, 5})
    ->Args({400, 250, 400})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatticeKeisanAlone)->Args({28, 25})->Args({400, 250})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatticePlace)->Args({400, 250})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LatticeUndo)->Args({400, 250})->Unit(benchmark::kMillisecond)->Iterations(5);
// The same rings at the bound, and as many as the first bound of 10^5.
BENCHMARK(BM_RawXorRings)->Args({28, 25})->Args({400, 250})->Unit(benchmark::kMillisecond);
