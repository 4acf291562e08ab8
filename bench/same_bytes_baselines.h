#pragma once
// The floors a file reader and a file writer are measured against: reading
// the same bytes whole, and writing them through a synced temporary file
// (QSaveFile), as every save of the program does.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <benchmark/benchmark.h>

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void MeasureReadSameBytes(benchmark::State& state, const QString& file)
{
    for (auto _ : state) {
        const QByteArray bytes = ReadAll(file);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * QFile(file).size());
}

// `file` is read once; its bytes are written to `target` every iteration.
inline void MeasureWriteSameBytes(benchmark::State& state, const QString& file,
                                  const QString& target)
{
    const QByteArray bytes = ReadAll(file);
    for (auto _ : state) {
        QSaveFile out(target);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        benchmark::DoNotOptimize(out.commit());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
