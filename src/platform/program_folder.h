#pragma once
// The program folder: where the settings files, backups and data files of
// the program lie. It is the executable's folder; tests point it at a folder
// of their own.

#include <QString>

namespace platform {

// The folder with a trailing "/".
QString ProgramFolder();

// The executable's file name without its folder ("rycad").
QString ProgramFileName();

// The program file's name with its extension replaced by `extension`
// (".ini"), in the program folder.
QString ProgramFileWithExtension(const QString& extension);

// The program's settings file: its name with ".ini", in the program folder.
QString ProgramSettingsFile();

// True when the folder lies on an optical disc (a file system of CD-ROMs
// and DVDs), where nothing can be written.
bool IsOnOpticalDisc(const QString& folder);

// Points ProgramFolder() at another folder for as long as the object lives.
class ProgramFolderOverride {
public:
    explicit ProgramFolderOverride(const QString& folder);
    ~ProgramFolderOverride();
    ProgramFolderOverride(const ProgramFolderOverride&) = delete;
    ProgramFolderOverride& operator=(const ProgramFolderOverride&) = delete;

private:
    QString previous_;
    bool hadPrevious_ = false;
};

} // namespace platform
