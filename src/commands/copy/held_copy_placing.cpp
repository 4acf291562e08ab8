/*
 * Places copy data that is already there, so one click is a whole placement and there is no
 * base-point step. Move shows the preview, Down records the target in Kold, and Up turns it into
 * su_x and su_y, then draws and adds the copy. The handlers work only while FB_Switch is _off, and
 * Up leaves it so for the next click. The angle, draw, add and placement helpers read su_x, su_y
 * and Kold from the canvas, so the shift has to be set before they are called.
 */
#include "commands/copy/held_copy_placing.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/copy/back_erase.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/copy/copy_drawing.h"
#include "commands/copy/pitch_copies.h"
#include "commands/copy/range_hatch.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"

#include <QString>

namespace {

// The shift that brings the base point onto (x, y), with the panel's extra
// shift.
void SetHeldShift(TcadBox& box, double x, double y)
{
    // Shared by the preview, which passes the cursor, and the release, which passes Kold, so both
    // measure from Dstart in the same way.
    const Tpointdbl z = CopyExtraShift(box);
    box.su_x = x - box.Dstart.x + z.x;
    box.su_y = y - box.Dstart.y + z.y;
}

} // namespace

double HeldCopyAngle(const TcadBox& box)
{
    // A copy angle of 30 on an axis of 15 gives 45.
    return AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku);
}

void AddHeldCopy(TcadBox& box, double angle, bool copyMove, bool sakugaKesu, bool hozyonasi)
{
    const auto& S = box.SunPo;
    // The 0 after the angle is the axis angle: it is already part of the angle and would otherwise
    // count twice.
    box.MyDraw1->Copy_Mainadd(box.su_x, box.su_y, S.HeikoEncyoku, box.Kold.x, box.Kold.y, angle,
                              0, S.b_x, S.b_y, S.KakikomiLay, box.FWriteGrupe_No,
                              box.FWriteReiya_No, copyMove, 0, sakugaKesu, hozyonasi);
}

void DrawHeldCopy(TcadBox& box, double angle, bool hozyonasi)
{
    const auto& S = box.SunPo;
    CopyData_Hyozi(box, S.HeikoEncyoku, 0, box.su_x, box.su_y, box.Kold.x, box.Kold.y, angle,
                   S.b_x, S.b_y, hozyonasi, 0, false);
}

model::CopyPlacement HeldCopyPlacement(const TcadBox& box, double angle)
{
    const auto& S = box.SunPo;
    // Built from the shift and target of the moment, so it holds for one placement only and is
    // made anew at each release.
    return model::MakeCopyPlacement(box.su_x, box.su_y, S.HeikoEncyoku, box.Kold.x, box.Kold.y,
                                    model::CopyTurnAngle(angle, 0, S.b_x, S.b_y, false), 0, S.b_x,
                                    S.b_y);
}

void CopyMenseki_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    const _M_button b = CopyClickButton(Shift);
    if (b != _M_button::none)
        box.S_button = b;
    // Any other state of the switch records no point, and CopyMenseki_Up tests the same condition.
    if (box.FB_Switch != _Bswitch::_off)
        return;
    const Tpointdbl o = box.PlacementOffset();
    switch (box.S_button) {
    case _M_button::L:
        box.Kold = {X + o.x, Y + o.y};
        box.Msg(QStringLiteral(u"複写または移動位置を指示"));
        box.FMhan1 = 0;
        return;
    case _M_button::R:
    case _M_button::SR: {
        box.FMhan1 = 0;
        double x = X, y = Y;
        bool hit = false;
        int markType = 0;
        if (box.S_button == _M_button::R) {
            hit = CopySnapPoint(box, x, y);
        } else {
            // Only a point on a line counts here, not a characteristic point.
            hit = CopyPointOnLine(box, x, y) == 2;
            markType = 1;
        }
        if (!hit) {
            // CopyMenseki_Up returns at once on none, so a right click that read nothing places
            // nothing.
            box.S_button = _M_button::none;
            box.FMhan1 = 1; // the panel's pop-up opens on the release
            EraseCopyPreview(box);
            return;
        }
        // A read point is kept in Eold too, where pitch copies start. A left click changes Kold
        // alone, so the pitch start survives it.
        box.Kold = box.Eold = {x + o.x, y + o.y};
        box.HitTen_Mark(x, y, markType);
        return;
    }
    default: return;
    }
}

void CopyMenseki_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        EraseCopyPreview(box);
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    // A held button never moves the preview: the click in progress places
    // where it was pressed.
    if (Shift.bits & (ssLeft | ssRight | ssMiddle))
        return;
    if (box.FB_Switch != _Bswitch::_off)
        return;
    box.Msg(QStringLiteral(u"作図位置指示    [左クリック（自由）：右クリック（点読取り）]"));
    // The old image has to go before the shift changes, because the XOR erase needs the arguments
    // of the drawing.
    EraseCopyPreview(box);
    SetHeldShift(box, X, Y);
    ShowCopyPreview(box, X, Y, HeldCopyAngle(box));
}

void CopyMenseki_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none || box.FB_Switch != _Bswitch::_off)
        return;
    const auto& S = box.SunPo;
    const bool pitch = box.RenzokucopyHan;
    if (!pitch)
        EraseCopyPreview(box);
    const bool result = box.FButonType == dtcopyMenseki;
    // Comes before the drawing, the back-erase and the add, which all read su_x and su_y. The last
    // mouse move left the cursor's shift there, not that of the recorded point.
    SetHeldShift(box, box.Kold.x, box.Kold.y);
    const double angle = HeldCopyAngle(box);
    // Pitch copies are left out because CopyPitch_Add draws each one where it lands.
    if (!pitch)
        DrawHeldCopy(box, angle, S.henzuura_Han);

    if (!result && box.FSenUrakesi == 1) {
        // The back-erase begins the operation; the copy joins it.
        SenUrakesi_Zikou(box, HeldCopyPlacement(box, angle));
        AddHeldCopy(box, angle, true, false, S.henzuura_Han);
    } else if (!result && box.FSenUrakesi == 2) {
        // The hatch takes the place of the copy.
        if (box.FhatchHozi)
            UrakesiHachi_Zikou2(box, HeldCopyPlacement(box, angle));
        else
            UrakesiHachi_Zikou(box, HeldCopyPlacement(box, angle));
    } else if (pitch) {
        // From the point read first to the point just given.
        CopyPitch_Add(box, box.Eold.x, box.Eold.y, box.Kold.x, box.Kold.y);
    } else {
        // A produced result joins its producer's operation (no new one).
        AddHeldCopy(box, angle, !result, true, false);
    }
    // The pitch holds for one release; the next click places a single copy unless it is armed
    // again.
    box.RenzokucopyHan = false;
    RebuildCopyDrawList(box);

    box.S_button = _M_button::none;
    box.P_Switch = true;
    box.FB_Switch = _Bswitch::_off;
    // Taken from Kold and Dstart rather than su_x, which includes the extra shift and which
    // CopyPitch_Add overwrites for every copy. A base point at 0 and a target at 20 with scale 100
    // give Fm_x 2000 and su_x2 20.
    const double s = CopyWriteScale(box);
    box.SunPo.Fm_x = (box.Kold.x - box.Dstart.x) * s;
    box.SunPo.Fm_y = (box.Kold.y - box.Dstart.y) * s;
    box.su_x2 = box.SunPo.Fm_x / s;
    box.su_y2 = box.SunPo.Fm_y / s;
    // A produced result is placed once and its command ends here; the other modes keep their copy
    // data and wait for the next click.
    if (result) {
        box.PostNotification(canvas_notice::StepDone);
        box.All_Esc(false);
    }
}

void AwaitHeldFigures(TcadBox& box)
{
    // The cancel comes first, so that it meets the mode still running and the factors and mode set
    // below stay in force.
    box.All_Esc(false);
    box.SunPo.b_x = 1.0;
    box.SunPo.b_y = 1.0;
    box.FButonType = dtCopyZukei;
}

void HeldFigures_Haichi(TcadBox& box, const std::vector<Rdata>& records,
                        const QStringList& strings, uint8_t kakikomiLay)
{
    box.All_Esc(false);
    box.SunPo.b_x = 1;
    box.SunPo.b_y = 1;
    box.FButonType = dtCopyZukei;
    box.SunPo.KakikomiLay = kakikomiLay;
    for (const Rdata& r : records)
        box.MyDraw1->Copydata_add(r, 200);
    // An empty list leaves the current strings in place, so figures without texts need not bring
    // any.
    if (!strings.isEmpty())
        box.MyDraw1->FDDStrList = strings;
    // Needs both the records and their strings in place, because a text's end point depends on its
    // string as well as its style.
    box.Moziokosahen_copydata();
    box.MyDraw1->BeginOperation();
    box.FButonType = dtCopyZukei;
}
