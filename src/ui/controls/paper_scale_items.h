#pragma once
// The lists of the paper and scale boxes, which the main window and the
// group and layer display dialog show alike.

#include <QStringList>

namespace ui {

// "A0" .. "A4", "2A" .. "5A", "10m", "50m", "100m".
inline QStringList PaperBoxItemTexts()
{
    return {QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("A2"),
            QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("2A"),
            QStringLiteral("3A"), QStringLiteral("4A"), QStringLiteral("5A"),
            QStringLiteral("10m"), QStringLiteral("50m"), QStringLiteral("100m")};
}

// A paper-box item and its paper number: the entries 5-7 of the paper table
// have no item.
inline int PaperNumberOfItem(int item) { return item <= 4 ? item : item + 3; }

// Common scale denominators, then enlargements.
inline QStringList ScaleBoxItemTexts()
{
    return {QStringLiteral("1"),   QStringLiteral("5"),   QStringLiteral("10"),
            QStringLiteral("20"),  QStringLiteral("25"),  QStringLiteral("30"),
            QStringLiteral("50"),  QStringLiteral("100"), QStringLiteral("200"),
            QStringLiteral("250"), QStringLiteral("300"), QStringLiteral("500"),
            QStringLiteral("600"), QStringLiteral("800"), QStringLiteral("1000"),
            QStringLiteral("0.5"), QStringLiteral("0.3"), QStringLiteral("0.2"),
            QStringLiteral("0.1")};
}

} // namespace ui
