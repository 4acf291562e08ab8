// XOR figures laid again from the pixels of their first drawing must leave
// exactly what drawing each of them through Qt leaves: the same random
// figures are drawn on two canvases over the same noise, one keeping the
// figures' pixels and one drawing every figure anew, and the images compared.

#include "platform/gdi_canvas.h"

#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPolygon>
#include <QRegion>

#include <random>

namespace gdi_canvas_xor_stamps_test {

using namespace platform;

namespace {

struct Pair {
    QImage kept, plain;
    GdiCanvas withStamps, without;

    Pair(int w, int h, unsigned seed)
        : kept(w, h, QImage::Format_RGB32)
    {
        std::mt19937 gen(seed);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                kept.setPixel(x, y, 0xFF000000u | (gen() & 0xFFFFFF));
        plain = kept.copy();
        withStamps.begin(&kept);
        without.begin(&plain);
        without.SetXorStampsEnabled(false);
    }

    template <class F>
    void both(F&& f)
    {
        f(withStamps);
        f(without);
    }

    bool same() const
    {
        return kept.constBits() && plain.constBits() &&
               std::equal(kept.constBits(), kept.constBits() + kept.sizeInBytes(),
                          plain.constBits());
    }
};

// A few shapes, each drawn many times at random places (some reaching past
// the edges), with random pens, brushes and modes: the kept pixels are used
// for all but the first of each.
void DrawRandomFigures(Pair& p, std::mt19937& gen, int count)
{
    std::uniform_int_distribution<int> pos(-30, 230), size(1, 40), pick(0, 99);
    struct Shape {
        int w, h;
    };
    std::vector<Shape> shapes;
    for (int i = 0; i < 6; ++i)
        shapes.push_back({size(gen), size(gen)});
    const TColor colours[] = {0x5A3CF0, 0xFFFFFF, 0x00FF00, 0x123456};
    for (int i = 0; i < count; ++i) {
        const Shape s = shapes[size_t(pick(gen)) % shapes.size()];
        const int x = pos(gen), y = pos(gen);
        const int kind = pick(gen) % 4;
        const TColor colour = colours[size_t(pick(gen)) % 4];
        const TPenStyle style = pick(gen) < 70 ? psSolid : (pick(gen) < 50 ? psDot : psDash);
        const int width = kind == 0 ? 1 + pick(gen) % 2 : 2 + pick(gen) % 4;
        const bool solidBrush = pick(gen) < 30;
        const TPenMode mode = pick(gen) < 80 ? pmXor : pmNotXor;
        p.both([&](GdiCanvas& c) {
            c.Pen.Color = colour;
            c.Pen.Style = style;
            c.Pen.Width = width;
            c.Pen.Mode = mode;
            c.Brush.Style = solidBrush ? bsSolid : bsClear;
            c.Brush.Color = 0x208040;
            switch (kind) {
            case 0:
            case 1: c.Ellipse(x, y, x + s.w, y + s.h); break;
            case 2:
                c.MoveTo(x, y);
                c.LineTo(x + s.w - 20, y + s.h - 20);
                break;
            default:
                c.MoveTo(x, y);
                c.LineTo(x, y); // the wide pen's dot
                break;
            }
        });
    }
}

} // namespace

TEST(XorStamps, KeptFiguresLeaveThePixelsOfFiguresDrawnAnew)
{
    EnsureGuiApp();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        Pair p(200, 160, seed);
        const QImage before = p.kept.copy();
        std::mt19937 gen(seed * 7919);
        DrawRandomFigures(p, gen, 400);
        ASSERT_NE(p.kept, before) << "the figures drew something";
        EXPECT_TRUE(p.same()) << "seed " << seed;
        // The same figures again take every one of them away.
        std::mt19937 again(seed * 7919);
        DrawRandomFigures(p, again, 400);
        EXPECT_TRUE(p.same()) << "seed " << seed;
        EXPECT_EQ(p.kept, before) << "seed " << seed;
    }
}

TEST(XorStamps, ClippedAndTurnedAwayFiguresAreDrawnAsBefore)
{
    EnsureGuiApp();
    Pair p(120, 90, 9);
    std::mt19937 gen(17);
    // First kept without a clip, then met again under a clip region: the
    // clip must cut what is laid exactly as it cuts a drawing.
    DrawRandomFigures(p, gen, 100);
    p.both([](GdiCanvas& c) {
        c.SetClipRegion(QRegion(10, 10, 50, 40) + QRegion(70, 30, 30, 50));
    });
    std::mt19937 again(17);
    DrawRandomFigures(p, again, 100);
    EXPECT_TRUE(p.same());
    p.both([](GdiCanvas& c) { c.ResetClip(); });
    std::mt19937 third(17);
    DrawRandomFigures(p, third, 100);
    EXPECT_TRUE(p.same());
}

TEST(XorStamps, ChangingTheToolsBetweenEqualFiguresChangesWhatIsLaid)
{
    EnsureGuiApp();
    // One ellipse shape in turn with every pen colour, width and style and
    // both brushes, at two places each: a kept figure never stands in for
    // one drawn with other tools.
    Pair p(100, 60, 3);
    int place = 0;
    for (TColor colour : {TColor(0x0000FF), TColor(0x00FF00)})
        for (int width : {1, 2, 3})
            for (TPenStyle style : {psSolid, psDot})
                for (TBrushStyle brush : {bsClear, bsSolid})
                    for (int k = 0; k < 2; ++k, ++place) {
                        const int x = 5 + (place * 13) % 70, y = 5 + (place * 7) % 30;
                        p.both([&](GdiCanvas& c) {
                            c.Pen.Mode = pmXor;
                            c.Pen.Color = colour;
                            c.Pen.Width = width;
                            c.Pen.Style = style;
                            c.Brush.Style = brush;
                            c.Brush.Color = 0x804020;
                            c.Ellipse(x, y, x + 21, y + 15);
                        });
                        ASSERT_TRUE(p.same()) << place;
                    }
}

TEST(XorStamps, MoreFiguresThanAreKeptStillLeaveTheDrawnPixels)
{
    EnsureGuiApp();
    // Thousands of ellipses of different sizes between repeats of two small
    // ones: the kept figures are let go more than once while the two are
    // laid in turn, and what is laid must never be a figure let go.
    Pair p(160, 120, 5);
    int n = 0;
    for (int w = 2; w <= 72; ++w)
        for (int h = 2; h <= 72; ++h, ++n) {
            const int x = (n * 37) % 100, y = (n * 53) % 60;
            p.both([&](GdiCanvas& c) {
                c.Pen.Mode = pmXor;
                c.Pen.Color = 0x3060C0;
                c.Pen.Width = 1 + n % 2;
                c.Pen.Style = psSolid;
                c.Brush.Style = bsClear;
                c.Ellipse(x, y, x + w, y + h);
                c.Ellipse(x + 3, y + 5, x + 14, y + 13);
                c.MoveTo(x + 1, y + 2);
                c.LineTo(x + 11, y + 2);
            });
        }
    EXPECT_TRUE(p.same());
}

TEST(XorStamps, FiguresLaidAgainLeaveThePixelsOfFiguresDrawnAnew)
{
    EnsureGuiApp();
    // Wide lines and ellipses taken in turn (more of them than the canvas
    // keeps at hand), each repeated at places inside, across and past the
    // edges, under a clip for a while, with the tools changed between equal
    // figures: a figure laid again never stands in for one cut by an edge
    // or the clip, or drawn with other tools, and a line leaves the pen
    // where it ends.
    Pair p(120, 90, 11);
    struct Run {
        int dx, dy, width;
        bool ellipse;
    };
    const Run runs[] = {{14, 0, 2, false}, {15, 0, 2, false}, {0, 9, 2, false},
                        {0, -9, 2, false}, {12, 12, 1, true},  {7, 5, 3, false},
                        {13, 12, 2, true}, {-12, 0, 2, false}};
    const TColor colours[] = {0x30A0F0, 0x30A0F1};
    std::mt19937 gen(23);
    std::uniform_int_distribution<int> pos(-20, 130), pick(0, 99);
    for (int i = 0; i < 1500; ++i) {
        const Run& r = runs[size_t(i) % std::size(runs)];
        const int x = pos(gen), y = pos(gen) * 3 / 4;
        const TColor colour = colours[pick(gen) < 90 ? 0 : 1];
        const TPenMode mode = pick(gen) < 90 ? pmXor : pmNotXor;
        const TBrushStyle brush = pick(gen) < 95 ? bsClear : bsSolid;
        const bool clip = i >= 500 && i < 800;
        p.both([&](GdiCanvas& c) {
            if (clip != c.HasClip()) {
                if (clip)
                    c.SetClipRegion(QRegion(10, 10, 60, 50) + QRegion(40, 40, 70, 40));
                else
                    c.ResetClip();
            }
            c.Pen.Color = colour;
            c.Pen.Mode = mode;
            c.Pen.Width = r.width;
            c.Pen.Style = psSolid;
            c.Brush.Style = brush;
            c.Brush.Color = 0x208040;
            if (r.ellipse) {
                c.Ellipse(x, y, x + r.dx, y + r.dy);
                return;
            }
            c.MoveTo(x, y);
            c.LineTo(x + r.dx, y + r.dy);
        });
        ASSERT_TRUE(p.same()) << "figure " << i;
        if (!r.ellipse) {
            ASSERT_EQ(p.withStamps.PenPos(), QPoint(x + r.dx, y + r.dy));
        }
    }
}

} // namespace gdi_canvas_xor_stamps_test
