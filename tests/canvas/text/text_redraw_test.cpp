// The redraw's text painters: the colour state by layer and mark, and what
// they leave out that the command-side drawing writes.

#include "canvas/tcadbox.h"
#include "canvas/text/redraw_text.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text/text_services.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

namespace text_redraw_test {

namespace {

struct TextRedrawTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host, 96.0};

    void SetUp() override
    {
        EnsureGuiApp();
        box.Resize(200, 100);
        canvastest::SetView(box, 1, 1, 0, 0);
        // Painted compares against this opaque black, so the fill has to come after Resize and
        // before any drawing.
        box.backBuffer.fill(0xFF000000u);
        Rmoziretu2& s = box.FMyMoziRetu[2];
        s.Haba = 100; // 5 x 10 pixels
        s.takasa = 100;
        s.col = 0x00FF00;
        box.FSentakucol = 0xFF0000;
    }

    // Builds a horizontal text 20 mm long in style 2, the one SetUp prepares. s is an index into
    // FStrList, so the test must add the string itself; glp and lay pick the FRead_Check entry
    // that decides visibility and colour.
    Rdata Text(double x, double y, int32_t s, uint8_t glp = 0, uint8_t lay = 0)
    {
        Rdata r{};
        r.ztyp = DrMozi;
        r.mx1 = x;
        r.my1 = y;
        r.mx2 = x + 20;
        r.my2 = y;
        r.no = 2;
        r.s = s;
        r.glp = glp;
        r.lay = lay;
        return r;
    }

    // The whole 32-bit value is compared, so a pixel whose alpha alone changed counts as painted
    // too.
    bool Painted() const
    {
        for (int y = 0; y < box.backBuffer.height(); ++y)
            for (int x = 0; x < box.backBuffer.width(); ++x)
                if (box.backBuffer.pixel(x, y) != 0xFF000000u)
                    return true;
        return false;
    }
};

TEST_F(TextRedrawTest, ColourStateByLayerAndMark)
{
    Rdata r = Text(10, 10, 0, 3, 4);
    auto& layers = box.MyDraw1->FRead_Check;
    struct Case {
        uint8_t state, flg;
        int want;
    } cases[] = {{0, 0, -1}, {0, 1, -1}, {1, 1, 1}, {1, 0, 1}, {2, 1, 2}, {2, 0, 0}, {2, 10, 0}, {3, 0, -1}};
    // The mark matters only in state 2, where flg 1 gives 2 while 0 and 10 give 0. State 1 gives 1
    // with either mark, and states 0 and 3 give -1, the result for a text that is not shown.
    for (const Case& c : cases) {
        layers[3][4] = c.state;
        r.flg = c.flg;
        EXPECT_EQ(canvas::RedrawTextColourState(box, r), c.want) << int(c.state) << " " << int(c.flg);
    }
}

TEST_F(TextRedrawTest, OneCharacterOutsideTheViewIsLeftOut)
{
    box.MyDraw1->FStrList << QStringLiteral("A");
    // The base point lies in the view; the anchor, 10 mm above it, does not.
    const Rdata r = Text(50, 95, 0);
    // The base line at 95 is inside the 100 mm high view, but the anchor at 105 is not. The
    // painter that must leave the text out runs first: the buffer is not refilled in between, so
    // pixels from Mozi would spoil the check.
    canvas::DrawitMozi(box, box.FCanvas, r, 0);
    EXPECT_FALSE(Painted());
    box.Mozi(r.mx1, r.my1, r.mx2, r.my2, 0, 2, 0, 0, 0, box.FCanvas);
    EXPECT_TRUE(Painted());
}

TEST_F(TextRedrawTest, BothPaintersWriteAVisibleText)
{
    box.MyDraw1->FStrList << QStringLiteral("AB");
    canvas::DrawitMozi(box, box.FCanvas, Text(20, 20, 0), 2);
    EXPECT_TRUE(Painted());
    // Without this refill the second check would pass on the pixels left by the first painter.
    box.backBuffer.fill(0xFF000000u);
    platform::Direct2DCanvas pass(box.FCanvas);
    pass.BeginDraw();
    canvas::DrawitMozi2d(box, pass, Text(20, 20, 0), 0);
    pass.EndDraw();
    EXPECT_TRUE(Painted());
    // The identity matrix is expected after the pass, so no text transform leaks into later
    // drawing.
    EXPECT_EQ(box.ta, (std::array<double, 6>{1, 0, 0, 1, 0, 0}));
}

TEST_F(TextRedrawTest, RedrawShowsFileNamesAsTheCommandsDo)
{
    box.Filemozi_Yomu(QStringLiteral("/d/plan.ryj"), QStringLiteral("plan.ryj"));
    EXPECT_EQ(canvas::MoziView2(box).filename, QStringLiteral("plan.ryj"));
    EXPECT_EQ(canvas::MoziView(box).Fullfilename, QStringLiteral("/d/plan.ryj"));
}

TEST_F(TextRedrawTest, FullRedrawShowsTheTexts)
{
    canvas::InstallTextServices(services);
    box.Color = 0x000000;
    box.FPapa_No = 4;
    box.Fpapa[4] = {0, 0};
    box.MyDraw1->FStrList << QStringLiteral("AB") << QStringLiteral("CD");
    box.MyDraw1->Fdata.push_back(Text(20, 20, 0));
    box.MyDraw1->Fdata.push_back(Text(120, 60, 1, 0, 1));
    box.MyDraw1->FRead_Check[0][0] = 2;
    box.MyDraw1->FRead_Check[0][1] = 1;
    box.FSentakucol3 = 0x0000FF;
    // The letters stand in their cells above the base lines, in the style's
    // colour on the editable layer and the third selection colour on the
    // display-only one (smoothed letters: only the hue is compared).
    auto colourIn = [&](QRect cells, QRgb rgb) {
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            for (int x = cells.left(); x <= cells.right(); ++x) {
                const QRgb c = box.backBuffer.pixel(x, y);
                // Accepts a pixel that is not black and has no bits outside the wanted channels:
                // for green, 0x008000 passes and a grey 0x404040 fails.
                if ((c & 0xFFFFFFu) != 0 && (c & ~rgb & 0xFFFFFFu) == 0)
                    return true;
            }
        return false;
    };
    for (bool d2d : {false, true}) {
        box.FDi2D_han = d2d;
        box.FDi2Dsai_han = false;
        // Each round starts from black, so neither setting of FDi2D_han can pass on the other's
        // output.
        box.backBuffer.fill(0xFF000000u);
        EXPECT_FALSE(box.Drawit(false, false)) << d2d;
        // A base line at y 20 falls on pixel row 100 - 20 = 80, so letters 10 pixels high fill
        // rows 70 to 79, and two letters of 5 pixels fill columns 20 to 29.
        EXPECT_TRUE(colourIn(QRect(20, 70, 10, 10), 0xFF00FF00u)) << d2d;
        // The box's colours keep red in the low byte and QRgb keeps it in the high one, so
        // 0x0000FF is expected here as 0xFFFF0000.
        EXPECT_TRUE(colourIn(QRect(120, 30, 10, 10), 0xFFFF0000u)) << d2d;
    }
}

} // namespace

} // namespace text_redraw_test
