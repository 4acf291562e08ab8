#pragma once
// The print panel's picture output ("ｸﾘｯﾌﾟ出力") as a job: the content of
// the print frame drawn as its metafile draws it, onto a picture canvas the
// caller holds, as one sheet of a `SlicedJob` (in slices from the event loop
// under the progress window, "中止" or Esc seen at every turn). The job only
// draws: what becomes of the picture (the clipboard, a file) is the caller's,
// once Finished comes without a stop or an error; a stopped picture is
// simply never used.

#include "print/sheet_printers.h"
#include "print/sliced_job.h"

#include <cstdint>
#include <memory>

class TcadBox;
namespace platform {
class GdiCanvas;
}

namespace print {

class PictureJob : public SlicedJob {
    Q_OBJECT
public:
    // Print range `bun_No` of the placed frame onto `pictureCanvas`; the
    // canvas, the progress window and the drawing outlive the job.
    PictureJob(TcadBox& box, platform::GdiCanvas& pictureCanvas, PrintProgress& progress,
               uint8_t bun_No, bool kage_on, QObject* parent = nullptr);
    ~PictureJob() override;

    // Shows the progress window and hands the first slice to the event
    // loop; a job draws its picture once.
    void Start();

private:
    std::unique_ptr<SheetRun> picture_; // until the job starts
};

} // namespace print
