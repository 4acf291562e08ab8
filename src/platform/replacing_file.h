#pragma once
// A file written in its target's folder and renamed over the target only
// when every byte is on disk: a write that fails anywhere leaves the
// previous file whole.
//
// The bytes go into a file with no name, which gets a temporary name only
// once it is whole and is renamed over the target at once, so that a
// program killed while it writes leaves nothing behind. Where the file
// system has no unnamed files the temporary file is named from the start;
// it is held locked while it is written, and a save in the folder removes
// those that nobody holds: what an earlier save that died left there.
//
// The temporary name is short and of its own (".rycad-XXXXXX.tmp"), not the
// target's name with a suffix, so that a target whose name is as long as
// the folder takes can be replaced too. The new file keeps the permissions
// of the file it replaces; a symbolic link stays a link, as every link of a
// chain of them does, and the file at the chain's end is replaced (made
// where it is missing).
//
// A write that fails is remembered: a writer that goes on past a failed
// write (a full disk) cannot commit the file that lacks its bytes.

#include <QFile>
#include <QString>

namespace platform {

class ReplacingFile : public QFile {
public:
    explicit ReplacingFile(const QString& target);
    // A file neither committed nor given up is given up: its temporary file
    // goes.
    ~ReplacingFile() override;

    // The file that commit() replaces: the end of the links `target` is.
    const QString& target() const { return target_; }
    // The file a path names at the end of its links (itself where it is no
    // link), absolute; empty with the system's reason in `why` where the
    // links go round or the chain is too long to follow.
    static QString EndOfLinks(const QString& path, QString* why = nullptr);

    // Why a file at the end of the links `target` is may not be replaced,
    // in the system's words; empty when it may (or is not there). A file
    // the user made read-only is refused for whoever writes it, the
    // system's administrator too: the rename over it needs only the
    // folder's permission, and would make light of the user's.
    static QString TargetRefusal(const QString& target);
    // Why no file can be made in the folder of `target`, in the system's
    // words; empty when one can.
    static QString FolderRefusal(const QString& target);

    // Creates the temporary file (write modes only). False, with the
    // system's words in errorString(), when it cannot be made or the
    // target may not be replaced (TargetRefusal).
    bool open(OpenMode mode) override;
    // Flushes, syncs and closes the temporary file and renames it over the
    // target. False, with the reason in errorString(), when any of it failed
    // or writing was given up; the target is then as it was and the
    // temporary file is gone.
    bool commit();
    // Gives up: commit() replaces nothing.
    void cancelWriting();

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    void discard();

    QString target_;       // the end of the links the target is
    int folder_ = -1;      // the target's folder while the file is open
    QByteArray temporary_; // the temporary file's name in it, once it has one
    bool cancelled_ = false;
    QString linksWhy_;     // why the links of the target lead nowhere
    QString failedWrite_;  // the system's words for the first write that failed
};

// Copies the regular file `source` over `target` through a replacing file,
// a megabyte at a time (a large file is never held whole): the target is
// the whole copy or as it was. False with the system's words in `reason`
// where the source is no regular file or cannot be read, or the target
// cannot be written.
bool CopyReplacing(const QString& source, const QString& target, QString* reason = nullptr);

// While set, the files are written as on a file system that has no unnamed
// files: under a named temporary file from the start. For the tests of that
// way, which the machines they run on seldom need.
void RefuseUnnamedFiles(bool refused);

} // namespace platform
