#include "commands/circle/three_point_arc.h"

#include "commands/circle/circle_geometry.h"
#include "commands/circle/circle_point_input.h"
#include "commands/draw/point_input.h"

#include <QString>

namespace {

// The pending arc of SunPo through Dstart, Kold and p3; false when the
// three points give no circle.
bool ThreePointPending(TcadBox& box, Tpointdbl p3)
{
    Tpointdbl c{};
    double r = 0;
    if (!En3ten_Keisan(box.Dstart, box.Kold, p3, c, r))
        return false;
    box.SunPo.Enc_za = c;
    box.SunPo.En_r = r;
    ArcAnglesThrough(c, box.Dstart, box.Kold, p3, box.SunPo.En_f_kaku, box.SunPo.En_e_kaku);
    return true;
}

void ThreePointDraw(TcadBox& box, uint8_t typ)
{
    const RkoteiSun& sp = box.SunPo;
    box.Arcd2(sp.Enc_za.x, sp.Enc_za.y, sp.En_r, sp.En_henpei, sp.En_f_kaku, sp.En_e_kaku, sp.En_katamuki, typ,
              box.FCanvas);
}

void ThreePointRefuse(TcadBox& box)
{
    box.S_button = _M_button::none;
    box.Gamen_Msg(QStringLiteral("1.2点目と同一点です"), false);
}

} // namespace

void En3ten_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    if (box.S_button == _M_button::none)
        return;
    const Tpointdbl o = box.PlacementOffset();
    if (box.S_button == _M_button::L) {
        const Tpointdbl p = Plus({X, Y}, o);
        switch (box.FB_Switch) {
        case _Bswitch::_off: box.Dstart = box.Dold = box.Kold = p; break;
        case _Bswitch::on1: box.Kold = p; break;
        case _Bswitch::on2: box.Eold = p; break;
        default: break;
        }
        return;
    }
    double x = X, y = Y;
    if (!ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    const Tpointdbl read{x, y};
    // The arc runs through the stored points, so the marker stands there,
    // offset included.
    const Tpointdbl stored = Plus(read, o);
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Dstart = box.Dold = box.Kold = stored; break;
    case _Bswitch::on1:
        if (OnStoredPoint(stored, box.Dstart)) {
            ThreePointRefuse(box);
            return;
        }
        box.Kold = stored;
        break;
    case _Bswitch::on2:
        if (OnStoredPoint(stored, box.Dstart) || OnStoredPoint(stored, box.Kold)) {
            ThreePointRefuse(box);
            return;
        }
        box.Eold = stored;
        box.Gamen_Msg(QStringLiteral("点ﾋｯﾄ"), false);
        break;
    default: return;
    }
    box.HitTen_Mark(stored.x, stored.y, 0);
}

void En3ten_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtEn3ten, X, Y)) {
        box.P_Switch = true;
        box.S_button = _M_button::none;
        return;
    }
    if (!(Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl)))
        return;
    if (OnStoredPoint(box.Dold, box.Dstart) || OnStoredPoint(box.Dold, box.Kold)) {
        box.Dold.x += 0.001;
        box.Dold.y += 0.001;
    }
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(QStringLiteral("1点目指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    }
    if (box.FB_Switch == _Bswitch::on1) {
        box.Msg(QStringLiteral("2点目指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    }
    if (box.FB_Switch != _Bswitch::on2)
        return;
    CircleXorPen(box, box.HHEn_col);
    if (!box.P_Switch)
        ThreePointDraw(box, box.HHEn_typ);
    CircleXorPen(box, box.FPencol);
    box.P_Switch = true;
    if (ThreePointPending(box, {X, Y})) {
        ThreePointDraw(box, box.FPentyp);
        box.HHEn_typ = box.FPentyp;
        box.HHEn_col = box.FPencol;
        box.P_Switch = false;
    }
    box.Dold = {X, Y};
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.Msg(QStringLiteral("3点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void En3ten_Up(TcadBox& box, ShiftState, double, double)
{
    if (!ThreeClickStepUp(box))
        return;
    CircleXorPen(box, box.FPencol);
    if (!box.P_Switch)
        ThreePointDraw(box, box.FPentyp);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    if (ThreePointPending(box, box.Eold)) {
        CircleCopyPen(box);
        ThreePointDraw(box, box.FPentyp);
        AddSunPoArc(box);
    }
    // The rubber arc went with the commit; the next one is drawn afresh.
    EndThreeClickCommit(box);
}

void En3ten_PickHandBack(TcadBox& box, double x, double y)
{
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Dstart = box.Dold = {x, y};
        box.FB_Switch = _Bswitch::on1;
        return;
    case _Bswitch::on1:
        box.Kold = {x, y};
        box.S_button = _M_button::L;
        box.FB_Switch = _Bswitch::on2;
        return;
    case _Bswitch::on2:
        box.Eold = {x, y};
        box.S_button = _M_button::L;
        En3ten_Up(box, 0, x, y);
        return;
    default: return;
    }
}
