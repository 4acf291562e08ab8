#include "platform/replacing_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString TemporaryNameIn(const QString& folder)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = QStringLiteral(".rycad-");
    for (int i = 0; i < 6; ++i)
        name += QChar(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))]);
    return QDir(folder).filePath(name + QStringLiteral(".tmp"));
}

} // namespace

ReplacingFile::ReplacingFile(const QString& target) : target_(target)
{
    // A link that names a file is kept: the file it names is replaced.
    const QFileInfo info(target);
    if (info.isSymLink() && !info.symLinkTarget().isEmpty())
        target_ = info.symLinkTarget();
}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open(OpenMode mode)
{
    if (isOpen() || (mode & (ReadOnly | Append)) || !(mode & WriteOnly)) {
        setErrorString(QStringLiteral("Unsupported open mode"));
        return false;
    }
    cancelled_ = false;
    const QByteArray folder = QFile::encodeName(QFileInfo(target_).absolutePath());
    struct stat existing {};
    const bool replaces = ::stat(QFile::encodeName(target_).constData(), &existing) == 0;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary_ = TemporaryNameIn(QFile::decodeName(folder));
        fd = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        // Qt's words for the system's reason, as its file classes give them.
        setErrorString(qt_error_string(errno));
        temporary_.clear();
        return false;
    }
    if (replaces && S_ISREG(existing.st_mode))
        (void)::fchmod(fd, existing.st_mode & 07777);
    if (!QFile::open(fd, mode | Truncate, AutoCloseHandle)) {
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

bool ReplacingFile::commit()
{
    if (!isOpen() || temporary_.isEmpty()) {
        setErrorString(QStringLiteral("The file is not open"));
        return false;
    }
    if (cancelled_) {
        discard();
        setErrorString(QStringLiteral("Writing was given up"));
        return false;
    }
    if (!flush()) {
        const QString words = errorString();
        discard();
        setErrorString(words);
        return false;
    }
    // On disk before the name moves over: a crash right after the rename
    // must not leave the target empty.
    if (::fsync(handle()) != 0) {
        const int e = errno;
        discard();
        setErrorString(qt_error_string(e));
        return false;
    }
    QFile::close();
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0) {
        const int e = errno;
        discard();
        setErrorString(qt_error_string(e));
        return false;
    }
    temporary_.clear();
    return true;
}

void ReplacingFile::cancelWriting()
{
    if (isOpen())
        cancelled_ = true;
}

void ReplacingFile::discard()
{
    if (isOpen())
        QFile::close();
    if (!temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
}

} // namespace platform
