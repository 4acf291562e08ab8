/*
 * Builds paths beside the executable, with one override slot that goes before Qt's application
 * folder and, when there is no application object, the current folder.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <optional>

namespace platform {

namespace {

// Optional, so that an override with an empty folder still differs from none.
std::optional<QString>& OverrideFolder()
{
    static std::optional<QString> folder;
    return folder;
}

// An empty folder stays empty, since a slash alone would name the root.
QString WithSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

QString ProgramFolder()
{
    if (OverrideFolder())
        return WithSlash(*OverrideFolder());
    if (QCoreApplication::instance())
        return WithSlash(QCoreApplication::applicationDirPath());
    return WithSlash(QDir::currentPath());
}

QString ProgramFileName()
{
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QStringLiteral("rycad");
}

QString ProgramFileWithExtension(const QString& extension)
{
    const QString name = ProgramFileName();
    // Only the last extension goes: with ".ini", "a.b.c" gives "a.b.ini". A dot at 0, as in
    // ".rycad", belongs to the name and stays.
    const qsizetype dot = name.lastIndexOf(u'.');
    return ProgramFolder() + (dot > 0 ? name.first(dot) : name) + extension;
}

QString ProgramSettingsFile() { return ProgramFileWithExtension(QStringLiteral(".ini")); }

bool IsOnOpticalDisc(const QString& folder)
{
    const QStorageInfo info(folder);
    if (!info.isValid())
        return false;
    const QByteArray type = info.fileSystemType().toLower();
    return type == "iso9660" || type == "udf";
}

ProgramFolderOverride::ProgramFolderOverride(const QString& folder)
{
    if (OverrideFolder()) {
        previous_ = *OverrideFolder();
        hadPrevious_ = true;
    }
    OverrideFolder() = folder;
}

// Nested overrides must end in reverse order of their making, as each puts back what it found.
ProgramFolderOverride::~ProgramFolderOverride()
{
    if (hadPrevious_)
        OverrideFolder() = previous_;
    else
        OverrideFolder().reset();
}

} // namespace platform
