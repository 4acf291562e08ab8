#include "print/print_jobs.h"

#include "canvas/tcadbox.h"
#include "platform/printer_unit.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

namespace print {

PrintJob::PrintJob(TcadBox& box, platform::TNkPrinter& printer, PrintProgress& progress,
                   const PrintJobSettings& settings, QObject* parent)
    : SlicedJob(progress, parent), box_(box), printer_(printer), settings_(settings)
{
}

PrintJob::~PrintJob()
{
    if (Running())
        printer_.AbortDoc();
}

int PrintJob::PauseMs(double t_time, int fallback)
{
    const double ms = t_time * 1000;
    int p = 0;
    if (std::isfinite(ms))
        p = int(std::clamp(std::trunc(ms), 0.0, double(INT_MAX)));
    else if (ms > 0)
        p = INT_MAX;
    return p == 0 ? fallback : p;
}

void PrintJob::stopSeen() { progress_.SetLabel(kPrintCancelledText); }

void PrintJob::sheet(uint8_t bun_No, double from, double to)
{
    printSheet(std::make_unique<SheetRun>(box_, printer_.Canvas(), bun_No, settings_.widths,
                                          settings_.kage_on),
               from, to, nullptr);
}

void PrintJob::printSheet(std::unique_ptr<SheetRun> run, double from, double to,
                          std::function<void(SheetRun&)> done)
{
    beginSheet(std::move(run), from, to, [this, done = std::move(done)](SheetRun& r) {
        pagePrinted_ = true;
        if (done)
            done(r);
    });
}

void PrintJob::PrintCurrentDrawing()
{
    if (Running())
        return;
    prepare();
    pagesOnlyOfFiles_ = false;
    const int p = PauseMs(settings_.t_time, 100);
    const auto sheetStep = [this](uint8_t bun) { add([this, bun] { sheet(bun); }); };
    const auto bar = [this](int v) { add([this, v] { progress_.SetPosition(v); }); };
    const auto newPage = [this] { add([this] { printer_.Newpage(); }); };

    switch (box_.Fprint_htyp) {
    case 1:
        add([this] { progress_.SetMaximum(2); });
        sheetStep(1);
        addPause(p);
        newPage();
        bar(1);
        sheetStep(2);
        bar(2);
        break;
    case 2:
        add([this] { progress_.SetMaximum(4); });
        for (uint8_t s = 1; s <= 4; ++s) {
            if (s > 1) {
                addPause(p);
                newPage();
                bar(s - 1);
            }
            sheetStep(s);
        }
        bar(4);
        break;
    case 3: {
        const int nx = std::max(0, box_.Fpr_mai_x), ny = std::max(0, box_.Fpr_mai_y);
        const int64_t total = int64_t(nx) * ny;
        add([this, total] { progress_.SetMaximum(int(std::min<int64_t>(total, INT_MAX))); });
        int done = 0;
        for (int ix = 1; ix <= nx; ++ix)
            for (int iy = 1; iy <= ny; ++iy) {
                const bool first = done == 0;
                add([this, ix, iy, first] {
                    // An empty sheet leaves its page to the next one.
                    if (!first && !lastSheetEmpty_)
                        printer_.Newpage();
                    printSheet(std::make_unique<SheetRun>(box_, printer_.Canvas(), ix, iy,
                                                          settings_.widths, settings_.kage_on),
                               0, 1, [this](SheetRun& run) { lastSheetEmpty_ = run.Empty(); });
                });
                addPause(p);
                ++done;
                bar(done);
            }
        break;
    }
    default:
        add([this] { progress_.SetMaximum(2); });
        bar(1);
        sheetStep(0);
        bar(2);
        break;
    }
    addPause(p);
    progress_.SetLabel(QString());
    start();
}

void PrintJob::Renzoku_Insatu(const std::vector<ContinuousPrintFile>& files,
                              PrintFileLoader loader, bool firstOnCanvas)
{
    if (Running())
        return;
    prepare();
    pagesOnlyOfFiles_ = true;
    loader_ = std::move(loader);
    const int p = PauseMs(settings_.t_time, 1000);
    const int count = int(std::min<size_t>(files.size(), INT_MAX));
    add([this, count] { progress_.SetMaximum(count); });
    // Whether the file now on the canvas is the one to print: a file that
    // could not be read leaves the drawing before on the canvas (another
    // file of the list, or the one shown before the list was chosen), and
    // prints nothing.
    auto loaded = std::make_shared<bool>(firstOnCanvas);
    const auto whenLoaded = [this, loaded](std::function<void()> act) {
        add([loaded, act = std::move(act)] {
            if (*loaded)
                act();
        });
    };
    // Pages follow each other; the first page of the document needs none.
    const auto nextPage = [this] {
        if (pagePrinted_)
            printer_.Newpage();
    };
    for (int i = 0; i < count; ++i) {
        const ContinuousPrintFile f = files[size_t(i)];
        add([this, f] { progress_.SetLabel(f.name); });
        if (i > 0 || !firstOnCanvas) {
            add([this, f, loaded] { *loaded = loader_ && loader_(f.fullPath); });
            addPause(p);
        }
        switch (box_.Fprint_htyp) {
        case 1:
            whenLoaded(nextPage);
            if (i > 0)
                addPause(p);
            whenLoaded([this] { sheet(1, 0, 0.5); });
            addPause(p);
            whenLoaded([this] {
                printer_.Newpage();
                sheet(2, 0.5, 1);
            });
            break;
        case 2:
            whenLoaded(nextPage);
            if (i > 0)
                addPause(p);
            for (uint8_t s = 1; s <= 4; ++s) {
                if (s > 1) {
                    addPause(p);
                    whenLoaded([this] { printer_.Newpage(); });
                }
                whenLoaded([this, s] { sheet(s, (s - 1) / 4.0, s / 4.0); });
            }
            break;
        default:
            // One sheet a file, also for a frame of sheets across and down.
            whenLoaded([this, nextPage] {
                nextPage();
                sheet(0);
            });
            break;
        }
        add([this, i] { progress_.SetPosition(i + 1); });
    }
    start();
}

void PrintJob::start()
{
    abandoned_ = false;
    notBegun_ = false;
    pagePrinted_ = false;
    lastSheetEmpty_ = false;
    if (!printer_.BeginDoc(QGuiApplication::applicationDisplayName())) {
        failed_ = true;
        notBegun_ = true;
        errorText_ = printer_.BeginError();
        clearSteps();
        emit Finished();
        return;
    }
    launch();
}

void PrintJob::Abort()
{
    abandoned_ = true;
    SlicedJob::Abort();
}

void PrintJob::ended()
{
    // A document stopped or broken off is thrown away: no file that claims
    // to be a whole print, a file there before stays as it was.
    if (Stopping() || failed_ || (pagesOnlyOfFiles_ && !pagePrinted_)) {
        printer_.AbortDoc();
    } else if (!printer_.EndDoc([this] {
                   // The window stays alive while the end is written, and a
                   // stop asked then is seen; the job is not running any
                   // more, so no step of it comes back meanwhile.
                   QCoreApplication::processEvents();
                   return !abandoned_ && !progress_.CancelRequested();
               })) {
        if (printer_.EndStopped()) {
            progress_.SetLabel(kPrintCancelledText);
            cancelled_ = true;
        } else {
            failed_ = true;
            errorText_ = printer_.EndError();
        }
    }
}

} // namespace print
