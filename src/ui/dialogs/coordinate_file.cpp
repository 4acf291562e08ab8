#include "ui/dialogs/coordinate_file.h"

#include "kernel/text/jtext_utils.h"

namespace ui {

std::vector<CoordinateRow> CoordinateFileRows(const QStringList& lines)
{
    std::vector<CoordinateRow> rows;
    for (const QString& line : lines) {
        if (line.isEmpty())
            break;
        // Full-width digits, signs and blanks count as their half-width
        // forms, so a file typed in either reads alike.
        const QStringList pieces = ToHalfWidth(line).split(u' ', Qt::SkipEmptyParts);
        if (pieces.size() >= 2)
            rows.push_back({pieces[0], pieces[1]});
    }
    return rows;
}

} // namespace ui
