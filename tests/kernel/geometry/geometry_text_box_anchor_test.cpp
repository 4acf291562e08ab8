// The nine points of a text's box by number, and the numbers outside them.

#include "kernel/geometry/text_box_anchor.h"

#include <gtest/gtest.h>

namespace geometry_text_box_anchor_test {

TEST(TextBoxAnchor, NinePointsAlongAndAcrossTheText)
{
    struct Case {
        int32_t anchor;
        double along, across;
    };
    // w 3, h 4: the halves are exact.
    const Case cases[] = {
        {0, 0, 0}, {1, 1.5, 0}, {2, 3, 0}, {3, 3, 2},  {4, 3, 4},   {5, 1.5, 4},
        {6, 1.5, 2}, {7, 0, 4}, {8, 0, 2}, {9, 0, 0}, {-1, 0, 0}, {255, 0, 0},
    };
    for (const Case& c : cases) {
        const Tpointdbl o = TextBoxAnchorOffset(c.anchor, 3, 4);
        EXPECT_EQ(o.x, c.along) << c.anchor;
        EXPECT_EQ(o.y, c.across) << c.anchor;
    }
    // An odd size halves exactly too.
    EXPECT_EQ(TextBoxAnchorOffset(6, 0.1, 0.3).x, 0.1 / 2);
    EXPECT_EQ(TextBoxAnchorOffset(6, 0.1, 0.3).y, 0.3 / 2);
}

} // namespace geometry_text_box_anchor_test
