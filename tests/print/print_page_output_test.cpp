// What a printed page holds: strokes of one pen sent together look exactly
// as strokes sent one by one, in a PDF file no larger; and a text across the
// page's edge prints as letters, as its neighbours do (read back from the
// file).

#include "print_fixture.h"

#include <QFileInfo>
#include <QPainter>
#include <QPicture>

#include <random>

namespace print_page_output_test {

using namespace printtest;

namespace {

void AddText(PrintCanvas& pc, double x, double y, const QString& s)
{
    Rdata d = storetest::Text(pc.store(), s);
    d.mx1 = x;
    d.my1 = y;
    d.mx2 = x + 40;
    d.my2 = y;
    pc.add(d);
}

// Prints the drawing's one sheet into the printer's file, its strokes sent
// in runs or one by one.
void PrintSheet(PrintCanvas& pc, PdfPrinter& pdf, bool runs)
{
    ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("page")));
    pdf.printer.Canvas().SetStrokeRunsEnabled(runs);
    print::PrintDrawit(*pc.box, pdf.printer.Canvas(), 0, {}, false);
    pdf.printer.EndDoc();
    pdf.printer.Canvas().SetStrokeRunsEnabled(true);
}

// The sheet printed onto a recording of the painter's calls, as a printer
// takes them, its strokes sent in runs or one by one, and played back onto
// a white page at the printer's resolution without smoothing: a pixel of
// the page is the image's pixel, so strokes that cover the same page cover
// the same pixels. (A PDF viewer's raster at another offset rounds a lone
// pixel of the page and a row of them apart, which no printer does.)
QImage PlayedSheet(PrintCanvas& pc, QSize page, bool runs)
{
    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), page));
    {
        platform::GdiCanvas canvas;
        EXPECT_TRUE(canvas.begin(&picture));
        canvas.SetStrokeRunsEnabled(runs);
        print::PrintDrawit(*pc.box, canvas, 0, {}, false);
        canvas.end();
    }
    QImage image(page, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);
    QPainter p(&image);
    picture.play(&p);
    return image;
}

int Differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

// Lines of pens 1 to 3 in turn and in runs, dashed lines, arcs of pixels and
// of pen dots, points, a solid and texts between them: the page is the same
// to the pixel, later pens over earlier ones where they cross, and the PDF
// file sent in runs is no larger.
TEST(PrintedPage, StrokesOfOnePenSentTogetherLookAsStrokesSentOneByOne)
{
    PrintCanvas pc;
    pc.page(110, 110);
    TcadBox& b = *pc.box;
    b.FPrintSeniro = 1;
    b.PrPen_color[1] = 0x000000;
    b.PrPen_color[2] = 0x0000FF;
    b.PrPen_color[3] = 0x00A000;
    b.Pen_width[1] = 1; // arcs of pens 1 and 2 through pixels
    b.Pen_width[2] = 1;
    b.Pen_width[3] = 5; // arcs of pen 3 through pen dots
    std::mt19937 rng(158);
    std::uniform_real_distribution<double> x(5, 95), y(5, 95), step(-12, 12), rad(1, 6);
    for (int i = 0; i < 3000; ++i) {
        Rdata d;
        const int k = i % 100;
        // Runs of one pen, and pens changing at every figure.
        d.col = uint8_t(k < 50 ? 1 + (i / 100) % 3 : 1 + k % 3);
        if (k % 10 < 7) {
            d.ztyp = DrSen;
            d.typ = k % 10 < 5 ? 1 : 2 + k % 3;
            d.x1 = x(rng);
            d.y1 = y(rng);
            d.x2 = d.x1 + step(rng);
            d.y2 = d.y1 + step(rng);
        } else if (k % 10 < 9) {
            d.ztyp = Dren;
            d.typ = k % 20 < 10 ? 1 : 2;
            d.ex1 = x(rng);
            d.ey1 = y(rng);
            d.r = rad(rng);
            d.henpei = 1;
            d.kaisikaku = k % 3 == 0 ? 30 : 0;
            d.syurokaku = k % 3 == 0 ? 200 : 0;
        } else {
            d.ztyp = DrTen;
            d.tx1 = x(rng);
            d.ty1 = y(rng);
        }
        pc.add(d);
        if (i % 500 == 250)
            AddText(pc, x(rng), y(rng), QStringLiteral(u"通り芯 X%1").arg(i));
    }
    Rdata solid;
    solid.ztyp = Drsankaku;
    solid.col = 2;
    solid.px1 = 20, solid.py1 = 20, solid.px2 = 80, solid.py2 = 30, solid.px3 = 40, solid.py3 = 90;
    pc.add(solid);

    // The figures lie on the page's lower-left 100 mm square, rastered at
    // the printer's own resolution.
    const QRect square(0, int(187 * kPmm), int(110 * kPmm), int(110 * kPmm));
    const QSize page(int(110 * kPmm), int(110 * kPmm));
    const QImage oneByOne = PlayedSheet(pc, page, false);
    const QImage inRuns = PlayedSheet(pc, page, true);
    ASSERT_EQ(oneByOne.size(), page);
    const QImage white = [&] {
        QImage w(page, QImage::Format_RGB32);
        w.fill(0xFFFFFFFFu);
        return w;
    }();
    EXPECT_GT(Differing(oneByOne, white), 100000) << "the figures are on the page";
    EXPECT_EQ(Differing(oneByOne, inRuns), 0);

    PdfPrinter pdf;
    pdf.setUp(b);
    pc.place(0, 0);
    PrintSheet(pc, pdf, false);
    const qint64 fileOneByOne = QFileInfo(pdf.file).size();
    PrintSheet(pc, pdf, true);
    const qint64 fileInRuns = QFileInfo(pdf.file).size();
    // (The arcs go to the PDF as curves either way; runs spare the page a
    // painting operator a stroke.)
    EXPECT_LE(fileInRuns, fileOneByOne)
        << fileInRuns << " bytes in runs, " << fileOneByOne << " one by one";
}

// A text whose first letters lie beyond the page's left edge prints its
// letters on the page as text, as a text wholly on the page does: the same
// face and weight, found again in the file's text.
TEST(PrintedPage, ATextAcrossThePageEdgePrintsAsLetters)
{
    PrintCanvas pc;
    PdfPrinter pdf;
    pdf.setUp(*pc.box);
    pc.box->SunPo.P_kiten = 2;
    pc.place(0, 0);
    Rmoziretu2& style = pc.box->FMyMoziRetu[1];
    style.takasa = 50;
    style.Haba = 50;
    style.Pitch = 0;
    // The first two letters off the page (5 mm each), the rest on it.
    AddText(pc, -10, 200, QStringLiteral(u"PBクロス貼り"));
    AddText(pc, 20, 100, QStringLiteral(u"PBクロス貼り"));
    PrintSheet(pc, pdf, true);
    const QString text = PdfText(pdf.file);
    EXPECT_EQ(text.count(QStringLiteral(u"クロス貼り")), 2) << text.toStdString();
}

} // namespace print_page_output_test
