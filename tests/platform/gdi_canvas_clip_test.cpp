// A clip region set again after the clip was taken off: every later drawing
// keeps to the new region, on both flavours, as the first one did.

#include "platform/gdi_canvas.h"

#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace gdi_canvas_clip_test {

using namespace platform;

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

// The pixels of `img` painted in `c` that lie outside `region`, as text;
// empty when there are none.
std::string PaintedOutside(const QImage& img, TColor c, const QRegion& region)
{
    int n = 0;
    QRect where;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (RgbToTColor(img.pixel(x, y)) == c && !region.contains(QPoint(x, y))) {
                ++n;
                where |= QRect(x, y, 1, 1);
            }
    if (n == 0)
        return {};
    std::ostringstream out;
    out << n << " pixels outside the clip, within x " << where.left() << ".." << where.right()
        << ", y " << where.top() << ".." << where.bottom();
    return out.str();
}

// A fill of the whole 64 x 48 surface in colour c.
using Fill = std::function<void(GdiCanvas&, TColor)>;

void Direct2DFill(GdiCanvas& canvas, TColor c, TAntialiasMode aa)
{
    Direct2DCanvas d2(canvas);
    d2.AntialiasMode = aa;
    d2.Pen.Mode = pmCopy;
    d2.Brush.Style = bsSolid;
    d2.Brush.Color = c;
    d2.BeginDraw();
    d2.FillRectangle(QRectF(0, 0, 64, 48));
    d2.EndDraw();
}

} // namespace

TEST(GdiCanvasClip, AClipSetAgainAfterResetHoldsForEveryFill)
{
    EnsureGuiApp();
    const std::pair<const char*, Fill> fills[] = {
        {"Direct2D, aliased", [](GdiCanvas& g, TColor c) { Direct2DFill(g, c, amAliased); }},
        {"Direct2D, smoothed", [](GdiCanvas& g, TColor c) { Direct2DFill(g, c, amPerPrimitive); }},
        {"GDI rectangle",
         [](GdiCanvas& g, TColor c) {
             g.Pen.Style = psClear;
             g.Brush.Style = bsSolid;
             g.Brush.Color = c;
             g.Rectangle(0, 0, 65, 49);
         }},
        {"GDI fill",
         [](GdiCanvas& g, TColor c) {
             g.Brush.Style = bsSolid;
             g.Brush.Color = c;
             g.FillRect(0, 0, 64, 48);
         }},
    };
    // An L of two rectangles: its bounding box holds pixels outside it.
    const QRegion first = QRegion(4, 4, 10, 30) + QRegion(4, 30, 40, 8);
    const QRegion second = QRegion(30, 2, 20, 10) + QRegion(20, 10, 10, 30);
    for (const auto& [name, fill] : fills) {
        SCOPED_TRACE(name);
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(Qt::white);
        GdiCanvas canvas(&img);
        // A repaint of one part of the window, the clip taken off, and the
        // whole window drawn as a full redraw does.
        canvas.SetClipRegion(first);
        fill(canvas, kRed);
        canvas.ResetClip();
        EXPECT_EQ(PaintedOutside(img, kRed, first), "");
        fill(canvas, clWhite);
        // The repaint of another part.
        canvas.SetClipRegion(second);
        fill(canvas, kBlue);
        canvas.ResetClip();
        EXPECT_EQ(PaintedOutside(img, kBlue, second), "");
        EXPECT_EQ(PaintedOutside(img, clWhite, QRegion(0, 0, 64, 48) - second), "");
    }
}

// A partial repaint's clip dropped, and the next stroke with the same wide
// pen drawn where the clip was not: the stroke is drawn whole, as with a pen
// set afresh (the painter must not keep filling through the dropped clip).
TEST(GdiCanvasClip, AStrokeAfterTheClipIsDroppedIsDrawnWhole)
{
    EnsureGuiApp();
    // Two rectangles: a region the engine keeps as spans of its own.
    const QRegion clip = QRegion(4, 4, 20, 12) + QRegion(30, 8, 10, 20);
    for (const int width : {1, 2, 4}) {
        for (const TPenMode mode : {pmCopy, pmXor}) {
          for (const TPenStyle style : {psSolid, psDash}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", mode " << int(mode)
                                            << ", style " << int(style));
            QImage img(64, 48, QImage::Format_RGB32);
            img.fill(Qt::white);
            GdiCanvas canvas(&img);
            canvas.Pen.Color = kRed;
            canvas.Pen.Width = width;
            canvas.Pen.Mode = mode;
            canvas.Pen.Style = style;
            canvas.SetClipRegion(clip);
            canvas.MoveTo(6, 10);
            canvas.LineTo(20, 10);
            canvas.ResetClip();
            QImage alone(64, 48, QImage::Format_RGB32);
            alone.fill(Qt::white);
            {
                GdiCanvas fresh(&alone);
                fresh.Pen = canvas.Pen;
                fresh.MoveTo(6, 10);
                fresh.LineTo(20, 10);
                fresh.MoveTo(10, 30);
                fresh.LineTo(60, 30);
            }
            const QImage before = img.copy();
            canvas.MoveTo(10, 30);
            canvas.LineTo(60, 30);
            canvas.end();
            EXPECT_NE(img, before) << "nothing drawn outside the dropped clip";
            EXPECT_EQ(img, alone);
          }
        }
    }
}

// The clip is dropped in the middle of a Direct2D pass with a matrix of its
// own: what is drawn afterwards still goes through that matrix, exactly as
// on a canvas that never had a clip.
TEST(GdiCanvasClip, AMatrixSetBeforeTheClipIsDroppedStillHolds)
{
    EnsureGuiApp();
    const QTransform matrix(2, 0, 0, 1.5, 3, 4);
    const auto draw = [&](GdiCanvas& canvas, bool clipped) {
        Direct2DCanvas d2(canvas);
        d2.AntialiasMode = amAliased;
        d2.Pen.Color = kRed;
        d2.Pen.Width = 2;
        d2.BeginDraw();
        d2.SetTransform(matrix);
        if (clipped)
            canvas.SetClipRegion(QRegion(0, 0, 64, 48));
        d2.DrawLine(QPointF(2, 3), QPointF(20, 3));
        if (clipped)
            canvas.ResetClip();
        d2.DrawLine(QPointF(2, 20), QPointF(25, 24));
        d2.EndDraw();
    };
    QImage img(64, 48, QImage::Format_RGB32), alone(64, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    alone.fill(Qt::white);
    {
        GdiCanvas canvas(&img);
        draw(canvas, true);
    }
    {
        GdiCanvas canvas(&alone);
        draw(canvas, false);
    }
    EXPECT_EQ(img, alone);
}

// Lines of every direction, solid, dashed and in XOR, and Direct2D
// polylines, drawn through a clip region of hundreds of small pieces in many
// bands (the places of texts a repaint redraws): each pixel inside the
// region is what the same lines give without a clip, and none is drawn
// outside it.
TEST(GdiCanvasClip, LinesThroughARegionOfManyPiecesKeepEveryPixelInside)
{
    EnsureGuiApp();
    QRegion region;
    for (int i = 0; i < 300; ++i)
        region += QRect((i * 37) % 190, (i * 53) % 140, 3 + i % 7, 2 + i % 5);
    ASSERT_GT(region.rectCount(), 300);
    const auto draw = [](GdiCanvas& c, TPenStyle style, TPenMode mode) {
        c.Pen.Style = style;
        c.Pen.Mode = mode;
        c.Pen.Color = kRed;
        c.Pen.Width = 1;
        for (int i = 0; i < 60; ++i) {
            c.MoveTo((i * 29) % 200, (i * 17) % 150);
            c.LineTo((i * 71 + 13) % 200 - 20, (i * 43 + 7) % 150 + (i % 3 == 0 ? 0 : -10));
        }
        c.MoveTo(-50, 75);
        c.LineTo(260, 75); // across, from outside to outside
        c.MoveTo(100, -40);
        c.LineTo(100, 200); // down, the same
    };
    // The same lines as the pieces of Direct2D polylines, which go out pixel
    // by pixel.
    const auto drawPieces = [](GdiCanvas& c) {
        Direct2DCanvas d2(c);
        d2.AntialiasMode = amAliased;
        d2.Pen.Mode = pmCopy;
        d2.Pen.Style = psSolid;
        d2.Pen.Color = kRed;
        d2.Pen.Width = 1;
        d2.BeginDraw();
        for (int i = 0; i < 60; ++i)
            d2.DrawGeometry(QPolygonF{QPointF((i * 29) % 200, (i * 17) % 150),
                                      QPointF((i * 71 + 13) % 200, (i * 43 + 7) % 150),
                                      QPointF((i * 13 + 50) % 200, (i * 31 + 3) % 150)},
                            false);
        d2.EndDraw();
    };
    for (const auto& [style, mode] : {std::pair{psSolid, pmCopy}, std::pair{psDash, pmCopy},
                                      std::pair{psSolid, pmXor}, std::pair{psClear, pmCopy}}) {
        SCOPED_TRACE(style == psClear ? 99 : int(style) * 10 + int(mode));
        QImage whole(200, 150, QImage::Format_RGB32), clipped(200, 150, QImage::Format_RGB32);
        for (QImage* img : {&whole, &clipped}) {
            img->fill(Qt::black);
            GdiCanvas c(img);
            if (img == &clipped)
                c.SetClipRegion(region);
            if (style == psClear)
                drawPieces(c);
            else
                draw(c, style, mode);
            c.end();
        }
        int inside = 0, painted = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool in = region.contains(QPoint(x, y));
                const QRgb want = in ? whole.pixel(x, y) : qRgb(0, 0, 0);
                inside += in && whole.pixel(x, y) != qRgb(0, 0, 0);
                painted += whole.pixel(x, y) != qRgb(0, 0, 0);
                ASSERT_EQ(clipped.pixel(x, y), want) << "at " << x << ", " << y;
            }
        EXPECT_GT(inside, 100) << "lines cross the pieces";
        EXPECT_GT(painted, inside) << "and pass outside them";
    }
}

} // namespace gdi_canvas_clip_test
