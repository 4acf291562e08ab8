#pragma once
// The state behind the group/layer bar: the state set for each group and
// layer, the effective state derived from them, the write position and the
// occupancy marks copied from the store. The bar widget owns one and paints
// it; the file readers and writers fill and read it without the widget.

#include "model/layer_tables.h"

#include <array>
#include <cstdint>

struct LayerBarState {
    uint8_t FWriteGrupe_No = 0; // write group as chosen on the bar
    uint8_t FWriteReiya_No = 0; // write layer as chosen on the bar
    RRead_Check LCheck = FilledReadCheck(LayerEditable); // state set per layer
    std::array<uint8_t, 16> LGCheck = FilledGroups();    // state set per group
    std::array<uint8_t, 16> FR_ban{};                    // current layer of each group
    uint8_t FRG_ban = 0;                                 // the group the bar shows
    RRead_Check Read_Check{}; // effective state of each layer (read_hen)
    RRleyson leyson{};        // copy of the store's occupancy

    LayerBarState() { read_hen(); }

    // Derives Read_Check from LGCheck and LCheck: a hidden group hides all
    // its layers, a display-only group shows every layer that is not hidden,
    // an editable group gives each layer its own state. A group state outside
    // 0-2 leaves the row unchanged.
    void read_hen();

    // The next state of a cell: hidden -> display only -> editable -> hidden.
    static uint8_t Check_Junkan(uint8_t state);

    // Makes group g and its layer l the bar's write position, both editable,
    // and derives the effective states again. The write group and layer
    // reported to the canvas (FWriteGrupe_No, FWriteReiya_No) are left to
    // the caller. Throws RangeError for a group or layer outside 0-15.
    void SetWritePosition(int g, int l);

private:
    static std::array<uint8_t, 16> FilledGroups()
    {
        std::array<uint8_t, 16> a;
        a.fill(LayerEditable);
        return a;
    }
};
