// Colour fills as the main window shows them: the paint button rebuilds the
// regions and repaints, on the GDI and the Direct2D back end; the paint
// methods over pictures and figures, the size threshold, the zoom limit's
// prompt, a view inside a region, and the outline check of the right click.

#include "colour_fills_window_fixture.h"

#include "canvas/slots/prompt_slots.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace colour_fills_window_test {

using colourfillstest::ColourFillsWindowTest;
using colourfillstest::kBlue;
using colourfillstest::kGreen;
using colourfillstest::kRed;

TEST_F(ColourFillsWindowTest, PaintButtonFillsARectangleRedOnBothBackEnds)
{
    rect(20, 20, 80, 60);
    paint();
    ASSERT_TRUE(b->FGra_on);
    EXPECT_EQ(b->MyDraw1->Fironuri.size(), 5u);
    EXPECT_EQ(at(50, 40), rgb(kRed));
    EXPECT_EQ(at(10, 10), background());
    b->FDi2D_han = true;
    w->FullRepaint();
    EXPECT_EQ(at(50, 40), rgb(kRed));
    EXPECT_EQ(at(90, 40), background());
    // Released: no regions and no fill.
    b->FDi2D_han = false;
    paint();
    EXPECT_TRUE(b->MyDraw1->Fironuri.empty());
    EXPECT_EQ(at(50, 40), background());
}

TEST_F(ColourFillsWindowTest, OverlayPaintCoversAPictureAndFiguresStayOnTop)
{
    QTemporaryDir dir;
    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(rgb(kGreen) | 0xFF000000u);
    const QString file = dir.filePath(QStringLiteral("green.png"));
    ASSERT_TRUE(green.save(file, "PNG"));
    ASSERT_TRUE(b->MyDraw1->BitMapdata_add(10, 10, 90, 70, 0, 0, file, 0, false));
    rect(20, 20, 80, 60);
    line(0, 40, 100, 40, 0); // a figure across the fill
    b->Betanuri[0].ironuriTyp = 1;
    paint();
    EXPECT_EQ(at(50, 30), rgb(kRed)) << "the fill covers the picture";
    EXPECT_EQ(at(15, 30), rgb(kGreen)) << "the picture beside the fill";
    const QRgb pen = rgb(b->Pen_color[1]);
    EXPECT_EQ(at(50, 40), pen) << "the line over the fill keeps its pen colour";
}

TEST_F(ColourFillsWindowTest, HollowPaintCancelsOverlapsAndOverlayPaintTakesTheLaterColour)
{
    // Two regions on D, and a third on E over the second.
    rect(10, 10, 60, 60, 13);
    rect(40, 40, 90, 90, 13);
    rect(70, 70, 95, 95, 14);
    paint();
    EXPECT_EQ(at(20, 20), rgb(kRed));
    EXPECT_EQ(at(80, 50), rgb(kRed));
    EXPECT_EQ(at(50, 50), background()) << "hollow paint";
    b->Betanuri[0].ironuriTyp = 1;
    w->FullRepaint();
    EXPECT_EQ(at(50, 50), rgb(kRed)) << "overlay paint";
    EXPECT_EQ(at(85, 85), rgb(kBlue)) << "overlay paint: the later colour";
    // A method set to no paint after the rebuild paints nothing.
    b->Betanuri[0].ironuriTyp = 2;
    w->FullRepaint();
    EXPECT_EQ(at(20, 20), background());
}

TEST_F(ColourFillsWindowTest, OnGdiABoxEightPixelsWideStaysEmptyAndNineIsFilled)
{
    rect(20.5, 20.5, 28.5, 60.5);  // 8 pixels wide
    rect(40.5, 20.5, 49.5, 60.5);  // 9 pixels wide
    paint();
    EXPECT_EQ(at(24, 40), background());
    EXPECT_EQ(at(44, 40), rgb(kRed));
}

TEST_F(ColourFillsWindowTest, BeyondTheZoomLimitAPartlyVisibleRegionIsSkippedWithAPrompt)
{
    QStringList prompts;
    auto shown = b->services.prompt().Gamen_Msg;
    b->services.prompt().Gamen_Msg = [&](TcadBox& box, const QString& text, bool flag) {
        prompts << text;
        shown(box, text, flag);
    };
    rect(-20000, -20000, 20000, 50); // 40 000 + 20 050 pixels
    rect(20, 60, 80, 90, 14);       // a small region is painted all the same
    paint();
    EXPECT_EQ(at(50, 30), background());
    EXPECT_EQ(at(50, 75), rgb(kBlue));
    EXPECT_TRUE(prompts.contains(QStringLiteral("色塗表示倍率を超えました。")));
    // Zoomed out until the sum is below 32 768, it is filled again.
    prompts.clear();
    canvastest::SetView(*b, 1, 0.5, -200, -200);
    w->FullRepaint();
    EXPECT_EQ(at(-100, -100), rgb(kRed));
    EXPECT_FALSE(prompts.contains(QStringLiteral("色塗表示倍率を超えました。")));
}

TEST_F(ColourFillsWindowTest, AViewInsideARegionIsFilledWhole)
{
    rect(-5000, -5000, 5000, 5000);
    paint();
    // Inside the grey border of the canvas.
    for (QPoint p : {QPoint(2, 2), QPoint(b->Width - 3, 2), QPoint(2, b->Height - 3),
                     QPoint(b->Width - 3, b->Height - 3)})
        EXPECT_EQ(b->backBuffer.pixel(p) & 0xFFFFFFu, rgb(kRed)) << p.x() << "," << p.y();
}

TEST_F(ColourFillsWindowTest, RightClickShowsOnlyRedOutlinesOfWidthThreeOnBothBackEnds)
{
    rect(20, 20, 80, 60);
    for (bool d2d : {false, true}) {
        SCOPED_TRACE(d2d ? "Direct2D" : "GDI");
        b->FDi2D_han = d2d;
        w->paintSpeedButtonMouseUp(Qt::RightButton);
        ASSERT_TRUE(b->Firo_Check);
        EXPECT_FALSE(b->FGra_on);
        EXPECT_EQ(at(50, 40), background()) << "no fill";
        // The bottom side at y = 20: red a pixel above and below the line.
        const int px = b->WorldToPixelX(50), py = b->WorldToPixelY(20);
        EXPECT_EQ(b->backBuffer.pixel(px, py - 1) & 0xFFFFFFu, rgb(kRed));
        EXPECT_EQ(b->backBuffer.pixel(px, py + 1) & 0xFFFFFFu, rgb(kRed));
        EXPECT_EQ(b->backBuffer.pixel(px, py + 3) & 0xFFFFFFu, background());
        // The second right click leaves the check and shows the fills.
        w->paintSpeedButtonMouseUp(Qt::RightButton);
        EXPECT_FALSE(b->Firo_Check);
        EXPECT_TRUE(b->FGra_on);
    }
}

TEST_F(ColourFillsWindowTest, HatchKeepsItsColoursAndLiesUnderSolidFillsOnDirect2D)
{
    // Layer D solid red, layer E a horizontal hatch of green on blue, which
    // comes later in the list and overlaps the red.
    b->Betanuri[0].ironuriTyp = 1;
    b->Betanuri[0].beta_gura_e = 4;
    b->Betanuri[0].leiya_e = kGreen;
    b->Betanuri[0].leiya_e2 = kBlue;
    rect(10, 10, 60, 60, 13);
    rect(40, 20, 90, 50, 14);
    paint();
    auto hatchOnly = [&](double x0, double x1) {
        for (double y = 25; y < 45; y += 1)
            for (double x = x0; x < x1; x += 3) {
                const QRgb c = at(x, y);
                if (c != rgb(kGreen) && c != rgb(kBlue))
                    return false;
            }
        return true;
    };
    EXPECT_TRUE(hatchOnly(65, 85)) << "the hatch in its own colours";
    EXPECT_TRUE(hatchOnly(45, 55)) << "GDI: the later hatch over the solid fill";
    // The same under hollow paint: its brush takes no part in the XOR.
    b->Betanuri[0].ironuriTyp = 0;
    w->FullRepaint();
    EXPECT_TRUE(hatchOnly(65, 85)) << "hollow paint";
    b->Betanuri[0].ironuriTyp = 1;
    b->FDi2D_han = true;
    w->FullRepaint();
    EXPECT_TRUE(hatchOnly(65, 85)) << "Direct2D";
    EXPECT_EQ(at(50, 35), rgb(kRed)) << "Direct2D: the solid fill over the hatch";
}

TEST_F(ColourFillsWindowTest, PaintOverManyShuffledRectanglesTakesAFewRedraws)
{
    // 25 000 rectangles of a 250 x 100 grid on layer D, their 100 000 sides
    // in a shuffled order, as a partner's plan may give them.
    std::vector<Rdata> sides;
    for (int i = 0; i < 250; ++i)
        for (int j = 0; j < 100; ++j) {
            const double x0 = i * 40.0, y0 = j * 40.0, x1 = x0 + 30, y1 = y0 + 25;
            for (const auto& [ax, ay, bx, by] : {std::array{x0, y0, x1, y0}, std::array{x1, y0, x1, y1},
                                                 std::array{x1, y1, x0, y1}, std::array{x0, y1, x0, y0}}) {
                Rdata d;
                d.ztyp = DrSen;
                d.typ = 1;
                d.col = 1;
                d.lay = 13;
                d.x1 = ax, d.y1 = ay, d.x2 = bx, d.y2 = by;
                sides.push_back(d);
            }
        }
    std::shuffle(sides.begin(), sides.end(), std::mt19937(11));
    for (const Rdata& d : sides)
        b->MyDraw1->data_add(d);
    canvastest::SetView(*b, 1, 0.1, -100, -100); // the whole grid
    const auto seconds = [](auto&& step) {
        QElapsedTimer clock;
        clock.start();
        step();
        return double(clock.nsecsElapsed()) / 1e9;
    };
    double redraw = 0;
    for (int i = 0; i < 3; ++i)
        redraw = std::max(redraw, seconds([&] { w->FullRepaint(); }));
    const double took = seconds([&] { paint(); });
    EXPECT_LT(took, 4 * redraw + 1) << "a redraw " << redraw << " s";
    ASSERT_EQ(b->MyDraw1->Fironuri.size(), 25000u * 5u);
    // Zoomed in on the last rectangle of the grid: filled inside, not
    // between.
    canvastest::SetView(*b, 1, 4, 9960, 3960);
    w->FullRepaint();
    EXPECT_EQ(at(9975, 3972), rgb(kRed));
    EXPECT_EQ(at(9995, 3972), background());
    EXPECT_EQ(at(9975, 3990), background());
}

} // namespace colour_fills_window_test
