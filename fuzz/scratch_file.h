#pragma once
// The file a target writes each input to before reading it back through the
// program's own file reader. Every fuzzing process gets a file of its own
// (parallel workers would otherwise overwrite each other's input between the
// write and the read), removed when the process ends normally. It lies in
// memory where the system offers a memory folder: on a disk file system the
// truncation before every write waits for the previous input to reach the
// disk, and the target then runs some twenty times slower.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline const QString& MemoryFolder()
{
    static const QString folder = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    }();
    return folder;
}

// Writes the input to this process's scratch file and returns its name;
// an empty name when the file could not be written.
inline QString WriteScratchFile(const char* nameTemplate, const uint8_t* data, size_t size)
{
    static QTemporaryFile scratch(MemoryFolder() + u'/' + QString::fromLatin1(nameTemplate));
    static const bool created = scratch.open();
    if (!created)
        return {};
    QFile f(scratch.fileName());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    if (f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
        static_cast<qint64>(size))
        return {};
    return scratch.fileName();
}

} // namespace fuzz

namespace fuzz {

// A folder of this process's own, for the targets whose reader takes a file
// of a fixed name (a settings file of the program folder) or reads back what
// it wrote; removed when the process ends normally. Empty when it could not
// be made.
inline QString ScratchFolder()
{
    static QTemporaryDir dir(MemoryFolder() + QStringLiteral("/rycad_fuzz_XXXXXX"));
    return dir.isValid() ? dir.path() + u'/' : QString();
}

// Writes `bytes` as the whole file `path`; false when it could not.
inline bool WriteWholeFile(const QString& path, const char* bytes, size_t size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(bytes, static_cast<qint64>(size)) == static_cast<qint64>(size);
}

// The whole file `path`; empty when it cannot be read.
inline QByteArray ReadWholeFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fuzz
