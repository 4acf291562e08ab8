#include "print/print_jobs.h"

#include "canvas/tcadbox.h"
#include "platform/printer_unit.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <memory>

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
        printer_.EndDoc();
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

void PrintJob::sheet(uint8_t bun_No)
{
    PrintDrawit(box_, printer_.Canvas(), bun_No, settings_.widths, settings_.kage_on);
    pagePrinted_ = true;
}

void PrintJob::PrintCurrentDrawing()
{
    if (running_)
        return;
    steps_.clear();
    const int p = PauseMs(settings_.t_time, 100);
    const auto sheetStep = [this](uint8_t bun) {
        add([this, bun] {
            if (!cancelCheck())
                sheet(bun);
        });
    };
    const auto bar = [this](int v) { add([this, v] { progress_.SetPosition(v); }); };
    // A stop asked for during the pause is seen before the next page begins.
    const auto newPage = [this] {
        add([this] {
            if (!cancelCheck())
                printer_.Newpage();
        });
    };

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
                    if (cancelCheck())
                        return;
                    // An empty sheet leaves its page to the next one.
                    if (!first && !lastSheetEmpty_)
                        printer_.Newpage();
                    lastSheetEmpty_ = PrintDrawit_misusitei(box_, printer_.Canvas(), ix, iy,
                                                            settings_.widths, settings_.kage_on);
                    pagePrinted_ = true;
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
                              PrintFileLoader loader)
{
    if (running_)
        return;
    steps_.clear();
    loader_ = std::move(loader);
    const int p = PauseMs(settings_.t_time, 1000);
    const int count = int(std::min<size_t>(files.size(), INT_MAX));
    add([this, count] { progress_.SetMaximum(count); });
    // Whether the file now on the canvas is the one to print: a file that
    // could not be read leaves the one before on the canvas, and prints
    // nothing.
    auto loaded = std::make_shared<bool>(true);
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
        if (i > 0) {
            add([this, f, loaded] { *loaded = loader_ && loader_(f.fullPath); });
            addPause(p);
        }
        add([this] { cancelCheck(); });
        switch (box_.Fprint_htyp) {
        case 1:
            whenLoaded(nextPage);
            if (i > 0)
                addPause(p);
            whenLoaded([this] { sheet(1); });
            addPause(p);
            whenLoaded([this] {
                printer_.Newpage();
                sheet(2);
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
                whenLoaded([this, s] { sheet(s); });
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
    cancelled_ = false;
    stopping_ = false;
    failed_ = false;
    notBegun_ = false;
    errorText_.clear();
    pagePrinted_ = false;
    lastSheetEmpty_ = false;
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
    next();
}

void PrintJob::stop() { stopping_ = true; }

void PrintJob::next()
{
    // Steps run one after the other until a pause hands over to the event
    // loop; the pause's timer comes back here.
    while (running_) {
        if (stopping_ || at_ >= steps_.size()) {
            finish();
            return;
        }
        Step& s = steps_[at_++];
        if (!s.act) {
            pause_(s.pauseMs, [this] { next(); });
            return;
        }
        try {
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
    printer_.EndDoc();
    progress_.Close();
    steps_.clear();
    emit Finished();
}

} // namespace print
