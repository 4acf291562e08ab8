#pragma once
// The print panel's picture output ("ｸﾘｯﾌﾟ出力") as a job: the content of
// the print frame drawn as its metafile draws it, onto a picture canvas the
// caller holds, in slices of a few tens of milliseconds from the event loop
// (the print jobs' `SheetRun`), so that the progress window is drawn at
// once, its bar moves, and "中止" or Esc is seen at every turn. The job only
// draws: what becomes of the picture (the clipboard, a file) is the caller's,
// once Finished comes without a stop or an error; a stopped picture is
// simply never used.

#include "print/print_jobs.h"
#include "print/sheet_printers.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class TcadBox;
namespace platform {
class GdiCanvas;
}

namespace print {

class PictureJob : public QObject {
    Q_OBJECT
public:
    // Print range `bun_No` of the placed frame onto `pictureCanvas`; the
    // canvas, the progress window and the drawing outlive the job.
    PictureJob(TcadBox& box, platform::GdiCanvas& pictureCanvas, PrintProgress& progress,
               uint8_t bun_No, bool kage_on, QObject* parent = nullptr);
    ~PictureJob() override;

    // Replaces the timer of the turns.
    void SetPause(PrintPause pause) { pause_ = std::move(pause); }

    // Shows the progress window and hands the first slice to the event loop.
    void Start();
    // Stops a running job now, as "中止" would.
    void Abort();
    bool Running() const { return running_; }
    bool Cancelled() const { return cancelled_; }
    // An error ended the drawing; `ErrorText` is its own text.
    bool Failed() const { return failed_; }
    const QString& ErrorText() const { return errorText_; }

signals:
    void Finished();

private:
    void next();
    void finish();

    // As the print's: a slice ends after this time, looked at after each
    // figure, or after kSliceSteps of them.
    static constexpr int kSliceMs = 30;
    static constexpr size_t kSliceSteps = 512;

    PrintProgress& progress_;
    std::unique_ptr<SheetRun> sheet_;
    PrintPause pause_;
    bool running_ = false;
    bool cancelled_ = false;
    bool failed_ = false;
    QString errorText_;
};

} // namespace print
