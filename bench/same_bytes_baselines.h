#pragma once
// The floors a file reader and a file writer are measured against: reading
// the same bytes, and writing them through the temporary file every save
// replaces its target with, each the way the program's own readers and
// writers move bytes, so that a baseline sees the file and its buffers in the
// state the operation beside it sees them.
//
// A reader takes a file a megabyte at a time into one buffer of its own
// (platform::PieceReader), from a file the system holds in its cache (the
// fixture wrote it a moment before; on tmpfs it never leaves memory). The
// same-bytes read does exactly that. Reading the whole file into one fresh
// array, as the baseline once did, measured the allocator as well: an array
// under its limit for mapping blocks afresh came from fresh pages (the
// system clearing each) or from pages the heap had kept, as the run's
// history had it: the JWC file's read took 4.8 ms in one run and 23 ms in
// another.
//
// Every file case and its baseline run ten repetitions, taken in a random
// order among the other cases' (--benchmark_enable_random_interleaving);
// the ratio is median to median.

#include "platform/piece_io.h"

#include <QByteArray>
#include <QFile>
#include <QString>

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

// The bytes of `file` read through the piece reader, parsed not at all;
// `ahead`: its next piece read on a thread of its own while the one at hand
// is taken, as the reader that reads ahead does.
inline void MeasureReadSameBytes(benchmark::State& state, const QString& file, bool ahead = false)
{
    int64_t size = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LeaveCaches();
        state.ResumeTiming();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the file does not open");
            break;
        }
        size = f.size();
        platform::PieceReader rd(f, static_cast<uint64_t>(size));
        if (ahead)
            rd.readAhead();
        unsigned sum = 0;
        while (!rd.atEnd() && rd.need(1)) {
            sum += *rd.current();
            rd.advance(rd.available());
        }
        benchmark::DoNotOptimize(sum);
        if (!rd.ok()) {
            state.SkipWithError("the file was not read whole");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// `bytes` written to `target` through the temporary file of every save
// (platform::PieceFile: the same pieces, the same sync, the same rename),
// a piece at a time; `writes` as the save beside it hands its pieces over.
inline bool WriteInPieces(const QString& target, const QByteArray& bytes,
                          platform::PieceWrites writes = platform::PieceWrites::InTurn)
{
    // The piece writer's piece.
    constexpr qsizetype Piece = qsizetype(1) << 20;
    platform::PieceFile out(target, writes);
    for (qsizetype at = 0; at < bytes.size(); at += Piece)
        out.writer().bytes(bytes.constData() + at, size_t(std::min(Piece, bytes.size() - at)));
    return out.commit(nullptr);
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
