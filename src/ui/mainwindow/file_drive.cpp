#include "ui/mainwindow/file_drive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace ui {

namespace {

// The nearest folder of `path` that exists: a file to be written names a
// place that is not there yet.
QString ExistingFolder(const QString& path)
{
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (info.isDir())
        return info.absoluteFilePath();
    QDir dir = info.absoluteDir();
    while (!dir.exists() && !dir.isRoot())
        if (!dir.cdUp())
            break;
    return dir.exists() ? dir.absolutePath() : QString();
}

bool IsRemoteType(const QByteArray& type)
{
    static constexpr const char* kRemote[] = {"nfs", "nfs4", "cifs", "smb", "smb2", "smb3",
                                              "smbfs", "ncpfs", "afs", "9p", "ceph", "glusterfs",
                                              "lustre", "davfs", "fuse.sshfs", "fuse.davfs2",
                                              "fuse.rclone", "fuse.s3fs", "fuse.gvfsd-fuse"};
    for (const char* t : kRemote)
        if (type == t)
            return true;
    return false;
}

// The system marks sticks and card readers removable in the block device's
// "removable" attribute; a partition's attribute lies in its disk's folder.
bool IsRemovableDevice(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    const QString name = QString::fromLocal8Bit(device.mid(5));
    if (name.contains(u'/'))
        return false; // a mapped or labelled device: not a plain disk
    const QString block = QStringLiteral("/sys/class/block/") + name;
    for (const QString& attribute : {block + QStringLiteral("/removable"),
                                     block + QStringLiteral("/../removable")}) {
        QFile f(attribute);
        if (f.open(QIODevice::ReadOnly))
            return f.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

DriveKind DriveKindOf(const QString& path)
{
    if (path.isEmpty())
        return DriveKind::NoRoot;
    const QString folder = ExistingFolder(path);
    if (folder.isEmpty())
        return DriveKind::NoRoot;
    const QStorageInfo info(folder);
    if (!info.isValid())
        return DriveKind::Unknown;
    const QByteArray type = info.fileSystemType().toLower();
    if (type == "iso9660" || type == "udf")
        return DriveKind::CdRom;
    if (type == "tmpfs" || type == "ramfs")
        return DriveKind::RamDisk;
    if (IsRemoteType(type))
        return DriveKind::Remote;
    if (IsRemovableDevice(info.device()))
        return DriveKind::Removable;
    return DriveKind::Fixed;
}

} // namespace ui
