/*
 * Checks how the canvas corrects a pen colour for XOR drawing and how it turns an offset by an
 * angle. The colour depends on the pen mode and the background in Color, so both are set before
 * XorPenColor is asked. The turning depends on two flags and folds its angle by a single full
 * turn.
 */
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pen_services_test {

namespace {

struct PenServicesTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};
};

} // namespace

TEST_F(PenServicesTest, XorPenColorShowsTheColourOverTheBackground)
{
    struct Case {
        platform::TPenMode mode;
        TColor background;
        TColor in;
        TColor out;
    };
    // In XOR mode the result is the wanted colour XOR the background: 0x00FF00 over 0x123456
    // changes only the middle byte, 0x34 to 0xCB. Copy mode returns the colour unchanged.
    const Case cases[] = {
        {platform::pmCopy, 0x000000, 0x0000FF, 0x0000FF},
        {platform::pmCopy, 0xFFFFFF, 0x0000FF, 0x0000FF},
        {platform::pmXor, 0x000000, 0x0000FF, 0x0000FF},
        {platform::pmXor, 0xFFFFFF, 0x0000FF, 0xFFFF00},
        {platform::pmXor, 0x123456, 0x00FF00, 0x12CB56},
    };
    for (const Case& c : cases) {
        box.FCanvas.Pen.Mode = c.mode;
        box.Color = c.background;
        EXPECT_EQ(box.XorPenColor(c.in), c.out)
            << "mode " << c.mode << " background " << std::hex << c.background;
        EXPECT_EQ(box.Color_Same(c.in), c.in) << "fills keep their colour in any mode";
    }
}

TEST_F(PenServicesTest, XorColourDrawnOverTheBackgroundShowsTheColour)
{
    box.Color = 0xFFFFFF;
    box.backBuffer.fill(platform::TColorToRgb(box.Color));
    box.FCanvas.Pen.Mode = platform::pmXor;
    // The pen becomes 0xFFFF00, and XOR with the white pixels leaves 0x0000FF on the canvas.
    box.FCanvas.Pen.Color = box.XorPenColor(0x0000FF);
    box.FCanvas.MoveTo(0, 3);
    box.FCanvas.LineTo(10, 3);
    EXPECT_EQ(platform::RgbToTColor(box.backBuffer.pixel(5, 3)), 0x0000FFu);
}

TEST_F(PenServicesTest, OffsetsTurnOnlyWhenRotatedOffsetsAreOn)
{
    box.FOfsetRen = false;
    box.Shift_Han = false;
    const Tpointdbl off = box.Ofset_Kaiten(90, 10, 0);
    // With both flags off the result is a zero offset, not the unturned (10, 0).
    EXPECT_EQ(off.x, 0);
    EXPECT_EQ(off.y, 0);

    // Either flag alone is enough. The tolerance is needed because the cosine of 90 degrees is not
    // exactly 0 in floating point.
    for (auto [ren, shift] : {std::pair{true, false}, std::pair{false, true}}) {
        box.FOfsetRen = ren;
        box.Shift_Han = shift;
        const Tpointdbl p = box.Ofset_Kaiten(90, 10, 0);
        EXPECT_NEAR(p.x, 0, 1e-12);
        EXPECT_NEAR(p.y, 10, 1e-12);
    }
}

TEST_F(PenServicesTest, OffsetAnglesFoldOnceAndTinyAnglesLeaveTheOffset)
{
    box.FOfsetRen = true;
    const Tpointdbl same = box.Ofset_Kaiten(0.000001, 10, 0);
    EXPECT_EQ(same.x, 10) << "exactly, not turned";
    EXPECT_EQ(same.y, 0);
    // A tiny negative angle also returns the offset exactly, with no rounding from a turn by
    // almost 360 degrees.
    const Tpointdbl neg = box.Ofset_Kaiten(-1e-5, 3, 4);
    EXPECT_EQ(neg.x, 3);
    EXPECT_EQ(neg.y, 4);

    struct Case {
        double angle;
        double turnedBy; // degrees actually used
    };
    // One turn at most is added or taken off: -30 becomes 330 and 400 becomes 40, but 750 only
    // comes down to 390.
    const Case cases[] = {{-30, 330}, {400, 40}, {750, 390}, {360, 0}, {45, 45}};
    for (const Case& c : cases) {
        const double r = c.turnedBy * M_PI / 180;
        const Tpointdbl p = box.Ofset_Kaiten(c.angle, 3, 4);
        EXPECT_NEAR(p.x, 3 * std::cos(r) - 4 * std::sin(r), 1e-12) << c.angle;
        EXPECT_NEAR(p.y, 3 * std::sin(r) + 4 * std::cos(r), 1e-12) << c.angle;
    }
    // 390 degrees points the same way as 30.
    const Tpointdbl a = box.Ofset_Kaiten(750, 10, 0);
    EXPECT_NEAR(a.x, 10 * std::cos(M_PI / 6), 1e-9);
    EXPECT_NEAR(a.y, 5, 1e-9);
}

} // namespace pen_services_test
