#include "print/print_jobs.h"

#include "canvas/tcadbox.h"
#include "platform/printer_unit.h"

#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

namespace print {

PrintJob::PrintJob(TcadBox& box, platform::TNkPrinter& printer, PrintProgress& progress,
                   const PrintJobSettings& settings, QObject* parent)
    : QObject(parent), box_(box), printer_(printer), progress_(progress), settings_(settings)
{
    pause_ = [this](int ms, std::function<void()> next) {
        QTimer::singleShot(ms, this, std::move(next));
    };
}

PrintJob::~PrintJob()
{
    if (running_)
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

bool PrintJob::cancelCheck()
{
    if (!progress_.CancelRequested())
        return false;
    progress_.SetLabel(kPrintCancelledText);
    cancelled_ = true;
    stop();
    return true;
}

void PrintJob::sheet(uint8_t bun_No, double from, double to)
{
    beginSheet(std::make_unique<SheetRun>(box_, printer_.Canvas(), bun_No, settings_.widths,
                                          settings_.kage_on),
               from, to, nullptr);
}

void PrintJob::beginSheet(std::unique_ptr<SheetRun> run, double from, double to,
                          std::function<void(SheetRun&)> done)
{
    sheet_ = std::move(run);
    sheetFrom_ = from;
    sheetTo_ = to;
    sheetDone_ = std::move(done);
}

bool PrintJob::sliceSheet()
{
    // A slice of a few tens of milliseconds: the progress window moves and
    // "中止" is seen between two of them.
    const QDeadlineTimer until(kSliceMs);
    do {
        if (sheet_->Slice(kSliceSteps, until)) {
            pagePrinted_ = true;
            const std::unique_ptr<SheetRun> run = std::move(sheet_);
            if (sheetDone_)
                std::exchange(sheetDone_, nullptr)(*run);
            progress_.SetPart(sheetTo_);
            return true;
        }
    } while (!until.hasExpired());
    progress_.SetPart(sheetFrom_ + (sheetTo_ - sheetFrom_) * sheet_->Share());
    return false;
}

void PrintJob::PrintCurrentDrawing()
{
    if (running_)
        return;
    steps_.clear();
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
                    beginSheet(std::make_unique<SheetRun>(box_, printer_.Canvas(), ix, iy,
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
    if (running_)
        return;
    steps_.clear();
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
    at_ = 0;
    pauseLeft_ = 0;
    cancelled_ = false;
    stopping_ = false;
    abandoned_ = false;
    failed_ = false;
    notBegun_ = false;
    errorText_.clear();
    pagePrinted_ = false;
    lastSheetEmpty_ = false;
    sheet_.reset();
    progress_.ClearCancel();
    if (!printer_.BeginDoc(QGuiApplication::applicationDisplayName())) {
        failed_ = true;
        notBegun_ = true;
        errorText_ = printer_.BeginError();
        steps_.clear();
        emit Finished();
        return;
    }
    running_ = true;
    progress_.Show();
    // The progress window is drawn before the first figure goes out.
    yield();
}

void PrintJob::stop() { stopping_ = true; }

void PrintJob::Abort()
{
    abandoned_ = true;
    if (!running_)
        return;
    cancelled_ = true;
    stop();
    finish();
}

void PrintJob::yield()
{
    pause_(0, [this] { next(); });
}

void PrintJob::next()
{
    // Steps run one after the other until a pause or an unfinished sheet
    // hands over to the event loop, whose timer comes back here. A stop
    // asked for is seen at every turn, also inside a sheet and a pause.
    while (running_) {
        if (!stopping_)
            cancelCheck();
        if (stopping_ || (!sheet_ && pauseLeft_ == 0 && at_ >= steps_.size())) {
            finish();
            return;
        }
        if (pauseLeft_ > 0) {
            const int ms = std::min(pauseLeft_, kWatchMs);
            pauseLeft_ -= ms;
            pause_(ms, [this] { next(); });
            return;
        }
        try {
            if (sheet_) {
                if (!sliceSheet()) {
                    yield();
                    return;
                }
                continue;
            }
            Step& s = steps_[at_++];
            if (!s.act) {
                pauseLeft_ = std::max(0, s.pauseMs);
                if (pauseLeft_ == 0) {
                    yield();
                    return;
                }
                continue;
            }
            s.act();
        } catch (const std::exception& e) {
            failed_ = true;
            errorText_ = QString::fromUtf8(e.what());
            stopping_ = true;
        }
    }
}

void PrintJob::finish()
{
    if (!running_)
        return;
    running_ = false;
    sheet_.reset();
    pauseLeft_ = 0;
    // A document stopped or broken off is thrown away: no file that claims
    // to be a whole print, a file there before stays as it was.
    if (stopping_ || failed_ || (pagesOnlyOfFiles_ && !pagePrinted_)) {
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
    progress_.Close();
    steps_.clear();
    emit Finished();
}

} // namespace print
