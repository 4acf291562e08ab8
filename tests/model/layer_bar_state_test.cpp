/*
 * Checks the starting states and read_hen, which works out Read_Check per layer from its LCheck
 * and its group's LGCheck.
 */
#include "model/layer_bar_state.h"

#include <gtest/gtest.h>

namespace layer_bar_state_test {

TEST(LayerBarState, StartsWithEveryLayerEditable)
{
    LayerBarState bar;
    EXPECT_EQ(bar.Read_Check, FilledReadCheck(2));
    EXPECT_EQ(bar.FWriteGrupe_No, 0);
    EXPECT_EQ(bar.FRG_ban, 0);
}

TEST(LayerBarState, EffectiveStatesFollowTheGroupState)
{
    LayerBarState bar;
    for (int g = 0; g < 4; ++g) {
        bar.LCheck[g][0] = 0;
        bar.LCheck[g][1] = 1;
        bar.LCheck[g][2] = 2;
    }
    bar.LGCheck[0] = 0;
    bar.LGCheck[1] = 1;
    bar.LGCheck[2] = 2;
    bar.LGCheck[3] = 7; // no state: the row keeps what it had
    bar.Read_Check[3][0] = 9;
    bar.read_hen();
    // Group 1 caps LCheck 2 to 1, group 2 passes LCheck through; row 3 keeps the planted 9 and the
    // starting 2s.
    const uint8_t expect[4][3] = {{0, 0, 0}, {0, 1, 1}, {0, 1, 2}, {9, 2, 2}};
    for (int g = 0; g < 4; ++g)
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(bar.Read_Check[g][l], expect[g][l]) << g << "," << l;
}

} // namespace layer_bar_state_test
