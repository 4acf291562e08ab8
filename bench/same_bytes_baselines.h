#pragma once
// The floors a file reader and a file writer are measured against: reading
// the same bytes whole into memory of their own, and writing them through
// the temporary file every save replaces its target with, in the pieces the
// savers write.
//
// The read's memory is mapped afresh every time, so the system clears each
// of its pages as it is first written: an open makes its drawing (more bytes
// than the file holds) in fresh pages, and a fresh page every time is the
// one state a run cannot change. The read once went into an array of the
// heap, which came from fresh pages or from pages the heap had kept, as the
// run's history had it: below the allocator's limit for mapping blocks
// afresh (the JWC file's 21 MB) the read took 18 ms in one run and 3.8 ms in
// the next, and the open's ratio went from 1.4 to 7.2 with no change of code.
//
// Every file case and its baseline run ten repetitions, taken in a random
// order among the other cases' (--benchmark_enable_random_interleaving);
// the ratio is median to median.

#include "platform/piece_io.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/mman.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The repetitions of a file case and of its baseline.
inline void FileCase(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(10);
}

// Reads through twice as much memory as the last-level cache holds, so
// that no byte read before is still in the processor's caches. An open
// writes its whole drawing (more bytes than the file holds) between one
// read of the file and the next, so it always meets the file's bytes in
// memory only; read again and again with nothing between, a file smaller
// than that cache (the JWC file, a browser page's figure files) would come
// from it, faster or not as the host's other work left it.
inline void LeaveCaches()
{
    static const std::vector<unsigned char> sweep = [] {
        // The system's word for it; what the processor reports to a virtual
        // machine (sysconf) can be the whole package's, many times over.
        size_t last = size_t(32) << 20;
        std::ifstream in("/sys/devices/system/cpu/cpu0/cache/index3/size");
        size_t n = 0;
        char unit = 0;
        if (in >> n >> unit && n > 0)
            last = unit == 'M' ? n << 20 : unit == 'K' ? n << 10 : n;
        return std::vector<unsigned char>(2 * last, 1);
    }();
    unsigned sum = 0;
    for (size_t i = 0; i < sweep.size(); i += 64)
        sum += sweep[i];
    benchmark::DoNotOptimize(sum);
}

// The bytes of `file` read whole into fresh memory, parsed not at all.
inline void MeasureReadSameBytes(benchmark::State& state, const QString& file)
{
    const int64_t size = QFile(file).size();
    if (size <= 0) {
        state.SkipWithError("the file is not there");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        LeaveCaches();
        state.ResumeTiming();
        void* memory = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            state.SkipWithError("no memory for the bytes");
            break;
        }
        char* bytes = static_cast<char*>(memory);
        QFile f(file);
        int64_t got = 0;
        if (f.open(QIODevice::ReadOnly))
            for (int64_t n = 1; got < size && n > 0; got += n)
                n = f.read(bytes + got, size - got);
        benchmark::DoNotOptimize(bytes[size - 1]);
        munmap(memory, size_t(size));
        if (got != size) {
            state.SkipWithError("the file was not read whole");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// `bytes` written to `target` through the temporary file of every save
// (platform::SaveInPieces: the same pieces, the same sync, the same rename),
// a piece at a time; `writes` as the save beside it hands its pieces over.
inline bool WriteInPieces(const QString& target, const QByteArray& bytes,
                          platform::PieceWrites writes = platform::PieceWrites::InTurn)
{
    // The piece writer's piece.
    constexpr qsizetype kPiece = qsizetype(1) << 20;
    return platform::SaveInPieces(
        target,
        [&](platform::PieceWriter& out) {
            for (qsizetype at = 0; at < bytes.size(); at += kPiece)
                out.bytes(bytes.constData() + at, size_t(std::min(kPiece, bytes.size() - at)));
            return true;
        },
        nullptr, writes);
}

// `file`'s bytes, read once, written to `target` every iteration. A save
// replaces a file, whose pages are freed at the rename: `target` is written
// once before the timing, so that every timed write replaces it too.
inline void MeasureWriteSameBytes(benchmark::State& state, const QString& file, const QString& target,
                                  platform::PieceWrites writes = platform::PieceWrites::InTurn)
{
    const QByteArray bytes = ReadAll(file);
    if (bytes.isEmpty() || !WriteInPieces(target, bytes, writes)) {
        state.SkipWithError("the same bytes could not be written");
        return;
    }
    for (auto _ : state)
        if (!WriteInPieces(target, bytes, writes)) {
            state.SkipWithError("the same bytes could not be written");
            break;
        }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
