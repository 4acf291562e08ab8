#include "commands/figure_library/figure_range_selection.h"

#include "canvas/notifications.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/sbuttontype.h"
#include "canvas/tcadbox.h"
#include "commands/figure_library/saving_steps.h"

#include <QString>

namespace {

// Left (alone, with Shift or Ctrl) is L, right (alone or with Ctrl) R,
// Shift + right SR; any other state keeps the button of the last press.
void TakeRangeButton(TcadBox& box, ShiftState Shift)
{
    const _M_button b = DrawButton(Shift);
    if (b != _M_button::none)
        box.S_button = b == _M_button::R && Shift.has(ssShift) ? _M_button::SR : b;
}

// The rectangle from the first corner to `to` in XOR in the selection
// colour, along the screen's axes: drawn once it shows, drawn again it is
// gone.
void XorRangeBand(TcadBox& box, Tpointdbl to)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.XorPenColor(box.FSentakucol);
    box.FCanvas.Brush.Style = platform::bsClear;
    box.BoxSenTod3(box.Dstart.x, box.Dstart.y, to.x, to.y, 0, 1, 0);
    pen.Mode = platform::pmCopy;
}

void EraseFigureRangeBand(TcadBox& box)
{
    if (!box.P_Switch)
        XorRangeBand(box, box.Dold);
    box.P_Switch = true;
}

} // namespace

void TateguHani_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TakeRangeButton(box, Shift);
    if (box.S_button == _M_button::none)
        return;
    if (!box.S_Switch) {
        box.Dstart = box.Dold = {X, Y};
        box.T_button = _M_button::none;
        return;
    }
    box.Kold = {X, Y};
    box.T_button = box.S_button == _M_button::L ? _M_button::L : _M_button::R;
}

void TateguHani_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!figure_library::NoButtonHeld(Shift))
        return;
    box.Msg(QStringLiteral(u"範囲指示 [左->左ｸﾘｯｸ(範囲)：左->右ｸﾘｯｸ(範囲ｷｬﾝｾﾙ):図形右ｸﾘｯｸ(個別)]"));
    if (!box.S_Switch)
        return;
    EraseFigureRangeBand(box);
    box.Dold = {X, Y};
    XorRangeBand(box, box.Dold);
    box.P_Switch = false;
}

void TateguHani_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (box.S_Switch) {
        // Told whatever the rectangle then marks.
        box.PostNotification(canvas_notice::RangeChosen);
        EraseFigureRangeBand(box);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.FCanvas.Pen.Width = 1;
        const double angle = box.SunPo.Zikukaku;
        if (box.T_button == _M_button::L)
            box.Hani_Sentaku(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, angle, false);
        else if (box.T_button == _M_button::R)
            box.services.selection().Hani_Sentaku2(box, box.Dstart.x, box.Dstart.y, box.Kold.x,
                                                   box.Kold.y, angle, false);
        box.S_Switch = false;
        box.S_button = _M_button::none;
        box.T_button = _M_button::none;
        return;
    }
    if (box.S_button == _M_button::L) {
        box.S_Switch = true;
        box.P_Switch = true; // no rectangle on the screen before the first move
        return;
    }
    // Right and Shift + right alike: the figure under the press, a text
    // before any other figure.
    if (box.services.selection().HaniSentaku_Hit(box, box.DelsenNo, true, box.Dstart.x,
                                                 box.Dstart.y))
        box.PostNotification(canvas_notice::RangeChosen);
}

void TateguHani_Esc(TcadBox& box)
{
    if (box.S_Switch)
        EraseFigureRangeBand(box);
}

void TateguHani_Band(TcadBox& box)
{
    if (box.S_Switch && !box.P_Switch)
        XorRangeBand(box, box.Dold);
}
