// The sheet printers and the print jobs: which figures come onto a sheet and
// where, how many pages each frame type gives, the continuous job over a
// list of files, and stopping a job. Pages are checked in the PDF through
// pdfinfo and pdftotext; sheet contents on page images.

#include "print_fixture.h"

#include "canvas/slots/fill_slots.h"
#include "canvas/slots/picture_slots.h"
#include "print/print_jobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <deque>
#include <functional>
#include <stdexcept>

namespace print_jobs_test {

using namespace printtest;

namespace {

Rdata TextAt(Tdrawinp& store, const QString& s, double x, double y, uint8_t glp = 0,
             uint8_t lay = 0)
{
    Rdata r = storetest::Text(store, s, glp, lay);
    r.no = 5;
    r.mx1 = x;
    r.my1 = y;
    r.mx2 = x + 30;
    r.my2 = y;
    return r;
}

} // namespace

TEST(PrintJobs, PagesOfTheFrameTypesUnderTheApplicationsName)
{
    for (auto [type, pages] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 4}}) {
        JobBench j;
        j.box().Fprint_htyp = uint8_t(type);
        j.pc.add(storetest::Line(10, 10, 100, 100));
        bool finished = false;
        QObject::connect(j.job.get(), &print::PrintJob::Finished, [&] { finished = true; });
        j.job->PrintCurrentDrawing();
        EXPECT_TRUE(j.job->Running());
        j.pauses.all();
        EXPECT_TRUE(finished);
        EXPECT_TRUE(j.progress.shown && j.progress.closed);
        EXPECT_EQ(j.progress.position, j.progress.maximum);
        EXPECT_EQ(PdfPages(j.pdf.file), pages) << "frame type " << type;
        EXPECT_EQ(PdfTitle(j.pdf.file), QStringLiteral("RyCAD"));
    }
}

TEST(PrintJobs, SheetsAcrossAndDownShareThePageOfAnEmptySheet)
{
    // 2 x 2 sheets of 190 x 277 mm; the first column is empty.
    JobBench j;
    TcadBox& b = j.box();
    b.Fprint_htyp = 3;
    b.Fpr_mai_x = 2;
    b.Fpr_mai_y = 2;
    b.Fpaki_x = 5;
    b.Fpaki_y = 5;
    b.SunPo.P_kiten = 0; // the placed frame is the top-left sheet
    j.pc.place(0, 0);
    const double dx = 190 + 5;
    j.pc.add(TextAt(*b.MyDraw1, QStringLiteral("SHEET21"), dx + 20, -50));
    j.pc.add(TextAt(*b.MyDraw1, QStringLiteral("SHEET22"), dx + 20, -50 - 282));
    j.job->PrintCurrentDrawing();
    j.pauses.all();
    EXPECT_EQ(PdfPages(j.pdf.file), 2);
    EXPECT_EQ(j.progress.maximum, 4);
    const QString text = PdfText(j.pdf.file);
    EXPECT_LT(text.indexOf(QStringLiteral("SHEET21")), text.indexOf(QStringLiteral("SHEET22")));

    // A fill on the first sheet makes it no empty sheet: three pages.
    JobBench k;
    TcadBox& c = k.box();
    c.Fprint_htyp = 3;
    c.Fpr_mai_x = 2;
    c.Fpr_mai_y = 2;
    c.Fpaki_x = 5;
    c.Fpaki_y = 5;
    c.SunPo.P_kiten = 0;
    k.pc.place(0, 0);
    k.pc.add(TextAt(*c.MyDraw1, QStringLiteral("SHEET21"), dx + 20, -50));
    k.pc.add(TextAt(*c.MyDraw1, QStringLiteral("SHEET22"), dx + 20, -50 - 282));
    const double firstX = c.Pleft_x, firstY = c.Pleft_y;
    k.pc.services.fill().Ironuri_Steps = [firstX, firstY](TcadBox& box, platform::GdiCanvas& canvas,
                                                          int kind, int) {
        return FillStepper([=, &box, &canvas](const QDeadlineTimer&) {
            if (kind == 1 && box.Pleft_x == firstX && box.Pleft_y == firstY) {
                canvas.Brush.Style = platform::bsSolid;
                canvas.FillRect(100, 100, 400, 400);
            }
            return true;
        });
    };
    k.job->PrintCurrentDrawing();
    k.pauses.all();
    EXPECT_EQ(PdfPages(k.pdf.file), 3);
}

TEST(SheetPrinter, WhatComesOntoASheet)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    pc.page(40, 30);
    Tdrawinp& s = pc.store();
    Rdata hidden9 = storetest::Line(2, 20, 38, 20);
    hidden9.typ = 9;
    s.data_add(hidden9);
    s.data_add(storetest::Line(2, 10, 38, 10, 1, 0));
    s.FRead_Check[1][0] = 1; // display only
    Rdata dot = storetest::Point(20, 25);
    dot.typ = 9; // a point prints whatever its line type
    s.data_add(dot);
    PageImage page(int(40 * kPmm), int(30 * kPmm));
    const int h = page.image.height();
    print::PrintDrawit(b, page.canvas, 0, {}, false);
    EXPECT_EQ(page.inked(QRect(0, h - int(20 * kPmm) - 3, page.image.width(), 7)), 0)
        << "a line of type 9";
    EXPECT_EQ(page.inked(QRect(0, h - int(10 * kPmm) - 3, page.image.width(), 7)), 0)
        << "a display-only layer";
    EXPECT_GT(page.inked(QRect(int(20 * kPmm) - 10, h - int(25 * kPmm) - 10, 20, 20)), 0)
        << "the point";

    // Frame angle 90: a line along the drawing's y axis prints along the
    // page's x axis, the frame corners stay where they were.
    PrintCanvas tc;
    TcadBox& t = *tc.box;
    tc.page(40, 30);
    t.SunPo.pri_kakudo = 90;
    tc.place(100, 100);
    const double lx = t.Pleft_x, ly = t.Pleft_y, rx = t.PRight_x, ry = t.PRight_y;
    tc.add(storetest::Line(lx - 5, ly + 2, lx - 5, ly + 12));
    PageImage turned(int(40 * kPmm), int(30 * kPmm));
    print::PrintDrawit(t, turned.canvas, 2, {}, false); // sheet 2: one frame width to the right
    EXPECT_EQ(turned.inked(), 0) << "the line lies on sheet 1";
    print::PrintDrawit(t, turned.canvas, 0, {}, false);
    const int row = turned.image.height() - int(5 * kPmm);
    EXPECT_GT(turned.inked(QRect(int(3 * kPmm), row - 2, int(8 * kPmm), 5)), int(7 * kPmm));
    EXPECT_EQ(std::vector<double>({t.Pleft_x, t.Pleft_y, t.PRight_x, t.PRight_y}),
              std::vector<double>({lx, ly, rx, ry}));
}

TEST(SheetPrinter, WidthsAndColoursOfLines)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    pc.page(40, 30);
    Rdata l = storetest::Line(2, 15, 38, 15);
    l.col = 2;
    pc.add(l);
    b.Pen_width[2] = 1;
    b.PrPen_color[2] = 0x0000FF;
    b.FPrintSeniro = 1;
    const auto thickness = [&](const print::PenWidths& w) {
        PageImage page(int(40 * kPmm), int(30 * kPmm));
        print::PrintDrawit(b, page.canvas, 0, w, false);
        const int x = int(20 * kPmm);
        int n = 0;
        for (int y = 0; y < page.image.height(); ++y)
            n += (page.image.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u;
        return n;
    };
    EXPECT_EQ(thickness({}), 1) << "width set 0: the pen's own width, in its print colour";
    print::PenWidths set1;
    set1.Pw_NO = 1;
    set1.ppen_w[2] = 7;
    EXPECT_NEAR(thickness(set1), 7, 1) << "width set 1: the row's entry of the pen";
    b.FPrintSeniro = 3;
    b.FPrintSenno = 4;
    EXPECT_EQ(thickness({}), 0) << "mode 3 with another pen: black";
}

TEST(SheetPrinter, SolidsPrintFilledInTheirColour)
{
    PrintCanvas pc;
    TcadBox& b = *pc.box;
    pc.page(40, 30);
    // A grey fill of its own colour and a triangle of pen 2.
    pc.add(storetest::Solid(2, 2, 18, 2, 10, 20, 2, 0x808080));
    pc.add(storetest::Solid(22, 2, 38, 2, 30, 20, 2));
    b.PrPen_color[2] = 0x0000FF;
    const auto at = [&](const PageImage& page, double x, double y) {
        return page.image.pixel(int(x * kPmm), page.image.height() - int(y * kPmm)) & 0xFFFFFFu;
    };
    b.FPrintSeniro = 1;
    PageImage page(int(40 * kPmm), int(30 * kPmm));
    print::PrintDrawit(b, page.canvas, 0, {}, false);
    EXPECT_EQ(at(page, 10, 8), 0x808080u) << "inside the grey fill";
    EXPECT_EQ(at(page, 30, 8), 0xFF0000u) << "pen 2's print colour";
    EXPECT_EQ(at(page, 3, 18), 0xFFFFFFu) << "beside a slanted side";
    EXPECT_EQ(at(page, 20, 25), 0xFFFFFFu);
    b.FPrintSeniro = 0;
    PageImage black(int(40 * kPmm), int(30 * kPmm));
    print::PrintDrawit(b, black.canvas, 0, {}, false);
    EXPECT_EQ(at(black, 10, 8), 0u) << "everything black";
    EXPECT_EQ(at(black, 30, 8), 0u);
}

TEST(ContinuousJob, FilesInOrderStopAndUnreadableFiles)
{
    const auto load = [](JobBench& j, const QString& name) {
        Tdrawinp& s = *j.box().MyDraw1;
        s.All_clear();
        s.data_add(TextAt(s, name, 20, 200));
        return true;
    };
    const std::vector<print::ContinuousPrintFile> files = {
        {QStringLiteral("a.ryj"), QStringLiteral("/x/FILEA")},
        {QStringLiteral("b.ryj"), QStringLiteral("/x/FILEB")},
        {QStringLiteral("c.ryj"), QStringLiteral("/x/FILEC")},
    };
    const auto loaderOf = [&](JobBench& j, QString unreadable = QString()) {
        return [&j, load, unreadable](const QString& path) {
            const QString name = path.section(u'/', -1);
            return name != unreadable && load(j, name);
        };
    };
    {
        JobBench j;
        load(j, QStringLiteral("FILEA"));
        j.job->Renzoku_Insatu(files, loaderOf(j), true);
        j.pauses.all();
        EXPECT_EQ(PdfPages(j.pdf.file), 3);
        const QString text = PdfText(j.pdf.file);
        const int a = text.indexOf(QStringLiteral("FILEA")), b = text.indexOf(QStringLiteral("FILEB")),
                  c = text.indexOf(QStringLiteral("FILEC"));
        EXPECT_TRUE(a >= 0 && a < b && b < c) << text.toStdString();
        EXPECT_EQ(j.progress.maximum, 3);
        EXPECT_EQ(j.progress.labels.back(), QStringLiteral("c.ryj"));
    }
    {
        // "中止" while the second file waits: the document is thrown away.
        JobBench j;
        load(j, QStringLiteral("FILEA"));
        j.job->Renzoku_Insatu(files, loaderOf(j), true);
        ASSERT_TRUE(j.job->Running());
        j.pauses.step(); // the first file goes out
        j.progress.cancel_han = true;
        j.pauses.all();
        EXPECT_FALSE(j.job->Running());
        EXPECT_TRUE(j.job->Cancelled());
        EXPECT_EQ(j.progress.labels.back(), print::kPrintCancelledText);
        EXPECT_FALSE(QFileInfo::exists(j.pdf.file));
        EXPECT_EQ(QDir(j.pdf.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    {
        // A file that cannot be read prints nothing; the others print.
        JobBench j;
        j.box().Fprint_htyp = 1;
        load(j, QStringLiteral("FILEA"));
        j.job->Renzoku_Insatu(files, loaderOf(j, QStringLiteral("FILEB")), true);
        j.pauses.all();
        EXPECT_EQ(PdfPages(j.pdf.file), 4);
        const QString text = PdfText(j.pdf.file);
        EXPECT_EQ(text.count(QStringLiteral("FILEA")), 1);
        EXPECT_FALSE(text.contains(QStringLiteral("FILEB")));
        EXPECT_EQ(text.count(QStringLiteral("FILEC")), 1);
    }
    {
        // The first file could not be read when it was chosen: the drawing
        // still on the canvas is not printed under its name, and the first
        // file, unreadable at the print too, prints no page.
        JobBench j;
        load(j, QStringLiteral("WORK"));
        j.job->Renzoku_Insatu(files, loaderOf(j, QStringLiteral("FILEA")), false);
        j.pauses.all();
        EXPECT_EQ(PdfPages(j.pdf.file), 2);
        const QString text = PdfText(j.pdf.file);
        EXPECT_FALSE(text.contains(QStringLiteral("WORK"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("FILEA")));
        EXPECT_EQ(text.count(QStringLiteral("FILEB")), 1);
        EXPECT_EQ(text.count(QStringLiteral("FILEC")), 1);
    }
    {
        // No file of the list could be read: no page, and so no file.
        JobBench j;
        load(j, QStringLiteral("WORK"));
        j.job->Renzoku_Insatu(files, [](const QString&) { return false; }, false);
        j.pauses.all();
        EXPECT_FALSE(j.job->Running());
        EXPECT_FALSE(j.job->Failed());
        EXPECT_FALSE(QFileInfo::exists(j.pdf.file));
        EXPECT_EQ(QDir(j.pdf.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    {
        // Not on the canvas but readable now: the job reads it first.
        JobBench j;
        load(j, QStringLiteral("WORK"));
        j.job->Renzoku_Insatu(files, loaderOf(j), false);
        j.pauses.all();
        EXPECT_EQ(PdfPages(j.pdf.file), 3);
        const QString text = PdfText(j.pdf.file);
        EXPECT_FALSE(text.contains(QStringLiteral("WORK"))) << text.toStdString();
        const int a = text.indexOf(QStringLiteral("FILEA")), b = text.indexOf(QStringLiteral("FILEB"));
        EXPECT_TRUE(a >= 0 && a < b) << text.toStdString();
    }
}

TEST(PrintJobs, StopAndErrorsEndTheDocument)
{
    // "中止" during the pause after the first of four sheets: the file
    // there before stays byte for byte, and nothing is left beside it.
    const auto filesIn = [](const QTemporaryDir& dir) {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    };
    JobBench j;
    j.box().Fprint_htyp = 2;
    j.pc.add(storetest::Line(10, 10, 100, 100));
    const QByteArray before("%PDF-1.4 the print of yesterday");
    {
        QFile old(j.pdf.file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    j.job->PrintCurrentDrawing();
    j.pauses.step(); // the first sheet
    ASSERT_EQ(j.pauses.queue.size(), 1u) << "the pause after it";
    j.progress.cancel_han = true;
    j.pauses.all();
    EXPECT_FALSE(j.job->Running());
    EXPECT_TRUE(j.job->Cancelled());
    EXPECT_TRUE(j.progress.closed);
    {
        QFile old(j.pdf.file);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), before);
    }
    EXPECT_EQ(filesIn(j.pdf.dir), QStringList{QStringLiteral("out.pdf")});

    // An error inside the job ends it the same way, reported.
    JobBench e;
    e.pc.services.picture().Picture_Print = [](TcadBox&, platform::GdiCanvas&, uint8_t) {
        throw std::runtime_error("picture");
    };
    e.job->PrintCurrentDrawing();
    e.pauses.all();
    EXPECT_FALSE(e.job->Running());
    EXPECT_TRUE(e.progress.closed);
    EXPECT_EQ(filesIn(e.pdf.dir), QStringList());
    EXPECT_TRUE(e.job->Failed());
    EXPECT_EQ(e.job->ErrorText(), QStringLiteral("picture"));
    EXPECT_FALSE(j.job->Failed()) << "a stop is no failure";

    // A print that runs to its end replaces the file there before.
    JobBench r;
    r.pc.add(storetest::Line(10, 10, 100, 100));
    {
        QFile old(r.pdf.file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    r.job->PrintCurrentDrawing();
    r.pauses.all();
    EXPECT_FALSE(r.job->Failed());
    EXPECT_EQ(PdfPages(r.pdf.file), 1);
    EXPECT_EQ(filesIn(r.pdf.dir), QStringList{QStringLiteral("out.pdf")});

    // A document that cannot begin is reported, not taken for printed.
    JobBench n;
    n.pdf.printer.SetPdfFile(n.pdf.dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
    bool finished = false;
    QObject::connect(n.job.get(), &print::PrintJob::Finished, [&] { finished = true; });
    n.job->PrintCurrentDrawing();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(n.job->Failed());
    EXPECT_FALSE(n.job->Running());
    EXPECT_FALSE(n.progress.shown);

    // Pauses: t_time, else the job's own, never negative.
    EXPECT_EQ(print::PrintJob::PauseMs(0, 100), 100);
    EXPECT_EQ(print::PrintJob::PauseMs(1.2345, 100), 1234);
    EXPECT_EQ(print::PrintJob::PauseMs(-3, 1000), 1000);
    EXPECT_EQ(print::PrintJob::PauseMs(1e300, 1000), INT_MAX);
}

TEST(PrintJobs, TheRealPauseLetsTheEventLoopRun)
{
    JobBench j;
    j.job->SetPause([&j](int, std::function<void()> next) {
        // What the timer does, without its wait.
        QTimer::singleShot(0, j.job.get(), std::move(next));
    });
    bool finished = false;
    QObject::connect(j.job.get(), &print::PrintJob::Finished, [&] { finished = true; });
    j.job->PrintCurrentDrawing();
    EXPECT_FALSE(finished) << "the job waits for the event loop";
    for (int i = 0; i < 100 && !finished; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(finished);
    EXPECT_EQ(PdfPages(j.pdf.file), 1);
}

} // namespace print_jobs_test
