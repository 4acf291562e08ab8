#pragma once
// The print jobs: the drawing on the canvas, and a list of drawing files one
// after the other in one document, each the steps of a `SlicedJob`: the
// pauses between pages, the sheets in slices, "中止" seen at every turn. A
// stopped job, or one that an error ends, throws its document away: nothing
// of it goes to the printer, and a PDF file there before stays as it was.
//
// The pieces a job works with are handed to it: the printer, the progress
// window, and for the continuous job the loader that opens a file into the
// canvas (it answers false for a file it could not read: that file prints
// nothing and the job goes on with the next). Tests hand in a pause of
// their own as well.

#include "print/sheet_printers.h"
#include "print/sliced_job.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TcadBox;
namespace platform {
class TNkPrinter;
}

namespace print {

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

class PrintJob : public SlicedJob {
    Q_OBJECT
public:
    PrintJob(TcadBox& box, platform::TNkPrinter& printer, PrintProgress& progress,
             const PrintJobSettings& settings, QObject* parent = nullptr);
    ~PrintJob() override;

    // The sheets of the placed frame, by the frame type.
    void PrintCurrentDrawing();
    // Every file of the list. `firstOnCanvas`: the first file was read
    // into the canvas when it was chosen; otherwise the job reads it as it
    // reads the others, and a first file that cannot be read prints no
    // page, as any other.
    void Renzoku_Insatu(const std::vector<ContinuousPrintFile>& files, PrintFileLoader loader,
                        bool firstOnCanvas);

    // Stops a running job now, as "中止" would, without waiting for the
    // event loop (the main window closing). While the finished document is
    // being written (the job's own turn is below the caller) it is thrown
    // away at the writer's next turn, and the job ends once that returns.
    void Abort() override;
    // The job could not begin its document (the printer or the file would
    // not open: nothing was printed), or an error ended it early (the pages
    // before it went out). The caller tells the user; `ErrorText` is the
    // error's own text, or the printer's reason when the document could
    // not begin (`NotBegun`).
    bool NotBegun() const { return notBegun_; }
    // The milliseconds of one pause: t_time, or `fallback` for none.
    static int PauseMs(double t_time, int fallback);

private:
    void start();
    void ended() override;
    void stopSeen() override;
    // Sheet `bun_No` goes out in slices, the bar moving over the share
    // `from` to `to` of its step.
    void sheet(uint8_t bun_No, double from = 0, double to = 1);
    void printSheet(std::unique_ptr<SheetRun> run, double from, double to,
                    std::function<void(SheetRun&)> done);

    TcadBox& box_;
    platform::TNkPrinter& printer_;
    PrintJobSettings settings_;
    bool abandoned_ = false; // Abort asked: the document does not go out
    bool notBegun_ = false;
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
