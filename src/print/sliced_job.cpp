#include "print/sliced_job.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <utility>

namespace print {

SlicedJob::SlicedJob(PrintProgress& progress, QObject* parent)
    : QObject(parent), progress_(progress)
{
    pause_ = [this](int ms, std::function<void()> next) {
        QTimer::singleShot(ms, this, std::move(next));
    };
}

SlicedJob::~SlicedJob() = default;

void SlicedJob::beginSheet(std::unique_ptr<SheetRun> run, double from, double to,
                           std::function<void(SheetRun&)> done)
{
    sheet_ = std::move(run);
    sheetFrom_ = from;
    sheetTo_ = to;
    sheetDone_ = std::move(done);
}

void SlicedJob::prepare()
{
    steps_.clear();
    at_ = 0;
    pauseLeft_ = 0;
    sheet_.reset();
    sheetDone_ = nullptr;
    cancelled_ = false;
    stopping_ = false;
    failed_ = false;
    errorText_.clear();
    progress_.ClearCancel();
}

void SlicedJob::launch()
{
    running_ = true;
    progress_.Show();
    yield();
}

void SlicedJob::Abort()
{
    if (!running_)
        return;
    cancelled_ = true;
    stop();
    finish();
}

bool SlicedJob::cancelCheck()
{
    if (!progress_.CancelRequested())
        return false;
    stopSeen();
    cancelled_ = true;
    stop();
    return true;
}

bool SlicedJob::sliceSheet()
{
    // A slice of a few tens of milliseconds: the progress window moves and
    // "中止" is seen between two of them.
    const QDeadlineTimer until(kSliceMs);
    do {
        if (sheet_->Slice(kSliceSteps, until)) {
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

void SlicedJob::yield()
{
    pause_(0, [this] { next(); });
}

void SlicedJob::next()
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
            stop();
        }
    }
}

void SlicedJob::finish()
{
    if (!running_)
        return;
    running_ = false;
    sheet_.reset();
    pauseLeft_ = 0;
    ended();
    progress_.Close();
    steps_.clear();
    emit Finished();
}

} // namespace print
