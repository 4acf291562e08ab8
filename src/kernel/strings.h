#pragma once
// String helpers with the program's rules. Positions elsewhere in the program
// are 1-based UTF-16 units; these helpers work on whole strings.

#include <QString>

// Strips the characters up to U+0020 at both ends (control characters and the
// space). The ideographic space U+3000 is text and stays.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

#include <QStringList>

// A list as one line of comma text, as the platform's string lists write
// it: an entry holding a blank or control character, a comma or a double
// quote is quoted, its quotes doubled; the others stand as they are.
QString CommaText(const QStringList& items);
// The list of a comma text line, read back the same way (an unquoted blank
// also ends an entry, as the platform reads it).
QStringList FromCommaText(const QString& text);
