// Ellipses in a box, the whole-circle shortcut, point marks and the plain
// shape wrappers. Expected pictures are drawn straight on the canvas with the
// pen, brush and pixel box the drawing rules give, and compared pixel by pixel.

#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <functional>

namespace shapes_ellipse_test {

namespace {

// With mm and zoom at 1 a world unit is one pixel and rows count down from the top: world y = 6 is
// row 32 - 6 = 26. The box comes last because it is built with the members above it.
struct ShapesEllipseTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};

    static constexpr QRgb kBlack = canvastest::kBlack;

    void SetUp() override
    {
        // The size is set first, since the view that follows has to cover this buffer.
        box.Resize(64, 32);
        View(1, 1, 0, 0);
        Clear();
    }

    // The view from (lx, ly) covering the whole buffer.
    void View(double mm, double fb, double lx, double ly)
    {
        canvastest::SetView(box, mm, fb, lx, ly);
    }

    void Clear() { canvastest::ClearToBlack(box); }

    int Lit() const { return canvastest::LitPixels(box); }

    static int Count(const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) != kBlack;
        return n;
    }

    // What `draw` leaves on a cleared buffer.
    QImage Picture(const std::function<void()>& draw)
    {
        // Only the pixels start afresh; a drawing that depends on a pen or brush setting should
        // set it inside `draw`.
        Clear();
        draw();
        // A deep copy, so a picture stays valid when the next call clears the shared buffer.
        return box.backBuffer.copy();
    }
};

} // namespace

TEST_F(ShapesEllipseTest, WholeCircleShortcutTakesOnlyRoundWholeCirclesOfTypeOneOrTwo)
{
    struct Case {
        uint8_t typ;
        double henpei, s, e;
        bool taken;
    };
    const Case cases[] = {
        {1, 1, 0, 0, true},
        {2, 1, 30, 30.0009, true},  // equal within 0.001
        {1, 1, 360, 0, true},       // s - e - 360 = 0
        {1, 1, 0, 360, false},      // s - e = -360
        {3, 1, 0, 0, false},
        {1, 0.5, 0, 0, false},
        {1, 1, 0, 90, false},
    };
    for (const Case& c : cases) {
        Clear();
        // The result tells whether the circle was drawn here. A refusal must also leave the buffer
        // black, or a caller that then draws the curve itself would draw over remains.
        EXPECT_EQ(box.Ellipse(32, 16, 10, c.henpei, c.s, c.e, c.typ, box.FCanvas), c.taken)
            << int(c.typ) << " " << c.henpei << " " << c.s << " " << c.e;
        EXPECT_EQ(Lit() > 0, c.taken);
    }

    // The pen style follows the type: dotted on GDI, dashed on Direct2D; the
    // brush is cleared, so the circle is not filled.
    box.FCanvas.Brush.Style = platform::bsSolid;
    // No Clear is needed: the last case of the loop cleared the buffer and drew nothing. The solid
    // brush set above makes the bsClear found below the work of this call.
    ASSERT_TRUE(box.Ellipse(32, 16, 10, 1, 0, 0, 2, box.FCanvas));
    EXPECT_EQ(box.FCanvas.Pen.Style, platform::psDot);
    EXPECT_EQ(box.FCanvas.Brush.Style, platform::bsClear);
    const QImage drawn = box.backBuffer.copy();
    const QImage expected = Picture([&] {
        box.FCanvas.Pen.Style = platform::psDot;
        // Centre (32, 16) and radius 10 give x from 22 to 42 and world y from 6 to 26, which are
        // rows 26 and 6.
        box.FCanvas.Ellipse(22, 26, 42, 6);
    });
    EXPECT_EQ(drawn, expected) << Count(drawn) << " " << Count(expected);

    box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
        EXPECT_TRUE(box.Ellipse2d(32, 16, 10, 1, 0, 0, 2, d2));
        EXPECT_EQ(d2.Pen.Style, platform::psDash);
        EXPECT_FALSE(box.Ellipse2d(32, 16, 10, 1, 0, 0, 3, d2));
    });
}

TEST_F(ShapesEllipseTest, EllipsedDrawsOnlyBoxesThatMeetTheView)
{
    // The view is (0, 0)-(64, 32).
    struct Case {
        double x1, y1, x2, y2;
        bool drawn;
        const char* why;
    };
    const Case cases[] = {
        {-100, -100, 200, 200, true, "encloses the view: the view's corner lies in the box"},
        {-30, 5, -2, 20, false, "wholly left of the view"},
        {-20, 5, 0, 20, true, "touches the left edge"},
        {10, 10, 20, 20, true, "inside"},
        {70, 40, 100, 100, false, "beyond the upper right corner"},
    };
    for (const Case& c : cases) {
        Clear();
        box.Ellipsed(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(canvas::BoxMeetsView(box, c.x1, c.y1, c.x2, c.y2), c.drawn) << c.why;
        // Only undrawn boxes are checked for pixels. The first case meets the view, yet its
        // outline, a circle of radius 150 round (50, 50), passes wholly outside it.
        if (!c.drawn) {
            EXPECT_EQ(Lit(), 0) << c.why;
        }
    }
    const QImage drawn = Picture([&] { box.Ellipsed(10, 10, 20, 20); });
    EXPECT_EQ(drawn, Picture([&] { box.FCanvas.Ellipse(10, 22, 20, 12); }));

    Clear();
    box.Direct2DPass([&](platform::Direct2DCanvas& d2) { box.Ellipsed2d(-30, 5, -2, 20, d2); });
    EXPECT_EQ(Lit(), 0);
}

TEST_F(ShapesEllipseTest, PointMarkBandsFollowTheZoom)
{
    // mm = 10 keeps the marks several pixels wide at every zoom. The point is
    // the view's centre.
    struct Case {
        double fb;
        bool dothyouzi;
        int width;        // 0: nothing drawn
        double radiusMm;  // world radius times the zoom
        bool filled;
    };
    // The limits belong to the lower band: 30 is no longer filled, and 0.6 draws nothing. At 0.5
    // FDothyouzi brings the mark back, thinner and smaller.
    const Case cases[] = {
        {30.0001, false, 1, 1.2, true},
        {30, false, 4, 0.9, false},
        {8, false, 3, 0.7, false},
        {2, false, 2, 0.6, false},
        {0.6001, false, 2, 0.6, false},
        {0.6, false, 0, 0, false},
        {0.5, false, 0, 0, false},
        {0.5, true, 1, 0.4, false},
    };
    for (const Case& c : cases) {
        View(10, c.fb, 100, 100);
        const double cx = (box.left_x + box.Right_x) / 2, cy = (box.left_y + box.Right_y) / 2;
        box.FDothyouzi = c.dothyouzi;
        box.Pen_color[5] = 0x00FF00;
        const QImage drawn = Picture([&] {
            // Tend fills with the pen colour it finds and leaves its own colour in the pen, so
            // this is set again for each case.
            box.FCanvas.Pen.Color = 0x0000FF; // the fill of the first band
            box.Tend(cx, cy, 5, box.FCanvas);
        });
        EXPECT_EQ(box.FCanvas.Pen.Width, 1) << c.fb;
        if (c.width == 0) {
            EXPECT_EQ(Lit(), 0) << c.fb;
            continue;
        }
        // Dividing by the zoom keeps the size on screen constant: at zoom 30 the radius is 0.9 /
        // 30 = 0.03, and at 10 x 30 pixels per unit that is 9 pixels.
        const double rad = c.radiusMm / c.fb;
        const QImage expected = Picture([&] {
            box.FCanvas.Pen.Width = c.width;
            box.FCanvas.Pen.Color = 0x00FF00;
            box.FCanvas.Brush.Style = c.filled ? platform::bsSolid : platform::bsClear;
            box.FCanvas.Brush.Color = 0x0000FF;
            // The corners go through the box's own conversion, so both pictures round alike.
            box.FCanvas.Ellipse(box.WorldToPixelX(cx - rad), box.WorldToPixelY(cy - rad),
                                box.WorldToPixelX(cx + rad), box.WorldToPixelY(cy + rad));
        });
        EXPECT_EQ(drawn, expected) << c.fb;
    }
}

TEST_F(ShapesEllipseTest, PointMarkColoursPositionAndTheUndrawnMark)
{
    View(10, 3, 0, 0);
    box.Color = 0x101010;
    box.FSentakucol = 0x00FFFF;
    box.FSentakucol3 = 0x0000F0;
    box.Pen_color[7] = 0x123456;
    box.FCanvas.Pen.Mode = platform::pmXor;
    struct Case {
        uint8_t color;
        TColor pen;
    };
    // In XOR mode the pen holds the wanted colour XORed with the background, so that drawing on
    // the background yields the wanted colour: 0x00FFFF ^ 0x101010 is 0x10EFEF, and XORed with
    // 0x101010 again it is 0x00FFFF. Mark 200 comes out as 0, and 20 and 220 share one colour.
    const Case cases[] = {{100, 0x00FFFF ^ 0x101010}, {200, 0x101010}, {20, 0x0000F0 ^ 0x101010},
                          {220, 0x0000F0 ^ 0x101010}, {7, 0x123456 ^ 0x101010}};
    for (const Case& c : cases) {
        box.Tend(1, 1, c.color, box.FCanvas);
        EXPECT_EQ(box.FCanvas.Pen.Color, c.pen) << int(c.color);
    }
    box.FCanvas.Pen.Mode = platform::pmCopy;

    // On the view's border it is drawn; just outside it is not.
    Clear();
    box.Tend(box.left_x, box.left_y, 7, box.FCanvas);
    EXPECT_GT(Lit(), 0);
    Clear();
    // 0.001 is 0.03 pixel here, so a mark several pixels wide would still show if drawn; the
    // point's position alone decides.
    box.Tend(box.left_x - 0.001, box.left_y, 7, box.FCanvas);
    EXPECT_EQ(Lit(), 0);

    // Zoomed out so far that the erase mark lies in the view: never drawn.
    View(1, 0.0005, -70000, -60000);
    // Below zoom 0.6 no mark is drawn without this flag, and the check would pass for the wrong
    // reason.
    box.FDothyouzi = true;
    Clear();
    box.Tend(-50000, -50000, 7, box.FCanvas);
    EXPECT_EQ(Lit(), 0);
    // The corners are at -52000 and -48000; it is the centre of the box that lies on the erase
    // mark.
    box.Ellipsed(-50000 - 2000, -50000 - 2000, -50000 + 2000, -50000 + 2000);
    EXPECT_EQ(Lit(), 0);
    box.Tend(-50000, -49000, 7, box.FCanvas);
    box.Ellipsed(-48000 - 2000, -50000 - 2000, -48000 + 2000, -50000 + 2000);
    EXPECT_GT(Lit(), 0);
}

TEST_F(ShapesEllipseTest, RepaintAroundAPointDependsOnTheZoom)
{
    View(10, 3, 0, 0);
    box.Tend2(1, 1);
    EXPECT_FALSE(host.invalidated.isEmpty());

    // Emptied so that the request made at zoom 3 does not count for zoom 0.5. The repaint follows
    // the drawing: where no mark shows, none is asked for.
    host.invalidated = QRegion();
    View(10, 0.5, 0, 0);
    box.Tend2(1, 1);
    EXPECT_TRUE(host.invalidated.isEmpty());
    box.FDothyouzi = true;
    box.Tend2(1, 1);
    EXPECT_FALSE(host.invalidated.isEmpty());
}

TEST_F(ShapesEllipseTest, WrappersConvertPointsAndLengths)
{
    View(2, 1, 0, 0);
    box.FCanvas.Brush.Style = platform::bsSolid;
    box.FCanvas.Brush.Color = 0x00FF00;
    const QImage rr = Picture([&] {
        box.FCanvas.Brush.Style = platform::bsSolid;
        box.RoundRect(2, 2, 20, 12, 3.4, 2.6);
    });
    EXPECT_EQ(rr, Picture([&] {
                  box.FCanvas.Brush.Style = platform::bsSolid;
                  // At two pixels per unit, y = 2 and 12 become rows 28 and 8. The corner sizes
                  // are lengths, so they are scaled without the flip and truncated: 3.4 gives 6.8
                  // and then 6, 2.6 gives 5.2 and then 5.
                  box.FCanvas.RoundRect(4, 28, 40, 8, 6, 5);
              }));
    const QImage pie = Picture([&] { box.Pie(2, 2, 20, 12, 20, 7, 11, 12); });
    EXPECT_EQ(pie, Picture([&] { box.FCanvas.Pie(4, 28, 40, 8, 40, 18, 22, 8); }));
    EXPECT_GT(Lit(), 0);

    Clear();
    box.FCanvas.Rectangle(10, 10, 30, 25);
    box.FCanvas.Brush.Style = platform::bsSolid;
    box.FCanvas.Brush.Color = 0x0000FF;
    box.FloodFill(10, 6, 0x000000, platform::fsSurface); // pixel (20, 20), inside
    // A TColor has red in its low byte and a QRgb in its third, so brush 0x0000FF reads back as
    // 0xFFFF0000. The pixel at (5, 5) shows that the fill stopped at the outline.
    EXPECT_EQ(box.backBuffer.pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(box.backBuffer.pixel(5, 5), kBlack);
}

} // namespace shapes_ellipse_test
