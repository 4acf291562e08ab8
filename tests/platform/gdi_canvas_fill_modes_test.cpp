// The NOT-XOR pen mode (a colour on white shows as itself, drawn twice it
// leaves white) for fills and lines, and the brushes of the GDI+ kinds, which
// blend by their alpha whatever the pen mode.

#include "platform/gdi_canvas.h"
#include "support/gui_app.h"

#include <QImage>

#include <memory>

#include <gtest/gtest.h>

namespace gdi_canvas_fill_modes_test {

namespace {

using namespace platform;

constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000;

QImage White(int w = 40, int h = 40)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFFFFFFFFu);
    return img;
}

QRgb Rgb(TColor c) { return TColorToRgb(c) & 0xFFFFFFu; }
QRgb At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

} // namespace

TEST(GdiCanvasNotXor, ColoursShowOnWhiteAndCancelWhenDrawnAgain)
{
    EnsureGuiApp();
    QImage img = White();
    GdiCanvas c(&img);
    c.Pen.Mode = pmNotXor;
    c.Pen.Style = psClear;
    c.Brush = TBrush(kRed, bsSolid);
    const QPolygon square({{5, 5}, {30, 5}, {30, 30}, {5, 30}});
    c.Polygon(square);
    EXPECT_EQ(At(img, 15, 15), Rgb(kRed));
    EXPECT_EQ(At(img, 2, 2), 0xFFFFFFu);
    // Blue over red: ~(blue ^ red) = green.
    c.Brush.Color = kBlue;
    c.Polygon(QPolygon({{20, 20}, {38, 20}, {38, 38}, {20, 38}}));
    EXPECT_EQ(At(img, 25, 25), 0x00FF00u);
    c.Brush.Color = kRed;
    c.Polygon(square);
    EXPECT_EQ(At(img, 10, 10), 0xFFFFFFu);
    // A line in the mode, pixel by pixel.
    c.Pen = TPen{kRed, 1, psSolid, pmNotXor};
    c.MoveTo(0, 1);
    c.LineTo(40, 1);
    EXPECT_EQ(At(img, 10, 1), Rgb(kRed));
    c.MoveTo(0, 1);
    c.LineTo(40, 1);
    EXPECT_EQ(At(img, 10, 1), 0xFFFFFFu);
}

TEST(GdiCanvasBrushes, GradientPatternAndTextureBlendWhateverThePenMode)
{
    EnsureGuiApp();
    for (TPenMode mode : {pmCopy, pmXor, pmNotXor}) {
        QImage img = White();
        GdiCanvas c(&img);
        c.Pen.Mode = mode;
        c.Pen.Style = psClear;
        TBrush g;
        g.Style = bsLinearGradient;
        g.GradientStart = QPointF(0, 0);
        g.GradientEnd = QPointF(39, 0);
        g.Stops = {{0, 0xFFFF0000u}, {1, 0xFF0000FFu}};
        c.Brush = g;
        c.Polygon(QPolygon({{0, 0}, {39, 0}, {39, 9}, {0, 9}}));
        // Red at the start, blue at the end, drawn over white as they are.
        EXPECT_GT(qRed(img.pixel(0, 5)), 240) << int(mode);
        EXPECT_LT(qBlue(img.pixel(0, 5)), 16) << int(mode);
        EXPECT_GT(qBlue(img.pixel(38, 5)), 240) << int(mode);
        EXPECT_LT(qGreen(img.pixel(20, 5)), 16) << int(mode);

        TBrush p;
        p.Style = bsPattern;
        p.Pattern = {0x80, 0, 0, 0, 0, 0, 0, 0};
        p.Fore = 0xFF000000u;
        p.Back = 0x00000000u; // see-through
        c.Brush = p;
        c.Polygon(QPolygon({{0, 16}, {39, 16}, {39, 31}, {0, 31}}));
        EXPECT_EQ(At(img, 16, 16), 0x000000u) << int(mode);
        EXPECT_EQ(At(img, 17, 16), 0xFFFFFFu) << int(mode);

        TBrush t;
        t.Style = bsTexture;
        auto tile = std::make_shared<QImage>(2, 1, QImage::Format_RGB32);
        tile->setPixel(0, 0, 0xFF00FF00u);
        tile->setPixel(1, 0, 0xFF0000FFu);
        t.Texture = tile;
        t.Wrap = wmTileFlipX;
        c.Brush = t;
        c.Polygon(QPolygon({{0, 34}, {39, 34}, {39, 39}, {0, 39}}));
        // Green, blue, then the mirror: blue, green.
        EXPECT_EQ(At(img, 0, 36), 0x00FF00u) << int(mode);
        EXPECT_EQ(At(img, 1, 36), 0x0000FFu) << int(mode);
        EXPECT_EQ(At(img, 2, 36), 0x0000FFu) << int(mode);
        EXPECT_EQ(At(img, 3, 36), 0x00FF00u) << int(mode);
    }
}

} // namespace gdi_canvas_fill_modes_test
