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
#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Writes the input to this process's scratch file and returns its name;
// an empty name when the file could not be written.
inline QString WriteScratchFile(const char* nameTemplate, const uint8_t* data, size_t size)
{
    static const QString folder = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    }();
    static QTemporaryFile scratch(folder + u'/' + QString::fromLatin1(nameTemplate));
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
