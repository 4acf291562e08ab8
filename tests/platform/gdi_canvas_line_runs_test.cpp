// One-pixel lines whose ends lie on the surface are stepped without cutting
// them to the clip; they must leave the pixels of the cut path. The same
// random lines are drawn on one canvas without a clip and on another in two
// passes through complementary clips of two rectangles each (which always
// take the cutting path), over the same noise, and the images compared.

#include "platform/gdi_canvas.h"

#include "support/gui_app.h"
#include "support/noise_image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include <random>

namespace gdi_canvas_line_runs_test {

using namespace platform;

namespace {

struct Line {
    int x1, y1, x2, y2;
    TColor colour;
    TPenMode mode;
    TPenStyle style;
};

std::vector<Line> RandomLines(unsigned seed, int w, int h, int count)
{
    std::mt19937 gen(seed);
    // Most lines short and inside, as a preview's ticks; some long, some
    // reaching past the edges.
    std::uniform_int_distribution<int> x(-20, w + 20), y(-20, h + 20), d(-12, 12), pick(0, 99);
    const TColor colours[] = {0x5A3CF0, 0xFFFFFF, 0x00FF00, 0x123456};
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i) {
        Line l;
        l.x1 = x(gen);
        l.y1 = y(gen);
        const bool longOne = pick(gen) < 20;
        l.x2 = longOne ? x(gen) : l.x1 + d(gen);
        l.y2 = longOne ? y(gen) : l.y1 + d(gen);
        l.colour = colours[size_t(pick(gen)) % 4];
        const int m = pick(gen);
        l.mode = m < 60 ? pmXor : (m < 80 ? pmNotXor : pmCopy);
        l.style = pick(gen) < 85 ? psSolid : psDot;
        lines.push_back(l);
    }
    return lines;
}

void Draw(GdiCanvas& c, const std::vector<Line>& lines)
{
    for (const Line& l : lines) {
        c.Pen.Color = l.colour;
        c.Pen.Mode = l.mode;
        c.Pen.Style = l.style;
        c.Pen.Width = 1;
        c.Brush.Style = bsClear;
        c.MoveTo(l.x1, l.y1);
        c.LineTo(l.x2, l.y2);
    }
}

} // namespace

TEST(LineRuns, LinesInsideTheSurfaceLeaveThePixelsOfTheCutPath)
{
    EnsureGuiApp();
    constexpr int w = 120, h = 90;
    // Columns 0-29 and 60-89, then 30-59 and 90-119: each pass a region of
    // two rectangles, together the whole surface once.
    const QRegion first = QRegion(0, 0, 30, h) | QRegion(60, 0, 30, h);
    const QRegion second = QRegion(30, 0, 30, h) | QRegion(90, 0, 30, h);
    ASSERT_EQ(first.rectCount(), 2);
    ASSERT_EQ(second.rectCount(), 2);
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const QImage before = NoiseImage(w, h, seed);
        QImage direct = before.copy(), cut = before.copy();
        const std::vector<Line> lines = RandomLines(seed * 31, w, h, 600);
        {
            GdiCanvas c(&direct);
            Draw(c, lines);
        }
        // Copy-mode lines drawn in two passes would lay a later line under
        // an earlier one where the passes differ; each line goes through
        // both clips before the next.
        {
            GdiCanvas c(&cut);
            for (const Line& l : lines) {
                c.SetClipRegion(first);
                Draw(c, {l});
                c.SetClipRegion(second);
                Draw(c, {l});
            }
        }
        ASSERT_NE(direct, before) << "the lines drew something";
        EXPECT_EQ(direct, cut) << "seed " << seed;
    }
}

} // namespace gdi_canvas_line_runs_test
