// An XOR figure drawn twice on one canvas must take itself off, whatever
// the canvas drew before it: a preview is wiped by drawing it again, and a
// figure whose pixels depend on an earlier, larger one leaves a residue.

#include "platform/gdi_canvas.h"

#include "support/gui_app.h"
#include "support/noise_image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPolygon>

#include <random>

namespace gdi_canvas_xor_twice_test {

using namespace platform;

namespace {

// Random XOR and NOT-XOR figures of every kind the canvas draws with a pen
// mode, some reaching past the edges, thin, wide, dotted and dashed, with
// clear and solid brushes; many repeat, so kept stamps are laid as well.
void XorFigures(GdiCanvas& c, unsigned seed, int count, int w, int h)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> px(-40, w + 40), py(-40, h + 40), size(0, 45), pick(0, 99);
    const TColor colours[] = {0x5A3CF0, 0xFFFFFF, 0x00FF00, 0x123456, 0x000000};
    for (int i = 0; i < count; ++i) {
        const int x = px(gen), y = py(gen), sw = size(gen), sh = size(gen);
        c.Pen.Color = colours[size_t(pick(gen)) % 5];
        const int st = pick(gen);
        c.Pen.Style = st < 60 ? psSolid : st < 80 ? psDot : psDash;
        c.Pen.Width = pick(gen) < 70 ? 1 : 2 + pick(gen) % 4;
        c.Pen.Mode = pick(gen) < 70 ? pmXor : pmNotXor;
        c.Brush.Style = pick(gen) < 25 ? bsSolid : bsClear;
        c.Brush.Color = 0x208040;
        switch (pick(gen) % 9) {
        case 0: c.MoveTo(x, y), c.LineTo(x + sw - 20, y + sh - 20); break;
        case 1: c.MoveTo(x, y), c.LineTo(x + 3 * sw, y); break;
        case 2: c.Ellipse(x, y, x + sw, y + sh); break;
        case 3: c.Rectangle(x, y, x + sw, y + sh); break;
        case 4: c.Polyline(QPolygon({QPoint(x, y), QPoint(x + sw, y + 5), QPoint(x + 3, y + sh)})); break;
        case 5: c.Polygon(QPolygon({QPoint(x, y), QPoint(x + sw, y + sh / 2), QPoint(x + 2, y + sh)})); break;
        case 6: c.Arc(x, y, x + sw + 4, y + sh + 4, x, y, x + sw, y + sh); break;
        case 7: c.RoundRect(x, y, x + sw + 6, y + sh + 6, 8, 6); break;
        default: c.MoveTo(x, y), c.LineTo(x, y); break; // a wide pen's dot
        }
    }
    c.Pen.Mode = pmCopy;
}

} // namespace

TEST(XorTwice, XorFiguresDrawnTwiceOnOneCanvasTakeThemselvesOff)
{
    // The pixels of a figure must not depend on what the canvas drew before
    // (a dotted ellipse past the edge came out with its dots elsewhere once
    // a larger figure had been drawn), or a preview wiped by drawing it
    // again leaves a residue.
    EnsureGuiApp();
    for (const bool stamps : {false, true}) {
        const QImage before = NoiseImage(33, 70, 2);
        QImage img = before.copy();
        GdiCanvas c(&img);
        c.SetXorStampsEnabled(stamps);
        XorFigures(c, 2, 300, 33, 70);
        ASSERT_NE(img, before);
        XorFigures(c, 2, 300, 33, 70);
        EXPECT_EQ(img, before) << "stamps " << stamps;
    }
}

} // namespace gdi_canvas_xor_twice_test
