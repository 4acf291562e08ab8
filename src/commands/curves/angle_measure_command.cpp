/*
 * Three accepted clicks become one signed angle. A press stores its point (Dkstart, then Kold,
 * then Dold), and the release after it moves FB_Switch from _off through on1 to on2 or, at on2,
 * computes the result. At on2 each move computes the same angle to the cursor and shows it as a
 * rubber arc. That arc lives in SunPo and P_Switch is true while none is on screen, so erasing
 * means drawing the SunPo arc again in XOR. en_han1 carries the sweep direction between
 * computations, and S_button set to none makes the release do nothing.
 */
#include "commands/curves/angle_measure_command.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "commands/curves/angle_measure_object.h"
#include "commands/curves/pending_outline.h"
#include "kernel/format.h"
#include "snap/snap_point.h"

#include <cmath>

namespace {

// The rubber arc is drawn and erased solid with the XOR pen of the canvas
// colour, whatever the current pen.
void AngleArcPen(TcadBox& box)
{
    auto& p = box.FCanvas.Pen;
    p.Mode = platform::pmXor;
    p.Style = platform::psSolid;
    p.Width = 1;
    p.Color = box.Color ^ 0xFF;
}

void DrawAngleArc(TcadBox& box)
{
    // Two calls with the same arc values in SunPo cancel out on the canvas, so those values must
    // not change between the draw and its erase. The pen goes back to pmCopy at the end, or later
    // drawing would still be in XOR.
    const RkoteiSun& sp = box.SunPo;
    AngleArcPen(box);
    box.Arcd2(sp.Enc_za.x, sp.Enc_za.y, sp.En_r, 1.0, sp.En_f_kaku, sp.En_e_kaku, 0, 1, box.FCanvas);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void AngleMsg(TcadBox& box, const QString& text)
{
    box.services.prompt().Gamen_Msg(box, text, false);
}

QString AngleWide(double a) { return Format(QStringLiteral("%8.3f"), a); }
QString AngleShort(double a) { return Format(QStringLiteral("%2.3f"), a); }

} // namespace

void KakudoSokutei_Band(TcadBox& box)
{
    // P_Switch is left alone, since the arc counts as shown both before and after this call.
    if (box.FB_Switch == _Bswitch::on2 && !box.P_Switch)
        DrawAngleArc(box);
}

void KakudoSokutei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    CurveButton(box, Shift);
    const bool left = box.S_button == _M_button::L;
    if (!left && box.S_button != _M_button::R)
        return;
    // A new measurement starts out counter-clockwise, so the direction the previous one ended with
    // does not carry over.
    if (box.FB_Switch == _Bswitch::_off)
        box.en_han1 = true;
    double x = X, y = Y;
    if (!left) {
        // Only a right click looks for a point to snap to; a left click takes the cursor position
        // as it is. A failed search voids the click through S_button, so the release leaves
        // FB_Switch at the same step, and the prompt speaks up only once an origin exists.
        if (!SenTanZaSokutei(*box.MyDraw1, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box))) {
            box.S_button = _M_button::none;
            if (box.FB_Switch != _Bswitch::_off)
                AngleMsg(box, QStringLiteral(u"点無し"));
            return;
        }
        const Tpointdbl p{x, y};
        // A direction needs two different points, so a snapped point is refused when it repeats
        // the origin or, at the last step, the start point.
        const bool same = (box.FB_Switch == _Bswitch::on1 && CurvePointSame(p, box.Dkstart)) ||
                          (box.FB_Switch == _Bswitch::on2 &&
                           (CurvePointSame(p, box.Dkstart) || CurvePointSame(p, box.Kold)));
        if (same) {
            box.S_button = _M_button::none;
            AngleMsg(box, QStringLiteral(u"同一点"));
            return;
        }
        box.HitTen_Mark(x, y, box.FB_Switch == _Bswitch::_off ? 1 : 0);
    }
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Dkstart = {x, y};
        break;
    case _Bswitch::on1:
        box.Kold = {x, y};
        break;
    case _Bswitch::on2:
        box.Dold = {x, y};
        break;
    default:
        break;
    }
}

void KakudoSokutei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // The second XOR drawing removes the arc, and P_Switch = true below records that, so the
        // next move does not draw it a third time and leave a stray.
        if (box.FB_Switch == _Bswitch::on2 && !box.P_Switch)
            DrawAngleArc(box);
        box.S_button = _M_button::none;
        box.P_Switch = true;
        return;
    }
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Msg(QStringLiteral(u"原点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    case _Bswitch::on1:
        box.Msg(QStringLiteral(u"角度開始点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    case _Bswitch::on2: {
        // The old arc has to go before SunPo takes the new values, which are the only record of
        // what is on screen.
        if (!box.P_Switch)
            DrawAngleArc(box);
        TKakuSokuteiobj o;
        o.Keisan(box.Dkstart.x, box.Dkstart.y, box.Kold.x, box.Kold.y, X, Y, box.en_han1);
        AngleMsg(box, AngleWide(o.Kakudokeka()));
        // The direction found here is the input of the next move. With the start at 1 degree and
        // the cursor arriving at 359 while tracking counter-clockwise, it turns false and the next
        // call sweeps clockwise.
        box.en_han1 = o.Han();
        const Rdata& e = o.EnData();
        box.SunPo.Enc_za = {e.ex1, e.ey1};
        box.SunPo.En_r = e.r;
        box.SunPo.En_f_kaku = e.kaisikaku;
        box.SunPo.En_e_kaku = e.syurokaku;
        DrawAngleArc(box);
        box.P_Switch = false;
        box.Msg(QStringLiteral(u"角度終了点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        return;
    }
    default:
        return;
    }
}

void KakudoSokutei_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.FB_Switch = _Bswitch::on1;
        return;
    case _Bswitch::on1:
        box.FB_Switch = _Bswitch::on2;
        // No arc has been drawn yet at the new step; with false here the first move would "erase"
        // an old SunPo arc and so paint it.
        box.P_Switch = true;
        return;
    case _Bswitch::on2: {
        if (!box.P_Switch)
            DrawAngleArc(box);
        TKakuSokuteiobj o;
        // Dold, not the cursor, is the end point, because a right click may have snapped it away
        // from where the last move computed.
        o.Keisan(box.Dkstart.x, box.Dkstart.y, box.Kold.x, box.Kold.y, box.Dold.x, box.Dold.y,
                 box.en_han1);
        const double kakudo = o.Kakudokeka();
        // The measure panel shows the value box on the notification, so the
        // value goes there as well as to the text the result output places.
        box.SunPo.MoziRetu = AngleShort(kakudo);
        box.SunPo.MoziRetu_a = box.SunPo.MoziRetu;
        AngleMsg(box, AngleWide(kakudo));
        // When the measurement was called from free copy or free move, the angle goes to H_kakudo
        // and the mode is switched back before the notice is posted. FB_Switch then stands at on1
        // instead of returning to _off.
        if (box.FlgButonType == dtCopyFree || box.FlgButonType == dtIdoFree) {
            box.FButonType = box.FlgButonType;
            box.SunPo.H_kakudo = kakudo;
            box.PostNotification(canvas_notice::ValueTaken);
            box.S_button = _M_button::none;
            box.P_Switch = true;
            box.FB_Switch = _Bswitch::on1;
        } else {
            box.PostNotification(canvas_notice::ValueTaken);
            // False does no harm at _off: the arc is drawn only at on2, and the release that
            // enters on2 sets P_Switch to true first.
            box.P_Switch = false;
            box.FB_Switch = _Bswitch::_off;
            box.S_button = _M_button::none;
        }
        return;
    }
    default:
        return;
    }
}
