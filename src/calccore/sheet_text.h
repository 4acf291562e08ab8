#pragma once
// Text positions as the calculation sheet counts them: 1-based UTF-16
// units, 0 for "absent"; every range is clamped to the text, so a position
// worked out on one form of a segment can be used on the other.

#include <QString>
#include <QStringView>

namespace calccore {

// The position of the first (last) `needle` in `s`; 0 when there is none.
int Pos(QStringView needle, const QString& s);
int Pos(QChar needle, const QString& s);
int LastPos(QChar needle, const QString& s);
// s[a..b], both included; empty when b < a.
QString Span(const QString& s, int a, int b);
// `count` units from position `index`.
QString CopyN(const QString& s, int index, int count);

// The text read as a decimal number; false (and `out` untouched) when it is
// not one.
bool SheetNumberOf(const QString& s, double& out);
// The same, 0 when the text is no number.
double SheetNumber(const QString& s);

} // namespace calccore
