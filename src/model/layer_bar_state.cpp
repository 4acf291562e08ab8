#include "model/layer_bar_state.h"

void LayerBarState::read_hen()
{
    for (int g = 0; g < 16; ++g) {
        switch (LGCheck[g]) {
        case LayerHidden:
            Read_Check[g].fill(LayerHidden);
            break;
        case LayerDisplayOnly:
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
