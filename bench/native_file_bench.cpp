// Saving and opening a native drawing of 10^6 figures. Baselines: writing
// and reading the same bytes with no building or parsing at all, and for
// the save, reading every record of the drawing once. The peak
// memory of an open is measured against the memory of the drawing it opens;
// run it in a process of its own (see bench/README.md).
#include "open_peak_memory.h"
#include "same_bytes_baselines.h"
#include "model/document_settings.h"
#include "model/layer_bar_state.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kFigures = 1000000;

struct Drawing {
    DocumentSettings settings;
    LayerBarState bar;
    Tdrawinp store;
};

// Lines, circles, points and texts in the proportions of a real plan.
std::unique_ptr<Drawing> MakeDrawing()
{
    auto d = std::make_unique<Drawing>();
    Tdrawinp& st = d->store;
    st.Fdata.reserve(kFigures);
    for (int i = 0; i < kFigures; ++i) {
        Rdata r;
        r.glp = static_cast<uint8_t>(i % 16);
        r.lay = static_cast<uint8_t>((i / 16) % 16);
        r.col = static_cast<uint8_t>(i % 10 + 1);
        switch (i % 10) {
        case 0:
        case 1:
            r.ztyp = Dren;
            r.typ = 1;
            r.ex1 = i * 0.01;
            r.ey1 = i * 0.02;
            r.r = 5;
            r.henpei = 1;
            break;
        case 2:
            r.ztyp = DrTen;
            r.tx1 = i * 0.01;
            r.ty1 = i * 0.03;
            break;
        case 3:
        case 4:
            r.ztyp = DrMozi;
            st.FStrList.append(QStringLiteral("文字 %1").arg(i));
            r.s = static_cast<int32_t>(st.FStrList.size() - 1);
            r.no = 3;
            r.mx1 = i * 0.01;
            r.mx2 = r.mx1 + 20;
            break;
        default:
            r.ztyp = DrSen;
            r.typ = 1;
            r.x1 = i * 0.01;
            r.y1 = 0;
            r.x2 = i * 0.01 + 3;
            r.y2 = 4;
            break;
        }
        st.Fdata.push_back(r);
    }
    return d;
}

struct Fixture {
    QTemporaryDir dir;
    QString file;
    QString raw;
    std::unique_ptr<Drawing> drawing = MakeDrawing();
    model::ProgramRecords records;

    Fixture()
    {
        file = dir.filePath(QStringLiteral("bench.ryj"));
        raw = dir.filePath(QStringLiteral("raw.bin"));
        records.ReadOptions = model::NativeReadOptions{true, true, true, true, true, true, 0};
        TRyOpenSaveobj obj(file, records);
        obj.Ry_save_bk({drawing->settings, drawing->store}, drawing->bar);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

} // namespace

static void BM_NativeFile_Write_1e6(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        TRyOpenSaveobj obj(f.file, f.records);
        benchmark::DoNotOptimize(obj.Ry_save_bk({f.drawing->settings, f.drawing->store}, f.drawing->bar));
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.file).size());
}
BENCHMARK(BM_NativeFile_Write_1e6)->Apply(FileCase);

// The save as it would be with the whole image built in memory first, then
// written through the same temporary file: what streaming the image saves.
static void BM_NativeFile_WriteWholeImage_1e6(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        TRyOpenSaveobj obj(QString(), f.records);
        QByteArray bytes;
        obj.BuildFile({f.drawing->settings, f.drawing->store}, f.drawing->bar, bytes);
        if (!WriteInPieces(f.raw, bytes))
            state.SkipWithError("the image could not be written");
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.file).size());
}
BENCHMARK(BM_NativeFile_WriteWholeImage_1e6)->Apply(FileCase);

static void BM_Baseline_WriteSameBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureWriteSameBytes(state, f.file, f.raw);
}
BENCHMARK(BM_Baseline_WriteSameBytes)->Apply(FileCase);

// What no save of the drawing can do without: reading each of its records
// once (every cache line of a record holds a field the file keeps). The
// save's time above the same-bytes write is this and the packing.
static void BM_Baseline_ReadEveryRecord(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        double sum = 0;
        for (const Rdata& d : f.drawing->store.Fdata)
            sum += d.x1 + static_cast<int>(d.ztyp) + d.sflg2;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Baseline_ReadEveryRecord)->Apply(FileCase);

static void BM_NativeFile_Read_1e6(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        Drawing d;
        TRyOpenSaveobj obj(f.file, f.records);
        benchmark::DoNotOptimize(obj.Ry_Open({d.settings, d.store}, d.bar, 0, false, 0));
        if (d.store.Fdata.Count() != kFigures)
            state.SkipWithError("figures lost");
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.file).size());
}
BENCHMARK(BM_NativeFile_Read_1e6)->Apply(FileCase);

static void BM_Baseline_ReadSameBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureReadSameBytes(state, f.file);
}
BENCHMARK(BM_Baseline_ReadSameBytes)->Apply(FileCase);

// Opens the file into a new drawing once per iteration; the counters give
// the resident memory the open needed at its peak and the memory the opened
// drawing keeps, both per figure, and their ratio.
static void BM_NativeFile_OpenPeakMemory_1e6(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureOpenPeakMemory(state, kFigures, [&]() -> std::unique_ptr<Drawing> {
        auto d = std::make_unique<Drawing>();
        TRyOpenSaveobj obj(f.file, f.records);
        benchmark::DoNotOptimize(obj.Ry_Open({d->settings, d->store}, d->bar, 0, false, 0));
        if (d->store.Fdata.Count() != kFigures)
            return nullptr;
        return d;
    });
}
BENCHMARK(BM_NativeFile_OpenPeakMemory_1e6)->Unit(benchmark::kMillisecond)->Iterations(1);
