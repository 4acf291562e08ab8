// Saving and opening a JWW drawing of 10^6 lines, as the main window does
// (the drawing converted and written in one step; the file checked, read
// whole, converted into a staged drawing and taken), and the same drawing as
// a JWC file (written; read, and its records added to an empty store).
// Baselines: writing and reading the same bytes with no conversion or
// parsing at all; and the floors of any writer and reader of such a
// drawing, reading every figure once and making room for the figures and
// writing each once.
#include "fitted_view.h"
#include "open_peak_memory.h"
#include "same_bytes_baselines.h"
#include "exchange/jwc/jwc_data.h"
#include "exchange/jww/jww_drawing.h"
#include "model/tdrawinp.h"
#include "platform/piece_io.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <memory>

namespace {

constexpr int kLines = 1000000;

struct Drawing {
    DocumentSettings canvas;
    std::unique_ptr<Tdrawinp> store = std::make_unique<Tdrawinp>();
    LayerBarState bar;
    model::ProgramRecords records;

    JwwDrawingSource source() const { return {canvas, *store, bar, records}; }
    JwwDrawingTarget target() { return {canvas, store, bar, records}; }
};

// Short lines over an A1 sheet in ten pens, on every group and layer.
std::unique_ptr<Drawing> MakeDrawing()
{
    auto d = std::make_unique<Drawing>();
    d->canvas.FPapa_No = 1;
    d->store->Fdata.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        d->store->Fdata.push_back(LatticeLine(i, 0.8, 0.55, 3, 2));
    // Pens 7 to 9 go into a JWC file as the pens these settings name.
    for (int p = 0; p < 3; ++p)
        d->records.SunpoSet[size_t(model::sunpo_offset::Pen7_Ban + p)] = 6;
    return d;
}

struct Fixture {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("bench.jww"));
    QString jwc = dir.filePath(QStringLiteral("bench.jwc"));
    // Each save's baseline replaces a file of its own, of its own size, as
    // the save replaces its file (the pages of the file replaced are freed
    // at the rename).
    QString raw = dir.filePath(QStringLiteral("raw.jww"));
    QString rawJwc = dir.filePath(QStringLiteral("raw.jwc"));
    std::unique_ptr<Drawing> drawing = MakeDrawing();
    const std::array<uint8_t, 11> textPens{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    Fixture()
    {
        SaveJwwDrawing(file, drawing->source());
        SaveJwc();
    }
    bool SaveJwc()
    {
        TjwData jw;
        return jw.jwcsave(jwc, *drawing->store, drawing->canvas, drawing->bar, textPens,
                          drawing->records);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

} // namespace

static void BM_JwwFile_Save_1e6Lines(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QString why;
        if (!SaveJwwDrawing(f.file, f.drawing->source(), &why))
            state.SkipWithError(why.toStdString().c_str());
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.file).size());
}
BENCHMARK(BM_JwwFile_Save_1e6Lines)->Apply(FileCase);

static void BM_Baseline_WriteSameBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureWriteSameBytes(state, f.file, f.raw, platform::PieceWrites::Beside);
}
BENCHMARK(BM_Baseline_WriteSameBytes)->Apply(FileCase);

static void BM_JwwFile_Open_1e6Lines(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        Drawing d;
        QString why;
        if (!OpenJwwDrawing(f.file, d.target(), RJwwOpenSettei{true, true, true, 0}, &why))
            state.SkipWithError(why.toStdString().c_str());
        if (d.store->Fdata.Count() != kLines)
            state.SkipWithError("lines lost");
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.file).size());
}
BENCHMARK(BM_JwwFile_Open_1e6Lines)->Apply(FileCase);

static void BM_Baseline_ReadSameBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureReadSameBytes(state, f.file);
}
BENCHMARK(BM_Baseline_ReadSameBytes)->Apply(FileCase);

static void BM_JwcFile_Save_1e6Lines(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        if (!f.SaveJwc())
            state.SkipWithError("JWC save failed");
    state.SetBytesProcessed(state.iterations() * QFile(f.jwc).size());
}
BENCHMARK(BM_JwcFile_Save_1e6Lines)->Apply(FileCase);

static void BM_Baseline_WriteSameBytesJwc(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureWriteSameBytes(state, f.jwc, f.rawJwc, platform::PieceWrites::Beside);
}
BENCHMARK(BM_Baseline_WriteSameBytesJwc)->Apply(FileCase);

// The part of a save that no writer can leave out: reading what a line
// record needs of every figure (its kind, type, pen, layer, ends and flag
// word) once, in order.
static void BM_Baseline_ReadFiguresOnce(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        uint64_t sum = 0;
        double ends = 0;
        for (const Rdata& d : f.drawing->store->Fdata) {
            sum += d.ztyp + d.typ + d.col + d.glp + d.lay + d.sflg2;
            ends += d.x1 + d.y1 + d.x2 + d.y2;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(ends);
    }
}
BENCHMARK(BM_Baseline_ReadFiguresOnce)->Apply(FileCase);

// The part of an open that no reader can leave out: room for the file's
// figures made at once in a fresh list, each record written once (the
// system clears every page as it is first written), and the list taken by
// an empty store.
static void BM_Baseline_MakeFiguresOnce(benchmark::State& state)
{
    for (auto _ : state) {
        Tdrawinp store;
        FileFigures figures;
        figures.list.reserve(kLines);
        platform::PreferLargePages(figures.list.data(), figures.list.capacity() * sizeof(Rdata));
        for (int i = 0; i < kLines; ++i)
            figures.list.push_back(FileFigures::Blank);
        store.Filedata_take(std::move(figures));
        benchmark::DoNotOptimize(store.Fdata.size());
    }
}
BENCHMARK(BM_Baseline_MakeFiguresOnce)->Apply(FileCase);

static void BM_JwcFile_Open_1e6Lines(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        TjwData jw;
        Tdrawinp store;
        if (!jw.jwcopen(f.jwc))
            state.SkipWithError("JWC open failed");
        jw.Sen_SenAdd(store, false);
        if (store.Fdata.Count() != kLines)
            state.SkipWithError("lines lost");
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.jwc).size());
}
BENCHMARK(BM_JwcFile_Open_1e6Lines)->Apply(FileCase);

static void BM_Baseline_ReadSameBytesJwc(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureReadSameBytes(state, f.jwc);
}
BENCHMARK(BM_Baseline_ReadSameBytesJwc)->Apply(FileCase);

// One JWW and one JWC open each into a drawing of its own, for the peak
// resident memory against what the opened drawing keeps.
static void BM_JwwFile_OpenPeakMemory_1e6Lines(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureOpenPeakMemory(state, kLines, [&]() -> std::unique_ptr<Drawing> {
        auto d = std::make_unique<Drawing>();
        QString why;
        if (!OpenJwwDrawing(f.file, d->target(), RJwwOpenSettei{true, true, true, 0}, &why) ||
            d->store->Fdata.Count() != kLines)
            return nullptr;
        return d;
    });
}
BENCHMARK(BM_JwwFile_OpenPeakMemory_1e6Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_JwcFile_OpenPeakMemory_1e6Lines(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureOpenPeakMemory(state, kLines, [&]() -> std::unique_ptr<Tdrawinp> {
        auto store = std::make_unique<Tdrawinp>();
        TjwData jw;
        if (!jw.jwcopen(f.jwc))
            return nullptr;
        jw.Sen_SenAdd(*store, false);
        if (store->Fdata.Count() != kLines)
            return nullptr;
        return store;
    });
}
BENCHMARK(BM_JwcFile_OpenPeakMemory_1e6Lines)->Unit(benchmark::kMillisecond)->Iterations(1);
