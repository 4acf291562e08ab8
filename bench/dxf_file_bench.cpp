// Saving and opening a DXF drawing of 10^6 lines. Baselines: writing and
// reading the same bytes with no building or parsing at all. Files another
// program wrote are opened too, beside reading their bytes: name them in
// RYCAD_BENCH_DXF_FILES, separated by colons (bench/README.md says how the
// measured ones were made). Files of many layouts beside a plan of one line
// are opened at four sizes, beside their bytes and beside a file of the
// same bytes whose blocks are no layouts'; and files of many blocks each
// inserted once, beside their bytes.
#include "open_peak_memory.h"
#include "same_bytes_baselines.h"
#include "bench_app.h"
#include "fitted_view.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "model/tdrawinp.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int kLines = 1000000;

struct Fixture {
    QTemporaryDir dir;
    QString file;
    QString raw;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> cad;

    Fixture()
    {
        EnsureBenchApp();
        file = dir.filePath(QStringLiteral("bench.dxf"));
        raw = dir.filePath(QStringLiteral("raw.bin"));
        cad = std::make_unique<TcadBox>(registry, services);
        cad->FPapa_No = 2;
        cad->FGrupe_Scale.fill(100);
        // Lines of every pen, line type, group and layer across an A2 sheet.
        Tdrawinp& st = *cad->MyDraw1;
        st.Fdata.reserve(kLines);
        for (int i = 0; i < kLines; ++i) {
            Rdata r = LatticeLine(i, 0.594, 0.42, 3.25, 1.125);
            r.typ = static_cast<uint8_t>(i % 8 + 1);
            st.Filedata_add(r);
        }
        writer()->DataOut(file, st.Fdata);
    }
    std::unique_ptr<TDXF1> writer() const
    {
        auto w = std::make_unique<TDXF1>(cad->FPapa_No, cad->FWriteGrupe_No, cad->FGrupe_Scale,
                                         *cad->MyDraw1, cad->FMyMoziRetu);
        w->DxfRead_Check = cad->MyDraw1->FRead_Check;
        return w;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

} // namespace

static void BM_DxfFile_Write_1e6(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const auto w = f.writer();
        benchmark::DoNotOptimize(w->DataOut(f.file, f.cad->MyDraw1->Fdata));
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.file).size());
}
BENCHMARK(BM_DxfFile_Write_1e6)->Apply(FileCase);

static void BM_Baseline_WriteSameBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureWriteSameBytes(state, f.file, f.raw);
}
BENCHMARK(BM_Baseline_WriteSameBytes)->Apply(FileCase);

static void BM_DxfFile_Read_1e6(benchmark::State& state)
{
    Fixture& f = fixture();
    TcadBox canvas(f.registry, f.services);
    canvas.FPapa_No = 2;
    for (auto _ : state) {
        TDXFin1 reader(canvas.FMyMoziRetu);
        benchmark::DoNotOptimize(reader.Datain(f.file, canvas, 2));
        if (canvas.MyDraw1->Fdata.Count() != kLines)
            state.SkipWithError("figures lost");
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.file).size());
}
BENCHMARK(BM_DxfFile_Read_1e6)->Apply(FileCase);

// One open into a canvas of its own, for the peak resident memory against
// what the opened drawing keeps.
static void BM_DxfFile_OpenPeakMemory_1e6(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureOpenPeakMemory(state, kLines, [&]() -> std::unique_ptr<TcadBox> {
        auto canvas = std::make_unique<TcadBox>(f.registry, f.services);
        canvas->FPapa_No = 2;
        TDXFin1 reader(canvas->FMyMoziRetu);
        reader.Datain(f.file, *canvas, 2);
        if (canvas->MyDraw1->Fdata.Count() != kLines)
            return nullptr;
        return canvas;
    });
}
BENCHMARK(BM_DxfFile_OpenPeakMemory_1e6)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_Baseline_ReadSameBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    MeasureReadSameBytes(state, f.file);
}
BENCHMARK(BM_Baseline_ReadSameBytes)->Apply(FileCase);

namespace {

// A file of `n` blocks of a line each beside a plan of one line: the
// layouts' blocks, blocks of names as long that no layout has, or those
// blocks each inserted once beside the plan.
enum class Blocks { Layouts, NoLayouts, InsertedOnce };

struct BlockFiles {
    QTemporaryDir dir;
    CommandRegistry registry;
    CanvasServices services;
    std::map<std::pair<int64_t, Blocks>, QString> made;

    const QString& file(int64_t n, Blocks kind)
    {
        QString& path = made[{n, kind}];
        if (!path.isEmpty())
            return path;
        path = dir.filePath(QStringLiteral("blocks_%1_%2.dxf").arg(int(kind)).arg(n));
        const QByteArray mark = kind == Blocks::Layouts ? "*Paper_Space1" : "*Paper_SpaceA";
        QByteArray bytes = "0\r\nSECTION\r\n2\r\nBLOCKS\r\n", inserts;
        for (int64_t i = 0; i < n; ++i) {
            const QByteArray name = mark + QByteArray::number(i).rightJustified(6, '0');
            bytes += "0\r\nBLOCK\r\n2\r\n" + name +
                     "\r\n10\r\n0\r\n20\r\n0\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n50\r\n21\r\n0\r\n"
                     "0\r\nENDBLK\r\n";
            if (kind == Blocks::InsertedOnce)
                inserts += "0\r\nINSERT\r\n8\r\n0\r\n2\r\n" + name + "\r\n10\r\n0\r\n20\r\n0\r\n";
        }
        bytes += "0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n"
                 "11\r\n100\r\n21\r\n0\r\n" +
                 inserts + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            path.clear();
        return path;
    }
};

BlockFiles& blockFiles()
{
    EnsureBenchApp();
    static BlockFiles f;
    return f;
}

void OpenBlocksFile(benchmark::State& state, Blocks kind)
{
    BlockFiles& f = blockFiles();
    const int64_t n = state.range(0);
    const QString& path = f.file(n, kind);
    const int64_t figures = kind == Blocks::InsertedOnce ? n + 1 : 1;
    TcadBox canvas(f.registry, f.services);
    canvas.FPapa_No = 2;
    for (auto _ : state) {
        TDXFin1 reader(canvas.FMyMoziRetu);
        if (!reader.Datain(path, canvas, 2) || canvas.MyDraw1->Fdata.Count() != figures)
            state.SkipWithError("not read");
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

} // namespace

static void BM_DxfFile_ReadLayouts(benchmark::State& state) { OpenBlocksFile(state, Blocks::Layouts); }
BENCHMARK(BM_DxfFile_ReadLayouts)->Apply(FileCase)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000);

static void BM_DxfFile_ReadBlocksNoLayouts(benchmark::State& state) { OpenBlocksFile(state, Blocks::NoLayouts); }
BENCHMARK(BM_DxfFile_ReadBlocksNoLayouts)->Apply(FileCase)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000);

static void BM_Baseline_ReadLayoutsSameBytes(benchmark::State& state)
{
    MeasureReadSameBytes(state, blockFiles().file(state.range(0), Blocks::Layouts));
}
BENCHMARK(BM_Baseline_ReadLayoutsSameBytes)->Apply(FileCase)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000);

static void BM_DxfFile_ReadBlocksInsertedOnce(benchmark::State& state) { OpenBlocksFile(state, Blocks::InsertedOnce); }
BENCHMARK(BM_DxfFile_ReadBlocksInsertedOnce)->Apply(FileCase)->Arg(50000)->Arg(200000);

static void BM_Baseline_ReadBlocksInsertedOnceSameBytes(benchmark::State& state)
{
    MeasureReadSameBytes(state, blockFiles().file(state.range(0), Blocks::InsertedOnce));
}
BENCHMARK(BM_Baseline_ReadBlocksInsertedOnceSameBytes)->Apply(FileCase)->Arg(50000)->Arg(200000);

// The files of another writer: each opened into a canvas of its own, and its
// bytes read, in benchmarks named after the file.
static const bool kOtherWritersFiles = [] {
    const char* list = std::getenv("RYCAD_BENCH_DXF_FILES");
    if (list == nullptr)
        return false;
    for (const QString& path : QString::fromLocal8Bit(list).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const std::string name = QFileInfo(path).completeBaseName().toStdString();
        benchmark::RegisterBenchmark(("BM_DxfFile_ReadOther/" + name).c_str(), [path](benchmark::State& state) {
            Fixture& f = fixture();
            TcadBox canvas(f.registry, f.services);
            canvas.FPapa_No = 2;
            for (auto _ : state) {
                TDXFin1 reader(canvas.FMyMoziRetu);
                if (!reader.Datain(path, canvas, 2) || canvas.MyDraw1->Fdata.Count() == 0)
                    state.SkipWithError("not read");
            }
            state.counters["figures"] = double(canvas.MyDraw1->Fdata.Count());
            state.SetBytesProcessed(state.iterations() * QFile(path).size());
        })->Apply(FileCase);
        benchmark::RegisterBenchmark(("BM_Baseline_ReadOtherSameBytes/" + name).c_str(),
                                     [path](benchmark::State& state) { MeasureReadSameBytes(state, path); })
            ->Apply(FileCase);
    }
    return true;
}();
