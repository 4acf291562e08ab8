// Rectangles, text frames, bands and turned rectangles. Expected pictures are
// drawn straight on the canvas (or with the axis-parallel box) and compared
// pixel by pixel. The view is one pixel per millimetre from (0, 0) to
// (64, 32): world y = v is pixel row 32 - v.

#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <numbers>

#include <cmath>

#include <chrono>
#include <functional>
#include <vector>

namespace shapes_rect_test {

namespace {

struct ShapesRectTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};

    static constexpr QRgb kBlack = canvastest::kBlack;

    void SetUp() override
    {
        box.Resize(64, 32);
        View(1, 1, 0, 0);
        box.FDi2D_han = false;
        box.FDi2Dsai_han = false;
        Clear();
    }

    void View(double mm, double fb, double lx, double ly)
    {
        canvastest::SetView(box, mm, fb, lx, ly);
    }

    void Clear() { canvastest::ClearToBlack(box); }

    int Lit() const { return canvastest::LitPixels(box); }

    QImage Picture(const std::function<void()>& draw)
    {
        Clear();
        draw();
        return box.backBuffer.copy();
    }
};

} // namespace

TEST_F(ShapesRectTest, RectangleOnlyWhereTheViewCanShowIt)
{
    struct Case {
        double x1, y1, x2, y2;
        bool drawn;
        const char* why;
    };
    const Case cases[] = {
        {-10, -10, 100, 100, true, "encloses the view"},
        {-30, 5, -2, 20, false, "wholly left of the view"},
        {0, 5, -20, 20, true, "corner (X1, Y1) on the view's edge"},
        {10, 10, 20, 20, true, "inside"},
    };
    for (const Case& c : cases) {
        Clear();
        box.FCanvas.Brush.Style = platform::bsSolid;
        box.Rectangled(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(canvas::BoxMeetsView(box, c.x1, c.y1, c.x2, c.y2), c.drawn) << c.why;
        if (!c.drawn) {
            EXPECT_EQ(Lit(), 0) << c.why;
        }
    }
    EXPECT_EQ(Picture([&] { box.Rectangled(-10, -10, 100, 100); }),
              Picture([&] { box.FCanvas.Rectangle(-10, 42, 100, -68); }));
    // Without the view test the far rectangle is still handed on.
    EXPECT_EQ(Picture([&] { box.Rectangled2(-30, 5, 10, 20); }),
              Picture([&] { box.FCanvas.Rectangle(-30, 27, 10, 12); }));
    // The erase mark is never drawn.
    View(1, 0.001, -60000, -55000);
    Clear();
    box.Rectangled(-50000, -50000, -40000, -40000);
    EXPECT_EQ(Lit(), 0);
}

TEST_F(ShapesRectTest, BandsTakeTheEndOrderOfTheClipping)
{
    box.FCanvas.Brush.Style = platform::bsSolid;
    auto band = [&](int16_t yokotate, double x1, double y1, double x2, double y2, double w) {
        return Picture([&] {
            box.FCanvas.Brush.Style = platform::bsSolid;
            box.HabaSenPolygond(yokotate, x1, y1, x2, y2, w);
        });
    };
    auto poly = [&](QPolygon p) {
        return Picture([&] {
            box.FCanvas.Brush.Style = platform::bsSolid;
            box.FCanvas.Polygon(p);
        });
    };
    // Inside: the band lies on the left of the direction (above, for a
    // segment running right).
    EXPECT_EQ(band(0, 10, 10, 30, 10, 5),
              poly(QPolygon{QPoint(10, 22), QPoint(30, 22), QPoint(30, 17), QPoint(10, 17)}));
    // Through the view with both ends outside, the piece keeps the
    // direction of the segment and the band its side, whichever way the
    // segment runs and whatever the writing.
    EXPECT_EQ(band(0, -10, 10, 80, 10, 5),
              poly(QPolygon{QPoint(0, 22), QPoint(64, 22), QPoint(64, 17), QPoint(0, 17)}));
    EXPECT_EQ(band(0, 80, 10, -10, 10, 5),
              poly(QPolygon{QPoint(64, 22), QPoint(0, 22), QPoint(0, 27), QPoint(64, 27)}));
    for (int16_t yokotate : {int16_t(0), int16_t(32)}) {
        EXPECT_EQ(band(yokotate, 20, 40, 20, -10, 4),
                  poly(QPolygon{QPoint(20, 0), QPoint(20, 32), QPoint(24, 32), QPoint(24, 0)}))
            << "straight down, writing " << yokotate;
        EXPECT_EQ(band(yokotate, 20, -10, 20, 40, 4),
                  poly(QPolygon{QPoint(20, 32), QPoint(20, 0), QPoint(16, 0), QPoint(16, 32)}))
            << "straight up, writing " << yokotate;
    }
    // A zero-length piece is a polygon of one point; outside nothing.
    EXPECT_EQ(band(0, 10, 10, 10, 10, 5),
              poly(QPolygon{QPoint(10, 22), QPoint(10, 22), QPoint(10, 22), QPoint(10, 22)}));
    Clear();
    box.HabaSenPolygond(0, -10, -10, -5, -20, 3);
    EXPECT_EQ(Lit(), 0);

    // On paper: truncated printer pixels, no flip, no clipping; a negative
    // width puts the band on the other side.
    EXPECT_EQ(Picture([&] {
                  box.FCanvas.Brush.Style = platform::bsSolid;
                  box.HabaSenPolygonPrint(box.FCanvas, 10.7, 5.2, 40.9, 5.2, -6.5);
              }),
              poly(QPolygon{QPoint(10, 5), QPoint(40, 5), QPoint(40, -1), QPoint(10, -1)}));
}

TEST_F(ShapesRectTest, TextFrameBySizeOnScreen)
{
    // S = r x zoom x 0.2; r = 10 at 0 degrees on the base line (10, 10)-(40, 10).
    // (Set the view before the expected picture is worked out.)
    auto frame = [&](double fb, double kakudo, int yokotate = 0) {
        View(1, fb, 0, 0);
        return Picture([&] { box.Sikakud(10, 10, 40, 10, 10, kakudo, yokotate, box.FCanvas); });
    };
    QImage drawn;
    auto px = [&](double x, double y) { return QPoint(box.WorldToPixelX(x), box.WorldToPixelY(y)); };

    // S = 0.2: the mid-height line with a pen of width 2, then width 1 again.
    const QImage line = frame(0.1, 0);
    EXPECT_EQ(box.FCanvas.Pen.Width, 1);
    EXPECT_EQ(line, Picture([&] {
                  box.FCanvas.Pen.Width = 2;
                  box.SenTod(10, 15, 40, 15, box.FCanvas);
              }));
    // S = 0.5: the rectangle up to the top of the text.
    drawn = frame(0.25, 0);
    EXPECT_EQ(drawn, Picture([&] {
                  box.FCanvas.Rectangle(box.WorldToPixelX(10), box.WorldToPixelY(10),
                                        box.WorldToPixelX(40), box.WorldToPixelY(20));
              }));
    // At 180 degrees it reaches down.
    drawn = frame(0.25, 180);
    EXPECT_EQ(drawn, Picture([&] {
                  box.FCanvas.Rectangle(box.WorldToPixelX(10), box.WorldToPixelY(10),
                                        box.WorldToPixelX(40), box.WorldToPixelY(0));
              }));
    // S = 1.2: the frame polyline with the line at a tenth of the height.
    drawn = frame(0.6, 0);
    EXPECT_EQ(drawn, Picture([&] {
                  box.FCanvas.Polyline(QPolygon{px(10, 11), px(10, 10), px(40, 10), px(40, 20),
                                                px(10, 20), px(10, 11), px(40, 11)});
              }));
    // Vertical writing: the line beside the end side, a tenth of r inside.
    drawn = frame(0.6, 0, 32);
    EXPECT_EQ(drawn, Picture([&] {
                  box.FCanvas.Polyline(QPolygon{px(39, 10), px(40, 10), px(40, 20), px(10, 20),
                                                px(10, 10), px(39, 10), px(39, 20)});
              }));
    // Too small to see: nothing.
    drawn = frame(0.0004, 0);
    EXPECT_EQ(drawn, Picture([] {}));
    // The Direct2D form draws the same shapes.
    View(1, 0.25, 0, 0);
    Clear();
    box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
        d2.Brush.Style = platform::bsSolid;
        box.Sikakud2d(10, 10, 40, 10, 10, 0, 0, d2);
        EXPECT_EQ(d2.Brush.Style, platform::bsClear);
    });
    EXPECT_GT(Lit(), 0);
}

TEST_F(ShapesRectTest, DiagonalRectangleCornersAndTurns)
{
    box.FPentyp = 1;
    // Corners sharing their y: no rectangle on a world axis; turned, the
    // rectangle the drag spans across the axis directions.
    for (double k : {0.0, 90.0}) {
        Clear();
        box.BoxSenTod2(0, 0, 10, 0, k, box.FCanvas);
        EXPECT_EQ(Lit(), 0) << k;
    }
    Clear();
    box.BoxSenTod2(10, 10, 30, 10, 30, box.FCanvas);
    EXPECT_GT(Lit(), 20) << "turned by 30 degrees";
    // A drag along the turned axis is flat.
    Clear();
    box.BoxSenTod2(10, 10, 10 + 20 * std::cos(std::numbers::pi / 6), 20, 30, box.FCanvas);
    EXPECT_EQ(Lit(), 0);
    const QImage axis = Picture([&] { box.BoxSenTos3(5, 5, 25, 15, 1); });
    EXPECT_GT(Lit(), 0);
    EXPECT_EQ(Picture([&] { box.BoxSenTod2(5, 5, 25, 15, 0, box.FCanvas); }), axis);
    EXPECT_EQ(Picture([&] { box.BoxSenTod2(5, 5, 25, 15, 0.0009, box.FCanvas); }), axis);
    EXPECT_EQ(Picture([&] { box.BoxSenTod2(5, 5, 25, 15, 359.9995, box.FCanvas); }), axis);
    EXPECT_EQ(Picture([&] { box.BoxSenTod4a(5, 5, 25, 15, 0); }), axis);
    EXPECT_EQ(Picture([&] { box.BoxSenTod2(5, 5, 25, 15, 90.0004, box.FCanvas); }),
              Picture([&] { box.BoxSenTod2(5, 5, 25, 15, 90, box.FCanvas); }));
    // Turned by 90 degrees the corners still are P1 and P2, with the sides
    // along the other axis: the same rectangle.
    EXPECT_EQ(Picture([&] { box.BoxSenTod2(5, 5, 25, 15, 90, box.FCanvas); }), axis);
    // A turned rectangle at 45 degrees differs.
    EXPECT_NE(Picture([&] { box.BoxSenTod2(5, 5, 25, 15, 45, box.FCanvas); }), axis);
    // The erase mark as a corner: nothing.
    View(1, 0.001, -60000, -55000);
    Clear();
    box.BoxSenTod2(-50000, -50000, -30000, -30000, 0, box.FCanvas);
    box.BoxSenTos3(-50000, -50000, -30000, -30000, 1);
    EXPECT_EQ(Lit(), 0);
}

// An outline shown in copy mode (a placed print frame) is taken off the
// screen by the same outline in XOR; so every pixel of it, corners included,
// is drawn exactly once.
TEST_F(ShapesRectTest, OutlinesDrawEveryCornerOnce)
{
    box.Fpaki_x = 4;
    box.Fpaki_y = 3;
    box.Fprint_htyp = 2;
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::vector<QPoint> corners;
    };
    const std::vector<Case> cases{
        {"axis box", [&] { box.BoxSenTos3(5, 5, 25, 15, 1); }, {{5, 27}, {25, 27}, {5, 17}, {25, 17}}},
        {"base-corner box", [&] { box.BoxSenTod(5, 5, 25, 15, 0, 1, box.FCanvas); },
         {{5, 27}, {25, 27}, {5, 17}, {25, 17}}},
        {"base-corner box at 30 degrees", [&] { box.BoxSenTod(30, 5, 50, 15, 30, 1, box.FCanvas); }, {}},
        {"diagonal box", [&] { box.BoxSenTod3(25, 15, 5, 5, 0, 1, 0); },
         {{5, 27}, {25, 27}, {5, 17}, {25, 17}}},
        {"diagonal box at 30 degrees", [&] { box.BoxSenTod3(20, 4, 40, 20, 30, 1, 0); }, {}},
        {"four print sheets", [&] { box.BoxSenTod3(2, 2, 12, 8, 0, 1, 1); },
         {{2, 30}, {12, 24}, {26, 15}, {16, 30}}},
    };
    for (const Case& c : cases) {
        Clear();
        box.FCanvas.Pen.Color = 0xFFFF00;
        box.FCanvas.Pen.Mode = platform::pmCopy;
        c.draw();
        const QImage copied = box.backBuffer.copy();
        for (QPoint p : c.corners)
            EXPECT_NE(copied.pixel(p), kBlack) << c.what << " corner " << p.x() << "," << p.y();
        box.FCanvas.Pen.Mode = platform::pmXor;
        c.draw();
        EXPECT_EQ(Lit(), 0) << c.what;
        // Alone, the XOR outline shows the corners the copy one shows.
        c.draw();
        EXPECT_EQ(box.backBuffer, copied) << c.what;
        box.FCanvas.Pen.Mode = platform::pmCopy;
    }
}

TEST_F(ShapesRectTest, BaseCornerRectangleAndItsDegenerateForms)
{
    // At 0 degrees the base-corner box is the axis box.
    const QImage axis = Picture([&] { box.BoxSenTos3(5, 5, 25, 15, 1); });
    EXPECT_EQ(Picture([&] { box.BoxSenTod(5, 5, 25, 15, 0, 1, box.FCanvas); }), axis);
    // Turned by 90 degrees about its first corner.
    EXPECT_EQ(Picture([&] { box.BoxSenTod(30, 5, 50, 15, 90, 1, box.FCanvas); }),
              Picture([&] { box.BoxSenTos3(30, 5, 20, 25, 1); }));
    // One side only, or nothing.
    EXPECT_EQ(Picture([&] { box.BoxSenTod(5, 5, 5, 15, 90, 1, box.FCanvas); }),
              Picture([&] { box.SenTos2(5, 5, -5, 5, 1, box.FCanvas); }));
    EXPECT_EQ(Picture([&] { box.BoxSenTod(5, 5, 25, 5, 0, 1, box.FCanvas); }),
              Picture([&] { box.SenTos2(5, 5, 25, 5, 1, box.FCanvas); }));
    EXPECT_EQ(Picture([&] { box.BoxSenTod(5, 5, 5.0005, 5.0005, 0, 1, box.FCanvas); }),
              Picture([] {}));
    // Partly outside: the visible pieces only, as the walk round the
    // corners draws them.
    EXPECT_EQ(Picture([&] { box.BoxSenTod(50, 20, 90, 50, 0, 1, box.FCanvas); }),
              Picture([&] {
                  box.SenTos2(50, 20, 90, 20, 1, box.FCanvas);
                  box.SenTos2(50, 50, 50, 20, 1, box.FCanvas);
              }));
}

TEST_F(ShapesRectTest, PrintSheetsAddTheirGapsOnBothBackEnds)
{
    box.Fpaki_x = 4;
    box.Fpaki_y = 3;
    // printyo 0 reads no sheet fields.
    box.Fprint_htyp = 1;
    const QImage frame = Picture([&] { box.BoxSenTos3(2, 2, 12, 8, 1); });
    EXPECT_EQ(Picture([&] { box.BoxSenTod3(2, 2, 12, 8, 0, 1, 0); }), frame);

    // A grid of two sheets across: one copy to the right, Fpaki_x apart.
    box.Fprint_htyp = 3;
    box.Fpr_mai_x = 2;
    box.Fpr_mai_y = 1;
    const QImage two = Picture([&] {
        box.BoxSenTos3(2, 2, 12, 8, 1);
        box.BoxSenTos3(16, 2, 26, 8, 1);
    });
    EXPECT_EQ(Picture([&] { box.BoxSenTod3(2, 2, 12, 8, 0, 1, 1); }), two);

    // Two by two: the copies beside, above and diagonally, each a gap away;
    // turned printing lays the sheets out the same way on both back ends.
    box.Fprint_htyp = 2;
    const QImage four = Picture([&] {
        box.BoxSenTos3(2, 2, 12, 8, 1);
        box.BoxSenTos3(16, 2, 26, 8, 1);
        box.BoxSenTos3(2, 11, 12, 17, 1);
        box.BoxSenTos3(16, 11, 26, 17, 1);
    });
    const QImage four2d = Picture([&] {
        box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
            box.BoxSenTos3d(d2, 2, 2, 12, 8, 1);
            box.BoxSenTos3d(d2, 16, 2, 26, 8, 1);
            box.BoxSenTos3d(d2, 2, 11, 12, 17, 1);
            box.BoxSenTos3d(d2, 16, 11, 26, 17, 1);
        });
    });
    for (bool kaiten : {false, true}) {
        box.FPrintKaiten = kaiten;
        box.FDi2D_han = false;
        EXPECT_EQ(Picture([&] { box.BoxSenTod3(2, 2, 12, 8, 0, 1, 1); }), four) << kaiten;
        EXPECT_EQ(Picture([&] { box.BoxSenTod4(2, 2, 12, 8, 0, 1, 1); }), four) << kaiten;
        box.FDi2D_han = true;
        EXPECT_EQ(Picture([&] { box.BoxSenTod4(2, 2, 12, 8, 0, 1, 1); }), four2d) << kaiten;
    }

    // A damaged sheet count does not hang.
    box.FDi2D_han = false;
    box.Fprint_htyp = 3;
    box.Fpr_mai_x = INT32_MAX;
    box.Fpr_mai_y = INT32_MAX;
    const auto t0 = std::chrono::steady_clock::now();
    box.BoxSenTod3(2, 2, 12, 8, 0, 1, 1);
    EXPECT_GT(Lit(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
}

} // namespace shapes_rect_test
