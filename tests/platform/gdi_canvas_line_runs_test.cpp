// One-pixel lines whose ends lie in the one clip rectangle (the surface, or a
// clip of one rectangle) are stepped without cutting them to it, the solid
// ones with their colour kept while the pen stays; they must leave the
// pixels of the cut path. The same random lines (colours, pen modes and
// styles changing from line to line) are drawn on one canvas with that clip
// and on another in two passes through complementary clips of two
// rectangles each (which always take the cutting path), over the same
// noise, and the images compared.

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

TEST(LineRuns, LinesInsideTheClipLeaveThePixelsOfTheCutPath)
{
    EnsureGuiApp();
    constexpr int w = 120, h = 90;
    // The stepped lines' one clip rectangle: the whole surface, or a
    // rectangle within it. The cut path draws each line through two clips of
    // several rectangles each that together make that rectangle once.
    struct Case {
        const char* name;
        QRect clip; // empty: no clip set
        QRegion first, second;
    };
    const Case cases[] = {
        {"no clip", QRect(), QRegion(0, 0, 30, h) | QRegion(60, 0, 30, h),
         QRegion(30, 0, 30, h) | QRegion(90, 0, 30, h)},
        {"one rectangle", QRect(13, 7, 90, 70), QRegion(13, 7, 40, 70) | QRegion(73, 7, 30, 40),
         QRegion(53, 7, 20, 70) | QRegion(73, 47, 30, 30)},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        ASSERT_GE(cs.first.rectCount(), 2);
        ASSERT_GE(cs.second.rectCount(), 2);
        ASSERT_TRUE((cs.first & cs.second).isEmpty());
        ASSERT_EQ((cs.first | cs.second), cs.clip.isEmpty() ? QRegion(0, 0, w, h) : QRegion(cs.clip));
        for (unsigned seed = 1; seed <= 6; ++seed) {
            const QImage before = NoiseImage(w, h, seed);
            QImage direct = before.copy(), cut = before.copy();
            const std::vector<Line> lines = RandomLines(seed * 31, w, h, 600);
            {
                GdiCanvas c(&direct);
                if (!cs.clip.isEmpty())
                    c.SetClipRegion(QRegion(cs.clip));
                Draw(c, lines);
            }
            // Copy-mode lines drawn in two passes would lay a later line
            // under an earlier one where the passes differ; each line goes
            // through both clips before the next.
            {
                GdiCanvas c(&cut);
                for (const Line& l : lines) {
                    c.SetClipRegion(cs.first);
                    Draw(c, {l});
                    c.SetClipRegion(cs.second);
                    Draw(c, {l});
                }
            }
            ASSERT_NE(direct, before) << "the lines drew something";
            EXPECT_EQ(direct, cut) << "seed " << seed;
        }
    }
}

// A stepped line counts as one drawing when it has pixels, as the cut path
// counts it, and one of no length as none; the pen's position moves either way.
TEST(LineRuns, SteppedLinesCountAsTheyDraw)
{
    EnsureGuiApp();
    QImage surface = NoiseImage(40, 30, 2);
    GdiCanvas c(&surface);
    c.Pen.Mode = pmXor;
    c.MoveTo(5, 5);
    const std::uint64_t before = c.Drawings();
    c.LineTo(5, 5);
    EXPECT_EQ(c.Drawings(), before);
    c.LineTo(12, 9);
    EXPECT_EQ(c.Drawings(), before + 1);
    EXPECT_EQ(c.PenPos(), QPoint(12, 9));
}

} // namespace gdi_canvas_line_runs_test
