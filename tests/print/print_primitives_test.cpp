// The printer mapping and the line, rectangle, point and arc primitives: what
// reaches the frame, where it lands on the page, and how it is dashed. Most
// cases print onto a page image at 600 dpi; the lengths on paper are checked
// in a PDF read back at 300 dpi.

#include "print_fixture.h"

#include "canvas/slots/print_slots.h"
#include "print/print_arcs.h"
#include "print/print_primitives.h"

#include <QElapsedTimer>

#include <cmath>
#include <vector>

namespace print_primitives_test {

using namespace printtest;

TEST(PrinterMapping, PixelsOfWorldPoints)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    pc.page(100, 50, 0.5, 1000);
    b.Pmm_x = b.Pmm_y = 23.622;
    b.Pleft_x = 30;
    b.Pleft_y = 40;
    EXPECT_EQ(b.Print_Zahyo(30, 40, 0), QPoint(0, 1000));
    EXPECT_EQ(b.Print_Zahyo(40, 50, 0), QPoint(118, 1000 - 119));
    EXPECT_EQ(b.Print_Zahyo(40, 50, 3), b.Print_Zahyo(40, 50, 0)) << "the sheet changes nothing";
    // Truncation toward zero: -0.7 and 0.7 pixels both give 0.
    const double step = 0.7 / (23.622 * 0.5);
    EXPECT_EQ(b.Print_Zahyo(30 - step, 40, 0).x(), 0);
    EXPECT_EQ(b.Print_Zahyo(30 + step, 40, 0).x(), 0);

    // The quarter-turned page: corner 1 at the bottom right; the frame's x
    // axis runs up the page, its y axis to the left.
    b.FPrintKaiten = true;
    b.Print_width = 100;
    const QPoint c1 = b.Print_Zahyo(30, 40, 0);
    EXPECT_EQ(c1, QPoint(int(23.622 * 100), 1000));
    EXPECT_LT(b.Print_Zahyo(40, 40, 0).y(), c1.y());
    EXPECT_EQ(b.Print_Zahyo(40, 40, 0).x(), c1.x());
    EXPECT_LT(b.Print_Zahyo(30, 50, 0).x(), c1.x());
}

TEST(LinePrimitive, WhatReachesTheFrame)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    pc.page(40, 30);
    PageImage page(int(40 * kPmm), int(30 * kPmm));
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool printed;
    };
    const Case cases[] = {
        {"inside", 5, 5, 20, 20, true},
        {"across, both ends outside", -10, 15, 50, 15, true},
        {"wholly beside", 45, 0, 60, 30, false},
        {"on the extension of the bottom edge, left of it", -30, 0, -10, 0, false},
        {"one end on the edge", 40, 10, 60, 10, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print::SenTodPrint(b, c.x1, c.y1, c.x2, c.y2, 1, page.canvas, 0), c.printed)
            << c.what;

    // A line printed whole: the part outside the frame reaches the page too.
    PageImage whole(int(80 * kPmm), int(30 * kPmm));
    ASSERT_TRUE(print::SenTodPrint(b, -10, 15, 60, 15, 1, whole.canvas, 0));
    EXPECT_GT(whole.inked(QRect(int(45 * kPmm), 0, int(10 * kPmm), whole.image.height())), 0);

    // A far end beyond the printer's range: the line is cut near the frame
    // and still printed.
    PageImage far(int(40 * kPmm), int(30 * kPmm));
    EXPECT_TRUE(print::SenTodPrint(b, -1e12, 15, 20, 15, 1, far.canvas, 0));
    const QPoint mid = b.Print_Zahyo(10, 15, 0);
    EXPECT_EQ(far.image.pixel(mid) & 0xFFFFFFu, 0u);
    // A point beyond the range is left out.
    EXPECT_FALSE(print::TendPrint(b, 1e300, 1e300, 0, 0.2, far.canvas, 0));

    // With the frame turned by 30 degrees and the figure turned back by the
    // caller, a line near the frame's far corner still reaches the test box.
    b.SunPo.pri_kakudo = 30;
    pc.place(0, 0);
    const double a = -30 * M_PI / 180;
    const double fx = b.PRight_x - 1, fy = b.PRight_y - 1;
    const double tx = fx * std::cos(a) - fy * std::sin(a), ty = fx * std::sin(a) + fy * std::cos(a);
    EXPECT_TRUE(print::SenTodPrint(b, tx - 0.5, ty, tx + 0.5, ty, 1, page.canvas, 0));
}

TEST(PointAndRectanglePrimitives, EdgesAndCorners)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    pc.page(40, 30);
    PageImage page(int(40 * kPmm), int(30 * kPmm));
    EXPECT_TRUE(print::TendPrint(b, 40, 30, 0, 0.2, page.canvas, 0)) << "on the corner";
    EXPECT_TRUE(print::TendPrint(b, 0, 15, 0, 0.2, page.canvas, 0)) << "on the left edge";
    EXPECT_FALSE(print::TendPrint(b, 40 + 1e-9, 15, 0, 0.2, page.canvas, 0));
    EXPECT_FALSE(print::TendPrint(b, 20, -1e-9, 0, 0.2, page.canvas, 0));

    // A dot of 0.5 mm radius at scale 1 is about 24 pixels across.
    PageImage dot(int(40 * kPmm), int(30 * kPmm));
    ASSERT_TRUE(print::TendPrint(b, 20, 15, 0x0000FF, 0.5, dot.canvas, 0));
    EXPECT_EQ(dot.image.pixel(b.Print_Zahyo(20, 15, 0)) & 0xFFFFFFu, 0xFF0000u)
        << "filled in the colour given";
    EXPECT_NEAR(dot.inked(), M_PI * 11.8 * 11.8, 120);

    // Reversed corners print the same rectangle.
    PageImage r1(int(40 * kPmm), int(30 * kPmm)), r2(int(40 * kPmm), int(30 * kPmm));
    print::RectangledPrint(b, 5, 5, 25, 20, r1.canvas, 0);
    print::RectangledPrint(b, 25, 20, 5, 5, r2.canvas, 0);
    EXPECT_GT(r1.inked(), 0);
    EXPECT_EQ(r1.image, r2.image);
    PageImage r3(int(40 * kPmm), int(30 * kPmm));
    print::RectangledPrint(b, -20, -20, 80, 80, r3.canvas, 0); // holds the whole frame
    print::RectangledPrint(b, 50, 5, 60, 20, r3.canvas, 0);    // beside it
    EXPECT_EQ(r3.inked(), 0) << "the frame-holding rectangle's outline lies off the page";
}

TEST(LinePrimitive, LengthsAndDashesOnPaper)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    PdfPrinter pdf;
    pdf.setUp(b);
    b.SunPo.P_kiten = 2;
    pc.place(0, 0);
    ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("RyCAD")));
    platform::GdiCanvas& c = pdf.printer.Canvas();
    // Rows 50 and 100 mm below the printable top: solid at scale 1, and the
    // dashed row 2 pattern.
    const double top = b.Print_Height;
    EXPECT_TRUE(print::SenTodPrint(b, 10, top - 50, 30, top - 50, 1, c, 0));
    EXPECT_TRUE(print::SenTodPrint(b, 10, top - 100, 30, top - 100, 2, c, 0));
    pdf.printer.Newpage();
    b.FPrintbairitu = 0.5;
    pc.place(0, 0);
    EXPECT_TRUE(print::SenTodPrint(b, 20, 2 * (top - 50), 60, 2 * (top - 50), 1, c, 0));
    pdf.printer.EndDoc();

    // Runs of ink along the row at 300 dpi, margins included.
    const auto runs = [](const QImage& img, double mmFromTop) {
        std::vector<int> out;
        const int y0 = int(std::lround((10 + mmFromTop) * 300 / 25.4));
        for (int y = y0 - 2; y <= y0 + 2 && out.empty(); ++y) {
            int run = 0;
            for (int x = 0; x < img.width(); ++x) {
                if (qGray(img.pixel(x, y)) < 128)
                    ++run;
                else if (run) {
                    out.push_back(run);
                    run = 0;
                }
            }
        }
        return out;
    };
    const QImage p1 = PdfRaster(pdf.file, 1, 300);
    ASSERT_FALSE(p1.isNull());
    const std::vector<int> solid = runs(p1, 50);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_NEAR(solid[0], 236, 1) << "20 mm at 300 dpi";
    const std::vector<int> dashed = runs(p1, 100);
    ASSERT_GE(dashed.size(), 10u);
    for (size_t i = 0; i + 1 < dashed.size(); ++i)
        EXPECT_NEAR(dashed[i], 0.5 * 300 / 25.4, 1.5) << "dash " << i << " of row 2";
    const QImage p2 = PdfRaster(pdf.file, 2, 300);
    const std::vector<int> half = runs(p2, 50);
    ASSERT_EQ(half.size(), 1u);
    EXPECT_NEAR(half[0], 236, 1) << "40 mm at half scale";
}

TEST(ArcPrimitives, FrameTestAndWholeCircles)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    pc.page(40, 30);
    PageImage page(int(40 * kPmm), int(30 * kPmm));
    EXPECT_DOUBLE_EQ(print::ArcSweep(300, 30), 90);
    EXPECT_DOUBLE_EQ(print::ArcSweep(45, 45), 360);

    struct Case {
        const char* what;
        double cx, cy, r, henpei;
        bool printed;
    };
    const Case cases[] = {
        {"inside", 20, 15, 5, 1, true},
        {"its square holds the whole frame", 20, 15, 100, 1, true},
        {"wholly left", -20, 15, 5, 1, false},
        {"an ellipse whose top reaches in but whose circle square does not", 20, -10, 5, 3, false},
    };
    for (const Case& c : cases)
        for (uint8_t typ : {uint8_t(1), uint8_t(2)})
            EXPECT_EQ(print::Arcd2Print(b, c.cx, c.cy, c.r, c.henpei, 0, 0, 0, typ, page.canvas, 0),
                      c.printed)
                << c.what << ", type " << int(typ);

    // Radius 0 in the frame: nothing to draw, and reported as printed.
    PageImage zero(int(40 * kPmm), int(30 * kPmm));
    EXPECT_TRUE(print::Arcd2Print(b, 20, 15, 0, 1, 0, 0, 0, 2, zero.canvas, 0));
    EXPECT_TRUE(print::Arcd2PrintDot(b, 20, 15, 0, 1, 0, 0, 0, 2, zero.canvas, 0));
    EXPECT_EQ(zero.inked(), 0);

    // Start = end is a whole circle, solid and dashed alike: ink in every
    // quadrant.
    for (uint8_t typ : {uint8_t(1), uint8_t(3)}) {
        PageImage circle(int(40 * kPmm), int(30 * kPmm));
        circle.canvas.Pen.Width = 3;
        ASSERT_TRUE(print::Arcd2Print(b, 20, 15, 10, 1, 123, 123, 0, typ, circle.canvas, 0));
        const QPoint c = b.Print_Zahyo(20, 15, 0);
        const int cx = c.x(), cy = c.y(), h = int(10 * kPmm);
        for (QRect q : {QRect(cx, cy - h - 10, h + 10, h + 10), QRect(cx - h - 10, cy - h - 10, h + 10, h + 10),
                        QRect(cx - h - 10, cy, h + 10, h + 10), QRect(cx, cy, h + 10, h + 10)})
            EXPECT_GT(circle.inked(q), 0) << "type " << int(typ);
    }
}

TEST(ArcPrimitives, DashWalk)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    pc.page(40, 30);
    const auto inkOf = [&](uint8_t typ, bool dot, int width) {
        PageImage img(int(40 * kPmm), int(30 * kPmm));
        img.canvas.Pen.Width = width;
        if (dot)
            print::Arcd2PrintDot(b, 20, 15, 10, 1, 0, 180, 0, typ, img.canvas, 0);
        else
            print::Arcd2Print(b, 20, 15, 10, 1, 0, 180, 0, typ, img.canvas, 0);
        return img.inked();
    };
    // One-pixel dots: without a gap the dots make the whole half circle;
    // the 4 mm dash and 0.8 mm gap of row 3 leave about 4/4.8 of it. The
    // dot form's type 0 takes row 1, a dash without a gap.
    b.prSenpitch[2] = {2, 0, 0, 0};
    const int continuous = inkOf(2, true, 1);
    const int dashed = inkOf(3, true, 1);
    EXPECT_GT(continuous, int(M_PI * 10 * kPmm));
    EXPECT_NEAR(double(dashed) / continuous, 4.0 / 4.8, 0.05);
    EXPECT_EQ(inkOf(0, true, 1), continuous);
    // Wider pens print their dots with zero-length strokes: the 4-pixel pen
    // leaves a band about four dots wide.
    const int wide = inkOf(3, false, 4);
    EXPECT_NEAR(double(wide) / dashed, 4, 1.2);
    EXPECT_EQ(inkOf(3, false, 1), 0) << "a one-pixel pen's strokes of no length paint nothing";
    // Dashes follow the print scale: at half scale the same arc has half
    // the length on paper and the same share of ink.
    b.FPrintbairitu = 0.5;
    pc.place(0, 0);
    EXPECT_GT(inkOf(3, true, 1), 0);

    // A radius far beyond any paper prints solid at once (no sample count
    // to overflow).
    b.FPrintbairitu = 1;
    pc.place(0, 0);
    PageImage big(int(40 * kPmm), int(30 * kPmm));
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(print::Arcd2Print(b, 20, -2e5 + 15, 2e5, 1, 0, 0, 0, 3, big.canvas, 0));
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(PrintPrimitives, TheProgramFillsThePrinterSlots)
{
    PrintCanvas pc;
    CanvasServices fresh;
    std::vector<const std::type_info*> defaults;
    fresh.print().forEachSlot([&](const char*, const auto& slot) { defaults.push_back(&slot.target_type()); });
    size_t i = 0;
    pc.services.print().forEachSlot([&](const char* name, const auto& slot) {
        EXPECT_NE(slot.target_type(), *defaults[i++]) << name;
    });
    PageImage page(int(40 * kPmm), int(30 * kPmm));
    pc.page(40, 30);
    EXPECT_TRUE(pc.services.print().SenTodPrint(*pc.box, 5, 5, 20, 20, 1, page.canvas, 0));
}

} // namespace print_primitives_test
