/*
 * Formats text styles from entry 1 on, capped at TextStyleCount - 1; a last below 1 gives an empty
 * list.
 */
#include "ui/controls/text_style_items.h"

#include "kernel/format.h"

#include <algorithm>

namespace ui {

QStringList TextStyleItems(const TRRmoziretu2& styles, int last, const QString& format)
{
    QStringList items;
    last = std::min(last, TextStyleCount - 1);
    for (int n = 1; n <= last; ++n) {
        const Rmoziretu2& s = styles[static_cast<size_t>(n)];
        items.push_back(Format(format, n, s.Haba / 10.0, s.takasa / 10.0, s.Pitch / 10.0));
    }
    return items;
}

} // namespace ui
