#pragma once
// The entries of the text-style lists of the dimension and leader tools: one
// line per style, its number, then its width, height and spacing in
// millimetres (the styles keep tenths of a millimetre).

#include "model/text_style.h"

#include <QString>
#include <QStringList>

namespace ui {

// Styles 1 to `last` through `format`, which takes the style number and the
// three lengths ("%-4dW=%1.1f  H=%1.1f  間隔=%1.1f mm").
QStringList TextStyleItems(const TRRmoziretu2& styles, int last, const QString& format);

} // namespace ui
