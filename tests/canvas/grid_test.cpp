// The grid: spacing, density test, main and sub lines, the axis-parallel and
// the turned lattice computed in parallel jobs, its drawing, and the two
// one-click commands that move its base point and take its angle.

#include "canvas/cursor_ring.h"
#include "canvas/grid.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace grid_test {

namespace {

// Arguments of gl_set with defaults that give a plain grid: base point at the origin, spacing 10,
// window 0 .. 100 by 0 .. 50, no subdivision. Each test changes just the values it is about.
struct GridArgs {
    double kx = 0, ky = 0, px = 10, py = 10, scale = 1, bairitu = 1;
    double lx = 0, ly = 0, rx = 100, ry = 50;
    uint8_t G = 1;
    bool paper = true;
    int32_t haba = 10;
    double angle = 0;
};

TRRData Grid(const GridArgs& a)
{
    TGridobj g;
    g.gl_set(a.kx, a.ky, a.px, a.py, a.scale, a.bairitu, a.lx, a.ly, a.rx, a.ry, a.G, a.paper,
             a.haba, a.angle);
    return g.FGridData;
}

std::vector<const Rdata*> Vertical(const TRRData& d)
{
    // The exact comparison suits the axis-parallel path, where both ends carry the same x. The
    // pointers refer into d, so d must outlive the result.
    std::vector<const Rdata*> v;
    for (const Rdata& r : d)
        if (r.x1 == r.x2)
            v.push_back(&r);
    return v;
}

bool SameRecords(const TRRData& a, const TRRData& b)
{
    // Compares order and whole records, not selected fields. The empty case is split off because
    // data() of an empty vector may be null, which memcmp must not be given.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Rdata)) == 0);
}

TEST(GridCompute, PaperSpacingHalvedFromTheBasePoint)
{
    GridArgs a;
    a.G = 2;
    // The window starts half a spacing from the base point. It is 95 wide, so at pitch 5 there are
    // 95 / 5 + 2 = 21 vertical lines, running past the right edge to 105.
    a.lx = 5;
    const TRRData d = Grid(a);
    const auto v = Vertical(d);
    // pitch 5, Linkazux 1: the first line x = 5 is a sub line, 10 a main line.
    ASSERT_EQ(v.size(), 21u);
    EXPECT_EQ(v[0]->x1, 5);
    EXPECT_EQ(v[0]->flg, 1);
    EXPECT_EQ(v[1]->x1, 10);
    EXPECT_EQ(v[1]->flg, 0);
    EXPECT_EQ(v[0]->y1, 0);
    EXPECT_EQ(v[0]->y2, 50);
    // All vertical lines first, then the horizontal ones.
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(&d[i], v[i]);
    EXPECT_EQ(d.size(), 21u + 12u); // Nearest(50 / 5) + 2
    for (const Rdata& r : d)
        EXPECT_EQ(r.ztyp, DrSen);
}

TEST(GridCompute, WindowLeftOfTheBasePoint)
{
    GridArgs a;
    a.px = a.py = 5;
    // At scale 1 this spacing would fail the density test, as 5 * 2 * 1 is not above 10; at scale
    // 2 the product is 20.
    a.bairitu = 2;
    a.lx = -12;
    a.rx = 28;
    const TRRData d = Grid(a);
    const auto v = Vertical(d);
    // The start is cut towards zero, from -12 to -10. The width of 40 gives 40 / 5 + 2 = 10 lines,
    // the last at -10 + 9 * 5 = 35.
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v.front()->x1, -10);
    EXPECT_EQ(v.back()->x1, 35);
    for (const Rdata* r : v)
        EXPECT_EQ(r->flg, 0); // G = 1: every line a main line
}

TEST(GridCompute, NegativeStartCountsUpToTheMainLine)
{
    GridArgs a;
    a.px = a.py = 15;
    a.G = 3;
    a.lx = -12;
    a.rx = 28;
    const TRRData d = Grid(a);
    for (const Rdata* r : Vertical(d)) {
        // The pitch is 15 / 3 = 5 and the first line is at -10. Main lines are the multiples of
        // 15, so -10 and -5 must be sub lines and 0 the first main line, although counting begins
        // below the base point.
        const double q = r->x1 / 15;
        EXPECT_EQ(r->flg, q == std::floor(q) ? 0 : 1) << r->x1;
    }
}

TEST(GridCompute, DensityTestAndRealSize)
{
    GridArgs a;
    a.px = a.py = 910;
    a.paper = false;
    a.scale = 100;
    a.bairitu = 0.5; // P = 9.1, 9.1 * 2 * 0.5 <= 10
    EXPECT_TRUE(Grid(a).empty());
    // 9.1 * 2 * 0.6 = 10.92 passes a limit of 10 and fails the limit of 11 set below.
    a.bairitu = 0.6;
    EXPECT_FALSE(Grid(a).empty());
    a.haba = 11;
    EXPECT_TRUE(Grid(a).empty());
}

// A spacing of zero or below, or one so small that the y direction alone
// would give millions of lines, gives no grid on either path.
TEST(GridCompute, BadSpacingGivesNoGrid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double angle : {0.0, 30.0}) {
        // NaN compares false with everything, so a plain test for zero or below would let it
        // through; infinity passes such a test as well.
        for (double py : {0.0, 1e-6, -10.0, nan, inf}) {
            GridArgs a;
            a.py = py;
            a.angle = angle;
            EXPECT_TRUE(Grid(a).empty()) << py << " " << angle;
            // The bad value moves to x while y is healthy again, so each direction is tested by
            // itself.
            a.px = py;
            a.py = 10;
            EXPECT_TRUE(Grid(a).empty()) << py << " " << angle;
        }
        // In real size the spacing is divided by the scale, 910 / 100 = 9.1 in the density test
        // above, so a scale of 0 leaves no finite spacing.
        GridArgs z;
        z.paper = false;
        z.scale = 0;
        z.angle = angle;
        EXPECT_TRUE(Grid(z).empty());
        // No minimum display spacing: the spacing alone still bounds the lines.
        GridArgs h;
        // With a limit of 0 the density test cannot refuse 1e-6, and the window's height of 50
        // would ask for some 50 million lines.
        h.haba = 0;
        h.py = 1e-6;
        h.angle = angle;
        EXPECT_TRUE(Grid(h).empty());
    }
}

TEST(GridCompute, SubdivisionOutsideOneToFourGivesNoGrid)
{
    // 0 degrees takes the axis-parallel path and 30 the turned one; both have to refuse the value.
    // G divides the spacing, so 0 in particular must never reach that division.
    for (double angle : {0.0, 30.0})
        for (uint8_t G : {0, 5, 255}) {
            GridArgs a;
            a.G = G;
            a.angle = angle;
            EXPECT_TRUE(Grid(a).empty());
        }
}

TEST(GridCompute, AngleThresholdChoosesThePath)
{
    GridArgs a;
    // Below the threshold the angle is dropped and the count is that of the straight grid: 100 /
    // 10 + 2 vertical and 50 / 10 + 2 horizontal lines.
    a.angle = 0.0005;
    const TRRData flat = Grid(a);
    EXPECT_EQ(flat.size(), 12u + 7u);
    a.angle = 0.002;
    const TRRData turned = Grid(a);
    EXPECT_GT(turned.size(), 200u); // 50 lines of margin per family
    for (const Rdata& r : turned)
        EXPECT_FALSE(r.x1 == r.x2 || r.y1 == r.y2);
}

TEST(GridCompute, TurnedGridFamiliesAndMainLines)
{
    GridArgs a;
    a.G = 3;
    a.px = a.py = 30;
    a.angle = 30;
    const TRRData d = Grid(a);
    // The first family: k = 0 .. kazu through B + k * 10 * u(30), along u(120).
    const double R = std::hypot(100.0, 50.0);
    const size_t kazu = static_cast<size_t>(R / 10) + 50;
    ASSERT_EQ(d.size(), 2 * (kazu + 1) + 2 * kazu);
    const double ux = std::cos(30 * M_PI / 180), uy = std::sin(30 * M_PI / 180);
    // The order of the records matters here: the index k is also the line's number from the base
    // point, and so decides which lines are main lines.
    for (size_t k = 0; k <= kazu; ++k) {
        const Rdata& r = d[k];
        // The line's distance from B along u(30) is k * 10.
        EXPECT_NEAR(r.x1 * ux + r.y1 * uy, k * 10.0, 1e-6);
        EXPECT_NEAR(r.x2 * ux + r.y2 * uy, k * 10.0, 1e-6);
        EXPECT_EQ(r.flg, k % 3 == 0 ? 0 : 1);
        // Ends on the window's edge lines y = 0 and y = 50.
        EXPECT_NEAR(r.y1, 0, 1e-9);
        EXPECT_NEAR(r.y2, 50, 1e-9);
    }
    // The second family starts at k = 1 on the other side of B.
    EXPECT_NEAR(d[kazu + 1].x1 * ux + d[kazu + 1].y1 * uy, -10, 1e-6);
    EXPECT_EQ(d[kazu + 1].flg, 1);
}

TEST(GridCompute, TurnedGridCoversAWindowAtNegativeCoordinates)
{
    GridArgs a;
    a.lx = -300;
    a.ly = -200;
    a.rx = -200;
    a.ry = -150;
    a.angle = 10;
    const TRRData d = Grid(a);
    // Lines of the x family through the window's corners' span.
    const double ux = std::cos(10 * M_PI / 180), uy = std::sin(10 * M_PI / 180);
    // Starting values beyond any line make the corner checks fail if no line of the x family is
    // found.
    double lo = 1e300, hi = -1e300;
    for (const Rdata& r : d) {
        const double ax = r.x2 - r.x1, ay = r.y2 - r.y1;
        // A line of the x family runs at right angles to u, so its dot product with u is zero up
        // to rounding. Scaling the tolerance by the line's length keeps the test independent of
        // how long the lines are.
        if (std::fabs(ax * ux + ay * uy) > 1e-6 * std::hypot(ax, ay))
            continue; // the y family
        const double s = r.x1 * ux + r.y1 * uy;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    for (double cx : {-300.0, -200.0})
        for (double cy : {-200.0, -150.0}) {
            EXPECT_LE(lo, cx * ux + cy * uy);
            EXPECT_GE(hi, cx * ux + cy * uy);
        }
}

TEST(GridCompute, ParallelResultIsTheSameEveryRun)
{
    // The first angle takes the straight path, the other two the turned one. Comparing in order
    // means that the jobs' finishing order must not show in the result.
    for (double angle : {0.0, 0.002, 37.5}) {
        GridArgs a;
        a.G = 4;
        a.px = 40;
        a.py = 24;
        a.kx = 3.25;
        a.ky = -7.5;
        a.lx = -50;
        a.rx = 1000;
        a.ry = 700;
        a.angle = angle;
        const TRRData first = Grid(a);
        // Two empty results would compare equal, so an empty grid must be ruled out first.
        ASSERT_FALSE(first.empty());
        for (int run = 0; run < 50; ++run)
            ASSERT_TRUE(SameRecords(first, Grid(a))) << angle << " run " << run;
    }
}

// ---- On the canvas ----

struct GridCanvasTest : ::testing::Test {
    // Members are initialised in order of declaration, so the registry and services are filled
    // before box is built from them. The residents have to be registered by then: a box made from
    // an empty registry has no grid, as a later test shows.
    CommandRegistry registry = [] {
        CommandRegistry r;
        canvas::RegisterCanvasResidents(r);
        canvas::RegisterGridModes(r);
        return r;
    }();
    CanvasServices services = [] {
        CanvasServices s;
        canvas::InstallRingServices(s);
        return s;
    }();
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};
    int redraws = 0;

    void SetUp() override
    {
        box.Resize(200, 100);
        // One pixel is one millimetre with the origin at the lower left, so pixel (x, y) is world
        // (x, 100 - y).
        canvastest::SetView(box, 1, 1, 0, 0);
        box.Color = 0;
        box.backBuffer.fill(0xFF000000u);
        box.FGridview = 2;
        box.FGridType = true;
        box.FGridviewHaba = 10;
        box.SunPo.Grd_x = box.SunPo.Grd_y = 20;
        box.FGridcolor1 = 0x0000FF;
        box.FGridcolor2 = 0x00FF00;
        // Counts the call without painting anything; false means that the redraw ran to its end.
        services.redraw().Drawit = [this](TcadBox&, bool, bool) {
            ++redraws;
            return false;
        };
    }
    TGridobj& grid() { return *canvas::GridObject(box); }

    void EnterMode(Sbuttontype m)
    {
        // dtSen is the mode the one-click commands are expected to fall back to once they finish,
        // so it must be current before the command is entered.
        box.FButonType = dtSen;
        box.dtcommand_Stock(m);
    }
};

TEST_F(GridCanvasTest, DrawsMainAndSubLinesInTheirColours)
{
    // Row 55 is world y = 45, between the horizontal lines at 40 and 50, so the pixels read below
    // can be coloured by vertical lines alone.
    box.Grid_Draw();
    EXPECT_FALSE(grid().FGridData.empty());
    // x = 20 main line at column 20, x = 10 sub line at column 10.
    EXPECT_EQ(box.backBuffer.pixel(20, 55) & 0xFFFFFFu, 0xFF0000u); // $0000FF is red
    EXPECT_EQ(box.backBuffer.pixel(10, 55) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(box.backBuffer.pixel(15, 55) & 0xFFFFFFu, 0u);
    EXPECT_EQ(box.FCanvas.Pen.Mode, platform::pmCopy);
}

TEST_F(GridCanvasTest, HiddenGridKeepsItsLinesUntilCleared)
{
    box.Grid_Draw();
    const size_t n = grid().FGridData.size();
    ASSERT_GT(n, 0u);
    box.FGridview = 0;
    // Wiped so that a line drawn by the second call would show. The hidden grid paints nothing,
    // yet its computed lines stay available through GridLines.
    box.backBuffer.fill(0xFF000000u);
    box.Grid_Draw();
    EXPECT_EQ(grid().FGridData.size(), n);
    EXPECT_EQ(box.GridLines().size(), n);
    EXPECT_EQ(box.backBuffer.pixel(20, 55), 0xFF000000u);
    box.GridData_clear();
    EXPECT_TRUE(box.GridLines().empty());
}

TEST_F(GridCanvasTest, ZeroSpacingOnTheCanvasDrawsNothing)
{
    for (double y : {0.0, 1e-6}) {
        box.SunPo.Grd_y = y;
        for (double angle : {0.0, 25.0}) {
            box.SunPo.Grd_Kakudo = angle;
            box.Grid_Draw();
            EXPECT_TRUE(grid().FGridData.empty());
        }
    }
}

TEST_F(GridCanvasTest, BasePointMovedByALeftClick)
{
    box.FRing_han = 2;
    EnterMode(dtGridkizyunTen);
    box.MouseDown(MouseButton::Left, ssLeft, 30, 40); // world (30, 60)
    EXPECT_EQ(box.Dstart.x, 30);
    EXPECT_EQ(box.Dstart.y, 60);
    // Cleared between press and release, so that finding it set afterwards proves that the release
    // did it.
    box.Ring_Switch = false;
    box.MouseUp(MouseButton::Left, {}, 30, 40);
    // The press only noted the point in Dstart; the release stores it as the base point, leaves
    // the mode and redraws once.
    EXPECT_EQ(box.SunPo.Grd_kx, 30);
    EXPECT_EQ(box.SunPo.Grd_ky, 60);
    EXPECT_EQ(box.FButonType, dtSen);
    EXPECT_EQ(box.S_button, _M_button::none);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(box.P_Switch);
    EXPECT_TRUE(box.Ring_Switch); // the redraw wiped the ring
}

TEST_F(GridCanvasTest, BasePointOffsetWithOffsetPlacement)
{
    EnterMode(dtGridkizyunTen);
    box.FOfsetRen = true;
    // The offset of 500 arrives as 5 mm on the view. Turned by the axis angle of 90 degrees, (5,
    // 0) becomes (0, 5), which moves the clicked (30, 60) to (30, 65).
    box.SunPo.ofs_x = 500;
    box.SunPo.ofs_y = 0;
    box.SunPo.Zikukaku = 90;
    box.MouseDown(MouseButton::Left, ssShift | ssLeft, 30, 40); // Shift ignored
    EXPECT_EQ(box.S_button, _M_button::L);
    EXPECT_NEAR(box.Dstart.x, 30, 1e-9); // (5, 0) turned by 90 degrees
    EXPECT_NEAR(box.Dstart.y, 65, 1e-9);
}

TEST_F(GridCanvasTest, RightClickSnapsToTheGridLines)
{
    // The lines must have been computed before the click, since the snap is handed the stored ones
    // and their number is compared.
    box.Grid_Draw();
    EnterMode(dtGridkizyunTen);
    size_t seenGrid = 0;
    bool found = false;
    services.snap().SenTanZa = [&](Tdrawinp&, double& x, double& y, double bairitu, int hit_typ,
                            std::span<const Rdata> gridData, std::span<const Rmoziretu2> styles,
                            bool mozihit) {
        seenGrid = gridData.size();
        EXPECT_EQ(bairitu, 1);
        EXPECT_EQ(hit_typ, 0);
        EXPECT_EQ(styles.size(), 61u);
        EXPECT_FALSE(mozihit);
        if (!found)
            return false;
        x = 40;
        y = 60;
        return true;
    };
    // Nothing to snap to: the release does nothing.
    box.MouseDown(MouseButton::Right, ssRight, 31, 39);
    EXPECT_EQ(seenGrid, grid().FGridData.size());
    // A failed snap leaves no button noted, and that is what makes the following release do
    // nothing.
    EXPECT_EQ(box.S_button, _M_button::none);
    box.MouseUp(MouseButton::Right, {}, 31, 39);
    EXPECT_EQ(box.FButonType, dtGridkizyunTen);
    EXPECT_EQ(redraws, 0);

    found = true;
    box.MouseDown(MouseButton::Right, ssCtrl | ssRight, 31, 39);
    EXPECT_EQ(box.S_button, _M_button::R);
    box.MouseUp(MouseButton::Right, {}, 31, 39);
    // The base point is the snapped (40, 60), not the clicked (31, 61); Ctrl makes no difference.
    EXPECT_EQ(box.SunPo.Grd_kx, 40);
    EXPECT_EQ(box.SunPo.Grd_ky, 60);
    EXPECT_EQ(box.FButonType, dtSen);
}

TEST_F(GridCanvasTest, NothingWithoutAGridOrWhileAStepRuns)
{
    EnterMode(dtGridkizyunTen);
    box.FGridview = 0;
    box.MouseDown(MouseButton::Left, ssLeft, 30, 40);
    EXPECT_EQ(box.S_button, _M_button::none);
    box.FGridview = 1;
    // With a step already running, both press and release are ignored even though the grid is on,
    // so the mode stays.
    box.SSB_Switch = _Bswitch::on1;
    box.MouseDown(MouseButton::Left, ssLeft, 30, 40);
    box.MouseUp(MouseButton::Left, {}, 30, 40);
    EXPECT_EQ(box.FButonType, dtGridkizyunTen);
    EXPECT_EQ(redraws, 0);
}

TEST_F(GridCanvasTest, AngleFromALine)
{
    // A line at 30 degrees picked near its lower-left end.
    services.pick().Sen_HitZahyo = [](TcadBox&, TpointDblDbl& line, double, double) {
        // The line starts at (10, 10), close to the click at (12, 11), so the angle is read from
        // that end outwards as 30 degrees.
        line = {10, 10, 10 + 40 * std::cos(M_PI / 6), 10 + 40 * std::sin(M_PI / 6)};
        return true;
    };
    // The right button snaps the picked point first.
    services.snap().SenTanZa = [](Tdrawinp&, double&, double&, double, int, std::span<const Rdata>,
                           std::span<const Rmoziretu2>, bool) { return true; };
    // H_kakudo is the line's angle less the axis angle, and the right button adds 180. The grid
    // angle is H_kakudo reduced to below 90, as a right-angled grid repeats there: 210 gives 30,
    // and 30 - 45 = 345 gives 75.
    struct Case {
        MouseButton b;
        ShiftState s;
        double zikukaku, h, grid;
    } cases[] = {
        {MouseButton::Left, ssLeft, 0, 30, 30},
        {MouseButton::Right, ssRight, 0, 210, 30},
        {MouseButton::Left, ssLeft, 45, 345, 75},
    };
    for (const Case& c : cases) {
        // A finished pick falls back to dtSen, so the mode is entered anew for each row.
        EnterMode(dtGridKakudo);
        box.SunPo.Zikukaku = c.zikukaku;
        box.MouseDown(c.b, c.s, 12, 89); // world (12, 11)
        box.MouseUp(c.b, {}, 12, 89);
        EXPECT_NEAR(box.SunPo.H_kakudo, c.h, 1e-9);
        EXPECT_NEAR(box.SunPo.Grd_Kakudo, c.grid, 1e-9);
        EXPECT_EQ(box.FButonType, dtSen);
    }
}

TEST_F(GridCanvasTest, AngleFromAnArcOrNothing)
{
    Rdata arc;
    arc.ztyp = Dren;
    arc.ex1 = 0;
    arc.ey1 = 0;
    arc.r = 10;
    arc.kaisikaku = 30;
    arc.syurokaku = 100;
    arc.henpei = 1;
    bool hit = false;
    // The hit flag lets one slot serve both parts: first a click that finds nothing, then one that
    // finds the arc.
    services.pick().En_HitData = [&](TcadBox&, double, double, Rdata& en) {
        if (hit)
            en = arc;
        return hit;
    };
    // Neither line nor arc: nothing changes, the mode stays.
    EnterMode(dtGridKakudo);
    box.SunPo.Grd_Kakudo = 12;
    box.MouseDown(MouseButton::Left, ssLeft, 9, 95);
    box.MouseUp(MouseButton::Left, {}, 9, 95);
    EXPECT_EQ(box.SunPo.Grd_Kakudo, 12);
    EXPECT_EQ(box.FButonType, dtGridKakudo);

    hit = true;
    // Near the start: 30 - 90 wraps to 300; near the end: 100 + 90 = 190.
    box.MouseDown(MouseButton::Left, ssLeft, 9, 95); // world (9, 5), near (8.66, 5)
    box.MouseUp(MouseButton::Left, {}, 9, 95);
    EXPECT_NEAR(box.SunPo.H_kakudo, 300, 1e-9);
    EXPECT_NEAR(box.SunPo.Grd_Kakudo, 30, 1e-9);
    EnterMode(dtGridKakudo);
    // The arc ends at about (-1.74, 9.85), so this click is nearer the end than the start. Then
    // 190 is reduced by 2 * 90 to a grid angle of 10.
    box.MouseDown(MouseButton::Left, ssLeft, -2, 90); // world (-2, 10)
    box.MouseUp(MouseButton::Left, {}, -2, 90);
    EXPECT_NEAR(box.SunPo.H_kakudo, 190, 1e-9);
    EXPECT_NEAR(box.SunPo.Grd_Kakudo, 10, 1e-9);

    // A full circle gives angle 0.
    arc.syurokaku = 390;
    // From 30 to 390 is a full turn, with no end to take a direction from. The grid angle was 10
    // before, so the 0 is a real change.
    EnterMode(dtGridKakudo);
    box.MouseDown(MouseButton::Left, ssLeft, 9, 95);
    box.MouseUp(MouseButton::Left, {}, 9, 95);
    EXPECT_EQ(box.SunPo.Grd_Kakudo, 0);
}

TEST_F(GridCanvasTest, NoGridObjectNoGrid)
{
    EXPECT_NE(canvas::GridObject(box), nullptr);
    CommandRegistry empty;
    CanvasServices plain;
    TcadBox bare{empty, plain, &host};
    bare.FGridview = 1;
    bare.Grid_Draw();
    bare.GridData_clear();
    EXPECT_TRUE(bare.GridLines().empty());
    // The mode is set and the handler called directly, because the empty registry has nothing to
    // dispatch to. Without a grid object the press must not note a button, even with FGridview on.
    bare.FButonType = dtGridkizyunTen;
    bare.GridkizyunTen_Down(ssLeft, 1, 1);
    EXPECT_EQ(bare.S_button, _M_button::none);
}

TEST_F(GridCanvasTest, PromptOfEachMode)
{
    std::vector<QString> said;
    services.prompt().Msg = [&](TcadBox&, const QString& s) { said.push_back(s); };
    EnterMode(dtGridkizyunTen);
    box.GridkizyunTen_Move({}, 10, 10);
    EnterMode(dtGridKakudo);
    // The same move handler serves both commands and picks its text by the current mode.
    box.GridkizyunTen_Move({}, 10, 10);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], QStringLiteral(u"グリッド基準点位置変更　対象点指示  [左クリック（自由）：右クリック（点読取り）]"));
    EXPECT_EQ(said[1], QStringLiteral(u"角度読取線指示    [左クイック：（平行）  右クイック：（左+180）]"));
    // With the grid hidden the handler stays silent, so the count remains 2.
    box.FGridview = 0;
    box.GridkizyunTen_Move({}, 10, 10);
    EXPECT_EQ(said.size(), 2u);
}

TEST_F(GridCanvasTest, ModesAreRegistered)
{
    // Both commands need all three handlers: the move prompts, the press notes the point or angle,
    // and the release commits it.
    for (Sbuttontype m : {dtGridkizyunTen, dtGridKakudo}) {
        EXPECT_NE(registry.handlers(m).Down, nullptr);
        EXPECT_NE(registry.handlers(m).Move, nullptr);
        EXPECT_NE(registry.handlers(m).Up, nullptr);
    }
}

} // namespace

} // namespace grid_test
