#include "commands/erase/erase_command.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/erase/erase_at_point.h"
#include "commands/line_edit/line_pick.h"
#include "commands/line_edit/partial_delete.h"

#include <QString>

namespace {

// A Ctrl press, like any press outside the plain and Shift buttons, takes
// no point: its release then acts on nothing, so no point of an earlier
// press is used again.
_M_button EraseButton(ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft: return _M_button::L;
    case ssRight: return _M_button::R;
    case ssLeft | ssShift: return _M_button::SL;
    case ssRight | ssShift: return _M_button::SR;
    default: return _M_button::none;
    }
}

bool IsLeft(_M_button b) { return b == _M_button::L || b == _M_button::SL; }

// The point read at the cursor for an end of the stretch; false (and a
// message naming which end) when nothing is near.
bool ReadStretchEnd(TcadBox& box, double& x, double& y, const QString& missing)
{
    if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                      box.services.prompt().GridData(box), box.FMyMoziRetu,
                                      false)) {
        box.Msg(missing);
        box.S_button = _M_button::none;
        return false;
    }
    box.HitTen_Mark(x, y, 0);
    return true;
}

void TakeRingOffForCut(TcadBox& box)
{
    box.Ring_Draw();
    box.Ring_Switch = true;
}

// The picked figure is still at DelsenNo: a deletion in between (an
// envelope run from the drag menu) may have moved another figure into its
// slot, and that one must not be cut.
bool PickedLineStillThere(const TcadBox& box)
{
    const Tdrawinp& store = *box.MyDraw1;
    return box.DelsenNo >= 0 && box.DelsenNo < store.Fdata.Count() &&
           store.Fdata.serial(static_cast<size_t>(box.DelsenNo)) == box.DelsenSerial;
}

} // namespace

void SenDel_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = EraseButton(Shift);
    box.FMhan1 = 0;
    const _M_button b = box.S_button;
    if (b == _M_button::none)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::on1:
        box.Dstart = box.Dold = {X, Y};
        if (!IsLeft(b)) {
            double x = X, y = Y;
            if (ReadStretchEnd(box, x, y, QStringLiteral(u"図形がありません1")))
                box.Dstart = {x, y};
        }
        return;
    case _Bswitch::on2:
        if (IsLeft(b)) {
            box.Dold = {X, Y};
        } else {
            double x = X, y = Y;
            if (ReadStretchEnd(box, x, y, QStringLiteral(u"図形がありません2")))
                box.Dold = {x, y};
        }
        return;
    default:
        box.Dstart = box.Dold = {X, Y};
        return;
    }
}

void SenDel_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtSenDel, X, Y)) {
        box.FMhan1 = 0;
        box.S_button = _M_button::none;
        return;
    }
    switch (box.FB_Switch) {
    case _Bswitch::on1:
        box.Msg(QStringLiteral(u"部分消去線始点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    case _Bswitch::on2:
        box.Msg(QStringLiteral(u"部分消去線終点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    default:
        box.Msg(QStringLiteral(u"左クリック[部分消去線始点指示]：右クリック[消去線指示]"));
        return;
    }
}

void SenDel_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::on1:
        TakeRingOffForCut(box);
        box.FB_Switch = _Bswitch::on2;
        return;
    case _Bswitch::on2:
        TakeRingOffForCut(box);
        if (PickedLineStillThere(box))
            Sen_Bubunkesi(box, 0, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
        else
            box.DelsenNo = -1;
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
        return;
    default:
        break;
    }
    box.FMhan1 = 0;
    switch (box.S_button) {
    case _M_button::R:
        box.S_button = _M_button::none;
        if (!Zukei_Sakuzyo(box, true, box.Dstart.x, box.Dstart.y))
            box.FMhan1 = 3;
        return;
    case _M_button::SR:
        box.S_button = _M_button::none;
        Zukei_Sakuzyo(box, false, box.Dstart.x, box.Dstart.y);
        return;
    case _M_button::L:
        if (Sen_Hit(box, box.DelsenNo, true, box.Dstart.x, box.Dstart.y)) {
            box.DelsenSerial = box.MyDraw1->Fdata.serial(static_cast<size_t>(box.DelsenNo));
            box.FB_Switch = _Bswitch::on1;
        }
        return;
    default:
        return;
    }
}

void SenDel_Esc(TcadBox& box)
{
    if (box.FButonType != dtSenDel)
        return;
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}
