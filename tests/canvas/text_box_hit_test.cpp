/*
 * Checks MoziWaku_Hit, which decides whether a point lies in the strip that a text of height
 * takasa occupies on one side of its baseline. The fixture sets scale and view edges directly,
 * because the result depends on the visible part of the baseline as well as on the text's own
 * size. One table covers directions, clipping and degenerate input, and a second test covers very
 * large numbers.
 */
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace text_box_hit_test {

namespace {

// An 800 x 600 window at 96 dpi and Fbairitu 1, the view's lower-left corner
// at the origin (about 211.7 x 158.75 drawing millimetres).
struct TextBoxHitTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;

    void SetUp() override
    {
        box = std::make_unique<TcadBox>(registry, services, &host, 96.0);
        box->Resize(800, 600);
        box->Fbairitu = 1;
        box->left_x = 0;
        box->left_y = 0;
        // The right and upper edges must agree with the window size at Fbairitu 1; the clipping
        // cases below rely on an edge near 211.7.
        box->Right_x = 800 / box->mm;
        box->Right_y = 600 / box->mm;
    }
};

} // namespace

TEST_F(TextBoxHitTest, HitsInsideTheStripOverTheVisibleBaseline)
{
    struct Case {
        const char* what;
        double x1, y1, x2, y2, takasa, x, y;
        uint16_t yokotate;
        bool hit;
    };
    // A baseline at y 10 with height 3 gives a strip from 10 to 13, so 11.5 hits while 8 and 14
    // miss. For a baseline running down, the strip lies on the +x side with yokotate 32 and on the
    // -x side with 0. The slanted point (39, 41) is about 1.41 from its line, within the height of
    // 4. A baseline from 200 to 300 ends at the view's edge, so 205 hits and 215 misses.
    const Case cases[] = {
        {"0 degrees, inside", 10, 10, 40, 10, 3, 25, 11.5, 0, true},
        {"0 degrees, below the baseline", 10, 10, 40, 10, 3, 25, 8, 0, false},
        {"0 degrees, past the end", 10, 10, 40, 10, 3, 45, 11, 0, false},
        {"0 degrees, above the box", 10, 10, 40, 10, 3, 25, 14, 0, false},
        {"90 degrees, -x side", 10, 10, 10, 40, 3, 8.5, 25, 0, true},
        {"90 degrees, +x side", 10, 10, 10, 40, 3, 11.5, 25, 0, false},
        {"vertical text down, +x side", 10, 40, 10, 10, 3, 11.5, 25, 32, true},
        {"vertical text down, -x side", 10, 40, 10, 10, 3, 8.5, 25, 32, false},
        {"down through the view, +x side", 50, 1000, 50, -1000, 3, 51.5, 50, 32, true},
        {"down through the view, -x side", 50, 1000, 50, -1000, 3, 48.5, 50, 32, false},
        {"through the view, not vertical writing", 50, 1000, 50, -1000, 3, 48.5, 50, 0, true},
        {"slanted 45 degrees, inside", 20, 20, 60, 60, 4, 39, 41, 0, true},
        {"slanted 45 degrees, right side", 20, 20, 60, 60, 4, 41, 39, 0, false},
        {"runs out on the right, inside", 200, 10, 300, 10, 3, 205, 11.5, 0, true},
        {"runs out on the right, past the edge", 200, 10, 300, 10, 3, 215, 11.5, 0, false},
        {"baseline below the view", 10, -5, 40, -5, 10, 25, 2, 0, false},
        {"baseline within 0.1 below", 10, -0.05, 40, -0.05, 3, 25, 1.5, 0, true},
        {"baseline within 0.1 left, box outside", -0.05, 10, -0.05, 40, 3, -1.5, 25, 0, true},
        {"height 0", 10, 10, 40, 10, 0, 25, 10, 0, false},
        {"ends coincide", 10, 10, 10, 10, 3, 10, 11, 0, false},
        {"wholly outside", -100, -100, -50, -100, 3, -75, -99, 0, false},
        {"not a number", NAN, 10, 40, 10, 3, 25, 11.5, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box->MoziWaku_Hit(c.x1, c.y1, c.x2, c.y2, c.takasa, c.x, c.y, c.yokotate), c.hit)
            << c.what;
}

TEST_F(TextBoxHitTest, FarBoxesStayExact)
{
    // A box far taller than the 32-bit pixel range is still a strip.
    EXPECT_TRUE(box->MoziWaku_Hit(10, 10, 40, 10, 1e12, 25, 100, 0));
    // The huge height must not widen the strip along the baseline: x 45 is still past the end at
    // 40.
    EXPECT_FALSE(box->MoziWaku_Hit(10, 10, 40, 10, 1e12, 45, 100, 0));
    // A clicked point far away misses, whatever its pixel would be.
    EXPECT_FALSE(box->MoziWaku_Hit(10, 10, 40, 10, 3, 1e300, 11, 0));
}

} // namespace text_box_hit_test
