#pragma once
// The dialogs' lists kept in text files, one entry a line: read and written
// whole, the user told when a file cannot be read or written.

#include <QString>
#include <QStringList>

namespace ui {

// The lines of the file (code page 932 unless a byte-order mark says
// otherwise); false, after telling the user, when it cannot be read.
bool ReadTextLinesOrTell(const QString& path, QStringList& lines);
// The lines into the file, in code page 932 unless one of them needs more
// (then UTF-8 with its mark); false, after telling the user, when it could
// not be written.
bool WriteTextLinesOrTell(const QString& path, const QStringList& lines);

} // namespace ui
