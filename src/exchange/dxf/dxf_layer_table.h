#pragma once
// The entries of a DXF file's LAYER table: each a layer's name, colour (a
// negative one switched off), flags (1 frozen) and line type.

#include "exchange/dxf/dxf_reader.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace dxf {

// One pair of a layer entry; `tableEntry` for the table's own entry, whose
// group 70 counts the entries. `text` decodes a value as the file asks.
void LayerEntryPair(Rgaso& entry, int code, QByteArrayView v, bool tableEntry,
                    const std::function<QString(QByteArrayView)>& text);

} // namespace dxf
