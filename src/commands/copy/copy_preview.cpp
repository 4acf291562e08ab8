#include "commands/copy/copy_preview.h"

#include "canvas/tcadbox.h"
#include "commands/copy/copy_item_image.h"
#include "platform/input_probe.h"

#include <QPoint>

#include <algorithm>

namespace {

bool PreviewHasPlace(double dx, double dy, double bx, double by)
{
    return !(dx < -8900 && dy < -8900) && bx != 0 && by != 0;
}

// The placement of the preview: the copy's own rule, with the shift that
// keeps a point in place about the command's base point and only an axis
// of exactly 0 counting as none.
model::CopyPlacement PreviewPlacement(TcadBox& box, int heiko, double dx, double dy, double kx,
                                      double ky, double a, double bx, double by)
{
    const double z = box.SunPo.Zikukaku;
    box.HH_zikukaku = z;
    const double t = model::CopyTurnAngle(a, z, bx, by, true);
    return model::MakeCopyPlacementAbout(dx, dy, heiko, kx, ky, t, z, bx, by, box.Dstart.x,
                                         box.Dstart.y, 0.0);
}

void BeginXor(TcadBox& box)
{
    box.FCanvas.Pen.Mode = platform::pmXor;
    box.FCanvas.Brush.Style = platform::bsClear;
}

} // namespace

void CopyData_Sakuga(TcadBox& box, int heiko, double dx, double dy, double kx, double ky,
                     double a, double bx, double by)
{
    if (!PreviewHasPlace(dx, dy, bx, by))
        return;
    const FigureList& items = box.MyDraw1->FCopydata;
    if (items.empty())
        return;
    const model::CopyPlacement placement = PreviewPlacement(box, heiko, dx, dy, kx, ky, a, bx, by);
    BeginXor(box);

    platform::InputProbe* probe = box.host ? box.host->inputProbe() : nullptr;
    const QPoint start = probe ? probe->cursorPos() : QPoint();
    const int32_t n = items.Count();
    int k = 0;
    for (int32_t i = 0; i < n; ++i) {
        box.Sakuga_Kazu = i;
        ++k;
        if (n < 5 || k == 4) {
            k = 0;
            // The mouse has moved on, or the user asks to stop: the image
            // drawn so far is all the erase will take back.
            if (probe && (probe->cursorPos() != start ||
                          probe->GetAsyncKeyState(platform::VK_MBUTTON) < 0 ||
                          probe->GetAsyncKeyState(platform::VK_SCROLL) < 0)) {
                box.Sakuga_Kazu = i - 1;
                break;
            }
        }
        CopyData_ItemImage(box, items, static_cast<size_t>(i), placement);
    }
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void CopyData_Kesi(TcadBox& box, int heiko, double dx, double dy, double kx, double ky,
                   double a, double bx, double by)
{
    if (!PreviewHasPlace(dx, dy, bx, by))
        return;
    const FigureList& items = box.MyDraw1->FCopydata;
    if (items.empty()) {
        box.Sakuga_Kazu = 0;
        return;
    }
    const model::CopyPlacement placement = PreviewPlacement(box, heiko, dx, dy, kx, ky, a, bx, by);
    BeginXor(box);
    const int32_t last = std::min(box.Sakuga_Kazu, items.Count() - 1);
    for (int32_t i = 0; i <= last; ++i)
        CopyData_ItemImage(box, items, static_cast<size_t>(i), placement);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}
