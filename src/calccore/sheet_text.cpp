/*
 * Finds and cuts text by 1-based positions and reads numbers from it. Span rests on CopyN, which
 * does the clamping, and SheetNumber on SheetNumberOf.
 */
#include "calccore/sheet_text.h"

#include "kernel/parse.h"

#include <algorithm>

namespace calccore {

int Pos(QStringView needle, const QString& s)
{
    // indexOf gives -1 for a missing needle, which becomes 0.
    return static_cast<int>(s.indexOf(needle)) + 1;
}

int Pos(QChar needle, const QString& s)
{
    return static_cast<int>(s.indexOf(needle)) + 1;
}

int LastPos(QChar needle, const QString& s)
{
    return static_cast<int>(s.lastIndexOf(needle)) + 1;
}

QString Span(const QString& s, int a, int b)
{
    return CopyN(s, a, b - a + 1);
}

QString CopyN(const QString& s, int index, int count)
{
    const qsizetype from = std::max(index, 1) - 1;
    // The end is worked out from the unclamped index, so positions before the text use up count:
    // index 0 with count 3 on "abcd" gives "ab".
    const qsizetype to = std::min<qsizetype>(static_cast<qsizetype>(index) - 1 + count, s.size());
    if (from >= s.size() || to <= from)
        return {};
    return s.mid(from, to - from);
}

bool SheetNumberOf(const QString& s, double& out)
{
    return TryStrToFloat(s, out);
}

double SheetNumber(const QString& s)
{
    double v = 0;
    return SheetNumberOf(s, v) ? v : 0.0;
}

} // namespace calccore
