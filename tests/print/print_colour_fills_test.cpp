// Colour fills on paper: hollow paint leaves overlaps white (NOT-XOR on the
// page), black paint prints white, the outline check does not reach paper,
// and a page without raster operations gets the same result from a fill pass
// composed apart.

#include "print_fixture.h"

#include "canvas/colour_fills.h"

#include <gtest/gtest.h>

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

} // namespace print_colour_fills_test
