// Placed pictures: the visibility test of an outline against a (turned)
// window, the printer mapping, and the stretching of pictures onto the
// screen and onto paper with the printer's coordinate limit.

#include "canvas/picture_visibility.h"
#include "canvas/tcadbox.h"
#include "kernel/numbers.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace placed_pictures_test {

namespace {

using Outline = std::vector<Tpointdbl>;

int32_t Classify(const Outline& pts, double l = 0, double b = 0, double r = 100, double t = 50)
{
    TZukeiHaninaiobj obj(l, b, r, t, 640, 480, 0);
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (const Tpointdbl& p : pts) {
        obj.Add(p.x, p.y);
        minx = std::min(minx, p.x);
        miny = std::min(miny, p.y);
        maxx = std::max(maxx, p.x);
        maxy = std::max(maxy, p.y);
    }
    obj.KeiSan(minx, miny, maxx, maxy);
    return obj.BetuSakuga;
}

Outline Box(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

TEST(PictureVisibility, ClassifiesOutlinesAgainstTheWindow)
{
    struct Case {
        const char* name;
        Outline outline;
        int32_t expected;
    };
    const Case cases[] = {
        {"inside", Box(10, 10, 20, 20), 0},
        {"partly inside", Box(90, 40, 150, 80), 0},
        {"covering on every side", Box(-10, -10, 200, 100), 1},
        {"right edge on the window's left side", Box(-20, 10, 0, 20), -1},
        {"far away", Box(300, 300, 400, 400), -1},
        // An L round the window's lower left corner: its box overlaps the
        // window, but it neither enters nor encloses it.
        {"L round a corner",
         {{-20, -20}, {50, -20}, {50, -5}, {-5, -5}, {-5, 30}, {-20, 30}, {-20, -20}}, -1},
        // Open outline: without its closing edge the ray meets no edge
        // (the remaining edges run left of or below the window's corner).
        {"missing closing edge", {{-10, -10}, {200, -10}, {200, 100}, {-10, 100}}, 1},
        {"missing closing edges", {{-10, 100}, {-10, -10}, {200, -10}}, -1},
        {"one point inside", {{10, 10}}, 0},
        {"one point outside, box overlapping", {{-10, -10}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Classify(c.outline), c.expected);
    }
}

TEST(PictureVisibility, AHugeOutlineCoveringTheWindowIsFoundBeyondTheRayLength)
{
    // The right edges lie 10^6 mm beyond the window's corner: a ray cut at
    // 80000 mm would miss them and call the outline outside.
    EXPECT_EQ(Classify(Box(-1e6, -1e6, 1e6, 1e6)), 1);
    EXPECT_EQ(Classify(Box(-10, -10, 90000, 100)), 1);
}

TEST(PictureVisibility, CoveringGivesTheCanvasCornersAndClsStartsAfresh)
{
    TZukeiHaninaiobj obj(0, 0, 100, 50, 640, 480, 0);
    for (const Tpointdbl& p : Box(-10, -10, 200, 100))
        obj.Add(p.x, p.y);
    EXPECT_EQ(obj.Kazu, 5);
    obj.KeiSan(-10, -10, 200, 100);
    ASSERT_EQ(obj.BetuSakuga, 1);
    EXPECT_EQ(obj.ZukeiPoints,
              (std::vector<QPoint>{{0, 0}, {0, 480}, {640, 480}, {640, 0}}));

    obj.cls();
    EXPECT_EQ(obj.Kazu, 0);
    EXPECT_TRUE(obj.ZukeiPoints.empty());
    for (const Tpointdbl& p : Box(10, 10, 20, 20))
        obj.Add(p.x, p.y);
    obj.KeiSan(10, 10, 20, 20);
    EXPECT_EQ(obj.BetuSakuga, 0);
    EXPECT_TRUE(obj.ZukeiPoints.empty()); // left as it was for 0 and -1
}

TEST(PictureVisibility, ATurnedWindowKeepsItsBoundingBox)
{
    TZukeiHaninaiobj obj(0, 0, 100, 50, 0, 0, 30);
    // The corners turned by -30 degrees (folded to 330) about (0, 0).
    const double c = std::cos(330 * M_PI / 180), s = std::sin(330 * M_PI / 180);
    const double xs[] = {0, 100 * c, 100 * c - 50 * s, -50 * s};
    const double ys[] = {0, 100 * s, 100 * s + 50 * c, 50 * c};
    EXPECT_DOUBLE_EQ(obj.Dleft_x, *std::min_element(std::begin(xs), std::end(xs)));
    EXPECT_DOUBLE_EQ(obj.DRight_x, *std::max_element(std::begin(xs), std::end(xs)));
    EXPECT_DOUBLE_EQ(obj.Dleft_y, *std::min_element(std::begin(ys), std::end(ys)));
    EXPECT_DOUBLE_EQ(obj.DRight_y, *std::max_element(std::begin(ys), std::end(ys)));
}

struct PictureTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};
    QImage picture{4, 4, QImage::Format_ARGB32};

    void SetUp() override
    {
        box.Resize(200, 100);
        canvastest::SetView(box, 1, 1, 0, 0);
        box.backBuffer.fill(0xFF000000u);
        picture.fill(0xFF00FF00u);
        // The print frame: 1 printer pixel per millimetre, a 1000-pixel page.
        box.Pleft_x = 0;
        box.Pleft_y = 0;
        box.PRight_x = 1000;
        box.PRight_y = 1000;
        box.Pmm_x = 1;
        box.Pmm_y = 1;
        box.FPrintbairitu = 1;
        box.Print_HeightPixel = 1000;
    }
};

TEST_F(PictureTest, TheScreenShowsPicturesThatTheViewSees)
{
    box.StretchDrawd(300, 10, 320, 30, picture, box.FCanvas); // outside
    EXPECT_EQ(box.backBuffer.pixel(10, 80), 0xFF000000u);
    box.StretchDrawd(10, 10, 30, 30, picture, box.FCanvas);
    // Pixel rectangle (10, 70)-(30, 90), exclusive of its right and bottom.
    EXPECT_EQ(box.backBuffer.pixel(10, 71), 0xFF00FF00u);
    EXPECT_EQ(box.backBuffer.pixel(29, 89), 0xFF00FF00u);
    EXPECT_EQ(box.backBuffer.pixel(31, 71), 0xFF000000u);

    // A picture covering the whole view is painted over all of it.
    box.backBuffer.fill(0xFF000000u);
    box.StretchDrawd(-50, -50, 400, 300, picture, box.FCanvas);
    EXPECT_EQ(box.backBuffer.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(box.backBuffer.pixel(199, 99), 0xFF00FF00u);

    box.backBuffer.fill(0xFF000000u);
    ASSERT_TRUE(box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
        box.StretchDrawd2d(10, 10, 30, 30, picture, d2);
        box.StretchDrawd2d(300, 10, 320, 30, picture, d2);
    }));
    EXPECT_EQ(box.backBuffer.pixel(20, 80), 0xFF00FF00u);
}

TEST_F(PictureTest, ThePrinterMapping)
{
    EXPECT_EQ(box.Print_Zahyo(0, 0, 0), QPoint(0, 1000));
    box.Pmm_x = box.Pmm_y = 23.622;
    box.FPrintbairitu = 0.5;
    box.Print_HeightPixel = 5000;
    // 118.11 pixels from the corner; the subtraction comes before the cut.
    EXPECT_EQ(box.Print_Zahyo(10, 10, 3), QPoint(118, 5000 - 119));
    EXPECT_EQ(box.Print_ZahyoX(10), 118);
    EXPECT_EQ(box.Print_ZahyoY(10), 5000 - 119);

    // Turned printing: the frame's x axis runs up from the page's bottom,
    // its y axis from the right edge to the left.
    box.FPrintKaiten = true;
    box.Pmm_x = box.Pmm_y = 1;
    box.FPrintbairitu = 1;
    box.Print_width = 800;
    box.Print_HeightPixel = 1000;
    const QPoint p = box.Print_Zahyo(100, 30, 0);
    EXPECT_EQ(p.x(), 770);
    EXPECT_EQ(p.y(), 900);
    EXPECT_EQ(box.Print_ZahyoX(100), 100); // the single axes stay unturned

    EXPECT_THROW(box.Print_Zahyo(1e12, 0, 0), RangeError);
}

TEST_F(PictureTest, PaperTakesPicturesWithinTheFrameAndThePrinterLimit)
{
    QImage page(600, 600, QImage::Format_RGB32);
    const auto printedAt = [&](double x1, double y1, double x2, double y2) {
        page.fill(0xFFFFFFFFu);
        platform::GdiCanvas canvas;
        canvas.begin(&page);
        box.StretchDrawdprintjpeg(x1, y1, x2, y2, picture, canvas, 0);
        canvas.end();
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) != 0xFFFFFFFFu)
                    return true;
        return false;
    };
    box.Print_HeightPixel = 500;
    EXPECT_FALSE(printedAt(2000, 2000, 2100, 2100)); // outside the frame
    EXPECT_TRUE(printedAt(100, 100, 200, 200));
    // Partly in the frame: printed whole, also beyond the frame's edge.
    box.PRight_x = 550;
    EXPECT_TRUE(printedAt(500, 100, 700, 200));
    EXPECT_EQ(page.pixel(580, 350), 0xFF00FF00u);

    // The printer limit: a right side at 32599 is printed, at 32600 not.
    box.Print_HeightPixel = 100;
    box.PRight_x = 40000;
    EXPECT_TRUE(printedAt(0, 0, 32599, 90));
    EXPECT_FALSE(printedAt(0, 0, 32600, 90));
    // Every side within the limit, but the diagonal is 32600 or more.
    box.Print_HeightPixel = 20000;
    box.PRight_y = 40000;
    EXPECT_FALSE(printedAt(-10000, -10000, 23100, 12600));
    // Far beyond the printer's integer range: left out, nothing raised.
    EXPECT_FALSE(printedAt(0, 0, 1e12, 90));
}

TEST_F(PictureTest, PaperBitmapModes)
{
    QImage bitmap(2, 1, QImage::Format_ARGB32);
    bitmap.setPixel(0, 0, 0x00FFFFFFu); // white, transparent
    bitmap.setPixel(1, 0, 0xFF0000FFu); // blue
    box.Print_HeightPixel = 100;
    const auto printOver = [&](uint8_t mode) {
        QImage page(100, 100, QImage::Format_RGB32);
        page.fill(0xFFFF0000u); // a red line over the whole page
        box.FBittukatyp = mode;
        platform::GdiCanvas canvas;
        canvas.begin(&page);
        box.StretchDrawdprint(0, 0, 100, 100, bitmap, canvas, 0);
        canvas.end();
        return std::pair{page.pixel(25, 50), page.pixel(75, 50)};
    };
    // 0: the pixels as they are, white included.
    EXPECT_EQ(printOver(0), std::pair(0xFFFFFFFFu, 0xFF0000FFu));
    // 1: the bitmap's own transparency shows the paper through white.
    EXPECT_EQ(printOver(1), std::pair(0xFFFF0000u, 0xFF0000FFu));
    // 2: combined with the paper: white keeps the line, blue darkens it.
    EXPECT_EQ(printOver(2), std::pair(0xFFFF0000u, 0xFF000000u));
    // Values above 2 paint like 0.
    EXPECT_EQ(printOver(7), printOver(0));
}

} // namespace

} // namespace placed_pictures_test
