// Circles and arcs: the side count by the size on screen, the narrowing of
// huge curves to the part facing the view, the view pre-test, the stop with
// both buttons, and curves far too large or far away for the pixel range.

#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "platform/input_probe.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace shapes_arcs_test {

namespace {

struct ShapesArcsTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    platform::ScriptedInputProbe probe;
    TcadBox box{registry, services, &host};

    static constexpr QRgb kBlack = canvastest::kBlack;

    void SetUp() override
    {
        host.probe = &probe;
        box.Resize(64, 32);
        View(1, 1, 0, 0);
        Clear();
    }

    void View(double mm, double fb, double lx, double ly)
    {
        canvastest::SetView(box, mm, fb, lx, ly);
    }

    // A window of the given world size, whatever the buffer shows.
    void Window(double lx, double ly, double rx, double ry)
    {
        box.left_x = lx;
        box.left_y = ly;
        box.Right_x = rx;
        box.Right_y = ry;
    }

    void Clear() { canvastest::ClearToBlack(box); }

    int Lit() const { return canvastest::LitPixels(box); }
};

using canvas::ArcDrawer;

} // namespace

TEST_F(ShapesArcsTest, SideCountsOfSmallCircles)
{
    // 96 pixels per inch, zoom 1.
    box.mm = 3.7795;
    box.Fbairitu = 1;
    Window(0, 0, 100, 150); // l = 15 <= h = 20
    canvas::ArcPlan p = canvas::PlanArc(box, ArcDrawer::Gdi, 50, 10, 0, 0);
    EXPECT_TRUE(p.draw);
    EXPECT_NEAR(p.G, 75.398, 1e-3);
    EXPECT_TRUE(p.tryEllipse);
    EXPECT_EQ(p.m, 22);
    Window(0, 0, 100, 300); // l = 30 > h
    EXPECT_EQ(canvas::PlanArc(box, ArcDrawer::Gdi, 50, 10, 0, 0).m, 14);

    // Radius 0.3: too small for the GDI drawer; the others see 3 pixels.
    Window(0, 0, 100, 150);
    EXPECT_FALSE(canvas::PlanArc(box, ArcDrawer::Gdi, 0, 0.3, 0, 0).draw);
    for (ArcDrawer d : {ArcDrawer::Interruptible, ArcDrawer::Direct2D}) {
        p = canvas::PlanArc(box, d, 0, 0.3, 0, 0);
        EXPECT_TRUE(p.draw);
        EXPECT_NEAR(p.G, 2.262, 1e-3);
        EXPECT_TRUE(p.tryEllipse);
        EXPECT_EQ(p.m, 14);
    }
    // Only Direct2D takes 14 sides below G = 2 when the view is small.
    Window(0, 0, 100, 1);
    EXPECT_NEAR(canvas::PlanArc(box, ArcDrawer::Gdi, 0, 0.5, 0, 90).G, 0.942, 1e-3);
    EXPECT_EQ(canvas::PlanArc(box, ArcDrawer::Gdi, 0, 0.5, 0, 90).m, 8);
    EXPECT_EQ(canvas::PlanArc(box, ArcDrawer::Direct2D, 0, 0.5, 0, 90).m, 14);

    // A semicircle of radius 1000: the largest class, not narrowed.
    Window(0, 0, 100, 150);
    p = canvas::PlanArc(box, ArcDrawer::Gdi, 0, 1000, 0, 180);
    EXPECT_NEAR(p.G, 3769.9, 0.1);
    EXPECT_FALSE(p.tryEllipse);
    EXPECT_EQ(p.m, 100);
    EXPECT_FALSE(canvas::ArcVisibleWindow(box, ArcDrawer::Gdi, 0, 0, 1000, 1, 0, 180, 0, p).windowed);

    // A sweep of 0.0005 degree is sized as the tiny arc: nothing below zoom
    // 1, the whole circle with 14 sides at zoom 1.
    p = canvas::PlanArc(box, ArcDrawer::Gdi, 50, 10, 0, 0.0005);
    EXPECT_TRUE(p.draw);
    EXPECT_EQ(p.m, 14);
    box.Fbairitu = 0.9;
    EXPECT_FALSE(canvas::PlanArc(box, ArcDrawer::Gdi, 50, 10, 0, 0.0005).draw);

    // r = 0 draws nothing with any drawer.
    box.Fbairitu = 1;
    for (ArcDrawer d : {ArcDrawer::Gdi, ArcDrawer::Interruptible, ArcDrawer::Direct2D})
        EXPECT_FALSE(canvas::PlanArc(box, d, 50, 0, 0, 0).draw);
}

TEST_F(ShapesArcsTest, DrawersOnPixels)
{
    box.mm = 3.7795;
    box.Fbairitu = 1;
    Window(0, 0, 64 / 3.7795, 32 / 3.7795);
    box.Arcd(0, 4, 0.3, 1, 0, 0, 0, 1, box.FCanvas);
    EXPECT_EQ(Lit(), 0) << "radius 0.3 is below the GDI drawer's size";
    box.Arcdd(0, 4, 0.3, 1, 0, 0, 0, 3);
    EXPECT_GT(Lit(), 0);

    // Line types without a drawing, and the solid ones.
    View(1, 1, 0, 0);
    struct Case {
        uint8_t typ;
        bool drawn;
    };
    for (const Case c : {Case{0, false}, Case{11, false}, Case{19, false}, Case{21, false},
                         Case{101, false}, Case{1, true}, Case{10, true}, Case{20, true},
                         Case{2, true}, Case{7, true}, Case{9, true}}) {
        Clear();
        box.Arcd(32, 16, 10, 0.5, 0, 0, 0, c.typ, box.FCanvas);
        EXPECT_EQ(Lit() > 0, c.drawn) << int(c.typ);
    }
    bool result = true;
    box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
        result = box.Arcd2d(32, 16, 10, 1, 0, 0, 0, 3, d2);
    });
    EXPECT_FALSE(result);

    // The erase mark: a circle round it is never drawn, even in view.
    View(1, 0.001, -60000, -55000);
    Clear();
    box.Arcd(-50000, -50000, 3000, 1, 0, 0, 0, 3, box.FCanvas);
    box.Arcdd(-50000, -50000, 3000, 1, 0, 0, 0, 3);
    box.Arcd2(-50000, -50000, 3000, 1, 0, 0, 0, 3, box.FCanvas);
    box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
        box.Arcd2d(-50000, -50000, 3000, 1, 0, 0, 0, 3, d2);
    });
    EXPECT_EQ(Lit(), 0);
    box.Arcd(-50001, -50000, 3000, 1, 0, 0, 0, 3, box.FCanvas);
    EXPECT_GT(Lit(), 0);
}

TEST_F(ShapesArcsTest, DashedCurvesOfAPatternWithoutPeriodDrawSolid)
{
    // Straight lines of such a pattern draw solid; a circle or an arc of the
    // same type must not vanish (a whole dotted circle keeps its dotted pen).
    auto lit = [this](auto draw) {
        Clear();
        draw();
        return Lit();
    };
    const int solidArc = lit([&] { box.Arcd(32, 16, 10, 1, 0, 180, 0, 1, box.FCanvas); });
    ASSERT_GT(solidArc, 20);
    for (const uint8_t typ : {2, 3, 4, 9}) {
        box.Senpitch[typ] = RSenpitch{0, 0, 0, 0};
        EXPECT_GE(lit([&] { box.Arcd(32, 16, 10, 1, 0, 180, 0, typ, box.FCanvas); }),
                  solidArc * 9 / 10)
            << "GDI arc of type " << int(typ);
        EXPECT_GE(lit([&] {
                      box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
                          box.Arcd2d(32, 16, 10, 1, 0, 180, 0, typ, d2);
                      });
                  }),
                  solidArc * 9 / 10)
            << "Direct2D arc of type " << int(typ);
        EXPECT_GT(lit([&] { box.Arcd(32, 16, 10, 0.5, 0, 0, 0, typ, box.FCanvas); }), solidArc)
            << "GDI ellipse of type " << int(typ);
    }
}

TEST_F(ShapesArcsTest, HugeCircleIsNarrowedToTheViewDirections)
{
    // Radius 1e7 at zoom 1, a view 100 high on its rim at 0 degrees.
    box.mm = 3.7795;
    box.Fbairitu = 1;
    const double r = 1e7;
    Window(r - 50, -50, r + 50, 50);
    const canvas::ArcPlan p = canvas::PlanArc(box, ArcDrawer::Gdi, 0, r, 0, 0);
    ASSERT_EQ(p.m, 100);
    const double J = std::atan2(50, r - 50) * 180 / M_PI;
    const canvas::ArcWindow w = canvas::ArcVisibleWindow(box, ArcDrawer::Gdi, 0, 0, r, 1, 0, 0, 0, p);
    EXPECT_TRUE(w.windowed);
    EXPECT_EQ(w.m, 40);
    // (The cone is folded from nearly 360 degrees, which costs digits.)
    EXPECT_NEAR(w.s_kaku, -1.2 * J, 1e-7);
    EXPECT_NEAR(w.e_kaku, 1.2 * J, 1e-7);
    EXPECT_EQ(canvas::ArcVisibleWindow(box, ArcDrawer::Direct2D, 0, 0, r, 1, 0, 0, 0, p).m, 20);
    // An ellipse takes a cone three times as wide, and 40 sides on Direct2D.
    const canvas::ArcWindow we =
        canvas::ArcVisibleWindow(box, ArcDrawer::Direct2D, 0, 0, r, 0.5, 0, 0, 0, p);
    EXPECT_EQ(we.m, 40);
    EXPECT_NEAR(we.e_kaku - (we.s_kaku - 360), 6 * J, 1e-6);

    // Sweeps of 0.0005 and 359.9995 degrees count as whole; 359.998 is an
    // arc (which faces the view from its start here).
    EXPECT_TRUE(canvas::ArcVisibleWindow(box, ArcDrawer::Gdi, 0, 0, r, 1, 0, 0.0005, 0, p).windowed);
    EXPECT_TRUE(canvas::ArcVisibleWindow(box, ArcDrawer::Gdi, 0, 0, r, 1, 0, 359.9995, 0, p).windowed);
    const canvas::ArcWindow almost =
        canvas::ArcVisibleWindow(box, ArcDrawer::Gdi, 0, 0, r, 1, 0, 359.998, 0, p);
    EXPECT_TRUE(almost.windowed);
    EXPECT_EQ(almost.s_kaku, 0);
    EXPECT_NEAR(almost.e_kaku, 1.8 * J, 1e-6);

    // Drawn on pixels it shows the rim crossing the view, quickly.
    View(1, 1, r - 32, -16);
    const auto t0 = std::chrono::steady_clock::now();
    for (uint8_t typ : {1, 3, 7}) {
        Clear();
        box.Arcd(0, 0, r, 1, 0, 0, 0, typ, box.FCanvas);
        EXPECT_GT(Lit(), 0) << int(typ);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
}

TEST_F(ShapesArcsTest, LargeArcCrossingZeroKeepsTheEndsOffItsWindow)
{
    // An arc from 350 to 10 degrees of radius 100000; the view faces 355
    // degrees, with neither end inside it.
    box.mm = 3.7795;
    box.Fbairitu = 1;
    const double r = 1e5;
    const double cx = r * std::cos(355 * M_PI / 180), cy = r * std::sin(355 * M_PI / 180);
    Window(cx - 7000, cy - 7000, cx + 7000, cy + 7000);
    const canvas::ArcPlan p = canvas::PlanArc(box, ArcDrawer::Gdi, 0, r, 350, 10);
    ASSERT_EQ(p.m, 100);
    const canvas::ArcWindow w = canvas::ArcVisibleWindow(box, ArcDrawer::Gdi, 0, 0, r, 1, 350, 10, 0, p);
    EXPECT_TRUE(w.windowed);
    EXPECT_EQ(w.m, 60);
    EXPECT_EQ(w.s_kaku, 350) << "the window starts before the arc: the start stays";
    EXPECT_GT(w.e_kaku, 0);
    EXPECT_LT(w.e_kaku, 10) << "the window ends on the arc: the end moves there";

    // An arc facing away from the view keeps its angles and 100 sides.
    const canvas::ArcWindow away =
        canvas::ArcVisibleWindow(box, ArcDrawer::Gdi, 0, 0, r, 1, 100, 200, 0, p);
    EXPECT_FALSE(away.windowed);
    EXPECT_EQ(away.m, 100);

    // An arc whose start lies in the view keeps its start and ends 1.8 J on.
    const canvas::ArcWindow start =
        canvas::ArcVisibleWindow(box, ArcDrawer::Gdi, 0, 0, r, 1, 355, 20, 0, p);
    EXPECT_TRUE(start.windowed);
    EXPECT_EQ(start.s_kaku, 355);
    EXPECT_GT(start.e_kaku, 0);
    EXPECT_LT(start.e_kaku, 20);
}

TEST_F(ShapesArcsTest, PreTestOfTheView)
{
    struct Case {
        double x, y, r, s, e;
        double lx, ly, rx, ry;
        bool shows;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, -10, -10, 10, 10, false, "no radius"},
        {0, 0, 7e-6, 0, 0, -10, -10, 10, 10, false, "radius below 1e-5 / sqrt 2"},
        {0, 0, 10, 0, 0, 90, 90, 110, 110, false, "bounding square misses the view"},
        {0, 0, 10, 0, 0, -10, -10, 10, 10, true, "view round the centre"},
        {0, 0, 1000, 0, 0, -10, -10, 10, 10, false, "view inside the circle"},
        {0, 0, 1000, 0, 0, 990, -10, 1010, 10, true, "view on the circle"},
    };
    for (const Case& c : cases) {
        Window(c.lx, c.ly, c.rx, c.ry);
        EXPECT_EQ(canvas::ArcMayShow(box, c.x, c.y, c.r, 1, c.s, c.e, 0), c.shows) << c.why;
    }

    // A short arc is judged by its chord: 10 to 15 degrees misses a small
    // view on its bulge, 10 to 20 degrees is judged as a circle.
    const double bx = 1000 * std::cos(12.5 * M_PI / 180), by = 1000 * std::sin(12.5 * M_PI / 180);
    Window(bx - 0.4, by - 0.4, bx + 0.4, by + 0.4);
    EXPECT_FALSE(canvas::ArcMayShow(box, 0, 0, 1000, 1, 10, 15, 0));
    EXPECT_TRUE(canvas::ArcMayShow(box, 0, 0, 1000, 1, 10, 20, 0));

    // On pixels: the bulge shows through GDI only without the pre-test, and
    // Direct2D never makes it.
    box.mm = 1;
    box.Fbairitu = 64 / 0.8;
    box.FDi2D_han = false;
    Clear();
    box.Arcd2(0, 0, 1000, 1, 10, 15, 0, 1, box.FCanvas);
    box.Arcd_2d(0, 0, 1000, 1, 10, 15, 0, 1);
    EXPECT_EQ(Lit(), 0);
    box.Arcd(0, 0, 1000, 1, 10, 15, 0, 1, box.FCanvas);
    EXPECT_GT(Lit(), 0);
    Clear();
    box.FDi2D_han = true;
    box.Arcd_2d(0, 0, 1000, 1, 10, 15, 0, 1);
    EXPECT_GT(Lit(), 0);
}

TEST_F(ShapesArcsTest, BothButtonsStopTheInterruptibleDrawer)
{
    // A dashed circle of 14 sides, polled before every step.
    View(1, 1, 0, 0);
    box.dai_kaisu = 3;
    box.sai_kaisu = 4;
    using State = platform::ScriptedInputProbe::State;
    // Three steps with no button (one query each), then both held.
    probe.setScript({State::of({}), State::of({}), State::of({}),
                     State::of({platform::VK_LBUTTON, platform::VK_RBUTTON})});
    box.Arcdd(32, 16, 10, 1, 0, 0, 0, 3);
    EXPECT_EQ(probe.queries(), 5);
    EXPECT_EQ(box.dai_kaisu, 0);
    EXPECT_EQ(box.sai_kaisu, 0);
    const int partial = Lit();
    EXPECT_GT(partial, 0);

    Clear();
    probe.releaseAll();
    box.dai_kaisu = 3;
    box.Arcdd(32, 16, 10, 1, 0, 0, 0, 3);
    EXPECT_GT(Lit(), partial) << "unstopped, the whole circle";
    EXPECT_EQ(box.dai_kaisu, 3);

    // The GDI drawer is never polled.
    const int before = probe.queries();
    box.Arcd(32, 16, 10, 1, 0, 0, 0, 3, box.FCanvas);
    EXPECT_EQ(probe.queries(), before);
}

TEST_F(ShapesArcsTest, HugeAndFarCurvesNeitherCrashNorHang)
{
    const auto t0 = std::chrono::steady_clock::now();
    const double radii[] = {1e9, 1e15, 1e300};
    const double centres[][2] = {{0, 0}, {1e12, -1e12}, {-1e300, 5}};
    for (double fb : {1e-5, 1.0, 1e5}) {
        View(3.7795, fb, 0, 0);
        for (double r : radii)
            for (const auto& c : centres)
                for (uint8_t typ : {1, 3, 7})
                    for (double henpei : {1.0, 0.3}) {
                        box.Arcd(c[0], c[1], r, henpei, 0, 0, 7, typ, box.FCanvas);
                        box.Arcd(c[0], c[1], r, henpei, 30, 200, 7, typ, box.FCanvas);
                        box.Arcdd(c[0], c[1], r, henpei, 10, 350, 0, typ);
                        box.Arcd2(c[0], c[1], r, henpei, 0, 0, 0, typ, box.FCanvas);
                        box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
                            box.Arcd2d(c[0], c[1], r, henpei, 350, 10, 1e300, typ, d2);
                        });
                    }
    }
    // A huge semicircle passing through the view with a far-away centre.
    View(1, 1, 0, 0);
    box.Arcd(0, -1e9 + 16, 1e9, 1, 0, 180, 0, 3, box.FCanvas);
    box.Arcdd(0, -1e9 + 16, 1e9, 1, 0, 180, 0, 1);
    box.Arcd(1, 2, NAN, 1, 0, 0, 0, 1, box.FCanvas);
    box.Arcd(1, 2, 5, 1, INFINITY, 0, 0, 1, box.FCanvas);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(30));
}

} // namespace shapes_arcs_test
