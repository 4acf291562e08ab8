/*
 * The steps work on the box they are given. The preview steps share its P_Switch, false while a
 * preview is on the screen, and the values ShowCopyPreview keeps in Dold, HHeikoEncyoku, HHkakudo,
 * Hb_x and Hb_y. An erase draws with these kept values, not with the panel's present ones. su_x
 * and su_y are not kept, so they must stay unchanged between a show and its erase.
 */
#include "commands/copy/copy_click_steps.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/copy/copy_preview.h"
#include "kernel/numbers.h"
#include "model/tdrawinp.h"
#include "snap/snap_point.h"

#include <cmath>

double CopyWriteScale(const TcadBox& box)
{
    // The mask keeps the index within 0 to 15: group number 16 reads group 0.
    const double s = box.FGrupe_Scale[box.FWriteGrupe_No & 15];
    return ScaleDivisor(s);
}

Tpointdbl CopyExtraShift(const TcadBox& box)
{
    const double s = CopyWriteScale(box);
    return {box.SunPo.zuzure_x / s, box.SunPo.zuzure_y / s};
}

_M_button CopyClickButton(ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft:
    case ssLeft | ssShift:
    case ssLeft | ssCtrl: return _M_button::L;
    case ssRight:
    case ssRight | ssCtrl: return _M_button::R;
    case ssRight | ssShift: return _M_button::SR;
    default: return _M_button::none;
    }
}

bool CopySnapPoint(TcadBox& box, double& x, double& y)
{
    return box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                        box.services.prompt().GridData(box), box.FMyMoziRetu, false);
}

uint8_t CopyPointOnLine(TcadBox& box, double& x, double& y)
{
    const double cx = x, cy = y;
    return SenTanZaSenzyo2(*box.MyDraw1, 0, 0, x, y, cx, cy, box.Fbairitu, 0,
                           box.services.prompt().GridData(box), box.FMyMoziRetu, true);
}

namespace {

void DrawShownPreview(TcadBox& box)
{
    if (!box.P_Switch)
        CopyData_Kesi(box, box.HHeikoEncyoku, box.su_x, box.su_y, box.Dold.x, box.Dold.y,
                      box.HHkakudo, box.Hb_x, box.Hb_y);
}

} // namespace

void EraseCopyPreview(TcadBox& box)
{
    DrawShownPreview(box);
    // Without this a second erase would draw the preview again and so bring it back.
    box.P_Switch = true;
}

void CopyPreview_Band(TcadBox& box)
{
    const Sbuttontype m = box.FButonType;
    const bool afterFirstStep = m == dtCopyFree || m == dtIdoFree || m == dtCopyHenkeiZukei ||
                                m == dtCopyHenkeiZukei2;
    // The four modes above need on1, the others _off; in any other step nothing is drawn. P_Switch
    // is not changed here.
    if (box.FB_Switch == (afterFirstStep ? _Bswitch::on1 : _Bswitch::_off))
        DrawShownPreview(box);
}

void ShowCopyPreview(TcadBox& box, double X, double Y, double angle)
{
    const auto& S = box.SunPo;
    CopyData_Sakuga(box, S.HeikoEncyoku, box.su_x, box.su_y, X, Y, angle, S.b_x, S.b_y);
    box.Dold = {X, Y};
    box.HHeikoEncyoku = S.HeikoEncyoku;
    box.HHkakudo = angle;
    box.Hb_x = S.b_x;
    box.Hb_y = S.b_y;
    box.P_Switch = false;
}

void RebuildCopyDrawList(TcadBox& box)
{
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
}
