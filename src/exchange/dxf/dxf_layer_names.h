#pragma once
// The names a DXF file's layer table and a drawing's layers give each other.
// A partner's layer takes the name of its entry (entry n, counted from the
// table's own entry 0, stands for group (n - 1) / 16, layer (n - 1) % 16;
// the entries from the 256th on all stand for 15-15, which takes the first
// one's name). A written layer goes out under its name where it has one that
// a DXF table can hold, else as "g-l"; a name "g-l" read onto layer g-l is
// no name, so this program's own files give back the names they were
// written with and no others.

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace dxf {

struct Rgaso;

// One name per layer, index group x 16 + layer.
using LayerNameTable = std::array<QString, 256>;

// The name each layer takes from the first entry standing for it; empty
// where that entry has no name, the layer's own "g-l", or the name of an
// entry before it (whose layer the figures of that name go to).
LayerNameTable LayerNamesOf(const std::vector<Rgaso>& entries);

// Whether a DXF layer table can hold the name as it stands: not empty, no
// blank at either end, no control character and none of < > / \ " : ; ? * |
// , = `, at most 255 characters.
bool IsDxfLayerName(QStringView name);

// The names the layers are written under, from the drawing's (blank: no
// name). Each layer's name with the blanks at its ends (full-width ones
// too) cut off, or "g-l" where that is empty, no name a table can hold (its
// characters code page 932, the writer's, cannot hold counted as the
// escapes they go out in), the "g-l" of another layer, or (in any case) the
// name of a layer before it: the 256 names differ, in any case, whatever
// the drawing's are.
LayerNameTable WrittenLayerNames(const LayerNameTable& names);

} // namespace dxf
