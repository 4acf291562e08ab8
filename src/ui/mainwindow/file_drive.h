#pragma once
// What kind of drive a path lies on. Backups and previous copies are written
// only on fixed disks: a removable stick, a network share, an optical disc or
// a RAM disk is slow, may vanish, or loses everything when switched off.

#include <QString>

namespace ui {

enum class DriveKind {
    Unknown,   // the kind cannot be told
    NoRoot,    // the path leads to no mounted file system
    Removable, // a stick or card the system marks removable
    Fixed,
    Remote,    // a network share
    CdRom,     // an optical disc
    RamDisk,   // a file system held in memory
};

// The kind of the file system that holds `path` (or, for a path that does
// not exist yet, its nearest existing folder).
DriveKind DriveKindOf(const QString& path);

} // namespace ui
