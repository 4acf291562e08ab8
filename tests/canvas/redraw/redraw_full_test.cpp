// The full redraw: line clipping and line types of its painters, the colours
// by layer state and mark, the stops by the mouse buttons and keys, the
// split of long draw lists into two Direct2D draw cycles, the plan of its
// Direct2D curve painter, and the overlays
// that follow a redraw.

#include "canvas/redraw/redraw.h"
#include "canvas/slots/picture_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "platform/input_probe.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace redraw_full_test {

namespace {

// Paints whole redraws of a 200 by 100 canvas into its back buffer and checks the resulting
// pixels, the number of texts painted or the order of calls. Tests fill the draw list in
// box.MyDraw1->Fdata, choose the back end through FDi2D_han and call Drawit, often once for GDI
// and once for Direct2D with the same expectations. The fixture replaces the text painters with
// counters and feeds mouse and key states from a scripted probe. Drawit answers true when it was
// stopped and false when it ran to the end, and the stop and overlay tests rest on that. Clipping,
// line extension and curve planning are also called directly, without painting.
constexpr QRgb kBack = 0xFF000000u;

struct RedrawFullTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    platform::ScriptedInputProbe probe;
    // Declared after the registry, services and host it is built from: members are constructed in
    // order of declaration and destroyed in reverse, so these three outlive the box.
    TcadBox box{registry, services, &host};
    int texts = 0;
    std::vector<int> cycleStarts; // text calls at which a new draw cycle began

    void SetUp() override
    {
        EnsureGuiApp();
        host.probe = &probe;
        box.Resize(200, 100);
        canvastest::SetView(box, 1, 1, 0, 0);
        box.Color = 0x000000;
        box.FPapa_No = 4;
        box.Fpapa[4] = {0, 0}; // no paper frame in the pictures compared
        box.backBuffer.fill(kBack);
        // A text painter that marks its Direct2D canvas: a canvas that has
        // lost the mark is the canvas of a new draw cycle.
        services.text().Drawit_Mozi2d = [this](TcadBox&, platform::Direct2DCanvas& d2, const Rdata&, int) {
            // The count is read before it is raised, so an entry is the number of texts painted
            // before the cycle began: the first cycle gives 0, and an entry of 3001 means that
            // text 3002 opened a new canvas. This works only while nothing else in the list
            // changes the pen between two texts.
            if (d2.Pen.Color != 0x123456)
                cycleStarts.push_back(texts);
            d2.Pen.Color = 0x123456;
            ++texts;
        };
        // The GDI painter only counts, so cycleStarts stays empty on that back end.
        services.text().Drawit_Mozi = [this](TcadBox&, platform::GdiCanvas&, const Rdata&, int) { ++texts; };
    }

    // typ selects the line type, whose pattern is in Senpitch, and col is an index into Pen_color.
    // The defaults give a solid line in pen 1.
    Rdata Line(double x1, double y1, double x2, double y2, uint8_t typ = 1, uint8_t col = 1)
    {
        Rdata r = storetest::Line(x1, y1, x2, y2);
        r.typ = typ;
        r.col = col;
        return r;
    }

    Rdata Text(double x, double y)
    {
        Rdata r;
        r.ztyp = DrMozi;
        r.col = 1;
        r.mx1 = x;
        r.my1 = y;
        r.mx2 = x + 10;
        r.my2 = y;
        return r;
    }

    // Positions repeat within x 20 to 119 and y 20 to 69, so every text lies inside the view
    // however large n is, and a completed redraw paints exactly n of them.
    void AddTexts(int n)
    {
        for (int i = 0; i < n; ++i)
            box.MyDraw1->Fdata.push_back(Text(20 + i % 100, 20 + i % 50));
    }

    // Clears the buffer first so that nothing of an earlier picture remains, and returns a deep
    // copy because the next redraw paints over the same buffer. The result of Drawit is dropped,
    // so tests about stops call Drawit themselves.
    QImage Redraw(bool direct2d)
    {
        box.FDi2D_han = direct2d;
        box.backBuffer.fill(kBack);
        box.Drawit(true, true);
        return box.backBuffer.copy();
    }

    // Lit pixels of row y as runs [from, to).
    std::vector<std::pair<int, int>> Runs(const QImage& img, int y)
    {
        std::vector<std::pair<int, int>> runs;
        int start = -1;
        // Goes one step past the last column, where lit is false without reading a pixel, so that
        // a run touching the right edge is closed too: columns 197 to 199 lit give {197, 200}.
        for (int x = 0; x <= img.width(); ++x) {
            const bool lit = x < img.width() && img.pixel(x, y) != kBack;
            if (lit && start < 0)
                start = x;
            if (!lit && start >= 0) {
                runs.push_back({start, x});
                start = -1;
            }
        }
        return runs;
    }
};

} // namespace

// ---- Line clip ----

TEST_F(RedrawFullTest, LinesAreClippedToTheSidesOfTheView)
{
    // The ex and ey values are compared only when shown is true; the rows with false carry zeros
    // as fillers.
    struct Case {
        double x1, y1, x2, y2;
        bool shown;
        double ex1, ey1, ex2, ey2;
    };
    const Case cases[] = {
        {-500, 50, 900, 50, true, 0, 50, 200, 50},      // across, left to right
        {900, 50, -500, 50, true, 200, 50, 0, 50},      // across, right to left
        {100, 50, 900, 50, true, 100, 50, 200, 50},     // leaves through the right side
        {100, -300, 100, 50, true, 100, 0, 100, 50},    // enters from below
        {10, 10, 20, 30, true, 10, 10, 20, 30},         // inside
        {-50, -50, -10, 300, false, 0, 0, 0, 0},        // beside
        {-10, 100, 20, 130, false, 0, 0, 0, 0},         // touches a corner's line only
    };
    for (const Case& c : cases) {
        // ClipToView writes the clipped ends back into its arguments, so it works on copies and
        // the failure message can still print the original segment.
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        const bool shown = canvas::redraw::ClipToView(box, x1, y1, x2, y2);
        EXPECT_EQ(shown, c.shown) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        if (shown && c.shown) {
            EXPECT_NEAR(x1, c.ex1, 1e-9);
            EXPECT_NEAR(y1, c.ey1, 1e-9);
            EXPECT_NEAR(x2, c.ex2, 1e-9);
            EXPECT_NEAR(y2, c.ey2, 1e-9);
        }
    }
    // Ordered comparisons with NaN are false, so a clip that only asks whether an end lies beyond
    // a side would let it pass. It has to be refused explicitly.
    double nan = std::nan(""), y = 5, x2 = 10, y2 = 5;
    EXPECT_FALSE(canvas::redraw::ClipToView(box, nan, y, x2, y2));
}

TEST_F(RedrawFullTest, ALineAcrossTheViewIsDrawnFromSideToSideOnBothBackEnds)
{
    box.MyDraw1->Fdata.push_back(Line(-1e6, 40.5, 1e6, 40.5));
    for (bool d2 : {false, true}) {
        const QImage img = Redraw(d2);
        // World y grows upward and is floored before it is turned into a row: 100 - floor(40.5) =
        // 60. The other row numbers in these tests follow the same rule, so a line at y = 50.5 is
        // looked for on row 50.
        const auto runs = Runs(img, 60);
        ASSERT_EQ(runs.size(), 1u) << d2;
        EXPECT_LE(runs[0].first, 1) << d2;
        EXPECT_GE(runs[0].second, 199) << d2;
    }
}

// ---- Line types ----

TEST_F(RedrawFullTest, DashOfTenAndGapOfFiveGivesSixDashesAndARest)
{
    box.Senpitch[2] = {10, 0, 0, 5};
    box.MyDraw1->Fdata.push_back(Line(0.5, 50.5, 100.5, 50.5, 2));
    for (bool d2 : {false, true}) {
        const auto runs = Runs(Redraw(d2), 50);
        ASSERT_EQ(runs.size(), 7u) << d2;
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(runs[k].first, 15 * k, 1) << d2 << " dash " << k;
        EXPECT_NEAR(runs[6].first, 90, 1) << d2;
        EXPECT_NEAR(runs[6].second - runs[6].first, 10, 1) << d2;
    }
}

TEST_F(RedrawFullTest, APatternOfNoLengthDrawsSolid)
{
    // A period of 0 would never advance along the line, so the painter has to fall back to one
    // unbroken stroke, seen here as a single run of about 100 pixels.
    box.Senpitch[2] = {0, 0, 0, 0};
    box.MyDraw1->Fdata.push_back(Line(0.5, 50.5, 100.5, 50.5, 2));
    for (bool d2 : {false, true}) {
        const auto runs = Runs(Redraw(d2), 50);
        ASSERT_EQ(runs.size(), 1u) << d2;
        EXPECT_NEAR(runs[0].second - runs[0].first, 100, 1) << d2;
    }
}

TEST_F(RedrawFullTest, OnGdiPreviewTypesDrawAsTheirBaseTypeOrTheDottedPen)
{
    auto drawn = [&](uint8_t typ) {
        box.MyDraw1->Fdata.clear();
        box.MyDraw1->Fdata.push_back(Line(0.5, 50.5, 150.5, 50.5, typ));
        return Redraw(false);
    };
    EXPECT_EQ(drawn(104), drawn(4));
    // Keeps the comparison above meaningful: if type 4 itself came out solid, type 104 could match
    // it without having used any pattern.
    EXPECT_NE(drawn(4), drawn(1));

    const QImage dotted = drawn(102);
    box.backBuffer.fill(kBack);
    // The reference is drawn by hand with a fresh pen, so that no width, mode or style left by the
    // redraw gets into it. The world ends 0.5 and 150.5 floor to columns 0 and 150. The earlier
    // picture is a copy and is not touched by refilling the buffer.
    box.FCanvas.Pen = platform::TPen{};
    box.FCanvas.Pen.Color = box.Pen_color[1];
    box.FCanvas.Pen.Style = platform::psDot;
    box.FCanvas.Brush.Style = platform::bsClear;
    box.FCanvas.MoveTo(0, 50);
    box.FCanvas.LineTo(150, 50);
    EXPECT_EQ(dotted, box.backBuffer);
    // Direct2D draws the preview types solid.
    box.MyDraw1->Fdata.clear();
    box.MyDraw1->Fdata.push_back(Line(0.5, 50.5, 150.5, 50.5, 104));
    EXPECT_EQ(Runs(Redraw(true), 50).size(), 1u);
}

TEST_F(RedrawFullTest, ALineOfNoLengthDrawsNothingOnDirect2D)
{
    platform::Direct2DCanvas d2(box.FCanvas);
    d2.AntialiasMode = platform::amAliased;
    d2.Pen.Color = 0xFFFFFF;
    d2.BeginDraw();
    d2.MoveTo(20, 20);
    d2.LineTo(20, 20);
    d2.DrawLine(QPointF(30.5, 30.5), QPointF(30.5, 30.5));
    // Direct2D may hold back drawing commands until EndDraw, so the pixels are read only after it.
    // Both ways of drawing a line are covered, from the pen position and between two given points.
    d2.EndDraw();
    for (int y = 0; y < 100; ++y)
        EXPECT_TRUE(Runs(box.backBuffer, y).empty()) << y;
}

// ---- Colours by layer state and mark ----

TEST_F(RedrawFullTest, AMarkedLineWithStretchMarkDrawsAsTypeThreeInTheSelectionColour)
{
    box.FSentakucol = 0x00FF00;
    Rdata marked = Line(0.5, 50.5, 150.5, 50.5, 1, 1);
    marked.flg = FlgMarked;
    marked.Pflg = 2;
    for (bool d2 : {false, true}) {
        box.MyDraw1->Fdata.clear();
        box.MyDraw1->Fdata.push_back(marked);
        const QImage got = Redraw(d2);
        box.MyDraw1->Fdata.clear();
        // The reference line is unmarked, of type 3, and takes the selection colour through pen 7.
        // Equal pictures therefore show that the mark replaced both the type 1 and the pen 1 of
        // the marked line.
        box.Pen_color[7] = 0x00FF00;
        box.MyDraw1->Fdata.push_back(Line(0.5, 50.5, 150.5, 50.5, 3, 7));
        EXPECT_EQ(got, Redraw(d2)) << d2;
        // More than one run rules out that the two pictures agree only because both are blank or
        // both are solid.
        EXPECT_GT(Runs(got, 50).size(), 1u) << d2;
    }
}

TEST_F(RedrawFullTest, ColoursFollowTheLayerStateAndHiddenLayersNeverPaint)
{
    box.Pen_color[1] = 0x0000FF;
    box.FSentakucol = 0x00FF00;
    box.FSentakucol3 = 0xFF0000;
    Rdata a = Line(0.5, 20.5, 150.5, 20.5); // editable, unmarked
    Rdata b = Line(0.5, 40.5, 150.5, 40.5); // editable, marked
    b.flg = FlgMarked;
    Rdata c = Line(0.5, 60.5, 150.5, 60.5); // display only
    c.lay = 1;
    Rdata d = Line(0.5, 80.5, 150.5, 80.5); // hidden, marked
    d.lay = 2;
    d.flg = FlgMarked;
    for (const Rdata& r : {a, b, c, d})
        box.MyDraw1->Fdata.push_back(r);
    box.MyDraw1->FRead_Check[0][1] = LayerDisplayOnly;
    // Zero hides layer 2. Its line is marked as well, to show that a mark does not bring a hidden
    // layer back.
    box.MyDraw1->FRead_Check[0][2] = 0;
    for (bool d2 : {false, true}) {
        const QImage img = Redraw(d2);
        // Pen colours hold red in the low byte while image pixels hold it in the high one, so pen
        // 0x0000FF reads back as 0xFF0000. The lines at y 20.5, 40.5, 60.5 and 80.5 are on rows
        // 80, 60, 40 and 20.
        EXPECT_EQ(img.pixel(50, 80) & 0xFFFFFF, 0xFF0000u) << d2; // red pen 1
        EXPECT_EQ(img.pixel(50, 60) & 0xFFFFFF, 0x00FF00u) << d2;
        EXPECT_EQ(img.pixel(50, 40) & 0xFFFFFF, 0x0000FFu) << d2; // blue FSentakucol3
        EXPECT_TRUE(Runs(img, 20).empty()) << d2;
    }
}

TEST_F(RedrawFullTest, SolidsAreFilledInTheirColourUnderTheLines)
{
    box.Pen_color[1] = 0x0000FF;
    box.Pen_color[3] = 0x00FF00;
    box.FSentakucol3 = 0xFF0000;
    // A grey fill of its own colour, a triangle of pen 3 on a display-only
    // layer, one on a hidden layer, and a line of pen 1 across the first.
    const Rdata grey = storetest::Solid(20, 20, 80, 20, 50, 80, 3, 0x808080);
    Rdata shown = storetest::Solid(120, 20, 180, 20, 150, 80, 3);
    shown.lay = 1;
    // Large enough to cover the pixel (100, 90) tested below, world y about 10, where neither of
    // the other triangles reaches. Being last in the list, it would also paint over their fills if
    // it were not skipped.
    Rdata hidden = storetest::Solid(-40, -40, 400, -40, 150, 400, 3);
    hidden.lay = 2;
    box.MyDraw1->FRead_Check[0][1] = LayerDisplayOnly;
    box.MyDraw1->FRead_Check[0][2] = 0;
    // The line first in the list: the fill still lies under it.
    box.MyDraw1->Fdata.push_back(Line(0.5, 30.5, 199.5, 30.5));
    for (const Rdata& r : {grey, shown, hidden})
        box.MyDraw1->Fdata.push_back(r);
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2 ? "Direct2D" : "GDI");
        const QImage img = Redraw(d2);
        EXPECT_EQ(img.pixel(50, 55), 0xFF808080u) << "inside the grey fill";
        EXPECT_EQ(img.pixel(50, 69), 0xFF808080u);
        EXPECT_EQ(img.pixel(50, 70) & 0xFFFFFF, 0xFF0000u) << "the line over it";
        // Row 30 is world y 70, where the left side of the triangle has moved in to x = 20 + 30 *
        // 50 / 60 = 45. Column 25 is inside the bounding box but outside the shape, so a fill of
        // the box would fail here.
        EXPECT_EQ(img.pixel(25, 30), kBack) << "beside its slanted side";
        // The layer state wins over the pen: the triangle asks for pen 3, which is green, but
        // comes out in FSentakucol3, blue.
        EXPECT_EQ(img.pixel(150, 55) & 0xFFFFFF, 0x0000FFu) << "display only";
        EXPECT_EQ(img.pixel(100, 90), kBack) << "the hidden layer's fill";
    }
}

TEST_F(RedrawFullTest, PointsAreMarkedByTheirColourCode)
{
    box.FDothyouzi = true;
    box.FSentakucol3 = 0x00FF00;
    box.Pen_color[20] = 0x0000FF;
    Rdata p;
    p.ztyp = DrTen;
    p.col = 20;
    p.tx1 = 100;
    p.ty1 = 50;
    box.MyDraw1->Fdata.push_back(p);
    // The scale becomes 40 * 10 = 400 pixels per unit, so the view edges are set by hand to 200 /
    // 400 = 0.5 and 100 / 400 = 0.25. The point is then moved to (0.25, 0.125), which falls on
    // pixel (100, 50), the middle of the buffer.
    box.Fbairitu = 40; // a disc of 1.2 screen millimetres
    box.mm = 10;
    box.Right_x = 0.5;
    box.Right_y = 0.25;
    box.MyDraw1->Fdata[0].tx1 = 0.25;
    box.MyDraw1->Fdata[0].ty1 = 0.125;
    // Zoomed in, a disc filled in the pen's colour and ringed in the colour
    // of the code: 20 is the colour of display-only layers.
    for (bool d2 : {false, true}) {
        const QImage img = Redraw(d2);
        EXPECT_EQ(img.pixel(100, 50) & 0xFFFFFF, 0xFF0000u) << d2;
        int ring = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                ring += (img.pixel(x, y) & 0xFFFFFF) == 0x00FF00u;
        EXPECT_GT(ring, 8) << d2;
    }
}

// ---- Stops ----

TEST_F(RedrawFullTest, BothButtonsAtTheStartCountAsAStop)
{
    AddTexts(10);
    probe.setDown(platform::VK_LBUTTON, true);
    probe.setDown(platform::VK_RBUTTON, true);
    for (bool d2 : {false, true}) {
        box.FDi2D_han = d2;
        // The buttons are looked at before the first record, so a redraw that starts with both
        // held paints no text and still reports a stop.
        EXPECT_TRUE(box.Drawit(true, false));
        EXPECT_EQ(texts, 0);
    }
}

TEST_F(RedrawFullTest, BothButtonsDuringADirect2DRedrawStopItBeforeRecord700)
{
    AddTexts(10000);
    const auto up = platform::ScriptedInputProbe::State::of({});
    const auto down = platform::ScriptedInputProbe::State::of({platform::VK_LBUTTON, platform::VK_RBUTTON});
    // The first state lets the redraw pass its check at the start; the second is met at the next
    // one. That check comes before its record is painted, hence 699 texts and not 700.
    probe.setScript({up, down});
    box.FDi2D_han = true;
    EXPECT_TRUE(box.Drawit(true, false));
    EXPECT_EQ(texts, 699);
    // A list of 10000 is long enough to be split, so the single entry shows that after a stop the
    // second draw cycle is not begun.
    EXPECT_EQ(cycleStarts, std::vector<int>({0}));
}

TEST_F(RedrawFullTest, PageDownStopsAGdiRedrawBeforeRecord600)
{
    AddTexts(2000);
    probe.setDown(platform::VK_NEXT, true);
    box.FDi2D_han = false;
    EXPECT_TRUE(box.Drawit(true, false));
    EXPECT_EQ(texts, 599);
}

TEST_F(RedrawFullTest, KeysStopADirect2DRedrawAt900)
{
    AddTexts(2000);
    // The middle button is down from the beginning, yet 899 texts are painted: neither the check
    // at the start nor the one at record 700 reacts to it.
    probe.setDown(platform::VK_MBUTTON, true);
    box.FDi2D_han = true;
    EXPECT_TRUE(box.Drawit(true, true));
    EXPECT_EQ(texts, 899);
}

TEST_F(RedrawFullTest, LongDrawListsArePaintedInTwoDrawCycles)
{
    struct Case {
        int n;
        std::vector<int> starts;
    };
    // 6001 records still go into one cycle. With 6002 the list is halved, and the second cycle
    // begins after 6002 / 2 = 3001 texts. Both counters are reset for each case because the
    // painter only adds to them.
    for (const Case& c : {Case{6001, {0}}, Case{6002, {0, 3001}}}) {
        box.MyDraw1->Fdata.clear();
        texts = 0;
        cycleStarts.clear();
        AddTexts(c.n);
        box.FDi2D_han = true;
        EXPECT_FALSE(box.Drawit(true, false));
        EXPECT_EQ(texts, c.n);
        EXPECT_EQ(cycleStarts, c.starts) << c.n;
    }
}

TEST_F(RedrawFullTest, AnEmptyViewIsACompletedRedraw)
{
    box.MyDraw1->Fdata.push_back(Line(5000, 5000, 5100, 5000));
    for (bool d2 : {false, true}) {
        box.FDi2D_han = d2;
        // Finding nothing to paint must not be reported as a stop, since the overlays are run only
        // after a redraw that answers false.
        EXPECT_FALSE(box.Drawit(true, false)) << d2;
    }
}

TEST_F(RedrawFullTest, PicturesGoUnderOrOverTheFigures)
{
    std::vector<std::string> order;
    services.picture().Picture_Draw = [&](TcadBox&, platform::GdiCanvas&) { order.push_back("picture"); };
    services.text().Drawit_Mozi = [&](TcadBox&, platform::GdiCanvas&, const Rdata&, int) { order.push_back("text"); };
    services.text().Drawit_Mozi2d = [&](TcadBox&, platform::Direct2DCanvas&, const Rdata&, int) { order.push_back("text"); };
    AddTexts(1);
    for (bool d2 : {false, true}) {
        box.FDi2D_han = d2;
        for (bool over : {false, true}) {
            order.clear();
            box.FBitDrawtyp = over;
            box.Drawit(true, false);
            const std::vector<std::string> want =
                over ? std::vector<std::string>{"text", "picture"} : std::vector<std::string>{"picture", "text"};
            EXPECT_EQ(order, want) << d2 << over;
        }
    }
}

TEST_F(RedrawFullTest, TheReferenceLinesAreExtendedAcrossTheViewAndKept)
{
    box.FButonType = dtsunposen;
    box.FB_Switch = _Bswitch::on1;
    // The slope is 1, so the line is y = x - 40: it meets y = 0 at x = 40 and y = 100 at x = 140.
    // The redraw stores these ends back into Sun_sen1, which is what the checks below read.
    box.Sun_sen1 = {50, 10, 60, 20}; // slanted: from the bottom edge line to the top one
    AddTexts(1);
    box.FDi2D_han = true;
    box.Drawit(true, false);
    EXPECT_DOUBLE_EQ(box.Sun_sen1.x1, 40);
    EXPECT_DOUBLE_EQ(box.Sun_sen1.y1, 0);
    EXPECT_DOUBLE_EQ(box.Sun_sen1.x2, 140);
    EXPECT_DOUBLE_EQ(box.Sun_sen1.y2, 100);
    TpointDblDbl level{10, 30, 20, 30};
    ASSERT_TRUE(canvas::redraw::ExtendThroughView(box, level));
    EXPECT_DOUBLE_EQ(level.x1, 0);
    EXPECT_DOUBLE_EQ(level.x2, 200);
    // Both ends coincide, so there is no direction in which to extend.
    TpointDblDbl point{10, 30, 10, 30};
    EXPECT_FALSE(canvas::redraw::ExtendThroughView(box, point));
}

// ---- Direct2D curves ----

TEST_F(RedrawFullTest, TheCurvePlanFollowsTheSizeOnTheScreen)
{
    box.mm = 3.7795;
    // PlanArc2d only computes, so limits can be checked as numbers. It reads the zoom and the view
    // edges from the box at each call, so the assignments between the calls below are part of the
    // cases and their order matters.
    auto plan = [&](double r, double s, double e) {
        Rdata c = storetest::Circle(100, 50, r);
        c.kaisikaku = s;
        c.syurokaku = e;
        return canvas::redraw::PlanArc2d(box, c);
    };
    // A pixel diameter of 1 or less draws nothing.
    EXPECT_FALSE(plan(0.1, 0, 0).draw);
    // A tiny arc: nothing below zoom 1, 14 segments at zoom 1 or more.
    box.Fbairitu = 0.9;
    EXPECT_FALSE(plan(10, 0, 0.01).draw);
    box.Fbairitu = 1;
    ASSERT_TRUE(plan(10, 0, 0.01).draw);
    EXPECT_EQ(plan(10, 0, 0.01).n, 14);
    // 0.6 <= c < 2: 8 segments even when the curve is large against the view.
    box.Right_y = 0.05;
    EXPECT_EQ(plan(10, 0, 5.73).n, 8);
}

TEST_F(RedrawFullTest, AHugeCircleIsDrawnOnlyNearTheView)
{
    box.mm = 3.7795;
    box.Fbairitu = 1;
    // The view is a window of 50 by 40 around the circle's rightmost point (10000, 0), which spans
    // only about 0.23 degrees of it. Sixty segments spread over the full turn would stray up to
    // 10000 * (1 - cos 3°) = 13.7 from the true curve, so they have to be spent near the window.
    box.left_x = 9990;
    box.Right_x = 10040;
    box.left_y = -20;
    box.Right_y = 20;
    Rdata c = storetest::Circle(0, 0, 10000);
    const canvas::redraw::ArcPlan2d p = canvas::redraw::PlanArc2d(box, c);
    ASSERT_TRUE(p.draw);
    ASSERT_GE(p.c / 1000, 5);
    EXPECT_LE(p.n, 60);
    EXPECT_FALSE(p.whole);
    EXPECT_LT(p.A, 5);
    // The window turns with the view.
    const double before = p.F;
    box.left_x = -10040;
    box.Right_x = -9990;
    const double after = canvas::redraw::PlanArc2d(box, c).F;
    // The view has moved to the opposite side of the circle, so the two values must differ by half
    // a turn. std::fmod keeps the sign of its first argument; adding 720 keeps that positive, so a
    // difference of -180 gives 540 and then 180.
    EXPECT_NEAR(std::fmod(after - before + 720, 360), 180, 1);
    // An ellipse: the window too, 20 or 60 segments.
    c.henpei = 0.5;
    box.left_x = 9990;
    box.Right_x = 10040;
    const auto e = canvas::redraw::PlanArc2d(box, c);
    EXPECT_TRUE(e.n == 20 || e.n == 60) << e.n;
}

TEST_F(RedrawFullTest, CurvesOfEveryShapeAreDrawnWithoutHarm)
{
    // Builds 4 * 9 * 4 = 144 curves with extreme radii, a flattening of 0, unusual types and an
    // end angle below the start angle. No pixels are compared: the test is that both back ends get
    // through the list and return.
    for (double henpei : {0.0, 1.0, 0.5, 3.0}) {
        for (uint8_t typ : {1, 2, 5, 7, 9, 10, 20, 0, 15}) {
            for (double r : {1e-7, 0.5, 30.0, 1e7}) {
                Rdata c;
                c.ztyp = Dren;
                c.typ = typ;
                c.r = r;
                c.henpei = henpei;
                c.kaisikaku = 30;
                c.syurokaku = 10;
                c.katamuki = 20;
                c.ex1 = 100;
                c.ey1 = 50;
                box.MyDraw1->Fdata.push_back(c);
            }
        }
    }
    Redraw(true);
    Redraw(false);
    SUCCEED();
}

TEST_F(RedrawFullTest, AWholeDashedCircleKeepsItsDashesAtEveryZoomAndTypeOneIsAnEllipse)
{
    Rdata c;
    c.ztyp = Dren;
    c.typ = 1;
    c.col = 1;
    c.r = 30;
    c.henpei = 1;
    c.ex1 = 100;
    c.ey1 = 50;
    box.MyDraw1->Fdata.push_back(c);
    const QImage solid = Redraw(true);
    // The rightmost point of the circle, 100 + 30, on the row of its centre.
    EXPECT_NE(solid.pixel(130, 50) & 0xFFFFFF, 0u);
    box.MyDraw1->Fdata[0].typ = 3;
    const QImage dashed = Redraw(true);
    int lit = 0, litDashed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            lit += solid.pixel(x, y) != kBack;
            litDashed += dashed.pixel(x, y) != kBack;
        }
    EXPECT_GT(litDashed, 0);
    // Fewer lit pixels than the solid circle means that there are gaps; the check above excludes a
    // curve that vanished altogether.
    EXPECT_LT(litDashed, lit);
}

// ---- Overlays ----

TEST_F(RedrawFullTest, OverlaysFollowOnlyACompletedRedrawInTheirFixedOrder)
{
    std::vector<int> ran;
    // Registered from the last slot to the first, so that running them in order of registration
    // would give the reverse of the expected list. Each handler keeps its own copy of s, as the
    // loop variable is gone when it runs.
    for (int s = int(OverlaySlot::Count) - 1; s >= 0; --s)
        registry.setOverlay(OverlaySlot(s), [&ran, s](TcadBox&) { ran.push_back(s); });
    services.redraw().Drawit = [](TcadBox& b, bool p, bool w) { return b.Drawit(p, w); };
    // A canvas of its own, so the view has to be set again here: SetUp prepared only box. The
    // redraw slot above leads Paint_original to the real Drawit.
    TcadBox canvas{registry, services, &host};
    canvas.Resize(200, 100);
    canvas.Fbairitu = 1;
    canvas.mm = 1;
    canvas.left_x = canvas.left_y = 0;
    canvas.Right_x = 200;
    canvas.Right_y = 100;
    canvas.MyDraw1->Fdata.push_back(Text(20, 20));
    EXPECT_FALSE(canvas.Paint_original(false));
    std::vector<int> want;
    for (int s = 0; s < int(OverlaySlot::Count); ++s)
        want.push_back(s);
    EXPECT_EQ(ran, want);
    EXPECT_TRUE(canvas.P_Switch);

    ran.clear();
    // Cleared by hand, so that finding it true at the end shows that a stopped repaint sets it as
    // well.
    canvas.P_Switch = false;
    probe.setDown(platform::VK_LBUTTON, true);
    probe.setDown(platform::VK_RBUTTON, true);
    EXPECT_TRUE(canvas.Paint_original(false));
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(canvas.P_Switch);
}

TEST_F(RedrawFullTest, EventsPostedBeforeARedrawArriveOnlyAfterIt)
{
    platform::NotificationBus bus;
    std::vector<int> got;
    auto token = bus.installHook([&](const QString&, int n) { got.push_back(n); });
    bool seenDuring = false;
    services.text().Drawit_Mozi2d = [&](TcadBox&, platform::Direct2DCanvas&, const Rdata&, int) {
        seenDuring = seenDuring || !got.empty();
    };
    // 2000 records carry the redraw past its checks at records 700 and 900. If one of them ran the
    // event queue to learn of input, the posted event would arrive in the middle of the painting.
    AddTexts(2000);
    bus.post(QStringLiteral("TFrame2"), 7);
    box.FDi2D_han = true;
    box.Drawit(true, false);
    EXPECT_FALSE(seenDuring);
    EXPECT_TRUE(got.empty());
    // Delivers the events queued for this bus at once, which shows that the notification was only
    // waiting and not lost.
    QCoreApplication::sendPostedEvents(&bus);
    EXPECT_EQ(got, std::vector<int>({7}));
}

TEST_F(RedrawFullTest, ThePaperFrameGoesOverThePicturesOnlyWhenThePaintHandlerAsks)
{
    box.Fpapa[4] = {100.5, 60.5};
    // The picture fills the whole buffer with white and so wipes out what was painted before it.
    // Olive at the tested pixel therefore means that the frame was painted after the pictures.
    services.picture().Picture_Draw = [](TcadBox& b, platform::GdiCanvas&) { b.backBuffer.fill(0xFFFFFFFFu); };
    AddTexts(1);
    auto frameShown = [&](bool d2, bool waku) {
        box.FDi2D_han = d2;
        box.backBuffer.fill(kBack);
        box.Drawit(true, waku);
        // The top side of the frame is at y = 60.5, row 100 - 60 = 40, and column 50 is about the
        // middle of its width.
        return (box.backBuffer.pixel(50, 100 - 60) & 0xFFFFFF) == 0x808000u; // olive
    };
    EXPECT_FALSE(frameShown(true, false));
    EXPECT_TRUE(frameShown(true, true));
    EXPECT_TRUE(frameShown(false, false));
    EXPECT_TRUE(frameShown(false, true));
}

TEST_F(RedrawFullTest, ThePrintFrameIsShownWhileItIsBeingPlaced)
{
    box.Pleft_x = 20.5;
    box.Pleft_y = 20.5;
    box.PRight_x = 120.5;
    box.PRight_y = 80.5;
    AddTexts(1);
    for (bool d2 : {false, true}) {
        for (bool placing : {false, true}) {
            box.FButonType = placing ? dtprintsen : dtDraf;
            // The switch is on in both cases, so the button type alone decides whether the frame
            // appears.
            box.FB_Switch = _Bswitch::on1;
            box.FDi2D_han = d2;
            box.backBuffer.fill(kBack);
            box.Drawit(true, true);
            // A point on the bottom side of the frame: y = 20.5 is row 80, and column 70 lies
            // midway between 20.5 and 120.5.
            const bool aqua = (box.backBuffer.pixel(70, 80) & 0xFFFFFF) == 0x00FFFFu;
            EXPECT_EQ(aqua, placing) << d2;
        }
    }
}

} // namespace redraw_full_test
