#include "commands/circle/circle_cancel.h"

#include "commands/circle/circle_point_input.h"
#include "commands/circle/free_arc.h"
#include "commands/circle/free_circle.h"

namespace {

void CancelBackgroundPen(TcadBox& box, int width, bool setCopy)
{
    auto& p = box.FCanvas.Pen;
    if (setCopy)
        p.Mode = platform::pmCopy;
    p.Style = platform::psSolid;
    p.Width = width;
    p.Color = box.Color;
}

void CancelArc(TcadBox& box, Tpointdbl c, double r, double henpei, double s, double e, double katamuki, uint8_t typ)
{
    box.Arcd2(c.x, c.y, r, henpei, s, e, katamuki, typ, box.FCanvas);
}

} // namespace

void En_Saisakuga(TcadBox& box)
{
    const RkoteiSun& sp = box.SunPo;
    const bool pending = box.FB_Switch == _Bswitch::on2;
    switch (box.FButonType) {
    case dtEnKotei:
        if (box.P_Switch)
            return;
        CircleXorPen(box, box.FPencol);
        CancelArc(box, box.Dold, box.Grupe_Scalewari(box.HHEn_r), box.HHEn_henpei, box.HHEn_f_kaku,
                  box.HHEn_e_kaku, box.HHEn_katamuki, box.FPentyp);
        return;
    case dtEnFree:
        if (!box.S_Switch || box.P_Switch)
            return;
        CircleXorPen(box, box.FPencol);
        CancelArc(box, box.Dstart,
                  FreeCircleRadius(box, PointDistance(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y),
                                   box.Dold, box.HHEn_henpei, box.HHEn_katamuki),
                  sp.En_henpei, sp.En_f_kaku, sp.En_e_kaku, sp.En_katamuki, box.FPentyp);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        return;
    case dtEnko:
    case dtEnkoKotei:
        // The arc on the screen is known exactly, so it is drawn once more
        // in XOR: covering its circle in the background colour would wipe
        // the figures and the frame under it and leave a pixel at its start.
        if (pending && !box.P_Switch)
            Enko_EraseShown(box);
        return;
    case dtEn3ten:
    case dthanEn:
        // With no rubber arc shown (the cursor on the line of the two ends,
        // or a repaint) drawing the pending arc would leave it on the screen.
        if (!pending || box.P_Switch)
            return;
        CircleXorPen(box, box.FPencol);
        DrawSunPoArc(box, box.FPentyp);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        return;
    case dtkyokusen3ten:
        if (!pending)
            return;
        CancelBackgroundPen(box, 1, true);
        CancelArc(box, sp.Enc_za, sp.En_r, 1, 0, 0, 0, 1);
        return;
    case dtEnSeSen3ten:
    case dtEnSeSen3tenN:
    case dtEnSeSen3sen:
        if (!pending)
            return;
        CancelBackgroundPen(box, 1, true);
        CancelArc(box, sp.Enc_za, sp.En_r, 1, 0, 0, 0, box.FPentyp);
        return;
    case dtKakudoSokutei: {
        if (!pending)
            return;
        auto& p = box.FCanvas.Pen;
        p.Mode = platform::pmXor;
        p.Style = platform::psSolid;
        p.Width = 1;
        p.Color = box.Color ^ 0xFF;
        // The measurement draws and erases its rubber arc solid.
        if (!box.P_Switch)
            CancelArc(box, sp.Enc_za, sp.En_r, 1, sp.En_f_kaku, sp.En_e_kaku, 0, 1);
        p.Mode = platform::pmCopy;
        return;
    }
    default:
        return;
    }
}
