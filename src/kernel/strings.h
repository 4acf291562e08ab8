#pragma once
// String helpers with the program's rules. Positions elsewhere in the program
// are 1-based UTF-16 units; these helpers work on whole strings.

#include <QString>

// Strips the characters up to U+0020 at both ends (control characters and the
// space). The ideographic space U+3000 is text and stays.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
