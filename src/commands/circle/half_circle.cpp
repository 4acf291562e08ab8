#include "commands/circle/half_circle.h"

#include "commands/circle/circle_point_input.h"
#include "commands/draw/point_input.h"

#include <QString>

#include <algorithm>
#include <cmath>

void HalfCircleSide(TcadBox& box, Tpointdbl t)
{
    RkoteiSun& sp = box.SunPo;
    const double a = VectorAngleDeg(sp.Enc_za.x, sp.Enc_za.y, t.x, t.y);
    const double lo = std::min(sp.En_f_kaku, sp.En_e_kaku);
    const double hi = std::max(sp.En_f_kaku, sp.En_e_kaku);
    if (lo <= a && a < hi) {
        sp.En_f_kaku = lo;
        sp.En_e_kaku = hi;
    } else {
        sp.En_f_kaku = hi;
        sp.En_e_kaku = lo;
    }
}

namespace {

void HalfCircleDiameter(TcadBox& box)
{
    RkoteiSun& sp = box.SunPo;
    sp.En_r = PointDistance(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y) / 2;
    sp.Enc_za = {(box.Dstart.x + box.Kold.x) / 2, (box.Dstart.y + box.Kold.y) / 2};
    sp.En_f_kaku = VectorAngleDeg(sp.Enc_za.x, sp.Enc_za.y, box.Dstart.x, box.Dstart.y);
    sp.En_e_kaku = VectorAngleDeg(sp.Enc_za.x, sp.Enc_za.y, box.Kold.x, box.Kold.y);
}

void HalfCircleDraw(TcadBox& box, uint8_t typ)
{
    const RkoteiSun& sp = box.SunPo;
    box.Arcd2(sp.Enc_za.x, sp.Enc_za.y, sp.En_r, sp.En_henpei, sp.En_f_kaku, sp.En_e_kaku, sp.En_katamuki, typ,
              box.FCanvas);
}

bool HalfCircleSameAsFirst(TcadBox& box, Tpointdbl p)
{
    if (!OnStoredPoint(p, box.Dstart))
        return false;
    box.S_button = _M_button::none;
    box.Msg(QStringLiteral("1点目と同一です"));
    return true;
}

} // namespace

void HanEn_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    if (box.S_button == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::on2) {
        box.Dold = {X, Y};
        return;
    }
    double x = X, y = Y;
    if (box.S_button == _M_button::R && !ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::_off) {
        box.Dstart = {x, y};
    } else if (box.FB_Switch == _Bswitch::on1) {
        // A diameter of length 0 would add an invisible half circle.
        if (HalfCircleSameAsFirst(box, {x, y}))
            return;
        box.Kold = {x, y};
        HalfCircleDiameter(box);
    } else {
        return;
    }
    if (box.S_button == _M_button::R)
        box.HitTen_Mark(x, y, 0);
}

void HanEn_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dthanEn, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!(Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl)))
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(QStringLiteral("1点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        return;
    }
    if (box.FB_Switch == _Bswitch::on1) {
        box.Msg(QStringLiteral("2点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        return;
    }
    if (box.FB_Switch != _Bswitch::on2)
        return;
    CircleXorPen(box, box.HHEn_col);
    HalfCircleSide(box, box.Dold);
    if (!box.P_Switch) {
        HalfCircleDraw(box, box.HHEn_typ);
        box.P_Switch = true;
    }
    CircleXorPen(box, box.FPencol);
    HalfCircleSide(box, {X, Y});
    HalfCircleDraw(box, box.FPentyp);
    box.HHEn_typ = box.FPentyp;
    box.HHEn_col = box.FPencol;
    box.Dold = {X, Y};
    box.P_Switch = false;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.Msg(QStringLiteral("3点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void HanEn_Up(TcadBox& box, ShiftState, double, double)
{
    if (!ThreeClickStepUp(box))
        return;
    // Only a rubber half circle still on the screen is erased: after a
    // repaint the erase would leave a stray one.
    if (!box.P_Switch) {
        CircleXorPen(box, box.FPencol);
        HalfCircleDraw(box, box.FPentyp);
    }
    CircleCopyPen(box);
    HalfCircleDraw(box, box.FPentyp);
    AddSunPoArc(box);
    EndThreeClickCommit(box);
}

void HanEn_PickHandBack(TcadBox& box, double x, double y)
{
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Dstart = {x, y};
        box.FB_Switch = _Bswitch::on1;
        return;
    case _Bswitch::on1:
        box.Kold = {x, y};
        HalfCircleDiameter(box);
        box.FB_Switch = _Bswitch::on2;
        box.P_Switch = true;
        return;
    case _Bswitch::on2:
        box.Dold = {x, y};
        box.S_button = _M_button::L;
        HanEn_Up(box, 0, x, y);
        return;
    default: return;
    }
}
