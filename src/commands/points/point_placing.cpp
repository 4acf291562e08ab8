#include "commands/points/point_placing.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"

#include <QString>

namespace {

// The colour the point's mark is drawn and filled in: that of the current
// pen, with the pens that stand for the selection and the background.
TColor PointMarkColour(const TcadBox& box)
{
    switch (box.FPencol) {
    case 100: return box.FSentakucol;
    case 200: return box.Color;
    case 20:
    case 220: return box.FSentakucol3;
    default: return box.Pen_color[box.FPencol];
    }
}

} // namespace

void Tenk_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    const Tpointdbl offset = box.PlacementOffset();
    if (box.S_button == _M_button::L) {
        box.Dstart = box.Dold = {X + offset.x, Y + offset.y};
        box.S_Switch = true;
    } else if (box.S_button == _M_button::R) {
        double x = X, y = Y;
        if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                          box.services.prompt().GridData(box), box.FMyMoziRetu,
                                          false)) {
            box.S_button = _M_button::none;
            return;
        }
        box.Dstart = {x + offset.x, y + offset.y};
        box.Dold = {X, Y};
        box.S_Switch = true;
    }
}

void Tenk_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // The drag belongs to the menu or the pan: its release places nothing.
        box.S_Switch = false;
        box.S_button = _M_button::none;
        return;
    }
    box.Msg(QStringLiteral(u"点    [左クリック（自由）：右クリック（点読取り）]"));
}

void Tenk_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none || !box.S_Switch)
        return;
    // The mark is drawn in copy mode and, above zoom 30, filled in its own
    // colour; the mark routine leaves out what lies outside the view or is
    // too small to be seen.
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Color = PointMarkColour(box);
    box.Tend(box.Dstart.x, box.Dstart.y, box.FPencol, box.FCanvas);
    if (box.FButonType == dtTenza) {
        const double scale = box.FGrupe_Scale[box.FWriteGrupe_No & 15];
        box.SunPo.Skiten_za = {box.Dstart.x * scale, box.Dstart.y * scale};
        box.PostNotification(canvas_notice::PointPlaced);
    } else {
        box.Tenk_Add(*box.MyDraw1, box.Dstart.x, box.Dstart.y);
    }
    box.S_Switch = false;
}
