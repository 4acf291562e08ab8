// Colour fills on paper: hollow paint leaves overlaps white (NOT-XOR on the
// page), black paint prints white, the outline check does not reach paper,
// and a page without raster operations gets the same result from a fill pass
// composed apart.

#include "print_fixture.h"

#include "canvas/colour_fills.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace print_colour_fills_test {

namespace {

using namespace printtest;

constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kBlack = 0;
constexpr QRgb kWhiteRgb = 0xFFFFFFu;

struct Sheet : PrintCanvas {
    // Two overlapping rectangles: on D, and on D again or on E.
    explicit Sheet(uint8_t second = 14)
    {
        page(100, 80);
        for (Rbetanuri& s : box->Betanuri)
            s = Rbetanuri{};
        box->Betanuri[0].leiya_d = kRed;
        box->Betanuri[0].leiya_e = kBlue;
        rect(10, 10, 60, 60, 13);
        rect(40, 40, 90, 70, second);
    }
    void rect(double x0, double y0, double x1, double y1, uint8_t lay)
    {
        AddBox(*this, x0, y0, x1, y1, lay);
    }
    void rebuild()
    {
        for (size_t g = 0; g < 16; ++g)
            store().ironuri_Typ[g] = box->Betanuri[g].ironuriTyp;
        store().iro_out();
    }
    QRgb at(const QImage& page, double x, double y) const
    {
        const QPoint p = box->Print_Zahyo(x, y, 0);
        return page.pixel(p) & 0xFFFFFFu;
    }
};

QRgb Rgb(TColor c) { return platform::TColorToRgb(c) & 0xFFFFFFu; }

} // namespace

TEST(PrintedColourFills, HollowOverlapsPrintWhiteAndOverlayTakesTheLaterColour)
{
    for (bool raster : {true, false}) {
        SCOPED_TRACE(raster ? "page image" : "page without raster operations");
        for (uint8_t method : {uint8_t(0), uint8_t(1)}) {
            // Hollow paint of two regions in one colour, overlay paint of
            // two colours.
            Sheet s(method == 0 ? 13 : 14);
            s.box->Betanuri[0].ironuriTyp = method;
            s.rebuild();
            QImage page(int(100 * kPmm), int(80 * kPmm),
                        raster ? QImage::Format_RGB32 : QImage::Format_RGB888);
            page.fill(Qt::white);
            {
                platform::GdiCanvas c(&page);
                print::PrintDrawit(*s.box, c, 0, {}, false);
            }
            EXPECT_EQ(s.at(page, 20, 20), Rgb(kRed)) << int(method);
            EXPECT_EQ(s.at(page, 80, 65), method == 0 ? Rgb(kRed) : Rgb(kBlue)) << int(method);
            EXPECT_EQ(s.at(page, 50, 50), method == 0 ? kWhiteRgb : Rgb(kBlue)) << int(method);
            EXPECT_EQ(s.at(page, 5, 5), kWhiteRgb);
        }
    }
}

TEST(PrintedColourFills, BlackPaintPrintsWhiteAndTheOutlineCheckStillFills)
{
    Sheet s;
    s.box->Betanuri[0].ironuriTyp = 1;
    s.box->Betanuri[0].leiya_e = kBlack;
    s.box->Firo_Check = true; // the screen shows outlines; paper the fills
    s.rebuild();
    PageImage page(int(100 * kPmm), int(80 * kPmm));
    print::PrintDrawit(*s.box, page.canvas, 0, {}, false);
    EXPECT_EQ(s.at(page.image, 20, 20), Rgb(kRed));
    EXPECT_EQ(s.at(page.image, 50, 50), kWhiteRgb) << "black over red prints white";
}

TEST(PrintedColourFills, TheViewsMetafileIsFilledWithoutRasterOperations)
{
    Sheet s(13);
    s.rebuild();
    TcadBox& b = *s.box;
    b.Resize(100, 80);
    b.Color = 0xFFFFFF;
    b.mm = 1;
    b.Fbairitu = 1;
    b.left_x = 0, b.left_y = 0, b.Right_x = 100, b.Right_y = 80;
    QImage picture(100, 80, QImage::Format_RGB888);
    picture.fill(Qt::white);
    {
        platform::GdiCanvas c(&picture);
        canvas::Ironuri_Draw(b, c, canvas::FillMetafile, 0);
    }
    auto at = [&](double x, double y) {
        return picture.pixel(b.WorldToPixelX(x), b.WorldToPixelY(y)) & 0xFFFFFFu;
    };
    EXPECT_EQ(at(20, 20), Rgb(kRed));
    EXPECT_EQ(at(80, 65), Rgb(kRed));
    EXPECT_EQ(at(50, 50), kWhiteRgb);
}

// The page's fills composed in steps of a few milliseconds, as a print
// slices them, on a page without raster operations.
struct Stepped {
    QImage page;
    int steps = 0;
    qint64 longestMs = 0;
};

Stepped ComposeInSteps(TcadBox& box, int w, int h)
{
    Stepped out;
    out.page = QImage(w, h, QImage::Format_RGB888);
    out.page.fill(Qt::white);
    platform::GdiCanvas c(&out.page);
    const auto step = canvas::Ironuri_Steps(box, c, canvas::FillPrint, 0);
    for (bool done = false; !done;) {
        QElapsedTimer clock;
        clock.start();
        done = step(QDeadlineTimer(5));
        out.longestMs = std::max(out.longestMs, clock.elapsed());
        ++out.steps;
    }
    return out;
}

TEST(PrintedColourFills, ManyOverlappingFillsComposeInShortStepsAsARasterPageDoes)
{
    // 40 x 30 rectangles in hollow paint, each reaching 0.3 of a cell into
    // its right and upper neighbours: a point a cell's 0.65 in is under one
    // rectangle (red), 0.15 in under two or four (white).
    Sheet s;
    s.store().Fdata.clear();
    const double cw = 2.5, ch = 2.5;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 30; ++j)
            s.rect(i * cw, j * ch, i * cw + 1.3 * cw, j * ch + 1.3 * ch, 13);
    s.box->Betanuri[0].ironuriTyp = 0;
    s.rebuild();
    const int w = int(100 * kPmm), h = int(80 * kPmm);
    PageImage raster(w, h);
    canvas::Ironuri_Draw(*s.box, raster.canvas, canvas::FillPrint, 0);
    const Stepped composed = ComposeInSteps(*s.box, w, h);
    EXPECT_GT(composed.steps, 1) << "composed in more than one step";
    EXPECT_LT(composed.longestMs, 250) << "no step much longer than its 5 ms";
    for (int i = 1; i < 40; ++i)
        for (int j = 1; j < 30; ++j)
            for (const double fx : {0.15, 0.65})
                for (const double fy : {0.15, 0.65}) {
                    const double x = (i + fx) * cw, y = (j + fy) * ch;
                    const QRgb expected = fx > 0.5 && fy > 0.5 ? Rgb(kRed) : kWhiteRgb;
                    ASSERT_EQ(s.at(raster.image, x, y), expected) << x << "," << y;
                    ASSERT_EQ(s.at(composed.page, x, y), expected) << x << "," << y;
                }
}

TEST(PrintedColourFills, APileOfCrossingFillsComposesAsARasterPageDoesAtTheCostOfThePage)
{
    // 120 bars across and 120 down the sheet, each crossing every bar of
    // the other kind: as pieces their crossings would grow without end; the
    // page gets the picture of them, the same as a raster page.
    Sheet s;
    s.store().Fdata.clear();
    for (int k = 0; k < 120; ++k) {
        const double at = 5 + k * 0.6;
        s.rect(1, at * 0.75, 99, at * 0.75 + 0.4, 13);
        s.rect(at + 10, 1, at + 10.4, 79, 13);
    }
    s.box->Betanuri[0].ironuriTyp = 0;
    s.rebuild();
    const int w = int(100 * kPmm), h = int(80 * kPmm);
    PageImage raster(w, h);
    canvas::Ironuri_Draw(*s.box, raster.canvas, canvas::FillPrint, 0);
    QElapsedTimer clock;
    clock.start();
    const Stepped composed = ComposeInSteps(*s.box, w, h);
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_LT(composed.longestMs, 1000) << "no step beyond a second";
    int differ = 0;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3)
            differ += (raster.image.pixel(x, y) & 0xFFFFFFu) != (composed.page.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(differ, 0);
    // Where one bar lies alone it is red; where two cross, white.
    EXPECT_EQ(s.at(composed.page, 2, 5 * 0.75 + 0.2), Rgb(kRed));
    EXPECT_EQ(s.at(composed.page, 15.2, 5 * 0.75 + 0.2), kWhiteRgb);
}

} // namespace print_colour_fills_test
