#pragma once
// The kinds of drawing file the desktop opens with this program, kept as the
// freedesktop entries of the user's own folders: a MIME package per kind in
// $XDG_DATA_HOME/mime/packages/, the program's desktop entry
// $XDG_DATA_HOME/applications/rycad.desktop listing the kinds it opens, and
// the default of each kind in $XDG_CONFIG_HOME/mimeapps.list (whose other
// lines are kept). Without the variables the folders are ~/.local/share and
// ~/.config.
//
// After a change the desktop's caches are refreshed with
// update-mime-database and update-desktop-database when they are installed;
// their absence is no failure.

#include <QImage>
#include <QString>

namespace platform {

// "application/x-" followed by the extension ("application/x-ryj").
QString FileKindMimeType(const QString& extension);

// The desktop entry's command line: the program path quoted by the Desktop
// Entry rules, then the file placeholder "%f". Empty for a path that no
// entry can hold (a line break).
QString DesktopExecLine(const QString& programPath);

// The file names the entries live in.
QString FileKindPackagePath(const QString& extension);
QString DesktopEntryPath();
QString MimeAppsListPath();

// Registers the kind: its MIME package ("*." + extension, with `comment`),
// the kind in the entry's MimeType (the entry running `programPath`, with
// `icon` installed in the user's hicolor theme, none when it is null) and the
// entry as the kind's default. False when an entry could not be written.
bool RegisterFileKind(const QString& programPath, const QString& extension, const QString& comment,
                      const QImage& icon);

// Drops the kind from the entry's MimeType and from the defaults, where the
// default is this program; the MIME package stays. False when a file that
// held the kind could not be written.
bool UnregisterFileKind(const QString& extension);

} // namespace platform
