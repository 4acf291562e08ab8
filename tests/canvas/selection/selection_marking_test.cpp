// Rectangle selection marking: the turned range, the normal and partial
// modes, the filter's kind rules, what the marks and canvas flags become,
// and the figures drawn at once in the selection colour. The view is one
// pixel per millimetre from (0, 0) to (200, 100).

#include "canvas/selection/selection.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <span>

namespace selection_marking_test {

namespace {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

constexpr QRgb kBlack = 0xFF000000u;

struct SelectionMarkingTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host, 96.0};
    Tdrawinp& store = *box.MyDraw1;

    void SetUp() override
    {
        EnsureGuiApp();
        canvas::InstallSelectionServices(services);
        box.Resize(200, 100);
        canvastest::SetView(box, 1, 1, 0, 0);
        box.backBuffer.fill(kBlack);
        box.FDi2D_han = false;
        box.FDi2Dsai_han = false; // exact colours
        box.FSentakucol = 0x0000FF; // red
        box.Pen_color[1] = 0x00FF00;
        box.Pen_color[2] = 0x00FF00;
        box.Pen_color[3] = 0x00FF00;
        AllowAll();
    }

    // Every kind, pen, type, style and point colour; no diagonal-only rule
    // and no text pattern.
    void AllowAll()
    {
        TSyoukyoTyp& f = box.SunPo.SyoukyoTyp;
        f.set();
        f.reset(SakNanameSen);
        f.reset(SakMoziMei);
    }

    int add(const Rdata& r)
    {
        store.BeginOperation();
        store.data_add(r);
        return store.Fdata.Count() - 1;
    }

    std::set<int> marked() const
    {
        std::set<int> out;
        for (int i = 0; i < store.Fdata.Count(); ++i)
            if (store.Fdata[i].flg == FlgMarked)
                out.insert(i);
        return out;
    }

    void unmarkAll()
    {
        for (Rdata& r : store.Fdata)
            r.flg = 0;
    }

    QRgb at(double x, double y) const
    {
        return box.backBuffer.pixel(box.WorldToPixelX(x), box.WorldToPixelY(y)) & 0xFFFFFFu;
    }

    // The colour shows within a pixel of the world point (pixel rounding).
    bool shows(double x, double y, QRgb colour) const
    {
        const int px = box.WorldToPixelX(x), py = box.WorldToPixelY(y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int qx = px + dx, qy = py + dy;
                if (qx >= 0 && qy >= 0 && qx < box.backBuffer.width() &&
                    qy < box.backBuffer.height() &&
                    (box.backBuffer.pixel(qx, qy) & 0xFFFFFFu) == colour)
                    return true;
            }
        return false;
    }

    bool painted() const
    {
        for (int y = 0; y < box.backBuffer.height(); ++y)
            for (int x = 0; x < box.backBuffer.width(); ++x)
                if (box.backBuffer.pixel(x, y) != kBlack)
                    return true;
        return false;
    }
};

Rdata Arc(double cx, double cy, double r, double s, double e)
{
    Rdata a = Circle(cx, cy, r);
    a.kaisikaku = s;
    a.syurokaku = e;
    return a;
}

TEST_F(SelectionMarkingTest, AnAxisRangeInTheNormalAndThePartialMode)
{
    const int inside = add(Line(20, 20, 30, 20));
    const int oneEnd = add(Line(50, 25, 80, 25));
    const int across = add(Line(0, 30, 100, 30));
    add(Line(100, 80, 120, 80));
    const int point = add(Point(40, 15));
    add(Point(70, 15));
    const int circle = add(Circle(30, 30, 5));
    add(Circle(55, 20, 10)); // its bounding square leaves the range
    // The chord lies inside, the bulge leaves the range.
    const int arc = add(Arc(35, 25, 20, 0, 180));
    const int text = add(storetest::Text(store, QStringLiteral("abc")));
    store.Fdata[text].mx1 = 20;
    store.Fdata[text].my1 = 35;
    store.Fdata[text].mx2 = 58; // the glyphs may go further: the base line decides
    store.Fdata[text].my2 = 35;

    box.Hani_Sentaku(10, 10, 60, 40, 0, false);
    EXPECT_EQ(marked(), (std::set<int>{inside, point, circle, arc, text}));
    EXPECT_TRUE(box.FHaniAka_Cyu);
    EXPECT_TRUE(box.Hani_kiokuAru);

    unmarkAll();
    box.Hani_Sentaku(10, 10, 60, 40, 0, true);
    EXPECT_EQ(marked(), (std::set<int>{inside, oneEnd, across, point, circle, circle + 1, arc,
                                       text}));
}

TEST_F(SelectionMarkingTest, ATurnedRange)
{
    // Sides 60 along 30 degrees and 40 across, from the origin.
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const auto local = [&](double u, double v) {
        return Tpointdbl{u * c - v * s, u * s + v * c};
    };
    const Tpointdbl far = local(60, 40);
    const Tpointdbl p = local(30, 20), a = local(10, 10), b = local(50, 10), q = local(80, 20);
    const int point = add(Point(p.x, p.y));
    const int corner = add(Point(45, 5)); // in the window, outside the range
    const int inside = add(Line(a.x, a.y, b.x, b.y));
    const int oneEnd = add(Line(p.x, p.y, q.x, q.y));
    ASSERT_FALSE(canvas::SelectionRange::Make(0, 0, far.x, far.y, 30).Takes({45, 5, 45, 5}, true));

    box.Hani_Sentaku(0, 0, far.x, far.y, 30, false);
    EXPECT_EQ(marked(), (std::set<int>{point, inside}));
    unmarkAll();
    box.Hani_Sentaku(0, 0, far.x, far.y, 30, true);
    EXPECT_EQ(marked(), (std::set<int>{point, inside, oneEnd}));
    EXPECT_EQ(store.Fdata[corner].flg, 0);
}

TEST_F(SelectionMarkingTest, ArcsInThePartialModeGoByTheirChord)
{
    // The bulge crosses the range, the chord lies wholly outside it.
    const int bulge = add(Arc(35, 0, 20, 0, 180));
    const int chordIn = add(Arc(35, 25, 20, 0, 180));
    box.Hani_Sentaku(10, 10, 60, 40, 0, true);
    EXPECT_EQ(marked(), (std::set<int>{chordIn}));
    EXPECT_EQ(store.Fdata[bulge].flg, 0);
}

TEST_F(SelectionMarkingTest, DiagonalLinesOnly)
{
    box.SunPo.SyoukyoTyp.set(SakNanameSen);
    box.SunPo.SyoukyoTyp.reset(SakSen); // the diagonal rule needs no SakSen
    struct Case {
        double degrees;
        bool taken;
    } cases[] = {{45, true}, {10.5, true}, {135, true}, {5, false}, {9.5, false},
                 {95, false}, {355, false}, {180, false}, {270, false}};
    for (const Case& k : cases) {
        store.All_clear();
        const double a = k.degrees * std::numbers::pi / 180;
        add(Line(100, 50, 100 + 20 * std::cos(a), 50 + 20 * std::sin(a)));
        box.Hani_Sentaku(50, 0, 150, 100, 0, false);
        EXPECT_EQ(store.Fdata[0].flg == FlgMarked, k.taken) << k.degrees;
    }
}

TEST_F(SelectionMarkingTest, TheFilterDecidesWithoutClearingTheShownFlag)
{
    const int line = add(Line(20, 20, 30, 20));
    const int point = add(Point(40, 15));
    const int text = add(storetest::Text(store, QStringLiteral("abc")));
    TSyoukyoTyp& f = box.SunPo.SyoukyoTyp;
    f.reset(SakLcol(1));  // the line's pen
    f.reset(SakLTen(3));  // the point's colour
    f.set(SakMoziMei);
    box.SunPo.MoziRetu3 = QStringLiteral("xyz");
    box.Hani_Sentaku(0, 0, 60, 40, 0, false);
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(box.FHaniAka_Cyu); // figures were taken, though none passed
    EXPECT_TRUE(box.Hani_kiokuAru);

    box.SunPo.MoziRetu3 = QStringLiteral("abc");
    f.set(SakLcol(1));
    box.Hani_Sentaku(0, 0, 60, 40, 0, false);
    EXPECT_EQ(marked(), (std::set<int>{line, text}));
    EXPECT_EQ(store.Fdata[point].flg, 0);
}

TEST_F(SelectionMarkingTest, MarksStayAndEndedMarksAreReset)
{
    const int old = add(Line(150, 50, 160, 50));
    const int ended = add(Line(20, 20, 30, 20));
    const int endedOutside = add(Line(170, 50, 180, 50));
    const int filtered = add(Point(40, 15));
    store.Fdata[old].flg = FlgMarked;
    store.Fdata[ended].flg = FlgWasMarked;
    store.Fdata[endedOutside].flg = FlgWasMarked;
    store.Fdata[filtered].flg = FlgWasMarked;
    store.Fdata[ended].Pflg = 2;
    store.Fdata[ended].sflg10 = 7;
    store.Fdata[ended].sflg11 = 7;
    box.SunPo.SyoukyoTyp.reset(SakTen);
    box.Hani_Sentaku(10, 10, 60, 40, 0, false);
    EXPECT_EQ(store.Fdata[old].flg, FlgMarked);
    EXPECT_EQ(store.Fdata[ended].flg, FlgMarked);
    EXPECT_EQ(store.Fdata[ended].Pflg, 0);
    EXPECT_EQ(store.Fdata[ended].sflg10, 0);
    EXPECT_EQ(store.Fdata[ended].sflg11, 0);
    EXPECT_EQ(store.Fdata[endedOutside].flg, FlgWasMarked); // no candidate
    EXPECT_EQ(store.Fdata[filtered].flg, 0);                // a candidate, not marked
}

TEST_F(SelectionMarkingTest, RangesThatTakeNothing)
{
    const int line = add(Line(20, 20, 30, 20));
    add(Line(20, 30, 30, 30, 0, 1));
    store.FRead_Check[0][1] = 1; // display only

    box.FHaniAka_Cyu = true;
    box.Hani_kiokuAru = true;
    box.Hani_Sentaku(100, 60, 150, 90, 0, true);
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(box.FHaniAka_Cyu); // never cleared here
    EXPECT_FALSE(box.Hani_kiokuAru);

    // A range without extent along one of the axis directions takes nothing:
    // at 0 degrees corners that share x or y, turned a drag along the axis.
    box.Hani_kiokuAru = true;
    box.Hani_Sentaku(25, 0, 25, 100, 0, true);
    EXPECT_FALSE(box.Hani_kiokuAru);
    box.Hani_Sentaku(0, 20, 100, 20, 0, true);
    box.Hani_Sentaku(25, 20, 25, 20, 30, true);
    const double c = std::cos(30 * std::numbers::pi / 180), s = 0.5;
    box.Hani_Sentaku(25 - 20 * c, 20 - 20 * s, 25 + 20 * c, 20 + 20 * s, 30, true);
    box.Hani_Sentaku(25 + 20 * s, 20 - 20 * c, 25 - 20 * s, 20 + 20 * c, 30, true);
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(painted());

    box.FHaniAka_Cyu = false;
    box.Hani_Sentaku(0, 0, 100, 40, 0, false);
    EXPECT_EQ(marked(), (std::set<int>{line})); // the display-only line is no candidate
}

TEST_F(SelectionMarkingTest, ATurnedRangeAlongAWorldAxisTakesTheRectangleItSpans)
{
    // At 30 degrees the corners (20, 20) and (20, 60) span 20 by 34.6 mm,
    // centred on (20, 40).
    const int inside = add(Line(18, 38, 22, 42));
    const int point = add(Point(20, 45));
    add(Line(35, 50, 36, 51));  // beyond the far side along the axis
    add(Line(-5, 40, -4, 41));  // beyond the far side across it
    box.Hani_Sentaku(20, 20, 20, 60, 30, false);
    EXPECT_EQ(marked(), (std::set<int>{inside, point}));
    EXPECT_TRUE(box.Hani_kiokuAru);
}

TEST_F(SelectionMarkingTest, MarkedFiguresShowInTheSelectionColourOnBothBackEnds)
{
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2);
        store.All_clear();
        box.backBuffer.fill(kBlack);
        box.FDi2D_han = d2;
        add(Line(20, 20, 50, 20));
        add(Line(20, 80, 50, 80)); // outside: stays undrawn
        add(Circle(100, 50, 10));
        add(Point(140, 50));
        box.Hani_Sentaku(10, 10, 160, 70, 0, false);
        EXPECT_EQ(marked(), (std::set<int>{0, 2, 3}));
        EXPECT_TRUE(shows(35, 20, 0xFF0000u));
        EXPECT_EQ(at(35, 80), 0u);
        EXPECT_TRUE(shows(110, 50, 0xFF0000u));
        EXPECT_EQ(box.FCanvas.Pen.Mode, platform::pmCopy);
    }
}

TEST_F(SelectionMarkingTest, TinyLinesAreMarkedWithoutBeingDrawn)
{
    box.mm = 10; // ten pixels per world millimetre: 0.8 mm is 8 pixels
    const int tiny = add(Line(2, 5, 2.8, 5)); // 0.8 on screen: still tiny
    Rdata shown = Line(5, 5, 5.8, 5);
    shown.sflg2 = 64;
    const int flagged = add(shown);
    box.Hani_Sentaku(1, 1, 3, 9, 0, false);
    EXPECT_EQ(marked(), (std::set<int>{tiny}));
    EXPECT_FALSE(painted());
    box.Hani_Sentaku(4, 1, 6, 9, 0, false);
    EXPECT_EQ(marked(), (std::set<int>{tiny, flagged}));
    EXPECT_TRUE(painted());
}

struct SelectionLookTest : SelectionMarkingTest {
    void look(const Rdata& f, bool selected)
    {
        box.backBuffer.fill(kBlack);
        if (!box.FDi2D_han) {
            services.redraw().Zukei_Look(box, std::span<const Rdata>(&f, 1), 0, selected,
                                         &box.FCanvas, nullptr);
            return;
        }
        ASSERT_TRUE(box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
            services.redraw().Zukei_Look(box, std::span<const Rdata>(&f, 1), 0, selected, nullptr,
                                         &d2);
        }));
    }
};

TEST_F(SelectionLookTest, SelectedAndOwnColours)
{
    box.Pen_color[4] = 0xFF0000; // blue
    Rdata line = Line(20, 20, 60, 20);
    line.col = 4;
    Rdata circle = Circle(100, 50, 10);
    circle.col = 4;
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2);
        box.FDi2D_han = d2;
        look(line, true);
        EXPECT_TRUE(shows(40, 20, 0xFF0000u));
        look(line, false);
        EXPECT_TRUE(shows(40, 20, 0x0000FFu));
        look(circle, true);
        EXPECT_TRUE(shows(110, 50, 0xFF0000u));
        look(circle, false);
        EXPECT_TRUE(shows(110, 50, 0x0000FFu));
    }
}

TEST_F(SelectionLookTest, SizeRules)
{
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2);
        box.FDi2D_han = d2;
        box.mm = 10; // markers and tiny lines a few pixels large
        Rdata tiny = Line(2, 5, 2.8, 5);
        look(tiny, true);
        EXPECT_FALSE(painted());
        tiny.sflg2 = 64;
        look(tiny, true);
        EXPECT_TRUE(painted());
        tiny.sflg2 = 0;
        look(tiny, false);
        EXPECT_FALSE(painted());

        // Circles under 0.4 on screen are left out (zoom 0.1, still one
        // pixel per world millimetre).
        box.Fbairitu = 0.1;
        box.mm = 10;
        look(Circle(100, 50, 3.9), true);
        EXPECT_FALSE(painted());
        look(Circle(100, 50, 4.1), true);
        EXPECT_TRUE(painted());
        box.Fbairitu = 1;
        box.mm = 10;

        // A point just outside the view is left out, one on its edge shown.
        look(Point(-0.05, 3), true);
        EXPECT_FALSE(painted());
        look(Point(0, 3), true);
        EXPECT_TRUE(painted());
    }
}

TEST_F(SelectionLookTest, PointsByZoom)
{
    // At zoom 0.5 a point shows only when points show at every zoom; below
    // 0.2 it never does.
    box.Fbairitu = 0.5;
    box.mm = 20; // ten pixels per world millimetre
    box.FDothyouzi = false;
    look(Point(5, 3), true);
    EXPECT_FALSE(painted());
    box.FDothyouzi = true;
    look(Point(5, 3), true);
    EXPECT_TRUE(painted());
    box.Fbairitu = 0.1;
    box.mm = 100;
    look(Point(5, 3), true);
    EXPECT_FALSE(painted());
}

} // namespace

namespace {

TEST_F(SelectionMarkingTest, ForgettingThePreviousRange)
{
    const int line = add(Line(20, 20, 30, 20));
    const int other = add(Line(150, 50, 160, 50));
    store.Fdata[other].flg = FlgWasMarked;
    store.Fdata[other].Pflg = 2;
    box.Hani_Sentaku(10, 10, 60, 40, 0, false);
    ASSERT_EQ(marked(), (std::set<int>{line}));
    box.backBuffer.fill(kBlack);

    box.kioku_Cls();
    EXPECT_TRUE(shows(25, 20, 0x00FF00u)); // shown again in its own colour
    for (const Rdata& r : store.Fdata) {
        EXPECT_EQ(r.flg, 0);
        EXPECT_EQ(r.Pflg, 0);
    }
    EXPECT_FALSE(box.FHaniAka_Cyu);
    EXPECT_FALSE(box.Hani_kiokuAru);

    // Nothing remembered: the marks are left as they are.
    store.Fdata[line].flg = FlgWasMarked;
    box.kioku_Cls();
    EXPECT_EQ(store.Fdata[line].flg, FlgWasMarked);

    // An empty drawing keeps the remembered flag.
    store.All_clear();
    box.Hani_kiokuAru = true;
    box.kioku_Cls();
    EXPECT_TRUE(box.Hani_kiokuAru);
}

} // namespace

} // namespace selection_marking_test
