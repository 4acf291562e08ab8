#include "commands/circle/circle_point_input.h"

#include <cmath>

bool OnStoredPoint(Tpointdbl p, Tpointdbl stored)
{
    return std::fabs(p.x - stored.x) < 0.0001 && std::fabs(p.y - stored.y) < 0.0001;
}

void CircleXorPen(TcadBox& box, uint8_t pen)
{
    auto& p = box.FCanvas.Pen;
    p.Mode = platform::pmXor;
    p.Style = platform::psSolid;
    p.Width = 1;
    p.Color = box.XorPenColor(box.Pen_color[pen]);
}

void CircleCopyPen(TcadBox& box)
{
    auto& p = box.FCanvas.Pen;
    p.Mode = platform::pmCopy;
    p.Style = platform::psSolid;
    p.Width = 1;
    p.Color = box.Pen_color[box.FPencol];
}

bool ThreeClickStepUp(TcadBox& box)
{
    if (box.S_button == _M_button::none)
        return false;
    if (box.FB_Switch == _Bswitch::_off) {
        box.FB_Switch = _Bswitch::on1;
        return false;
    }
    if (box.FB_Switch == _Bswitch::on1) {
        box.FB_Switch = _Bswitch::on2;
        box.P_Switch = true;
        return false;
    }
    return box.FB_Switch == _Bswitch::on2;
}

void AddSunPoArc(TcadBox& box)
{
    const RkoteiSun& sp = box.SunPo;
    box.EnData_Add(*box.MyDraw1, sp.Enc_za.x, sp.Enc_za.y, sp.En_r, sp.En_henpei, sp.En_f_kaku, sp.En_e_kaku,
                   sp.En_katamuki);
}

void EndThreeClickCommit(TcadBox& box)
{
    box.P_Switch = true;
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}
