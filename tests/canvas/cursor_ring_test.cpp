// The cursor ring: its segments (arms, ticks, tilt), its XOR drawing that a
// second drawing erases, the moments it is hidden and shown, and the cursor
// shape of each mode. The view is one pixel per millimetre from (0, 0) to
// (200, 100) on a 200 x 100 buffer.

#include "canvas/cursor_ring.h"
#include "canvas/grid.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "platform/input_probe.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace cursor_ring_test {

namespace {

struct RingTest : ::testing::Test {
    CommandRegistry registry = [] {
        CommandRegistry r;
        canvas::RegisterCanvasResidents(r);
        return r;
    }();
    CanvasServices services = [] {
        CanvasServices s;
        canvas::InstallRingServices(s);
        return s;
    }();
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};
    RMemoriSet savedMemori = MemoriSet;

    void SetUp() override
    {
        MemoriSet = RMemoriSet{};
        box.Resize(200, 100);
        canvastest::SetView(box, 1, 1, 0, 0);
        box.Color = 0x000000;
        box.FRingcol = 0xC0C0C0;
        box.backBuffer.fill(0xFF000000u);
    }
    void TearDown() override { MemoriSet = savedMemori; }

    TRingobj& ring() { return *canvas::RingObject(box); }

    // Computes the ring at (x, y) for the view above.
    void Compute(double x, double y, double angle, double bairitu = 1, double scale = 100)
    {
        TRingobj& r = ring();
        r.FRleft_x = 0;
        r.FRleft_y = 0;
        r.FRRight_x = 200;
        r.FRRight_y = 100;
        r.KeiSan(x, y, angle, bairitu, scale, 1);
    }

    QImage Snapshot() const { return box.backBuffer.copy(); }
    bool SameBytes(const QImage& a, const QImage& b) const
    {
        return a.sizeInBytes() == b.sizeInBytes() &&
               std::memcmp(a.constBits(), b.constBits(), static_cast<size_t>(a.sizeInBytes())) == 0;
    }
    bool Blank() const
    {
        for (int y = 0; y < box.backBuffer.height(); ++y)
            for (int x = 0; x < box.backBuffer.width(); ++x)
                if (box.backBuffer.pixel(x, y) != 0xFF000000u)
                    return false;
        return true;
    }
};

TEST_F(RingTest, AxisParallelArmsAndTickRuns)
{
    MemoriSet.Memori_hyozi = true;
    Compute(55, 42, 0);
    const TRRData& d = ring().FRingData;
    // Left Trunc(55 / 10) = 5, right 14, below 4, above 5 ticks 10 mm apart.
    ASSERT_EQ(d.size(), 2u + 5 + 14 + 4 + 5);
    EXPECT_EQ(ring().kazu, static_cast<int>(d.size()) - 1);
    EXPECT_EQ(d[0].x1, 0);
    EXPECT_EQ(d[0].y1, 42);
    EXPECT_EQ(d[0].x2, 200);
    EXPECT_EQ(d[1].x1, 55);
    EXPECT_EQ(d[1].y1, 0);
    EXPECT_EQ(d[1].y2, 100);
    for (const Rdata& r : d) {
        EXPECT_EQ(r.ztyp, DrSen);
        EXPECT_EQ(r.flg, 0);
    }
    // The first left tick at 45, short (half height 1); the fifth at 5, long (2).
    EXPECT_EQ(d[2].x1, 45);
    EXPECT_EQ(d[2].y1, 41);
    EXPECT_EQ(d[2].y2, 43);
    EXPECT_EQ(d[6].x1, 5);
    EXPECT_EQ(d[6].y1, 40);
    EXPECT_EQ(d[6].y2, 44);
    // The first right tick follows the left run; the first tick below after
    // the right run is a vertical-arm tick (horizontal).
    EXPECT_EQ(d[7].x1, 65);
    EXPECT_EQ(d[21].y1, 32);
    EXPECT_EQ(d[21].x1, 54);
    EXPECT_EQ(d[21].x2, 56);
}

TEST_F(RingTest, LongTicksEveryNth)
{
    MemoriSet.Memori_hyozi = true;
    struct Case {
        uint8_t N;
        int longTicks; // of the 14 ticks right of x = 55
    } cases[] = {{5, 2}, {1, 14}, {0, 0}, {7, 2}};
    for (const Case& c : cases) {
        MemoriSet.Memori_totukan = c.N;
        Compute(55, 42, 0);
        int longs = 0;
        for (size_t i = 7; i < 7 + 14; ++i)
            longs += std::fabs(ring().FRingData[i].y2 - ring().FRingData[i].y1 - 4) < 1e-9;
        EXPECT_EQ(longs, c.longTicks) << int(c.N);
    }
}

TEST_F(RingTest, NoTicksBelowZoomOneOrWithoutGraduations)
{
    MemoriSet.Memori_hyozi = true;
    Compute(55, 42, 0, 0.99);
    EXPECT_EQ(ring().FRingData.size(), 2u);
    MemoriSet.Memori_hyozi = false;
    Compute(55, 42, 0, 4);
    EXPECT_EQ(ring().FRingData.size(), 2u);
}

TEST_F(RingTest, BadSpacingsGiveNoTicksNotAHang)
{
    MemoriSet.Memori_hyozi = true;
    for (double lx : {0.0, -1000.0, 1e-300, std::nan("")}) {
        MemoriSet.Memori_Lx = lx;
        MemoriSet.Memori_Ly = lx;
        Compute(55, 42, 0);
        EXPECT_EQ(ring().FRingData.size(), 2u) << lx;
        Compute(55, 42, 30);
        EXPECT_EQ(ring().FRingData.size(), 2u) << lx;
    }
    MemoriSet = RMemoriSet{};
    MemoriSet.Memori_hyozi = true;
    Compute(55, 42, 0, 1, 0); // scale 0: infinite spacing
    EXPECT_EQ(ring().FRingData.size(), 2u);
}

double ArmAngle(const Rdata& r)
{
    double a = std::atan2(r.y2 - r.y1, r.x2 - r.x1) * 180 / M_PI;
    if (a > 90)
        a -= 180;
    if (a <= -90)
        a += 180;
    return a;
}

TEST_F(RingTest, AxisAngleFolds)
{
    struct Case {
        double angle, folded;
    } cases[] = {{30, 30}, {300, 30}, {330, -30}, {230, 50}, {325, -35}, {44, 44}, {135, 45}};
    for (const Case& c : cases) {
        Compute(100, 50, c.angle);
        EXPECT_NEAR(ArmAngle(ring().FRingData[0]), c.folded, 1e-9) << c.angle;
        EXPECT_NEAR(ArmAngle(ring().FRingData[1]), c.folded + (c.folded > 0 ? -90 : 90), 1e-9)
            << c.angle;
    }
}

TEST_F(RingTest, RightAnglesTakeTheTiltedPathAndEndOnTheSides)
{
    for (double angle : {90.0, 180.0, 270.0}) {
        Compute(55, 42, angle);
        const TRRData& d = ring().FRingData;
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].x1, 0);
        EXPECT_EQ(d[0].y1, 42);
        EXPECT_EQ(d[0].x2, 200);
        EXPECT_EQ(d[0].y2, 42);
        EXPECT_EQ(d[1].x1, 55);
        EXPECT_EQ(d[1].y1, 0);
        EXPECT_EQ(d[1].x2, 55);
        EXPECT_EQ(d[1].y2, 100);
    }
}

// An arm tilted a hair off the axes used to run to the far crossings with the
// window's edge lines (10^9 mm away), carrying millions of ticks.
TEST_F(RingTest, NearlyAxisParallelTiltStaysInTheWindow)
{
    MemoriSet.Memori_hyozi = true;
    for (double angle : {90.00001, 0.0001, 359.99999, 180.0000001}) {
        Compute(55, 42, angle);
        const TRRData& d = ring().FRingData;
        EXPECT_LT(d.size(), 10000u) << angle;
        // Same tick counts as the untilted ring.
        EXPECT_EQ(d.size(), 2u + 5 + 14 + 4 + 5) << angle;
        for (size_t i = 0; i < 2; ++i) {
            for (double x : {d[i].x1, d[i].x2})
                EXPECT_TRUE(x >= -1e-9 && x <= 200 + 1e-9) << angle;
            for (double y : {d[i].y1, d[i].y2})
                EXPECT_TRUE(y >= -1e-9 && y <= 100 + 1e-9) << angle;
        }
    }
    // Through the canvas, with the axis angle of the drawing.
    box.FRing_han = 2;
    box.SunPo.Zikukaku = 90.00001;
    box.Ring_Move({}, 55, 42);
    EXPECT_LT(ring().FRingData.size(), 10000u);
    EXPECT_FALSE(box.Ring_Switch);
}

TEST_F(RingTest, TiltedTicksLieOnTheirSideOfTheCrossPoint)
{
    MemoriSet.Memori_hyozi = true;
    MemoriSet.Memori_totukan = 0;
    for (double angle : {30.0, 330.0}) {
        const double a = angle > 180 ? angle - 360 : angle;
        const double ux = std::cos(a * M_PI / 180), uy = std::sin(a * M_PI / 180);
        Compute(120, 40, angle);
        const TRRData& d = ring().FRingData;
        // Independent count: distance from the cross point to where the arm
        // leaves the window on each side, over the spacing 10.
        auto exitDist = [&](double sx, double sy) {
            double t = 1e300;
            if (sx > 0) t = std::min(t, (200 - 120) / sx);
            if (sx < 0) t = std::min(t, (0 - 120) / sx);
            if (sy > 0) t = std::min(t, (100 - 40) / sy);
            if (sy < 0) t = std::min(t, (0 - 40) / sy);
            return t;
        };
        const int nL = static_cast<int>(exitDist(-ux, -uy) / 10);
        const int nR = static_cast<int>(exitDist(ux, uy) / 10);
        const int nB = static_cast<int>(exitDist(uy, -ux) / 10);
        const int nT = static_cast<int>(exitDist(-uy, ux) / 10);
        ASSERT_EQ(d.size(), static_cast<size_t>(2 + nL + nR + nB + nT)) << angle;
        for (int k = 0; k < nL; ++k) {
            const Rdata& t = d[static_cast<size_t>(2 + k)];
            const double mx = (t.x1 + t.x2) / 2, my = (t.y1 + t.y2) / 2;
            EXPECT_NEAR(mx, 120 - (k + 1) * 10 * ux, 1e-9);
            EXPECT_NEAR(my, 40 - (k + 1) * 10 * uy, 1e-9);
        }
    }
}

TEST_F(RingTest, DrawnTwiceInXorLeavesTheBufferByteIdentical)
{
    MemoriSet.Memori_hyozi = true;
    box.FRing_han = 2;
    box.Ring_Switch = true;
    box.FCanvas.Pen.Color = 0x123456;
    const QImage before = Snapshot();
    box.MouseMove({}, 100, 50);
    EXPECT_FALSE(box.Ring_Switch);
    EXPECT_FALSE(Blank());
    EXPECT_EQ(box.FCanvas.Pen.Mode, platform::pmCopy);
    // Shown in the ring colour over the black background.
    EXPECT_EQ(box.backBuffer.pixel(12, 51) & 0xFFFFFFu, 0xC0C0C0u); // y 49.7, between ticks
    box.MouseMove({}, 120, 30); // erases the old ring, draws the new one
    box.MouseMove({}, 40, 70);
    box.Ring_Draw();
    EXPECT_TRUE(SameBytes(before, Snapshot()));
    EXPECT_NEAR(box.Ringold.x, 40.3, 1e-9);
    EXPECT_NEAR(box.Ringold.y, 30 - 0.3, 1e-9);

    // Tilted too.
    box.SunPo.Zikukaku = 17;
    box.Ring_Switch = true;
    box.MouseMove({}, 100, 50);
    box.MouseMove({}, 101, 52);
    EXPECT_FALSE(Blank());
    box.Ring_Draw();
    EXPECT_TRUE(SameBytes(before, Snapshot()));
}

TEST_F(RingTest, RingSettingsDecideWhenItShows)
{
    // Never shown.
    box.FRing_han = 0;
    box.FButonType = dtHani;
    box.Ring_Switch = false;
    box.MouseMove({}, 100, 50);
    box.Ring_Draw();
    box.Ring_Up({}, 0, 0);
    box.Ring_Esc();
    EXPECT_TRUE(Blank());
    EXPECT_FALSE(box.Ring_Switch);

    // Only in the ring modes.
    box.FRing_han = 1;
    box.FButonType = dtSen;
    box.MouseMove({}, 100, 50);
    EXPECT_TRUE(Blank());
    EXPECT_TRUE(box.Ring_Switch);
    EXPECT_NEAR(box.Ringold.x, 100, 1e-9);

    box.FButonType = dtHani;
    box.MouseMove({}, 100, 50);
    EXPECT_FALSE(Blank());
    box.MouseUp(MouseButton::Left, {}, 100, 50); // the release hides it
    EXPECT_TRUE(Blank());
    EXPECT_TRUE(box.Ring_Switch);

    // Always shown: a release leaves it, Ring_Esc does nothing.
    box.FRing_han = 2;
    box.FButonType = dtSen;
    box.MouseMove({}, 100, 50);
    box.MouseUp(MouseButton::Left, {}, 100, 50);
    EXPECT_FALSE(Blank());
    box.Ring_Esc();
    EXPECT_FALSE(Blank());
    EXPECT_FALSE(box.Ring_Switch);
}

TEST_F(RingTest, HiddenAroundRedrawsAndCommandChanges)
{
    box.FRing_han = 1;
    box.FButonType = dtHani;
    box.MouseMove({}, 100, 50);
    ASSERT_FALSE(Blank());
    // A cancel erases it before the command changes.
    box.All_Esc(false);
    EXPECT_TRUE(Blank());
    EXPECT_TRUE(box.Ring_Switch);

    // A partial invalidation asks Paint to erase it before the redraw.
    box.FButonType = dtHani;
    box.MouseMove({}, 100, 50);
    ASSERT_FALSE(Blank());
    int redraws = 0;
    bool blankAtRedraw = false;
    services.redraw().Drawit = [&](TcadBox&, bool, bool) {
        ++redraws;
        blankAtRedraw = Blank();
        return false;
    };
    box.RingSakuYameSwitch = true;
    box.Paint();
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(blankAtRedraw);

    // A full redraw wipes it; it then counts as hidden, so the next move
    // draws without erasing.
    box.Ring_Switch = false;
    box.Paint_original(false);
    EXPECT_TRUE(box.Ring_Switch);
    box.MouseMove({}, 60, 60);
    EXPECT_FALSE(box.Ring_Switch);
    EXPECT_FALSE(Blank());

    // The pointer outside the canvas: Ring_Esc leaves it alone.
    box.Ring_NaiGai = true;
    box.Ring_Esc();
    EXPECT_FALSE(box.Ring_Switch);
}

TEST_F(RingTest, ADrawingPassGivesUpWhenTheMouseMovesOn)
{
    // Ticks 18 mm apart on the horizontal arm only: 5 left, 5 right, 12 segments.
    MemoriSet.Memori_hyozi = true;
    MemoriSet.Memori_Lx = 1800;
    MemoriSet.Memori_Ly = 1e9;
    platform::ScriptedInputProbe probe;
    host.probe = &probe;
    box.FRing_han = 2;
    box.Ring_Switch = true;
    const QImage before = Snapshot();

    using S = platform::ScriptedInputProbe::State;
    struct Case {
        std::vector<S> script;
        size_t kept;
    } cases[] = {
        {{S::of({}, {10, 10}), S::of({}, {11, 11}), S::of({}, {11, 11})}, 12},
        {{S::of({}, {10, 10}), S::of({}, {10, 10}), S::of({}, {12, 10})}, 9},
        {{S::of({}, {10, 10}), S::of({}, {10, 8})}, 4},
    };
    for (const Case& c : cases) {
        probe.setScript(c.script);
        box.MouseMove({}, 100, 50);
        EXPECT_EQ(ring().FRingData.size(), c.kept);
        box.Ring_Draw();
        EXPECT_TRUE(SameBytes(before, Snapshot())) << c.kept;
        box.Ring_Switch = true;
    }

    // A ring of five segments that gives up before its last one keeps four,
    // so the erase matches what was drawn.
    MemoriSet.Memori_Lx = 5000; // 100.3 / 50 = 2 left, 99.7 / 50 = 1 right: 5 segments
    probe.setScript({S::of({}, {10, 10}), S::of({}, {30, 10})});
    box.MouseMove({}, 100, 50);
    EXPECT_EQ(ring().FRingData.size(), 4u);
    box.Ring_Draw();
    EXPECT_TRUE(SameBytes(before, Snapshot()));
    host.probe = nullptr;
}

TEST_F(RingTest, CutAndNaibudbl)
{
    MemoriSet.Memori_hyozi = true;
    Compute(55, 42, 0);
    ring().cut(40);
    EXPECT_EQ(ring().FRingData.size(), 30u);
    ring().cut(29);
    EXPECT_EQ(ring().FRingData.size(), 29u);

    box.FRing_han = 1;
    box.Ringold = {5, 6};
    box.Ring_Switch = false;
    box.Ring_naibudbl(true);
    EXPECT_EQ(box.Ringold.x, -50000);
    EXPECT_EQ(box.Ringold.y, -50000);
    EXPECT_FALSE(box.Ring_Switch);
    EXPECT_EQ(ring().FRingData.size(), 29u);
    box.FRing_han = 2;
    box.Ringold = {5, 6};
    box.Ring_naibudbl(false);
    EXPECT_EQ(box.Ringold.x, 5);
}

TEST_F(RingTest, CursorShapeByModeAndRingSetting)
{
    struct Case {
        Sbuttontype mode;
        uint8_t ringHan;
        uint8_t cursorHan;
        int expected; // -1: left as it was
        uint8_t cursorHanAfter;
    } cases[] = {
        {dtSenDel, 0, 0, 7, 0},
        {dtSenDel, 2, 0, 17, 0},
        {dtHani, 0, 3, 13, 20},
        {dtHani, 1, 100, 24, 20},
        {dtHani, 2, 0, 4, 20},
        {dtHaniCopy, 0, 2, 12, 2},
        {dtHaniCopy, 0, 7, -1, 7},
        {dtHaniCopy, 1, 1, 1, 1},
        {dtzikukaku, 2, 0, 4, 0},
        {dtzikukaku, 0, 0, 0, 0},
        {dtDraggu, 1, 0, -1, 0},
        {dtDraggu, 0, 0, 0, 0},
        {dtDrafRen, 2, 5, 27, 5},
        {dtDrafRen, 0, 10, 20, 10},
        {dtDrafRen, 1, 0, -1, 0},
        {dtCopyFree, 2, 0, -1, 0},
        {dtHaniParamet, 0, 0, 32, 0},
        {dtHaniParamet, 1, 0, 33, 0},
        {dtSen, 2, 0, 4, 0},
        {dtSen, 3, 0, -1, 0},
    };
    for (const Case& c : cases) {
        box.CMaeButonType = dtNo;
        box.Cursor = -7;
        host.cursorShape = -7;
        box.FButonType = c.mode;
        box.FRing_han = c.ringHan;
        box.FcursorHan = c.cursorHan;
        box.Cursor_Set();
        EXPECT_EQ(host.cursorShape, c.expected == -1 ? -7 : c.expected) << int(c.mode);
        EXPECT_EQ(box.FcursorHan, c.cursorHanAfter) << int(c.mode);
        EXPECT_EQ(box.CMaeButonType, c.mode);
        EXPECT_EQ(box.CFcursorHan, c.cursorHanAfter);
    }
}

TEST_F(RingTest, CursorVariantAppliedOncePerCommandStart)
{
    box.FRing_han = 1;
    box.FButonType = dtHani;
    box.FcursorHan = 3;
    box.CMaeButonType = dtNo;
    box.Cursor_Set();
    EXPECT_EQ(host.cursorShape, 3);
    // Same mode, the variant spent (20): nothing is chosen again.
    host.cursorShape = -1;
    box.Cursor = -1;
    box.Cursor_Set();
    EXPECT_EQ(host.cursorShape, -1);

    // The same cursor is not assigned again.
    box.FButonType = dtSen;
    box.FcursorHan = 0;
    box.Cursor_Set();
    EXPECT_EQ(host.cursorShape, 0);
    host.cursorShape = 99;
    box.Cursor_Set();
    EXPECT_EQ(host.cursorShape, 99);

    // dtDrafRen keeps its cursor while the variant stays 5 or 10.
    box.FButonType = dtDrafRen;
    box.FcursorHan = 5;
    box.Cursor_Set();
    EXPECT_EQ(host.cursorShape, 26);
    host.cursorShape = 0;
    box.Cursor_Set();
    EXPECT_EQ(host.cursorShape, 0);
}

TEST_F(RingTest, ResidentObjectsComeFromTheRegistry)
{
    EXPECT_NE(canvas::RingObject(box), nullptr);
    EXPECT_NE(dynamic_cast<TGridobj*>(box.MyGridobj.get()), nullptr);
    EXPECT_TRUE(ring().FRingData.empty());
    CommandRegistry empty;
    CanvasServices plain;
    TcadBox bare{empty, plain, &host};
    EXPECT_EQ(canvas::RingObject(bare), nullptr);
    bare.FRing_han = 2;
    bare.Ring_Switch = false;
    bare.Ring_Move({}, 1, 1); // no ring object: nothing happens
    bare.Ring_Draw();
}

} // namespace

} // namespace cursor_ring_test
