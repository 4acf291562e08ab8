#pragma once
// What the printing tests share: a canvas of the program (every family and
// the printer primitives registered) with a print frame placed at the world
// origin, printed either onto a page image at printer resolution (quick,
// exact pixels) or through the printer unit into a PDF file, which Debian's
// poppler tools read back (pages, title, text, pixels).

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/print_frame/print_frame_geometry.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "platform/gdi_canvas.h"
#include "platform/printer_unit.h"
#include "print/print_jobs.h"
#include "print/print_services.h"
#include "print/sheet_printers.h"
#include "support/gui_app.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace printtest {

inline constexpr double kDpi = 600;
inline constexpr double kPmm = kDpi / 25.4; // 23.622 printer pixels a millimetre

struct PrintCanvas {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;

    PrintCanvas()
    {
        EnsureGuiApp();
        QGuiApplication::setApplicationDisplayName(QStringLiteral("RyCAD"));
        register_all_families(registry, services);
        print::RegisterPrintPrimitives(services);
        box = std::make_unique<TcadBox>(registry, services);
    }

    // A page of `w` by `h` paper millimetres at 600 dpi with scale `scale`,
    // and the frame placed with its lower-left corner at the origin.
    void page(double w, double h, double scale = 1, int heightPixels = -1)
    {
        const int hp = heightPixels >= 0 ? heightPixels : int(h * kPmm);
        print::PrintSet(*box, kDpi, kDpi, w, h, scale, hp);
        box->SunPo.P_kiten = 2;
        place(0, 0);
    }

    void place(double x, double y)
    {
        box->Pleft_x = x;
        box->Pleft_y = y;
        PrintWaku_Keisan(*box, box->Pleft_x, box->Pleft_y, box->PRight_x, box->PRight_y);
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    void add(const Rdata& r) { store().data_add(r); }
};

// The outline of a box (x0, y0)-(x1, y1) in lines of type `typ` and pen 1 on
// layer `lay` of group 0: the boundary of a colour fill.
inline void AddBox(PrintCanvas& pc, double x0, double y0, double x1, double y1, uint8_t lay,
                   uint8_t typ = 1)
{
    const double pts[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int k = 0; k < 4; ++k) {
        Rdata d;
        d.ztyp = DrSen;
        d.typ = typ;
        d.col = 1;
        d.lay = lay;
        d.x1 = pts[k][0], d.y1 = pts[k][1], d.x2 = pts[k + 1][0], d.y2 = pts[k + 1][1];
        pc.add(d);
    }
}

// A white page image the size of the printable area, with a GDI canvas on
// it: black one-pixel pen, clear brush.
struct PageImage {
    QImage image;
    platform::GdiCanvas canvas;
    PageImage(int w, int h) : image(w, h, QImage::Format_RGB32)
    {
        image.fill(0xFFFFFFFFu);
        canvas.begin(&image);
        canvas.Brush.Style = platform::bsClear;
    }
    int inked(QRect r = QRect()) const
    {
        const QRect a = r.isNull() ? image.rect() : (r & image.rect());
        int n = 0;
        for (int y = a.top(); y <= a.bottom(); ++y)
            for (int x = a.left(); x <= a.right(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
        return n;
    }
};

// Runs a poppler tool; its standard output, or a failure when it is missing.
inline QByteArray Poppler(const QString& tool, const QStringList& args)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing: ./rycad.sh installs poppler-utils";
        return {};
    }
    QProcess p;
    p.start(path, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

inline int PdfPages(const QString& pdf)
{
    const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}));
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

inline QString PdfTitle(const QString& pdf)
{
    const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}));
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Title:")))
            return line.mid(6).trimmed();
    return {};
}

inline QString PdfText(const QString& pdf)
{
    return QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
}

// Page `page` (from 1) rastered at `dpi`, grey unless `colour`, without
// antialiasing unless `smooth` (as the tool rasters by default).
inline QImage PdfRaster(const QString& pdf, int page, int dpi, bool colour = false,
                        bool smooth = false)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    QStringList args{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                     QStringLiteral("-singlefile")};
    if (!colour)
        args << QStringLiteral("-gray");
    if (!smooth)
        args << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector")
             << QStringLiteral("no");
    args << QStringLiteral("-png") << pdf << stem;
    Poppler(QStringLiteral("pdftoppm"), args);
    return QImage(stem + QStringLiteral(".png"));
}

// A printer into a PDF file in a temporary folder: A4, 600 dpi, margins of
// 10 mm, so the printable area is 190 by 277 mm.
struct PdfPrinter {
    QTemporaryDir dir;
    platform::TNkPrinter printer;
    QString file;
    PdfPrinter()
    {
        file = dir.filePath(QStringLiteral("out.pdf"));
        printer.SetPdfFile(file);
        printer.SetResolution(int(kDpi));
        printer.SetPageSize(QPageSize(QPageSize::A4));
        printer.SetMargins(QMarginsF(10, 10, 10, 10));
    }
    // The canvas's print set-up from this printer, at `scale`.
    void setUp(TcadBox& box, double scale = 1)
    {
        const QSize mm10 = printer.MMPageExtent();
        print::PrintSet(box, printer.DPI().x(), printer.DPI().y(), mm10.width() / 10.0,
                        mm10.height() / 10.0, scale, printer.PageExtent().height());
    }
};

// A print job into a PDF printer, with a progress window that only records
// and pauses that wait until the test lets them go.
class FakeProgress : public print::PrintProgress {
public:
    void Show() override { shown = true; }
    void Close() override { closed = true; }
    void SetLabel(const QString& t) override { labels.push_back(t); }
    void SetMaximum(int m) override { maximum = m; }
    void SetPosition(int p) override { position = p; }
    void SetPart(double share) override { parts.push_back(share); }
    void ClearCancel() override { cancel_han = false; }
    bool CancelRequested() const override { return cancel_han; }
    bool shown = false, closed = false, cancel_han = false;
    std::vector<QString> labels;
    std::vector<double> parts;
    int maximum = 0, position = 0;
};

struct HeldPauses {
    std::deque<std::function<void()>> queue;
    print::PrintPause pause()
    {
        return [this](int, std::function<void()> next) { queue.push_back(std::move(next)); };
    }
    bool step()
    {
        if (queue.empty())
            return false;
        auto f = std::move(queue.front());
        queue.pop_front();
        f();
        return true;
    }
    void all()
    {
        while (step()) {
        }
    }
};

struct JobBench {
    PrintCanvas pc;
    PdfPrinter pdf;
    FakeProgress progress;
    HeldPauses pauses;
    std::unique_ptr<print::PrintJob> job;

    JobBench()
    {
        pdf.setUp(*pc.box);
        pc.box->SunPo.P_kiten = 2;
        pc.place(0, 0);
        job = std::make_unique<print::PrintJob>(*pc.box, pdf.printer, progress,
                                                print::PrintJobSettings{});
        job->SetPause(pauses.pause());
    }
    TcadBox& box() { return *pc.box; }
};

} // namespace printtest
