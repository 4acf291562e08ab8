// World segments: clipped to the view window in world coordinates, then
// drawn with their line types. The view is one pixel per millimetre from
// (0, 0) to (40, 20) on a 64 x 32 buffer, so world y = 10 is pixel row 22 and
// what the clipping cut off would still show beyond column 40.

#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace segments_draw_test {

namespace {

using Runs = std::vector<std::pair<int, int>>; // inclusive pixel runs

struct SegmentsTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};

    static constexpr QRgb kBlack = 0xFF000000u;

    void SetUp() override
    {
        box.Resize(64, 32);
        Clear();
        box.mm = 1;
        box.Fbairitu = 1;
        box.left_x = 0;
        box.left_y = 0;
        box.Right_x = 40;
        box.Right_y = 20;
        box.FDi2D_han = false;
        box.FDi2Dsai_han = false;
    }

    void Clear()
    {
        box.backBuffer.fill(kBlack);
        box.FCanvas.Pen = platform::TPen{};
        box.FCanvas.Pen.Color = 0xFFFFFF;
    }

    std::string Row(int y) const
    {
        std::string s;
        for (int x = 0; x < box.backBuffer.width(); ++x)
            s += box.backBuffer.pixel(x, y) == kBlack ? '.' : '#';
        return s;
    }

    // Rows that the Direct2D flavour may light for a line on row y.
    std::string Columns() const
    {
        std::string s;
        for (int x = 0; x < box.backBuffer.width(); ++x) {
            bool lit = false;
            for (int y = 0; y < box.backBuffer.height(); ++y)
                lit = lit || box.backBuffer.pixel(x, y) != kBlack;
            s += lit ? '#' : '.';
        }
        return s;
    }

    bool Blank() const
    {
        for (int y = 0; y < box.backBuffer.height(); ++y)
            for (int x = 0; x < box.backBuffer.width(); ++x)
                if (box.backBuffer.pixel(x, y) != kBlack)
                    return false;
        return true;
    }

    static std::string Expected(const Runs& runs, int width = 64)
    {
        std::string s(static_cast<size_t>(width), '.');
        for (auto [a, b] : runs)
            for (int x = std::min(a, b); x <= std::max(a, b); ++x)
                s[static_cast<size_t>(x)] = '#';
        return s;
    }
};

} // namespace

TEST_F(SegmentsTest, ClippedSegmentsStartTheirPatternAtTheFirstClippedEnd)
{
    struct Case {
        double x1, x2;
        Runs runs;
        const char* why;
    };
    const Case cases[] = {
        {10, 100, {{10, 13}, {17, 20}, {24, 27}, {31, 34}, {38, 39}}, "second end cut at the right edge"},
        {100, 10, {{40, 37}, {33, 30}, {26, 23}, {19, 16}, {12, 11}}, "first end moved to the right edge"},
        // Both ends outside: the first end's ray crossed the edges, so the
        // clipped segment runs from the second crossing (left) to the first.
        {-50, 100, {{0, 3}, {7, 10}, {14, 17}, {21, 24}, {28, 31}, {35, 39}}, "through, left to right"},
        {100, -50, {{40, 37}, {33, 30}, {26, 23}, {19, 16}, {12, 9}, {5, 1}}, "through, right to left"},
        // The first end's ray (500000 long) reaches no edge from that far:
        // the clipped segment runs from the first crossing (right).
        {-1e12, 1e12, {{40, 37}, {33, 30}, {26, 23}, {19, 16}, {12, 9}, {5, 1}}, "ends 1e12 pixels away"},
    };
    for (const Case& c : cases) {
        Clear();
        box.SenTos(c.x1, 10, c.x2, 10, 2, box.FCanvas);
        EXPECT_EQ(Row(22), Expected(c.runs)) << "SenTos: " << c.why;

        Clear();
        box.SenTos2a(c.x1, 10, c.x2, 10, 2);
        EXPECT_EQ(Row(22), Expected(c.runs)) << "SenTos2a: " << c.why;

        Clear();
        box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
            box.SenTos2d(c.x1, 10, c.x2, 10, 2, d2);
        });
        // Direct2D lines cover the span between their ends: a dash from 40
        // to 36 lights 36 .. 39 where the GDI lights 40 .. 37.
        const bool leftward = c.runs.front().first > c.runs.front().second;
        Runs d2 = c.runs;
        if (leftward)
            for (auto& [a, b] : d2) {
                --a;
                --b;
            }
        EXPECT_EQ(Columns(), Expected(d2)) << "SenTos2d: " << c.why;
    }
}

TEST_F(SegmentsTest, SegmentsOutsideTheViewDrawNothingUnlessUnclipped)
{
    for (const std::array<double, 4>& s : {std::array{50.0, 10.0, 60.0, 10.0},
                                           std::array{-30.0, -5.0, 70.0, -1.0},
                                           std::array{45.0, -100.0, 45.0, 100.0}}) {
        const double x1 = s[0], y1 = s[1], x2 = s[2], y2 = s[3];
        Clear();
        box.SenTos(x1, y1, x2, y2, 1, box.FCanvas);
        box.SenTos2(x1, y1, x2, y2, 1, box.FCanvas);
        box.SenTos2a(x1, y1, x2, y2, 1);
        box.Direct2DPass(
            [&](platform::Direct2DCanvas& d2) { box.SenTos2d(x1, y1, x2, y2, 1, d2); });
        EXPECT_TRUE(Blank()) << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
    // The unclipped form draws it regardless (the buffer is wider than the view).
    box.SenTod(50, 10, 60, 10, box.FCanvas);
    EXPECT_EQ(Row(22), Expected({{50, 59}}));
    EXPECT_EQ(box.FCanvas.PenPos(), QPoint(60, 22));
}

TEST_F(SegmentsTest, VisibilityTestKeepsSegmentsThatMeetTheView)
{
    // One end inside, the other outside above: cut at the top edge (row 12).
    box.SenTos2(5, 15, 5, 40, 1, box.FCanvas);
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(box.backBuffer.pixel(5, y) != kBlack, y > 12 && y <= 17) << "row " << y;
}

TEST_F(SegmentsTest, UnclippedSegmentsKeepTheirDirectionFromFarAway)
{
    // (20, 10) is pixel (20, 22); the far end lies 1e12 pixels right and 3e12
    // up. Saturating the far end's pixels would turn the line to a diagonal.
    box.SenTod(20, 10, 20 + 1e12, 10 + 3e12, box.FCanvas);
    for (auto [x, y] : {std::pair{20, 22}, std::pair{21, 19}, std::pair{22, 16}, std::pair{23, 13}})
        EXPECT_NE(box.backBuffer.pixel(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(box.backBuffer.pixel(23, 19), kBlack) << "not the diagonal";

    Clear();
    box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
        box.SenTod2d(-1e12, 10, 1e12, 10, d2);
    });
    EXPECT_EQ(Columns(), std::string(64, '#'));

    // Numbers that are none draw nothing.
    Clear();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    box.SenTod(nan, 10, 30, 10, box.FCanvas);
    box.SenTos(nan, 10, 30, 10, 2, box.FCanvas);
    box.SenToss2dd(nan, 10, 30, 10, 1, 1, 0xFFFFFF);
    EXPECT_TRUE(Blank());
}

TEST_F(SegmentsTest, PixelConversionFloorsAndMovesThePen)
{
    box.MoveTod(0, 0);
    EXPECT_EQ(box.FCanvas.PenPos(), QPoint(0, 32));
    box.MoveTod(-0.1, 0.5);
    EXPECT_EQ(box.FCanvas.PenPos(), QPoint(-1, 32)) << "floor, not truncation";
    box.MoveTod(10, 10);
    box.LineTod(14, 10);
    EXPECT_EQ(Row(22), Expected({{10, 13}}));
    EXPECT_EQ(box.FCanvas.PenPos(), QPoint(14, 22));
}

TEST_F(SegmentsTest, LinesAcrossTheViewReachTheEdgeLines)
{
    // Horizontal: from the left edge line to the right one, in the given
    // colour and width on FCanvas.
    box.SenToss2dd(5, 10, 6, 10, 1, 1, 0x0000FF);
    EXPECT_EQ(Row(22), Expected({{0, 39}}));
    EXPECT_EQ(box.backBuffer.pixel(3, 22), platform::TColorToRgb(0x0000FF));
    EXPECT_EQ(box.FCanvas.Pen.Color, 0x0000FFu);
    EXPECT_EQ(box.FCanvas.Pen.Style, platform::psSolid);

    // Vertical: from the bottom edge line (row 32) to the top one (row 12).
    Clear();
    box.SenToss2dd(10, 5, 10, 6, 1, 1, 0xFFFFFF);
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(box.backBuffer.pixel(10, y) != kBlack, y > 12) << "row " << y;

    // With a line type the pattern starts on the first edge line.
    Clear();
    box.SenToss2dd(30, 10, 31, 10, 2, 1, 0xFFFFFF);
    EXPECT_EQ(Row(22), Expected({{0, 3}, {7, 10}, {14, 17}, {21, 24}, {28, 31}, {35, 39}}));

    // A zero-length segment is drawn as it is: nothing to see.
    Clear();
    box.SenToss2dd(5, 5, 5, 5, 1, 1, 0xFFFFFF);
    EXPECT_TRUE(Blank());
}

TEST_F(SegmentsTest, NearlyHorizontalLinesAcrossTheViewNeitherHangNorBend)
{
    const auto t0 = std::chrono::steady_clock::now();
    // The edge lines y = 0 and y = 20 are met 4e8 mm away on either side.
    box.SenToss2dd(0, 10, 40, 10 + 1e-6, 2, 1, 0xFFFFFF);
    box.FDi2D_han = true;
    box.SenToss2dd(0, 12, 40, 12 + 1e-9, 1, 1, 0xFFFFFF);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 2.0);
    const std::string dashed = Row(22);
    EXPECT_GT(std::count(dashed.begin(), dashed.end(), '#'), 25) << dashed;
    EXPECT_LT(std::count(dashed.begin(), dashed.end(), '#'), 45) << dashed;
    EXPECT_EQ(Row(21), std::string(64, '.'));
    EXPECT_EQ(Row(23), std::string(64, '.'));
    // The solid one on row 20 (or on 19, its pixel centres lie between).
    const std::string solid = Row(20) == std::string(64, '.') ? Row(19) : Row(20);
    EXPECT_EQ(solid, std::string(64, '#'));
}

TEST_F(SegmentsTest, LinesAcrossTheViewThroughDirect2D)
{
    box.FCanvas.Pen.Color = 0x00FF00;
    box.FDi2D_han = true;
    box.SenToss2dd(5, 10, 6, 10, 1, 1, 0x0000FF);
    EXPECT_EQ(box.FCanvas.Pen.Color, 0x00FF00u) << "the pass has a pen of its own";
    std::string cols = Columns();
    EXPECT_EQ(cols, Expected({{0, 39}}));

    // Aliased: only the pen's colour; antialiased: blended edges.
    auto colours = [&] {
        std::set<QRgb> seen;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                seen.insert(box.backBuffer.pixel(x, y));
        return seen;
    };
    Clear();
    box.SenToss2dd(10, 5, 17, 6, 1, 1, 0xFFFFFF);
    EXPECT_EQ(colours().size(), 2u);
    Clear();
    box.FDi2Dsai_han = true;
    box.SenToss2dd(10, 5, 17, 6, 1, 1, 0xFFFFFF);
    EXPECT_GT(colours().size(), 2u);

    // XOR drawing stays aliased and undoes itself.
    Clear();
    box.FCanvas.Pen.Mode = platform::pmXor;
    box.SenToss2dd(10, 5, 17, 6, 1, 1, 0xFFFFFF);
    EXPECT_EQ(colours().size(), 2u);
    box.SenToss2dd(10, 5, 17, 6, 1, 1, 0xFFFFFF);
    EXPECT_TRUE(Blank());
}

} // namespace segments_draw_test
