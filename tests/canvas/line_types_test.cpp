// Line types on screen, on paper and pixel by pixel. The expected rows are
// worked out from the pattern rules by hand: a dash from P to Q lights the
// pixels P .. Q - 1 (the end pixel of a line is left out), then the gap.

#include "canvas/tcadbox.h"
#include "platform/input_probe.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <string>

namespace line_types_test {

namespace {

std::string Rep(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

std::string Dashes(int n) { return std::string(static_cast<size_t>(n), '#'); }
std::string Gaps(int n) { return std::string(static_cast<size_t>(n), '.'); }

struct LineTypesTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    platform::ScriptedInputProbe probe;
    TcadBox box{registry, services, &host};

    static constexpr TColor kInk = 0xFFFFFF;

    void SetUp() override
    {
        host.probe = &probe;
        Reset(80, 12);
    }

    void Reset(int w, int h)
    {
        box.Resize(w, h);
        box.Fbairitu = 1.0;
        box.Ftensen_mabiki = false;
        box.backBuffer.fill(platform::TColorToRgb(0x000000));
        box.FCanvas.Pen = platform::TPen{};
        box.FCanvas.Pen.Color = kInk;
        box.FCanvas.Brush = platform::TBrush{};
    }

    // '#' where the row is lit, '.' where it is black.
    std::string Row(int y, int n) const
    {
        std::string s;
        for (int x = 0; x < n; ++x)
            s += box.backBuffer.pixel(x, y) == platform::TColorToRgb(0) ? '.' : '#';
        return s;
    }

    // '#' for a column lit in any row: the Direct2D flavour puts a line on
    // pixel centres, so which of two rows it lights is the raster's choice.
    std::string Columns(int n) const
    {
        std::string s;
        for (int x = 0; x < n; ++x) {
            bool lit = false;
            for (int y = 0; y < box.backBuffer.height(); ++y)
                lit = lit || box.backBuffer.pixel(x, y) != platform::TColorToRgb(0);
            s += lit ? '#' : '.';
        }
        return s;
    }

    void Draw2d(int x1, int y1, int x2, int y2, uint8_t typ)
    {
        box.FDi2Dsai_han = false;
        box.Direct2DPass(
            [&](platform::Direct2DCanvas& d2) { box.SenTypeDraw2d(x1, y1, x2, y2, typ, d2); });
    }
};

struct Golden {
    uint8_t typ;
    std::string gdi; // the first 60 columns of row 5, segment (0, 5)-(60, 5)
    std::string d2d; // columns 0-60 of the Direct2D drawing
};

std::vector<Golden> GoldenRows()
{
    const std::string solid = Dashes(60);
    const std::string t2 = Rep("####...", 8) + "####";
    const std::string t3 = Rep("########.....", 4) + Dashes(8);
    const std::string t4 = Rep(Dashes(16) + "...", 3) + "###";
    const std::string t5 = Rep(Dashes(16) + "...##...", 2) + Dashes(12);
    const std::string t6 = Dashes(40) + "...##..." + Dashes(12);
    const std::string t7 = Rep(Dashes(16) + "...##...##...", 2) + "##";
    const std::string t8 = Dashes(40) + "...##...##..." + Dashes(7);
    const std::string t9 = Rep("#...", 15);
    return {
        {1, solid, solid + "."},
        {2, t2, t2 + "."},
        {3, t3, t3 + "."},
        {4, t4, t4 + "."},
        {5, t5, t5 + "."},
        {6, t6, t6 + "."},
        {7, t7, t7 + "."},
        {8, t8, t8 + "."},
        // The Direct2D walk makes one more period: a dot on the end point.
        {9, t9, t9 + "#"},
        {10, solid, solid + "."},
        // The dotted pen of the platform (3 on, 3 off); Direct2D draws solid.
        {102, Rep("###...", 10), solid + "."},
        {104, t4, solid + "."},
    };
}

} // namespace

TEST_F(LineTypesTest, GoldenRowsOfEveryLineTypeOnBothBackEnds)
{
    for (const Golden& g : GoldenRows()) {
        Reset(80, 12);
        box.SenTypeDraw(0, 5, 60, 5, g.typ, box.FCanvas);
        EXPECT_EQ(Row(5, 80), g.gdi + Gaps(20)) << "GDI typ " << int(g.typ);
        EXPECT_EQ(Row(4, 80), Gaps(80)) << "one row only, typ " << int(g.typ);

        Reset(80, 12);
        Draw2d(0, 5, 60, 5, g.typ);
        EXPECT_EQ(Columns(80), g.d2d + Gaps(19)) << "Direct2D typ " << int(g.typ);
    }
}

TEST_F(LineTypesTest, PatternRunsFromTheFirstEndWhicheverWayTheSegmentPoints)
{
    box.SenTypeDraw(60, 5, 0, 5, 2, box.FCanvas);
    // From 60 down: dashes 60..57, 53..50, ..., 11..8, and the rest 4..1.
    std::string expected = Gaps(80);
    for (int start = 60; start > 4; start -= 7)
        for (int x = start; x > start - 4; --x)
            expected[static_cast<size_t>(x)] = '#';
    for (int x = 4; x >= 1; --x)
        expected[static_cast<size_t>(x)] = '#';
    EXPECT_EQ(Row(5, 80), expected);
}

TEST_F(LineTypesTest, SteepAndDiagonalSegmentsStepByTheirShare)
{
    // Vertical: the same pattern down a column.
    Reset(12, 80);
    box.SenTypeDraw(5, 0, 5, 60, 2, box.FCanvas);
    std::string col;
    for (int y = 0; y < 80; ++y)
        col += box.backBuffer.pixel(5, y) == platform::TColorToRgb(0) ? '.' : '#';
    EXPECT_EQ(col, Rep("####...", 8) + "####" + Gaps(20));

    // Diagonal of length 10 * sqrt(2): the first dash of 4 ends at
    // Trunc(2.83) = 2 on both axes, the gap at Trunc(4.95) = 4, the second
    // dash at Trunc(7.78) = 7, and the remainder runs from Trunc(9.9) = 9.
    Reset(20, 20);
    box.SenTypeDraw(0, 0, 10, 10, 2, box.FCanvas);
    std::string diagonal;
    for (int i = 0; i < 12; ++i)
        diagonal += box.backBuffer.pixel(i, i) == platform::TColorToRgb(0) ? '.' : '#';
    EXPECT_EQ(diagonal, "##..###..#..");
}

TEST_F(LineTypesTest, ShortAndEmptySegments)
{
    // Shorter than one period: the remainder is drawn solid.
    box.SenTypeDraw(0, 5, 6, 5, 2, box.FCanvas);
    EXPECT_EQ(Row(5, 10), "######....");

    // The dot type draws nothing on a segment shorter than one period, and
    // one dot with Direct2D.
    Reset(80, 12);
    box.SenTypeDraw(0, 5, 3, 5, 9, box.FCanvas);
    EXPECT_EQ(Row(5, 10), Gaps(10));
    Draw2d(0, 5, 3, 5, 9);
    EXPECT_EQ(Columns(10), "#.........");

    // Zero length: a dash type draws nothing; a solid type issues its
    // MoveTo and LineTo to the point (no pixel).
    Reset(80, 12);
    box.FCanvas.MoveTo(70, 1);
    box.SenTypeDraw(7, 5, 7, 5, 2, box.FCanvas);
    EXPECT_EQ(box.FCanvas.PenPos(), QPoint(70, 1)) << "not even a MoveTo";
    box.SenTypeDraw(9, 5, 9, 5, 1, box.FCanvas);
    EXPECT_EQ(box.FCanvas.PenPos(), QPoint(9, 5));
    EXPECT_EQ(Row(5, 80), Gaps(80));
}

TEST_F(LineTypesTest, ThinningAtSmallZoomChangesOnlyTheWorkingFields)
{
    struct Case {
        uint8_t typ;
        double bairitu;
        bool mabiki;
        int32_t a, g, b, c;
    };
    const Case cases[] = {
        {2, 0.5, true, 8, 6, 0, 0},    {5, 0.5, true, 32, 3, 2, 2},
        {7, 0.5, true, 32, 3, 2, 2},   {9, 0.5, true, 1, 9, 0, 0},
        {2, 0.6, true, 4, 3, 0, 0},    {2, 0.5, false, 4, 3, 0, 0},
        {105, 0.5, true, 32, 3, 2, 2}, {6, 0.59, true, 80, 3, 2, 2},
    };
    for (const Case& c : cases) {
        box.Fbairitu = c.bairitu;
        box.Ftensen_mabiki = c.mabiki;
        box.SenTypeDraw(0, 5, 60, 5, c.typ, box.FCanvas);
        const int e = c.typ > 100 ? c.typ - 100 : c.typ;
        EXPECT_EQ(box.ptyp, e);
        EXPECT_EQ(box.Cnt, 0);
        EXPECT_EQ(box.ppitch_a1, c.a) << int(c.typ) << " at " << c.bairitu;
        EXPECT_EQ(box.paki, c.g) << int(c.typ) << " at " << c.bairitu;
        EXPECT_EQ(box.ppitch_b1, c.b) << int(c.typ);
        EXPECT_EQ(box.ppitch_c1, c.c) << int(c.typ);
    }
    EXPECT_EQ(box.Senpitch[2], (RSenpitch{4, 0, 0, 3})) << "the table stays";

    // Direct2D sets the unused third dash of the chain types to 0.
    box.Fbairitu = 1;
    Draw2d(0, 5, 60, 5, 5);
    EXPECT_EQ(box.ppitch_b1, 2);
    EXPECT_EQ(box.ppitch_c1, 0);

    // The thinned type 2 is walked as dash 8, gap 6.
    Reset(80, 12);
    box.Fbairitu = 0.5;
    box.Ftensen_mabiki = true;
    box.SenTypeDraw(0, 5, 60, 5, 2, box.FCanvas);
    EXPECT_EQ(Row(5, 80), Rep("########......", 4) + "####" + Gaps(20));
}

TEST_F(LineTypesTest, DottedPreviewPenStaysOnTheCanvas)
{
    box.SenTypeDraw(0, 5, 12, 5, 103, box.FCanvas);
    EXPECT_EQ(box.FCanvas.Pen.Style, platform::psDot);
    EXPECT_EQ(box.FCanvas.Brush.Style, platform::bsClear);
    box.SenTypeDraw(0, 6, 12, 6, 1, box.FCanvas);
    EXPECT_EQ(box.FCanvas.Pen.Style, platform::psSolid) << "until the next call";
}

TEST_F(LineTypesTest, PatternsThatCannotBeWalkedDrawSolid)
{
    // Only a settings or a drawing file brings these; a zero second dash is
    // an ordinary pattern.
    struct Case {
        uint8_t typ;
        RSenpitch entry;
        std::string row; // first 60 columns
    };
    const Case cases[] = {
        {2, {0, 0, 0, 0}, Dashes(60)},
        {3, {8, 0, 0, -8}, Dashes(60)},
        {4, {10, 0, 0, -3}, Dashes(60)},
        {7, {-16, 2, 2, 3}, Dashes(60)},
        {9, {0, 0, 0, 0}, Dashes(60)},
        {5, {16, 0, 0, 3}, Rep(Dashes(16) + Gaps(6), 2) + Dashes(16)},
        {2, {4, 0, 0, 0}, Dashes(60)},
    };
    for (const Case& c : cases) {
        Reset(80, 12);
        box.Senpitch[c.typ] = c.entry;
        box.SenTypeDraw(0, 5, 60, 5, c.typ, box.FCanvas);
        EXPECT_EQ(Row(5, 80), c.row + Gaps(20)) << "GDI typ " << int(c.typ);

        Reset(80, 12);
        Draw2d(0, 5, 60, 5, c.typ);
        const std::string d2d = Columns(60);
        EXPECT_EQ(d2d, c.row) << "Direct2D typ " << int(c.typ);
    }
}

TEST_F(LineTypesTest, BothButtonsStopALongWalkAndResetTheZoomMarks)
{
    Reset(1100, 12);
    box.dai_kaisu = 3;
    box.sai_kaisu = 4;
    probe.setDown(platform::VK_LBUTTON, true);
    probe.setDown(platform::VK_RBUTTON, true);
    box.SenTypeDraw(0, 5, 1000, 5, 2, box.FCanvas);
    // Nine periods, then the poll before the tenth stops the walk.
    EXPECT_EQ(Row(5, 80), Rep("####...", 9) + Gaps(17));
    EXPECT_EQ(Row(5, 1100).find('#', 63), std::string::npos) << "nothing after the stop";
    EXPECT_EQ(box.dai_kaisu, 0);
    EXPECT_EQ(box.sai_kaisu, 0);

    // One button alone does not stop it; the poll comes every tenth period.
    Reset(1100, 12);
    box.dai_kaisu = 3;
    probe.setDown(platform::VK_RBUTTON, false);
    const int before = probe.queries();
    box.SenTypeDraw(0, 5, 1000, 5, 2, box.FCanvas);
    EXPECT_EQ(Row(5, 1100).rfind('#'), 999u) << "drawn to the end";
    EXPECT_EQ(box.dai_kaisu, 3);
    EXPECT_EQ((probe.queries() - before) / 2, 142 / 10) << "both buttons asked, 14 polls";

    // Nor is an XOR walk: erasing it must meet every dash it drew.
    Reset(1100, 12);
    probe.setDown(platform::VK_RBUTTON, true);
    box.FCanvas.Pen.Mode = platform::pmXor;
    const int beforeXor = probe.queries();
    box.SenTypeDraw(0, 5, 1000, 5, 2, box.FCanvas);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    EXPECT_EQ(probe.queries(), beforeXor);
    EXPECT_NE(Row(5, 1100).find('#', 63), std::string::npos) << "drawn past the tenth period";

    // The Direct2D walk is not polled.
    Reset(1100, 12);
    probe.setDown(platform::VK_RBUTTON, true);
    const int before2d = probe.queries();
    Draw2d(0, 5, 1000, 5, 2);
    EXPECT_EQ(probe.queries(), before2d);
    EXPECT_EQ(Columns(1100).rfind('#'), 999u);
}

TEST_F(LineTypesTest, AWalkOverBillionsOfPixelsDrawsOnlyWhatCanBeSeen)
{
    auto count = [](const std::string& s) { return std::count(s.begin(), s.end(), '#'); };
    const auto t0 = std::chrono::steady_clock::now();
    box.SenTypeDraw(INT32_MIN, 5, INT32_MAX, 5, 2, box.FCanvas);
    // Dashes of 4 and gaps of 3 across the whole row, in some phase.
    const std::string row = Row(5, 80);
    EXPECT_NE(row.find("####...###"), std::string::npos) << row;
    EXPECT_NEAR(count(row), 80 * 4 / 7, 6) << row;

    Reset(80, 12);
    Draw2d(INT32_MIN, 6, INT32_MAX, 6, 9);
    const std::string dots = Columns(80);
    EXPECT_NEAR(count(dots), 20, 5) << dots;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // A walk over every pixel of the row takes minutes; a busy machine can
    // stretch the honest walk past a second or two.
    EXPECT_LT(seconds, 10.0);

    // A diagonal one too.
    Reset(80, 80);
    box.SenTypeDraw(-2000000000, -2000000000, 2000000000, 2000000000, 4, box.FCanvas);
    int lit = 0;
    for (int i = 0; i < 80; ++i)
        lit += box.backBuffer.pixel(i, i) != platform::TColorToRgb(0);
    EXPECT_GT(lit, 40);
    EXPECT_LT(lit, 80);
}

TEST_F(LineTypesTest, PaperPatternsCutTheLastDashAtTheEnd)
{
    box.Pmm_x = 10; // printer pixels per millimetre
    struct Case {
        uint8_t typ;
        int x2;
        std::string row; // first 40 columns
    };
    const Case cases[] = {
        // Type 2: dash 0.5 mm = 5, gap 0.8 mm = 8.
        {2, 30, "#####........#####........####" + Gaps(10)},
        {2, 3, "###" + Gaps(37)},       // shorter than its first dash
        {5, 30, Dashes(30) + Gaps(10)}, // first dash of 80 covers it all
        {1, 30, Dashes(30) + Gaps(10)},
        {9, 30, Gaps(40)},
        {101, 30, Gaps(40)},
        {0, 30, Gaps(40)},
        {1, 0, Gaps(40)}, // shorter than one pixel
    };
    for (const Case& c : cases) {
        Reset(80, 12);
        box.SenTypeDrawPrint(0, 5, c.x2, 5, c.typ, box.FCanvas);
        EXPECT_EQ(Row(5, 40), c.row) << "typ " << int(c.typ) << " to " << c.x2;
    }

    // A gap at the end leaves the rest blank: 5 on, 8 off, 5 on, then the
    // segment ends inside the gap.
    Reset(80, 12);
    box.SenTypeDrawPrint(0, 5, 20, 5, 2, box.FCanvas);
    EXPECT_EQ(Row(5, 40), "#####........#####" + Gaps(22));

    // A pattern of empty dashes gives up after its rounds and draws nothing.
    Reset(80, 12);
    box.prSenpitch[3] = {0, 0, 0, 0.8};
    box.SenTypeDrawPrint(0, 5, 30, 5, 3, box.FCanvas);
    EXPECT_EQ(Row(5, 40), Gaps(40));

    // A length that is no number counts as none.
    Reset(80, 12);
    box.prSenpitch[4] = {8.0, 0, 0, std::numeric_limits<double>::quiet_NaN()};
    box.Pmm_x = 1;
    box.SenTypeDrawPrint(0, 5, 30, 5, 4, box.FCanvas);
    EXPECT_EQ(Row(5, 40), Dashes(30) + Gaps(10));
}

TEST_F(LineTypesTest, PixelWalkVisitsEveryColumnOnce)
{
    for (auto [x1, y1, x2, y2] : {std::array{10, 0, 0, 3}, std::array{0, 3, 10, 0},
                                   std::array{0, 0, 3, 10}, std::array{3, 10, 0, 0}}) {
        box.ptyp = 1;
        box.Cnt = 0;
        box.SenTypeDdaLine(x1, y1, x2, y2, box.FCanvas);
        EXPECT_EQ(box.Cnt, 11) << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
    box.ptyp = 1;
    box.Cnt = 0;
    box.SenTypeDdaLine(4, 4, 4, 4, box.FCanvas);
    EXPECT_EQ(box.Cnt, 1) << "a single pixel is one step";

    // The solid rule lights the whole row but the end pixel.
    Reset(80, 12);
    box.ptyp = 1;
    box.Cnt = 0;
    box.SenTypeDdaLine(0, 5, 20, 5, box.FCanvas);
    EXPECT_EQ(Row(5, 24), Dashes(20) + Gaps(4));
}

TEST_F(LineTypesTest, PixelWalkCarriesThePatternAcrossAPolyline)
{
    auto setUp = [&] {
        Reset(80, 12);
        box.ptyp = 2;
        box.ppitch_a1 = 4;
        box.paki = 3;
        box.Cnt = 0;
    };
    // The count goes on into the next segment; the joint pixel is stepped
    // twice, once as each segment's end. The gap falls across the joint.
    for (bool direct2d : {false, true}) {
        setUp();
        if (!direct2d) {
            box.SenTypeDdaLine(0, 5, 5, 5, box.FCanvas);
            EXPECT_EQ(box.Cnt, 6);
            box.SenTypeDdaLine(5, 5, 12, 5, box.FCanvas);
            EXPECT_EQ(Row(5, 14), "###...###.....");
        } else {
            box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
                box.SenTypeDdaLine2d(0, 5, 5, 5, d2);
                box.SenTypeDdaLine2d(5, 5, 12, 5, d2);
            });
            EXPECT_EQ(Columns(14), "###...###.....");
        }
        EXPECT_EQ(box.Cnt, 0) << "reset on the gap's last pixel";
    }

    // A dash that runs across the joint is ended by the count, not by the
    // segment: 0 .. 2 then the dash's end at the joint's second step.
    setUp();
    box.SenTypeDdaLine(0, 5, 2, 5, box.FCanvas);
    EXPECT_EQ(box.Cnt, 3);
    box.SenTypeDdaLine(2, 5, 12, 5, box.FCanvas);
    EXPECT_EQ(Row(5, 14), "##....###.....");
}

TEST_F(LineTypesTest, PixelWalkOfAPatternThatCannotBeWalkedIsSolid)
{
    // A screen pattern of period 0 (a drawing file can bring one) as the
    // curves load it, the first dash one longer: solid, as on straight lines.
    for (const uint8_t typ : {2, 3, 4, 9})
        for (const int first : {0, 1}) {
            Reset(80, 12);
            box.ptyp = typ;
            box.ppitch_a1 = first;
            box.paki = 0;
            box.Cnt = 0;
            box.SenTypeDdaLine(0, 5, 20, 5, box.FCanvas);
            EXPECT_EQ(Row(5, 24), Dashes(20) + Gaps(4)) << int(typ) << " " << first;
        }

    // Past the last count the walk stays put instead of wrapping round.
    box.ptyp = 2;
    box.ppitch_a1 = 4;
    box.paki = 3;
    box.Cnt = INT32_MAX;
    box.SenTypeDdaStep(1, 1, 0, 0, 9, 9, box.FCanvas);
    EXPECT_EQ(box.Cnt, INT32_MAX);
}

} // namespace line_types_test
