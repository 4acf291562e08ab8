// The text frame: its shape by size and angle, and the cut of its base line
// to the clip window.

#include "canvas/text/text_frame.h"

#include <gtest/gtest.h>

namespace text_frame_test {

namespace {

using canvas::TextFrameKind;

// The clip window is fixed at 0..100 by 0..50, and the expected values below are worked out
// against it. rayLength keeps its default, so a test that needs another length or a wider window
// must set it on the result.
canvas::TextFrameInput Input(double X, double Y, double sX, double sY, double kakudo, double d,
                             double s, int32_t yokotate = 0)
{
    canvas::TextFrameInput in;
    in.X = X;
    in.Y = Y;
    in.sX = sX;
    in.sY = sY;
    in.kakudo = kakudo;
    in.d = d;
    // s alone picks the frame's size class and is not derived from d here, so a case can change
    // the class without moving the expected coordinates.
    in.s = s;
    in.yokotate = yokotate;
    in.wx1 = 0;
    in.wy1 = 0;
    in.wx2 = 100;
    in.wy2 = 50;
    return in;
}

TEST(TextFrameShape, SizeClassesAtTheAxisAngles)
{
    // The base line stays (10,10)-(30,10) while kakudo varies, so the angle alone decides which
    // way the height d = 2 goes. A bar moves by half of it: y = 11 at 0 degrees, x from 9 to 29 at
    // 90. A box takes all of it on one corner: y2 = 12 at 0 and 8 at 180, x1 = 8 at 90 and 12 at
    // 270. 359.995 counts as 0.
    struct Case {
        double kakudo, s;
        TextFrameKind kind;
        double x1, y1, x2, y2;
    } cases[] = {
        {0, 0.0009, TextFrameKind::None, 0, 0, 0, 0},
        {0, 0.001, TextFrameKind::ThinBar, 10, 11, 30, 11},
        {0, 0.04, TextFrameKind::ThinBar, 10, 11, 30, 11},
        {0, 0.05, TextFrameKind::ThickBar, 10, 11, 30, 11},
        {0, 0.32, TextFrameKind::Box, 10, 10, 30, 12},
        {359.995, 0.5, TextFrameKind::Box, 10, 10, 30, 12},
        {90, 0.2, TextFrameKind::ThickBar, 9, 10, 29, 10},
        {90, 0.5, TextFrameKind::Box, 8, 10, 30, 10},
        {180, 0.5, TextFrameKind::Box, 10, 10, 30, 8},
        {270, 0.01, TextFrameKind::ThinBar, 11, 10, 31, 10},
        {270, 0.5, TextFrameKind::Box, 12, 10, 30, 10},
    };
    for (const Case& c : cases) {
        const canvas::TextFrameShape f =
            canvas::ComputeTextFrame(Input(10, 10, 30, 10, c.kakudo, 2, c.s));
        EXPECT_EQ(f.kind, c.kind) << c.kakudo << " " << c.s;
        // A wrong kind is already reported above, and comparing its coordinates would only add
        // noise.
        if (f.kind == TextFrameKind::None || f.kind != c.kind)
            continue;
        EXPECT_DOUBLE_EQ(f.x1, c.x1) << c.kakudo << " " << c.s;
        EXPECT_DOUBLE_EQ(f.y1, c.y1) << c.kakudo << " " << c.s;
        EXPECT_DOUBLE_EQ(f.x2, c.x2) << c.kakudo << " " << c.s;
        EXPECT_DOUBLE_EQ(f.y2, c.y2) << c.kakudo << " " << c.s;
    }
}

TEST(TextFrameShape, OutlineWithItsMarkerLine)
{
    // Big at an axis angle, and any size at another angle: the outline.
    canvas::TextFrameShape f = canvas::ComputeTextFrame(Input(10, 10, 30, 10, 0, 2, 1.1));
    ASSERT_EQ(f.kind, TextFrameKind::Outline);
    // One polyline draws both box and marker: it starts at the marker's height, 10 + 2/10 = 10.2,
    // goes round the four corners back to that point, then crosses to the far side.
    const double hx[7] = {10, 10, 30, 30, 10, 10, 30};
    const double hy[7] = {10.2, 10, 10, 12, 12, 10.2, 10.2};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(f.px[i], hx[i], 1e-12) << i;
        EXPECT_NEAR(f.py[i], hy[i], 1e-12) << i;
    }
    // At an axis angle s = 0.02 would fall among the thin bars.
    EXPECT_EQ(canvas::ComputeTextFrame(Input(10, 10, 30, 20, 30, 2, 0.02)).kind,
              TextFrameKind::Outline);

    // Vertical writing: the marker line runs along the end side, a tenth of
    // the height back towards the base point.
    f = canvas::ComputeTextFrame(Input(10, 40, 10, 20, 270, 2, 1.5, 32));
    ASSERT_EQ(f.kind, TextFrameKind::Outline);
    // Here the trace begins at the end point (10,20) instead of the base point, and the height
    // goes towards +x, as in the box at 270 degrees.
    const double vx[7] = {10, 10, 12, 12, 10, 10, 12};
    const double vy[7] = {20.2, 20, 20, 40, 40, 20.2, 20.2};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(f.px[i], vx[i], 1e-12) << i;
        EXPECT_NEAR(f.py[i], vy[i], 1e-12) << i;
    }

    // A base line of no length collapses the box onto it.
    f = canvas::ComputeTextFrame(Input(10, 10, 10, 10, 30, 2, 1.5));
    ASSERT_EQ(f.kind, TextFrameKind::Outline);
    // Point 3 is a corner that normally lies d away from the base line. Exact equality also
    // rejects a NaN from dividing by the zero length.
    EXPECT_EQ(f.px[3], 10);
    EXPECT_EQ(f.py[3], 10);
}

TEST(TextFrameClip, OneEndInsideEndsOnTheWindow)
{
    double x1 = 50, y1 = 10, x2 = 150, y2 = 10;
    // The line to cut is passed in the four variables and overwritten there; the points inside
    // Input stay zero and play no part in the expected result.
    ASSERT_TRUE(canvas::ClipTextBaseLine(Input(0, 0, 0, 0, 0, 1, 1), x1, y1, x2, y2));
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(x2, 100);
    x1 = 150, x2 = 50;
    ASSERT_TRUE(canvas::ClipTextBaseLine(Input(0, 0, 0, 0, 0, 1, 1), x1, y1, x2, y2));
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(x2, 50);
}

TEST(TextFrameClip, BothEndsOutsideKeepTheDirection)
{
    // The last case has slope 60/120 = 0.5, so it meets two sides of the window at once at (0,0)
    // and again at (100,50).
    struct Case {
        double x1, y1, x2, y2;
        double ex1, ey1, ex2, ey2;
    } cases[] = {
        {-10, 10, 110, 10, 0, 10, 100, 10},  // left to right
        {110, 10, -10, 10, 100, 10, 0, 10},  // right to left: the ray from the start crosses
        {20, 60, 20, -10, 20, 50, 20, 0},    // straight down
        {20, -10, 20, 60, 20, 0, 20, 50},    // straight up
        {-10, -5, 110, 55, 0, 0, 100, 50},   // through two corners
    };
    // The cut must come out the same for horizontal and vertical writing.
    for (const Case& c : cases)
        for (int32_t yokotate : {0, 32}) {
            double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
            ASSERT_TRUE(canvas::ClipTextBaseLine(Input(0, 0, 0, 0, 0, 1, 1, yokotate), x1, y1,
                                                 x2, y2));
            // Swapped ends would fail here: the line from 110 to -10 must give 100 then 0.
            EXPECT_NEAR(x1, c.ex1, 1e-9) << c.x1 << "," << c.y1 << " " << yokotate;
            EXPECT_NEAR(y1, c.ey1, 1e-9) << c.x1 << "," << c.y1 << " " << yokotate;
            EXPECT_NEAR(x2, c.ex2, 1e-9) << c.x1 << "," << c.y1 << " " << yokotate;
            EXPECT_NEAR(y2, c.ey2, 1e-9) << c.x1 << "," << c.y1 << " " << yokotate;
        }
}

TEST(TextFrameClip, MissingOrTouchingDrawsNothing)
{
    double x1 = -10, y1 = 60, x2 = 10, y2 = 70;
    EXPECT_FALSE(canvas::ClipTextBaseLine(Input(0, 0, 0, 0, 0, 1, 1), x1, y1, x2, y2));
    // Through the corner (100, 50) only.
    x1 = 90, y1 = 60, x2 = 110, y2 = 40;
    EXPECT_FALSE(canvas::ClipTextBaseLine(Input(0, 0, 0, 0, 0, 1, 1), x1, y1, x2, y2));
    // With s = 0.5 at angle 0 this would be a box; the failed cut of the base line turns it into
    // None.
    EXPECT_EQ(canvas::ComputeTextFrame(Input(90, 60, 110, 40, 0, 2, 0.5)).kind,
              TextFrameKind::None);
}

TEST(TextFrameClip, ShortRaysMissAWideWindow)
{
    // Inside a window wider than the ray, both ends count as outside.
    canvas::TextFrameInput in = Input(0, 0, 0, 0, 0, 1, 1);
    in.wx2 = 100000;
    double x1 = 10, y1 = 10, x2 = 20, y2 = 10;
    ASSERT_TRUE(canvas::ClipTextBaseLine(in, x1, y1, x2, y2));
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(x2, 20);
    // A ray from x = 10 now ends near 50010, short of the side at 100000, so the same line that
    // passed unchanged above is dropped.
    in.rayLength = 50000;
    EXPECT_FALSE(canvas::ClipTextBaseLine(in, x1, y1, x2, y2));
}

} // namespace

} // namespace text_frame_test
