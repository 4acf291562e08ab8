#pragma once
// Points the user's XDG data and configuration folders at a temporary
// folder for as long as the object lives, so that nothing a test registers
// with the desktop reaches the real ones.

#include <QByteArray>
#include <QTemporaryDir>

namespace testsupport {

class TemporaryXdgFolders {
public:
    TemporaryXdgFolders()
        : oldData_(qgetenv("XDG_DATA_HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
    }
    ~TemporaryXdgFolders()
    {
        qputenv("XDG_DATA_HOME", oldData_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    TemporaryXdgFolders(const TemporaryXdgFolders&) = delete;
    TemporaryXdgFolders& operator=(const TemporaryXdgFolders&) = delete;

    // A path below the temporary folder ("data" and "config" are the two).
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir dir_;
    QByteArray oldData_, oldConfig_;
};

} // namespace testsupport
