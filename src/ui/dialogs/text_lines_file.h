#pragma once
// The dialogs' lists kept in text files, one entry a line: read and written
// whole, the user told when a file cannot be read or written.

#include "ui/mainwindow/file_chooser.h"

#include <QString>
#include <QStringList>

namespace ui {

// A text file chosen through `choose` with the file type `filter` (and the
// name `presetName` offered); in save mode a name without an extension gets
// ".txt". Empty when none was chosen.
QString ChooseTextFile(const FileChooser& choose, QWidget* owner, const QString& filter, bool save,
                       const QString& presetName = {});

// The lines of the file (code page 932 unless a byte-order mark says
// otherwise); false, after telling the user, when it cannot be read.
bool ReadTextLinesOrTell(const QString& path, QStringList& lines);
// The lines into the file, in code page 932 unless one of them needs more
// (then UTF-8 with its mark); false, after telling the user, when it could
// not be written.
bool WriteTextLinesOrTell(const QString& path, const QStringList& lines);

} // namespace ui
