#pragma once
// The states a DXF file's layer table gives the layers its entries stand
// for: a layer the partner switched off or froze comes in hidden, and one it
// does not plot (plot flag 0, or the layer "Defpoints", which no plot shows)
// or locked display only, so that the drawing shows and prints what its
// writer showed and printed, nothing is edited on a layer the partner
// locked, and the user can still show, print or edit it.

#include "exchange/dxf/dxf_reader.h"
#include "model/document_settings.h"
#include "model/layer_tables.h"

#include <span>
#include <vector>

namespace dxf {

// Whether a plot leaves the entry's figures out: its plot flag is 0 or its
// name is "Defpoints" (in any case).
bool NotPlotted(const Rgaso& entry);

// The state of each layer: hidden where every entry of the table standing
// for it is switched off or frozen (entry n, counted from the table's own
// entry 0, stands for group (n - 1) / 16, layer (n - 1) % 16, the entries
// from the 256th on all for 15-15; entry 0 is no layer), display only where
// every one of them that is shown is not plotted or is locked, editable
// elsewhere. When none of `figures` would be shown, no layer is hidden: a
// drawing never opens blank for its layers' states.
RRead_Check LayerStatesOf(const std::vector<Rgaso>& entries, std::span<const Rdata> figures);

// Which layers came switched off, frozen, locked or not plotted (those every
// entry of the table standing for is), and the colour of each: for a DXF
// save to give them back as they came.
DxfLayersKept LayersKeptOf(const std::vector<Rgaso>& entries);

} // namespace dxf
