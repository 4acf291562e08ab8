#pragma once
// A file written beside its target under a short temporary name and renamed
// over the target only when every byte is on disk: a write that fails
// anywhere leaves the previous file whole.
//
// The temporary name is short and of its own (".rycad-XXXXXX.tmp" in the
// target's folder), not the target's name with a suffix, so that a target
// whose name is as long as the folder takes can be replaced too. The new
// file keeps the permissions of the file it replaces; a symbolic link stays
// a link and the file it names is replaced.

#include <QFile>
#include <QString>

namespace platform {

class ReplacingFile : public QFile {
public:
    explicit ReplacingFile(const QString& target);
    // A file neither committed nor given up is given up: its temporary file
    // goes.
    ~ReplacingFile() override;

    // The file that commit() replaces.
    const QString& target() const { return target_; }

    // Creates the temporary file (write modes only). False, with the
    // system's words in errorString(), when it cannot be made.
    bool open(OpenMode mode) override;
    // Flushes, syncs and closes the temporary file and renames it over the
    // target. False, with the reason in errorString(), when any of it failed
    // or writing was given up; the target is then as it was and the
    // temporary file is gone.
    bool commit();
    // Gives up: commit() replaces nothing.
    void cancelWriting();

private:
    void discard();

    QString target_; // a symbolic link's own target
    QString temporary_;
    bool cancelled_ = false;
};

} // namespace platform
