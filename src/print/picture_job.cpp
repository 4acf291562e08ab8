/*
 * Builds the sheet run for one print range at construction, then Start hands it to the sliced job
 * as its only sheet.
 */
#include "print/picture_job.h"

#include "platform/gdi_canvas.h"

#include <QString>

#include <utility>

namespace print {

PictureJob::PictureJob(TcadBox& box, platform::GdiCanvas& pictureCanvas, PrintProgress& progress,
                       uint8_t bun_No, bool kage_on, QObject* parent)
    : SlicedJob(progress, parent),
      picture_(SheetRun::Metafile(box, pictureCanvas, bun_No, kage_on))
{
}

PictureJob::~PictureJob() = default;

void PictureJob::Start()
{
    // The move below empties picture_, so a second Start returns here even once the job has ended.
    if (Running() || !picture_)
        return;
    prepare();
    progress_.SetLabel(QString());
    progress_.SetMaximum(1);
    progress_.SetPosition(0);
    beginSheet(std::move(picture_), 0, 1, nullptr);
    launch();
}

} // namespace print
