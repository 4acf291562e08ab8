// Colour fills on paper look as they do on the screen: a hatch keeps the
// spacing of its screen pixels (its cell grows by the printer's pixels over
// the screen's), a solid and a gradient keep their colours and direction, and
// a PDF page of fills is drawn with vector brushes, so it stays small.

#include "print_fixture.h"

#include "canvas/colour_fills.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace printed_fill_brushes_test {

namespace {

using namespace printtest;

constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kYellow = 0x00FFFF;

QRgb Rgb(TColor c) { return platform::TColorToRgb(c) & 0xFFFFFFu; }

// The outline of a box in auxiliary lines (nothing is printed over the
// fill), on layer `lay` of group 0.
void Box(PrintCanvas& pc, double x0, double y0, double x1, double y1, uint8_t lay)
{
    AddBox(pc, x0, y0, x1, y1, lay, 9);
}

// Three boxes in group 0: a solid red on D, a vertical gradient from red to
// blue on E, a horizontal hatch (one row in eight) of green on yellow on F.
struct ThreeBoxes : PrintCanvas {
    ThreeBoxes(double paperW, double paperH)
    {
        page(paperW, paperH);
        for (Rbetanuri& s : box->Betanuri)
            s = Rbetanuri{};
        Rbetanuri& s = box->Betanuri[0];
        s.leiya_d = kRed;
        s.beta_gura_e = canvas::FillGradientRegion;
        s.Houkou_e = 0; // vertical
        s.leiya_e = kRed;
        s.leiya_e2 = kBlue;
        s.beta_gura_f = canvas::FillHatchFirst; // style 0: horizontal
        s.leiya_f = kGreen;
        s.leiya_f2 = kYellow;
        Box(*this, 10, 10, 40, 60, 13);
        Box(*this, 50, 10, 80, 60, 14);
        Box(*this, 90, 10, 120, 60, 15);
        for (size_t g = 0; g < 16; ++g)
            store().ironuri_Typ[g] = box->Betanuri[g].ironuriTyp;
        store().iro_out();
    }
};

// The frame printed onto a white page image of `w` by `h` millimetres.
QImage PrintedPage(PrintCanvas& pc, double w, double h, QImage::Format format)
{
    QImage page(int(w * kPmm), int(h * kPmm), format);
    page.fill(Qt::white);
    {
        platform::GdiCanvas c(&page);
        print::PrintDrawit(*pc.box, c, 0, {}, false);
    }
    return page;
}

int Channel(QRgb c, int shift) { return int((c >> shift) & 0xFF); }

// Whether the pixel is nearer to `fore` than to `back` (a viewer may smooth
// the edges of an enlarged pattern).
bool Nearer(QRgb pixel, QRgb fore, QRgb back)
{
    auto distance = [pixel](QRgb c) {
        int d = 0;
        for (int shift : {0, 8, 16})
            d += std::abs(Channel(pixel, shift) - Channel(c, shift));
        return d;
    };
    return distance(fore) < distance(back);
}

// The rows of a column where the hatch's foreground starts, top to bottom,
// and the height of each run of it.
struct Runs {
    std::vector<int> starts, heights;
};

Runs ForegroundRuns(const QImage& page, int x, int y0, int y1, QRgb fore, QRgb back)
{
    Runs runs;
    // A run cut by the first pixel is left out.
    bool inside = Nearer(page.pixel(x, y0), fore, back);
    for (int y = y0; y <= y1; ++y) {
        const bool f = Nearer(page.pixel(x, y), fore, back);
        if (f && !inside) {
            runs.starts.push_back(y);
            runs.heights.push_back(0);
        }
        if (f && !runs.heights.empty() && runs.starts.back() <= y)
            ++runs.heights.back();
        inside = f;
    }
    return runs;
}

// What the three boxes must look like on a page of `pixelsPerMm`, the points
// mapped by `at` (world millimetres to page pixels).
template <class At>
void ExpectTheScreensLook(const QImage& page, double pixelsPerMm, At&& at)
{
    auto colour = [&](double x, double y) {
        const QPoint p = at(x, y);
        return page.pixel(p) & 0xFFFFFFu;
    };
    EXPECT_EQ(colour(25, 35), Rgb(kRed)) << "solid";
    // The gradient runs from red at the top to blue at the bottom, half way
    // in the middle.
    const QRgb top = colour(65, 59.5), middle = colour(65, 35), bottom = colour(65, 10.5);
    EXPECT_GT(Channel(top, 16), 230) << "red at the top";
    EXPECT_LT(Channel(top, 0), 25);
    EXPECT_GT(Channel(bottom, 0), 230) << "blue at the bottom";
    EXPECT_LT(Channel(bottom, 16), 25);
    EXPECT_NEAR(Channel(middle, 16), 128, 12);
    EXPECT_NEAR(Channel(middle, 0), 128, 12);
    // The hatch: one screen pixel of green in eight, so on paper a period of
    // 8 screen pixels (2.117 mm at 96 dpi) and green rows of one screen
    // pixel's height, yellow between them.
    const double screenPixel = 25.4 / 96 * pixelsPerMm;
    const QPoint a = at(105, 55), b = at(105, 15);
    const Runs runs = ForegroundRuns(page, a.x(), a.y(), b.y(), Rgb(kGreen), Rgb(kYellow));
    ASSERT_GE(runs.starts.size(), 10u) << "hatch rows in 40 mm";
    for (size_t i = 1; i < runs.starts.size(); ++i)
        EXPECT_NEAR(runs.starts[i] - runs.starts[i - 1], 8 * screenPixel, 1.01) << "row " << i;
    for (size_t i = 0; i + 1 < runs.heights.size(); ++i)
        EXPECT_NEAR(runs.heights[i], screenPixel, 1.01) << "a green row is one screen pixel high";
    const int between = (runs.starts[0] + runs.starts[1]) / 2;
    EXPECT_EQ(page.pixel(a.x(), between) & 0xFFFFFFu, Rgb(kYellow)) << "yellow between the rows";
}

} // namespace

TEST(FillsOnPaper, AHatchKeepsItsScreenSpacingAndSolidAndGradientTheirColours)
{
    // A page image with raster operations, and one without them, as a
    // printer's page has none.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        SCOPED_TRACE(format == QImage::Format_RGB32 ? "page image"
                                                    : "page without raster operations");
        ThreeBoxes s(130, 70);
        ASSERT_NEAR(s.box->mm, 96 / 25.4, 1e-9) << "the screen of the test canvas";
        const QImage page = PrintedPage(s, 130, 70, format);
        ExpectTheScreensLook(page, kPmm,
                             [&](double x, double y) { return s.box->Print_Zahyo(x, y, 0); });
    }
}

TEST(FillsOnPaper, AnA3PdfOfFilledBoxesIsSmallAndRastersAsTheScreenShowsThem)
{
    ThreeBoxes s(130, 70);
    PdfPrinter pdf;
    pdf.printer.SetPageSize(QPageSize(QPageSize::A3));
    pdf.printer.SetLandscape(true);
    pdf.setUp(*s.box);
    s.box->SunPo.P_kiten = 2;
    s.place(0, 0);
    ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("RyCAD")));
    print::PrintDrawit(*s.box, pdf.printer.Canvas(), 0, {}, false);
    pdf.printer.EndDoc();
    const qint64 size = QFileInfo(pdf.file).size();
    EXPECT_GT(size, 0);
    EXPECT_LT(size, 100 * 1024) << "the fills are vector brushes, not a page-sized picture";

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is missing: the rastered page is not checked";
    constexpr int kRasterDpi = 300;
    const QImage page = PdfRaster(pdf.file, 1, kRasterDpi, true);
    ASSERT_FALSE(page.isNull());
    // The printable area starts at the 10 mm margins of the page.
    const double perMm = kRasterDpi / 25.4;
    const double printerToRaster = kRasterDpi / double(pdf.printer.DPI().x());
    ExpectTheScreensLook(page, perMm, [&](double x, double y) {
        const QPoint p = s.box->Print_Zahyo(x, y, 0);
        return QPoint(int(std::lround(10 * perMm + p.x() * printerToRaster)),
                      int(std::lround(10 * perMm + p.y() * printerToRaster)));
    });
}

TEST(FillsOnPaper, APageWithoutRasterOperationsShowsWhatAPageImageShows)
{
    // Overlapping regions: hollow paint of three colours, overlay paint of a
    // gradient and a semi-transparent hatch over a solid, and hollow paint
    // over a hatch, which combines with the hatch's pixels.
    struct Scene {
        const char* name;
        uint8_t method;
        uint8_t kindD, kindE, kindF, houkouF;
    };
    const Scene scenes[] = {
        {"hollow solids", 0, canvas::FillSolid, canvas::FillSolid, canvas::FillSolid, 0},
        {"overlay of gradient and hatch", 1, canvas::FillSolid, canvas::FillGradientRegion,
         canvas::FillHatchFirst + 4, 1},
        {"hollow over a hatch", 0, canvas::FillHatchFirst + 2, canvas::FillSolid,
         canvas::FillSolid, 0},
    };
    for (const Scene& sc : scenes) {
        SCOPED_TRACE(sc.name);
        auto print = [&](QImage::Format format) {
            PrintCanvas pc;
            pc.page(100, 80);
            Rbetanuri& s = pc.box->Betanuri[0];
            s = Rbetanuri{};
            s.ironuriTyp = sc.method;
            s.leiya_d = kRed, s.leiya_d2 = kYellow, s.beta_gura_d = sc.kindD;
            s.leiya_e = kBlue, s.leiya_e2 = kGreen, s.beta_gura_e = sc.kindE;
            s.leiya_f = kGreen, s.leiya_f2 = kRed, s.beta_gura_f = sc.kindF;
            s.Houkou_f = sc.houkouF;
            const double boxes[4][5] = {{10, 10, 60, 60, 13},
                                        {40, 20, 90, 70, 14},
                                        {20, 40, 70, 75, 15},
                                        {30, 30, 50, 50, 13}};
            for (const auto& r : boxes)
                Box(pc, r[0], r[1], r[2], r[3], uint8_t(r[4]));
            pc.store().ironuri_Typ[0] = sc.method;
            pc.store().iro_out();
            return PrintedPage(pc, 100, 80, format).convertToFormat(QImage::Format_RGB32);
        };
        const QImage raster = print(QImage::Format_RGB32), plain = print(QImage::Format_RGB888);
        // Every point a millimetre apart, except those on an edge.
        int compared = 0;
        for (int y = 2; y < raster.height() - 2; y += int(kPmm))
            for (int x = 2; x < raster.width() - 2; x += int(kPmm)) {
                const QRgb c = raster.pixel(x, y);
                bool uniform = true;
                for (int dy = -2; dy <= 2 && uniform; ++dy)
                    for (int dx = -2; dx <= 2 && uniform; ++dx)
                        uniform = raster.pixel(x + dx, y + dy) == c;
                if (!uniform)
                    continue;
                ++compared;
                ASSERT_EQ(plain.pixel(x, y) & 0xFFFFFFu, c & 0xFFFFFFu) << x << "," << y;
            }
        EXPECT_GT(compared, 3000);
    }
}

} // namespace printed_fill_brushes_test
