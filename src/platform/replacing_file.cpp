#include "platform/replacing_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<bool> unnamedFilesRefused{false};

constexpr char kTemporaryHead[] = ".rycad-";
constexpr char kTemporaryTail[] = ".tmp";
constexpr int kTemporaryLetters = 6;

// ".rycad-XXXXXX.tmp", the X letters and digits: the names this class
// gives its temporary files, and only those.
bool IsTemporaryName(const char* name)
{
    const size_t head = sizeof kTemporaryHead - 1;
    const size_t tail = sizeof kTemporaryTail - 1;
    if (std::strlen(name) != head + kTemporaryLetters + tail ||
        std::strncmp(name, kTemporaryHead, head) != 0 ||
        std::strcmp(name + head + kTemporaryLetters, kTemporaryTail) != 0)
        return false;
    for (int i = 0; i < kTemporaryLetters; ++i) {
        const char c = name[head + static_cast<size_t>(i)];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

QByteArray TemporaryName()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name(kTemporaryHead);
    for (int i = 0; i < kTemporaryLetters; ++i)
        name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
    return name + kTemporaryTail;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A temporary file is held locked from its making until its rename, so
// one whose lock can be taken was left by a save that died. The name is
// checked to name the file locked: a save may have made a new file under
// it since the folder was read.
void RemoveStaleTemporaries(int folder, const char* ownName)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* e = ::readdir(entries)) {
        if (!IsTemporaryName(e->d_name) || std::strcmp(e->d_name, ownName) == 0)
            continue;
        const int fd = ::openat(folder, e->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat held {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::fstatat(folder, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
            (void)::unlinkat(folder, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(entries);
}

// A file of the folder's file system with no name, or -1 with errno set.
// Naming it at the end needs linkat() through /proc/self/fd where the
// system refuses AT_EMPTY_PATH to a program without privileges.
int OpenUnnamed(int folder)
{
    if (unnamedFilesRefused.load() || ::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// A new file under a temporary name of its own, held locked; -1 with
// errno set when none can be made.
int OpenNamed(int folder, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName();
        const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Between the making and the lock another save's sweep may have
        // taken the file for a stale one: then it is not ours to write.
        struct stat held {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
            ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Gives the unnamed file `fd` a temporary name in the folder; false with
// errno set.
bool LinkUnnamed(int fd, int folder, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName();
        if (::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

} // namespace

void RefuseUnnamedFiles(bool refused) { unnamedFilesRefused.store(refused); }

QString ReplacingFile::EndOfLinks(const QString& path, QString* why)
{
    // As many links as the system follows in one path before it gives up.
    constexpr int kMostLinks = 40;
    QString at = QFileInfo(path).absoluteFilePath();
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        const QByteArray name = QFile::encodeName(at);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        QByteArray text(qsizetype(st.st_size > 0 ? st.st_size : 255) + 1, Qt::Uninitialized);
        ssize_t n = 0;
        while ((n = ::readlink(name.constData(), text.data(), size_t(text.size()))) >= text.size())
            text.resize(text.size() * 2);
        if (n < 0)
            return at;
        text.truncate(n);
        // A relative link is read from its own folder. The path is joined,
        // not cleaned: ".." after a folder that is a link goes where the
        // system takes it.
        const QString next = QFile::decodeName(text);
        at = QDir::isAbsolutePath(next) ? next : at.left(at.lastIndexOf(u'/') + 1) + next;
    }
    if (why)
        *why = qt_error_string(ELOOP);
    return {};
}

QString ReplacingFile::TargetRefusal(const QString& target)
{
    const QString at = EndOfLinks(target);
    if (at.isEmpty())
        return {};
    const QByteArray name = QFile::encodeName(at);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.constData(), W_OK) != 0)
        return qt_error_string(EACCES);
    return {};
}

QString ReplacingFile::FolderRefusal(const QString& target)
{
    QString at = EndOfLinks(target);
    if (at.isEmpty())
        at = QFileInfo(target).absoluteFilePath();
    const QByteArray folder = QFile::encodeName(QFileInfo(at).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return qt_error_string(errno);
    return {};
}

ReplacingFile::ReplacingFile(const QString& target) : target_(target)
{
    // Every link is kept: the file at the end of them is replaced.
    target_ = EndOfLinks(target, &linksWhy_);
    if (target_.isEmpty())
        target_ = target;
}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open(OpenMode mode)
{
    if (isOpen() || (mode & (ReadOnly | Append)) || !(mode & WriteOnly)) {
        setErrorString(QStringLiteral("Unsupported open mode"));
        return false;
    }
    cancelled_ = false;
    failedWrite_.clear();
    if (!linksWhy_.isEmpty()) {
        setErrorString(linksWhy_);
        return false;
    }
    if (const QString refused = TargetRefusal(target_); !refused.isEmpty()) {
        setErrorString(refused);
        return false;
    }
    const QFileInfo info(target_);
    const QByteArray targetName = QFile::encodeName(info.fileName());
    folder_ = ::open(QFile::encodeName(info.absolutePath()).constData(),
                     O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        // Qt's words for the system's reason, as its file classes give them.
        setErrorString(qt_error_string(errno));
        return false;
    }
    RemoveStaleTemporaries(folder_, targetName.constData());
    struct stat existing {};
    const bool replaces = ::stat(QFile::encodeName(target_).constData(), &existing) == 0;
    int fd = OpenUnnamed(folder_);
    if (fd >= 0) {
        (void)::flock(fd, LOCK_EX | LOCK_NB);
    } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        // A file system without unnamed files, or a system that does not
        // know them.
        fd = OpenNamed(folder_, temporary_);
    }
    if (fd < 0) {
        const int e = errno;
        discard();
        setErrorString(qt_error_string(e));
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
    if (!isOpen() || folder_ < 0) {
        setErrorString(QStringLiteral("The file is not open"));
        return false;
    }
    const auto fail = [this](const QString& words) {
        discard();
        setErrorString(words);
        return false;
    };
    if (cancelled_)
        return fail(QStringLiteral("Writing was given up"));
    if (!failedWrite_.isEmpty())
        return fail(failedWrite_);
    // What the write buffer held goes out now; the toolkit has no words for
    // a full disk here either: the system's reason is the one to give.
    errno = 0;
    if (!flush()) {
        const int e = errno;
        return fail(e != 0 ? qt_error_string(e) : errorString());
    }
    // On disk before the name moves over: a crash right after the rename
    // must not leave the target empty.
    if (::fsync(handle()) != 0)
        return fail(qt_error_string(errno));
    // The file is named only now that it is whole, and renamed over the
    // target at once: rename(2) replaces a name atomically, linkat(2) does
    // not. It stays locked until then, so that no other save takes it for
    // one left behind.
    if (temporary_.isEmpty() && !LinkUnnamed(handle(), folder_, temporary_)) {
        const int e = errno;
        temporary_.clear();
        return fail(qt_error_string(e));
    }
    const QByteArray targetName = QFile::encodeName(QFileInfo(target_).fileName());
    if (::renameat(folder_, temporary_.constData(), folder_, targetName.constData()) != 0)
        return fail(qt_error_string(errno));
    temporary_.clear();
    discard();
    return true;
}

qint64 ReplacingFile::writeData(const char* data, qint64 len)
{
    // A write cut short is retried by the toolkit at once, and the system's
    // reason (a full disk) is that retry's: it has no words for it itself.
    errno = 0;
    const qint64 written = QFile::writeData(data, len);
    const int reason = errno;
    if (written != len && failedWrite_.isEmpty())
        failedWrite_ = reason != 0 ? qt_error_string(reason) : errorString();
    // A writer that stops at the failed write (a picture writer) asks the
    // file why, without a commit: it gets the system's words too.
    if (written != len)
        setErrorString(failedWrite_);
    return written;
}

bool CopyReplacing(const QString& source, const QString& target, QString* reason)
{
    const auto fail = [reason](const QString& words) {
        if (reason)
            *reason = words;
        return false;
    };
    // A pipe or a device would block the open or never end.
    struct stat st {};
    if (::stat(QFile::encodeName(source).constData(), &st) != 0)
        return fail(qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        return fail(QStringLiteral("Not a regular file"));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    ReplacingFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    QByteArray piece(qsizetype(1) << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(piece.data(), piece.size());
        if (got == 0)
            break;
        if (got < 0)
            return fail(in.errorString());
        if (out.write(piece.constData(), got) != got)
            return fail(out.errorString());
    }
    return out.commit() || fail(out.errorString());
}

void ReplacingFile::cancelWriting()
{
    if (isOpen())
        cancelled_ = true;
}

void ReplacingFile::discard()
{
    if (!temporary_.isEmpty() && folder_ >= 0)
        (void)::unlinkat(folder_, temporary_.constData(), 0);
    temporary_.clear();
    // Closed after the name is gone: the lock held it till then.
    if (isOpen())
        QFile::close();
    if (folder_ >= 0)
        ::close(folder_);
    folder_ = -1;
}

} // namespace platform
