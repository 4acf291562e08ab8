/*
 * Works out the effective state of each layer from two stored tables, group states and layer
 * states; a change to either takes effect only once read_hen has run again.
 */
#include "model/layer_bar_state.h"

#include "kernel/numbers.h"

void LayerBarState::read_hen()
{
    for (int g = 0; g < 16; ++g) {
        switch (LGCheck[g]) {
        case LayerHidden:
            Read_Check[g].fill(LayerHidden);
            break;
        case LayerDisplayOnly:
            // Layer states 0, 1, 2 become 0, 1, 1 here.
            for (int l = 0; l < 16; ++l)
                Read_Check[g][l] = LCheck[g][l] == LayerHidden ? LayerHidden : LayerDisplayOnly;
            break;
        case LayerEditable:
            Read_Check[g] = LCheck[g];
            break;
        default:
            break;
        }
    }
}

uint8_t LayerBarState::Check_Junkan(uint8_t state)
{
    switch (state) {
    case LayerHidden: return LayerDisplayOnly;
    case LayerDisplayOnly: return LayerEditable;
    default: return LayerHidden;
    }
}

void LayerBarState::SetWritePosition(int g, int l)
{
    // Checked before the first write, so a throw leaves the state as it was.
    if (g < 0 || g >= GroupCount || l < 0 || l >= LayerCount)
        throw RangeError("write position outside the 16 groups and layers");
    FRG_ban = static_cast<uint8_t>(g);
    FR_ban[g] = static_cast<uint8_t>(l);
    LCheck[g][l] = LayerEditable;
    LGCheck[g] = LayerEditable;
    read_hen();
}
