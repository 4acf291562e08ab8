#pragma once
// The print jobs: the drawing on the canvas, and a list of drawing files one
// after the other in one document. A job runs as steps of the event loop:
// each pause between pages is a timer, and a sheet prints in slices of a few
// tens of milliseconds, so the progress window (shown modal) is drawn at
// once, its bar moves, and its "中止" is seen at every turn. A stopped job,
// or one that an error ends, throws its document away: nothing of it goes
// to the printer, and a PDF file there before stays as it was.
//
// The pieces a job works with are handed to it: the printer, the progress
// window, and for the continuous job the loader that opens a file into the
// canvas (it answers false for a file it could not read: that file prints
// nothing and the job goes on with the next). Tests hand in a pause of
// their own as well.

#include "print/sheet_printers.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class TcadBox;
namespace platform {
class TNkPrinter;
}

namespace print {

// The progress window as a job sees it.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual void Show() = 0; // shown modal, without waiting for it
    virtual void Close() = 0;
    virtual void SetLabel(const QString& text) = 0;
    virtual void SetMaximum(int maximum) = 0;
    virtual void SetPosition(int position) = 0;
    // The share (0 to 1) of the step after the position that is done: the
    // sheet being printed.
    virtual void SetPart(double share) = 0;
    virtual void ClearCancel() = 0;
    virtual bool CancelRequested() const = 0; // cancel_han
};

// Runs `next` after `ms` milliseconds, from the event loop.
using PrintPause = std::function<void(int ms, std::function<void()> next)>;
// Opens the file into the canvas; false when it could not be read.
using PrintFileLoader = std::function<bool(const QString& fullPath)>;

// One file of a continuous job: its name (shown while it prints) and path.
struct ContinuousPrintFile {
    QString name;
    QString fullPath;
};

struct PrintJobSettings {
    PenWidths widths;
    bool kage_on = false;  // shadows of framed texts
    double t_time = 0;     // seconds between pages; 0: the job's own pause
};

inline const QString kPrintCancelledText = QStringLiteral(u"印刷を中止しました。");

class PrintJob : public QObject {
    Q_OBJECT
public:
    PrintJob(TcadBox& box, platform::TNkPrinter& printer, PrintProgress& progress,
             const PrintJobSettings& settings, QObject* parent = nullptr);
    ~PrintJob() override;

    // Replaces the timer of the pauses.
    void SetPause(PrintPause pause) { pause_ = std::move(pause); }

    // The sheets of the placed frame, by the frame type.
    void PrintCurrentDrawing();
    // Every file of the list. `firstOnCanvas`: the first file was read
    // into the canvas when it was chosen; otherwise the job reads it as it
    // reads the others, and a first file that cannot be read prints no
    // page, as any other.
    void Renzoku_Insatu(const std::vector<ContinuousPrintFile>& files, PrintFileLoader loader,
                        bool firstOnCanvas);

    bool Running() const { return running_; }
    // Stops a running job now, as "中止" would, without waiting for the
    // event loop (the main window closing). While the finished document is
    // being written (the job's own turn is below the caller) it is thrown
    // away at the writer's next turn, and the job ends once that returns.
    void Abort();
    bool Cancelled() const { return cancelled_; }
    // The job could not begin its document (the printer or the file would
    // not open: nothing was printed), or an error ended it early (the pages
    // before it went out). The caller tells the user; `ErrorText` is the
    // error's own text, or the printer's reason when the document could
    // not begin (`NotBegun`).
    bool Failed() const { return failed_; }
    bool NotBegun() const { return notBegun_; }
    const QString& ErrorText() const { return errorText_; }
    // The milliseconds of one pause: t_time, or `fallback` for none.
    static int PauseMs(double t_time, int fallback);

signals:
    void Finished();

private:
    struct Step {
        std::function<void()> act; // may end the job (Stop)
        int pauseMs = 0;           // a pause before the next step
    };

    void add(std::function<void()> act) { steps_.push_back({std::move(act), 0}); }
    void addPause(int ms) { steps_.push_back({nullptr, ms}); }
    void start();
    void next();
    void yield();
    void stop();
    void finish();
    bool cancelCheck();
    // Sheet `bun_No` goes out in slices, the bar moving over the share
    // `from` to `to` of its step.
    void sheet(uint8_t bun_No, double from = 0, double to = 1);
    void beginSheet(std::unique_ptr<SheetRun> run, double from, double to,
                    std::function<void(SheetRun&)> done);
    bool sliceSheet(); // true when the sheet is done

    // A slice ends after this time, looked at after each figure, or after
    // kSliceSteps of them; a pause is watched for a stop in parts of
    // kWatchMs.
    static constexpr int kSliceMs = 30;
    static constexpr size_t kSliceSteps = 512;
    static constexpr int kWatchMs = 100;

    TcadBox& box_;
    platform::TNkPrinter& printer_;
    PrintProgress& progress_;
    PrintJobSettings settings_;
    PrintPause pause_;
    std::vector<Step> steps_;
    size_t at_ = 0;
    int pauseLeft_ = 0; // of the pause running
    std::unique_ptr<SheetRun> sheet_; // the sheet going out
    double sheetFrom_ = 0, sheetTo_ = 1;
    std::function<void(SheetRun&)> sheetDone_;
    bool running_ = false;
    bool cancelled_ = false;
    bool stopping_ = false;
    bool abandoned_ = false; // Abort asked: the document does not go out
    bool failed_ = false;
    bool notBegun_ = false;
    QString errorText_;
    // The pages of the document so far, and whether the last sheet of a
    // frame across and down stayed empty.
    bool pagePrinted_ = false;
    bool lastSheetEmpty_ = false;
    // A continuous job none of whose files could be read has no page to
    // give: its document is not made (no blank page, no file).
    bool pagesOnlyOfFiles_ = false;
    PrintFileLoader loader_;
};

} // namespace print
