#include "commands/dimension/leader_command.h"

#include "canvas/selection/selection.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/centre_line_picking.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/chain_dimension_object.h"
#include "snap/snap_point.h"

#include <QString>

namespace {

const QString kLeaderStartPrompt =
    QStringLiteral(u" 始点指示    [左クリック：（自由）  右クリック：（点読取り）]");
const QString kLeaderEndPrompt =
    QStringLiteral(u" 終点指示    [左クリック：（自由）  右クリック：（点読取り）]");

// The start point: free with the left button; read with the right, a point
// on a line counting too with Shift or Fsenzyohit. A read that finds
// nothing drops the click.
void LeaderStartDown(TcadBox& box, double X, double Y)
{
    if (box.S_button == _M_button::L) {
        box.Dstart = box.Dold = rensunpo::WithOffset(box, X, Y);
        return;
    }
    if (box.S_button != _M_button::R && box.S_button != _M_button::SR)
        return;
    box.Dstart = box.Dold = {X, Y};
    if (box.S_button == _M_button::SR || box.Fsenzyohit) {
        double x = X, y = Y;
        const uint8_t hit =
            SenTanZaSenzyo2(*box.MyDraw1, 0, 0, x, y, X, Y, box.Fbairitu, 0,
                            box.services.prompt().GridData(box), box.FMyMoziRetu, true);
        if (hit != SnapPoint && hit != SnapOnLine) {
            box.S_button = _M_button::none;
            box.S_Switch = false;
            return;
        }
        box.Dstart = box.Dold = rensunpo::WithOffset(box, x, y);
        box.HitTen_Mark(x, y, hit == SnapOnLine ? 1 : 0);
        return;
    }
    Tpointdbl p{};
    if (rensunpo::ReadPointDown(box, X, Y, p))
        box.Dstart = box.Dold = p;
    else
        box.S_Switch = false;
}

// The end point: free with the left button, read with the right;
// Shift+right is no click here.
void LeaderEndDown(TcadBox& box, double X, double Y)
{
    switch (box.S_button) {
    case _M_button::L: box.Kold = rensunpo::WithOffset(box, X, Y); return;
    case _M_button::R: {
        box.Kold = {X, Y};
        Tpointdbl p{};
        if (rensunpo::ReadPointDown(box, X, Y, p)) {
            box.Kold = p;
            box.MM_Switch = true;
        }
        return;
    }
    case _M_button::SR: box.S_button = _M_button::none; return;
    default: return;
    }
}

// The end click: the leader computed for it and stored, the canvas
// repainted (which also takes the band away).
void LeaderEndUp(TcadBox& box, TRenSunpoSenobj& obj)
{
    box.Ring_Draw();
    box.Ring_Switch = true;
    // The band goes, whatever the switches say: the repaint below covers
    // a band that a repaint had already taken away.
    rensunpo::PreviewPen(box);
    rensunpo::DrawChain(box, obj);
    rensunpo::KeisanAt(box, obj, box.Kold.x, box.Kold.y);
    // The figure under a left end click is taken as the last pick; the
    // stored leader does not depend on it.
    Rdata record = rensunpo::PointRecordAt(box.Kold);
    bool hiroi = false;
    const bool left = box.S_button == _M_button::L;
    if (left) {
        box.DelsenNo3 = -1;
        box.DelsenSerial3 = NoFigureSerial;
        if (RenSunpoCyusin_Hit(box, box.Kold.x, box.Kold.y, box.DelsenNo3, false, false)) {
            const auto index = static_cast<size_t>(box.DelsenNo3);
            record = box.MyDraw1->Fdata[index];
            box.DelsenSerial3 = box.MyDraw1->Fdata.serial(index);
            hiroi = true;
        }
    }
    obj.Add(box.Kold.x, box.Kold.y, left, hiroi, record);
    box.P_Switch = false;
    box.MM_Switch = false;
    RenSunpoCyusin_Zikou(box, 1);
    box.FB_Switch = _Bswitch::_off;
    EndPickHighlight(box, box.DelsenNo, box.DelsenSerial);
    EndPickHighlight(box, box.DelsenNo2, box.DelsenSerial2);
    box.Paint_original(false);
}

} // namespace

void RenSunpoCyusin2_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    RenSunpoCyusin_Button(box, Shift);
    if (box.FB_Switch == _Bswitch::_off)
        LeaderStartDown(box, X, Y);
    else if (box.FB_Switch == _Bswitch::on1)
        LeaderEndDown(box, X, Y);
}

void RenSunpoCyusin2_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (!obj) {
        box.Msg(kLeaderStartPrompt);
        return;
    }
    if (!rensunpo::BandFollows(Shift))
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(kLeaderStartPrompt);
    } else if (box.FB_Switch == _Bswitch::on1) {
        box.Msg(kLeaderEndPrompt);
        rensunpo::MoveBand(box, *obj, X, Y);
    }
}

void RenSunpoCyusin2_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (box.FB_Switch == _Bswitch::_off) {
        // A new leader: a chain left from before starts again empty.
        if (obj)
            obj->Cls();
        else
            obj = &NewRenSunpoSen(box);
        obj->Add(box.Dstart.x, box.Dstart.y, true, false, rensunpo::PointRecordAt(box.Dold));
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    if (box.FB_Switch == _Bswitch::on1 && obj)
        LeaderEndUp(box, *obj);
}
