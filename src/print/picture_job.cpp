#include "print/picture_job.h"

#include "platform/gdi_canvas.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <exception>
#include <utility>

namespace print {

PictureJob::PictureJob(TcadBox& box, platform::GdiCanvas& pictureCanvas, PrintProgress& progress,
                       uint8_t bun_No, bool kage_on, QObject* parent)
    : QObject(parent), progress_(progress),
      sheet_(SheetRun::Metafile(box, pictureCanvas, bun_No, kage_on))
{
    pause_ = [this](int ms, std::function<void()> next) {
        QTimer::singleShot(ms, this, std::move(next));
    };
}

PictureJob::~PictureJob() = default;

void PictureJob::Start()
{
    if (running_ || !sheet_)
        return;
    running_ = true;
    cancelled_ = failed_ = false;
    errorText_.clear();
    progress_.ClearCancel();
    progress_.SetLabel(QString());
    progress_.SetMaximum(1);
    progress_.SetPosition(0);
    progress_.Show();
    // The progress window is drawn before the first figure goes out.
    pause_(0, [this] { next(); });
}

void PictureJob::Abort()
{
    if (!running_)
        return;
    cancelled_ = true;
    finish();
}

void PictureJob::next()
{
    if (!running_)
        return;
    if (progress_.CancelRequested()) {
        cancelled_ = true;
        finish();
        return;
    }
    try {
        const QDeadlineTimer until(kSliceMs);
        do {
            if (sheet_->Slice(kSliceSteps, until)) {
                progress_.SetPart(1);
                finish();
                return;
            }
        } while (!until.hasExpired());
    } catch (const std::exception& e) {
        failed_ = true;
        errorText_ = QString::fromUtf8(e.what());
        finish();
        return;
    }
    progress_.SetPart(sheet_->Share());
    pause_(0, [this] { next(); });
}

void PictureJob::finish()
{
    if (!running_)
        return;
    running_ = false;
    sheet_.reset();
    progress_.Close();
    emit Finished();
}

} // namespace print
