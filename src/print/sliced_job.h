#pragma once
// What the print jobs and the picture output share: a job that runs as steps
// of the event loop, each pause a timer, and a sheet (`SheetRun`) in slices
// of a few tens of milliseconds, so that the progress window (shown modal)
// is drawn at once, its bar moves, and "中止" is seen at every turn. An
// exception from a step or a slice ends the job as failed, with its text.
// What a job does with the pages it made, its document or its picture, is
// its own, done as it ends (`ended`).

#include "print/sheet_printers.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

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

class SlicedJob : public QObject {
    Q_OBJECT
public:
    ~SlicedJob() override;

    // Replaces the timer of the pauses and turns.
    void SetPause(PrintPause pause) { pause_ = std::move(pause); }

    bool Running() const { return running_; }
    // Stops a running job now, as "中止" would, without waiting for the
    // event loop.
    virtual void Abort();
    bool Cancelled() const { return cancelled_; }
    // An error ended the job; `ErrorText` is its own text.
    bool Failed() const { return failed_; }
    const QString& ErrorText() const { return errorText_; }

signals:
    void Finished();

protected:
    // The progress window outlives the job.
    explicit SlicedJob(PrintProgress& progress, QObject* parent = nullptr);

    void add(std::function<void()> act) { steps_.push_back({std::move(act), 0}); }
    void addPause(int ms) { steps_.push_back({nullptr, ms}); }
    // From a step: `run` goes out in slices before the next step, the bar
    // moving over the share `from` to `to` of its step; `done` is told of
    // the finished sheet.
    void beginSheet(std::unique_ptr<SheetRun> run, double from, double to,
                    std::function<void(SheetRun&)> done);
    // Clears the steps and the state of a job before, and the window's
    // "中止" with them: a job then adds its steps and opens what it needs,
    // then `launch`es.
    void prepare();
    // A job that could not open what it needs lets its steps go unrun.
    void clearSteps() { steps_.clear(); }
    // Shows the progress window and hands the first step to the event loop,
    // so the window is drawn before the first figure goes out.
    void launch();
    void stop() { stopping_ = true; }
    // What a job does once its steps are over, stopped or failed (seen in
    // `Stopping`, `failed_`), before its window closes.
    virtual void ended() {}
    // The user's stop was seen.
    virtual void stopSeen() {}
    bool Stopping() const { return stopping_; }

    PrintProgress& progress_;
    bool cancelled_ = false;
    bool failed_ = false;
    QString errorText_;

private:
    struct Step {
        std::function<void()> act; // may end the job (stop)
        int pauseMs = 0;           // a pause before the next step
    };

    void next();
    void yield();
    void finish();
    bool cancelCheck();
    bool sliceSheet(); // true when the sheet is done

    // A slice ends after this time, looked at after each figure, or after
    // kSliceSteps of them; a pause is watched for a stop in parts of
    // kWatchMs.
    static constexpr int kSliceMs = 30;
    static constexpr size_t kSliceSteps = 512;
    static constexpr int kWatchMs = 100;

    PrintPause pause_;
    std::vector<Step> steps_;
    size_t at_ = 0;
    int pauseLeft_ = 0; // of the pause running
    std::unique_ptr<SheetRun> sheet_; // the sheet going out
    double sheetFrom_ = 0, sheetTo_ = 1;
    std::function<void(SheetRun&)> sheetDone_;
    bool running_ = false;
    bool stopping_ = false;
};

} // namespace print
